/*
 * Edits one maintenance schedule: which object kind and object it covers, the maintenance type,
 * when it falls due (at or every so many days, distance units or hours of use), how a repeating
 * interval grows toward a limit, pre-warning, protection and override rules. The caller calls
 * SetDocument, then LoadSchedule, runs the dialog and, after OK, calls StoreSchedule, which writes
 * the working copy into the schedule. Between those steps all edits live in the dialog's own
 * members and boxes, so a cancelled run leaves the schedule as it was. Maintenance types made with
 * the "new type" button are the exception; they go into the document at once.
 */
#include "manage/equipment/DlgEditMaintenanceScheduling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VKiroObject.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VTimeParser.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/TrailUnits.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VMaintSchedule.h"
#include "equipment/VMaintenance.h"
#include "equipment/VMonitor.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "log/VAccount.h"
#include "manage/equipment/DlgEditMaintenanceType.h"
#include "manage/equipment/DlgSchedulingIntervals.h"
#include "manage/equipment/EquipmentRows.h"
#include "manage/equipment/MaintObjectLists.h"
#include "manage/equipment/ScheduleEditorIds.h"
#include "select/DlgCtrlEntryRules.h"
#include "select/RuleEditorIds.h"
#include "select/SelectOnStringIds.h"
#include "ui/UiStringIds.h"

namespace edit_schedule_detail {

// The object kinds in the order "Object type:" offers them.
constexpr int kKindOrder[] = {MaintKindBike, MaintKindTire, MaintKindWheel, MaintKindSki,
                              MaintKindMonitor, MaintKindComputer, MaintKindEquipment};
// Upper bound of the repetition spin and box; the lower bound is 1.
constexpr int kMaxRepetitions = 1000;
// Largest number of hours the every and until time boxes accept.
constexpr float kMaxHours = 10000;
// Cap of the warning range for date schedules, where the interval itself does not bound it.
constexpr int kDateWarningDays = 20;
// Turns the seconds the time boxes hold into whole hours for the warning range.
constexpr float kSecondsPerHour = 3600;
// Items of the interval label table.
enum : int { labelAt = 1, labelEvery = 2, labelRepeatInterval = 3, labelIncrease = 4 };
// Sport preset handed to the rule editor for everything but skis and monitors.
constexpr int kCyclingSport = 1;
constexpr int kSkiingSport = 3;

// True for both date types, single and repeating; they share the days box.
BOOL IsDateType(int type)
{
    return type == VMaintSchedule::typeAtDate || type == VMaintSchedule::typeAtDateRepeat;
}
// True for the two distance types, which a monitor is never offered and whose values are converted
// between units.
BOOL IsDistanceType(int type)
{
    return type == VMaintSchedule::typeAtDistance || type == VMaintSchedule::typeAtDistanceRepeat;
}
// True for the two types counted in hours of use; their values are held in seconds.
BOOL IsTimeType(int type) { return type == VMaintSchedule::typeAtTime || type == VMaintSchedule::typeAtTimeRepeat; }
// The types that grow up to a limit.
BOOL HasLimit(int type)
{
    // Only these two use the until box, the increase and the interval preview; the repeating date
    // type does not.
    return type == VMaintSchedule::typeAtDistanceRepeat || type == VMaintSchedule::typeAtTimeRepeat;
}

// Missing items come back as an empty string, so an absent label blanks the control.
CString IntervalLabel(int item) { return VStringTbl::ItemText(IDS_TBL_MAINT_INTERVAL_LABELS, item, ""); }

// Formats seconds as hours and minutes, as used for time limits and the missing time in
// ShowProgress.
CString HoursAndMinutes(float seconds)
{
    VTimeParser parser;
    parser.SetFormat("hm");
    parser.SetSeconds(seconds);
    return parser.Format();
}

} // namespace edit_schedule_detail

using namespace edit_schedule_detail;

// The every boxes react on losing focus rather than on each keystroke, so the limit is filled only
// once a value is complete.
BEGIN_MESSAGE_MAP(DlgEditMaintenanceScheduling, CKiroDialog)
    ON_CBN_SELCHANGE(IDC_SCHEDULE_EDIT_OBJECT_KIND, OnObjectKindChanged)
    ON_CBN_SELCHANGE(IDC_SCHEDULE_EDIT_OBJECT, OnObjectChanged)
    ON_CBN_SELCHANGE(IDC_SCHEDULE_EDIT_MAINT_TYPE, OnMaintTypeChanged)
    ON_CBN_SELCHANGE(IDC_SCHEDULE_EDIT_SCHEDULING, OnSchedulingChanged)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_SCHEDULE_EDIT_DATE, OnDateChanged)
    ON_EN_UPDATE(IDC_SCHEDULE_EDIT_NAME, OnNameChanged)
    ON_EN_KILLFOCUS(IDC_SCHEDULE_EDIT_DISTANCE, OnEveryDistanceLeft)
    ON_EN_KILLFOCUS(IDC_SCHEDULE_EDIT_TIME, OnEveryTimeLeft)
    ON_BN_CLICKED(IDC_SCHEDULE_EDIT_PRE_WARNING, OnPreWarning)
    ON_BN_CLICKED(IDC_SCHEDULE_EDIT_NEW_TYPE, OnNewMaintType)
    ON_BN_CLICKED(IDC_SCHEDULE_EDIT_RESET, OnReset)
    ON_BN_CLICKED(IDC_SCHEDULE_EDIT_VIEW, OnViewIntervals)
    ON_BN_CLICKED(IDC_SCHEDULE_EDIT_RULES, OnEditRules)
    ON_BN_CLICKED(IDC_SCHEDULE_EDIT_DELETE_RULES, OnDeleteRules)
