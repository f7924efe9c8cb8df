/*
 * Implements the shared record selector and the individual-records picker it opens. RunForManager
 * or the opener sets the inputs before DoModal, and OnInitDialog builds a VRecordSelection over
 * the group list and saves the current selection. Each criterion changes the records' selection
 * flags through that selection, then UpdateCounts refreshes the counts, dates and group buttons.
 * OK stores the selection in group slot 0, while Cancel restores the saved selection; in both
 * cases m_bModified reports group changes. DlgSelectIndividualRecords shows the records with
 * ticks, sorts them by date or text, and returns the IDs ticked.
 */
#include "select/DlgSelectRecords.h"

#include <cstring>

#include "core/KiroServices.h"
#include "core/VRegExp.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "equipment/VMaintenance.h"
#include "log/VAccount.h"
#include "log/VFitness.h"
#include "log/VGeneralNote.h"
#include "log/VRecordSelection.h"
#include "log/VRuleStringIds.h"
#include "report/engine/VReportList.h"
#include "select/DlgSelectGroup.h"
#include "select/DlgSelectOnDate.h"
#include "select/DlgSelectOnText.h"
#include "select/SelectGroupList.h"
#include "ui/DlgGotoYear.h"

namespace select_records_detail {

// These are items under the selector's store key. itemAndMode holds the OR/AND choice, read in
// OnInitDialog and written by the mode buttons; the other two go to SetupGroups.
enum : WORD { itemAscending = 1, itemColumn = 2, itemAndMode = 3 };

// These indices follow the row order of kRecordColumns, whose null entry ends the table.
enum : int { colDate, colText };
const ListColumnInfo kRecordColumns[] = {
    {"Date", LVCFMT_LEFT, 75, "The date"},
    {"Text", LVCFMT_LEFT, 195, "Text description"},
    {nullptr, 0, 0, nullptr},
};

} // namespace select_records_detail

namespace srd = select_records_detail;

IMPLEMENT_DYNAMIC(DlgSelectRecords, CSelectGroupsDialog)

BEGIN_MESSAGE_MAP(DlgSelectRecords, CSelectGroupsDialog)
    ON_BN_CLICKED(IDC_SELECT_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_SELECT_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_RECORDS_ON_DATE, OnSelectOnDate)
    ON_BN_CLICKED(IDC_SELECT_INDIVIDUAL, OnSelectIndividual)
    ON_BN_CLICKED(IDC_DESELECT_INDIVIDUAL, OnDeselectIndividual)
    ON_BN_CLICKED(IDC_SELECT_OR_MODE, OnOrMode)
    ON_BN_CLICKED(IDC_SELECT_AND_MODE, OnAndMode)
    ON_BN_CLICKED(IDC_SELECT_CREATE_GROUP, OnCreateGroup)
    ON_BN_CLICKED(IDC_SELECT_EDIT_GROUP, OnEditGroup)
    ON_BN_CLICKED(IDC_SELECT_DELETE_GROUP, OnDeleteGroup)
END_MESSAGE_MAP()

DlgSelectRecords::DlgSelectRecords(UINT templateId, WORD storeKey, int recordKind, CWnd* parent)
    : CSelectGroupsDialog(templateId, parent), m_wStoreKey(storeKey), m_nRecordKind(recordKind)
{
}

DlgSelectRecords::~DlgSelectRecords() = default;

BOOL DlgSelectRecords::RunForManager(VSelectList* groups, VReportList* reports, VValueList* values, VSetup* setup,
                                     BOOL* groupsChanged)
{
    // OnInitDialog dereferences the group list and the value store, so these must be set before
    // DoModal.
    m_pSelectList = groups;
    m_pReportList = reports;
    m_pValueList = values;
    m_pSetup = setup;
    const BOOL ok = DoModal() == IDOK;
    *groupsChanged = m_bModified;
    return ok;
}

const VSetup& DlgSelectRecords::Settings() const
{
    // This fallback is used when neither the dialog nor the application has settings.
    static const VSetup kDefaults;
    if (m_pSetup)
        return *m_pSetup;
    const VSetup* setup = KiroApp().GetSetup();
    return setup ? *setup : kDefaults;
}

