/*
 * Lists fitness entries under columns built per run from the field switches: the date, at most
 * three value columns and the notes. m_columnFields maps each column to a date or notes marker or
 * to a VFitness group, and RowText and CompareRows dispatch on that through ColumnField.
 * EditFitness runs the editor on a copy of the switches, so that the groups an entry uses show
 * without changing the stored switches. With the duplicate check on, it reopens the editor
 * whenever a same-time entry exists and the user cancels the warning. Options rewrites the
 * switches and rebuilds the columns; Select and Import go through the base's helpers.
 */
#include "manage/diary/DlgCtrlFitness.h"

#include <cstring>
#include <iterator>

#include "afx/afx_coll.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "log/VDiaryImport.h"
#include "log/VFitness.h"
#include "log/VSelectList.h"
#include "manage/diary/DlgEditFitness.h"
#include "manage/diary/DlgFitnessOption.h"
#include "manage/diary/FitnessIds.h"
#include "select/DlgSelectDiaryRecords.h"

namespace ctrl_fitness_detail {

constexpr WORD kFitnessKey = 1016;
const char kFitnessImportTitle[] = "Import fitness data";
// Three value columns at most; BuildColumns stops before a fourth.
constexpr int kMaxValueColumns = 3;
// What a column that is not a value shows.
constexpr int kDateColumn = -1;
// The markers are negative so they never equal a group, since groups index the switch array from
// 0. ColumnField gives kNotesColumn - 1, which is -3, for a column outside the table.
constexpr int kNotesColumn = -2;

// One entry per value column that can be switched on.
struct ValueColumn {
    ListColumnInfo info;
    // The group serves both as an index into the switch array and as the case of FieldValue and
    // FieldText.
    int group;   // the field switch, which is also the column's field
};

// The candidates in the order they take the value columns.
const ValueColumn kValueColumns[] = {
    {{"R. rate", LVCFMT_RIGHT, 75, "Resting rate"}, VFitness::GroupRestingRate},
    {{"Weight", LVCFMT_RIGHT, 75, "Body weight"}, VFitness::GroupWeight},
    {{"AT", LVCFMT_RIGHT, 75, "Anaerobic Threshold"}, VFitness::GroupAnaerobicThreshold},
    {{"VO2", LVCFMT_RIGHT, 75, "VO2 Max"}, VFitness::GroupVO2Max},
    {{"% fat", LVCFMT_RIGHT, 75, "% bodyfat"}, VFitness::GroupBodyFat},
};
// The first column of every run.
const ListColumnInfo kDateColumnInfo = {"Date", LVCFMT_LEFT, 120, "The date and time of the entry"};
// The last column before the terminator of every run.
const ListColumnInfo kNotesColumnInfo = {"Notes", LVCFMT_LEFT, 100, "Note text"};
// Only there for the base's setup; the columns are built per run.
const ListColumnInfo kNoColumns[] = {{nullptr, 0, 0, nullptr}};

// The cast is unchecked, so it relies on every record being a VFitness.
const VFitness& FitnessOf(const VBase& record) { return static_cast<const VFitness&>(record); }

// Weight comes raw, in the record's own unit, and an unknown group gives 0. Values are doubles so
// that one sort path serves every field.
double FieldValue(const VFitness& record, int group)
{
    switch (group) {
    case VFitness::GroupRestingRate: return record.GetRestingRate();
    case VFitness::GroupAnaerobicThreshold: return record.GetAnaerobicThreshold();
    case VFitness::GroupWeight: return record.GetRawWeight();
    case VFitness::GroupVO2Max: return record.GetVO2Max();
    case VFitness::GroupBodyFat: return record.GetBodyFat();
    default: return 0;
    }
}

// Resting rate and threshold are cut to whole numbers, so 52.9 shows as "52". Weight goes through
// FormatNumber with -1, VO2 and body fat with -2.
CString FieldText(const VFitness& record, int group)
{
    switch (group) {
    case VFitness::GroupRestingRate:
    case VFitness::GroupAnaerobicThreshold: {
        CString text;
        text.Format("%d", (int)FieldValue(record, group));
        return text;
    }
    case VFitness::GroupWeight: return FormatNumber((float)FieldValue(record, group), -1, FALSE);
    case VFitness::GroupVO2Max:
    case VFitness::GroupBodyFat: return FormatNumber((float)FieldValue(record, group), -2, FALSE);
    default: return CString();
    }
}

// A missing switch array, or a group beyond its end, counts as off.
BOOL IsOn(const CByteArray* switches, int group)
{
    return switches && group < switches->GetSize() && (*switches)[group] != 0;
}

} // namespace ctrl_fitness_detail

using namespace ctrl_fitness_detail;

