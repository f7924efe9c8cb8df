/*
 * Runs the General page of the entry sheet: the date, the sport's object box (bike, shoe, ski or
 * user object), the trail, training, rating, road condition and weather boxes, the start, sleep,
 * exercise and total times, distance, calories, gained altitude and temperatures. OnInitDialog
 * works out which boxes apply from the user sport or the built-in sport number, fills them through
 * FillObjectCombo and sets the units. OnSetActive loads the entry's values into the fields each
 * time the page is shown. Every box choice is reported to the shared properties in m_pShared,
 * whose object states switch the start, sleep, temperature and calories fields on or off, and a
 * chosen trail pushes its length and altitude through ApplyTrail. OnKillActive checks the fields
 * in a fixed order, stops with the focus on the first bad one, and writes into the entry only once
 * every check has passed.
 */
#include "entryedit/DlgPageEntryGeneral.h"

#include <cmath>
#include <vector>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VTrail.h"
#include "equipment/VTrailSection.h"
#include "equipment/VTraining.h"
#include "equipment/VUserObject.h"
#include "log/VEntry.h"
#include "log/VEntryOptions.h"
#include "log/VUserSport.h"
#include "manage/objects/DlgCtrlObjects.h"

IMPLEMENT_DYNAMIC(DlgPageEntryGeneral, CEntryPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageEntryGeneral, CEntryPropertyPage)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_GENERAL_DATE, OnDateChange)
    ON_CBN_SETFOCUS(IDC_GENERAL_OBJECT, OnObjectFocus)
    ON_CBN_SETFOCUS(IDC_GENERAL_TRAIL, OnTrailFocus)
    ON_CBN_SETFOCUS(IDC_GENERAL_TRAINING, OnTrainingFocus)
    ON_CBN_SETFOCUS(IDC_GENERAL_RATING, OnRatingFocus)
    ON_CBN_SETFOCUS(IDC_GENERAL_ROAD, OnRoadFocus)
    ON_CBN_SETFOCUS(IDC_GENERAL_WEATHER, OnWeatherFocus)
    ON_CBN_SELCHANGE(IDC_GENERAL_OBJECT, OnObjectChange)
    ON_CBN_SELCHANGE(IDC_GENERAL_TRAIL, OnTrailChange)
    ON_CBN_SELCHANGE(IDC_GENERAL_TRAINING, OnTrainingChange)
    ON_CBN_SELCHANGE(IDC_GENERAL_RATING, OnRatingChange)
    ON_CBN_SELCHANGE(IDC_GENERAL_ROAD, OnRoadChange)
    ON_CBN_SELCHANGE(IDC_GENERAL_WEATHER, OnWeatherChange)
    ON_EN_KILLFOCUS(IDC_GENERAL_EXERCISE, OnExerciseLeft)
    ON_EN_SETFOCUS(IDC_GENERAL_TOTAL, OnTotalFocus)
    ON_EN_CHANGE(IDC_GENERAL_DISTANCE, OnDistanceChange)
    ON_EN_KILLFOCUS(IDC_GENERAL_DISTANCE, OnDistanceLeft)
    ON_BN_CLICKED(IDC_GENERAL_NO_TEMPERATURE, OnNoTemperature)
    ON_BN_CLICKED(IDC_GENERAL_REVERSE, OnReverse)
    ON_BN_CLICKED(IDC_GENERAL_OBJECTS, OnObjects)
END_MESSAGE_MAP()

namespace general_page_detail {

// Length factors between the entry's units and the settings' ones. The km/mile pair converts
// speeds when the entry's distance unit differs from the speed unit.
constexpr double kKmPerMile = 1.609344;
constexpr double kMilesPerKm = 0.6213712;
constexpr double kFeetPerMetre = 3.28084;
constexpr double kMetresPerFoot = 0.3048;
// The abnormal-speed check refuses nothing up to this speed in km/h.
constexpr double kMaxNormalSpeed = 70;
// Written as both temperatures when the no-temperature box is checked or an object turns
// temperature off, so the entry then holds no real reading.
constexpr float kNoTemperature = 999;
// The behaviour the numeric fields add to the kit's defaults.
constexpr UINT kNumericFlags = 0xE000;

// Property states of the objects.
enum : int { stateTemperature = 1, stateStartTime = 3, stateSleep = 4, stateCalories = 6 };

// Unit kinds of the settings.
enum : int { unitDistance = 0, unitHeight = 1, unitSpeed = 2, unitTemperature = 3, unitCalories = 6 };

} // namespace general_page_detail

using namespace general_page_detail;

// Only the dialog template is given here. OnInitDialog dereferences m_pDoc, m_pEntry and
// m_pShared, so the sheet must set them before the page is created.
DlgPageEntryGeneral::DlgPageEntryGeneral() : CEntryPropertyPage(IDD_ENTRY_GENERAL) {}

DlgPageEntryGeneral::~DlgPageEntryGeneral() = default;

void DlgPageEntryGeneral::DoDataExchange(CDataExchange* pDX)
{
    // The base exchange runs first. The two usage checkboxes are the only values exchanged here;
    // the others only subclass controls into the kit's edit and combo classes.
    CEntryPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GENERAL_DATE, m_date);
    DDX_Control(pDX, IDC_GENERAL_OBJECT, m_object);
    DDX_Control(pDX, IDC_GENERAL_TRAIL, m_trail);
    DDX_Control(pDX, IDC_GENERAL_TRAINING, m_training);
    DDX_Control(pDX, IDC_GENERAL_RATING, m_rating);
    DDX_Control(pDX, IDC_GENERAL_ROAD, m_road);
    DDX_Control(pDX, IDC_GENERAL_WEATHER, m_weather);
    DDX_Control(pDX, IDC_GENERAL_START, m_start);
    DDX_Control(pDX, IDC_GENERAL_SLEEP, m_sleep);
    DDX_Control(pDX, IDC_GENERAL_EXERCISE, m_exercise);
    DDX_Control(pDX, IDC_GENERAL_TOTAL, m_total);
    DDX_Control(pDX, IDC_GENERAL_DISTANCE, m_distance);
    DDX_Control(pDX, IDC_GENERAL_CALORIES, m_calories);
    DDX_Control(pDX, IDC_GENERAL_ALTITUDE, m_altitude);
    DDX_Control(pDX, IDC_GENERAL_MAX_TEMP, m_maxTemp);
    DDX_Control(pDX, IDC_GENERAL_MIN_TEMP, m_minTemp);
    DDX_Check(pDX, IDC_GENERAL_WHEEL_USAGE, m_nUpdateWheelUsage);
    DDX_Check(pDX, IDC_GENERAL_TIRE_USAGE, m_nUpdateTireUsage);
}

// ---- what the sport uses

BOOL DlgPageEntryGeneral::Uses(int userField) const { return !m_pUserSport || m_pUserSport->TestFlag(userField); }

// Without a user sport, the trail applies to every built-in sport numbered up to SportSkiing. A
// user sport decides by its trail field flag.
BOOL DlgPageEntryGeneral::UsesTrail() const
{
    return m_pUserSport ? m_pUserSport->TestFlag(VUserSport::fieldTrail) : m_nSport <= VEntry::SportSkiing;
}

// Same rule as for the trail: a user sport's object flag decides, otherwise every built-in sport
// up to skiing has an object.
BOOL DlgPageEntryGeneral::UsesObject() const
{
    return m_pUserSport ? m_pUserSport->TestFlag(VUserSport::fieldObject) : m_nSport <= VEntry::SportSkiing;
}

