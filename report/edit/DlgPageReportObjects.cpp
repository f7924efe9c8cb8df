/*
 * Lets the user tick which records a report template covers, either from one list or from one tab
 * per category. The pages keep no tick state of their own. The records' selection flags are set
 * from the template's id arrays when a list becomes current, shown and changed through the tick
 * list control, and read back into the arrays when the page or tab is left. Fill rebuilds the rows
 * whenever the flags change in bulk. LVN_GETDISPINFO supplies cell text on demand, and header
 * clicks re-sort through a static comparison fed a sort-info block.
 */
#include "report/edit/DlgPageReportObjects.h"

#include <cstring>

#include "core/VBaseList.h"
#include "core/VKiroObject.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "gui/afxcmn.h"
#include "log/VGoal.h"
#include "log/VUserValue.h"
#include "report/edit/ReportLayoutEdits.h"
#include "report/edit/ReportChoicePageIds.h"
#include "report/engine/VReport.h"

IMPLEMENT_DYNCREATE(DlgPageReportObjects, CPropertyPage)
IMPLEMENT_DYNAMIC(DlgPageReportTabObjects, CPropertyPage)
IMPLEMENT_DYNCREATE(DlgPageReportXObjects, DlgPageReportTabObjects)
IMPLEMENT_DYNCREATE(DlgPageReportMObjects, DlgPageReportTabObjects)

namespace object_pages_detail {

// The two columns every one-kind list starts with; the shared record text and comparison handle
// them.
const ListColumnInfo kNameColumns[] = {
    {"Name", LVCFMT_LEFT, 200, "The name of the object"},
    {"Created", LVCFMT_LEFT, 70, "The creation date for the object"},
};

struct KindColumns {
    int kind;
    ListColumnInfo columns[2];
};
// Extra columns per object kind. A kind with one extra column leaves its second entry zeroed,
// which ends the column list there.
const KindColumns kKindColumns[] = {
    {DlgPageReportObjects::kindTrainingTypes, {{"Training type", LVCFMT_LEFT, 210, "Type og training type"}}},
    {DlgPageReportObjects::kindTrails, {{"Trail type", LVCFMT_LEFT, 210, "Type of trail"}}},
    {DlgPageReportObjects::kindGoals, {{"Goal type", LVCFMT_LEFT, 210, "Type og goal"}}},
    {DlgPageReportObjects::kindReports,
     {{"Report type", LVCFMT_LEFT, 210, "Type of report"}, {"Style", LVCFMT_LEFT, 80, "The report style"}}},
    {DlgPageReportObjects::kindUserInformation, {{"Type", LVCFMT_LEFT, 100, "Type of variable"}}},
};

// Columns of the catalogue tab page, closed by the all-null entry that ends the list.
const ListColumnInfo kXColumns[] = {
    {"Name", LVCFMT_LEFT, 250, "The name of the object"},
    {"Created", LVCFMT_LEFT, 80, "The creation date for the object"},
    {"Status", LVCFMT_LEFT, 70, "The object enable status"},
    {"Sport", LVCFMT_LEFT, 80, "Which sport type the object is valid for"},
    {nullptr, 0, 0, nullptr},
};

// The maintenance tab page shows only name and creation date.
const ListColumnInfo kMColumns[] = {
    {"Name", LVCFMT_LEFT, 350, "The name of the object"},
    {"Created", LVCFMT_LEFT, 80, "The creation date for the object"},
    {nullptr, 0, 0, nullptr},
};

// The count labels stand out as the lists' own.
void StyleCount(CLabel& label, BOOL underline)
{
    label.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    if (underline)
        label.SetFontUnderline(TRUE);
}

} // namespace object_pages_detail

namespace opd = object_pages_detail;

// ---- the objects of one kind

