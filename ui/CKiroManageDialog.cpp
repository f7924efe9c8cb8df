/*
 * Shows the records of one managed list in a list control and runs the create, copy, edit, delete
 * and enable commands on them. Each item's data is either the record itself or, with part rows, a
 * ManageRow owned by m_rows, and RowOf turns that data back into a row for text callbacks, sorting
 * and selection. FillList rebuilds the items after every change: it filters, sorts, selects
 * m_pSelected again and redraws the count line. OnInitDialog reads the sort, the selection and the
 * view-all flag from the value store. SaveOnce writes them back once, on the dialog ends that
 * saveOn names.
 */
#include "ui/CKiroManageDialog.h"

#include <algorithm>
#include <unordered_map>

#include "core/KiroServices.h"
#include "core/VBaseList.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "equipment/VEquipment.h"
#include "equipment/VMaintenance.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(CKiroManageDialog, CKiroDialog)

namespace {
// The count line while the selected record is disabled.
constexpr COLORREF kDisabledSelectionColor = RGB(0, 0, 192);
} // namespace

BEGIN_MESSAGE_MAP(CKiroManageDialog, CKiroDialog)
    ON_BN_CLICKED(IDC_MANAGE_CREATE, OnCreate)
    ON_BN_CLICKED(IDC_MANAGE_COPY, OnCopy)
    ON_BN_CLICKED(IDC_MANAGE_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_MANAGE_DELETE, OnDelete)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// What the compare callback needs: the direction, the manager, and each record's place in its
// list for the ties.
struct CKiroManageDialog::SortContext : ListSortInfo {
    // Lets the static callback reach the manager's virtual comparisons.
    const CKiroManageDialog* dialog = nullptr;
    // Item data mapped to its place in the managed list, or in m_rows with part rows; ties fall
    // back to this place.
    std::unordered_map<LPARAM, int> places;
};

// Sort and view-all start from the setup's defaults; OnInitDialog may replace them with stored
// values.
CKiroManageDialog::CKiroManageDialog(UINT templateId, const ManageSetup& setup, CWnd* parent)
    : CKiroDialog(templateId, parent), m_setup(setup), m_sort(setup.defaultSort), m_bViewAll(setup.viewAllDefault)
{
}

// With part rows the data is a pointer into m_rows and the row is copied out; null data gives an
// empty row. Otherwise the data is the record, wrapped without a part.
ManageRow CKiroManageDialog::RowOf(LPARAM data) const
{
    if (m_setup.partRows)
        return data ? *reinterpret_cast<const ManageRow*>(data) : ManageRow();
    return ManageRow{reinterpret_cast<VBase*>(data)};
}

CKiroManageDialog::~CKiroManageDialog() = default;

void CKiroManageDialog::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, m_setup.listId, m_list);
    // A manager that picks a record rather than keeping a list has no count line.
    if (GetDlgItem(IDC_MANAGE_COUNT))
        DDX_Control(pDX, IDC_MANAGE_COUNT, m_count);
}

BOOL CKiroManageDialog::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    // Cleared so that this run's state is written once when it ends.
    m_bSaved = FALSE;
    const ManageStoreItems& items = m_setup.items;
    const WORD key = m_setup.storeKey;
    // Nothing is read without a store or with key 0, and each item number 0 skips its value. A
    // stored id of 0 selects nothing; a found record becomes m_pSelected, which FillList then
    // selects or forgets.
    if (m_pValues && key) {
        if (items.ascendingItem)
            m_sort.ascending = m_pValues->GetBool(key, items.ascendingItem, m_sort.ascending) ? TRUE : FALSE;
        if (items.columnItem)
            m_sort.column = m_pValues->GetInt(key, items.columnItem, m_sort.column);
        if (items.selectedItem) {
            const WORD id = m_pValues->GetWord(key, items.selectedItem, 0);
            if (id && GetManagedList())
                m_pSelected = GetManagedList()->FindByID(id);
        }
        if (m_setup.viewAllId && items.viewAllItem)
            m_bViewAll = m_pValues->GetBool(key, items.viewAllItem, m_bViewAll) ? TRUE : FALSE;
    }
    if (m_setup.viewAllId)
        CheckDlgButton(m_setup.viewAllId, (m_bViewAll != m_setup.viewAllBoxInverted) ? BST_CHECKED : BST_UNCHECKED);
    if (m_setup.imageBitmap) {
        try {
            // A missing bitmap throws CResourceException, caught below.
            m_images.Create(m_setup.imageBitmap, m_setup.imageWidth, m_setup.imageGrowth, RGB(255, 255, 255));
            m_list.SetImageList(&m_images, LVSIL_SMALL);
        } catch (CResourceException* missing) {
            missing->Delete();   // rows without pictures rather than no dialog
        }
    }
    // Columns come before the first fill so that the rows have columns to show.
    SetupColumns(GetColumns());
    if (m_count.GetSafeHwnd())
        m_count.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    FillList();
    UpdateButtons();
    return TRUE;
}

