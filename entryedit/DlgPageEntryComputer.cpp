/*
 * The computer page of a bike entry: it shows and takes the odometer readings before and after the
 * ride, maximum speed, gained altitude and cadences, and for a new ride the wheel-circumference
 * correction. OnSetActive fits the odometer fields to the computer's largest reading, fills them
 * from the entry, may estimate the odometer from earlier rides, then shows the difference, enables
 * what the computer and trail allow and shows the correction. OnKillActive runs checks that can
 * keep the page open, then writes the values back. m_bFilling marks the page's own writes to the
 * altitude field, and m_bEstimate gates the estimate.
 */
#include "entryedit/DlgPageEntryComputer.h"

#include <algorithm>
#include <cmath>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VKiroProperty.h"
#include "core/VSetup.h"
#include "entryedit/ComputerPageIds.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VTrail.h"
#include "equipment/VTrailSection.h"
#include "equipment/VWheel.h"
#include "log/BikingStringIds.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "manage/equipment/DlgComputerReset.h"

// In the message map, the after reading's focus-in stores its value so that its focus-out can tell
// whether the user changed it.
IMPLEMENT_DYNAMIC(DlgPageEntryComputer, CEntryPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageEntryComputer, CEntryPropertyPage)
    ON_BN_CLICKED(IDC_COMPUTER_NOT_USED, OnNotUsedClicked)
    ON_EN_KILLFOCUS(IDC_COMPUTER_ODO_BEFORE, OnOdoBeforeLeft)
    ON_EN_SETFOCUS(IDC_COMPUTER_ODO_AFTER, OnOdoAfterEntered)
    ON_EN_KILLFOCUS(IDC_COMPUTER_ODO_AFTER, OnOdoAfterLeft)
    ON_EN_CHANGE(IDC_COMPUTER_ALTITUDE, OnAltitudeChanged)
END_MESSAGE_MAP()

namespace computer_page_detail {

constexpr UINT kNumericFlags = 0xE000;
// Kilometres in one mile; InUnit multiplies by it toward km and divides toward miles.
constexpr float kKmPerMile = 1.609344f;
// The typed gained altitude may differ this much from the trail's topography without a question.
constexpr double kAltitudeTolerance = 0.005;
// A cadence above this is accepted only after the user answers yes in CheckCadence.
constexpr int kMostCadence = 300;
// Default of the "OdoScanCount" profile setting: how many earlier rides on the same trail
// EstimateOdo averages.
constexpr int kDefaultOdoScanCount = 5;
// The profile value is clamped into this range, so a stored 1 scans 3 rides and a stored 200 scans
// 50.
constexpr int kLeastOdoScanCount = 3;
constexpr int kMostOdoScanCount = 50;
// Default "ComputerResetDelta": the fraction of the distance gap to the previous ride within which
// the odometer's distance must lie before CheckComputerReset asks.
constexpr float kDefaultResetDelta = 0.1f;
// Default "CorrLimit": a correction factor above it, or one whose inverse is above it, brings a
// warning.
constexpr float kDefaultCorrectionLimit = 1.5f;
// The trip distance must exceed the odometer distance by this much before a forgotten reset is
// looked for.
constexpr float kLeastResetExcess = 1;
constexpr int kMaxSpeedDigits = 3;

// Unit kinds of the settings.
enum : int { unitDistance = 0, unitHeight = 1, unitSpeed = 2 };
// Property states of the objects.
enum : int { stateAltitude = 0, stateMaxSpeed = 5 };

// The readings in the order of the page; ranges of it are enabled together.
const UINT kReadings[] = {
    IDC_COMPUTER_IRREGULAR,         IDC_COMPUTER_ODO_BEFORE_LABEL,  IDC_COMPUTER_ODO_BEFORE,
    IDC_COMPUTER_ODO_BEFORE_UNIT,   IDC_COMPUTER_ODO_AFTER_LABEL,   IDC_COMPUTER_ODO_AFTER,
    IDC_COMPUTER_ODO_AFTER_UNIT,    IDC_COMPUTER_MAX_SPEED_LABEL,   IDC_COMPUTER_MAX_SPEED,
    IDC_COMPUTER_SPEED_UNIT,        IDC_COMPUTER_ALTITUDE_LABEL,    IDC_COMPUTER_ALTITUDE,
    IDC_COMPUTER_HEIGHT_UNIT,       IDC_COMPUTER_AVG_CADENCE_LABEL, IDC_COMPUTER_AVG_CADENCE,
    IDC_COMPUTER_AVG_CADENCE_UNIT,  IDC_COMPUTER_MAX_CADENCE_LABEL, IDC_COMPUTER_MAX_CADENCE,
    IDC_COMPUTER_MAX_CADENCE_UNIT,
};

const UINT kCorrection[] = {
    IDC_COMPUTER_WHEEL_LABEL, IDC_COMPUTER_SETTING_LABEL, IDC_COMPUTER_FACTOR_LABEL, IDC_COMPUTER_WHEEL,
    IDC_COMPUTER_SETTING,     IDC_COMPUTER_FACTOR,        IDC_COMPUTER_CORRECTION_GROUP,
};

// A distance in one unit given in the other when they differ.
float InUnit(float distance, BOOL fromKm, BOOL toKm)
{
    // Example: 10 miles to km gives 16.09; 16.09 km to miles gives 10 back.
    if (fromKm == toKm)
        return distance;
    return toKm ? distance * kKmPerMile : distance / kKmPerMile;
}

// The factor between the wheel's circumference and the one the computer is set to for the bike:
// 1 without a wheel, a circumference or a setting.
float CorrectionFactor(const VComputer& computer, const VBike* bike, const VWheel* wheel)
{
    // The negated comparison sends a circumference of zero, below zero or NaN to the neutral
    // factor.
    if (!bike || !wheel || !(wheel->GetCircumference() > 0))
        return 1;
    // The computer keeps one wheel setting per bike; a wheel of 2100 on a setting of 2000 gives
    // 1.05.
    const float setting = computer.GetWheelSize(bike->GetID());
    return setting > 0 ? wheel->GetCircumference() / setting : 1;
}

} // namespace computer_page_detail

