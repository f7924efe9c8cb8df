/*
 * Edits a bike's chainwheel count and tooth sizes in a working copy and writes them into the bike
 * only on OK. OnInitDialog copies the bike's sizes into m_sizes and sets m_nShown. After that, the
 * count field moves m_nShown while m_sizes keeps the entries beyond it, and the size field edits
 * the selected row's entry. The list holds no text of its own: each row's lParam is its index, and
 * OnGetDispInfo formats the text when the list asks. m_bChanged collects every real change, so OK
 * writes and Cancel asks only after one.
 */
#include "manage/equipment/DlgBikeGearing.h"

#include <algorithm>

#include "core/KiroServices.h"
#include "equipment/VBike.h"
#include "gui/afxcmn.h"
#include "manage/equipment/GearingIds.h"

namespace bike_gearing_detail {

// Widths are not stored.
const ListColumnInfo kColumns[] = {
    {"Wheel #", LVCFMT_LEFT, 80, "The chainwheel number"},
    {"Size", LVCFMT_RIGHT, 50, "Number of teeth"},
    {nullptr, 0, -1, nullptr},
};

// A new chainwheel has one tooth until the user gives it its size.
constexpr WORD kNewSize = 1;

} // namespace bike_gearing_detail

using namespace bike_gearing_detail;

BEGIN_MESSAGE_MAP(DlgBikeGearing, CDialog)
    ON_EN_CHANGE(IDC_GEARING_COUNT, OnCountChanged)
    ON_EN_CHANGE(IDC_GEARING_SIZE, OnSizeChanged)
    ON_BN_CLICKED(IDC_GEARING_UPDATE, OnUpdate)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_GEARING_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_GEARING_LIST, OnItemChanged)
END_MESSAGE_MAP()

DlgBikeGearing::DlgBikeGearing(CWnd* parent) : CDialog(IDD_BIKE_GEARING, parent) {}

void DlgBikeGearing::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GEARING_COUNT, m_countEdit);
    DDX_Control(pDX, IDC_GEARING_SIZE, m_sizeEdit);
    DDX_Control(pDX, IDC_GEARING_LIST, m_list);
}

BOOL DlgBikeGearing::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The spins and the edits get the same bounds, so clicking and typing keep to the same range.
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_GEARING_COUNT_SPIN))->SetRange32(1, kMaxChainwheels);
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_GEARING_SIZE_SPIN))->SetRange32(1, kMaxTeeth);
    m_countEdit.SetRange(1, kMaxChainwheels, TRUE);
    m_sizeEdit.SetRange(1, kMaxTeeth, TRUE);
    m_list.SetupColumns(kColumns, nullptr, 0, LIST_WIDTH_KEY);
    m_sizes.clear();
    if (m_pBike) {
        for (int i = 0; i < m_pBike->GetChainwheelCount(); ++i)
            m_sizes.push_back(m_pBike->GetChainwheel(i));
        m_countEdit.SetValue(m_pBike->GetChainwheelCount());
    }
    // A bike without chainwheels shows the one the field starts with.
    m_nShown = std::max(m_countEdit.GetValue(), 1);
    // Pads with one-tooth wheels up to the count shown; a bike with no chainwheels gets sizes {1}.
    if ((int)m_sizes.size() < m_nShown)
        m_sizes.resize((size_t)m_nShown, kNewSize);
    // The setup itself, the padding included, is not a change by the user.
    m_bChanged = FALSE;
    FillList();
    ShowSelectedSize();
    return TRUE;
}

void DlgBikeGearing::FillList()
{
    m_list.DeleteAllItems();
    for (int row = 0; row < m_nShown; ++row)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, row, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)row);
    // A selection past the new count is dropped. For example, with row 4 selected and the count
    // lowered to 3, nothing stays selected.
    if (m_nSelected >= 0 && m_list.SelectItemByData((const void*)(INT_PTR)m_nSelected) < 0)
        m_nSelected = -1;
}

