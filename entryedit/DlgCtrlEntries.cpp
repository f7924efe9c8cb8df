// The manager's window: sport tabs, the entry list with its columns and sorting, the commands
// and the pop-up menu of one entry.
#include "entryedit/DlgCtrlEntries.h"

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "entryedit/DlgViewHrmSamples.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/VComputer.h"
#include "equipment/VEquipment.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "gui/afxmenu.h"
#include "log/VEntryBiking.h"
#include "log/VEntryWeight.h"
#include "log/VHrExtMonitorData.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "log/VUserValue.h"
#include "calendar/CalendarIds.h"
#include "document/DocFileIds.h"

// Runs the training-entries manager: one tab per enabled sport, and a list of the current sport's
// selected entries with commands to create, copy, edit and delete them. OnInitDialog restores the
// sort, sport and selected entry from the value store, then builds the tabs; SelectSport then
// rebuilds the columns, rows, status, title and buttons in that order. Each row's item data points
// to an XRefEntry owned by m_rows, whose references are resolved by id on every read. Cell text
// comes through LVN_GETDISPINFO, and sorting goes through the static CompareEntries with m_sort,
// whose owner is this dialog. Commands change the document, set m_bModified and call Refresh.
IMPLEMENT_DYNAMIC(DlgCtrlEntries, CKiroDialog)

BEGIN_MESSAGE_MAP(DlgCtrlEntries, CKiroDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_ENTRIES_TABS, OnTabChange)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_ENTRIES_LIST, OnGetDispInfo)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_ENTRIES_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_ENTRIES_LIST, OnDoubleClick)
    ON_NOTIFY(LVN_KEYDOWN, IDC_ENTRIES_LIST, OnListKey)
    ON_NOTIFY(NM_RCLICK, IDC_ENTRIES_LIST, OnRightClick)
    ON_BN_CLICKED(IDC_ENTRIES_CREATE, OnCreate)
    ON_BN_CLICKED(IDC_ENTRIES_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_ENTRIES_COPY, OnCopy)
    ON_BN_CLICKED(IDC_ENTRIES_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_ENTRIES_SELECT, OnSelectEntries)
    ON_BN_CLICKED(IDC_ENTRIES_USER_SPORTS, OnUserSports)
    ON_BN_CLICKED(IDC_ENTRIES_USER_VALUES, OnUserValues)
    ON_BN_CLICKED(IDC_ENTRIES_VIEW_HR, OnViewHrData)
    ON_COMMAND(ID_ENTRY_START_TIME, OnToggleStartTime)
    ON_COMMAND(ID_ENTRY_SLEEP, OnToggleSleep)
    ON_COMMAND(ID_ENTRY_CALORIES, OnToggleCalories)
    ON_COMMAND(ID_ENTRY_DELETE_HRM, OnDeleteHrmData)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace entry_manager_detail {

// The manager's state in the value store.
constexpr WORD kStateKey = 1010;
// The sport pictures of the tabs and rows: 12 pixels wide, white transparent.
constexpr int kSportImageWidth = 12;
// The growth count passed to CImageList::Create: the image list grows by one picture whenever more
// are added than it was made with.
constexpr int kSportImageGrowth = 1;
// The words stored under kStateKey. OnDestroy writes all four and OnInitDialog reads them back, so
// an item number must not change between runs or a stored value is read as another.
enum : WORD { itemAscending = 1, itemColumn = 2, itemSport = 10, itemSelected = 20 };

// Column kinds double as indexes into kColumnInfo, so the two must keep the same order. m_columns
// lists the kinds of the shown sport, and list sub-item i is always the kind m_columns[i].
enum Column : int {
    colDate, colRace, colCheckpoints, colBike, colShoe, colSki, colRating, colTrail, colWorkouts, colExercise,
    colTraining, colObject, colSamples,
};

// One row per column kind, in Column order: header text, alignment, initial width in pixels and
// tooltip. SetupColumns copies only the rows the current sport shows.
const ListColumnInfo kColumnInfo[] = {
    {"Date", LVCFMT_LEFT, 105, "Training date & time"},
    {"R", LVCFMT_LEFT, 20, "Have result data"},
    {"C", LVCFMT_LEFT, 20, "Have checkpoint data"},
    {"Bike", LVCFMT_LEFT, 130, "Used bike"},
    {"Shoe", LVCFMT_LEFT, 130, "Used shoe"},
    {"Ski", LVCFMT_LEFT, 100, "Used ski"},
    {"Rating", LVCFMT_LEFT, 100, "Rating"},
    {"Trail", LVCFMT_LEFT, 230, "Used trail"},
    {"Workouts", LVCFMT_LEFT, 75, "Number of workouts"},
    {"Exercise", LVCFMT_LEFT, 60, "Exercise time"},
    {"Training", LVCFMT_LEFT, 200, "Training type"},
    {"Object", LVCFMT_LEFT, 130, "Used user-defined object"},
    {"Samples", LVCFMT_LEFT, 60, "No. of sampled datapoints (HRM)"},
};

// Rows whose objects cannot be found show this one: an empty cell, sorted under its name.
VKiroObject& Placeholder()
{
    // A single function-static object shared by all rows. CellText recognises it by address and
    // shows an empty cell; CompareEntries sorts it by its own name.
    static VKiroObject dummy("dummy");
    return dummy;
}

// Zero for a recording still pending or an entry without one; otherwise the loaded data's sample
// count, or zero when no data comes back.
int SampleCount(VEntry& entry)
{
    if (entry.TestFlag(VEntry::FlagHrmPending) || !entry.TestFlag(VEntry::FlagHrmRecording))
        return 0;
    VHrExtMonitorData* data = entry.GetHrmData(FALSE);
    return data ? data->GetSampleCount() : 0;
}

// Three-way comparison using only == and >; for example Compare(3, 5) gives -1, Compare(5, 5)
// gives 0 and Compare(7, 5) gives 1.
template <class T>
int Compare(const T& a, const T& b)
{
    return a == b ? 0 : (a > b ? 1 : -1);
}

} // namespace entry_manager_detail