END_MESSAGE_MAP()

DlgEditMaintenanceScheduling::DlgEditMaintenanceScheduling(CWnd* parent)
    : CKiroDialog(IDD_EDIT_MAINT_SCHEDULE, parent)
{
}

// Must run before LoadSchedule: it overwrites m_setup, whose distance unit LoadSchedule then sets
// to a stored schedule's own unit.
void DlgEditMaintenanceScheduling::SetDocument(CKiroDoc* doc)
{
    m_pDocument = doc;
    // The lists are borrowed from the document; the dialog keeps pointers into it for its whole
    // run.
    m_pAccountClasses = &doc->GetAccountClassList();
    m_pMaintTypes = &doc->GetMaintTypeList();
    GetMaintObjectLists(*doc, m_pObjectLists);
    m_setup = doc->GetSetup();
}

// A schedule with ID 0 has not been stored yet, and no schedule at all also counts as new.
BOOL DlgEditMaintenanceScheduling::IsNew() const { return !m_pSchedule || m_pSchedule->GetID() == 0; }

// A nonzero distance unit means kilometres; StoreSchedule writes this same test into flagKm.
BOOL DlgEditMaintenanceScheduling::IsMetric() const { return m_setup.GetUnit(VSetup::UnitDistance) != 0; }

// A stored schedule is shown in its own distance unit; a new one in the document's, its copied
// distances turned into it, since that is the unit it will be stored in.
void DlgEditMaintenanceScheduling::LoadSchedule(VMaintSchedule* schedule)
{
    // Set first, because IsNew below reads it.
    m_pSchedule = schedule;
    if (!schedule)
        return;
    // The loaded start is kept apart so OnOK can tell whether the user moved it.
    m_start = m_startLoaded = schedule->GetStart();
    m_strName = schedule->GetName();
    m_wObjectId = schedule->GetObjectID();
    m_wMaintTypeId = schedule->GetMaintTypeID();
    m_bProtected = schedule->TestFlag(VMaintSchedule::flagProtected);
    m_nObjectKind = schedule->GetObjectKind();
    m_nType = schedule->GetType();
    // A new schedule with no type yet opens as a single date schedule rather than the Unknown type
    // that OnOK refuses.
    if (IsNew() && m_nType == VMaintSchedule::typeUnknown)
        m_nType = VMaintSchedule::typeAtDate;
    const BOOL storedKm = schedule->TestFlag(VMaintSchedule::flagKm);
    // Only a stored schedule switches the shown unit; the factor is then the stored unit to
    // itself.
    if (!IsNew())
        m_setup.SetUnit(VSetup::UnitDistance, storedKm ? 1 : 0);
    // Factor from the stored unit to the shown one, applied to the interval, the limit and a
    // distance warning.
    const float toShown = (float)trail_units::DistanceFactor(storedKm != 0, IsMetric() != 0);
    m_strDays.Empty();
    switch (m_nType) {
    case VMaintSchedule::typeAtDateRepeat:
        // Whole days without decimals for the days text box.
        m_strDays = FormatNumber((float)schedule->GetIntervalDays(), 0, FALSE);
        break;
    case VMaintSchedule::typeAtDistanceRepeat:
        // Only the repeating types carry a limit; the fall-through then also loads the interval.
        m_fUntilEvery = schedule->GetMaximum() * toShown;
        [[fallthrough]];
    case VMaintSchedule::typeAtDistance:
        m_fEvery = schedule->GetRawIntervalDistance() * toShown;
        break;
    case VMaintSchedule::typeAtTimeRepeat:
        // Times are in seconds and need no unit conversion.
        m_fUntilEvery = schedule->GetMaximum();
        [[fallthrough]];
    case VMaintSchedule::typeAtTime:
        m_fEvery = schedule->GetIntervalTime();
        break;
    default:
        break;
    }
    // Only a distance warning is converted; day and hour warnings are taken as stored.
    m_fWarning = schedule->GetWarning() * (IsDistanceType(m_nType) ? toShown : 1.0f);
    m_fIncrease = schedule->GetIncrease();
    m_nRepetitions = schedule->GetMaxRepetitions();
    // Empties the working rule list before copying, so loading twice does not stack rule sets.
    ClearRules();
    if (const VRuleSetList* rules = schedule->GetOverrideRules())
        m_rules.Copy(*rules);
    m_bPreWarning = schedule->TestFlag(VMaintSchedule::flagPreWarning);
}

// Only the name, the days text and the protected box go through DDX; the other values are read
// from their controls by hand in OnOK.
void DlgEditMaintenanceScheduling::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_OBJECT_KIND, m_objectKinds);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_OBJECT, m_objects);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_MAINT_TYPE, m_maintTypes);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_SCHEDULING, m_schedulingTypes);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_DATE, m_date);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_DISTANCE, m_everyDistance);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_UNTIL_DISTANCE, m_untilDistance);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_INCREASE, m_increase);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_TIME, m_everyTime);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_UNTIL_TIME, m_untilTime);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_REPEAT, m_repeat);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_REPEAT_SPIN, m_repeatSpin);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_WARN, m_warning);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_WARN_SPIN, m_warningSpin);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_NEXT_LABEL, m_nextLabel);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_NEXT, m_next);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_MISSING_LABEL, m_missingLabel);
    DDX_Control(pDX, IDC_SCHEDULE_EDIT_MISSING, m_missing);
    DDX_Text(pDX, IDC_SCHEDULE_EDIT_NAME, m_strName);
    DDX_Text(pDX, IDC_SCHEDULE_EDIT_DAYS, m_strDays);
    DDX_Check(pDX, IDC_SCHEDULE_EDIT_PROTECTED, m_bProtected);
}

