/*
 * Runs the weight-lifting page of the entry sheet. OnInitDialog fills the rating and training
 * combos and shares the chosen rating through m_pShared's properties, whose states then turn the
 * start, sleep and calorie fields on or off. ReadWorkout reads a workout line from the fields into
 * one of two places: a list workout picked by Edit (m_pEditing), or a fresh one held in m_pFree
 * until Add hands it to the entry's list. Refill rebuilds the list and renumbers every line after
 * each change. OnSetActive loads the entry's times into the fields, and OnKillActive checks them
 * all before writing any of them back.
 */
#include "entryedit/DlgPageEntryWeightlifting.h"

#include <algorithm>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "entryedit/EntryEditIds.h"
#include "entryedit/EntryPageIds.h"
#include "equipment/VTraining.h"
#include "log/VEntryOptions.h"
#include "log/VEntryWeight.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(DlgPageEntryWeightlifting, CEntryPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageEntryWeightlifting, CEntryPropertyPage)
    ON_CBN_SELCHANGE(IDC_WORKOUTS_RATING, OnRatingChange)
    ON_CBN_SELCHANGE(IDC_WORKOUTS_TRAINING, OnTrainingChange)
    ON_BN_CLICKED(IDC_WORKOUTS_ADD_END, OnAddToEnd)
    ON_BN_CLICKED(IDC_WORKOUTS_ADD_TOP, OnAddToTop)
    ON_BN_CLICKED(IDC_WORKOUTS_REPLACE, OnReplace)
    ON_BN_CLICKED(IDC_WORKOUTS_UP, OnUp)
    ON_BN_CLICKED(IDC_WORKOUTS_DOWN, OnDown)
    ON_BN_CLICKED(IDC_WORKOUTS_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_WORKOUTS_DELETE, OnDelete)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_WORKOUTS_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_WORKOUTS_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_WORKOUTS_LIST, OnDoubleClick)
END_MESSAGE_MAP()

namespace workouts_page_detail {

// Pound/kilogram factors that ReadWorkout uses to bring a training's weight limits into the
// entry's weight unit.
constexpr double kKgPerPound = 0.45359236;
constexpr double kPoundsPerKg = 2.2046225;
// Whole-digit limit for the weight and calories fields; both also allow one decimal place.
constexpr int kWholeDigits = 9;

// The column order here is the subitem order OnGetDispInfo switches on (0 is the number, 5 the
// time); the null row ends the table.
const ListColumnInfo kColumns[] = {
    {"#", LVCFMT_LEFT, 30, "Workout number"},
    {"Type", LVCFMT_LEFT, 130, "The training type"},
    {"Sets", LVCFMT_RIGHT, 40, "Number of sets"},
    {"Reps", LVCFMT_RIGHT, 40, "Number of repetitions"},
    {"Weight", LVCFMT_RIGHT, 50, "Used weights"},
    {"Time", LVCFMT_RIGHT, 60, "Used time"},
    {nullptr, 0, 0, nullptr},
};

} // namespace workouts_page_detail

using namespace workouts_page_detail;

DlgPageEntryWeightlifting::DlgPageEntryWeightlifting() : CEntryPropertyPage(IDD_ENTRY_WORKOUTS) {}

DlgPageEntryWeightlifting::~DlgPageEntryWeightlifting() = default;

void DlgPageEntryWeightlifting::DoDataExchange(CDataExchange* pDX)
{
    CEntryPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WORKOUTS_DATE, m_date);
    DDX_Control(pDX, IDC_WORKOUTS_RATING, m_rating);
    DDX_Control(pDX, IDC_WORKOUTS_TRAINING, m_training);
    DDX_Control(pDX, IDC_WORKOUTS_WEIGHT, m_weight);
    DDX_Control(pDX, IDC_WORKOUTS_SETS, m_sets);
    DDX_Control(pDX, IDC_WORKOUTS_SETS_SPIN, m_setsSpin);
    DDX_Control(pDX, IDC_WORKOUTS_REPS, m_reps);
    DDX_Control(pDX, IDC_WORKOUTS_REPS_SPIN, m_repsSpin);
    DDX_Control(pDX, IDC_WORKOUTS_SET_TIME, m_setTime);
    DDX_Control(pDX, IDC_WORKOUTS_START, m_start);
    DDX_Control(pDX, IDC_WORKOUTS_SLEEP, m_sleep);
    DDX_Control(pDX, IDC_WORKOUTS_EXERCISE, m_exercise);
    DDX_Control(pDX, IDC_WORKOUTS_TOTAL, m_total);
    DDX_Control(pDX, IDC_WORKOUTS_CALORIES, m_calories);
    DDX_Control(pDX, IDC_WORKOUTS_LIST, m_list);
}

