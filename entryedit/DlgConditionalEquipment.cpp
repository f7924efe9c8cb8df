/*
 * Lets the user tick which of the given equipment items were attached for a ride, while keeping
 * each equipment type within its maximum count. An item's selected flag is its tick, and each
 * type's selection byte holds the count of its ticked items. OnInitDialog clears every item's tick
 * and pre-ticks the bike's default attachments. OnTicked then keeps the counts in step with the
 * ticks and enforces the maximum. The list rows carry VEquipment pointers as item data;
 * OnGetDispInfo supplies their text, and CompareRows sorts them through a SortContext.
 */
#include "entryedit/DlgConditionalEquipment.h"

#include <cstring>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "entryedit/ConditionalEquipmentIds.h"
#include "equipment/VEquipment.h"

namespace conditional_equipment_detail {

const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 130, "The equipment name"},
    {"Type", LVCFMT_LEFT, 130, "Type of equipment"},
    {"Created", LVCFMT_LEFT, 75, "The equipment's create date"},
    {nullptr, 0, -1, nullptr},
};

// Each type's selection byte counts the items of the type the ride used.
int UsedCount(const VEquipmentType& type) { return type.GetMarkedCount(); }
// A negative count is stored as 0.
void SetUsedCount(VEquipmentType& type, int count) { type.SetSelected((BYTE)(count < 0 ? 0 : count)); }

} // namespace conditional_equipment_detail

namespace ced = conditional_equipment_detail;

// Adds the dialog to the sort settings so that the static comparator can look types up through
// TypeOf.
struct DlgConditionalEquipment::SortContext : ListSortInfo {
    const DlgConditionalEquipment* dialog = nullptr;
};

BEGIN_MESSAGE_MAP(DlgConditionalEquipment, CKiroDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_CONDITIONAL_LIST, OnGetDispInfo)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_NOTIFY(TLN_TICKED, IDC_CONDITIONAL_LIST, OnTicked)
END_MESSAGE_MAP()

DlgConditionalEquipment::DlgConditionalEquipment(CWnd* parent) : CKiroDialog(IDD_CONDITIONAL_EQUIPMENT, parent) {}

void DlgConditionalEquipment::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONDITIONAL_LIST, m_list);
    DDX_Control(pDX, IDC_CONDITIONAL_COUNT, m_count);
}

// Returns null when no type list is set or the id is unknown; such items show no type and sort as
// if their type name were empty.
VEquipmentType* DlgConditionalEquipment::TypeOf(const VEquipment& item) const
{
    return m_pTypes ? m_pTypes->GetByID(item.GetType()) : nullptr;
}

// An item whose bike attachment presets "attached" starts ticked while its type has room.
BOOL DlgConditionalEquipment::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_list.SetupTicks();
    if (m_pItems) {
        // Every tick is cleared first, so only the default attachments below start ticked; the
        // types' counts are not reset here.
        for (POSITION pos = m_pItems->GetHeadPosition(); pos;)
            VEquipmentList::EquipmentAt(m_pItems->GetNext(pos))->SetSelected(0);
        for (POSITION pos = m_pItems->GetHeadPosition(); pos;) {
            VEquipment* item = VEquipmentList::EquipmentAt(m_pItems->GetNext(pos));
            VEquipmentType* type = TypeOf(*item);
            const int index = item->FindObject(m_wBikeId);
            // Items are handled in list order. With a maximum of 2 and three default-on items of
            // one type, the first two are ticked and the third is not. An item with no attachment
            // to m_wBikeId (index below 0) stays unticked.
            if (type && ced::UsedCount(*type) < type->GetMaxCount() && index >= 0 &&
                item->TestObjectFlag(index, VEquipment::attachDefaultOn)) {
                item->SetSelected(1);
                ced::SetUsedCount(*type, ced::UsedCount(*type) + 1);
            }
        }
    }
    m_list.SetupColumns(ced::kColumns, nullptr, 0, 0);
    FillList(nullptr);
    return TRUE;
}

void DlgConditionalEquipment::FillList(const VEquipment* keep)
{
    m_list.DeleteAllItems();
    int row = 0;
    for (POSITION pos = m_pItems ? m_pItems->GetHeadPosition() : nullptr; pos;)
        m_list.InsertRecord(row++, VEquipmentList::EquipmentAt(m_pItems->GetNext(pos)));
    SortRows();
    // Selects the given item again after the rebuild.
    if (keep)
        m_list.SelectItemByData(keep);
}