BEGIN_MESSAGE_MAP(DlgCtrlFitness, CDiaryRecordManager)
    ON_BN_CLICKED(IDC_FITNESS_OPTIONS, OnOptions)
    ON_BN_CLICKED(IDC_FITNESS_SELECT, OnSelect)
    ON_BN_CLICKED(IDC_FITNESS_IMPORT, OnImport)
END_MESSAGE_MAP()

const ManageSetup& DlgCtrlFitness::ManagerSetup()
{
    // The columns here are empty because GetColumns hands the base the table that BuildColumns
    // makes.
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_FITNESS_LIST;
        s.columns = kNoColumns;
        s.storeKey = kFitnessKey;
        // Newest first until the user sorts otherwise.
        s.defaultSort = {0, FALSE};
        // With the singular and plural endings this reads "1 fitness entry shown" or "4 fitness
        // entries shown".
        s.countFormat = "%d fitness entr%s shown";
        s.countSingular = "y";
        s.countPlural = "ies";
        s.deleteSelectedRows = TRUE;
        s.editSelectedRows = TRUE;
        return s;
    }();
    return setup;
}

DlgCtrlFitness::DlgCtrlFitness(CWnd* parent)
    : CDiaryRecordManager(IDD_FITNESS_ENTRIES, ManagerSetup(), VSelectData::kindFitness, VSetup::OptDateFitness, parent)
{
}

// The columns are built from the current switches before the base initialises, so GetColumns
// already returns them.
BOOL DlgCtrlFitness::OnInitDialog()
{
    BuildColumns();
    CDiaryRecordManager::OnInitDialog();
    m_help.Attach(this, IDD_FITNESS_ENTRIES);
    return TRUE;
}

void DlgCtrlFitness::BuildColumns()
{
    // The size check runs before the switch test. After the date and three value columns the size
    // is 4, so with all switches on, R. rate, Weight and AT are shown, and VO2 and % fat are
    // dropped.
    m_columns.assign({kDateColumnInfo});
    m_columnFields.assign({kDateColumn});
    for (const ValueColumn& candidate : kValueColumns) {
        if ((int)m_columnFields.size() > kMaxValueColumns)
            break;
        if (!IsOn(m_pSwitches, candidate.group))
            continue;
        m_columns.push_back(candidate.info);
        m_columnFields.push_back(candidate.group);
    }
    m_columns.push_back(kNotesColumnInfo);
    m_columnFields.push_back(kNotesColumn);
    // The terminator goes into m_columns only, so m_columnFields is one entry shorter.
    m_columns.push_back({nullptr, 0, 0, nullptr});
}

int DlgCtrlFitness::ColumnField(int column) const
{
    // Any column outside the fields gives -3, which is neither a marker nor a group. RowText then
    // shows an empty text, and CompareRows calls the rows equal.
    return column >= 0 && column < (int)m_columnFields.size() ? m_columnFields[(size_t)column] : kNotesColumn - 1;
}

VBaseList* DlgCtrlFitness::GetManagedList() const { return m_pFitness; }

VBase* DlgCtrlFitness::NewRecord(const VBase* source)
{
    // A copy keeps its values and units and takes the calendar date only with the option. A new
    // entry takes its weight and width units from the settings, or 1 without settings.
    const BOOL calendarDate = TakesCalendarDate();
    if (source) {
        // The copy keeps its source's values and units.
        auto* copy = new VFitness(FitnessOf(*source));
        if (calendarDate)
            copy->SetDate(m_dateCalendar);
        return copy;
    }
    auto* record = new VFitness;
    record->SetDateTime(VDateTime(calendarDate ? m_dateCalendar : VDate::Today(), 0));
    for (int kind : {VSetup::UnitWeight, VSetup::UnitWidth})
        record->SetUnitFlag(kind, m_pSetup ? (BYTE)m_pSetup->GetUnit(kind) : 1);
    return record;
}

// Skips the record itself, by address and by ID, and matches only an exactly equal date and time.
// Each call walks the whole list.
BOOL DlgCtrlFitness::HasTwin(const VFitness& record) const
{
    if (!m_pFitness)
        return FALSE;
    for (POSITION pos = m_pFitness->GetHeadPosition(); pos;) {
        const VFitness* other = VFitnessList::FitnessAt(m_pFitness->GetNext(pos));
        if (other != &record && other->GetID() != record.GetID() && other->GetDateTime() == record.GetDateTime())
            return TRUE;
    }
    return FALSE;
}