// False when the sport has no option list, so every optional check is then off.
BOOL DlgPageEntryWeightlifting::Option(int bit) const { return m_pOptions && m_pOptions->TestFlag(bit); }

BOOL DlgPageEntryWeightlifting::IsDisabledByObjects(int state) const
{
    // A state of 1 from the shared properties, which are fed with the chosen rating, means the
    // objects turn that field off.
    return m_pShared->properties.GetState(state) == 1;
}

// Ids with no control on the page are skipped.
void DlgPageEntryWeightlifting::Enable(std::initializer_list<UINT> ids, BOOL on)
{
    for (UINT id : ids)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
}

// Focuses the offending control and returns FALSE, so a check can end with return Refuse(id) and
// keep the page open.
BOOL DlgPageEntryWeightlifting::Refuse(UINT id)
{
    FocusItem((int)id);
    return FALSE;
}

// ---- initialisation

BOOL DlgPageEntryWeightlifting::OnInitDialog()
{
    CEntryPropertyPage::OnInitDialog();
    m_pOptions = m_pDoc->GetEntryOptionList().GetByID(VEntry::SportWeight);
    m_date.SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    m_helpButton.Attach(this, IDD_ENTRY_WORKOUTS);
    m_setTime.SetFormat("hh:mm:ss");
    m_start.SetFormat("hh:mm");
    m_sleep.SetFormat("hh:mm");
    m_exercise.SetFormat("hh:mm:ss");
    m_total.SetFormat("hh:mm:ss");
    for (CAMSNumericEdit* edit : {&m_calories, &m_weight}) {
        edit->SetMaxWholeDigits(kWholeDigits);
        edit->SetMaxDecimalPlaces(1);
        edit->ModifyFlags(kFieldFlags, 0);
    }
    SetDlgItemText(IDC_WORKOUTS_CALORIES_UNIT,
                   VSetup::GetUnitNameFor(VSetup::UnitCalories, m_pEntry->IsMetric(VSetup::UnitCalories)));
    const BOOL clock24 = m_pDoc->GetSetup().IsOption(VSetup::Opt24HourClock);
    // A 24-hour clock lets the start field run to 24 hours; otherwise it holds 12 and shows
    // 12-hour time.
    m_start.SetMaxHours(clock24 ? 24.0f : 12.0f);
    m_start.Set12Hour(!clock24);
    SetDlgItemText(IDC_WORKOUTS_WEIGHT_UNIT,
                   VSetup::GetUnitNameFor(VSetup::UnitWeight, m_pEntry->IsMetric(VSetup::UnitWeight)));
    m_list.SetupColumns(kColumns, nullptr, 0, 0);

    // A blank entry leaves m_pRating null, so FillObjectCombo gets id 0 and picks the list's
    // default; a stored entry passes the id of its own rating.
    if (!m_pEntry->IsBlank())
        m_pRating = m_pDoc->FindObject(ObjectTypeRating, m_pEntry->GetRating());
    m_pRating = FillObjectCombo(m_rating, m_pDoc->GetRatingList(), m_pRating ? m_pRating->GetID() : 0, 0);
    // Must come before ApplyFieldRules, because the field states that ApplyFieldRules reads come
    // from the objects set here.
    m_pShared->properties.SetObject(ObjectTypeRating, m_pRating);
    // Trainings are limited to the weight sport. A blank entry starts on the list default; a
    // stored entry starts with no training chosen.
    FillObjectCombo(m_training, m_pDoc->GetTrainingList(), 0, VEntry::SportWeight);
    ApplyTrainingRules();
    ApplyFieldRules();
    return TRUE;
}