using namespace entry_manager_detail;

DlgCtrlEntries::DlgCtrlEntries(CWnd* parent) : CKiroDialog(IDD_ENTRY_MANAGER, parent)
{
    // The static CompareEntries receives only &m_sort, and reaches the dialog's columns and sport
    // through this pointer.
    m_sort.owner = this;
}

DlgCtrlEntries::~DlgCtrlEntries()
{
    // Groups are noted by id and looked up only now, so a group deleted while the manager was open
    // is simply not found and skipped. Without a document nothing is touched.
    for (WORD id : m_touchedGroups)
        if (VSelectGroup* group = m_pDoc ? m_pDoc->GetSelectList().GetByID(id) : nullptr)
            group->Touch();
}

void DlgCtrlEntries::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ENTRIES_LIST, m_list);
    DDX_Control(pDX, IDC_ENTRIES_TABS, m_tabs);
    DDX_Control(pDX, IDC_ENTRIES_STATUS, m_status);
}

void DlgCtrlEntries::SetSport(int sport)
{
    m_nSport = sport;
    // Sports from kFirstUserSport up to kSportTypes - 1 are user sports, found at their offset in
    // the user sport list; for example kFirstUserSport + 2 uses list 2. Every other number leaves
    // m_pUserSport null, which the rest of the file reads as "built-in sport".
    m_pUserSport = sport >= CKiroDoc::kFirstUserSport && sport < kSportTypes
                       ? &m_pDoc->GetUserSportList(sport - CKiroDoc::kFirstUserSport).GetSport()
                       : nullptr;
}

VEntryList* DlgCtrlEntries::GetList()
{
    // Sport 0 has no list of its own: the error is logged and the biking list is returned, so
    // callers always get a list.
    if (m_nSport == 0) {
        KiroApp().LogResource(LOG_ERROR, IDS_LIST_NOT_FOUND, "entry");
        return m_pDoc->GetEntryList(VEntry::SportBiking);
    }
    return m_pDoc->GetEntryList(m_nSport);
}

CString DlgCtrlEntries::SportName() const
{
    CString name = m_pDoc->GetSportName(m_nSport);
    name.MakeLower();
    return name;
}

BOOL DlgCtrlEntries::IsEditingLocked() const { return m_pDoc->GetSetup().IsOption(VSetup::OptNoEntryEditing); }

// ---- initialisation and state

