/*
 * Shared machinery of the per-bike size lists. m_rows is a snapshot taken by GetRows, and each
 * list item's lParam is its index there. m_nMode runs idle, then starting after a double click,
 * then editing once "&Edit" calls LoadRow. It goes back to idle on an accepted "&Update", on
 * "Cancel edit" or when the user moves to another row. The subclass hooks change the record at
 * once, and FillSizes rebuilds the list from it after each change.
 */
#include "manage/equipment/DlgBikeSizeList.h"

#include "equipment/VBike.h"

namespace bike_size_list_detail {

constexpr int kWholeDigits = 9;
constexpr int kDecimals = 1;
constexpr UINT kNumericFlags = 0xE000;

} // namespace bike_size_list_detail


BEGIN_MESSAGE_MAP(DlgBikeSizeList, CKiroDialog)
    ON_BN_CLICKED(IDC_BIKE_SIZES_ADD, OnAdd)
    ON_BN_CLICKED(IDC_BIKE_SIZES_DELETE, OnDelete)
    ON_CBN_SELCHANGE(IDC_BIKE_SIZES_BIKE, OnBikeChanged)
END_MESSAGE_MAP()

DlgBikeSizeList::DlgBikeSizeList(UINT templateId, UINT sizeEditId, const ListColumnInfo* columns, CWnd* parent)
    : CKiroDialog(templateId, parent), m_nSizeEditId(sizeEditId), m_pColumns(columns)
{
}

void DlgBikeSizeList::SetupSizeEdit(CAMSNumericEdit& edit)
{
    // Up to nine whole digits and one decimal place, as in 2105.5.
    edit.SetMaxWholeDigits(bike_size_list_detail::kWholeDigits);
    edit.SetMaxDecimalPlaces(bike_size_list_detail::kDecimals);
    edit.ModifyFlags(bike_size_list_detail::kNumericFlags, 0);
}

void DlgBikeSizeList::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BIKE_SIZES_LIST, m_list);
    DDX_Control(pDX, IDC_BIKE_SIZES_BIKE, m_bikeBox);
    DDX_Control(pDX, m_nSizeEditId, m_size);
}

BOOL DlgBikeSizeList::OnInitDialog()
{
    SetupSizeEdit(m_size);
    CKiroDialog::OnInitDialog();
    // The placeholder goes in first so that it is item 0, which LoadRow selects for rows without a
    // bike.
    if (VBike* placeholder = Placeholder())
        m_bikeBox.AddStandIn(*placeholder);
    if (m_pBikes)
        for (POSITION pos = m_pBikes->GetHeadPosition(); pos;)
            m_bikeBox.AddObject(*VKiroObjectList::ObjectAt(m_pBikes->GetNext(pos)), *m_pBikes);
    m_list.SetupColumns(m_pColumns, nullptr, 0, 0);
    FillSizes();
    UpdateSizeButtons();
    return TRUE;
}

CString DlgBikeSizeList::BikeName(WORD bikeId) const
{
    // Bike id 0, or an id no longer in the list, takes the placeholder's name, and an empty name
    // when there is no placeholder.
    const VBike* bike = m_pBikes && bikeId ? m_pBikes->GetByID(bikeId) : nullptr;
    if (bike)
        return bike->GetName();
    // Placeholder is not const, so the const method casts to reach it.
    const VBike* placeholder = const_cast<DlgBikeSizeList*>(this)->Placeholder();
    return placeholder ? placeholder->GetName() : CString();
}

int DlgBikeSizeList::FindRow(WORD bikeId) const
{
    // Reads the record afresh, not m_rows, and returns the last row that matches.
    std::vector<SizeRow> rows;
    GetRows(rows);
    for (int i = (int)rows.size() - 1; i >= 0; --i)
        if (rows[(size_t)i].bikeId == bikeId)
            return i;
    return -1;
}

// The list starts again without a selected row.
void DlgBikeSizeList::FillSizes()
{
    // The flag makes OnNotify ignore the selection changes that deleting and inserting items send.
    m_bFilling = TRUE;
    m_list.DeleteAllItems();
    m_rows.clear();
    GetRows(m_rows);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const int item = m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, (int)i, BikeName(m_rows[i].bikeId), 0, 0, 0, (LPARAM)i);
        m_list.SetItemText(item, 1, SizeText(m_rows[i].size));
    }
    m_nSelected = -1;
    m_bFilling = FALSE;
}