void DlgConditionalEquipment::SortRows()
{
    SortContext context;
    // Copies the current column and direction into the context's base part.
    static_cast<ListSortInfo&>(context) = m_sort;
    context.dialog = this;
    m_list.SortItems(CompareRows, &context);
}

int CALLBACK DlgConditionalEquipment::CompareRows(LPARAM first, LPARAM second, LPARAM info)
{
    const auto* context = reinterpret_cast<const SortContext*>(info);
    // The sort parameters are the VEquipment pointers stored as the rows' item data.
    const auto* a = reinterpret_cast<const VEquipment*>(first);
    const auto* b = reinterpret_cast<const VEquipment*>(second);
    const int direction = context->ascending ? 1 : -1;
    switch (context->column) {
    case colName: return ListOrder(std::strcmp(a->GetName(), b->GetName()), 0, direction);
    case colType: {
        const VEquipmentType* typeA = context->dialog->TypeOf(*a);
        const VEquipmentType* typeB = context->dialog->TypeOf(*b);
        return ListOrder(std::strcmp(typeA ? typeA->GetName().GetString() : "", typeB ? typeB->GetName().GetString() : ""),
                         0, direction);
    }
    // Orders by creation date.
    case colCreated: return ListOrder(a->GetCreated(), b->GetCreated(), direction);
    default: return 0;
    }
}

void DlgConditionalEquipment::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* item = reinterpret_cast<const VEquipment*>(info->item.lParam);
    if (!(info->item.mask & LVIF_TEXT) || !item)
        return;
    CString text;
    switch (info->item.iSubItem) {
    case colName: text = item->GetName(); break;
    case colType:
        if (const VEquipmentType* type = TypeOf(*item))
            text = type->GetName();
        break;
    case colCreated: {
        // Falls back to the application's setup; without any setup, Format receives null.
        const VSetup* setup = m_pSetup ? m_pSetup : KiroApp().GetSetup();
        text = item->GetCreated().Format(setup ? setup->GetDateFormatString().GetString() : nullptr);
        break;
    }
    default: break;
    }
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgConditionalEquipment::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* click = reinterpret_cast<NMHEADER*>(header);
    // Reacts only to left clicks on this list's own header, since the message map entry catches
    // header clicks from any control.
    if (header->hwndFrom != m_list.GetHeaderWnd() || click->iButton != 0)
        return;
    m_sort.Click(click->iItem);
    SortRows();
}

// The tick turned already: the type's count follows it, and a type past its maximum drops the
// ticks of its other items, first ones kept.
void DlgConditionalEquipment::OnTicked(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* item = reinterpret_cast<VEquipment*>(reinterpret_cast<NMLISTVIEW*>(header)->lParam);
    VEquipmentType* type = item ? TypeOf(*item) : nullptr;
    if (!type)
        return;
    // The tick has already changed, so the count moves by +1 or −1 to follow the item's new state.
    ced::SetUsedCount(*type, ced::UsedCount(*type) + (item->IsSelected() ? 1 : -1));
    CString text;
    // The free count shown is never below 0.
    const int free = type->GetMaxCount() - ced::UsedCount(*type);
    text.Format("Max. attachment count is %d, %d free", type->GetMaxCount(), free < 0 ? 0 : free);
    m_count.SetWindowText(text);
    // The toggled item counts first; other ticked items of the same type keep their ticks in list
    // order until the maximum is reached, and the rest are unticked. Example: with a maximum of 2,
    // A and B ticked and C then ticked, C and A stay ticked, B is unticked, and the count falls
    // from 3 to 2.
    int ticked = item->IsSelected() ? 1 : 0;
    for (POSITION pos = m_pItems ? m_pItems->GetHeadPosition() : nullptr; pos;) {
        VEquipment* other = VEquipmentList::EquipmentAt(m_pItems->GetNext(pos));
        if (other == item || other->GetType() != item->GetType() || !other->IsSelected())
            continue;
        if (ticked < type->GetMaxCount()) {
            ++ticked;
            continue;
        }
        other->SetSelected(0);
        ced::SetUsedCount(*type, ced::UsedCount(*type) - 1);
    }
    // Rebuilds the list so the changed ticks show, keeping the toggled item selected.
    FillList(item);
}

void DlgConditionalEquipment::OnCancel()
{
    // Only novice users are asked to confirm; any answer but Yes keeps the dialog open.
    if (m_pSetup && m_pSetup->IsOption(VSetup::OptNoviceUser) &&
        KiroApp().MessageBox1(IDS_CANCEL_CONDITIONAL, "", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    CKiroDialog::OnCancel();
}