// A user sport gives its own object type. Built-in sports index kinds by sport number, so the
// table must follow VEntry's sport order up to SportSkiing; index 0 gives kind 0, and any later
// sport falls back to bikes.
int DlgPageEntryGeneral::ObjectKind() const
{
    if (m_pUserSport)
        return m_pUserSport->GetObjectType();
    static const int kinds[] = {0, ObjectTypeBike, ObjectTypeShoe, ObjectTypeSki};
    return m_nSport <= VEntry::SportSkiing ? kinds[m_nSport] : ObjectTypeBike;
}

// Built-in sports take their box list from here by object kind. User sports fill from the user
// object list instead (see FillObjectCombos).
VKiroObjectList* DlgPageEntryGeneral::ObjectList() const { return m_pDoc->GetObjectList(ObjectKind()); }

// ---- initialisation

BOOL DlgPageEntryGeneral::OnInitDialog()
{
    // The base call runs DoDataExchange, which subclasses the controls. Every control member used
    // below is live only after it.
    CEntryPropertyPage::OnInitDialog();
    VSetup& setup = m_pDoc->GetSetup();
    // The sport's entry options may be missing. Every option test on this page checks m_pOptions
    // for null first.
    m_pOptions = m_pDoc->GetEntryOptionList().GetByID((WORD)m_nSport);
    m_date.SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    m_tooltip.Create(this);
    m_tooltip.AddTool(GetDlgItem(IDC_GENERAL_REVERSE), "Trail ridden in reverse direction");
    m_tooltip.AddTool(GetDlgItem(IDC_GENERAL_OBJECTS), "Edit or create new objects");
    // Doubles the drop-down width of each of the six object boxes so long names are not cut off.
    for (VObjectComboBox* combo : {&m_object, &m_trail, &m_training, &m_rating, &m_road, &m_weather})
        combo->SetDroppedWidth(combo->GetDroppedWidth() * 2);
    m_helpButton.Attach(this, IDD_ENTRY_GENERAL);

    // Altitude.
    m_bAltitudeShown = m_pUserSport ? m_pUserSport->TestFlag(VUserSport::fieldAltitude)
                                    : (m_nSport == VEntry::SportRunning || m_nSport == VEntry::SportSkiing);
    // Altitude stays disabled unless the sport shows it and its options turn it on. A filled entry
    // without the no-altitude flag turns it on further below.
    if (m_bAltitudeShown)
        m_bAltitudeEnabled = m_pOptions && m_pOptions->TestFlag(VEntryOptions::FlagAltitude);
    for (UINT id : {IDC_GENERAL_ALTITUDE_LABEL, IDC_GENERAL_ALTITUDE, IDC_GENERAL_ALTITUDE_UNIT})
        GetDlgItem(id)->ShowWindow(m_bAltitudeShown ? SW_SHOW : SW_HIDE);

    // The object's label.
    if (m_nSport == VEntry::SportRunning)
        SetDlgItemText(IDC_GENERAL_OBJECT_LABEL, "S&hoe:");
    else if (m_nSport == VEntry::SportSkiing)
        SetDlgItemText(IDC_GENERAL_OBJECT_LABEL, "S&ki:");
    else if (m_pUserSport)
        SetDlgItemText(IDC_GENERAL_OBJECT_LABEL,
                       UsesObject() ? m_pDoc->GetUserObjectList().GetTypeName(m_pUserSport->GetObjectType()) : CString());

    // A filled entry brings its own objects.
    if (!m_pEntry->IsBlank()) {
        // Looks up the object stored in the entry for a kind. The result may be null, and
        // FillObjectCombos then passes it on as id 0.
        auto find = [&](int kind) { return m_pDoc->FindObject(kind, m_pEntry->GetObjectId(kind)); };
        if (UsesObject())
            m_pObject = find(ObjectKind());
        if (UsesTrail())
            m_pTrail = dynamic_cast<VTrail*>(find(ObjectTypeTrail));
        if (Uses(VUserSport::fieldTraining))
            m_pTraining = find(ObjectTypeTraining);
        if (Uses(VUserSport::fieldRating))
            m_pRating = find(ObjectTypeRating);
        // A stationary trail has no road or weather, so those ids are not loaded for it.
        if (!m_pTrail || !m_pTrail->IsStationary()) {
            if (Uses(VUserSport::fieldRoadCondition))
                m_pRoad = find(ObjectTypeRoadCondition);
            if (Uses(VUserSport::fieldWeather))
                m_pWeather = find(ObjectTypeWeather);
        }
        // Marks road and weather as chosen by the entry. While they are FALSE, ApplyTrail does not
        // replace them and UpdateRoadAndWeather does not clear them.
        m_bRoadDefault = m_bWeatherDefault = FALSE;
        if (m_bAltitudeShown && !m_pEntry->TestFlag(VEntry::FlagNoAltitude))
            m_bAltitudeEnabled = TRUE;
        CheckDlgButton(IDC_GENERAL_REVERSE, m_pEntry->TestFlag(VEntry::FlagReverseTrail));
    }

    // Formats, decimals and units.
    m_start.SetFormat("hh:mm");
    m_sleep.SetFormat("hh:mm");
    m_exercise.SetFormat("hhh:mm:ss");
    m_total.SetFormat("hhh:mm:ss");
    // Decimal places per field: distance takes 2, and calories, altitude and both temperatures
    // take 1.
    const std::pair<CAMSNumericEdit*, int> numerics[] = {
        {&m_distance, 2}, {&m_calories, 1}, {&m_altitude, 1}, {&m_maxTemp, 1}, {&m_minTemp, 1}};
    for (auto [edit, decimals] : numerics) {
        edit->SetMaxWholeDigits(CAMSNumericEdit::kMaxWholeDigits);
        edit->SetMaxDecimalPlaces(decimals);
        // Adds the page's extra behaviour flags to each numeric field and removes none.
        edit->ModifyFlags(kNumericFlags, 0);
    }
    // Units come from the entry itself, so an entry recorded in other units than the current
    // settings shows its own. Only the average speed unit follows the settings.
    auto unitLabel = [&](UINT id, int kind) {
        SetDlgItemText(id, VSetup::GetUnitNameFor(kind, m_pEntry->IsMetric(kind)));
    };
    unitLabel(IDC_GENERAL_DISTANCE_UNIT, unitDistance);
    unitLabel(IDC_GENERAL_CALORIES_UNIT, unitCalories);
    unitLabel(IDC_GENERAL_ALTITUDE_UNIT, unitHeight);
    unitLabel(IDC_GENERAL_MAX_TEMP_UNIT, unitTemperature);
    unitLabel(IDC_GENERAL_MIN_TEMP_UNIT, unitTemperature);
    SetDlgItemText(IDC_GENERAL_SPEED_UNIT, setup.GetUnitName(unitSpeed));
    // OnSetActive fills the altitude field only when it is enabled, and OnKillActive reads it the
    // same way.
    Enable({IDC_GENERAL_ALTITUDE_LABEL, IDC_GENERAL_ALTITUDE, IDC_GENERAL_ALTITUDE_UNIT}, m_bAltitudeEnabled);

    // Wheel and tire usage follow a ride.
    const BOOL biking = m_nSport == VEntry::SportBiking;
    // Usage updating is on by default only for rides. For other sports both checkboxes are hidden
    // and unchecked.
    m_nUpdateWheelUsage = m_nUpdateTireUsage = biking;
    CheckDlgButton(IDC_GENERAL_WHEEL_USAGE, biking);
    CheckDlgButton(IDC_GENERAL_TIRE_USAGE, biking);
    for (UINT id : {IDC_GENERAL_WHEEL_USAGE, IDC_GENERAL_TIRE_USAGE})
        GetDlgItem(id)->ShowWindow(biking ? SW_SHOW : SW_HIDE);

    // The start field takes up to 24 hours on a 24-hour clock and switches to 12-hour entry
    // otherwise.
    const BOOL clock24 = setup.IsOption(VSetup::Opt24HourClock);
    m_start.SetMaxHours(clock24 ? 24.0f : 12.0f);
    m_start.Set12Hour(!clock24);
    // The order matters. Filling the boxes sets m_pTrail and the shared properties, and the field
    // states and the road and weather logic read both.
    FillObjectCombos();
    UpdateFieldStates();
    UpdateRoadAndWeather();
    return TRUE;
}