void DlgBikeSizeList::UpdateSizeButtons()
{
    const BOOL selected = m_nSelected >= 0 && m_nSelected < (int)m_rows.size();
    static const char* const kAddTexts[] = {"&Add", "&Edit", "&Update"};
    SetDlgItemText(IDC_BIKE_SIZES_ADD, kAddTexts[m_nMode]);
    SetDlgItemText(IDC_BIKE_SIZES_DELETE, m_nMode == modeEditing ? "Cancel edit" : "&Delete");
    // In idle mode the button adds if the subclass allows it; as "&Edit" or "&Update" it needs a
    // selected row.
    GetDlgItem(IDC_BIKE_SIZES_ADD)->EnableWindow(m_nMode == modeIdle ? CanAdd() : selected);
    GetDlgItem(IDC_BIKE_SIZES_DELETE)
        ->EnableWindow(m_nMode == modeEditing || (selected && CanDelete(m_rows[(size_t)m_nSelected])));
}

BOOL DlgBikeSizeList::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_list.GetSafeHwnd() && header->hwndFrom == m_list.GetSafeHwnd()) {
        if (header->code == LVN_ITEMCHANGED) {
            m_list.TrackSelection(reinterpret_cast<const NMLISTVIEW*>(header));
            if (!m_list.IsSelecting() && !m_bFilling) {
                const int focused = m_list.GetSelectedCount() > 0 ? m_list.GetNextItem(-1, LVNI_FOCUSED) : -1;
                const int index = focused >= 0 ? (int)m_list.GetItemData(focused) : -1;
                // Moving to another row leaves an edit and turns the box back on, which LoadRow
                // may have turned off. A starting mode is kept, so "&Edit" then loads the new row.
                if (m_nMode == modeEditing && index != m_nSelected) {
                    m_nMode = modeIdle;
                    m_bikeBox.EnableWindow(TRUE);
                }
                m_nSelected = index;
                UpdateSizeButtons();
            }
        } else if (header->code == NM_DBLCLK && m_nMode == modeIdle && m_nSelected >= 0) {
            m_nMode = modeStarting;
            UpdateSizeButtons();
        }
    }
    // Every notification still goes to the base class.
    return CKiroDialog::OnNotify(wParam, lParam, pResult);
}

void DlgBikeSizeList::OnBikeChanged()
{
    const int item = m_bikeBox.GetCurSel();
    const VKiroObject* bike = item >= 0 ? m_bikeBox.ObjectAt(item) : nullptr;
    // Id 0 when nothing is chosen or the item has no object.
    m_wChosenBike = bike ? bike->GetID() : 0;
    UpdateSizeButtons();
}

void DlgBikeSizeList::LoadRow(const SizeRow& row)
{
    // Keeps the row's bike id even when the box cannot show it, so "&Update" passes it on
    // unchanged.
    m_wChosenBike = row.bikeId;
    const VBike* bike = m_pBikes && row.bikeId ? m_pBikes->GetByID(row.bikeId) : nullptr;
    if (bike) {
        m_bikeBox.SelectById(bike->GetID());
    } else {
        // The general setting, or the size of a bike that is gone: only its size can change.
        m_bikeBox.SetCurSel(Placeholder() ? 0 : -1);
        m_bikeBox.EnableWindow(FALSE);
    }
    m_size.SetDouble(row.size);
}

void DlgBikeSizeList::OnAdd()
{
    const float size = (float)m_size.GetDouble();
    const BOOL selected = m_nSelected >= 0 && m_nSelected < (int)m_rows.size();
    switch (m_nMode) {
    case modeIdle:
        // On a refusal the list stays as it was. Only an accepted addition marks a change; an
        // update marks one in the subclass, through SetChanged.
        if (AddSize(m_wChosenBike, size)) {
            m_bChanged = TRUE;
            FillSizes();
        }
        break;
    case modeStarting:
        if (!selected)
            return;
        LoadRow(m_rows[(size_t)m_nSelected]);
        m_size.SetFocus();
        // Selects the whole size so that typing replaces it.
        m_size.SetSel(0, -1);
        m_nMode = modeEditing;
        break;
    default:
        if (!selected)
            return;
        // A refused update keeps edit mode and the typed values, so the user can correct them.
        if (!UpdateSize(m_rows[(size_t)m_nSelected], m_wChosenBike, size))
            return;   // refused: the edit goes on
        m_bikeBox.EnableWindow(TRUE);
        // The rebuild clears the selection.
        FillSizes();
        m_nMode = modeIdle;
        break;
    }
    UpdateSizeButtons();
}

void DlgBikeSizeList::OnDelete()
{
    const BOOL selected = m_nSelected >= 0 && m_nSelected < (int)m_rows.size();
    if (m_nMode == modeEditing) {
        if (selected)
            LoadRow(m_rows[(size_t)m_nSelected]);
        m_nMode = modeIdle;
        m_bikeBox.EnableWindow(TRUE);
    } else if (selected) {
        RemoveSize(m_rows[(size_t)m_nSelected]);
        m_nSelected = -1;
        m_bChanged = TRUE;
        m_nMode = modeIdle;
        FillSizes();
    }
    UpdateSizeButtons();
}