BOOL DlgEditMaintenanceScheduling::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    // Doubled because object texts carry their carriers, such as " @bike", and run long.
    m_objects.SetDroppedWidth(m_objects.GetDroppedWidth() * 2);
    for (int kind : kKindOrder) {
        const int item = m_objectKinds.AddString(VStringTbl::ItemText(IDS_TBL_MAINT_OBJECT_KINDS, kind, "?"));
        // The kind is kept as item data, so a selection maps back to its kind whatever its
        // position in the box.
        m_objectKinds.SetItemData(item, (DWORD_PTR)kind);
        if (kind == m_nObjectKind)
            m_objectKinds.SetCurSel(item);
    }
    m_date.SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    m_date.SetDate(m_start);
    // The every value is a distance or seconds by the type; the other kind of box starts empty.
    const BOOL byTime = IsTimeType(m_nType);
    // Fills only the box matching the type; switching type later shows an empty box for the other
    // kind.
    m_everyDistance.SetDouble(byTime ? 0 : m_fEvery);
    m_untilDistance.SetDouble(byTime ? 0 : m_fUntilEvery);
    m_increase.SetDouble(m_fIncrease);
    for (CTimeEdit* time : {&m_everyTime, &m_untilTime}) {
        time->SetFormat("hhhh:mm");
        time->SetMaxHours(kMaxHours);
    }
    m_everyTime.SetTime(byTime ? m_fEvery : 0);
    m_untilTime.SetTime(byTime ? m_fUntilEvery : 0);
    m_repeatSpin.SetRange32(1, kMaxRepetitions);
    // The same 1 to 1000 range on the box and its spin keeps typed and spun values in step.
    m_repeat.SetRange(1, kMaxRepetitions, TRUE);
    m_repeat.SetValue(m_nRepetitions);
    // Objects come first because the type and scheduling boxes depend on m_nObjectKind, not on the
    // object.
    FillObjects();
    FillMaintTypes();
    FillSchedulingTypes();
    UpdateIntervalControls();
    // A schedule without a name cannot be confirmed; OnNameChanged keeps this in step while
    // typing.
    GetDlgItem(IDOK)->EnableWindow(!m_strName.IsEmpty());
    UpdateRuleButtons();
    // The done count and the reset button stay hidden for new schedules and for ones never done.
    if (!IsNew() && m_pSchedule->GetTimesDone() > 0) {
        CString done;
        done.Format("%d", (int)m_pSchedule->GetTimesDone());
        SetDlgItemText(IDC_SCHEDULE_EDIT_DONE, done);
        for (UINT id : {IDC_SCHEDULE_EDIT_DONE_LABEL, IDC_SCHEDULE_EDIT_DONE, IDC_SCHEDULE_EDIT_RESET})
            GetDlgItem(id)->ShowWindow(SW_SHOW);
    }
    if (m_pSchedule && m_pSchedule->IsRepeating())
        ShowProgress();
    // Auto-fill of the limit is for a fresh schedule only; a stored one or one that already has a
    // limit keeps its values.
    if (!IsNew() || m_fUntilEvery != 0)
        m_bAutoFill = FALSE;
    CheckDlgButton(IDC_SCHEDULE_EDIT_PRE_WARNING, m_bPreWarning ? BST_CHECKED : BST_UNCHECKED);
    UpdatePreWarning();
    return TRUE;
}