BOOL DlgCtrlEntries::OnInitDialog()
{
    // The clock parser must be set up before any row is drawn, since the date column is formatted
    // with m_clock.
    CKiroDialog::OnInitDialog();
    m_helpButton.Attach(this, IDD_ENTRY_MANAGER);
    m_clock.SetFormat("hh:mm");
    m_clock.Set24Hour(m_pDoc->GetSetup().IsOption(VSetup::Opt24HourClock));
    // Stored defaults: newest first.
    m_sort.ascending = FALSE;
    m_sort.column = 0;
    if (m_bRestoreState) {
        VValueList& store = m_pDoc->GetValueList();
        m_sort.ascending = store.GetWord(kStateKey, itemAscending, FALSE);
        m_sort.column = store.GetWord(kStateKey, itemColumn, 0);
        // A stored sport outside 1 to kSportTypes - 1 falls back to biking.
        SetSport(store.GetWord(kStateKey, itemSport, VEntry::SportBiking));
        if (m_nSport < 1 || m_nSport >= kSportTypes)
            SetSport(VEntry::SportBiking);
        // Id 0 stands for "nothing selected"; an id no longer in the list gives null, and FillList
        // then keeps no selection.
        if (WORD id = store.GetWord(kStateKey, itemSelected, 0))
            m_pSelected = GetList()->GetByID(id);
    }
    // One strip of 12-pixel pictures with white masked as transparent, shared by the tabs and the
    // list's small icons.
    m_sportImages.Create(IDB_ENTRY_SPORTS, kSportImageWidth, kSportImageGrowth, RGB(255, 255, 255));
    m_tabs.SetImageList(&m_sportImages);
    m_list.SetImageList(&m_sportImages, LVSIL_SMALL);
    // The tabs must exist before SelectSport, which looks up the current sport's tab in
    // m_tabSports.
    FillTabs();
    m_status.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    // m_nSport already holds the restored sport, so without force SelectSport would return before
    // building anything.
    SelectSport(m_nSport, TRUE);
    return TRUE;
}

void DlgCtrlEntries::OnDestroy()
{
    // State is written only when it was read at start; the selection is stored as its entry id, or
    // 0 when none.
    if (m_bRestoreState) {
        VValueList& store = m_pDoc->GetValueList();
        store.SetWord(kStateKey, itemAscending, (WORD)m_sort.ascending);
        store.SetWord(kStateKey, itemColumn, (WORD)m_sort.column);
        store.SetWord(kStateKey, itemSport, (WORD)m_nSport);
        store.SetWord(kStateKey, itemSelected, m_pSelected ? m_pSelected->GetID() : (WORD)0);
    }
    CKiroDialog::OnDestroy();
}

// The built-in sports have the pictures of their numbers; a user sport the one it chose. A number
// past the bitmap's pictures draws none.
int DlgCtrlEntries::SportImage(int sport) const
{
    // A built-in sport's picture index is its own number; a user sport's is the icon it chose.
    if (sport < CKiroDoc::kFirstUserSport)
        return sport;
    return m_pDoc->GetUserSportList(sport - CKiroDoc::kFirstUserSport).GetSport().GetIcon();
}

void DlgCtrlEntries::FillTabs()
{
    // Tabs cover sports 1 to kSportTypes - 1. A built-in sport is left out only when it has
    // options marked disabled; a user sport also needs options to exist and an icon of at least 0.
    // m_tabSports maps tab position to sport and ends with 0, so its kSportTypes + 1 slots always
    // leave room for the terminator.
    m_tabs.DeleteAllItems();
    int count = 0;
    auto options = [&](int sport) { return m_pDoc->GetEntryOptionList().GetByID((WORD)sport); };
    for (int sport = 1; sport < kSportTypes; ++sport) {
        const VEntryOptions* sportOptions = options(sport);
        CString name;
        if (sport < CKiroDoc::kFirstUserSport) {
            if (sportOptions && sportOptions->TestFlag(VEntryOptions::FlagDisabled))
                continue;
            name = m_pDoc->GetSportName(sport);
        } else {
            const VUserSport& user = m_pDoc->GetUserSportList(sport - CKiroDoc::kFirstUserSport).GetSport();
            if (!sportOptions || sportOptions->TestFlag(VEntryOptions::FlagDisabled) || user.GetIcon() < 0)
                continue;
            name = user.GetName();
        }
        // Tab names are cut to at most 31 characters.
        name = name.CharLeft(31);
        m_tabs.InsertItem(TCIF_TEXT | TCIF_PARAM | TCIF_IMAGE, count, name, SportImage(sport), sport - 1);
        m_tabSports[count++] = sport;
    }
    m_tabSports[count] = 0;
}

void DlgCtrlEntries::SelectSport(int sport, BOOL force)
{
    if (sport == m_nSport && !force)
        return;
    SetSport(sport);
    // A sport without a tab (for example a disabled one restored from the store) leaves tab at -1,
    // which clears the tab selection.
    int tab = -1;
    for (int i = 0; m_tabSports[i]; ++i)
        if (m_tabSports[i] == m_nSport)
            tab = i;
    m_tabs.SetCurSel(tab);
    // Columns come before the rows: FillList sorts through m_columns, and SetupColumns resets a
    // sort position the new sport doesn't have.
    SetupColumns();
    FillList();
    UpdateStatus();
    UpdateTitle();
    UpdateButtons();
}

void DlgCtrlEntries::OnTabChange(NMHDR*, LRESULT* result)
{
    *result = 0;
    int tab = m_tabs.GetCurSel();
    // Tabs past the last filled one read the terminating 0 and are ignored.
    if (tab >= 0 && m_tabSports[tab])
        SelectSport(m_tabSports[tab], TRUE);
}