BEGIN_MESSAGE_MAP(DlgPageReportObjects, CPropertyPage)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_OBJPAGE_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_OBJPAGE_LIST, OnItemChanged)
    ON_NOTIFY(TLN_TICKED, IDC_OBJPAGE_LIST, OnTicked)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_BN_CLICKED(IDC_OBJPAGE_SELECT_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_OBJPAGE_CLEAR, OnClear)
END_MESSAGE_MAP()

DlgPageReportObjects::DlgPageReportObjects() : CPropertyPage(IDD_REPORT_PAGE_OBJECTS) { m_sort.page = this; }

void DlgPageReportObjects::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OBJPAGE_LIST, m_list);
    DDX_Control(pDX, IDC_OBJPAGE_COUNT, m_count);
}

CString DlgPageReportObjects::KindText() const
{
    // Item m_nObjectKind of the folder-names table; the label and the count text both use it.
    return VStringTbl::ItemText(IDS_TBL_FOLDER_NAMES, m_nObjectKind, "");
}

CString DlgPageReportObjects::SportText(int sport) const
{
    // Sports 1 to 5 come from the built-in table at index sport-1, and 6 to 14 from the user names
    // at sport-6; e.g. sport 7 gives m_astrUserSports[1]. Any other value, 0 included, gives an
    // empty text.
    if (sport >= 1 && sport <= 5)
        return VStringTbl::ItemText(IDS_TBL_SPORTS, sport - 1, "");
    return sport >= 6 && sport <= 14 ? m_astrUserSports[sport - 6] : CString();
}

BOOL DlgPageReportObjects::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SetDlgItemText(IDC_OBJPAGE_LABEL, "&Defined " + KindText() + ":");
    // Ticks the records from the template's ids before Fill, so the first rows already show the
    // stored choice.
    if (m_pList && m_pIds)
        m_pList->SelectByIDs(*m_pIds);
    m_list.SetupTicks();
    // Slots 2 and 3 take the kind's extra columns and slot 4 stays zero as the terminator. A kind
    // that is not in kKindColumns leaves slot 2 zero, so its list has just name and creation date.
    ListColumnInfo columns[5] = {opd::kNameColumns[0], opd::kNameColumns[1]};
    for (const opd::KindColumns& extra : opd::kKindColumns)
        if (extra.kind == m_nObjectKind) {
            columns[2] = extra.columns[0];
            columns[3] = extra.columns[1];
        }
    m_list.SetupColumns(columns, nullptr, 0, 0);
    opd::StyleCount(m_count, FALSE);
    Fill();
    return TRUE;
}

void DlgPageReportObjects::Fill()
{
    m_list.DeleteAllItems();
    if (!m_pList)
        return;
    int row = 0;
    // Rows are numbered in list order but only for records that pass the sport filter, so a row
    // index does not match a list position.
    for (POSITION pos = m_pList->GetHeadPosition(); pos;) {
        VBase* record = VBaseList::RecordAt(m_pList->GetNext(pos));
        if (IsListed(*record, m_nSportFilter))
            m_list.InsertRecord(row++, record);
    }
    // Sorted with the current header choice, so a refill after Select all or Clear keeps the
    // user's order.
    m_list.SortItems(Compare, &m_sort);
    UpdateCount();
}

BOOL DlgPageReportObjects::IsListed(const VBase& record, int sportFilter)
{
    // Under a filter, a record that is not a VKiroObject is never listed here, unlike on the
    // catalogue tab page, which keeps those records and objects of sport 0.
    if (sportFilter == 0)
        return TRUE;
    const auto* object = dynamic_cast<const VKiroObject*>(&record);
    return object && object->GetSport() == sportFilter;
}

// Applies the same test as Fill without needing a list control.
int DlgPageReportObjects::CountListed(const VBaseList& list, int sportFilter)
{
    int count = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        count += IsListed(*VBaseList::RecordAt(list.GetNext(pos)), sportFilter) ? 1 : 0;
    return count;
}