BOOL DlgPageEntryGeneral::PreTranslateMessage(MSG* pMsg)
{
    // Tooltips only see mouse messages that are relayed to them before the normal dialog handling.
    m_tooltip.RelayEvent(pMsg);
    return CEntryPropertyPage::PreTranslateMessage(pMsg);
}

void DlgPageEntryGeneral::Enable(std::initializer_list<UINT> ids, BOOL on)
{
    // Ids that are missing from the template are skipped rather than dereferenced.
    for (UINT id : ids)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
}

// ---- the object combos

VKiroObject* DlgPageEntryGeneral::Selected(VObjectComboBox& combo)
{
    int index = combo.GetCurSel();
    // CB_ERR means nothing is selected. Otherwise the combo maps the index back to the object it
    // holds.
    return index == CB_ERR ? nullptr : combo.ObjectAt(index);
}

// Refills a box from list and returns the object left selected, or null. Objects of another sport
// (when sport is not 0) or another type (when objectType is 0 or more) are skipped. A new entry is
// offered only active objects plus its current one, so an inactive choice never vanishes, while a
// stored entry lists every match. A blank entry with no current id selects the list's default for
// the sport.
VKiroObject* DlgPageEntryGeneral::FillObjectCombo(VObjectComboBox& combo, VKiroObjectList& list, WORD currentId,
                                                  int kind, int sport, int objectType)
{
    combo.ResetContent();
    WORD selectId = currentId;
    if (selectId == 0 && m_pEntry->IsBlank())
        selectId = list.GetDefault(m_nSport);
    VKiroObject* selected = nullptr;
    // Counts matches whether active or not, so the warning can tell 'no objects at all' apart from
    // 'none enabled'.
    int counted = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        auto* object = static_cast<VKiroObject*>(VBaseList::RecordAt(list.GetNext(pos)));
        if ((sport && object->GetSport() != sport) || (objectType >= 0 && object->GetObjectType() != objectType))
            continue;
        ++counted;
        if (m_pEntry->GetID() != 0 || object->GetAttribute(VAttribute::kindActive) || object->GetID() == currentId) {
            int index = combo.AddObject(*object, list);
            // A negative index means the add failed, so the object is neither selected nor
            // returned.
            if (object->GetID() == selectId && index >= 0) {
                combo.SetCurSel(index);
                selected = object;
            }
        }
    }
    // With nothing offered the user is warned. Kinds past skis are named by their user type name,
    // the others by the list's label.
    if (combo.GetCount() == 0) {
        CString name = kind > ObjectTypeSki ? m_pDoc->GetUserObjectList().GetTypeName(kind) : list.GetItemLabel();
        KiroApp().MessageBox1(counted == 0 ? IDS_NO_OBJECTS : IDS_NO_OBJECTS_ENABLED, name, MB_ICONWARNING);
    }
    return selected;
}

// A state of 1 in the shared properties means a chosen object turns this field off.
BOOL DlgPageEntryGeneral::IsDisabledByObjects(int state) const { return m_pShared->properties.GetState(state) == 1; }

void DlgPageEntryGeneral::SetProperty(int kind, VKiroObject* object) { m_pShared->properties.SetObject(kind, object); }

void DlgPageEntryGeneral::FillObjectCombos()
{
    // A missing object counts as id 0, which FillObjectCombo treats as no current choice.
    auto id = [](VKiroObject* object) { return object ? object->GetID() : (WORD)0; };
    if (UsesObject()) {
        const int kind = ObjectKind();
        // User objects share one list, so both the sport and the user object type filter it.
        // Built-in lists hold one kind each and are filtered by sport only.
        if (m_pUserSport)
            m_pObject = FillObjectCombo(m_object, m_pDoc->GetUserObjectList(), id(m_pObject), kind, m_nSport, kind);
        else
            m_pObject = FillObjectCombo(m_object, *ObjectList(), id(m_pObject), kind, m_nSport);
    } else {
        Enable({IDC_GENERAL_OBJECT_LABEL, IDC_GENERAL_OBJECT}, FALSE);
    }
    if (UsesTrail()) {
        m_pTrail = dynamic_cast<VTrail*>(
            FillObjectCombo(m_trail, m_pDoc->GetTrailList(), id(m_pTrail), ObjectTypeTrail, m_nSport));
        GetDlgItem(IDC_GENERAL_REVERSE)->EnableWindow(TRUE);
    } else {
        Enable({IDC_GENERAL_TRAIL_LABEL, IDC_GENERAL_TRAIL, IDC_GENERAL_REVERSE}, FALSE);
    }
    ShowTrailMark();
    if (Uses(VUserSport::fieldTraining))
        m_pTraining =
            FillObjectCombo(m_training, m_pDoc->GetTrainingList(), id(m_pTraining), ObjectTypeTraining, m_nSport);
    else
        Enable({IDC_GENERAL_TRAINING_LABEL, IDC_GENERAL_TRAINING}, FALSE);
    // Ratings, and weather below, pass sport 0, so every rating is offered to all sports.
    if (Uses(VUserSport::fieldRating))
        m_pRating = FillObjectCombo(m_rating, m_pDoc->GetRatingList(), id(m_pRating), ObjectTypeRating, 0);
    else
        Enable({IDC_GENERAL_RATING_LABEL, IDC_GENERAL_RATING}, FALSE);

    // Built-in road conditions apply to sports up to running, one fewer than weather. The box is
    // filled when the options ask for it or the entry already has one, so an old choice stays
    // visible after the option is turned off.
    const BOOL roadApplies = m_pUserSport ? m_pUserSport->TestFlag(VUserSport::fieldRoadCondition)
                                          : m_nSport <= VEntry::SportRunning;
    if (roadApplies && ((m_pOptions && m_pOptions->TestFlag(VEntryOptions::FlagUseRoadCondition)) || m_pRoad)) {
        WORD current = id(m_pRoad);
        // A new road choice falls back to the trail's default road condition.
        if (!current && m_pTrail)
            current = m_pTrail->GetDefaultRoadCondition();
        m_pRoad = FillObjectCombo(m_road, m_pDoc->GetRoadConditionList(), current, ObjectTypeRoadCondition, m_nSport);
    } else {
        Enable({IDC_GENERAL_ROAD_LABEL, IDC_GENERAL_ROAD}, FALSE);
    }
    const BOOL weatherApplies = m_pUserSport ? m_pUserSport->TestFlag(VUserSport::fieldWeather)
                                             : m_nSport <= VEntry::SportSkiing;
    if (weatherApplies && ((m_pOptions && m_pOptions->TestFlag(VEntryOptions::FlagUseWeather)) || m_pWeather))
        m_pWeather = FillObjectCombo(m_weather, m_pDoc->GetWeatherList(), id(m_pWeather), ObjectTypeWeather, 0);
    else
        Enable({IDC_GENERAL_WEATHER_LABEL, IDC_GENERAL_WEATHER}, FALSE);
    // Reports every box's choice, null included, to the shared properties. UpdateFieldStates then
    // reads the resulting states.
    if (UsesObject())
        SetProperty(ObjectKind(), m_pObject);
    SetProperty(ObjectTypeTrail, m_pTrail);
    SetProperty(ObjectTypeTraining, m_pTraining);
    SetProperty(ObjectTypeRating, m_pRating);
    SetProperty(ObjectTypeRoadCondition, m_pRoad);
    SetProperty(ObjectTypeWeather, m_pWeather);
}