// ---- the list

void DlgCtrlEntries::SetupColumns()
{
    // Built-in sports have fixed column sets. A user sport gets the date, its object column when
    // fieldObject is set, one column for its main object kind, and exercise time. The default
    // branch reads m_pUserSport, which SetSport sets for user sports.
    switch (m_nSport) {
    case VEntry::SportBiking:
        m_columns = {colDate, colRace, colCheckpoints, colBike, colTrail, colExercise, colSamples};
        break;
    case VEntry::SportRunning:
        m_columns = {colDate, colRace, colCheckpoints, colShoe, colTrail, colExercise, colSamples};
        break;
    case VEntry::SportSkiing:
        m_columns = {colDate, colRace, colCheckpoints, colSki, colTrail, colExercise, colSamples};
        break;
    case VEntry::SportSwimming: m_columns = {colDate, colRace, colTraining, colExercise, colSamples}; break;
    case VEntry::SportWeight: m_columns = {colDate, colRating, colWorkouts, colExercise, colSamples}; break;
    default: {
        m_columns = {colDate};
        if (m_pUserSport->TestFlag(VUserSport::fieldObject))
            m_columns.push_back(colObject);
        switch (m_pUserSport->GetMainObjectKind()) {
        case ObjectTypeTrail: m_columns.push_back(colTrail); break;
        case ObjectTypeTraining: m_columns.push_back(colTraining); break;
        case ObjectTypeRating: m_columns.push_back(colRating); break;
        default: break;
        }
        m_columns.push_back(colExercise);
    }
    }
    std::vector<ListColumnInfo> table;
    for (int column : m_columns)
        table.push_back(kColumnInfo[column]);
    // A row with no name and width -1 ends the table for m_list.SetupColumns.
    table.push_back({nullptr, 0, -1, nullptr});
    m_list.SetupColumns(table.data(), nullptr, 0, LIST_WIDTH_KEY);
    // m_sort.column is a position in m_columns, not a kind. For example, position 6 (samples for
    // biking) becomes 0, the date, when a user sport with three columns is shown.
    if (m_sort.column >= (int)m_columns.size())
        m_sort.column = 0;
}

void DlgCtrlEntries::FillList()
{
    // Rows are rebuilt only from entries that IsSelected marks. m_rows owns each XRefEntry whose
    // address is the item's LPARAM, so it is cleared only after the list has dropped its items.
    CWaitCursor wait;
    m_list.DeleteAllItems();
    m_rows.clear();
    VEntryList* list = GetList();
    auto object = [&](VEntry* entry, int kind) {
        return VRecordRef<VKiroObject>(m_pDoc->GetObjectList(kind), entry->GetObjectId(kind));
    };
    const int image = SportImage(m_nSport);
    int index = 0;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        VEntry* entry = VEntryList::EntryAt(list->GetNext(pos));
        if (!entry->IsSelected())
            continue;
        auto row = std::make_unique<XRefEntry>();
        row->entry = VRecordRef<VEntry>(*list, entry);
        switch (m_nSport) {
        case VEntry::SportBiking:
        case VEntry::SportRunning:
        case VEntry::SportSkiing: {
            // Index 0 is unused; the value at the sport's number is the kind of the row's first
            // object, and every one of these three sports has the trail as second.
            static const int kinds[] = {0, ObjectTypeBike, ObjectTypeShoe, ObjectTypeSki};
            row->first = object(entry, kinds[m_nSport]);
            row->second = object(entry, ObjectTypeTrail);
            break;
        }
        case VEntry::SportSwimming: row->first = object(entry, ObjectTypeTraining); break;
        case VEntry::SportWeight:
            row->first = object(entry, ObjectTypeRating);
            row->workouts = (int)static_cast<VEntryWeight*>(entry)->GetWorkouts().GetCount();
            break;
        default: {
            const int main = m_pUserSport->GetMainObjectKind();
            // For the main kind 999 no lookup is made: the reference has no list, so RowObject
            // gives null and sorting falls back to exercise time.
            const VRecordRef<VKiroObject> mainObject = main != 999 ? object(entry, main) : VRecordRef<VKiroObject>();
            // With fieldObject the user object comes first and the main object second, matching
            // the column order SetupColumns built.
            if (m_pUserSport->TestFlag(VUserSport::fieldObject)) {
                row->first = object(entry, m_pUserSport->GetObjectType());
                row->second = mainObject;
            } else {
                row->first = mainObject;
            }
        }
        }
        // LPSTR_TEXTCALLBACK makes the list ask OnGetDispInfo for every cell, so renamed or
        // deleted objects show their current state when repainted.
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE, index++, LPSTR_TEXTCALLBACK, 0, 0, image,
                          (LPARAM)row.get());
        m_rows.push_back(std::move(row));
    }
    // After sorting, the remembered entry is reselected. If it is not among the rows, or its row
    // can't be selected, the selection is dropped.
    m_list.SortItems(CompareEntries, &m_sort);
    XRefEntry* selectedRow = nullptr;
    for (auto& row : m_rows)
        if (row->entry.Get() == m_pSelected)
            selectedRow = row.get();
    if (!selectedRow || m_list.SelectItemByData(selectedRow) < 0)
        m_pSelected = nullptr;
}