// Fills a combo with the list's objects, each row carrying its object pointer, and returns the
// object whose id is currentId (null if it isn't shown). A sport of 0 takes every object; any
// other sport skips objects of other sports. For a blank entry, inactive objects are left out and
// currentId 0 becomes the list's default for weight lifting. An empty combo gives a warning that
// tells "none exist" (counted is 0) from "none enabled": three trainings of this sport, all
// inactive, give counted 3 and the second message.
VKiroObject* DlgPageEntryWeightlifting::FillObjectCombo(CComboBox& combo, VKiroObjectList& list, WORD currentId,
                                                        int sport)
{
    combo.ResetContent();
    if (currentId == 0 && m_pEntry->IsBlank())
        currentId = list.GetDefault(VEntry::SportWeight);
    VKiroObject* selected = nullptr;
    int counted = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        auto* object = static_cast<VKiroObject*>(VBaseList::RecordAt(list.GetNext(pos)));
        if (sport && object->GetSport() != sport)
            continue;
        ++counted;
        if (m_pEntry->IsBlank() && !object->GetAttribute(VAttribute::kindActive))
            continue;
        const int index = combo.AddString(object->GetName());
        combo.SetItemDataPtr(index, object);
        if (object->GetID() == currentId) {
            combo.SetCurSel(index);
            selected = object;
        }
    }
    if (combo.GetCount() == 0)
        KiroApp().MessageBox1(counted == 0 ? IDS_NO_OBJECTS : IDS_NO_OBJECTS_ENABLED, list.GetItemLabel(),
                              MB_ICONWARNING);
    return selected;
}

// ---- rules

void DlgPageEntryWeightlifting::ApplyFieldRules()
{
    Enable({IDC_WORKOUTS_START_LABEL, IDC_WORKOUTS_START}, !IsDisabledByObjects(stateStartTime));
    Enable({IDC_WORKOUTS_SLEEP_LABEL, IDC_WORKOUTS_SLEEP}, !IsDisabledByObjects(stateSleep));
    // Calories need the option and no object turning them off. An entry already stored (id not 0)
    // must also lack the no-calories flag; a new entry ignores that flag.
    m_bCaloriesEnabled = Option(VEntryOptions::FlagCalories) && !IsDisabledByObjects(stateCalories) &&
                         !(m_pEntry->GetID() != 0 && m_pEntry->TestFlag(VEntry::FlagNoCalories));
    Enable({IDC_WORKOUTS_CALORIES_LABEL, IDC_WORKOUTS_CALORIES, IDC_WORKOUTS_CALORIES_UNIT}, m_bCaloriesEnabled);
}

void DlgPageEntryWeightlifting::ApplyTrainingRules()
{
    const int index = m_training.GetCurSel();
    // The combo row's data is the training object set by FillObjectCombo; with no selection
    // m_pTraining is null, which blocks adds.
    m_pTraining = index == CB_ERR ? nullptr : static_cast<VWeightTraining*>(m_training.GetItemDataPtr(index));
    m_bWeightsInUse = m_pTraining && m_pTraining->IsWeightUsed() == 0;
    Enable({IDC_WORKOUTS_WEIGHT_LABEL, IDC_WORKOUTS_WEIGHT_UNIT, IDC_WORKOUTS_WEIGHT}, m_bWeightsInUse);
    if (m_pTraining) {
        // Narrows the edit and its spin to the training's range and pulls the current value inside
        // it: 12 with a range of 1..10 becomes 10.
        auto limit = [](CRangeEdit& edit, CSpinButtonCtrl& spin, int minimum, int maximum) {
            const int previous = edit.GetValue();
            edit.SetRange(minimum, maximum, TRUE);
            spin.SetRange32(minimum, maximum);
            edit.SetValue(std::clamp(previous, minimum, maximum));
        };
        limit(m_sets, m_setsSpin, m_pTraining->GetMinSets(), m_pTraining->GetMaxSets());
        limit(m_reps, m_repsSpin, m_pTraining->GetMinRepetitions(), m_pTraining->GetMaxRepetitions());
    }
    UpdateButtons();
}

