/*
 * Shows which biking entries use one tire, front or rear, and lets the user add and remove them.
 * OnInitDialog reads the current use from the entries into two bit arrays indexed by entry ID, one
 * per side. Each command edits only those arrays and rebuilds the rows through FillList, so the
 * entries change only in OnOK, which also saves sort, side and column widths. m_wKeptId carries
 * the entry whose row is reselected after each rebuild.
 */
#include "manage/equipment/DlgEditTireUsage.h"

#include "core/VTimeParser.h"
#include "core/VValueList.h"
#include "equipment/VBike.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "manage/equipment/EquipmentRows.h"
#include "manage/equipment/UsageIds.h"

namespace tire_usage_detail {

// These values are the column indexes and also the sort column saved under the store key, so
// changing their order changes what a saved sort means.
enum Column : int { colDate, colBike, colWheel, colPosition };

// The entry with a null name ends the table.
const ListColumnInfo kColumns[] = {
    {"Date", LVCFMT_LEFT, 120, "Training date and time"},
    {"Bike", LVCFMT_LEFT, 140, "Used bike"},
    {"Wheel", LVCFMT_LEFT, 170, "Used wheel"},
    {"Pos", LVCFMT_LEFT, 50, "Front or rear position"},
    {nullptr, 0, -1, nullptr},
};

// The key under which this dialog saves its sort direction, sort column, chosen side and column
// widths.
constexpr WORD kStoreKey = 1029;
enum StoreItem : WORD { itemSide = 1, itemAscending = 2, itemColumn = 3 };

// A missing bike or wheel is shown, and sorted, as an empty name.
LPCTSTR BikeName(const VBike* bike) { return bike ? bike->GetName().GetString() : ""; }
LPCTSTR WheelName(const VWheel* wheel) { return wheel ? wheel->GetName().GetString() : ""; }

} // namespace tire_usage_detail


DlgEditTireUsage::DlgEditTireUsage(CWnd* parent) : DlgUsageList(IDD_EDIT_TIRE_USAGE, parent) {}

DlgEditTireUsage::~DlgEditTireUsage() = default;

BOOL DlgEditTireUsage::OnInitDialog()
{
    DlgUsageList::OnInitDialog();
    if (m_pTire) {
        CString caption;
        GetWindowText(caption);
        SetWindowText(caption + m_pTire->GetName());
    }
    if (m_pBikingEntries && m_pTire) {
        // Both arrays are sized to the list's last entry ID, so SetAt and IsSet can index by ID
        // directly.
        m_front.EnsureSize(m_pBikingEntries->GetLastID());
        m_back.EnsureSize(m_pBikingEntries->GetLastID());
        for (POSITION pos = m_pBikingEntries->GetHeadPosition(); pos;) {
            auto* ride = dynamic_cast<VEntryBiking*>(VEntryList::EntryAt(m_pBikingEntries->GetNext(pos)));
            if (!ride)
                continue;
            // An entry with this tire on both sides gets both bits.
            if (ride->GetTireId(TRUE) == m_pTire->GetID())
                m_front.SetAt(ride->GetID(), TRUE);
            if (ride->GetTireId(FALSE) == m_pTire->GetID())
                m_back.SetAt(ride->GetID(), TRUE);
        }
    }
    // Any saved side other than the back button, including an unknown value, selects front.
    int side = IDC_USAGE_FRONT;
    if (m_pValues) {
        m_sort.ascending = m_pValues->GetBool(tire_usage_detail::kStoreKey, tire_usage_detail::itemAscending, m_sort.ascending) ? TRUE : FALSE;
        m_sort.column = m_pValues->GetInt(tire_usage_detail::kStoreKey, tire_usage_detail::itemColumn, m_sort.column);
        side = m_pValues->GetInt(tire_usage_detail::kStoreKey, tire_usage_detail::itemSide, side);
    }
    CheckRadioButton(IDC_USAGE_FRONT, IDC_USAGE_BACK, side == IDC_USAGE_BACK ? IDC_USAGE_BACK : IDC_USAGE_FRONT);
    m_list.SetupColumns(tire_usage_detail::kColumns, m_pValues, tire_usage_detail::kStoreKey, LIST_WIDTH_KEY);
    FillList();
    UpdateButtons();
    return TRUE;
}