namespace cpg = computer_page_detail;

DlgPageEntryComputer::DlgPageEntryComputer() : CEntryPropertyPage(IDD_ENTRY_COMPUTER) {}

// Takes the integer part of log10 and clamps it to at least 1: a maximum of 10000 gives 4, and one
// below 10 gives 1; a maximum of zero or less gives the edit's largest width.
int DlgPageEntryComputer::OdoWholeDigits(float maxOdo)
{
    if (maxOdo <= 0)
        return CAMSNumericEdit::kMaxWholeDigits;
    return std::clamp((int)std::log10(maxOdo), 1, CAMSNumericEdit::kMaxWholeDigits);
}

// Only the four decimal readings are bound controls; the cadences go through plain dialog-item
// integers.
void DlgPageEntryComputer::DoDataExchange(CDataExchange* pDX)
{
    CEntryPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTER_ODO_BEFORE, m_odoBefore);
    DDX_Control(pDX, IDC_COMPUTER_ODO_AFTER, m_odoAfter);
    DDX_Control(pDX, IDC_COMPUTER_MAX_SPEED, m_maxSpeed);
    DDX_Control(pDX, IDC_COMPUTER_ALTITUDE, m_altitude);
}

// A missing options record for biking counts as the option being off.
BOOL DlgPageEntryComputer::Option(int bit) const
{
    const VEntryOptions* options = m_pDoc->GetEntryOptionList().GetByID(VEntry::SportBiking);
    return options && options->TestFlag(bit);
}

// The sensor sits on the front wheel when the bike says so, otherwise on the back one; without a
// bike there is no wheel.
VWheel* DlgPageEntryComputer::SensorWheel(const VBike* bike) const
{
    if (!bike)
        return nullptr;
    return m_pDoc->GetWheelList().GetByID(bike->HasFrontSensor() ? bike->GetFrontWheelID() : bike->GetBackWheelID());
}