void DlgPageReportObjects::UpdateCount()
{
    CString text;
    text.Format("%d %s", m_list.GetItemCount(), (LPCTSTR)KindText());
    // The selected count is taken from m_pList rather than from the rows shown.
    const int selected = m_pList ? m_pList->CountSelected(1) : 0;
    if (selected > 0) {
        CString more;
        more.Format(", %d selected", selected);
        text += more;
    }
    m_count.SetText(text);
}

CString DlgPageReportObjects::CellText(VBase& record, int column) const
{
    // Name and creation date columns, and any lower index, use the shared record text.
    if (column <= CKiroTickListCtrl::sortCreated)
        return CKiroTickListCtrl::RecordText(record, column, m_pSetup);
    switch (m_nObjectKind) {
    case kindTrainingTypes:
    case kindTrails: {
        const auto* object = dynamic_cast<const VKiroObject*>(&record);
        return object ? SportText(object->GetSport()) : CString();
    }
    case kindGoals: {
        const auto* goal = dynamic_cast<const VGoal*>(&record);
        return goal ? goal->GetKindText() : CString();
    }
    case kindReports: {
        const auto* report = dynamic_cast<const VReport*>(&record);
        if (!report)
            return CString();
        // Column 2 is the report type; any other column past the created one gets the style.
        if (column == 2)
            return report->GetTypeName();
        // A delimited template is listed by its text style.
        const int style = report->IsFlagSet(VReport::flagContinuous) ? 1 : report->IsFlagSet(VReport::flagHtml) ? 2 : 0;
        // Continuous wins when both flags are set; e.g. a template with only the HTML flag gets
        // kStyleNames[2], and one with neither flag gets kStyleNames[0].
        return ReportLayoutEdits::kStyleNames[style];
    }
    case kindUserInformation: {
        const auto* value = dynamic_cast<const VUserValue*>(&record);
        return value ? CString(value->GetTypeName()) : CString();
    }
    default: return CString();
    }
}

int CALLBACK DlgPageReportObjects::Compare(LPARAM left, LPARAM right, LPARAM infoParam)
{
    // info is m_sort, whose page pointer the constructor sets so that this static callback can
    // reach CellText.
    const auto* info = reinterpret_cast<const SortInfo*>(infoParam);
    if (info->column <= CKiroTickListCtrl::sortCreated)
        return CKiroTickListCtrl::CompareRecords(left, right, infoParam);
    const CString a = info->page->CellText(*reinterpret_cast<VBase*>(left), info->column);
    const CString b = info->page->CellText(*reinterpret_cast<VBase*>(right), info->column);
    // Later columns compare their cell texts with strcmp; the ascending flag picks the direction
    // passed to ListOrder.
    return ListOrder(std::strcmp(a, b), 0, info->ascending ? 1 : -1);
}

void DlgPageReportObjects::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    auto* record = reinterpret_cast<VBase*>(info->item.lParam);
    // Text is made only when the list asks for it, from the record pointer stored as the item's
    // data.
    if ((info->item.mask & LVIF_TEXT) && record)
        info->item.pszText = m_list.KeepDisplayText(CellText(*record, info->item.iSubItem));
}

void DlgPageReportObjects::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
}

void DlgPageReportObjects::OnTicked(NMHDR*, LRESULT* result)
{
    *result = 0;
    // A tick changes a record's flag, so the selected part of the count is redone.
    UpdateCount();
}

void DlgPageReportObjects::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // Compare reads the column and direction from m_sort after Click has taken the header index.
    m_sort.Click(reinterpret_cast<const NMHEADER*>(header)->iItem);
    m_list.SortItems(Compare, &m_sort);
}

void DlgPageReportObjects::OnSelectAll()
{
    // Changes the flags on m_pList, not the rows; Fill then rebuilds the rows and the count from
    // those flags.
    if (m_pList)
        m_pList->SelectAll(1);
    Fill();
}