void DlgPageEntryWeightlifting::UpdateButtons()
{
    // Editing means the workout loaded by Edit is still the selected row; Replace is then offered
    // instead of the two adds.
    const BOOL editing = m_pEditing && m_pEditing == m_pSelected;
    Enable({IDC_WORKOUTS_ADD_TOP, IDC_WORKOUTS_ADD_END}, m_pTraining && !editing);
    Enable({IDC_WORKOUTS_REPLACE}, m_pTraining && editing);
    const int count = (int)m_pEntry->GetWorkouts().GetCount();
    // Up and Down rely on the numbers Refill gives (1 to count): the first row can't go up and the
    // last can't go down.
    Enable({IDC_WORKOUTS_UP}, m_pSelected && m_pSelected->GetSeqNo() > 1);
    Enable({IDC_WORKOUTS_DOWN}, m_pSelected && m_pSelected->GetSeqNo() < count);
    Enable({IDC_WORKOUTS_EDIT, IDC_WORKOUTS_DELETE}, m_pSelected != nullptr);
}

// ---- the workouts

BOOL DlgPageEntryWeightlifting::ReadWorkout()
{
    auto& app = KiroApp();
    // Without a workout loaded by Edit, the fields go into a new one; after a failed add,
    // m_pEditing already points at that one and it is reused.
    if (!m_pEditing) {
        m_pFree = std::make_unique<VSingleWorkout>();
        m_pEditing = m_pFree.get();
    }
    // Everything is read before the workout changes: a failed replace leaves it as it was.
    float weight = 0;
    if (m_bWeightsInUse) {
        weight = (float)m_weight.GetDouble();
        // The training's limits are in its own unit: a metric training of 20..100 kg, with the
        // entry in pounds, becomes 44.1..220.5 lb.
        double minimum = m_pTraining->GetMinWeight(), maximum = m_pTraining->GetMaxWeight();
        if (m_pTraining->IsMetric() != m_bWeightMetric) {
            const double factor = m_bWeightMetric ? kKgPerPound : kPoundsPerKg;
            minimum *= factor;
            maximum *= factor;
        }
        // The field holds a float: a weight typed exactly on a limit passes.
        if (weight < minimum - 1e-4 || weight > maximum + 1e-4) {
            CString range;
            range.Format("%.1f and %.1f %s", minimum, maximum,
                         VSetup::GetUnitNameFor(VSetup::UnitWeight, m_bWeightMetric));
            app.MessageBox2(IDS_OUT_OF_RANGE, "Weight", range, MB_ICONWARNING);
            return Refuse(IDC_WORKOUTS_WEIGHT);
        }
    }
    float setTime = 0;
    if (!m_setTime.GetTime(&setTime)) {
        app.MessageBox1(IDS_ERROR_READING_TIME, "Set", MB_ICONWARNING);
        return Refuse(IDC_WORKOUTS_SET_TIME);
    }
    // When the option requires a time, a zero set time is refused as well as an unreadable one.
    if (Option(VEntryOptions::FlagTimeRequired) && setTime <= 0) {
        app.MessageBox1(IDS_ERROR_READING_TIME, "Set time", MB_ICONWARNING);
        return Refuse(IDC_WORKOUTS_SET_TIME);
    }
    // An emptied count field reads -1.
    const int sets = m_sets.GetValue(), reps = m_reps.GetValue();
    // The range checked is the one ApplyTrainingRules gave the fields for the chosen training.
    if (!CheckFieldRange(IDC_WORKOUTS_SETS, sets, "Sets", m_sets.GetMinimum(), m_sets.GetMaximum()) ||
        !CheckFieldRange(IDC_WORKOUTS_REPS, reps, "Reps", m_reps.GetMinimum(), m_reps.GetMaximum()))
        return FALSE;
    // The number is set to 0 here; Refill gives the real one once the workout is in the list.
    m_pEditing->SetSeqNo(0);
    m_pEditing->SetTypeId(m_pTraining->GetID());
    m_pEditing->SetWeight(weight);
    m_pEditing->SetSets((WORD)sets);
    m_pEditing->SetReps((WORD)reps);
    m_pEditing->SetTime(setTime);
    return TRUE;
}

