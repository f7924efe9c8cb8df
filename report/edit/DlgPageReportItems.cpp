/*
 * Base class for the pages that list a template's items. A derived page supplies the items and
 * their text through the pure virtuals, and this class runs the two lists and the buttons. The
 * selection is kept as an item pointer plus that item's index among all items. Each list row
 * carries its item pointer as data, and its text is fetched on demand. After every add, remove or
 * move, FillList rebuilds the rows and restores the selection first, then Refresh updates the
 * buttons and labels from the corrected index.
 */
#include "report/edit/DlgPageReportItems.h"

#include "core/KiroServices.h"
#include "report/edit/ReportTemplateIds.h"

BEGIN_MESSAGE_MAP(DlgPageReportItems, CPropertyPage)
    ON_LBN_SELCHANGE(IDC_TEMPLATE_AVAILABLE, OnAvailableChange)
    ON_LBN_DBLCLK(IDC_TEMPLATE_AVAILABLE, OnAvailableDoubleClick)
    ON_BN_CLICKED(IDC_TEMPLATE_ADD, OnAdd)
    ON_BN_CLICKED(IDC_TEMPLATE_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_TEMPLATE_UP, OnUp)
    ON_BN_CLICKED(IDC_TEMPLATE_DOWN, OnDown)
    ON_BN_CLICKED(IDC_TEMPLATE_FORMAT, OnFormat)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TEMPLATE_INCLUDED, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_TEMPLATE_INCLUDED, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_TEMPLATE_INCLUDED, OnListDoubleClick)
    ON_NOTIFY(LVN_KEYDOWN, IDC_TEMPLATE_INCLUDED, OnListKey)
END_MESSAGE_MAP()

DlgPageReportItems::DlgPageReportItems(UINT templateId, const XItemsSetup& setup)
    : CPropertyPage(templateId), m_nTemplateId(templateId), m_setup(setup)
{
}

DlgPageReportItems::~DlgPageReportItems() = default;

BOOL DlgPageReportItems::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_help.Attach(this, m_nTemplateId);
    m_list.SubclassDlgItem(IDC_TEMPLATE_INCLUDED, this);
    m_available.SubclassDlgItem(IDC_TEMPLATE_AVAILABLE, this);
    m_count.SubclassDlgItem(m_setup.countLabel, this);
    m_tips.Create(this);
    m_tips.AddTool(GetDlgItem(IDC_TEMPLATE_ADD), m_setup.addTip);
    m_tips.AddTool(GetDlgItem(IDC_TEMPLATE_REMOVE), m_setup.removeTip);
    // Column widths are read from m_pValueList under the page's key here and written back in
    // OnKillActive.
    m_list.SetupColumns(m_setup.columns, m_pValueList, m_setup.widthKey, LIST_WIDTH_KEY);
    m_count.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    return TRUE;
}

BOOL DlgPageReportItems::PreTranslateMessage(MSG* pMsg)
{
    m_tips.RelayEvent(pMsg);
    return CPropertyPage::PreTranslateMessage(pMsg);
}

BOOL DlgPageReportItems::OnSetActive()
{
    // Accepting an empty template counts for this visit of the page only.
    if (m_pEmptyAccepted)
        *m_pEmptyAccepted = 0;
    return CPropertyPage::OnSetActive();
}

BOOL DlgPageReportItems::OnKillActive()
{
    m_list.SaveColumnWidths(m_pValueList, m_setup.widthKey, LIST_WIDTH_KEY);
    return CPropertyPage::OnKillActive();
}

// Asks only when asked to and the template has no items. Yes sets the sheet's flag and lets the
// page go; No keeps the page and leaves the flag alone.
BOOL DlgPageReportItems::ConfirmNotEmpty(BOOL ask, LPCTSTR kind)
{
    if (!ask || GetItemCount() != 0)
        return TRUE;
    if (KiroApp().MessageBox1(IDS_NOTHING_INCLUDED, kind, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    if (m_pEmptyAccepted)
        *m_pEmptyAccepted = 1;
    return TRUE;
}

void DlgPageReportItems::Offer(LPCTSTR caption, const void* definition)
{
    // The definition pointer is stored as the new row's data; OnAvailableChange hands it back as
    // m_pSelDef.
    m_available.SetItemDataPtr(m_available.AddString(caption), const_cast<void*>(definition));
}

int DlgPageReportItems::IndexOf(const void* item) const
{
    // A linear search among all items, hidden ones included; a null item gives -1.
    for (int i = 0; item && i < GetItemCount(); ++i)
        if (GetItemAt(i) == item)
            return i;
    return -1;
}

void DlgPageReportItems::FillList()
{
    m_list.DeleteAllItems();
    int row = 0;
    // Rows skip unlisted items, so row and item indexes can differ. With item 1 hidden, rows 0, 1
    // and 2 hold items 0, 2 and 3, which is why the index is taken from IndexOf. Row text is asked
    // for later through OnGetDispInfo.
    for (int i = 0; i < GetItemCount(); ++i)
        if (IsListed(i))
            m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, row++, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)GetItemAt(i));
    const int index = IndexOf(m_pSelItem);
    // The selection survives only if the item still exists, is listed and can be selected in the
    // list; otherwise both fields are cleared.
    if (index >= 0 && IsListed(index) && m_list.SelectItemByData(m_pSelItem) >= 0) {
        m_nSelItem = index;
    } else {
        m_pSelItem = nullptr;
        m_nSelItem = -1;
    }
}