void DlgPageReportObjects::OnClear()
{
    if (m_pList)
        m_pList->SelectAll(0);
    Fill();
}

BOOL DlgPageReportObjects::OnKillActive()
{
    // When the base refuses, the page stays open and the ids stay unchanged.
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    if (m_pList && m_pIds) {
        // The ids are rebuilt from the flags rather than merged, so earlier ids not selected now
        // are gone.
        m_pIds->RemoveAll();
        m_pList->GetSelectedIDs(*m_pIds, FALSE, 0);
    }
    return TRUE;
}

// ---- the objects of several categories

BEGIN_MESSAGE_MAP(DlgPageReportTabObjects, CPropertyPage)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_OBJPAGE_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_OBJPAGE_LIST, OnItemChanged)
    ON_NOTIFY(TLN_TICKED, IDC_OBJPAGE_LIST, OnTicked)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_NOTIFY(TCN_SELCHANGE, IDC_OBJPAGE_TABS, OnTabChanged)
    ON_BN_CLICKED(IDC_OBJPAGE_SELECT_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_OBJPAGE_DESELECT_ALL, OnDeselectAll)
END_MESSAGE_MAP()

DlgPageReportTabObjects::DlgPageReportTabObjects(UINT templateId, UINT categoryTable, int firstCategory)
    : CPropertyPage(templateId), m_nCategoryTable(categoryTable), m_nFirstCategory(firstCategory)
{
}

void DlgPageReportTabObjects::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OBJPAGE_TABS, m_tabs);
    DDX_Control(pDX, IDC_OBJPAGE_LIST, m_list);
    DDX_Control(pDX, IDC_OBJPAGE_TAB_COUNT, m_count);
}

int CALLBACK DlgPageReportTabObjects::SortCompare(LPARAM left, LPARAM right, LPARAM info)
{
    // Delegates wholly to the shared record comparison; these pages have no page-specific columns.
    return CKiroTickListCtrl::CompareRecords(left, right, info);
}

BOOL DlgPageReportTabObjects::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_list.SetupTicks();
    m_list.SetupColumns(m_pColumns, nullptr, 0, 0);
    opd::StyleCount(m_count, TRUE);
    // Each tab carries its category, so a category without a list costs only its tab.
    for (int category = m_nFirstCategory; category < kCategories; ++category) {
        if (!m_pLists[category])
            continue;
        // Tab index and category differ once a category is skipped; e.g. with lists only in
        // categories 0 and 2, tab 1 carries category 2, which is why the category goes in the
        // item's lParam.
        const int tab = m_tabs.GetItemCount();
        m_tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, tab, VStringTbl::ItemText(m_nCategoryTable, category, ""), 0,
                          (LPARAM)category);
        // The first category with a list becomes current and gets its ticks; the others are ticked
        // only when their tab is chosen.
        if (m_nCurrent < 0) {
            m_tabs.SetCurSel(tab);
            MakeCurrent(category);
        }
    }
    // Runs even when no category has a list, leaving the list empty and the count blank.
    Fill();
    return TRUE;
}

void DlgPageReportTabObjects::MakeCurrent(int category)
{
    m_nCurrent = category;
    // The flags are set from the ids on each switch, so between visits the array, not the flags,
    // carries a category's choice.
    if (m_pLists[category] && m_pIds[category])
        m_pLists[category]->SelectByIDs(*m_pIds[category]);
}

void DlgPageReportTabObjects::StoreCurrent()
{
    // There is nothing to store before a category is current, or when it lacks a list or an id
    // array.
    if (m_nCurrent < 0 || !m_pLists[m_nCurrent] || !m_pIds[m_nCurrent])
        return;
    m_pIds[m_nCurrent]->RemoveAll();
    m_pLists[m_nCurrent]->GetSelectedIDs(*m_pIds[m_nCurrent], FALSE, 0);
}