void DlgSelectRecords::DoDataExchange(CDataExchange* pDX)
{
    CSelectGroupsDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SELECT_GROUPS, m_groups);
}

BOOL DlgSelectRecords::OnInitDialog()
{
    CSelectGroupsDialog::OnInitDialog();
    m_tooltip.Create(this);
    m_tooltip.AddTool(GetDlgItem(IDC_SELECT_ACTIVE), "Group is active when adding new entries");
    m_tooltip.AddTool(GetDlgItem(IDC_SELECT_DEFAULT), "New entries are by default added to this group");

    // m_pRecords must already be set by the selector. The selection is saved before any change so
    // that Cancel can bring it back.
    m_pSelection = std::make_unique<VRecordSelection>(*m_pSelectList);
    m_pSelection->SetRecords(m_pRecords);
    m_pSelection->SaveSelection();
    SetupGroups(select_group_list::kDiaryGroupColumns, *m_pValueList, m_wStoreKey, srd::itemAscending, srd::itemColumn, TRUE);
    FillGroups();
    // The OR/AND mode comes from the value store and defaults to OR; the radio buttons then mirror
    // it.
    m_pSelection->SetAndMode(m_pValueList->GetBool(m_wStoreKey, srd::itemAndMode, FALSE));
    CheckRadioButton(IDC_SELECT_OR_MODE, IDC_SELECT_AND_MODE,
                     m_pSelection->IsAndMode() ? IDC_SELECT_AND_MODE : IDC_SELECT_OR_MODE);
    UpdateCounts();
    return TRUE;
}

BOOL DlgSelectRecords::PreTranslateMessage(MSG* pMsg)
{
    m_tooltip.RelayEvent(pMsg);
    return CSelectGroupsDialog::PreTranslateMessage(pMsg);
}

// ---- the group list and the counts

bool DlgSelectRecords::Lists(const VSelectGroup& group) const
{
    // Only VSelectData groups of this selector's record kind appear in the group list.
    const auto* data = dynamic_cast<const VSelectData*>(&group);
    return data && data->GetRecordKind() == m_nRecordKind;
}

void DlgSelectRecords::UpdateCounts()
{
    // Without a record list, both counts show 0 and the date fields stay empty.
    const int selected = m_pRecords ? m_pRecords->CountSelected(TRUE) : 0;
    SetDlgItemInt(IDC_SELECT_SELECTED, selected);
    SetDlgItemInt(IDC_SELECT_OUT_OF, m_pRecords ? (int)m_pRecords->GetCount() : 0);
    CString first, last;
    // The first and last dates are shown only when something is selected; otherwise the fields are
    // cleared.
    if (selected) {
        const CString& format = Settings().GetDisplayDateFormat();
        first = m_pRecords->GetLimitDate(TRUE, TRUE).Format(format);
        last = m_pRecords->GetLimitDate(FALSE, TRUE).Format(format);
    }
    SetDlgItemText(IDC_SELECT_FIRST_DATE, first);
    SetDlgItemText(IDC_SELECT_LAST_DATE, last);
    UpdateGroupButtons();
}

void DlgSelectRecords::UpdateGroupButtons()
{
    const VSelectGroup* current = m_pSelection->GetCurrentGroup();
    const VSelectGroup* listGroup = m_pSelection->GetListGroup();
    // Load, append and change-to need a group picked in the list that is not the current group.
    const BOOL other = listGroup && listGroup != current;
    for (UINT id : {IDC_SELECT_LOAD_GROUP, IDC_SELECT_APPEND_GROUP, IDC_SELECT_CHANGE_TO_GROUP})
        GetDlgItem(id)->EnableWindow(other);
    // Update and restore need a current group whose selection has changed since it was loaded.
    const BOOL changed = current && m_pSelection->IsChanged();
    GetDlgItem(IDC_SELECT_UPDATE_GROUP)->EnableWindow(changed);
    GetDlgItem(IDC_SELECT_RESTORE_GROUP)->EnableWindow(changed);
    for (UINT id : {IDC_SELECT_DELETE_GROUP, IDC_SELECT_EDIT_GROUP, IDC_SELECT_ACTIVE, IDC_SELECT_DEFAULT})
        GetDlgItem(id)->EnableWindow(listGroup != nullptr);
    ShowGroupFlags();
}