BOOL DlgCtrlFitness::EditFitness(VFitness& record)
{
    // A local copy, so the editor's switches never write back into the stored ones.
    CByteArray switches;
    if (m_pSwitches)
        switches.Copy(*m_pSwitches);
    // An existing value is never hidden behind a switch that is off.
    if (record.GetID())
        record.MarkUsedGroups(switches);
    MarkGroups(record);
    const BOOL checkTwins = m_pSetup && m_pSetup->IsOption(VSetup::OptCheckDuplicateFitness);
    BOOL ok = FALSE;
    BOOL groupsChanged = FALSE;
    // Each pass opens a new editor on the same record, so earlier passes' edits remain. The
    // groups-changed flag gathers over every pass, and each OK marks the dialog modified.
    for (;;) {
        DlgEditFitness editor(this);
        editor.m_pGroups = m_pGroups;
        editor.m_pSwitches = &switches;
        if (m_pSetup)
            editor.m_setup = *m_pSetup;
        editor.SetRecord(&record);
        ok = editor.DoModal() == IDOK;
        groupsChanged = groupsChanged || editor.AreGroupsChanged();
        if (ok)
            SetModified();
        // The loop ends when the check is off, when a new entry is cancelled, or when no twin
        // exists. Otherwise the warning appears: OK accepts the twin, and Cancel opens the editor
        // again.
        if (!checkTwins || (!ok && !record.GetID()) || !HasTwin(record))
            break;
        // m_pSetup is non-null here, because the check is on only when settings exist.
        const CString date = record.GetDateTime().GetDate().Format(m_pSetup->GetDateFormatString());
        if (KiroApp().MessageBox1(IDS_DUPLICATE_FITNESS, date, MB_OKCANCEL | MB_ICONWARNING) == IDOK)
            break;
    }
    // Called once, after the last pass, with every pass's group changes.
    EditorDone(groupsChanged);
    return ok;
}

BOOL DlgCtrlFitness::RunEditor(VBase& record, BOOL) { return EditFitness(static_cast<VFitness&>(record)); }

CString DlgCtrlFitness::RowText(const VBase& record, int column) const
{
    const VFitness& fitness = FitnessOf(record);
    const int field = ColumnField(column);
    switch (field) {
    case kDateColumn: {
        // The date and time are joined by a space; the clock follows the settings' 24-hour option.
        const BOOL clock24 = m_pSetup && m_pSetup->IsOption(VSetup::Opt24HourClock);
        const CString format = m_pSetup ? m_pSetup->GetDateFormatString() : CString("%D.%M.%Y");
        return fitness.GetDateTime().GetDate().Format(format) + " " +
               FormatTime(fitness.GetDateTime().GetTime(), TRUE, clock24);
    }
    case kNotesColumn: return fitness.GetNotes();
    default: return FieldText(fitness, field);
    }
}

int DlgCtrlFitness::CompareRows(const VBase& first, const VBase& second, int column) const
{
    const VFitness& a = FitnessOf(first);
    const VFitness& b = FitnessOf(second);
    const int field = ColumnField(column);
    switch (field) {
    case kDateColumn: return ListOrder(a.GetDateTime(), b.GetDateTime(), 1);
    case kNotesColumn: {
        const int order = std::strcmp(a.GetNotes().GetString(), b.GetNotes().GetString());
        return (order > 0) - (order < 0);
    }
    default:
        // Only the out-of-range -3 reaches here with a negative field.
        if (field < 0)
            return 0;
        return ListOrder(FieldValue(a, field), FieldValue(b, field), 1);
    }
}

// Copy takes exactly one selected row; Edit and Delete any number, the focus alone none.
void DlgCtrlFitness::UpdateButtons()
{
    CDiaryRecordManager::UpdateButtons();
    // Until the list window exists the count is 0, so every button starts disabled.
    const UINT selected = GetList().GetSafeHwnd() ? GetList().GetSelectedCount() : 0;
    if (CWnd* button = GetDlgItem(IDC_FITNESS_COPY))
        button->EnableWindow(selected == 1);
    for (UINT id : {IDC_FITNESS_EDIT, IDC_FITNESS_DELETE})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(selected >= 1);
}

void DlgCtrlFitness::OnOptions()
{
    // Without switches there is nothing for the options dialog to change.
    if (!m_pSwitches)
        return;
    DlgFitnessOption options(this);
    // The dialog edits the stored switches directly, which is why the dialog is marked modified
    // and the columns are rebuilt after OK.
    options.m_pSwitches = m_pSwitches;
    if (options.DoModal() != IDOK)
        return;
    BuildColumns();
    SetupColumns(GetColumns());
    SetModified();
    FillList();
    UpdateButtons();
}

void DlgCtrlFitness::OnSelect()
{
    DlgSelectFitnessRecords selector(this);
    selector.m_pFitness = m_pFitness;
    RunSelector(selector);
}

void DlgCtrlFitness::OnImport() { RunImport(kFitnessImportTitle); }

int DlgCtrlFitness::ImportFile(LPCTSTR path)
{
    VDelimitedImport file;
    int imported = 0;
    // The count stays 0 when there is no list or the file does not open. The import is still
    // reported, and 1 is returned either way.
    if (m_pFitness && file.Open(path, RoomLeft(), "fitness"))
        imported = VFitnessImport::ImportInto(file, *m_pFitness);
    ReportImport(file, kFitnessImportTitle, imported, "fitness", 0);
    return 1;
}