BOOL DlgPageEntryComputer::OnInitDialog()
{
    CEntryPropertyPage::OnInitDialog();
    m_helpButton.Attach(this, IDD_ENTRY_COMPUTER);
    // Every distance field shows the unit the entry itself is kept in, not a global setting.
    const CString distance = VSetup::GetUnitNameFor(cpg::unitDistance, m_pEntry->IsMetric(cpg::unitDistance));
    for (UINT id : {IDC_COMPUTER_ODO_BEFORE_UNIT, IDC_COMPUTER_ODO_AFTER_UNIT, IDC_COMPUTER_DIFFERENCE_UNIT})
        SetDlgItemText(id, distance);
    SetDlgItemText(IDC_COMPUTER_SPEED_UNIT, VSetup::GetUnitNameFor(cpg::unitSpeed, m_pEntry->IsMetric(cpg::unitSpeed)));
    SetDlgItemText(IDC_COMPUTER_HEIGHT_UNIT,
                   VSetup::GetUnitNameFor(cpg::unitHeight, m_pEntry->IsMetric(cpg::unitHeight)));
    for (CAMSNumericEdit* edit : {&m_odoBefore, &m_odoAfter, &m_maxSpeed, &m_altitude}) {
        edit->SetMaxDecimalPlaces(1);
        edit->ModifyFlags(cpg::kNumericFlags, 0);
    }
    m_maxSpeed.SetMaxWholeDigits(cpg::kMaxSpeedDigits);
    // An entry that already has an ID is never estimated, so its stored readings stay as they
    // were.
    if (m_pEntry->GetID() != 0)
        m_bEstimate = FALSE;
    return TRUE;
}

BOOL DlgPageEntryComputer::OnSetActive()
{
    const VComputer* computer = Computer();
    // Without a computer the page refuses to become active, so the helpers called below may take
    // the computer as present.
    if (!computer)
        return FALSE;
    const int digits = OdoWholeDigits(computer->GetMaxOdo());
    // Both odometer fields share one width, so the first one's width stands for both.
    if (digits != m_odoBefore.GetMaxWholeDigits()) {
        m_odoBefore.SetMaxWholeDigits(digits);
        m_odoAfter.SetMaxWholeDigits(digits);
    }
    // The checkbox is set from the entry first; OnNotUsedClicked then writes it back to the entry
    // and enables the fields from it.
    CheckDlgButton(IDC_COMPUTER_NOT_USED, m_pEntry->TestFlag(VEntry::FlagNoComputer) ? BST_CHECKED : BST_UNCHECKED);
    OnNotUsedClicked();
    // Filling comes before the estimate so that the estimate can overwrite the stored readings,
    // and the difference is shown only after both.
    FillFields();
    if (m_bEstimate)
        EstimateOdo();
    ShowOdoDifference();
    EnableFields();
    ShowCorrection();
    return CEntryPropertyPage::OnSetActive();
}

void DlgPageEntryComputer::FillFields()
{
    const VComputer* computer = Computer();
    // Raised while the fields are written so that OnAltitudeChanged does not take this write for
    // the user's typing.
    m_bFilling = TRUE;
    m_odoBefore.SetDouble(m_pEntry->GetOdo(FALSE));
    m_odoAfter.SetDouble(m_pEntry->GetOdo(TRUE));
    m_maxSpeed.SetDouble(m_pEntry->GetRawMaxSpeed());
    m_altitude.SetDouble(m_pEntry->GetRawAltitude());
    SetDlgItemInt(IDC_COMPUTER_AVG_CADENCE, m_pEntry->GetAverageCadence());
    SetDlgItemInt(IDC_COMPUTER_MAX_CADENCE, m_pEntry->GetMaxCadence());
    SetDlgItemText(IDC_COMPUTER_NAME, computer->GetName());
    SetDlgItemText(IDC_COMPUTER_DESCRIPTION, computer->GetDescription());
    CheckDlgButton(IDC_COMPUTER_IRREGULAR,
                   m_pEntry->TestFlag(VEntry::FlagComputerError) ? BST_CHECKED : BST_UNCHECKED);
    m_bFilling = FALSE;
}

// Only a new ride on a computer that corrects for the circumference shows the correction.
void DlgPageEntryComputer::ShowCorrection()
{
    const VComputer* computer = Computer();
    // The correction belongs only to an entry not yet saved, since only then does
    // StoreCorrectionFactor set a factor.
    const BOOL show = m_pEntry->GetID() == 0 && (computer->TestFlag(VComputer::flagCorrectDistance) ||
                                                  computer->TestFlag(VComputer::flagCorrectOdometer));
    for (UINT id : cpg::kCorrection)
        GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (!show)
        return;
    const VBike* bike = m_pDoc->GetBikeList().GetByID(m_pEntry->GetBikeID());
    const VWheel* wheel = SensorWheel(bike);
    CString text = "n/a";
    if (wheel)
        text.Format("%.1f", wheel->GetCircumference());
    SetDlgItemText(IDC_COMPUTER_WHEEL, text);
    // Without a bike the setting is asked for bike ID 0.
    text.Format("%.1f", computer->GetWheelSize(bike ? bike->GetID() : 0));
    SetDlgItemText(IDC_COMPUTER_SETTING, text);
    text.Format("%.4f", cpg::CorrectionFactor(*computer, bike, wheel));
    SetDlgItemText(IDC_COMPUTER_FACTOR, text);
}