// Three results: null when the sport shows no such object (no list), the placeholder when the id
// is no longer in the list, otherwise the object.
const VKiroObject* DlgCtrlEntries::RowObject(const XRefEntry& row, bool first)
{
    const VRecordRef<VKiroObject>& ref = first ? row.first : row.second;
    if (!ref.HasList())
        return nullptr;
    const VKiroObject* object = ref.Get();
    return object ? object : &Placeholder();
}

CString DlgCtrlEntries::CellText(const XRefEntry& row, int column) const
{
    // An entry deleted under the list leaves an empty row until the list is filled again.
    if (!row.entry.Get())
        return CString();
    VEntry& entry = *row.entry.Get();
    auto name = [](const VKiroObject* object) {
        return object && object != &Placeholder() ? object->GetName() : CString();
    };
    // The object of a name column: the row's first object, unless it is the second column of two.
    const bool firstObjectColumn =
        std::find(m_columns.begin(), m_columns.end(), column) ==
        std::find_if(m_columns.begin(), m_columns.end(), [](int c) {
            return c == colBike || c == colShoe || c == colSki || c == colObject || c == colTraining ||
                   c == colRating || c == colTrail;
        });
    switch (column) {
    case colDate: return EntryDateText(entry, &m_pDoc->GetSetup(), m_clock);
    case colRace: return entry.HasRaceResult() ? "*" : "";
    case colCheckpoints: return entry.HasCheckPoints() ? "*" : "";
    case colWorkouts: {
        CString text;
        text.Format("%d", row.workouts);
        return text;
    }
    case colExercise: return FormatTime(entry.GetExerciseTime(), TRUE, TRUE);
    case colSamples: {
        // Pending recordings show "?", entries without a recording an empty cell, and the rest
        // their sample count.
        if (entry.TestFlag(VEntry::FlagHrmPending))
            return "?";
        CString text;
        if (entry.TestFlag(VEntry::FlagHrmRecording))
            text.Format("%d", SampleCount(entry));
        return text;
    }
    default: return name(RowObject(row, firstObjectColumn));
    }
}

void DlgCtrlEntries::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    auto* row = reinterpret_cast<XRefEntry*>(info->item.lParam);
    // Requests without text, rows without data and sub-items past the shown columns get no answer.
    if (!(info->item.mask & LVIF_TEXT) || !row || info->item.iSubItem >= (int)m_columns.size())
        return;
    info->item.pszText = m_list.KeepDisplayText(CellText(*row, m_columns[info->item.iSubItem]));
}

int CALLBACK DlgCtrlEntries::CompareEntries(LPARAM left, LPARAM right, LPARAM infoParam)
{
    // The column is checked as a position and mapped to a kind; an out-of-range position sorts all
    // rows as equal.
    auto* info = reinterpret_cast<XSortInfo*>(infoParam);
    const DlgCtrlEntries& self = *info->owner;
    auto* a = reinterpret_cast<XRefEntry*>(left);
    auto* b = reinterpret_cast<XRefEntry*>(right);
    const int sign = info->ascending ? 1 : -1;
    if (info->column < 0 || info->column >= (int)self.m_columns.size())
        return 0;
    const int column = self.m_columns[info->column];
    const bool userSport = self.m_pUserSport != nullptr;
    VEntry* entryA = a->entry.Get();
    VEntry* entryB = b->entry.Get();
    // Rows of deleted entries come first, equal among themselves, until the list is filled again.
    if (!entryA || !entryB)
        return (int)(entryA != nullptr) - (int)(entryB != nullptr);
    auto names = [&](const VKiroObject* x, const VKiroObject* y) {
        return Compare(CString(x->GetName()), CString(y->GetName()));
    };
    auto times = [&] { return Compare(entryA->GetExerciseTime(), entryB->GetExerciseTime()); };
    int result = 0;
    switch (column) {
    case colDate: result = Compare(entryA->GetDateTime(), entryB->GetDateTime()); break;
    case colRace: result = Compare((int)entryA->HasRaceResult(), (int)entryB->HasRaceResult()); break;
    case colCheckpoints: result = Compare((int)entryA->HasCheckPoints(), (int)entryB->HasCheckPoints()); break;
    case colWorkouts: result = Compare(a->workouts, b->workouts); break;
    case colExercise: result = times(); break;
    case colSamples: result = Compare(SampleCount(*entryA), SampleCount(*entryB)); break;
    // For a user sport only position 1 reads the first object. For built-in sports numbered from
    // SportSwimming up, every object column reads the first object; for the others, every column
    // but the trail does.
    default: {
        // The first object column shows the first object; a second one the second.
        const bool first = info->column == 1 || (!userSport && self.m_nSport >= VEntry::SportSwimming) ||
                           (!userSport && column != colTrail);
        const VKiroObject* x = RowObject(*a, first);
        const VKiroObject* y = RowObject(*b, first);
        // When either row has no object for this column, the exercise times decide instead.
        result = x && y ? names(x, y) : times();
    }
    }
    // The sign applies to every column, so a descending sort reverses dates, flags and counts
    // alike.
    return result * sign;
}