// ---- the whole list

void DlgSelectRecords::OnSelectAll()
{
    m_pSelection->SelectAll(TRUE);
    UpdateCounts();
}

void DlgSelectRecords::OnClear()
{
    m_pSelection->SelectAll(FALSE);
    UpdateCounts();
}

void DlgSelectRecords::OnSelectOnDate()
{
    DlgSelectOnDate dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    const VDate from = dialog.m_dateFrom, to = dialog.m_dateTo;
    // Both ends are inclusive. The cast relies on every record in the list being a VBaseDate.
    m_pSelection->CombineRecordsDirect([from, to](VBase& record) {
        const VDate& date = static_cast<VBaseDate&>(record).GetDateTime();
        return from <= date && date <= to;
    });
    UpdateCounts();
}

void DlgSelectRecords::SelectOnText(const std::function<CString(const VBase&)>& textOf)
{
    DlgSelectOnText dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    VRegExp expression;
    // An expression that does not compile shows a warning and leaves the selection untouched.
    if (!expression.Compile(dialog.m_strText)) {
        KiroApp().MessageBox1(IDS_RULE_EXPRESSION_ERROR, "", MB_OK | MB_ICONWARNING);
        return;
    }
    m_pSelection->CombineRecordsDirect(
        [&expression, &textOf](VBase& record) { return expression.Match(textOf(record)) != FALSE; });
    UpdateCounts();
}

DlgSelectRecords::XNames DlgSelectRecords::NamesOf(const VBaseNameList& list)
{
    // ids and names are filled in the same order, so an index into one matches the other.
    XNames names;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const VBaseName* record = VBaseNameList::NameAt(list.GetNext(pos));
        names.names.push_back(record->GetName());
        names.ids.push_back(record->GetID());
    }
    // The pointers are taken only after every name is in place, so no later push_back to names
    // moves the strings they point into. They stay valid while names is unchanged.
    for (const CString& name : names.names)
        names.pointers.push_back(name.GetString());
    // A null pointer ends the list of pointers.
    names.pointers.push_back(nullptr);
    return names;
}

void DlgSelectRecords::PickIndividual(BOOL select)
{
    if (!m_pRecords)
        return;
    CWordArray selected;
    // The caller's selected IDs are kept here so the selection can be put back after the picker.
    m_pRecords->GetSelectedIDs(selected, TRUE, 0);
    DlgSelectIndividualRecords dialog(this);
    dialog.m_nRecordKind = m_nRecordKind;
    dialog.m_nMode = select ? DlgSelectIndividualRecords::modeSelect : DlgSelectIndividualRecords::modeDeselect;
    dialog.m_pRecords = m_pRecords;
    dialog.m_pSelected = &selected;
    dialog.m_pSetup = &Settings();
    const INT_PTR result = dialog.DoModal();
    // The saved selection is restored whatever the dialog's result, before any ticked IDs are
    // applied.
    m_pRecords->SelectByIDs(selected);
    if (result != IDOK || dialog.m_ids.GetSize() == 0)
        return;
    // Each ticked ID is selected or deselected. IDs not found in the list are skipped.
    for (INT_PTR i = 0; i < dialog.m_ids.GetSize(); ++i)
        if (VBase* record = m_pRecords->GetByID(dialog.m_ids[i]))
            record->SetSelected(select ? 1 : 0);
    // Marking the selection changed enables the update and restore buttons for the current group.
    m_pSelection->SetChanged(TRUE);
    UpdateCounts();
}

void DlgSelectRecords::OnSelectIndividual() { PickIndividual(TRUE); }

void DlgSelectRecords::OnDeselectIndividual() { PickIndividual(FALSE); }

void DlgSelectRecords::OnOrMode()
{
    m_pSelection->SetAndMode(FALSE);
    // The mode is stored at once, so it persists even if the dialog is later cancelled.
    m_pValueList->SetBool(m_wStoreKey, srd::itemAndMode, FALSE);
    UpdateGroupButtons();
}