void DlgPageEntryWeightlifting::Add(BOOL atTop)
{
    // A workout of the list loaded by Edit stays as it is; the add makes a new one.
    if (m_pEditing && m_pEditing != m_pFree.get())
        m_pEditing = nullptr;
    // Nothing is added without a chosen training or when a field check fails; a failed read keeps
    // the prepared workout in m_pFree for the next try.
    if (!m_pTraining || !ReadWorkout())
        return;
    CObList& workouts = m_pEntry->GetWorkouts();
    // The entry's list takes the workout out of m_pFree, which is left empty.
    VSingleWorkout* workout = m_pFree.release();
    if (atTop)
        workouts.AddHead(workout);
    else
        workouts.AddTail(workout);
    // Clearing m_pEditing makes the next add start a new workout.
    m_pEditing = nullptr;
    Refill();
    UpdateButtons();
    FocusItem(IDC_WORKOUTS_TRAINING);
}

void DlgPageEntryWeightlifting::OnAddToEnd() { Add(FALSE); }

void DlgPageEntryWeightlifting::OnAddToTop() { Add(TRUE); }

void DlgPageEntryWeightlifting::OnReplace()
{
    // Only a list workout loaded by Edit can be replaced; ReadWorkout writes the fields straight
    // into it, so the list changes in place.
    if (m_pEditing && m_pEditing != m_pFree.get() && m_pTraining && ReadWorkout()) {
        // Clearing both ends the edit, so UpdateButtons offers the adds again.
        m_pSelected = m_pEditing = nullptr;
        Refill();
        UpdateButtons();
    }
    FocusItem(IDC_WORKOUTS_TRAINING);
}

void DlgPageEntryWeightlifting::OnEdit()
{
    if (!m_pSelected)
        return;
    // A workout prepared by a failed add is dropped, since the fields now belong to the list
    // workout.
    m_pFree.reset();
    m_pEditing = m_pSelected;
    // Picks the combo row of the workout's training; if none matches, the current choice stays.
    for (int i = 0; i < m_training.GetCount(); ++i)
        if (static_cast<VKiroObject*>(m_training.GetItemDataPtr(i))->GetID() == m_pEditing->GetTypeId())
            m_training.SetCurSel(i);
    // The training's ranges are set first, so the clamp in ApplyTrainingRules works on the old
    // values and the stored ones go in afterwards.
    ApplyTrainingRules();
    m_weight.SetDouble(m_pEditing->GetWeight());
    m_sets.SetValue(m_pEditing->GetSets());
    m_reps.SetValue(m_pEditing->GetReps());
    m_setTime.SetTime(m_pEditing->GetTime());
    FocusItem(IDC_WORKOUTS_TRAINING);
}

void DlgPageEntryWeightlifting::OnDelete()
{
    if (!m_pSelected ||
        KiroApp().MessageBox1(IDS_DELETE_SELECTED, "training", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    CObList& workouts = m_pEntry->GetWorkouts();
    // The workout leaves the entry's list before it is deleted, and m_pEditing is cleared if it
    // pointed at it, so neither keeps a freed pointer.
    if (POSITION pos = workouts.Find(m_pSelected))
        workouts.RemoveAt(pos);
    if (m_pEditing == m_pSelected)
        m_pEditing = nullptr;
    delete m_pSelected;
    m_pSelected = nullptr;
    Refill();
    UpdateButtons();
}

void DlgPageEntryWeightlifting::Move(int step)
{
    if (!m_pSelected)
        return;
    CObList& workouts = m_pEntry->GetWorkouts();
    POSITION pos = workouts.Find(m_pSelected);
    POSITION target = pos;
    // Moves target to the neighbour; at either end of the list target becomes null and nothing
    // moves.
    if (step < 0)
        workouts.GetPrev(target);
    else
        workouts.GetNext(target);
    if (!pos || !target)
        return;
    // The two neighbours trade places; the numbers follow in Refill.
    CObject* other = workouts.GetAt(target);
    workouts.SetAt(target, m_pSelected);
    workouts.SetAt(pos, other);
    // Refill selects m_pSelected again by its pointer, so the moved workout stays selected on its
    // new row.
    Refill();
    UpdateButtons();
}

void DlgPageEntryWeightlifting::OnUp() { Move(-1); }

void DlgPageEntryWeightlifting::OnDown() { Move(1); }

void DlgPageEntryWeightlifting::Refill()
{
    m_list.DeleteAllItems();
    int index = 0;
    // Every line is numbered from 1 in list order. Each row holds only the workout pointer, and
    // its texts come from OnGetDispInfo.
    for (POSITION pos = m_pEntry->GetWorkouts().GetHeadPosition(); pos; ++index) {
        VSingleWorkout* workout = VEntryWeight::WorkoutAt(m_pEntry->GetWorkouts().GetNext(pos));
        workout->SetSeqNo((WORD)(index + 1));
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, index, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)workout);
    }
    // The selection is put back by pointer; a workout no longer listed clears m_pSelected.
    if (m_pSelected && m_list.SelectItemByData(m_pSelected) < 0)
        m_pSelected = nullptr;
}