// ---- field states

void DlgPageEntryGeneral::UpdateFieldStates()
{
    // A stored entry keeps its own no-start and no-sleep flags. A new one follows the states of
    // the chosen objects.
    const BOOL stored = m_pEntry->GetID() != 0;
    Enable({IDC_GENERAL_START_LABEL, IDC_GENERAL_START},
           stored ? !m_pEntry->TestFlag(VEntry::FlagNoStartTime) : !IsDisabledByObjects(stateStartTime));
    Enable({IDC_GENERAL_SLEEP_LABEL, IDC_GENERAL_SLEEP},
           stored ? !m_pEntry->TestFlag(VEntry::FlagNoSleepTime) : !IsDisabledByObjects(stateSleep));
    // Objects that turn temperature off grey the whole group, including the no-temperature box.
    const BOOL group = !IsDisabledByObjects(stateTemperature);
    GetDlgItem(IDC_GENERAL_TEMP_GROUP)->EnableWindow(group);
    GetDlgItem(IDC_GENERAL_NO_TEMPERATURE)->EnableWindow(group);
    // The readings are enabled only when the group is on and the no-temperature box is unchecked.
    const BOOL temperature = group && !IsChecked(IDC_GENERAL_NO_TEMPERATURE);
    Enable({IDC_GENERAL_MAX_TEMP_LABEL, IDC_GENERAL_MAX_TEMP, IDC_GENERAL_MAX_TEMP_UNIT, IDC_GENERAL_MIN_TEMP_LABEL,
            IDC_GENERAL_MIN_TEMP, IDC_GENERAL_MIN_TEMP_UNIT},
           temperature);
    // Calories come from the stored entry's flag, or from the options for a new entry. Both
    // OnSetActive and OnKillActive rely on the result.
    m_bCaloriesEnabled = stored ? !m_pEntry->TestFlag(VEntry::FlagNoCalories)
                                : (m_pOptions && m_pOptions->TestFlag(VEntryOptions::FlagCalories));
    // A chosen object that turns calories off overrides either source.
    m_bCaloriesEnabled = m_bCaloriesEnabled && !IsDisabledByObjects(stateCalories);
    Enable({IDC_GENERAL_CALORIES_LABEL, IDC_GENERAL_CALORIES, IDC_GENERAL_CALORIES_UNIT}, m_bCaloriesEnabled);
}

void DlgPageEntryGeneral::UpdateRoadAndWeather()
{
    const BOOL stationary = m_pTrail && m_pTrail->IsStationary();
    // The reverse box is only touched when there is a trail, since FillObjectCombos disables it
    // when trails don't apply.
    if (m_pTrail)
        GetDlgItem(IDC_GENERAL_REVERSE)->EnableWindow(!stationary);
    // A box is on when the trail isn't stationary, it has a choice or its option asks for it, and
    // any user sport has the field. When a box is turned off, a choice that only came from a
    // default is cleared; one made by the user or the entry is kept, though greyed.
    auto update = [&](VObjectComboBox& combo, UINT labelId, VKiroObject*& chosen, BOOL mayDefault, int optionFlag,
                      int userField) {
        const BOOL on = !stationary && (chosen || (m_pOptions && m_pOptions->TestFlag(optionFlag))) &&
                        (!m_pUserSport || m_pUserSport->TestFlag(userField));
        combo.EnableWindow(on);
        GetDlgItem(labelId)->EnableWindow(on);
        if (!on && mayDefault) {
            combo.SetCurSel(-1);
            chosen = nullptr;
        }
    };
    update(m_road, IDC_GENERAL_ROAD_LABEL, m_pRoad, m_bRoadDefault, VEntryOptions::FlagUseRoadCondition,
           VUserSport::fieldRoadCondition);
    update(m_weather, IDC_GENERAL_WEATHER_LABEL, m_pWeather, m_bWeatherDefault, VEntryOptions::FlagUseWeather,
           VUserSport::fieldWeather);
    ShowTrailMark();
}

void DlgPageEntryGeneral::ShowTrailMark()
{
    // The mark shows whether the chosen trail has check points.
    GetDlgItem(IDC_GENERAL_TRAIL_MARK)
        ->ShowWindow(m_pTrail && !m_pTrail->GetCheckPoints().IsEmpty() ? SW_SHOW : SW_HIDE);
}

// ---- the trail

float DlgPageEntryGeneral::GetTrailAltitude() const
{
    // Returns the altitude in the entry's height unit, or 0 without a trail.
    if (!m_pTrail)
        return 0;
    const BOOL metres = m_pEntry->IsMetric(unitHeight);
    // Before the page window exists, the distance counts as 0 and the trail's accumulated altitude
    // is used.
    const double distance = m_distance.GetSafeHwnd() ? m_distance.GetDouble() : 0;
    // A trail of sections knows its topography: the altitude gained over the distance ridden.
    if (m_pTrail->IsComposed() && distance > 0)
        return m_pTrail->GetTopography().GetAltitudeGain((float)distance, m_pEntry->IsMetric(unitDistance), metres,
                                                         !m_pEntry->TestFlag(VEntry::FlagReverseTrail),
                                                         m_pDoc->GetTrailSectionList());
    // A simple trail, or a composed one with no positive distance, gives its accumulated altitude.
    return m_pTrail->GetAccAltitude(metres);
}

void DlgPageEntryGeneral::SetDistanceField(float distance)
{
    // The flag makes OnDistanceChange ignore this change, so the distance keeps following the
    // trail, and OnDistanceLeft return early.
    m_bSettingDistance = TRUE;
    m_distance.SetDouble(distance);
    m_bSettingDistance = FALSE;
}