// "Next at:" and "Missing:" of a repeating schedule: the next due point as the due computation
// has it, and how far off it is, or how far it was passed.
void DlgEditMaintenanceScheduling::ShowProgress()
{
    // Reads the stored schedule, not the edited boxes, so the figures show the state before this
    // edit.
    const VMaintSchedule& schedule = *m_pSchedule;
    CString next;
    CString missing;
    float left = 0;
    BOOL hasMissing = TRUE;
    switch (schedule.GetType()) {
    case VMaintSchedule::typeAtDateRepeat: {
        // Each round done moved the start on by the interval already: the start is the next day.
        const VDate due = schedule.GetStart().GetDate();
        next = due.Format(m_setup.GetDateFormatString());
        // Day difference between the due day and today, taken as the amount still to go.
        left = (float)due.DiffDays(VDate::Today());
        break;
    }
    case VMaintSchedule::typeAtDistanceRepeat: {
        const float limit = (float)schedule.GetLimit();
        next = FormatNumber(limit, -1, FALSE);
        // Without a computed running total there is no valid distance to go, so only "Next at:" is
        // shown.
        hasMissing = schedule.IsComputed();
        // Example: limit 1500 and running total 1620 give left -120, shown as 120 under "Passed:".
        left = limit - schedule.GetRunningTotal();
        break;
    }
    case VMaintSchedule::typeAtTimeRepeat: {
        const float limit = (float)schedule.GetLimit();
        next = HoursAndMinutes(limit);
        hasMissing = schedule.IsComputed();
        left = limit - schedule.GetRunningTotal();
        break;
    }
    default:
        return;
    }
    // The sign is shown by the label instead, so the amount is always positive.
    const float distance = std::fabs(left);
    switch (schedule.GetType()) {
    // The float is truncated, so 3.9 days shows as 3 days.
    case VMaintSchedule::typeAtDateRepeat: missing.Format("%d days", (int)distance); break;
    case VMaintSchedule::typeAtDistanceRepeat: missing = FormatNumber(distance, -1, FALSE); break;
    default: missing = HoursAndMinutes(distance); break;
    }
    m_next.SetText(next);
    m_nextLabel.ShowWindow(SW_SHOW);
    m_next.ShowWindow(SW_SHOW);
    if (!hasMissing)
        return;
    m_missing.SetText(missing);
    // Relabels and recolours both controls when the due point lies behind.
    if (left < 0) {
        m_missingLabel.SetText("Passed:");
        m_missingLabel.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        m_missing.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    m_missingLabel.ShowWindow(SW_SHOW);
    m_missing.ShowWindow(SW_SHOW);
}

// ---- the object, maintenance type and scheduling type boxes

BOOL DlgEditMaintenanceScheduling::IsObjectUsable(VBase& object, int kind) const
{
    switch (kind) {
    case MaintKindBike:
    // Bikes and skis count as usable when their active attribute is set; the other kinds are
    // tested by their own disabled or enabled flags.
    case MaintKindSki: return static_cast<VKiroObject&>(object).GetAttribute(VAttribute::kindActive) != 0;
    case MaintKindWheel: return !static_cast<VWheel&>(object).TestFlag(VWheel::flagDisabled);
    case MaintKindTire: return static_cast<VTire&>(object).IsEnabled();
    case MaintKindComputer: return !static_cast<VComputer&>(object).TestFlag(VComputer::flagDisabled);
    case MaintKindMonitor: return !static_cast<VMonitor&>(object).TestFlag(VMonitor::flagDisabled);
    // General and equipment objects fall back on the named record's active state.
    default: return static_cast<VBaseName&>(object).IsActive();
    }
}

// The object with what carries it: a wheel's bike, a tire's wheel, a computer's bikes.
CString DlgEditMaintenanceScheduling::ObjectText(const VBase& object, int kind) const
{
    CString text = static_cast<const VBaseName&>(object).GetName();
    // Null when the document has no bike list; each lookup below then adds nothing.
    const auto* bikes = static_cast<const VBikeList*>(m_pObjectLists[MaintKindBike]);
    switch (kind) {
    case MaintKindWheel: {
        const auto& wheel = static_cast<const VWheel&>(object);
        // Example: a front wheel on a bike reads "Name (position) @Bike".
        text += CString(" (") + wheel.GetPositionName(FALSE) + ")";
        if (const VBike* bike = bikes ? bikes->FindByPart(VBikeList::partWheel, wheel.GetID()) : nullptr)
            text += " @" + bike->GetName();
        break;
    }
    case MaintKindTire: {
        const auto* wheels = static_cast<const VWheelList*>(m_pObjectLists[MaintKindWheel]);
        if (const VWheel* wheel = wheels ? wheels->FindByTire(object.GetID()) : nullptr)
            text += " @" + wheel->GetName();
        break;
    }
    case MaintKindComputer: {
        CString carriers;
        // A computer can sit on several bikes, so every bike is scanned and their names are joined
        // with commas.
        for (POSITION pos = bikes ? bikes->GetHeadPosition() : nullptr; pos;) {
            const auto* bike = static_cast<const VBike*>(VBaseList::RecordAt(bikes->GetNext(pos)));
            if (bike->GetComputerID() == object.GetID())
                carriers += (carriers.IsEmpty() ? "" : ", ") + bike->GetName();
        }
        if (!carriers.IsEmpty())
            text += " @" + carriers;
        break;
    }
    default: break;
    }
    return text;
}

// A schedule whose object is gone (or of another kind) opens with none chosen.
void DlgEditMaintenanceScheduling::FillObjects()
{
    CString label;
    // The ampersand makes the kind's name an access key for the object box.
    label.Format("&%s:", VStringTbl::ItemText(IDS_TBL_MAINT_OBJECT_KINDS, m_nObjectKind, "?").GetString());
    SetDlgItemText(IDC_SCHEDULE_EDIT_OBJECT_LABEL, label);
    m_objects.ResetContent();
    // General and out-of-range kinds have no object list, so the box stays empty.
    const VBaseList* list = m_nObjectKind > MaintKindGeneral && m_nObjectKind < kKinds ? m_pObjectLists[m_nObjectKind] : nullptr;
    const VBase* chosen = nullptr;
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
        VBase* object = VBaseList::RecordAt(list->GetNext(pos));
        // The chosen object is listed even when it is disabled or inactive, so a schedule on a
        // retired object still shows it.
        const BOOL isChosen = m_wObjectId && object->GetID() == m_wObjectId;
        if (!isChosen && !IsObjectUsable(*object, m_nObjectKind))
            continue;
        m_objects.SetItemDataPtr(m_objects.AddString(ObjectText(*object, m_nObjectKind)), object);
        if (isChosen)
            chosen = object;
    }
    // With no match the box has no selection, which OnOK refuses.
    equipment_rows::SelectBoxData(m_objects, chosen);
    // Clears a stale ID so a schedule on a missing object is stored with none.
    if (!chosen)
        m_wObjectId = 0;
}

void DlgEditMaintenanceScheduling::FillMaintTypes()
{
    const VMaintType* chosen = nullptr;
    // Offers only types of the current object kind; the chosen one is found during the same pass.
    equipment_rows::FillNameBox(m_maintTypes, m_pMaintTypes, [this, &chosen](VBaseName& record) {
        const auto& type = static_cast<const VMaintType&>(record);
        if (type.GetObjectKind() != m_nObjectKind)
            return false;
        if (m_wMaintTypeId && type.GetID() == m_wMaintTypeId)
            chosen = &type;
        return true;
    });
    equipment_rows::SelectBoxData(m_maintTypes, chosen);
    // A type of another kind is dropped, as happens when the object kind changes.
    if (!chosen)
        m_wMaintTypeId = 0;
}