void DlgPageEntryWeightlifting::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    auto* workout = reinterpret_cast<VSingleWorkout*>(info->item.lParam);
    if (!(info->item.mask & LVIF_TEXT) || !workout)
        return;
    CString text;
    switch (info->item.iSubItem) {
    case 0: text.Format("%d", workout->GetSeqNo()); break;
    case 1: {
        VKiroObject* type = m_pDoc->FindObject(ObjectTypeTraining, workout->GetTypeId());
        // A type id that finds no training, or finds one of another sport, shows *ERROR* instead
        // of a name.
        text = type && type->GetSport() == VEntry::SportWeight ? CString(type->GetName()) : CString("*ERROR*");
        break;
    }
    case 2: text.Format("%d", workout->GetSets()); break;
    case 3: text.Format("%d", workout->GetReps()); break;
    case 4: text = FormatNumber(workout->GetWeight(), 1, FALSE); break;
    case 5: text = FormatTime(workout->GetTime(), FALSE, TRUE); break;
    default: break;
    }
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgPageEntryWeightlifting::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // Nothing is updated while the list reports that it is still selecting.
    if (m_list.IsSelecting())
        return;
    // A row counts as selected only when there is a focused item and at least one selected row.
    m_pSelected = m_list.GetFocusItem() >= 0 && m_list.GetSelectedCount() > 0
                      ? static_cast<VSingleWorkout*>(m_list.GetFocusedObject())
                      : nullptr;
    UpdateButtons();
}

void DlgPageEntryWeightlifting::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_pSelected)
        OnEdit();
}

void DlgPageEntryWeightlifting::OnRatingChange()
{
    const int index = m_rating.GetCurSel();
    m_pRating = index == CB_ERR ? nullptr : static_cast<VKiroObject*>(m_rating.GetItemDataPtr(index));
    // The new rating goes into the shared properties first, since ApplyFieldRules reads the field
    // states from them.
    m_pShared->properties.SetObject(ObjectTypeRating, m_pRating);
    ApplyFieldRules();
}

void DlgPageEntryWeightlifting::OnTrainingChange() { ApplyTrainingRules(); }

// ---- activation

BOOL DlgPageEntryWeightlifting::OnSetActive()
{
    if (!CEntryPropertyPage::OnSetActive())
        return FALSE;
    // A stored entry, or the default-date option, takes the entry's date and time. Otherwise a
    // blank entry gets today with the entry's time, but only the first time; after that m_dateTime
    // keeps what the page already had.
    if (!m_pEntry->IsBlank() || Option(VEntryOptions::FlagDefaultDate))
        m_dateTime = m_pEntry->GetDateTime();
    else if (m_dateTime.GetJulianDay() <= 0)
        m_dateTime = VDateTime(VDate::Today(), m_pEntry->GetDateTime().GetTime());
    m_date.SetDate(m_dateTime.GetDate());
    // A start or sleep time that the objects turn off, or that the entry marks as absent, shows as
    // 0.
    m_start.SetTime(IsDisabledByObjects(stateStartTime) || m_pEntry->TestFlag(VEntry::FlagNoStartTime)
                        ? 0
                        : m_dateTime.GetTime());
    m_sleep.SetTime(IsDisabledByObjects(stateSleep) || m_pEntry->TestFlag(VEntry::FlagNoSleepTime)
                        ? 0
                        : m_pEntry->GetSleepTime());
    m_exercise.SetTime(m_pEntry->GetExerciseTime());
    m_total.SetTime(m_pEntry->GetTotalTime());
    // Calories are loaded only while the field is enabled, as last set by ApplyFieldRules.
    if (m_bCaloriesEnabled)
        m_calories.SetDouble(m_pEntry->GetRawCalories());
    // ReadWorkout compares this unit with the training's to convert the weight limits.
    m_bWeightMetric = m_pEntry->IsMetric(VSetup::UnitWeight);
    Refill();
    UpdateButtons();
    return TRUE;
}