// Altitude is taken from the trail only when the shared takeAltitude flag allows it. Without the
// altitude field, a ride gets it in the entry only. The distance follows the trail length only
// when asked, when the user hasn't typed a distance, and when the sport uses one. A zero length is
// not written when GetCopyMode() returns 1.
void DlgPageEntryGeneral::ApplyTrail(BOOL distanceToo)
{
    if (!m_pTrail)
        return;
    if ((m_nSport == VEntry::SportBiking || m_bAltitudeShown) && m_pShared->takeAltitude) {
        float altitude = GetTrailAltitude();
        m_pEntry->SetAltitude(altitude);
        if (m_bAltitudeShown)
            m_altitude.SetDouble(altitude);
    }
    if (distanceToo && m_bDistanceFollowsTrail && UsesDistance()) {
        float length = m_pTrail->GetLength(m_pEntry->IsMetric(unitDistance));
        if (!(length == 0 && GetCopyMode() == 1)) {
            m_pEntry->SetDistance(length);
            SetDistanceField(length);
        }
    }
    const BOOL roadApplies = !m_pUserSport || m_pUserSport->TestFlag(VUserSport::fieldRoadCondition);
    // The road condition is replaced only while it is still a default, for a trail that isn't
    // stationary, and when road conditions apply and are enabled.
    if (m_bRoadDefault && !m_pTrail->IsStationary() && roadApplies && m_pOptions &&
        m_pOptions->TestFlag(VEntryOptions::FlagUseRoadCondition)) {
        // Uses the trail's default road condition, or else the list's default for the sport.
        WORD roadId = m_pTrail->GetDefaultRoadCondition();
        if (!roadId)
            roadId = m_pDoc->GetRoadConditionList().GetDefault(m_nSport);
        m_pRoad = nullptr;
        m_road.SetCurSel(-1);
        // If that id is not in the box, nothing stays selected. The loop keeps going after a
        // match, so a repeated id selects the last one.
        for (int i = 0; i < m_road.GetCount(); ++i) {
            VKiroObject* road = m_road.ObjectAt(i);
            if (road && road->GetID() == roadId) {
                m_road.SetCurSel(i);
                m_pRoad = road;
            }
        }
    }
}

void DlgPageEntryGeneral::UpdateAverageSpeed()
{
    if (!m_bDistanceShown)
        return;
    float seconds = 0;
    // An unreadable or zero exercise time blanks the speed rather than dividing by it.
    if (!m_exercise.GetTime(&seconds) || seconds <= 0) {
        SetDlgItemText(IDC_GENERAL_SPEED, "");
        return;
    }
    // Example: 30 km in 5400 s gives 30*3600/5400 = 20 km/h. With miles set for speed, that
    // becomes 20*0.6213712, about 12.43 mph.
    double speed = m_distance.GetDouble() * 3600 / seconds;
    // Compares whether the settings' speed unit is metric with whether the entry's distance unit
    // is, and converts only when they differ.
    const BOOL metricSpeed = m_pDoc->GetSetup().GetUnit(unitSpeed);
    const BOOL metricDistance = m_pEntry->IsMetric(unitDistance);
    if (metricSpeed != metricDistance)
        speed *= metricSpeed ? kKmPerMile : kMilesPerKm;
    SetDlgItemText(IDC_GENERAL_SPEED, FormatNumber((float)speed, -2, FALSE));
}