// "Unknown" is never offered; a heart rate monitor is not ridden, so it has no distance types.
void DlgEditMaintenanceScheduling::FillSchedulingTypes()
{
    const BOOL monitor = m_nObjectKind == MaintKindMonitor;
    // Switching to a monitor turns a distance type into a single date schedule, since the box will
    // not offer it.
    if (monitor && IsDistanceType(m_nType))
        m_nType = VMaintSchedule::typeAtDate;
    m_schedulingTypes.ResetContent();
    // Relies on the scheduling types running as consecutive values from typeAtDate to
    // typeAtTimeRepeat.
    for (int type = VMaintSchedule::typeAtDate; type <= VMaintSchedule::typeAtTimeRepeat; ++type) {
        if (monitor && IsDistanceType(type))
            continue;
        const int item = m_schedulingTypes.AddString(VStringTbl::ItemText(IDS_TBL_MAINT_INTERVAL_KINDS, type, "?"));
        m_schedulingTypes.SetItemData(item, (DWORD_PTR)type);
        if (type == m_nType)
            m_schedulingTypes.SetCurSel(item);
    }
    // Labels and visible boxes follow the type, which may just have been replaced above.
    UpdateIntervalControls();
}

void DlgEditMaintenanceScheduling::UpdateIntervalControls()
{
    const int type = m_nType;
    const CString distanceUnit = m_setup.GetUnitName(VSetup::UnitDistance);
    // Repeating types label the interval "every", the single ones "at".
    const BOOL repeating = type == VMaintSchedule::typeAtDateRepeat || HasLimit(type);
    SetDlgItemText(IDC_SCHEDULE_EDIT_EVERY_LABEL, IntervalLabel(repeating ? labelEvery : labelAt));
    SetDlgItemText(IDC_SCHEDULE_EDIT_INCREASE_LABEL, IntervalLabel(IsDateType(type) ? labelRepeatInterval : labelIncrease));
    CString unit, word;
    if (IsDateType(type)) {
        // A single date schedule shows no unit, while its warning still counts in days.
        unit = type == VMaintSchedule::typeAtDateRepeat ? "days" : "";
        word = "days";
    } else if (IsDistanceType(type)) {
        unit = word = distanceUnit;
    } else if (IsTimeType(type)) {
        unit = "hh:mm";
        word = "hours";
    }
    SetDlgItemText(IDC_SCHEDULE_EDIT_UNIT, unit);
    SetDlgItemText(IDC_SCHEDULE_EDIT_UNTIL_UNIT, unit);
    CString before;
    before.Format("%s before", word.GetString());
    SetDlgItemText(IDC_SCHEDULE_EDIT_WARN_UNIT, before);
    const auto show = [this](UINT id, BOOL visible) { GetDlgItem(id)->ShowWindow(visible ? SW_SHOW : SW_HIDE); };
    show(IDC_SCHEDULE_EDIT_DAYS, IsDateType(type));
    show(IDC_SCHEDULE_EDIT_DISTANCE, IsDistanceType(type));
    show(IDC_SCHEDULE_EDIT_TIME, IsTimeType(type));
    show(IDC_SCHEDULE_EDIT_UNTIL_DISTANCE, type == VMaintSchedule::typeAtDistanceRepeat);
    show(IDC_SCHEDULE_EDIT_UNTIL_TIME, type == VMaintSchedule::typeAtTimeRepeat);
    show(IDC_SCHEDULE_EDIT_UNTIL_UNIT, HasLimit(type));
    // The preview, increase and limit label only make sense for the types that grow up to a limit.
    for (UINT id : {IDC_SCHEDULE_EDIT_VIEW, IDC_SCHEDULE_EDIT_INCREASE_LABEL, IDC_SCHEDULE_EDIT_INCREASE,
                    IDC_SCHEDULE_EDIT_PERCENT, IDC_SCHEDULE_EDIT_UNTIL_LABEL})
        GetDlgItem(id)->EnableWindow(HasLimit(type));
    // Repetitions are enabled for both date types and the two repeating types, and disabled for
    // single distance, single time and Unknown.
    const BOOL counted = type != VMaintSchedule::typeAtDistance && type != VMaintSchedule::typeAtTime &&
                         type != VMaintSchedule::typeUnknown;
    for (UINT id : {IDC_SCHEDULE_EDIT_REPEAT_LABEL, IDC_SCHEDULE_EDIT_REPEAT, IDC_SCHEDULE_EDIT_REPEAT_SPIN})
        GetDlgItem(id)->EnableWindow(counted);
    // The warning range depends on the type, so it is refreshed on every type change.
    UpdatePreWarning();
}