void DlgCtrlEntries::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* click = reinterpret_cast<NMHEADER*>(header);
    // Only a left-button header click (iButton 0) changes the sort; the clicked position goes to
    // m_sort.Click, then the rows are resorted.
    if (click->iButton != 0)
        return;
    m_sort.Click(click->iItem);
    m_list.SortItems(CompareEntries, &m_sort);
}

void DlgCtrlEntries::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // While a selection change is still in progress the state is left alone; it is updated once,
    // when the change ends.
    if (m_list.IsSelecting())
        return;
    auto* row = m_list.GetFocusItem() >= 0 ? static_cast<XRefEntry*>(m_list.GetFocusedObject()) : nullptr;
    // The current entry is the focused row's entry, and only while at least one row is selected; a
    // deleted entry gives null.
    m_pSelected = row && m_list.GetSelectedCount() > 0 ? row->entry.Get() : nullptr;
    UpdateButtons();
    UpdateStatus();
}

void DlgCtrlEntries::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // Follows the Edit button's state, so a double click never edits while editing is locked.
    if (m_pSelected && GetDlgItem(IDC_ENTRIES_EDIT)->IsWindowEnabled())
        OnEdit();
}

void DlgCtrlEntries::OnListKey(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* key = reinterpret_cast<NMLVKEYDOWN*>(header);
    // Insert and Delete act only when their buttons are enabled, so the keys keep the same rules
    // as the buttons.
    if (key->wVKey == VK_INSERT && GetDlgItem(IDC_ENTRIES_CREATE)->IsWindowEnabled())
        OnCreate();
    else if (key->wVKey == VK_DELETE && m_list.GetSelectedCount() > 0 &&
             GetDlgItem(IDC_ENTRIES_DELETE)->IsWindowEnabled())
        OnDelete();
}

void DlgCtrlEntries::UpdateButtons()
{
    // Copy needs exactly one selected row; Edit and Delete need at least one. All three, and
    // Create, stay off while editing is locked.
    const int selected = m_list.GetSelectedCount();
    const BOOL editable = !IsEditingLocked();
    GetDlgItem(IDC_ENTRIES_CREATE)->EnableWindow(editable);
    GetDlgItem(IDC_ENTRIES_COPY)->EnableWindow(editable && selected == 1);
    GetDlgItem(IDC_ENTRIES_EDIT)->EnableWindow(editable && selected > 0);
    GetDlgItem(IDC_ENTRIES_DELETE)->EnableWindow(!IsEditingLocked() && selected > 0);
    // Viewing heart rate data depends on the current entry, not the selection count.
    GetDlgItem(IDC_ENTRIES_VIEW_HR)->EnableWindow(m_pSelected && m_pSelected->TestFlag(VEntry::FlagHrmRecording));
}

void DlgCtrlEntries::UpdateStatus()
{
    CString text;
    // Shown rows counted against all entries of the sport, for example "5 <sport> trainings out of
    // 12 shown, 2 selected".
    const int shown = (int)m_rows.size();
    text.Format("%d %s %s out of %d shown", shown, SportName().GetString(), shown == 1 ? "training" : "trainings",
                (int)GetList()->GetCount());
    if (int selected = m_list.GetSelectedCount(); selected > 0) {
        CString more;
        more.Format(", %d selected", selected);
        text += more;
    }
    m_status.SetText(text);
}

void DlgCtrlEntries::UpdateTitle()
{
    CString title;
    title.Format("%s: %s", "Training entries", m_pDoc->GetSportName(m_nSport).GetString());
    SetWindowText(title);
}

void DlgCtrlEntries::Refresh()
{
    // Tabs, columns and title are left as they are; only the rows, status and buttons follow the
    // data.
    FillList();
    UpdateStatus();
    UpdateButtons();
}