void CKiroManageDialog::SetupColumns(const ListColumnInfo* columns)
{
    // Widths are restored and kept only with a store key and a positive width item.
    const BOOL keepWidths = m_setup.storeKey && m_setup.items.widthItem > 0;
    m_list.SetupColumns(columns, keepWidths ? m_pValues : nullptr, m_setup.storeKey, m_setup.items.widthItem);
}

int CKiroManageDialog::GetRecordCount() const
{
    const VBaseList* list = GetManagedList();
    return list ? (int)list->GetCount() : 0;
}

void CKiroManageDialog::FillList()
{
    m_list.DeleteAllItems();
    m_rows.clear();   // only now that no item points at them
    m_nShown = 0;
    const void* selectedItem = nullptr;
    std::vector<ManageRow> parts;
    if (VBaseList* list = GetManagedList()) {
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            VBase* record = VBaseList::RecordAt(list->GetNext(pos));
            // A record is skipped when IsShown refuses it, or when the view-all box exists, is
            // clear and the record is disabled.
            if (!IsShown(*record) || (m_setup.viewAllId && !m_bViewAll && !IsRecordEnabled(*record)))
                continue;
            if (!m_setup.partRows) {
                // Texts come later through LVN_GETDISPINFO; the item data is the record pointer.
                m_list.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE, m_nShown++, LPSTR_TEXTCALLBACK, 0, 0,
                                  RowImage(*record), (LPARAM)record);
                if (record == m_pSelected)
                    selectedItem = record;
                continue;
            }
            // Each part is copied to the heap, so the item's pointer stays valid while m_rows
            // grows.
            parts.clear();
            RowParts(*record, parts);
            for (const ManageRow& part : parts) {
                m_rows.push_back(std::make_unique<ManageRow>(part));
                const ManageRow* row = m_rows.back().get();
                m_list.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE, m_nShown++, LPSTR_TEXTCALLBACK, 0, 0,
                                  RowImage(*record), (LPARAM)row);
                // Without a remembered part the record's first row stands for it.
                if (!selectedItem && record == m_pSelected && (row->part == m_pSelectedPart || !m_pSelectedPart))
                    selectedItem = row;
            }
        }
    }
    // The remembered selection is looked up after sorting. When no row matched or none was found,
    // the selection is cleared; with part rows the matched row's part becomes the selected part.
    SortRows();
    if (!selectedItem || m_list.SelectItemByData(selectedItem) < 0)
        SetSelected(nullptr);
    else if (m_setup.partRows)
        m_pSelectedPart = static_cast<const ManageRow*>(selectedItem)->part;
    UpdateCountLabel();
}

void CKiroManageDialog::SortRows()
{
    // An unsortable column leaves the rows in the list's order, as filled.
    if (!IsSortable(m_sort.column))
        return;
    SortContext context;
    // Copies the column and the direction into the context.
    static_cast<ListSortInfo&>(context) = m_sort;
    context.dialog = this;
    int place = 0;
    if (m_setup.partRows) {
        for (const auto& row : m_rows)
            context.places.emplace((LPARAM)row.get(), place++);
    } else if (const VBaseList* list = GetManagedList()) {
        for (POSITION pos = list->GetHeadPosition(); pos;)
            context.places.emplace((LPARAM)VBaseList::RecordAt(list->GetNext(pos)), place++);
    }
    // The context lives on the stack, so it serves only this synchronous sort.
    m_list.SortItems(CompareItems, &context);
}