// Returns TRUE when there is no training or the training has a zone valid on the page's date.
// Without ask, the message only informs and FALSE is returned.
BOOL DlgPageEntryGeneral::CheckTargetZones(BOOL ask)
{
    auto* training = dynamic_cast<VTraining*>(m_pTraining);
    if (!training || training->CountZonesValidOn(m_dateTime.GetDate()) > 0)
        return TRUE;
    const CString text = "No target zones available for the given date";
    if (!ask) {
        KiroApp().MessageBoxAsk(text, MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }
    // Asked, the statement becomes a question for Yes and No to answer.
    return KiroApp().MessageBoxAsk(text + ".\nOK to continue?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void DlgPageEntryGeneral::SetExerciseFormat()
{
    float seconds = 0;
    // Reads the time before the format changes and writes it back after, so the value survives a
    // switch between formats.
    const BOOL read = m_exercise.GetTime(&seconds);
    auto* computer = m_pShared->computer;
    // The bike's computer may bring its own time format, shown in both the field and its label.
    if (computer && computer->TestFlag(13)) {
        m_exercise.SetFormat(computer->GetTimeFormat());
        SetDlgItemText(IDC_GENERAL_EXERCISE_FORMAT, computer->GetTimeFormat());
    } else {
        m_exercise.SetFormat("hhh:mm:ss");
        SetDlgItemText(IDC_GENERAL_EXERCISE_FORMAT, "hh:mm:ss");
    }
    if (read)
        m_exercise.SetTime(seconds);
}

// ---- activation

BOOL DlgPageEntryGeneral::OnSetActive()
{
    if (!CEntryPropertyPage::OnSetActive())
        return FALSE;
    // The sheet's OK button follows the shared okAllowed flag each time the page is shown.
    if (CWnd* ok = GetParent()->GetDlgItem(IDOK))
        ok->EnableWindow(m_pShared->okAllowed);
    // A filled entry, or the apply-date option, takes the entry's date. Otherwise a date set on an
    // earlier activation stays; only the first activation, with Julian day 0 or less, starts at
    // today with the entry's time of day.
    if (!m_pEntry->IsBlank() || (m_pOptions && m_pOptions->TestFlag(VEntryOptions::FlagDefaultDate)))
        m_dateTime = m_pEntry->GetDateTime();
    else if (m_dateTime.GetJulianDay() <= 0)
        // A new entry without the apply-date option starts at today.
        m_dateTime = VDateTime(VDate::Today(), m_pEntry->GetDateTime().GetTime());
    // Guards OnDateChange, so loading the date does not run the target-zone check.
    m_bSettingDate = TRUE;
    m_date.SetDate(m_dateTime.GetDate());
    m_bSettingDate = FALSE;
    // The shared computer is set here and on every bike change. The cyclo-computer page reads it
    // from m_pShared.
    if (m_nSport == VEntry::SportBiking) {
        auto* bike = dynamic_cast<VBike*>(m_pObject);
        m_pShared->computer = bike ? m_pDoc->GetComputerList().GetByID(bike->GetComputerID()) : nullptr;
        SetExerciseFormat();
    }
    // A start or sleep time turned off by an object or the entry shows as 0.
    m_start.SetTime(IsDisabledByObjects(stateStartTime) || m_pEntry->TestFlag(VEntry::FlagNoStartTime)
                        ? 0
                        : m_dateTime.GetTime());
    m_sleep.SetTime(IsDisabledByObjects(stateSleep) || m_pEntry->TestFlag(VEntry::FlagNoSleepTime)
                        ? 0
                        : m_pEntry->GetSleepTime());
    m_exercise.SetTime(m_pEntry->GetExerciseTime());
    m_total.SetTime(m_pEntry->GetTotalTime());
    // A new entry with a trail takes the trail's altitude again. It takes the length only while no
    // distance has been entered.
    if (m_pEntry->GetID() == 0 && m_pTrail)
        ApplyTrail(m_pEntry->GetRawDistance() <= 0);
    m_bDistanceShown = UsesDistance();
    if (m_bDistanceShown) {
        SetDistanceField(m_pEntry->GetRawDistance());
    } else {
        // Without distance, the distance field is disabled and the speed row hidden, and
        // UpdateAverageSpeed returns early.
        GetDlgItem(IDC_GENERAL_DISTANCE)->EnableWindow(FALSE);
        for (UINT id : {IDC_GENERAL_SPEED_LABEL, IDC_GENERAL_SPEED, IDC_GENERAL_SPEED_UNIT})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    // Disabled calories or altitude fields are left empty rather than loaded.
    if (m_bCaloriesEnabled)
        m_calories.SetDouble(m_pEntry->GetRawCalories());
    if (m_bAltitudeEnabled)
        m_altitude.SetDouble(m_pEntry->GetRawAltitude());
    const BOOL noTemperature = m_pEntry->TestFlag(VEntry::FlagNoTemperature);
    const BOOL celsius = m_pEntry->IsMetric(unitTemperature);
    // With no temperature, both fields show 0 instead of the stored readings.
    m_maxTemp.SetDouble(noTemperature ? 0 : m_pEntry->GetMaxTemperature(celsius));
    m_minTemp.SetDouble(noTemperature ? 0 : m_pEntry->GetMinTemperature(celsius));
    CheckDlgButton(IDC_GENERAL_NO_TEMPERATURE, noTemperature);
    // Runs after the no-temperature box is set, because the temperature enabling reads it.
    UpdateFieldStates();
    CheckDlgButton(IDC_GENERAL_DROPPED_OUT, m_pEntry->TestFlag(VEntry::FlagDroppedOut));
    UpdateAverageSpeed();
    return TRUE;
}

// ---- leaving the page

BOOL DlgPageEntryGeneral::Refuse(UINT id)
{
    // Puts the focus on the field at fault and returns FALSE, so the sheet stays on this page.
    FocusItem((int)id);
    return FALSE;
}

// Checks run in the numbered order, and the first failure returns. Later fields are then neither
// checked nor written, and the entry itself is not touched before step 15. Member pointers and
// m_dateTime, however, are updated on the way.
BOOL DlgPageEntryGeneral::OnKillActive()
{
    VSetup& setup = m_pDoc->GetSetup();
    auto& app = KiroApp();
    auto ask = [&](UINT stringId, LPCTSTR insert, UINT type = MB_YESNO | MB_ICONQUESTION) {
        return app.MessageBox1(stringId, insert, type) == IDYES;
    };
    auto option = [&](int bit) { return m_pOptions && m_pOptions->TestFlag(bit); };

    // 1. The date; the time of day stays.
    VDate date;
    date.SetJulianDay(m_date.GetDate());
    m_dateTime.SetDate(date);
    // The future-date question lets the page go only on Yes.
    if (option(VEntryOptions::FlagCheckFutureDate) && date > VDate::Today() && !ask(IDS_DATE_IN_FUTURE, ""))
        return Refuse(IDC_GENERAL_DATE);

    // 2.-6. The objects.
    m_pObject = Selected(m_object);
    // The object box is re-read here, but the trail is not: m_pTrail is the one kept by
    // OnTrailChange.
    if (UsesObject()) {
        if (!m_pObject) {
            if (m_pUserSport)
                app.MessageBox1(IDS_ARGUMENT_MISSING,
                                m_pDoc->GetUserObjectList().GetTypeName(m_pUserSport->GetObjectType()), MB_ICONWARNING);
            else
                app.MessageBox1(m_nSport == VEntry::SportBiking   ? IDS_SELECT_BIKE
                                : m_nSport == VEntry::SportRunning ? IDS_SELECT_SHOE
                                                                   : IDS_SELECT_SKI,
                                "", MB_ICONWARNING);
            return Refuse(IDC_GENERAL_OBJECT);
        }
    }
    if (UsesTrail() && !m_pTrail) {
        app.MessageBox1(IDS_SELECT_TRAIL, "", MB_ICONWARNING);
        return Refuse(IDC_GENERAL_TRAIL);
    }
    m_pTraining = Uses(VUserSport::fieldTraining) ? Selected(m_training) : nullptr;
    if (Uses(VUserSport::fieldTraining) && !m_pTraining) {
        app.MessageBox1(IDS_SELECT_TRAINING, "", MB_ICONWARNING);
        return Refuse(IDC_GENERAL_TRAINING);
    }
    // With a training whose zones don't cover the date, the page can be left only on Yes.
    if (!CheckTargetZones(TRUE))
        return Refuse(IDC_GENERAL_TRAINING);
    m_pRating = Uses(VUserSport::fieldRating) ? Selected(m_rating) : nullptr;
    if (Uses(VUserSport::fieldRating) && !m_pRating) {
        app.MessageBox1(IDS_SELECT_RATING, "", MB_ICONWARNING);
        return Refuse(IDC_GENERAL_RATING);
    }

    // 7.-10. The times.
    float start = 0, sleep = 0, exercise = 0, total = 0;
    BOOL noStart = FALSE, noSleep = FALSE;
    // The reads run in order and stop at the first one that fails.
    if (!ReadOptionalTime(m_start, IDC_GENERAL_START, "start", IsDisabledByObjects(stateStartTime), &start, &noStart) ||
        !ReadOptionalTime(m_sleep, IDC_GENERAL_SLEEP, "sleep", IsDisabledByObjects(stateSleep), &sleep, &noSleep) ||
        !ReadTimeField(m_exercise, IDC_GENERAL_EXERCISE, "exercise", &exercise))
        return FALSE;
    if (exercise <= 0) {
        app.MessageBox1(IDS_MUST_BE_POSITIVE, "Exercise time", MB_ICONWARNING);
        return Refuse(IDC_GENERAL_EXERCISE);
    }
    if (!ReadTimeField(m_total, IDC_GENERAL_TOTAL, "total", &total))
        return FALSE;
    if (total <= 0) {
        app.MessageBox1(IDS_MUST_BE_POSITIVE, "Total time", MB_ICONWARNING);
        return Refuse(IDC_GENERAL_TOTAL);
    }
    // 11. Exercise within total.
    if (total < exercise) {
        // For rides with the computer-reset check, a total below the exercise time can be accepted
        // on Yes. Otherwise it is refused.
        if (m_nSport == VEntry::SportBiking && option(VEntryOptions::FlagCheckComputerReset)) {
            if (!ask(IDS_EXERCISE_OVER_TOTAL_ASK, ""))
                return Refuse(IDC_GENERAL_TOTAL);
        } else {
            app.MessageBox1(IDS_EXERCISE_OVER_TOTAL, "", MB_ICONWARNING);
            return Refuse(IDC_GENERAL_TOTAL);
        }
    }
    // 12. A speed no one rides. The distance is in the entry's unit, which need not be the
    // settings' one.
    const double distance = m_bDistanceShown ? m_distance.GetDouble() : 0;
    if (m_nSport == VEntry::SportBiking && option(VEntryOptions::FlagCheckAverageSpeed)) {
        // Example: 50 miles in 3600 s gives 50 mph, times 1.609344, about 80.5 km/h. That is above
        // 70, so the user is asked.
        double speed = distance * 3600 / exercise;
        if (!m_pEntry->IsMetric(unitDistance))
            speed *= kKmPerMile;
        // A speed of 0 or less, such as from an empty distance, also asks.
        if ((speed <= 0 || speed > kMaxNormalSpeed) && !ask(IDS_ABNORMAL_VALUE, "average speed"))
            return Refuse(IDC_GENERAL_EXERCISE);
    }
    // 13. No distance.
    if (UsesDistance() && (!m_pTrail || !m_pTrail->IsStationary()) && distance <= 0 &&
        !ask(IDS_ZERO_DISTANCE, ""))
        return Refuse(IDC_GENERAL_DISTANCE);
    // 14. Nothing negative.
    const double calories = m_calories.GetDouble();
    if (m_bCaloriesEnabled && calories < 0) {
        app.MessageBox1(IDS_MUST_BE_POSITIVE, "Consumed calories", MB_ICONWARNING);
        return Refuse(IDC_GENERAL_CALORIES);
    }
    // Altitude is read even when hidden but checked only when shown and enabled.
    const double altitude = m_altitude.GetDouble();
    if (m_bAltitudeShown && m_bAltitudeEnabled && altitude < 0) {
        app.MessageBox1(IDS_MUST_BE_POSITIVE, "Gained altitude", MB_ICONWARNING);
        return Refuse(IDC_GENERAL_ALTITUDE);
    }
    // 15. Temperatures.
    m_pEntry->SetFlag(VEntry::FlagNoTemperature, FALSE);
    float maxTemp = kNoTemperature, minTemp = kNoTemperature;
    if (IsChecked(IDC_GENERAL_NO_TEMPERATURE) || IsDisabledByObjects(stateTemperature)) {
        m_pEntry->SetFlag(VEntry::FlagNoTemperature, TRUE);
    } else {
        maxTemp = (float)m_maxTemp.GetDouble();
        minTemp = (float)m_minTemp.GetDouble();
        // Example: a max of 5 and a min of 12 become 12 and 5 on Yes, and the fields show the
        // swapped values. With this check off, they are stored as typed.
        if (option(VEntryOptions::FlagCheckTemperature) && maxTemp < minTemp) {
            if (!ask(IDS_SWAP_TEMPERATURES, "", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2))
                return Refuse(IDC_GENERAL_MAX_TEMP);
            std::swap(maxTemp, minTemp);
            m_maxTemp.SetDouble(maxTemp);
            m_minTemp.SetDouble(minTemp);
        }
    }
    m_pEntry->SetMaxTemperature(maxTemp);
    m_pEntry->SetMinTemperature(minTemp);

    // 16. Store.
    m_dateTime.SetTime(noStart ? 0 : start);
    m_pEntry->SetDateTime(m_dateTime);
    m_pEntry->SetFlag(VEntry::FlagNoStartTime, noStart);
    m_pEntry->SetSleepTime(noSleep ? 0 : sleep);
    m_pEntry->SetFlag(VEntry::FlagNoSleepTime, noSleep);
    m_pEntry->SetExerciseTime(exercise);
    m_pEntry->SetTotalTime(total);
    if (UsesDistance())
        m_pEntry->SetDistance((float)distance);
    // Zero calories also count as none, as zero altitude does below.
    m_pEntry->SetFlag(VEntry::FlagNoCalories, !m_bCaloriesEnabled || calories <= 0);
    if (m_bCaloriesEnabled)
        m_pEntry->SetCalories((float)calories);
    if (m_bAltitudeShown) {
        m_pEntry->SetFlag(VEntry::FlagNoAltitude, !m_bAltitudeEnabled || altitude <= 0);
        if (m_bAltitudeEnabled)
            m_pEntry->SetAltitude((float)altitude);
    }
    // m_pObject cannot be null here, because a missing object returned earlier when the sport uses
    // one.
    if (UsesObject())
        m_pEntry->SetObjectId(ObjectKind(), m_pObject->GetID());
    if (UsesTrail())
        m_pEntry->SetObjectId(ObjectTypeTrail, m_pTrail->GetID());
    // Training and rating ids are written only when chosen. An unused field keeps whatever id the
    // entry already had.
    if (m_pTraining)
        m_pEntry->SetObjectId(ObjectTypeTraining, m_pTraining->GetID());
    if (m_pRating)
        m_pEntry->SetObjectId(ObjectTypeRating, m_pRating->GetID());
    // 17. Road condition and weather.
    m_pRoad = Selected(m_road);
    m_pWeather = Selected(m_weather);
    // A stationary trail clears both ids, whatever the boxes show.
    if (m_pTrail && m_pTrail->IsStationary()) {
        m_pEntry->SetObjectId(ObjectTypeRoadCondition, 0);
        m_pEntry->SetObjectId(ObjectTypeWeather, 0);
    } else {
        if (m_pRoad && Uses(VUserSport::fieldRoadCondition))
            m_pEntry->SetObjectId(ObjectTypeRoadCondition, m_pRoad->GetID());
        if (m_pWeather && Uses(VUserSport::fieldWeather))
            m_pEntry->SetObjectId(ObjectTypeWeather, m_pWeather->GetID());
    }
    // 18. Marks.
    m_pEntry->SetFlag(VEntry::FlagReverseTrail, IsChecked(IDC_GENERAL_REVERSE));
    m_pEntry->SetFlag(VEntry::FlagDroppedOut, IsChecked(IDC_GENERAL_DROPPED_OUT));
    // Hands the trail to the other pages through the shared values.
    m_pShared->trail = m_pTrail;
    // From now on the entry counts as filled. OnSetActive takes its date again, and
    // FillObjectCombo no longer selects defaults.
    m_pEntry->SetBlank(FALSE);
    (void)setup;
    // The base call reads the exchanged values, including both usage checkboxes. It comes last, so
    // a refused page leaves them unread.
    return CEntryPropertyPage::OnKillActive();
}

// ---- handlers

void DlgPageEntryGeneral::OnDateChange(NMHDR*, LRESULT* result)
{
    *result = 0;
    // Stored entries and programmatic date changes skip the check, which here only informs.
    if (m_pEntry->GetID() != 0 || m_bSettingDate)
        return;
    VDate date;
    date.SetJulianDay(m_date.GetDate());
    m_dateTime.SetDate(date);
    CheckTargetZones(FALSE);
}

void DlgPageEntryGeneral::OnObjectFocus()
{
    // Swimming and weight keep the kind that last had the focus.
    if (m_nSport != VEntry::SportSwimming && m_nSport != VEntry::SportWeight)
        m_nObjectKind = ObjectKind();
}
// Each box's focus records the kind that the object manager opens on.
void DlgPageEntryGeneral::OnTrailFocus() { m_nObjectKind = ObjectTypeTrail; }
void DlgPageEntryGeneral::OnTrainingFocus() { m_nObjectKind = ObjectTypeTraining; }
void DlgPageEntryGeneral::OnRatingFocus() { m_nObjectKind = ObjectTypeRating; }
void DlgPageEntryGeneral::OnRoadFocus() { m_nObjectKind = ObjectTypeRoadCondition; }
void DlgPageEntryGeneral::OnWeatherFocus() { m_nObjectKind = ObjectTypeWeather; }

// The manager opens on the kind of the object box that last had the focus. Its deletions stand
// however it ends, so after any change the boxes are filled again from what still exists.
void DlgPageEntryGeneral::OnObjects()
{
    // The boxes' objects by id: the manager may delete them.
    struct Held {
        int kind;
        VKiroObject** object;
        WORD id;
    };
    // The trail goes through a VKiroObject* copy because Held stores VKiroObject** slots. It is
    // cast back once the manager closes.
    VKiroObject* trail = m_pTrail;
    std::vector<Held> held = {{ObjectTypeTrail, &trail, 0},           {ObjectTypeTraining, &m_pTraining, 0},
                              {ObjectTypeRating, &m_pRating, 0},      {ObjectTypeRoadCondition, &m_pRoad, 0},
                              {ObjectTypeWeather, &m_pWeather, 0}};
    if (UsesObject())
        held.push_back({ObjectKind(), &m_pObject, 0});
    // Keeps ids before the manager runs, since it may delete the objects the pointers refer to.
    for (Held& box : held)
        box.id = *box.object ? (*box.object)->GetID() : (WORD)0;

    DlgCtrlObjects manager(this);
    manager.SetDocument(m_pDoc);
    manager.PresetType(m_nObjectKind, m_nSport);
    manager.DoModal();
    // With nothing changed, the pointers are still valid and nothing is refreshed.
    if (!manager.IsChanged())
        return;
    m_pShared->objectsEdited = TRUE;
    // The callback is optional.
    if (m_pShared->objectsChanged)
        m_pShared->objectsChanged();

    for (const Held& box : held) {
        *box.object = box.id ? m_pDoc->FindObject(box.kind, box.id) : nullptr;
        const WORD stored = m_pEntry->GetObjectId(box.kind);
        // Entry ids of deleted objects are cleared so the entry never refers to them.
        if (stored != 0 && !m_pDoc->FindObject(box.kind, stored))
            m_pEntry->SetObjectId(box.kind, 0);
    }
    m_pTrail = dynamic_cast<VTrail*>(trail);
    // The properties of deleted objects are gone with them: the boxes' objects give theirs again.
    m_pShared->properties.RemoveAll();
    FillObjectCombos();
    UpdateFieldStates();
    UpdateRoadAndWeather();
}

void DlgPageEntryGeneral::OnObjectChange()
{
    // A new bike brings its own computer, which may change the exercise time format.
    m_pObject = Selected(m_object);
    SetProperty(ObjectKind(), m_pObject);
    if (m_nSport == VEntry::SportBiking) {
        auto* bike = dynamic_cast<VBike*>(m_pObject);
        m_pShared->computer = bike ? m_pDoc->GetComputerList().GetByID(bike->GetComputerID()) : nullptr;
        SetExerciseFormat();
    }
    UpdateFieldStates();
}

void DlgPageEntryGeneral::OnTrailChange()
{
    m_pTrail = dynamic_cast<VTrail*>(Selected(m_trail));
    SetProperty(ObjectTypeTrail, m_pTrail);
    if (m_pTrail) {
        ApplyTrail(TRUE);
        // A different trail on an entry with check points offers to delete them. On No they stay.
        if (m_pEntry->HasCheckPoints() && m_pTrail->GetID() != m_pEntry->GetObjectId(ObjectTypeTrail) &&
            KiroApp().MessageBox1(IDS_DELETE_CHECKPOINTS, "", MB_YESNO | MB_ICONERROR) == IDYES)
            m_pEntry->DeleteCheckpoints();
    } else {
        // With no trail, a distance that still follows the trail goes to 0, and so does an
        // altitude taken from it.
        if (m_bDistanceFollowsTrail && UsesDistance())
            SetDistanceField(0);
        if ((m_nSport == VEntry::SportBiking || m_bAltitudeShown) && m_pShared->takeAltitude) {
            if (m_bAltitudeShown)
                m_altitude.SetDouble(0);
            else
                m_pEntry->SetAltitude(0);
        }
    }
    UpdateFieldStates();
    UpdateRoadAndWeather();
}

void DlgPageEntryGeneral::OnTrainingChange()
{
    m_pTraining = Selected(m_training);
    SetProperty(ObjectTypeTraining, m_pTraining);
    // The target-zone notice is shown only for new entries.
    if (m_pEntry->GetID() == 0)
        CheckTargetZones(FALSE);
    auto* training = dynamic_cast<VTraining*>(m_pTraining);
    // If the new training has fewer zones than the entry holds zone data for, the data can be
    // removed on Yes. On No it stays.
    if (training && training->GetZones().GetSize() < m_pEntry->GetZones().GetSize() &&
        KiroApp().MessageBox1(IDS_DELETE_ZONE_DATA, "", MB_YESNO | MB_ICONERROR) == IDYES)
        m_pEntry->GetZones().RemoveAllZones();
    UpdateFieldStates();
}

void DlgPageEntryGeneral::OnRatingChange()
{
    m_pRating = Selected(m_rating);
    SetProperty(ObjectTypeRating, m_pRating);
    UpdateFieldStates();
}

void DlgPageEntryGeneral::OnRoadChange()
{
    m_pRoad = Selected(m_road);
    SetProperty(ObjectTypeRoadCondition, m_pRoad);
    // A chosen road condition no longer counts as a default, so a trail won't replace it and
    // hiding won't clear it. Weather follows the same rule below.
    if (m_pRoad)
        m_bRoadDefault = FALSE;
    UpdateFieldStates();
}

void DlgPageEntryGeneral::OnWeatherChange()
{
    m_pWeather = Selected(m_weather);
    SetProperty(ObjectTypeWeather, m_pWeather);
    if (m_pWeather)
        m_bWeatherDefault = FALSE;
    UpdateFieldStates();
}

void DlgPageEntryGeneral::OnExerciseLeft()
{
    float seconds = 0;
    // A time that doesn't parse is reported only when AfxLeaveCheckDue says a check is due.
    // Otherwise the speed is refreshed.
    if (m_exercise.GetTime(&seconds) || !AfxLeaveCheckDue(&m_exercise)) {
        UpdateAverageSpeed();
        return;
    }
    KiroApp().MessageBox1(IDS_ERROR_READING_TIME, "exercise", MB_ICONWARNING);
    FocusItem(IDC_GENERAL_EXERCISE);
}

// The total follows the exercise time while it has none of its own: none yet (a new entry's),
// or the exercise time itself. A total the user set apart is his.
void DlgPageEntryGeneral::OnTotalFocus()
{
    const float total = m_pEntry->GetTotalTime();
    if (total > 0 && total != m_pEntry->GetExerciseTime())
        return;
    float seconds = 0;
    // IsUntouched keeps a total typed earlier. Example: exercise 1:30:00 and no total fills
    // 1:30:00, selected so typing replaces it.
    if (m_total.IsUntouched() && m_exercise.GetTime(&seconds)) {
        m_total.SetTime(seconds);
        m_total.SetSel(0, -1);
    }
}

void DlgPageEntryGeneral::OnDistanceChange()
{
    // Once the user types a distance, the trail length no longer replaces it for the rest of the
    // page's life.
    if (!m_bSettingDistance)
        m_bDistanceFollowsTrail = FALSE;
}

void DlgPageEntryGeneral::OnDistanceLeft()
{
    if (m_bSettingDistance)
        return;
    // Leaving the distance refreshes the speed and the trail's altitude, which depends on the
    // distance, without touching the distance itself.
    UpdateAverageSpeed();
    ApplyTrail(FALSE);
}

// Toggling no-temperature only re-runs the enabling of the temperature fields.
void DlgPageEntryGeneral::OnNoTemperature() { UpdateFieldStates(); }

void DlgPageEntryGeneral::OnReverse()
{
    const BOOL reverse = IsChecked(IDC_GENERAL_REVERSE);
    // The box is compared with the entry's stored flag. Changing it on an entry with check points
    // offers to clear them, and on No the box is set back.
    if (reverse != m_pEntry->TestFlag(VEntry::FlagReverseTrail) && m_pEntry->HasCheckPoints()) {
        if (KiroApp().MessageBox1(IDS_CLEAR_CHECKPOINTS, "", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES)
            m_pEntry->DeleteCheckpoints();
        else
            CheckDlgButton(IDC_GENERAL_REVERSE, !reverse);
    }
    // Afterwards the trail's altitude and road default are applied again, leaving the distance as
    // it is.
    ApplyTrail(FALSE);
}
