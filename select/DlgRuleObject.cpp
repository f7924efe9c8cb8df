/*
 * Edits a rule whose criterion is a set of record ids, using the records' selection flags as the
 * ticks. OnInitDialog saves the current flags and then selects each record whose id the rule
 * holds, before the list is built. FillList shows the records that pass the sport filter, sorted
 * by m_sort. Ticks, select-all and header clicks refresh the count label and the OK button through
 * UpdateStatus and UpdateControls. OnOK turns each record's flag, shown or hidden, into an added
 * or removed id before the shared checks run, and the destructor restores the saved flags.
 */
#include "select/DlgRuleObject.h"

#include "core/VBaseList.h"
#include "core/VKiroObject.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "log/VRule.h"
#include "select/RuleEditorIds.h"

IMPLEMENT_DYNAMIC(DlgRuleObject, DlgRuleEditor)

BEGIN_MESSAGE_MAP(DlgRuleObject, DlgRuleEditor)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_RULE_OBJECT_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_RULE_OBJECT_LIST, OnItemChanged)
    ON_NOTIFY(TLN_TICKED, IDC_RULE_OBJECT_LIST, OnTicked)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_BN_CLICKED(IDC_RULE_SELECT_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_RULE_DESELECT_ALL, OnDeselectAll)
END_MESSAGE_MAP()

namespace rule_object_detail {

// The key under which this list's column widths are stored in the value store; WidthKey keeps the
// two column layouts apart.
constexpr WORD kColumnKey = 1034;
// Each column index equals a tick-list sort id, so a clicked header index can go straight to
// m_sort.
enum Column : int {
    colName = CKiroTickListCtrl::sortName,
    colCreated = CKiroTickListCtrl::sortCreated,
    colStatus = CKiroTickListCtrl::sortStatus,
    colSport = CKiroTickListCtrl::sortSport,
};
const ListColumnInfo kObjectColumns[] = {
    {"Name", LVCFMT_LEFT, 250, "The name of the object"},
    {"Created", LVCFMT_LEFT, 80, "The creation date for the object"},
    {"Status", LVCFMT_LEFT, 70, "The object enable status"},
    {"Sport", LVCFMT_LEFT, 80, "Which sport type the object is valid for"},
    {nullptr, 0, 0, nullptr},
};
// Without the sport filter only two columns are shown, with a wider name column.
const ListColumnInfo kRecordColumns[] = {
    {"Name", LVCFMT_LEFT, 350, "The name of the object"},
    {"Created", LVCFMT_LEFT, 80, "The creation date for the object"},
    {nullptr, 0, 0, nullptr},
};

} // namespace rule_object_detail

namespace rod = rule_object_detail;

DlgRuleObject::DlgRuleObject(CWnd* parent) : DlgRuleEditor(IDD_RULE_OBJECT, IDC_RULE_RADIO_1, TRUE, parent) {}

// The flags go back however the dialog ended, also when a handler threw.
DlgRuleObject::~DlgRuleObject()
{
    // The flags are restored only when OnInitDialog saved them, so a dialog that was never shown
    // leaves the list alone.
    if (m_pList && m_bSaved)
        m_pList->SelectByIDs(m_savedIds);
}

void DlgRuleObject::DoDataExchange(CDataExchange* pDX)
{
    DlgRuleEditor::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RULE_OBJECT_LIST, m_list);
    DDX_Control(pDX, IDC_RULE_STATUS, m_status);
}

int DlgRuleObject::WidthKey() const { return m_bSportFilter ? LIST_WIDTH_KEY_SECOND : LIST_WIDTH_KEY; }

BOOL DlgRuleObject::OnInitDialog()
{
    if (m_pList) {
        // The flags are saved before the rule's ids are ticked, so the flags restored later are
        // the caller's.
        m_pList->GetSelectedIDs(m_savedIds, TRUE, 0);
        m_bSaved = TRUE;
        for (POSITION pos = m_pList->GetHeadPosition(); pos;) {
            VBase* record = VBaseList::RecordAt(m_pList->GetNext(pos));
            if (m_pRule->HasId(record->GetID()))
                record->SetSelected(1);
        }
    }
    DlgRuleEditor::OnInitDialog();
    CString caption, type;
    GetWindowText(caption);
    type.Format("In list of %s", m_pRule->GetCriterionName());
    SetWindowText(caption + ": " + type);
    SetUpRuleControls();
    m_list.SetupTicks();
    // The column set and the width key both follow the sport filter, so the two layouts keep
    // separate widths.
    m_list.SetupColumns(m_bSportFilter ? rod::kObjectColumns : rod::kRecordColumns, m_pValueList, rod::kColumnKey, WidthKey());
    FillList();
    m_status.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    UpdateStatus();
    UpdateControls();
    return TRUE;
}