void DlgEditTireUsage::FillList()
{
    // The list items hold raw pointers into m_rows, so the items are deleted before the rows that
    // own them.
    m_list.DeleteAllItems();
    m_rows.clear();
    XTireRef* kept = nullptr;
    if (m_pBikingEntries) {
        for (POSITION pos = m_pBikingEntries->GetHeadPosition(); pos;) {
            auto* ride = dynamic_cast<VEntryBiking*>(VEntryList::EntryAt(m_pBikingEntries->GetNext(pos)));
            if (!ride)
                continue;
            const WORD id = ride->GetID();
            // Only entries marked on at least one side get a row.
            if (!m_front.IsSet(id) && !m_back.IsSet(id))
                continue;
            auto row = std::make_unique<XTireRef>();
            row->entry = ride;
            // An entry marked for both sides still gets a single row, shown as front.
            row->front = m_front.IsSet(id);
            row->bike = m_pBikes ? m_pBikes->GetByID(ride->GetBikeID()) : nullptr;
            row->wheel = m_pWheels ? m_pWheels->FindUsedByEntry(row->front, id) : nullptr;
            // The kept row is remembered here so it can be reselected after sorting.
            if (id == m_wKeptId)
                kept = row.get();
            m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, (int)m_rows.size(), LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)row.get());
            m_rows.push_back(std::move(row));
        }
    }
    m_list.SortItems(CompareRows, &m_sort);
    // If the kept entry has no row now, or its row cannot be selected, the kept ID is dropped so a
    // stale ID is not reselected later.
    if (!kept || m_list.SelectItemByData(kept) < 0)
        m_wKeptId = 0;
    UpdateStatusLine();
}

void DlgEditTireUsage::UpdateStatusLine()
{
    CString text;
    // For example, 1 row gives "1 entry"; 3 rows with 2 selected give "3 entries, 2 selected".
    text.Format("%d entr%s", (int)m_rows.size(), m_rows.size() == 1 ? "y" : "ies");
    if (const int selected = m_list.GetSelectedCount(); selected > 0) {
        CString chosen;
        chosen.Format(", %d selected", selected);
        text += chosen;
    }
    m_status.SetText(text);
}

void DlgEditTireUsage::UpdateButtons()
{
    GetDlgItem(IDC_USAGE_DELETE)->EnableWindow(m_list.GetSelectedCount() > 0);
    GetDlgItem(IDC_USAGE_DELETE_ALL)->EnableWindow(!m_rows.empty());
}

CString DlgEditTireUsage::RowText(const void* data, int column) const
{
    const XTireRef& row = *static_cast<const XTireRef*>(data);
    switch (column) {
    case tire_usage_detail::colDate: {
        // Times are shown as 24-hour hh:mm after the entry date.
        VClockParser clock("hh:mm");
        clock.Set24Hour(TRUE);
        return EntryDateText(*row.entry, m_pSetup, clock, "  ");
    }
    case tire_usage_detail::colBike: return tire_usage_detail::BikeName(row.bike);
    case tire_usage_detail::colWheel: return tire_usage_detail::WheelName(row.wheel);
    case tire_usage_detail::colPosition: return row.front ? "Front" : "Rear";
    default: return CString();
    }
}

int CALLBACK DlgEditTireUsage::CompareRows(LPARAM first, LPARAM second, LPARAM info)
{
    const auto* sort = reinterpret_cast<const ListSortInfo*>(info);
    const auto* a = reinterpret_cast<const XTireRef*>(first);
    const auto* b = reinterpret_cast<const XTireRef*>(second);
    const int direction = sort->ascending ? 1 : -1;
    switch (sort->column) {
    // ListOrder compares the name result with 0 and applies the direction, so -1 reverses the
    // order. The date column, and any unknown saved column, falls to the date-and-time case.
    case tire_usage_detail::colBike: return ListOrder(equipment_rows::CompareNames(tire_usage_detail::BikeName(a->bike), tire_usage_detail::BikeName(b->bike)), 0, direction);
    case tire_usage_detail::colWheel: return ListOrder(equipment_rows::CompareNames(tire_usage_detail::WheelName(a->wheel), tire_usage_detail::WheelName(b->wheel)), 0, direction);
    // "Front" before "Rear".
    case tire_usage_detail::colPosition: return ListOrder(!a->front, !b->front, direction);
    default: return ListOrder(a->entry->GetDateTime(), b->entry->GetDateTime(), direction);
    }
}