void DlgSelectRecords::OnAndMode()
{
    m_pSelection->SetAndMode(TRUE);
    m_pValueList->SetBool(m_wStoreKey, srd::itemAndMode, TRUE);
    UpdateGroupButtons();
}

// ---- the group commands

void DlgSelectRecords::OnCreateGroup()
{
    DlgSelectGroup dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    // The new group belongs to this selector's record kind, so Lists shows it.
    auto* group = new VSelectData(m_nRecordKind);
    group->SetName(dialog.m_strName);
    group->SetDescription(dialog.m_strNotes);
    m_pSelectList->Insert(group);
    // SetModified makes m_bModified report the change on OK and on Cancel alike.
    m_pSelection->SetModified();
    FillGroups();
    UpdateGroupButtons();
}

void DlgSelectRecords::OnEditGroup()
{
    VSelectGroup* group = m_pSelection->GetListGroup();
    if (!group)
        return;
    DlgSelectGroup dialog(this);
    dialog.m_bEdit = TRUE;
    dialog.m_strName = group->GetName();
    dialog.m_strNotes = group->GetDescription();
    if (dialog.DoModal() != IDOK)
        return;
    group->SetName(dialog.m_strName);
    group->SetDescription(dialog.m_strNotes);
    // Reposition runs after the rename and before FillGroups redraws the list.
    m_pSelectList->Reposition(group);
    group->Touch();
    m_pSelection->SetModified();
    FillGroups();
    UpdateGroupButtons();
}

// The templates that name the group let go of it, so that none fails later over a gone group.
void DlgSelectRecords::OnDeleteGroup()
{
    VSelectGroup* group = m_pSelection->GetListGroup();
    if (!group)
        return;
    // With no report list the use count is 0.
    const int uses = m_pReportList ? m_pReportList->IsSelectGroupInUse(group->GetID(), m_nRecordKind) : 0;
    if (!select_group_list::AskDelete(*group, uses, Settings()))
        return;
    // The templates release the group first. The selection then forgets it before the list deletes
    // it, so it holds no pointer to a deleted group.
    if (m_pReportList)
        m_pReportList->OnDeleteDiaryGroup(m_nRecordKind, group->GetID());
    m_pSelection->Forget(group);
    m_pSelectList->Delete(group);
    m_pSelection->SetModified();
    FillGroups();
    UpdateGroupButtons();
}

// ---- ending: the selectors share the group slot 0

void DlgSelectRecords::OnOK()
{
    m_pSelection->StoreGroupSlot(0);
    m_bModified = m_pSelection->IsModified();
    EndDialog(IDOK);
}

void DlgSelectRecords::OnCancel()
{
    // If the current group's selection changed, the user is asked whether to update the group. The
    // records then return to the selection saved at start.
    if (m_pSelection->GetCurrentGroup() && m_pSelection->IsChanged())
        AskToUpdateCurrent();
    m_pSelection->RestoreSavedSelection();
    m_bModified = m_pSelection->IsModified();
    EndDialog(IDCANCEL);
}

// ---- the individual records

IMPLEMENT_DYNAMIC(DlgSelectIndividualRecords, CDialog)

BEGIN_MESSAGE_MAP(DlgSelectIndividualRecords, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_RECORDS_LIST, OnGetDispInfo)
    ON_NOTIFY(TLN_TICKED, IDC_RECORDS_LIST, OnTicked)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
END_MESSAGE_MAP()

DlgSelectIndividualRecords::DlgSelectIndividualRecords(CWnd* parent) : CDialog(IDD_SELECT_RECORDS, parent)
{
    // The list starts in descending order.
    m_sort.ascending = FALSE;
}

CString DlgSelectIndividualRecords::RecordText(const VBase& record, int recordKind)
{
    // The static_cast relies on recordKind matching the record's real type. An unknown kind yields
    // an empty text.
    switch (recordKind) {
    case VSelectData::kindAccount: return static_cast<const VAccount&>(record).GetDescription();
    case VSelectData::kindFitness: return static_cast<const VFitness&>(record).GetNotes();
    case VSelectData::kindMaintenance: return static_cast<const VMaintEntry&>(record).GetDescription();
    case VSelectData::kindGeneralNote: return static_cast<const VGeneralNote&>(record).GetText();
    default: return CString();
    }
}