int CALLBACK CKiroManageDialog::CompareItems(LPARAM first, LPARAM second, LPARAM info)
{
    const auto* context = reinterpret_cast<const SortContext*>(info);
    const ManageRow a = context->dialog->RowOf(first);
    const ManageRow b = context->dialog->RowOf(second);
    // A fixed order is returned as its sign, whatever the direction.
    int order = context->dialog->CompareFixedOrder(*a.record, *b.record, context->column);
    if (order != 0)
        return (order > 0) - (order < 0);
    order = context->dialog->ComparePartRows(a, b, context->column);
    // Only the row comparison is handed to ListOrder with the direction as 1 or -1.
    if (order != 0)
        return ListOrder(order, 0, context->ascending ? 1 : -1);
    // Items missing from the map count as place 0.
    const auto placeOf = [context](LPARAM item) {
        auto found = context->places.find(item);
        return found == context->places.end() ? 0 : found->second;
    };
    // Records at places 0 and 2 that compare equal give 0 - 2 = -2, so -1: the first stays first
    // in either direction.
    order = placeOf(first) - placeOf(second);
    return (order > 0) - (order < 0);
}

CString CKiroManageDialog::CountText() const
{
    CString text;
    if (m_setup.countNamesSelection) {
        // Counts every record of the list, shown or hidden, and names the selection instead of the
        // selected-row count.
        const int records = GetRecordCount();
        // With "%d record%s", 1 gives "1 record" and 3 gives "3 records".
        text.Format(m_setup.countFormat, records, records == 1 ? m_setup.countSingular : m_setup.countPlural);
        if (m_pSelected)
            text += ", \"" + RecordName(*m_pSelected) + "\" selected";
        return text;
    }
    text.Format(m_setup.countFormat, m_nShown, m_nShown == 1 ? m_setup.countSingular : m_setup.countPlural);
    const int records = GetRecordCount();
    // For 4 rows shown of 7 records with 2 rows selected: "4 records out of 7, 2 selected".
    if (m_setup.countOutOf && m_nShown < records) {
        CString outOf;
        outOf.Format(" out of %d", records);
        text += outOf;
    }
    const int selected = m_list.GetSelectedCount();
    if (selected > 0) {
        CString chosen;
        chosen.Format(", %d selected", selected);
        text += chosen;
    }
    return text;
}

void CKiroManageDialog::UpdateCountLabel()
{
    if (!m_count.GetSafeHwnd())
        return;
    // Blue only when IsMarkedSelection holds for the selected record; otherwise the highlight-text
    // colour.
    const BOOL marked = m_pSelected && IsMarkedSelection(*m_pSelected);
    m_count.SetTextColor(marked ? kDisabledSelectionColor : GetSysColor(COLOR_HIGHLIGHTTEXT));
    m_count.SetText(CountText());
}

void CKiroManageDialog::UpdateButtons()
{
    // Copy, Edit and Delete follow whether a record is selected; Create asks CanCreate.
    for (UINT id : {IDC_MANAGE_COPY, IDC_MANAGE_EDIT, IDC_MANAGE_DELETE})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(m_pSelected != nullptr);
    if (CWnd* button = GetDlgItem(IDC_MANAGE_CREATE))
        button->EnableWindow(CanCreate());
}

// ---- list notifications

BOOL CKiroManageDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    int sortColumn = -1;
    // A header click is consumed even when no column is given.
    if (m_list.IsHeaderClick(header, &sortColumn)) {
        if (sortColumn >= 0)
            OnHeaderClick(sortColumn);
        *pResult = 0;
        return TRUE;
    }
    // Only this list's notifications are handled here; all others go to the base.
    if (m_list.GetSafeHwnd() && header->hwndFrom == m_list.GetSafeHwnd()) {
        switch (header->code) {
        case LVN_GETDISPINFO:
            OnGetDispInfo(reinterpret_cast<NMLVDISPINFO*>(header));
            *pResult = 0;
            return TRUE;
        case LVN_ITEMCHANGED:
            OnItemChanged(reinterpret_cast<NMLISTVIEW*>(header));
            *pResult = 0;
            return TRUE;
        case NM_DBLCLK:
            // Needs a selected record, and is ignored in a chooser.
            if (m_pSelected && m_setup.listCommands)
                OnRowDoubleClick(m_list.GetClickedColumn());
            *pResult = 0;
            return TRUE;
        case LVN_KEYDOWN:
            if (m_setup.listCommands)
                OnListKey(reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey);
            *pResult = 0;
            return TRUE;
        default:
            break;
        }
    }
    return CKiroDialog::OnNotify(wParam, lParam, pResult);
}