void DlgPageEntryComputer::OnNotUsedClicked()
{
    // The flag is written at once because EnableFields reads it from the entry, not from the
    // checkbox.
    m_pEntry->SetFlag(VEntry::FlagNoComputer, IsDlgButtonChecked(IDC_COMPUTER_NOT_USED) == BST_CHECKED);
    EnableFields();
}

void DlgPageEntryComputer::EnableRange(UINT first, UINT last, BOOL enable)
{
    // When first is not in the table nothing is enabled; when last is not in it the range runs to
    // the end of the table.
    const UINT* begin = std::find(std::begin(cpg::kReadings), std::end(cpg::kReadings), first);
    const UINT* end = std::find(begin, std::end(cpg::kReadings), last);
    for (const UINT* id = begin; id != std::end(cpg::kReadings) && id <= end; ++id)
        GetDlgItem(*id)->EnableWindow(enable);
}

void DlgPageEntryComputer::EnableFields()
{
    const VComputer* computer = Computer();
    if (!computer)
        return;
    // A ride without the computer disables every reading, the irregular box included.
    if (m_pEntry->TestFlag(VEntry::FlagNoComputer)) {
        EnableRange(IDC_COMPUTER_IRREGULAR, IDC_COMPUTER_MAX_CADENCE_UNIT, FALSE);
        return;
    }
    GetDlgItem(IDC_COMPUTER_IRREGULAR)->EnableWindow(TRUE);
    // A home trainer that turns neither wheel has nothing to count.
    const VTrail* trail = m_pDoc->GetTrailList().GetByID(m_pEntry->GetTrailId());
    // A stationary trail whose flags name neither wheel leaves only the irregular box usable.
    const BOOL possible = !trail || !trail->IsStationary() || trail->TestFlag(VTrail::flagFrontWheel) ||
                          trail->TestFlag(VTrail::flagBackWheel);
    EnableRange(IDC_COMPUTER_ODO_BEFORE_LABEL, IDC_COMPUTER_MAX_CADENCE_UNIT, possible);
    if (!possible)
        return;
    // A property of the shared state that is on keeps its field disabled even when the computer
    // records that reading.
    const VKiroPropertyList& properties = m_pShared->properties;
    auto shows = [&](int flag) { return computer->TestFlag(flag); };
    auto allowed = [&](int state) { return properties.GetState(state) != VKiroProperty::stateOn; };
    EnableRange(IDC_COMPUTER_ODO_BEFORE_LABEL, IDC_COMPUTER_ODO_AFTER_UNIT, shows(VComputer::flagOdometer));
    EnableRange(IDC_COMPUTER_MAX_SPEED_LABEL, IDC_COMPUTER_SPEED_UNIT,
                shows(VComputer::flagMaxSpeed) && allowed(cpg::stateMaxSpeed));
    EnableRange(IDC_COMPUTER_ALTITUDE_LABEL, IDC_COMPUTER_HEIGHT_UNIT,
                shows(VComputer::flagAltimeter) && allowed(cpg::stateAltitude));
    EnableRange(IDC_COMPUTER_AVG_CADENCE_LABEL, IDC_COMPUTER_AVG_CADENCE_UNIT, shows(VComputer::flagAverageCadence));
    EnableRange(IDC_COMPUTER_MAX_CADENCE_LABEL, IDC_COMPUTER_MAX_CADENCE_UNIT, shows(VComputer::flagMaxCadence));
}

// ---- the odometer readings