void DlgBikeGearing::ShowSelectedSize()
{
    BOOL selected = m_nSelected >= 0;
    GetDlgItem(IDC_GEARING_SIZE_LABEL)->EnableWindow(selected);
    m_sizeEdit.EnableWindow(selected);
    GetDlgItem(IDC_GEARING_SIZE_SPIN)->EnableWindow(selected);
    m_sizeEdit.SetValue(selected ? m_sizes[(size_t)m_nSelected] : kNewSize);
}

void DlgBikeGearing::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    *result = 0;
    // The row's lParam is its index into m_sizes; an index outside it shows nothing.
    int row = (int)info->item.lParam;
    if (!(info->item.mask & LVIF_TEXT) || row < 0 || row >= (int)m_sizes.size())
        return;
    CString text;
    // Column 0 shows the 1-based wheel number and column 1 the teeth, so row 0 with 50 teeth reads
    // "1" and "50".
    text.Format("%d", info->item.iSubItem == 0 ? row + 1 : (int)m_sizes[(size_t)row]);
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgBikeGearing::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_list.IsSelecting())
        return;
    // The list inserts rows in index order, so the focused item's index is also its place in
    // m_sizes.
    m_nSelected = m_list.GetSelectedCount() > 0 ? m_list.GetFocusItem() : -1;
    ShowSelectedSize();
}

void DlgBikeGearing::OnCountChanged()
{
    int count = m_countEdit.GetValue();
    // Ignores changes before setup (m_nShown is still -1) and a cleared or zero field.
    if (m_nShown < 0 || count < 1)
        return;
    // Grows only, so sizes hidden by a lower count come back when the count rises again.
    if ((int)m_sizes.size() < count)
        m_sizes.resize((size_t)count, kNewSize);
    if (count != m_nShown)
        m_bChanged = TRUE;
    m_nShown = count;
    FillList();
    ShowSelectedSize();
}

void DlgBikeGearing::OnSizeChanged()
{
    int size = m_sizeEdit.GetValue();
    if (m_nSelected < 0 || m_nSelected >= m_nShown || size < 1)
        return;
    WORD& held = m_sizes[(size_t)m_nSelected];
    // Writing back the size it already holds is no change, as when ShowSelectedSize fills the
    // field.
    if (held == (WORD)size)
        return;
    held = (WORD)size;
    m_bChanged = TRUE;
    m_list.Update(m_nSelected);
}

void DlgBikeGearing::OnUpdate()
{
    // Keeps the selected size, not its row, so the selection can follow the value through the
    // sort.
    int selectedSize = m_nSelected >= 0 ? m_sizes[(size_t)m_nSelected] : -1;
    // A new order is a change like any other: OK stores it and Cancel asks first.
    if (!std::is_sorted(m_sizes.begin(), m_sizes.begin() + m_nShown, std::greater<WORD>()))
        m_bChanged = TRUE;
    // Sorts only the rows shown, largest first; hidden sizes keep their places. For example, 34,
    // 50, 1 becomes 50, 34, 1.
    std::stable_sort(m_sizes.begin(), m_sizes.begin() + m_nShown, std::greater<WORD>());
    if (selectedSize >= 0) {
        // With equal sizes the selection goes to the first of them, so selecting the second 39 of
        // 50, 39, 39 ends on row 1.
        auto first = std::find(m_sizes.begin(), m_sizes.begin() + m_nShown, (WORD)selectedSize);
        m_nSelected = (int)(first - m_sizes.begin());
    }
    FillList();
    ShowSelectedSize();
}

void DlgBikeGearing::OnOK()
{
    if (m_bChanged && m_pBike) {
        m_pBike->SetChainwheelCount((WORD)m_nShown);
        for (int i = m_nShown - 1; i >= 0; --i)
            m_pBike->SetChainwheel(i, m_sizes[(size_t)i]);
        // IsModified is set only when OK actually wrote into the bike.
        m_bModified = TRUE;
    }
    CDialog::OnOK();
}

void DlgBikeGearing::OnCancel()
{
    // Only answering Yes discards the changes; No, the default button, keeps the dialog open.
    if (m_bChanged && KiroApp().MessageBox1(IDS_GEARING_CHANGED, m_pBike ? m_pBike->GetName().GetString() : "",
                                            MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    CDialog::OnCancel();
}