void CKiroManageDialog::OnGetDispInfo(NMLVDISPINFO* info)
{
    const ManageRow row = RowOf(info->item.lParam);
    // Text is given only when asked for and only for a row with a record.
    if ((info->item.mask & LVIF_TEXT) && row.record)
        info->item.pszText = m_list.KeepDisplayText(PartRowText(row, info->item.iSubItem));
}

void CKiroManageDialog::OnItemChanged(NMLISTVIEW* change)
{
    m_list.TrackSelection(change);
    // While the list reports it is still selecting, the selection, the count and the buttons are
    // left unchanged.
    if (m_list.IsSelecting())
        return;
    // The focused row gives the selection while any row is selected, or always with
    // selectionFollowsFocus; otherwise it is cleared.
    const BOOL anySelected = m_list.GetSelectedCount() > 0 || m_setup.selectionFollowsFocus;
    const ManageRow row = anySelected ? RowOf((LPARAM)m_list.GetFocusedObject()) : ManageRow();
    SetSelected(row.record, row.part);
    UpdateCountLabel();
    UpdateButtons();
}

void CKiroManageDialog::OnRowDoubleClick(int column)
{
    // statusColumn -1 means none, so the check for >= 0 keeps column -1 from toggling.
    if (m_setup.statusColumn >= 0 && column == m_setup.statusColumn)
        ToggleEnabled();
    else
        Edit();
}

BOOL CKiroManageDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The view-all id comes from the setup, not the message map, so its clicks are caught here.
    if (m_setup.viewAllId && LOWORD(wParam) == m_setup.viewAllId && HIWORD(wParam) == BN_CLICKED) {
        OnViewAll();
        return TRUE;
    }
    return CKiroDialog::OnCommand(wParam, lParam);
}

void CKiroManageDialog::OnViewAll()
{
    // The flag is the box's state, turned round when the box is inverted.
    m_bViewAll = (IsDlgButtonChecked(m_setup.viewAllId) == BST_CHECKED) != m_setup.viewAllBoxInverted;
    FillList();
    UpdateButtons();
}

void CKiroManageDialog::OnListKey(WORD key)
{
    // Insert also creates when insertAlwaysCreates overrides CanCreate.
    if (key == VK_INSERT && (CanCreate() || m_setup.insertAlwaysCreates))
        RunNew(std::unique_ptr<VBase>(NewRecord(nullptr)));
    else if (key == VK_DELETE && m_pSelected)
        Delete();
}

void CKiroManageDialog::OnHeaderClick(int column)
{
    if (!IsSortable(column))
        return;
    m_sort.Click(column);
    SortRows();
}

// ---- commands

void CKiroManageDialog::RunNew(std::unique_ptr<VBase> record)
{
    // Returning here lets the unique_ptr free a record the editor cancelled.
    if (!record || !RunEditor(*record, TRUE))
        return;   // the unique_ptr deletes what the list did not take
    // The reference is taken before release, so OnInserted gets the record the list now owns.
    VBase& inserted = *record;
    InsertRecord(*record.release());
    m_bModified = TRUE;
    OnInserted(inserted);
    FillList();
    UpdateButtons();
}

void CKiroManageDialog::Create()
{
    if (CanCreate())
        RunNew(std::unique_ptr<VBase>(NewRecord(nullptr)));
}

void CKiroManageDialog::Copy()
{
    if (m_pSelected)
        RunNew(std::unique_ptr<VBase>(NewRecord(m_pSelected)));
}

void CKiroManageDialog::Edit()
{
    VBase* record = m_pSelected;
    // A selected record is required even when every selected row is edited.
    if (!record)
        return;
    BOOL saved = FALSE;
    if (m_setup.editSelectedRows) {
        for (VBase* each : SelectedRowRecords())
            saved = EditOne(*each) || saved;
    } else {
        saved = EditOne(*record);
    }
    if (!saved)
        return;
    FillList();
    UpdateButtons();
}

BOOL CKiroManageDialog::EditOne(VBase& record)
{
    if (m_setup.editCopy) {
        // A null copy cancels the edit.
        std::unique_ptr<VBase> copy(NewWorkingCopy(record));
        if (!copy)
            return FALSE;
        // The copy carries the record's id. The record changes only through TakeEdited, after OK.
        copy->SetID(record.GetID());
        if (!RunEditor(*copy, FALSE))
            return FALSE;
        TakeEdited(record, *copy);
    } else if (!RunEditor(record, FALSE)) {
        return FALSE;
    }
    // Reposition follows because the edit may change the name or date that orders the list.
    if (m_setup.touchEdited)
        record.Touch();
    RepositionRecord(record);
    m_bModified = TRUE;
    OnEdited(record);
    return TRUE;
}