// The warning can reach up to the whole interval (at least 1, so that a short interval still
// leaves a range); dates warn at most 20 days ahead.
void DlgEditMaintenanceScheduling::UpdatePreWarning()
{
    // All warning controls are greyed out while pre-warning is off; the range below is then left
    // as it was.
    for (UINT id : {IDC_SCHEDULE_EDIT_WARN_LABEL, IDC_SCHEDULE_EDIT_WARN, IDC_SCHEDULE_EDIT_WARN_SPIN,
                    IDC_SCHEDULE_EDIT_WARN_UNIT})
        GetDlgItem(id)->EnableWindow(m_bPreWarning);
    if (!m_bPreWarning)
        return;
    int largest = kDateWarningDays;
    if (IsDistanceType(m_nType)) {
        // Reads the box, not m_fEvery, so an unsaved edit counts: 45.7 km gives a range of 1 to
        // 45.
        largest = (int)std::floor(m_everyDistance.GetDouble());
    } else if (IsTimeType(m_nType)) {
        float seconds = 0;
        m_everyTime.GetTime(&seconds);
        // Example: 5400 seconds is 1.5 hours and gives 1; 1800 seconds gives 0, which the next
        // line raises to 1.
        largest = (int)std::floor(seconds / kSecondsPerHour);
    }
    largest = std::max(largest, 1);
    m_warningSpin.SetRange32(1, largest);
    m_warning.SetRange(1, largest);
    // The loaded warning is clamped into the new range: a warning of 60 with an interval of 45
    // shows 45.
    m_warning.SetValue(std::clamp((int)m_fWarning, 1, largest));
}

void DlgEditMaintenanceScheduling::UpdateRuleButtons()
{
    // Rules can only be edited against a document.
    GetDlgItem(IDC_SCHEDULE_EDIT_RULES)->EnableWindow(m_pDocument != nullptr);
    GetDlgItem(IDC_SCHEDULE_EDIT_DELETE_RULES)->EnableWindow(m_rules.GetCount() > 0);
}

// ---- commands

void DlgEditMaintenanceScheduling::OnObjectKindChanged()
{
    // No selection leaves everything as it is.
    const int item = m_objectKinds.GetCurSel();
    if (item < 0)
        return;
    m_nObjectKind = (int)m_objectKinds.GetItemData(item);
    // Order matters: objects, then types, then scheduling types, since each refill resets choices
    // of the old kind.
    FillObjects();
    FillMaintTypes();
    FillSchedulingTypes();
}

void DlgEditMaintenanceScheduling::OnObjectChanged()
{
    const auto* object = static_cast<const VBase*>(equipment_rows::ChosenBoxData(m_objects));
    // No selection stores 0, which OnOK later refuses.
    m_wObjectId = object ? object->GetID() : 0;
}

void DlgEditMaintenanceScheduling::OnMaintTypeChanged()
{
    const auto* type = static_cast<const VBase*>(equipment_rows::ChosenBoxData(m_maintTypes));
    m_wMaintTypeId = type ? type->GetID() : 0;
}

void DlgEditMaintenanceScheduling::OnSchedulingChanged()
{
    const int item = m_schedulingTypes.GetCurSel();
    if (item < 0)
        return;
    m_nType = (int)m_schedulingTypes.GetItemData(item);
    UpdateIntervalControls();
}

void DlgEditMaintenanceScheduling::OnDateChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    // Only the day of the start changes; its time part is kept.
    m_start.SetDate(VDate(m_date.GetDate()));
}

void DlgEditMaintenanceScheduling::OnNameChanged()
{
    CString name;
    GetDlgItemText(IDC_SCHEDULE_EDIT_NAME, name);
    // Checks the edit's live text, because m_strName is read only by UpdateData.
    GetDlgItem(IDOK)->EnableWindow(!name.IsEmpty());
}

void DlgEditMaintenanceScheduling::OnPreWarning()
{
    // Stored at once so UpdatePreWarning and StoreSchedule see the current state.
    m_bPreWarning = IsDlgButtonChecked(IDC_SCHEDULE_EDIT_PRE_WARNING) == BST_CHECKED;
    UpdatePreWarning();
}

// The first every value the user leaves becomes the limit too, so that a repeating schedule
// starts with a cap equal to its interval.
void DlgEditMaintenanceScheduling::OnEveryDistanceLeft()
{
    const double every = m_everyDistance.GetDouble();
    // Nothing is copied while the box holds zero or less, so auto-fill waits for a real value.
    if (!m_bAutoFill || every <= 0)
        return;
    m_untilDistance.SetDouble(every);
    // Cleared after the first copy, so later edits of the interval no longer overwrite the limit.
    m_bAutoFill = FALSE;
}

void DlgEditMaintenanceScheduling::OnEveryTimeLeft()
{
    float every = 0;
    // An unreadable time counts as no value and leaves auto-fill pending.
    if (!m_bAutoFill || !m_everyTime.GetTime(&every) || every <= 0)
        return;
    m_untilTime.SetTime(every);
    m_bAutoFill = FALSE;
}

// A type made here stays in the document even when this dialog is cancelled.
void DlgEditMaintenanceScheduling::OnNewMaintType()
{
    // Without a document there is no list to add a type to.
    if (!m_pMaintTypes)
        return;
    // Starts as a type of the current object kind, so FillMaintTypes offers it afterwards.
    auto* type = new VMaintType();
    type->SetObjectKind(m_nObjectKind);
    DlgEditMaintenanceType editor(this);
    editor.m_pObjects = m_nObjectKind > MaintKindGeneral && m_nObjectKind < kKinds ? m_pObjectLists[m_nObjectKind] : nullptr;
    editor.m_pTypes = m_pMaintTypes;
    editor.m_pAccountClasses = m_pAccountClasses;
    editor.m_pSetup = &m_setup;
    editor.LoadType(type);
    if (editor.DoModal() == IDOK) {
        editor.StoreType();
        // On OK the type is handed to the document's type list; on Cancel it is deleted here.
        m_pMaintTypes->Insert(type);
        m_bTypesChanged = TRUE;
        FillMaintTypes();
    } else {
        delete type;
    }
    // Checked even after Cancel, since the type editor may have changed associations on its own.
    if (editor.AreAssociationsChanged())
        m_bTypesChanged = TRUE;
}