// ---- leaving the page

BOOL DlgPageEntryWeightlifting::OnKillActive()
{
    auto& app = KiroApp();
    VDate date;
    // The date goes from the control into m_dateTime before any check, so it is kept even when the
    // page refuses to close.
    date.SetJulianDay(m_date.GetDate());
    m_dateTime.SetDate(date);
    if (Option(VEntryOptions::FlagCheckFutureDate) && date > VDate::Today() &&
        app.MessageBox1(IDS_DATE_IN_FUTURE, "", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return Refuse(IDC_WORKOUTS_DATE);
    if (!m_pRating) {
        app.MessageBox1(IDS_SELECT_RATING, "", MB_ICONWARNING);
        return Refuse(IDC_WORKOUTS_RATING);
    }

    float start = 0, sleep = 0, exercise = 0, total = 0;
    BOOL noStart = FALSE, noSleep = FALSE;
    if (!ReadOptionalTime(m_start, IDC_WORKOUTS_START, "start", IsDisabledByObjects(stateStartTime), &start,
                          &noStart) ||
        !ReadOptionalTime(m_sleep, IDC_WORKOUTS_SLEEP, "sleep", IsDisabledByObjects(stateSleep), &sleep, &noSleep) ||
        !ReadTimeField(m_exercise, IDC_WORKOUTS_EXERCISE, "exercise", &exercise) ||
        !ReadTimeField(m_total, IDC_WORKOUTS_TOTAL, "total", &total))
        return FALSE;
    // The times must nest: the entry's workout time may not exceed the exercise time, nor the
    // exercise time the total. Exercise 1:00 with a total of 0:45 is refused.
    if (m_pEntry->GetWorkoutTime() > exercise) {
        app.MessageBox1(IDS_SET_TIME_OVER_EXERCISE, "", MB_ICONWARNING);
        return Refuse(IDC_WORKOUTS_EXERCISE);
    }
    if (exercise > total) {
        app.MessageBox1(IDS_EXERCISE_OVER_TOTAL, "", MB_ICONWARNING);
        return Refuse(IDC_WORKOUTS_TOTAL);
    }
    const double calories = m_calories.GetDouble();
    // Negative calories are refused; 0 passes and sets the no-calories flag below.
    if (m_bCaloriesEnabled && calories < 0) {
        app.MessageBox1(IDS_MUST_BE_POSITIVE, "Consumed calories", MB_ICONWARNING);
        return Refuse(IDC_WORKOUTS_CALORIES);
    }

    // Nothing reaches the entry until every check has passed, so a refused page leaves the entry
    // unchanged.
    m_pEntry->SetRating(m_pRating->GetID());
    m_dateTime.SetTime(noStart ? 0 : start);
    m_pEntry->SetDateTime(m_dateTime);
    m_pEntry->SetFlag(VEntry::FlagNoStartTime, noStart);
    m_pEntry->SetSleepTime(noSleep ? 0 : sleep);
    m_pEntry->SetFlag(VEntry::FlagNoSleepTime, noSleep);
    m_pEntry->SetExerciseTime(exercise);
    m_pEntry->SetTotalTime(total);
    // The flag is set when calories are off or not above 0, and the value is written only while
    // the field is enabled.
    m_pEntry->SetFlag(VEntry::FlagNoCalories, !m_bCaloriesEnabled || calories <= 0);
    if (m_bCaloriesEnabled)
        m_pEntry->SetCalories((float)calories);
    // The entry is no longer blank, so the next OnSetActive takes the date from the entry.
    m_pEntry->SetBlank(FALSE);
    return CEntryPropertyPage::OnKillActive();
}