BOOL DlgRuleObject::IsListed(VBase& record) const
{
    if (!m_bSportFilter)
        return TRUE;
    const auto* object = dynamic_cast<const VKiroObject*>(&record);
    // A record that is not an object, or an object of no sport (0), is always listed; an object of
    // another sport is hidden but keeps its flag.
    return !object || object->GetSport() == 0 || object->GetSport() == m_nSport;
}

void DlgRuleObject::FillList()
{
    m_list.DeleteAllItems();
    VBase* firstTicked = nullptr;
    int row = 0;
    // With no list the loop never runs, and the list stays empty.
    for (POSITION pos = m_pList ? m_pList->GetHeadPosition() : nullptr; pos;) {
        VBase* record = VBaseList::RecordAt(m_pList->GetNext(pos));
        if (!IsListed(*record))
            continue;
        m_list.InsertRecord(row++, record);
        // The first ticked record in list order is scrolled into view, and only on the first fill;
        // later fills, after select-all, do not scroll to it.
        if (!firstTicked && record->IsSelected())
            firstTicked = record;
    }
    m_list.SortItems(CKiroTickListCtrl::CompareRecords, &m_sort);
    if (m_bFirstFill && firstTicked)
        m_list.EnsureVisible(m_list.FindItemByData(firstTicked), FALSE);
    m_bFirstFill = FALSE;
}

void DlgRuleObject::UpdateStatus()
{
    if (m_pList)
        m_status.SetText(CKiroTickListCtrl::CountText(*m_pList));
}

// A negated rule with an empty list is allowed: it matches every entry.
void DlgRuleObject::UpdateControls()
{
    UpdateRuleButtons();
    // The scan stops at the first selected record, and records hidden by the sport filter count
    // too.
    BOOL any = IsDlgButtonChecked(IDC_RULE_NEGATE) == BST_CHECKED;
    for (POSITION pos = m_pList ? m_pList->GetHeadPosition() : nullptr; pos && !any;)
        any = VBaseList::RecordAt(m_pList->GetNext(pos))->IsSelected();
    GetDlgItem(IDOK)->EnableWindow(any);
}

CString DlgRuleObject::CellText(VBase& record, int column) const
{
    return CKiroTickListCtrl::RecordText(record, column, m_pSetup);
}

void DlgRuleObject::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    auto* record = reinterpret_cast<VBase*>(info->item.lParam);
    // lParam is read as the record; a null record or a request without text leaves the item
    // unchanged.
    if ((info->item.mask & LVIF_TEXT) && record)
        info->item.pszText = m_list.KeepDisplayText(CellText(*record, info->item.iSubItem));
}

void DlgRuleObject::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
}

void DlgRuleObject::OnTicked(NMHDR*, LRESULT* result)
{
    *result = 0;
    UpdateStatus();
    UpdateControls();
}

void DlgRuleObject::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* click = reinterpret_cast<NMHEADER*>(header);
    // iButton 0 is the left mouse button, so other clicks leave the order alone.
    if (click->iButton != 0)
        return;
    m_sort.Click(click->iItem);
    m_list.SortItems(CKiroTickListCtrl::CompareRecords, &m_sort);
}

void DlgRuleObject::SelectAllRecords(BYTE value)
{
    // Every record's flag changes, hidden ones included; the list is then refilled so the ticks
    // show the new flags.
    if (m_pList)
        m_pList->SelectAll(value);
    FillList();
    UpdateStatus();
    UpdateControls();
}

void DlgRuleObject::OnSelectAll() { SelectAllRecords(1); }

void DlgRuleObject::OnDeselectAll() { SelectAllRecords(0); }

void DlgRuleObject::OnOK()
{
    // Every record of m_pList is visited, not only the listed rows, so the ids of hidden records
    // follow their flags too.
    for (POSITION pos = m_pList ? m_pList->GetHeadPosition() : nullptr; pos;) {
        const VBase* record = VBaseList::RecordAt(m_pList->GetNext(pos));
        if (record->IsSelected())
            m_pRule->AddId(record->GetID());
        else
            m_pRule->RemoveId(record->GetID());
    }
    // The id list is already written when CheckRule refuses, and the dialog stays open with the
    // rule changed.
    if (!CheckRule(FALSE))
        return;
    StoreRule();
    // Column widths are saved only on OK.
    m_list.SaveColumnWidths(m_pValueList, rod::kColumnKey, WidthKey());
    EndDialog(IDOK);
}