std::vector<VEntry*> DlgCtrlEntries::SelectedEntries() const
{
    std::vector<VEntry*> entries;
    // Walks the selected rows in list order and skips rows whose entry has been deleted.
    for (int item = m_list.GetNextItem(-1, LVNI_SELECTED); item >= 0; item = m_list.GetNextItem(item, LVNI_SELECTED))
        if (VEntry* entry = reinterpret_cast<XRefEntry*>(m_list.GetItemData(item))->entry.Get())
            entries.push_back(entry);
    return entries;
}

// ---- commands

void DlgCtrlEntries::CreateNew(VEntry* source)
{
    // A null entry means nothing could be created, and nothing changes.
    VEntry* entry = CreateEntryObject(source, FALSE);
    if (!entry)
        return;
    // A copy drops the user values it took from the source and then gets the defaults, like a new
    // entry does. A new weight entry also starts from the last weight zones.
    if (source)
        entry->GetUserValues().RemoveAll();
    AddDefaultUserValues(entry);
    if (!source && m_nSport == VEntry::SportWeight)
        CopyLastWeightZones(entry);
    // The sheet runs in copy mode 1 for a copy and 0 for a new entry. On Cancel the entry was
    // never added to a list, so it is deleted here.
    if (!RunEntrySheet(entry, source ? 1 : 0)) {
        delete entry;
        return;
    }
    // Only an accepted entry is added. It then counts once for its user values and its objects'
    // last use, and becomes the selection for the refilled list.
    AddEntry(entry);
    CountUserValueUse(entry, 1);
    RememberObjectIds(entry);
    UpdateObjectsLastUse();
    m_pSelected = entry;
    m_bModified = TRUE;
    Refresh();
}

void DlgCtrlEntries::OnCreate() { CreateNew(nullptr); }

void DlgCtrlEntries::OnCopy()
{
    if (m_pSelected)
        CreateNew(m_pSelected);
}

void DlgCtrlEntries::OnEdit()
{
    BOOL changed = FALSE;
    for (VEntry* entry : SelectedEntries())
        changed = EditEntry(entry) || changed;
    if (changed)
        Refresh();
}