void DlgSelectIndividualRecords::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RECORDS_LIST, m_list);
    DDX_Control(pDX, IDC_RECORDS_STATUS, m_status);
}

BOOL DlgSelectIndividualRecords::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString caption;
    GetWindowText(caption);
    // The "Select " or "Deselect " prefix is added only when the template has a caption.
    if (!caption.IsEmpty())
        SetWindowText((m_nMode == modeDeselect ? "Deselect " : "Select ") + caption);
    m_list.SetupTicks();
    m_list.SetupColumns(srd::kRecordColumns, nullptr, 0, 0);
    m_sort.recordKind = m_nRecordKind;
    int row = 0;
    for (POSITION pos = m_pRecords->GetHeadPosition(); pos;) {
        VBase* record = VBaseList::RecordAt(m_pRecords->GetNext(pos));
        BOOL chosen = FALSE;
        // This is a linear search of the caller's IDs for each record. With no ID array nothing
        // counts as chosen, so select mode lists every record and deselect mode lists none.
        for (INT_PTR i = 0; m_pSelected && i < m_pSelected->GetSize() && !chosen; ++i)
            chosen = (*m_pSelected)[i] == record->GetID();
        // Select mode skips records already chosen, and deselect mode skips the rest.
        if (chosen == (m_nMode == modeSelect))
            continue;
        m_list.InsertRecord(row++, record);
    }
    m_list.SortItems(Compare, &m_sort);
    m_status.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    UpdateStatus();
    return TRUE;
}

int CALLBACK DlgSelectIndividualRecords::Compare(LPARAM left, LPARAM right, LPARAM infoParam)
{
    // Each item's LPARAM is the record pointer that InsertRecord stored.
    const auto* info = reinterpret_cast<const XSort*>(infoParam);
    const auto* a = reinterpret_cast<const VBaseDate*>(left);
    const auto* b = reinterpret_cast<const VBaseDate*>(right);
    const int direction = info->ascending ? 1 : -1;
    if (info->column == srd::colText)
        return ListOrder(std::strcmp(RecordText(*a, info->recordKind), RecordText(*b, info->recordKind)), 0,
                         direction);
    // Any column other than the text column sorts by date and time.
    return ListOrder(a->GetDateTime(), b->GetDateTime(), direction);
}

void DlgSelectIndividualRecords::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* record = reinterpret_cast<const VBaseDate*>(info->item.lParam);
    // Only text requests for rows that carry a record are answered.
    if (!(info->item.mask & LVIF_TEXT) || !record)
        return;
    const CString text = info->item.iSubItem == srd::colDate
                             ? record->GetDateTime().Format(m_pSetup->GetDateFormatString())
                             : RecordText(*record, m_nRecordKind);
    // pszText must outlive this handler, where the local text ends, so the pointer comes from the
    // list's KeepDisplayText.
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgSelectIndividualRecords::OnTicked(NMHDR*, LRESULT* result)
{
    *result = 0;
    UpdateStatus();
}

void DlgSelectIndividualRecords::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* click = reinterpret_cast<NMHEADER*>(header);
    // Only left clicks on a header change the sort.
    if (click->iButton != 0)
        return;
    m_sort.Click(click->iItem);
    m_list.SortItems(Compare, &m_sort);
}

void DlgSelectIndividualRecords::UpdateStatus()
{
    CString text;
    // The count covers the whole list, not just the rows shown. Selected records are counted by
    // their flags, which are the ticks.
    text.Format("%d record(s), %d record(s) selected", (int)m_pRecords->GetCount(), m_pRecords->CountSelected(TRUE));
    m_status.SetText(text);
}

void DlgSelectIndividualRecords::OnOK()
{
    // Every record whose flag is set, meaning every ticked record, adds its ID to m_ids.
    for (POSITION pos = m_pRecords->GetHeadPosition(); pos;) {
        const VBase* record = VBaseList::RecordAt(m_pRecords->GetNext(pos));
        if (record->IsSelected())
            m_ids.Add(record->GetID());
    }
    EndDialog(IDOK);
}