// The entry ID is kept rather than the row pointer, because every FillList frees and rebuilds the
// rows.
void DlgEditTireUsage::KeepRow(const void* row) { m_wKeptId = static_cast<const XTireRef*>(row)->entry->GetID(); }

void DlgEditTireUsage::OnSelectionChanged()
{
    UpdateStatusLine();
    UpdateButtons();
}

// ---- commands

void DlgEditTireUsage::OnAdd()
{
    // Nothing changes unless the selector returns IDOK. The chosen entries are then read from
    // their selected flags.
    if (!m_pfnSelectEntries || m_pfnSelectEntries(m_pDocument, VEntry::SportBiking, FALSE) != IDOK || !m_pBikingEntries)
        return;
    // The added entries go to the side whose radio button is checked at the moment of Add.
    VBitArray& side = IsDlgButtonChecked(IDC_USAGE_FRONT) == BST_CHECKED ? m_front : m_back;
    for (POSITION pos = m_pBikingEntries->GetHeadPosition(); pos;) {
        const VEntry* entry = VEntryList::EntryAt(m_pBikingEntries->GetNext(pos));
        if (!entry->IsSelected())
            continue;
        // The first added entry becomes the row to reselect, unless a row is already kept.
        if (m_wKeptId == 0)
            m_wKeptId = entry->GetID();
        side.SetAt(entry->GetID(), TRUE);
        m_bModified = TRUE;
    }
    FillList();
    UpdateButtons();
    m_bSelectionUsed = TRUE;
}

void DlgEditTireUsage::OnDelete()
{
    // Each selected entry loses both sides, even when its row showed only one.
    for (POSITION pos = m_list.GetFirstSelectedItemPosition(); pos;) {
        const auto* row = reinterpret_cast<const XTireRef*>(m_list.GetItemData(m_list.GetNextSelectedItem(pos)));
        const WORD id = row->entry->GetID();
        m_front.SetAt(id, FALSE);
        m_back.SetAt(id, FALSE);
        m_bModified = TRUE;
        if (id == m_wKeptId)
            m_wKeptId = 0;
    }
    FillList();
    UpdateButtons();
}

void DlgEditTireUsage::OnDeleteAll()
{
    // Empties both sides. OnOK then removes this tire from every entry that has it.
    m_front.ClearAll();
    m_back.ClearAll();
    m_bModified = TRUE;
    FillList();
    UpdateButtons();
}

void DlgEditTireUsage::OnOK()
{
    // Without a change, nothing is written to the entries.
    if (m_bModified && m_pBikingEntries && m_pTire) {
        const WORD tireId = m_pTire->GetID();
        for (POSITION pos = m_pBikingEntries->GetHeadPosition(); pos;) {
            auto* ride = dynamic_cast<VEntryBiking*>(VEntryList::EntryAt(m_pBikingEntries->GetNext(pos)));
            if (!ride)
                continue;
            // On each side, a set bit puts this tire there, replacing any other tire. A clear bit
            // removes the tire only if this tire is there, so other tires on that side stay.
            for (BOOL front : {TRUE, FALSE}) {
                if ((front ? m_front : m_back).IsSet(ride->GetID()))
                    ride->SetTireId(tireId, front);
                else if (ride->GetTireId(front) == tireId)
                    ride->SetTireId(0, front);
            }
        }
    }
    if (m_pValues) {
        m_pValues->SetBool(tire_usage_detail::kStoreKey, tire_usage_detail::itemAscending, m_sort.ascending);
        m_pValues->SetInt(tire_usage_detail::kStoreKey, tire_usage_detail::itemColumn, m_sort.column);
        // The side is saved as the checked button's ID, the same form OnInitDialog reads back.
        m_pValues->SetInt(tire_usage_detail::kStoreKey, tire_usage_detail::itemSide,
                          IsDlgButtonChecked(IDC_USAGE_BACK) == BST_CHECKED ? IDC_USAGE_BACK : IDC_USAGE_FRONT);
        m_list.SaveColumnWidths(m_pValues, tire_usage_detail::kStoreKey, LIST_WIDTH_KEY);
    }
    DlgUsageList::OnOK();
}