void DlgEditMaintenanceScheduling::OnReset()
{
    if (KiroApp().MessageBox1(IDS_RESET_QUESTION, "schedule maintenance", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The count is only cleared in StoreSchedule, so cancelling the dialog drops the reset again.
    m_bResetRequested = TRUE;
    // A reset restarts the schedule from today and shows that in the date box.
    m_start.SetDate(VDate::Today());
    m_date.SetDate(m_start);
}

void DlgEditMaintenanceScheduling::OnViewIntervals()
{
    DlgSchedulingIntervals intervals(this);
    // Distance schedules are previewed from the boxes in the shown unit; every other type is
    // previewed as a time.
    if (m_nType == VMaintSchedule::typeAtDistanceRepeat) {
        intervals.m_fInterval = (float)m_everyDistance.GetDouble();
        intervals.m_fUntilEvery = (float)m_untilDistance.GetDouble();
        intervals.m_bDistance = TRUE;
        intervals.m_strUnit = m_setup.GetUnitName(VSetup::UnitDistance);
    } else {
        // A time that cannot be read is refused with the message OK gives for its field.
        if (!m_everyTime.GetTime(&intervals.m_fInterval)) {
            Refuse(IDS_MUST_BE_POSITIVE, "Hours", IDC_SCHEDULE_EDIT_TIME);
            return;
        }
        if (!m_untilTime.GetTime(&intervals.m_fUntilEvery)) {
            Refuse(IDS_INVALID_VALUE, "", IDC_SCHEDULE_EDIT_UNTIL_TIME);
            return;
        }
        intervals.m_bDistance = FALSE;
    }
    intervals.m_fIncrease = (float)m_increase.GetDouble();
    // A negative repetition count would give no rows, so it is raised to 0.
    intervals.m_nRows = std::max(m_repeat.GetValue(), 0);
    intervals.DoModal();
}

int DlgEditMaintenanceScheduling::RulePresetSport() const
{
    // Skis get the skiing preset, monitors none and every other kind cycling.
    if (m_nObjectKind == MaintKindSki)
        return kSkiingSport;
    return m_nObjectKind == MaintKindMonitor ? 0 : kCyclingSport;
}

// The policy editor works on a copy of the working list and gives it back only after its OK.
void DlgEditMaintenanceScheduling::OnEditRules()
{
    if (!m_pDocument)
        return;
    if (DlgCtrlEntryRules::EditCopy(*m_pDocument, m_rules, VRuleSetList::kindOverride, RulePresetSport(),
                                    "Override rules")) {
        // Edited rules replace a pending delete; StoreSchedule tests the delete flag first.
        m_bRulesChanged = TRUE;
        m_bRulesDeleted = FALSE;
    }
    UpdateRuleButtons();
}

void DlgEditMaintenanceScheduling::ClearRules()
{
    // Always removes the first entry until the list is empty.
    while (m_rules.GetCount() > 0)
        m_rules.DeleteRuleSet(0);
}

void DlgEditMaintenanceScheduling::OnDeleteRules()
{
    ClearRules();
    // The two flags are kept exclusive so StoreSchedule either drops the rules or stores the
    // working list.
    m_bRulesDeleted = TRUE;
    m_bRulesChanged = FALSE;
    UpdateRuleButtons();
}

// ---- OK and Cancel

void DlgEditMaintenanceScheduling::FocusControl(UINT id)
{
    if (CWnd* control = GetDlgItem(id))
        control->SetFocus();
}

void DlgEditMaintenanceScheduling::Refuse(UINT message, LPCTSTR what, UINT focus)
{
    // Shows the warning, then puts focus on the field at fault so the user can correct it.
    KiroApp().MessageBox1(message, what, MB_OK | MB_ICONWARNING);
    FocusItem(focus);
}

void DlgEditMaintenanceScheduling::OnOK()
{
    // The checks run in the order of the fields on screen and stop at the first failure, with
    // focus on its field.
    if (!equipment_rows::ChosenBoxData(m_objects)) {
        KiroApp().MessageBox1(IDS_SELECT_BIKE, "", MB_OK | MB_ICONWARNING);
        FocusControl(IDC_SCHEDULE_EDIT_OBJECT);
        return;
    }
    if (!equipment_rows::ChosenBoxData(m_maintTypes)) {
        KiroApp().MessageBox1(IDS_SELECT_AT_LEAST_ONE, "", MB_OK | MB_ICONWARNING);
        FocusControl(IDC_SCHEDULE_EDIT_MAINT_TYPE);
        return;
    }
    // An unchanged stored start may well lie in the past; only a new or moved one is asked about.
    const BOOL moved = IsNew() || !m_start.IsSameDay(m_startLoaded.GetDate());
    // A past start is allowed once the user answers Yes.
    if (moved && m_start.IsBefore(VDate::Today()) &&
        KiroApp().MessageBox1(IDS_DATE_IN_PAST, "", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        FocusControl(IDC_SCHEDULE_EDIT_DATE);
        return;
    }
    // Reads the name, days text and protected box; a failing DDX keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    switch (m_nType) {
    case VMaintSchedule::typeUnknown:
        Refuse(IDS_UNKNOWN_TYPE, "", IDC_SCHEDULE_EDIT_SCHEDULING);
        return;
    case VMaintSchedule::typeAtDate:
        break;
    case VMaintSchedule::typeAtDateRepeat:
        // Text that is not a number reads as 0 and is refused below.
        m_fEvery = (float)std::atof(m_strDays);
        if (m_fEvery <= 0) {
            Refuse(IDS_MUST_BE_POSITIVE, "Interval", IDC_SCHEDULE_EDIT_DAYS);
            return;
        }
        break;
    case VMaintSchedule::typeAtDistanceRepeat:
    case VMaintSchedule::typeAtDistance:
        // The limit is read for both distance types, but only the repeating one is checked against
        // it.
        m_fUntilEvery = (float)m_untilDistance.GetDouble();
        m_fEvery = (float)m_everyDistance.GetDouble();
        if (m_fEvery <= 0) {
            Refuse(IDS_MUST_BE_POSITIVE, "Distance", IDC_SCHEDULE_EDIT_DISTANCE);
            return;
        }
        break;
    default:
        // An until-every time that cannot be read counts as 0, which the limit check refuses.
        if (!m_untilTime.GetTime(&m_fUntilEvery))
            m_fUntilEvery = 0;
        if (!m_everyTime.GetTime(&m_fEvery) || m_fEvery <= 0) {
            Refuse(IDS_MUST_BE_POSITIVE, "Hours", IDC_SCHEDULE_EDIT_TIME);
            return;
        }
        break;
    }
    // The interval may not exceed its limit: every 500 with until 400 is refused, with focus on
    // the until box.
    if (HasLimit(m_nType) && m_fEvery > m_fUntilEvery) {
        KiroApp().MessageBox1(IDS_INVALID_VALUE, "", MB_OK | MB_ICONWARNING);
        FocusItem(m_nType == VMaintSchedule::typeAtDistanceRepeat ? IDC_SCHEDULE_EDIT_UNTIL_DISTANCE
                                                                  : IDC_SCHEDULE_EDIT_UNTIL_TIME);
        return;
    }
    m_fIncrease = (float)m_increase.GetDouble();
    m_nRepetitions = m_repeat.GetValue();
    // Taken from the box even with pre-warning off; StoreSchedule writes it only when it is on.
    m_nWarning = m_warning.GetValue();
    // Cleared so a kill-focus notice that arrives while the dialog closes no longer copies into
    // the limit box.
    m_bAutoFill = FALSE;
    CKiroDialog::OnOK();
}

void DlgEditMaintenanceScheduling::OnCancel()
{
    m_bAutoFill = FALSE;
    CKiroDialog::OnCancel();
}

// ---- the schedule

void DlgEditMaintenanceScheduling::StoreSchedule()
{
    // Does nothing without a schedule; otherwise call it only after OK, because it relies on the
    // values OnOK collected.
    if (!m_pSchedule)
        return;
    VMaintSchedule& schedule = *m_pSchedule;
    // Honours a reset the user confirmed during the run.
    if (m_bResetRequested)
        schedule.ClearTimesDone();
    // Both intervals are zeroed first so a type change leaves no stale value of the old type.
    schedule.SetIntervalDistance(0);
    schedule.SetIntervalTime(0);
    schedule.SetType(m_nType);
    // A negative count is raised to 0 before being narrowed to WORD.
    const WORD repeat = (WORD)std::max(m_nRepetitions, 0);
    WORD repetitions = 0;
    switch (m_nType) {
    // The single date type stores m_fEvery truncated to whole days.
    case VMaintSchedule::typeAtDate: schedule.SetIntervalDays((int)m_fEvery); break;
    case VMaintSchedule::typeAtDateRepeat:
        schedule.SetIntervalDays((int)m_fEvery);
        // Only repeating types keep a repetition count; the single ones are stored with 0.
        repetitions = repeat;
        break;
    case VMaintSchedule::typeAtDistance: schedule.SetIntervalDistance(m_fEvery); break;
    case VMaintSchedule::typeAtDistanceRepeat:
        schedule.SetIntervalDistance(m_fEvery);
        repetitions = repeat;
        break;
    case VMaintSchedule::typeAtTime: schedule.SetIntervalTime(m_fEvery); break;
    case VMaintSchedule::typeAtTimeRepeat:
        schedule.SetIntervalTime(m_fEvery);
        repetitions = repeat;
        break;
    default: break;
    }
    schedule.SetName(m_strName);
    schedule.SetObjectKind(m_nObjectKind);
    schedule.SetObjectID(m_wObjectId);
    schedule.SetMaintTypeID(m_wMaintTypeId);
    schedule.SetMaxRepetitions(repetitions);
    schedule.SetIncrease(m_fIncrease);
    // The limit caps every type's due point, so only the types that grow up to it keep one.
    schedule.SetMaximum(HasLimit(m_nType) ? m_fUntilEvery : 0);
    // The flag records the unit the distances were entered in, which LoadSchedule uses to convert
    // them next time.
    schedule.SetFlag(VMaintSchedule::flagKm, IsMetric());
    schedule.SetFlag(VMaintSchedule::flagProtected, m_bProtected);
    // The start goes in as edited here, or as today after a reset.
    schedule.SetStart(m_start);
    schedule.SetFlag(VMaintSchedule::flagPreWarning, m_bPreWarning);
    if (m_bPreWarning)
        schedule.SetWarning((float)m_nWarning);
    // A delete only clears rules the schedule actually has; untouched rules are left as they were.
    if (m_bRulesDeleted) {
        if (schedule.GetOverrideRules())
            schedule.SetOverrideRules(nullptr);
    } else if (m_bRulesChanged) {
        // The schedule is handed the dialog's working list; what it keeps of it depends on
        // SetOverrideRules.
        schedule.SetOverrideRules(&m_rules);
    }
}