void DlgPageEntryComputer::EstimateOdo()
{
    const VEntryOptions* options = m_pDoc->GetEntryOptionList().GetByID(VEntry::SportBiking);
    // The estimate runs only when the biking options ask for odometer filling.
    if (!options || !options->TestFlag(VEntryOptions::FlagFillOdometer))
        return;
    const WORD mode = options->GetOdoAfterMode();
    const VEntryBikingList& rides = m_pDoc->GetBikingEntryList();
    if (mode == VEntryOptions::OdoEstimated && rides.IsEmpty())
        return;
    const VComputer* computer = Computer();
    const BOOL km = m_pEntry->IsMetric(cpg::unitDistance);
    const VDateTime start = m_pEntry->GetDateTime();
    // The before reading is the last odometer known for this computer and bike relative to the
    // entry's start, in the entry's unit.
    const float before = rides.GetLastOdo(computer, m_pEntry->GetBikeID(), &start, TRUE, km);
    float after = 0;
    if (mode == VEntryOptions::OdoFromDistance) {
        // Example: before 1200.0 and a ride of 35.5 give 1235.5 after.
        after = before + m_pEntry->GetRawDistance();
    } else if (mode == VEntryOptions::OdoEstimated) {
        const int count = std::clamp((int)KiroApp().GetProfileInt("Options", "OdoScanCount", cpg::kDefaultOdoScanCount),
                                     cpg::kLeastOdoScanCount, cpg::kMostOdoScanCount);
        VEntryBiking sum;
        int added = 0;
        // The list is scanned from its end backward and stops once count rides match: not this
        // entry, passing the date comparison against the start, and on the same trail.
        for (POSITION pos = rides.GetTailPosition(); pos && added < count;) {
            const VEntryBiking* ride = VEntryBikingList::BikingAt(rides.GetPrev(pos));
            if (ride != m_pEntry && ride->CompareDate(start) >= 0 && ride->GetTrailId() == m_pEntry->GetTrailId()) {
                sum += *ride;
                ++added;
            }
        }
        // The sum keeps the unit of the first ride added.
        float estimate = sum.GetAverageOdoDistance();
        // Rides with no odometer distance fall back to their average trip distance.
        if (estimate == 0)
            estimate = sum.GetAverageDistance();
        // The average is brought into this entry's unit and is never less than the distance
        // already typed for this ride.
        estimate = std::max(cpg::InUnit(estimate, sum.IsMetric(cpg::unitDistance), km), m_pEntry->GetRawDistance());
        after = before + estimate;
    }
    // Example: a maximum of 9999.9, before 9990.0 and an estimate of 20 give 10010.0, and 10.1
    // after the wrap.
    if (mode != VEntryOptions::OdoNotApplied && after > computer->GetMaxOdo())
        after -= computer->GetMaxOdo();   // the odometer went round
    m_odoBefore.SetDouble(before);
    // With the not-applied mode after stays 0, so the after field keeps the value FillFields put
    // in it.
    if (after > 0)
        m_odoAfter.SetDouble(after);
}

// A negative reading before the ride shows no difference, whatever earlier rides hold.
void DlgPageEntryComputer::ShowOdoDifference()
{
    const VComputer* computer = Computer();
    const double before = m_odoBefore.GetDouble();
    const double after = m_odoAfter.GetDouble();
    CString text;
    // An after reading of zero also shows "0".
    if (before < 0 || after <= 0) {
        text = "0";
    } else {
        double difference = after - before;
        if (difference < 0 && computer)
            difference += computer->GetMaxOdo();
        // A difference of 0.01 or less leaves the field empty.
        if (difference > 0.01)
            text.Format("%5.1f", difference);
    }
    SetDlgItemText(IDC_COMPUTER_DIFFERENCE, text);
}

void DlgPageEntryComputer::OnOdoBeforeLeft() { ShowOdoDifference(); }

void DlgPageEntryComputer::OnOdoAfterEntered() { m_fOdoAfterOnFocus = m_odoAfter.GetDouble(); }

void DlgPageEntryComputer::OnOdoAfterLeft()
{
    // Any change the user makes to the after reading stops later visits from estimating it again.
    if (m_odoAfter.GetDouble() != m_fOdoAfterOnFocus)
        m_bEstimate = FALSE;
    ShowOdoDifference();
}

void DlgPageEntryComputer::OnAltitudeChanged()
{
    // Only the user's typing clears the shared flag; the guard also covers a page without shared
    // state.
    if (!m_bFilling && m_pShared)
        m_pShared->takeAltitude = FALSE;
}

// ---- leaving