void DlgPageReportTabObjects::Fill()
{
    m_list.DeleteAllItems();
    // m_nCurrent stays -1 when no tab was added.
    VBaseList* list = m_nCurrent >= 0 ? m_pLists[m_nCurrent] : nullptr;
    if (list) {
        int row = 0;
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            VBase* record = VBaseList::RecordAt(list->GetNext(pos));
            if (IsListed(*record))
                m_list.InsertRecord(row++, record);
        }
        m_list.SortItems(SortCompare, &m_sort);
    }
    UpdateCount();
}

void DlgPageReportTabObjects::UpdateCount()
{
    VBaseList* list = m_nCurrent >= 0 ? m_pLists[m_nCurrent] : nullptr;
    // The count covers the current category's whole list, not just the rows IsListed lets through.
    m_count.SetText(list ? CKiroTickListCtrl::CountText(*list) : CString());
}

void DlgPageReportTabObjects::OnTabChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    TCITEM item{};
    item.mask = TCIF_PARAM;
    // The item's lParam holds the category; choosing the current one again does nothing.
    if (!m_tabs.GetItem(m_tabs.GetCurSel(), &item) || (int)item.lParam == m_nCurrent)
        return;
    // Stores the old category's ticks before MakeCurrent overwrites m_nCurrent; otherwise they
    // would be lost.
    StoreCurrent();
    MakeCurrent((int)item.lParam);
    Fill();
}

void DlgPageReportTabObjects::MarkAll(BYTE value)
{
    // Changes only the current category's flags; other tabs keep theirs.
    if (m_nCurrent >= 0 && m_pLists[m_nCurrent])
        m_pLists[m_nCurrent]->SelectAll(value);
    Fill();
}

void DlgPageReportTabObjects::OnSelectAll() { MarkAll(1); }
void DlgPageReportTabObjects::OnDeselectAll() { MarkAll(0); }

void DlgPageReportTabObjects::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    auto* record = reinterpret_cast<VBase*>(info->item.lParam);
    if ((info->item.mask & LVIF_TEXT) && record)
        info->item.pszText = m_list.KeepDisplayText(CKiroTickListCtrl::RecordText(*record, info->item.iSubItem, m_pSetup));
}

void DlgPageReportTabObjects::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
}

void DlgPageReportTabObjects::OnTicked(NMHDR*, LRESULT* result)
{
    *result = 0;
    UpdateCount();
}

void DlgPageReportTabObjects::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_sort.Click(reinterpret_cast<const NMHEADER*>(header)->iItem);
    m_list.SortItems(SortCompare, &m_sort);
}

BOOL DlgPageReportTabObjects::OnKillActive()
{
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    // Only the current category needs storing, because each other category was stored when its tab
    // was left.
    StoreCurrent();
    return TRUE;
}

DlgPageReportXObjects::DlgPageReportXObjects()
    : DlgPageReportTabObjects(IDD_REPORT_PAGE_XOBJECTS, IDS_TBL_OBJECT_KIND_NAMES, 0)
{
    // The catalogue page starts at category 0 and shows name, creation date, status and sport.
    m_pColumns = opd::kXColumns;
}

BOOL DlgPageReportXObjects::IsListed(VBase& record) const
{
    if (m_nSportFilter == 0)
        return TRUE;
    const auto* object = dynamic_cast<const VKiroObject*>(&record);
    // Under a filter, records that are not VKiroObjects and objects of sport 0 stay listed along
    // with those of the chosen sport.
    return !object || object->GetSport() == 0 || object->GetSport() == m_nSportFilter;
}

DlgPageReportMObjects::DlgPageReportMObjects()
    : DlgPageReportTabObjects(IDD_REPORT_PAGE_MOBJECTS, IDS_TBL_MAINT_OBJECT_KINDS, 1)
{
    // Maintenance categories start at 1, so category 0 never gets a tab here.
    m_pColumns = opd::kMColumns;
}