void CKiroManageDialog::Delete()
{
    VBase* record = m_pSelected;
    // Nothing changes unless a record is selected and the question is answered Yes.
    if (!record || !ConfirmDelete(*record))
        return;
    const std::vector<VBase*> doomed = RecordsToDelete(*record);
    // Cleared before any record is freed, so m_pSelected never points at a deleted record.
    SetSelected(nullptr);
    for (VBase* gone : doomed) {
        // The id is read before DeleteRecord frees the record; OnDeleted still gets it.
        const WORD id = gone->GetID();
        if (m_pMaintTypes && m_setup.maintObjectKind >= 0)
            m_pMaintTypes->RemoveObjectAll(id, m_setup.maintObjectKind);
        // An item left on a gone object would count it forever and, under enforced integrity,
        // could never be deleted.
        if (m_pEquipment && m_pEquipmentTypes && m_setup.equipmentKind >= 0)
            m_pEquipment->DetachDeletedObject(m_setup.equipmentKind, id, *m_pEquipmentTypes);
        if (m_pDeletedIds)
            m_pDeletedIds->Add(id);
        DeleteRecord(*gone);
        OnDeleted(id);
    }
    // The question was answered Yes: the list changes even when no row was selected.
    m_bModified = TRUE;
    FillList();
    UpdateButtons();
}

std::vector<VBase*> CKiroManageDialog::RecordsToDelete(VBase& asked)
{
    // Without deleteSelectedRows only the asked record goes.
    if (!m_setup.deleteSelectedRows)
        return {&asked};
    return SelectedRowRecords();
}

std::vector<VBase*> CKiroManageDialog::SelectedRowRecords() const
{
    std::vector<VBase*> records;
    // Part rows name their record once each.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED)) {
        VBase* record = RowOf((LPARAM)m_list.GetItemData(row)).record;
        // A record is listed once even when several of its part rows are selected.
        if (record && std::find(records.begin(), records.end(), record) == records.end())
            records.push_back(record);
    }
    return records;
}

// A record disabled while hidden by the view-all box leaves the list and the selection.
void CKiroManageDialog::ToggleEnabled()
{
    VBase* record = m_pSelected;
    if (!record)
        return;
    // Flips the current state and stamps the record either way.
    const BOOL enable = !IsRecordEnabled(*record);
    SetRecordEnabled(*record, enable);
    record->Touch();
    m_bModified = TRUE;
    if (!enable) {
        // The attachment note is shown only when the record was just disabled and is held by
        // another record.
        const CString holder = AttachedTo(*record);
        if (!holder.IsEmpty())
            KiroApp().MessageBox2(IDS_ATTACHED_NOTE, StatusNoun(), holder, MB_OK | MB_ICONINFORMATION);
    }
    FillList();
    UpdateButtons();
}

// ---- record operations

void CKiroManageDialog::InsertRecord(VBase& record)
{
    VBaseList* list = GetManagedList();
    // Name and date lists insert in their order; a plain list checks the id and appends. A null
    // list takes nothing. The record must be of the list's class, since a failed reference
    // dynamic_cast throws std::bad_cast.
    if (auto* names = dynamic_cast<VBaseNameList*>(list))
        names->Insert(&dynamic_cast<VBaseName&>(record));
    else if (auto* dates = dynamic_cast<VBaseDateList*>(list))
        dates->Insert(&dynamic_cast<VBaseDate&>(record));
    else if (list) {
        list->CheckAndSetID(&record);
        list->AddTail(&record);
    }
}

void CKiroManageDialog::RepositionRecord(VBase& record)
{
    VBaseList* list = GetManagedList();
    // Plain lists keep the record where it is.
    if (auto* names = dynamic_cast<VBaseNameList*>(list))
        names->Reposition(&dynamic_cast<VBaseName&>(record));
    else if (auto* dates = dynamic_cast<VBaseDateList*>(list))
        dates->Reposition(&dynamic_cast<VBaseDate&>(record));
}

void CKiroManageDialog::TakeEdited(VBase&, const VBase&)
{
    // Managers that edit working copies know their record class and override this.
    ASSERT(!m_setup.editCopy);
}