BOOL DlgPageEntryComputer::CheckCadence(UINT id, LPCTSTR what, int* cadence)
{
    // The entry keeps a cadence in 16 bits: beyond them there is nothing to ask about.
    if (!ReadFieldInRange((int)id, what, 0, kLargestWordValue, cadence))
        return FALSE;
    if (*cadence <= cpg::kMostCadence)
        return TRUE;
    // The default button is No, so pressing Enter sends the user back to the field.
    if (KiroApp().MessageBox1(IDS_ABNORMAL_VALUE, what, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
        return TRUE;
    FocusItem((int)id);
    return FALSE;
}

BOOL DlgPageEntryComputer::CheckGainedAltitude()
{
    const VTrail* trail = m_pDoc->GetTrailList().GetByID(m_pEntry->GetTrailId());
    // Only a composed trail has a topography to compare with.
    if (!trail || !trail->IsComposed())
        return TRUE;
    const double computed = trail->GetTopography().GetAltitudeGain(
        m_pEntry->GetRawDistance(), m_pEntry->IsMetric(cpg::unitDistance), m_pEntry->IsMetric(cpg::unitHeight),
        !m_pEntry->TestFlag(VEntry::FlagReverseTrail), m_pDoc->GetTrailSectionList());
    // The tolerance is relative: a computed 400 allows 398 to 402 without asking, and a computed 0
    // asks about any non-zero value.
    if (std::fabs(computed - m_altitude.GetDouble()) <= cpg::kAltitudeTolerance * std::fabs(computed) ||
        KiroApp().MessageBox1(IDS_ALTITUDE_DIFFERS, "", MB_YESNO | MB_ICONWARNING) == IDYES)
        return TRUE;
    // Answering no restores the stored altitude under m_bFilling, so the shared takeAltitude flag
    // is left as it was.
    m_bFilling = TRUE;
    m_altitude.SetDouble(m_pEntry->GetRawAltitude());
    m_bFilling = FALSE;
    FocusItem(IDC_COMPUTER_ALTITUDE);
    return FALSE;
}

void DlgPageEntryComputer::StoreCorrectionFactor()
{
    const VComputer* computer = Computer();
    const BOOL distance = computer->TestFlag(VComputer::flagCorrectDistance);
    const BOOL odometer = computer->TestFlag(VComputer::flagCorrectOdometer);
    // As in ShowCorrection, only a new entry on a correcting computer gets a factor.
    if (m_pEntry->GetID() != 0 || !(distance || odometer))
        return;
    auto& app = KiroApp();
    const VBike* bike = m_pDoc->GetBikeList().GetByID(m_pEntry->GetBikeID());
    const VWheel* wheel = SensorWheel(bike);
    // A wheel comes back only with a bike, so the bike's name can be read here.
    if (wheel && !(wheel->GetCircumference() > 0))
        app.MessageBox2(IDS_CIRCUMFERENCE_NOT_SET, wheel->GetName(), bike->GetName(), MB_ICONINFORMATION);
    const float factor = cpg::CorrectionFactor(*computer, bike, wheel);
    const float limit = app.GetProfileFloat("Options", "CorrLimit", cpg::kDefaultCorrectionLimit);
    // Both directions are checked: with a limit of 1.5 a factor of 0.6 warns, since its inverse is
    // 1.67; the warnings never stop the factor from being stored.
    if (wheel && (factor > limit || 1 / factor > limit))
        app.MessageBox2(IDS_CORRECTION_TOO_HIGH, wheel->GetName(), computer->GetName(), MB_ICONWARNING);
    if (distance)
        m_pEntry->SetCorrectionFactor(factor, VEntryBiking::correctDistance);
    if (odometer)
        m_pEntry->SetCorrectionFactor(factor, VEntryBiking::correctOdometer);
}

// A trip counter that still held the previous ride shows about that ride's distance more than the
// odometer moved.
void DlgPageEntryComputer::CheckComputerReset()
{
    const float odoDistance = m_pEntry->GetOdo(TRUE) - m_pEntry->GetOdo(FALSE);
    // Nothing is looked for unless the trip distance exceeds the odometer's movement by at least
    // one unit.
    if (m_pEntry->GetRawDistance() - odoDistance < cpg::kLeastResetExcess)
        return;
    const VComputer* computer = Computer();
    const float delta = KiroApp().GetProfileFloat("Options", "ComputerResetDelta", cpg::kDefaultResetDelta);
    const VEntryBikingList& rides = m_pDoc->GetBikingEntryList();
    const VEntryBiking* previous = nullptr;
    // The nearest ride from the end of the list that used this computer is taken as the previous
    // one.
    for (POSITION pos = rides.GetTailPosition(); pos && !previous;) {
        const VEntryBiking* ride = VEntryBikingList::BikingAt(rides.GetPrev(pos));
        if (ride != m_pEntry && !ride->TestFlag(VEntry::FlagNoComputer) && computer->IsUsedBy(ride->GetID()))
            previous = ride;
    }
    if (!previous)
        return;
    const BOOL km = m_pEntry->IsMetric(cpg::unitDistance);
    const float difference =
        m_pEntry->GetRawDistance() - cpg::InUnit(previous->GetRawDistance(), previous->IsMetric(cpg::unitDistance), km);
    // Example: previous 30, this 75 and an odometer move of 44 give a difference of 45; with delta
    // 0.1, |45-44| = 1 is within 4.5, so the dialog opens.
    if (std::fabs(difference - odoDistance) > std::fabs(difference * delta))
        return;
    DlgComputerReset dialog(this);
    dialog.m_pEntry = m_pEntry;
    dialog.m_pComputer = computer;
    // The dialog is offered the distance and exercise time minus those of the previous ride, and
    // the user chooses which to apply.
    dialog.m_fDistance = difference;
    dialog.m_fTime = m_pEntry->GetExerciseTime() - previous->GetExerciseTime();
    if (dialog.DoModal() != IDOK)
        return;
    if (dialog.m_bCorrectDistance)
        m_pEntry->SetDistance(dialog.m_fDistance);
    if (dialog.m_bCorrectTime)
        m_pEntry->SetExerciseTime(dialog.m_fTime);
}

BOOL DlgPageEntryComputer::OnKillActive()
{
    const VComputer* computer = Computer();
    // A ride without the computer has its odometer readings zeroed and skips every check.
    if (m_pEntry->TestFlag(VEntry::FlagNoComputer) || !computer) {
        m_pEntry->SetOdo(FALSE, 0);
        m_pEntry->SetOdo(TRUE, 0);
        return CEntryPropertyPage::OnKillActive();
    }
    auto& app = KiroApp();
    const float before = (float)m_odoBefore.GetDouble();
    const float after = (float)m_odoAfter.GetDouble();
    const BOOL odometer = computer->TestFlag(VComputer::flagOdometer);
    // Each question answered no focuses the before reading and keeps the page open.
    if (odometer && Option(VEntryOptions::FlagCheckOdometer) && after < before &&
        app.MessageBox1(IDS_ODO_BEFORE_HIGHER, "", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        FocusItem(IDC_COMPUTER_ODO_BEFORE);
        return FALSE;
    }
    if (odometer && Option(VEntryOptions::FlagCheckOverlappingOdometer) &&
        m_pDoc->GetBikingEntryList().CheckOdometer(m_pEntry->GetBikeID(), m_pEntry->GetID(), before, after,
                                                   m_pEntry->GetDateTime()) &&
        app.MessageBox1(IDS_OVERLAPPING_ODO, "", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        FocusItem(IDC_COMPUTER_ODO_BEFORE);
        return FALSE;
    }
    // The cadences and the correction factor are written as each check passes, so a later failure
    // leaves them already set on the entry.
    int cadence = 0;
    if (computer->TestFlag(VComputer::flagAverageCadence)) {
        if (!CheckCadence(IDC_COMPUTER_AVG_CADENCE, "Avg. cadence", &cadence))
            return FALSE;
        m_pEntry->SetAverageCadence((WORD)cadence);
    }
    if (computer->TestFlag(VComputer::flagMaxCadence)) {
        if (!CheckCadence(IDC_COMPUTER_MAX_CADENCE, "maximum cadence", &cadence))
            return FALSE;
        m_pEntry->SetMaxCadence((WORD)cadence);
    }
    StoreCorrectionFactor();
    if (!CheckGainedAltitude())
        return FALSE;
    // Odometer, speed and altitude are stored only after every check has passed.
    m_pEntry->SetOdo(FALSE, before);
    m_pEntry->SetOdo(TRUE, after);
    m_pEntry->SetMaxSpeed((float)m_maxSpeed.GetDouble());
    m_pEntry->SetAltitude((float)m_altitude.GetDouble());
    // The reset check comes after SetOdo because it reads the odometer readings back from the
    // entry.
    if (m_pEntry->GetID() == 0 && Option(VEntryOptions::FlagCheckComputerReset))
        CheckComputerReset();
    m_pEntry->SetFlag(VEntry::FlagComputerError, IsDlgButtonChecked(IDC_COMPUTER_IRREGULAR) == BST_CHECKED);
    m_pEntry->SetBlank(FALSE);
    return CEntryPropertyPage::OnKillActive();
}