void DlgPageReportItems::UpdateButtons()
{
    const int count = GetItemCount();
    const BOOL selected = HasSelection();
    GetDlgItem(IDC_TEMPLATE_ADD)->EnableWindow(m_pSelDef != nullptr);
    GetDlgItem(IDC_TEMPLATE_REMOVE)->EnableWindow(selected);
    GetDlgItem(IDC_TEMPLATE_FORMAT)->EnableWindow(CanFormat());
    // Uses the index among all items; with 3 items and item 2 selected, Up is enabled and Down is
    // disabled.
    GetDlgItem(IDC_TEMPLATE_UP)->EnableWindow(selected && m_nSelItem > 0 && count > 1);
    GetDlgItem(IDC_TEMPLATE_DOWN)->EnableWindow(selected && m_nSelItem < count - 1);
    UpdateOwnButtons();
}

void DlgPageReportItems::Refresh()
{
    UpdateButtons();
    UpdateLabels();
}

void DlgPageReportItems::OnAvailableChange()
{
    const int index = m_available.GetCurSel();
    m_pSelDef = index >= 0 ? m_available.GetItemDataPtr(index) : nullptr;
    UpdateButtons();
}

void DlgPageReportItems::OnAvailableDoubleClick()
{
    OnAvailableChange();
    // Adds only when the double click landed on a row.
    if (m_pSelDef)
        OnAdd();
}

void DlgPageReportItems::OnAdd()
{
    // When AddItem returns FALSE, the chosen row and the included list stay as they were.
    if (!m_pSelDef || !AddItem(m_pSelDef))
        return;
    // Clearing the choice disables Add until another row is picked.
    m_pSelDef = nullptr;
    m_available.SetCurSel(-1);
    FillList();
    Refresh();
}

void DlgPageReportItems::OnRemove()
{
    if (!m_pSelItem || !RemoveSelected())
        return;
    m_pSelItem = nullptr;
    m_nSelItem = -1;
    FillList();
    Refresh();
}

void DlgPageReportItems::Move(int step)
{
    // MoveItem gets indexes among all items, not row numbers. FillList then selects the same item
    // again and recomputes its index.
    if (!m_pSelItem || !MoveItem(m_nSelItem, m_nSelItem + step))
        return;
    FillList();
    Refresh();
}

void DlgPageReportItems::OnUp() { Move(-1); }

void DlgPageReportItems::OnDown() { Move(1); }

void DlgPageReportItems::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    // Only text requests for rows that carry an item are answered.
    if (!(info->item.mask & LVIF_TEXT) || !info->item.lParam)
        return;
    info->item.pszText =
        m_list.KeepDisplayText(ItemText((const void*)info->item.lParam, info->item.iItem, info->item.iSubItem));
}

void DlgPageReportItems::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(pNMHDR));
    // While the list reports it is still selecting, nothing is updated. Otherwise the selection is
    // taken from the focused row.
    if (m_list.IsSelecting())
        return;
    // The focus row counts only when some row is selected, so clearing the selection also clears
    // m_pSelItem.
    const int focus = m_list.GetSelectedCount() > 0 ? m_list.GetFocusItem() : -1;
    m_pSelItem = focus >= 0 ? reinterpret_cast<void*>(m_list.GetItemData(focus)) : nullptr;
    m_nSelItem = IndexOf(m_pSelItem);
    Refresh();
}

void DlgPageReportItems::OnListDoubleClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_pSelItem)
        OnIncludedDoubleClick();
}

void DlgPageReportItems::OnListKey(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // The Delete key acts like the Remove button, and only when an item is selected.
    if (reinterpret_cast<NMLVKEYDOWN*>(pNMHDR)->wVKey == VK_DELETE && m_pSelItem)
        OnRemove();
}