BOOL CKiroManageDialog::ConfirmDelete(VBase& record)
{
    // Records that cannot be attached get the plain Yes/No question.
    if (!m_setup.attachable)
        return KiroApp().MessageBox1(IDS_DELETE_SELECTED, DeleteNoun(), MB_YESNO | MB_ICONQUESTION) == IDYES;
    const CString holder = AttachedTo(record);
    // Only an attached record with a detach question takes this path. Under enforced integrity it
    // is refused outright; otherwise Yes detaches it before the delete.
    if (!holder.IsEmpty() && DetachQuestion()) {
        if (m_pSetup && m_pSetup->IsOption(VSetup::OptEnforceIntegrity)) {
            KiroApp().MessageBox2(IDS_DELETE_OBJECT_INTEGRITY, DeleteNoun(), RecordName(record), MB_OK | MB_ICONERROR);
            return FALSE;
        }
        if (KiroApp().MessageBox1(DetachQuestion(), holder, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return FALSE;
        Detach(record);
        return TRUE;
    }
    // Free records, and attached ones without a detach question, get the confirm question with No
    // as default.
    return KiroApp().MessageBox1(IDS_CONFIRM_DELETE, DeleteNoun(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

BOOL CKiroManageDialog::IsRecordEnabled(const VBase& record) const
{
    const auto* named = dynamic_cast<const VBaseName*>(&record);
    // Records that are not named count as enabled.
    return named ? named->IsActive() : TRUE;
}

BOOL CKiroManageDialog::IsMarkedSelection(const VBase& record) const
{
    return m_setup.countNamesSelection && !IsRecordEnabled(record);
}

CString CKiroManageDialog::RecordName(const VBase& record) const
{
    const auto* named = dynamic_cast<const VBaseName*>(&record);
    return named ? named->GetName() : CString();
}

void CKiroManageDialog::SelectorDone(BOOL ok, BOOL groupsChanged)
{
    // Group changes mark the dialog modified even when the selector was cancelled.
    if (groupsChanged)
        m_bModified = TRUE;
    if (!ok)
        return;
    FillList();
    UpdateButtons();
}

void CKiroManageDialog::DeleteRecord(VBase& record)
{
    if (VBaseList* list = GetManagedList())
        list->Delete(&record);
}

// ---- closing

void CKiroManageDialog::SaveState()
{
    const ManageStoreItems& items = m_setup.items;
    const WORD key = m_setup.storeKey;
    // Mirrors OnInitDialog: nothing is written without a store or a key, and each item number 0 is
    // skipped.
    if (!m_pValues || !key)
        return;
    if (items.ascendingItem)
        m_pValues->SetBool(key, items.ascendingItem, m_sort.ascending);
    if (items.columnItem)
        m_pValues->SetInt(key, items.columnItem, m_sort.column);
    if (items.selectedItem)
        m_pValues->SetWord(key, items.selectedItem, m_pSelected ? m_pSelected->GetID() : 0);
    if (m_setup.viewAllId && items.viewAllItem)
        m_pValues->SetBool(key, items.viewAllItem, m_bViewAll);
    if (items.widthItem > 0)
        m_list.SaveColumnWidths(m_pValues, key, items.widthItem);
}

void CKiroManageDialog::OnOK()
{
    // OK saves under every setting except Never.
    if (m_setup.saveOn != ManageSaveOn::Never)
        SaveOnce();
    CKiroDialog::OnOK();
}

void CKiroManageDialog::OnCancel()
{
    // Cancel saves only under AnyEnd; Close keeps the old stored state.
    if (m_setup.saveOn == ManageSaveOn::AnyEnd)
        SaveOnce();
    CKiroDialog::OnCancel();
}

// A dialog that ends without OK or Cancel (its opener's EndDialog) still keeps its state.
void CKiroManageDialog::OnDestroy()
{
    if (m_setup.saveOn == ManageSaveOn::AnyEnd)
        SaveOnce();
    CKiroDialog::OnDestroy();
}

void CKiroManageDialog::SaveOnce()
{
    // OK or Cancel followed by destruction would save twice; the flag keeps the first save, taken
    // while the rows still stand.
    if (m_bSaved)
        return;
    // While the window goes, the list may drop its rows and with them the selection: the state
    // is taken before.
    SaveState();
    m_bSaved = TRUE;
}