void DlgCtrlEntries::OnDelete()
{
    const std::vector<VEntry*> entries = SelectedEntries();
    if (entries.empty())
        return;
    VSetup& setup = m_pDoc->GetSetup();
    // With confirmation on, anything but Yes cancels the delete before anything changes.
    if (setup.IsOption(VSetup::OptConfirmDeleteEntries)) {
        CString question;
        question.Format("You have selected %d %s training entr%s.\nDo you want to delete them?", (int)entries.size(),
                        SportName().GetString(), entries.size() == 1 ? "y" : "ies");
        if (KiroApp().MessageBoxAsk(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
    }
    // Autosave stays suspended for the whole loop and resumes only after the user value counts are
    // rebuilt.
    setup.SetAutosaveSuspended(TRUE);
    int deleted = 0;
    VEntryList* list = GetList();
    for (VEntry* entry : entries) {
        const WORD id = entry->GetID();
        m_pDoc->GetSelectList().RemoveEntryFromGroups(id, m_nSport);
        // Only rides carry equipment, computer, puncture and wheel bookkeeping, keyed by the entry
        // id read before the loop removes the entry.
        if (m_nSport == VEntry::SportBiking) {
            m_pDoc->GetEquipmentList().UnmarkEntry(*entry, &m_pDoc->GetEquipmentTypeList());
            m_pDoc->GetComputerList().ClearUsage(id);
            m_pDoc->GetTireList().RemovePunctures(id);
            // The wheels forget the ride too, or a later ride with its id would start on them.
            m_pDoc->GetWheelList().ClearUsage(id);
        }
        ReleaseEntryCounts(*m_pDoc, *entry, m_pUserSport);
        // The entry's object ids are noted while it is still in the list, so the last use of its
        // objects can be recomputed after it is gone.
        RememberObjectIds(entry);
        list->DeleteEntry(entry);
        UpdateObjectsLastUse();
        ++deleted;
        m_bModified = TRUE;
    }
    // Per-sport counts are rebuilt once for all deleted entries, not once per entry.
    m_pDoc->GetUserValueList().CountPerSport();
    setup.SetAutosaveSuspended(FALSE);
    m_pSelected = nullptr;
    Refresh();
    KiroApp().MessageBoxAsk(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_FILES_DELETED, deleted, "training entries"),
                            MB_ICONINFORMATION);
}

void DlgCtrlEntries::ReleaseEntryCounts(CKiroDoc& doc, VEntry& entry, const VUserSport* sport)
{
    // Each user value use of the entry is decremented once. The user sport's object type count
    // drops only when the entry holds a non-zero id of that type.
    doc.GetUserValueList().CountEntryUses(entry, -1);
    if (sport && entry.GetObjectId(sport->GetObjectType()))
        doc.GetUserObjectList().AdjustTypeRefCount(sport->GetObjectType(), -1);
}

// The sports' managers change what the tabs show: a sport may be new, renamed or gone.
void DlgCtrlEntries::OnUserSports()
{
    // Nothing changes unless the user sports were edited. Tabs are always rebuilt, since a sport
    // may have been added, renamed or disabled.
    if (!m_pDoc->EditUserSports())
        return;
    m_bModified = TRUE;
    m_bUserSportsChanged = TRUE;
    FillTabs();
    // Only when a user sport is shown is it reselected, rebuilding its columns, rows and title,
    // and the selection is dropped.
    if (m_pUserSport) {
        m_pSelected = nullptr;
        SelectSport(m_nSport, TRUE);
    }
}

void DlgCtrlEntries::OnUserValues()
{
    BOOL selectionChanged = FALSE;
    if (m_pDoc->EditUserValues(&selectionChanged))
        m_bModified = TRUE;
    // A changed entry selection changes which rows are shown, so the list is rebuilt.
    if (selectionChanged) {
        m_bSelectionChanged = TRUE;
        Refresh();
    }
}

// The list shows the selected entries of the sport, so a new selection is a new list.
void DlgCtrlEntries::OnSelectEntries()
{
    // Only OK changes the list; the selection flag is raised for the caller after the rows are
    // rebuilt.
    if (CKiroDoc::SelectEntries(m_pDoc, m_nSport, TRUE) != IDOK)
        return;
    Refresh();
    m_bSelectionChanged = TRUE;
}

void DlgCtrlEntries::OnRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // The menu is for exactly one selected entry.
    if (m_list.GetSelectedCount() != 1 || !m_pSelected)
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_ENTRY_POPUP))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    // Menu positions 0 to 3 are start time, sleep, calories and delete heart rate data. The flags
    // store "no ...", so an item is checked when its flag is clear.
    popup->CheckMenuItem(0, MF_BYPOSITION | (m_pSelected->TestFlag(VEntry::FlagNoStartTime) ? MF_UNCHECKED : MF_CHECKED));
    popup->CheckMenuItem(1, MF_BYPOSITION | (m_pSelected->TestFlag(VEntry::FlagNoSleepTime) ? MF_UNCHECKED : MF_CHECKED));
    popup->CheckMenuItem(2, MF_BYPOSITION | (m_pSelected->TestFlag(VEntry::FlagNoCalories) ? MF_UNCHECKED : MF_CHECKED));
    popup->EnableMenuItem(3, MF_BYPOSITION |
                                 (m_pSelected->TestFlag(VEntry::FlagHrmRecording) ? MF_ENABLED : MF_GRAYED));
    CPoint point;
    GetCursorPos(&point);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, this);
}

void DlgCtrlEntries::ToggleEntryFlag(int bit)
{
    if (!m_pSelected)
        return;
    // Flips the flag on the current entry; no refresh follows, since no column shows these flags.
    m_pSelected->SetFlag(bit, !m_pSelected->TestFlag(bit));
    m_bModified = TRUE;
}

void DlgCtrlEntries::OnToggleStartTime() { ToggleEntryFlag(VEntry::FlagNoStartTime); }
void DlgCtrlEntries::OnToggleSleep() { ToggleEntryFlag(VEntry::FlagNoSleepTime); }
void DlgCtrlEntries::OnToggleCalories() { ToggleEntryFlag(VEntry::FlagNoCalories); }

void DlgCtrlEntries::OnViewHrData()
{
    // Loads a recording kept in monitor files first; one that failed to load shows nothing.
    const VHrExtMonitorData* data = m_pSelected ? m_pSelected->GetHrmData(FALSE) : nullptr;
    if (!data)
        return;
    DlgViewHrmSamples view(this);
    view.m_pData = data;
    view.DoModal();
}

void DlgCtrlEntries::OnDeleteHrmData()
{
    VHrExtMonitorData* data = m_pSelected ? m_pSelected->GetHrmData(FALSE) : nullptr;
    if (!data)
        return;
    // Only novice users are asked to confirm; anything but Yes keeps the data.
    if (m_pDoc->GetSetup().IsOption(VSetup::OptNoviceUser) &&
        KiroApp().MessageBox1(IDS_CONFIRM_DELETE, "heart rate data", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The recording flag is cleared along with the data, so the samples column goes empty and View
    // HR data is disabled after the refresh.
    data->ClearData();
    m_pSelected->SetFlag(VEntry::FlagHrmRecording, FALSE);
    Refresh();
    m_bModified = TRUE;
}
