/*
 * Shows the maintenance log through the manage-dialog base, limited to the entries the current
 * selection marks, and drives the entry editor, the account editor and the account-class chooser
 * around it. New, edited, scheduled and calendar entries all pass through RunEntryEditor, which
 * fills the editor from the borrowed lists and returns the cost typed and whether an account
 * record is wanted. The hooks then store group membership, create or update the linked account
 * record and restart bike schedules. m_bAddAccount and m_fAmount carry one editor run from
 * RunEditor to OnInserted or OnEdited.
 */
#include "manage/equipment/DlgCtrlMaintenanceEntries.h"

#include <memory>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "equipment/VMaintSchedule.h"
#include "equipment/VMaintenance.h"
#include "log/VAccount.h"
#include "log/VSelectList.h"
#include "manage/equipment/DlgCtrlMaintenanceTypes.h"
#include "manage/equipment/DlgEditMaintenanceEntry.h"
#include "manage/equipment/EquipmentRows.h"
#include "manage/equipment/MaintEntryIds.h"
#include "manage/equipment/MaintObjectLists.h"
#include "manage/equipment/MonitorIds.h"
#include "select/DlgAddToSelectGroups.h"
#include "select/DlgEditAccount.h"
#include "select/DlgSelectDiaryRecords.h"
#include "select/DlgSelectOnString.h"
#include "win/win_regional.h"

namespace ctrl_maint_entries_detail {

// The order matches kColumns.
enum Column : int { colObject, colDate, colType };

const ListColumnInfo kColumns[] = {
    {"Object", LVCFMT_LEFT, 120, "The name of the maintenance object"},
    {"Date", LVCFMT_LEFT, 115, "The maintenance date"},
    {"Type", LVCFMT_LEFT, 240, "Type of maintenance"},
    {nullptr, 0, -1, nullptr},
};

// The value-store key for this manager's list settings; the heart-rate monitor manager uses 1002.
constexpr WORD kStoreKey = 1013;
// The row shows this many of an entry's types.
constexpr int kShownTypes = 3;
// What a new account record takes when the regional settings say nothing.
constexpr int kDefaultCurrencyDigits = 2;
// The longest currency text an account record made here takes.
constexpr int kCurrencyLength = 11;

// Built on the first call and shared by every instance.
const ManageSetup& EntriesSetup()
{
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_MAINT_ENTRIES_LIST;
        s.columns = kColumns;
        s.storeKey = kStoreKey;
        // The newest entries first until the user sorts otherwise.
        s.defaultSort = {colDate, FALSE};
        s.imageBitmap = IDB_MAINTENANCE_KINDS;
        return s;
    }();
    return setup;
}

// Every record the base hands over comes from m_pEntries, so the cast names a maintenance entry.
const VMaintEntry& EntryOf(const VBase& record) { return static_cast<const VMaintEntry&>(record); }

} // namespace ctrl_maint_entries_detail

using namespace ctrl_maint_entries_detail;

BEGIN_MESSAGE_MAP(DlgCtrlMaintenanceEntries, CKiroManageDialog)
    ON_BN_CLICKED(IDC_MAINT_ENTRIES_TYPES, OnTypes)
    ON_BN_CLICKED(IDC_MAINT_ENTRIES_SELECT, OnSelect)
END_MESSAGE_MAP()

DlgCtrlMaintenanceEntries::DlgCtrlMaintenanceEntries(CWnd* parent)
    : CKiroManageDialog(IDD_MAINT_ENTRIES, EntriesSetup(), parent)
{
}

void DlgCtrlMaintenanceEntries::SetDocument(CKiroDoc* doc)
{
    m_pEntries = &doc->GetMaintEntryList();
    m_pMaintTypes = &doc->GetMaintTypeList();
    m_pSchedules = &doc->GetMaintScheduleList();
    m_pAccountClasses = &doc->GetAccountClassList();
    m_pAccounts = &doc->GetAccountList();
    m_pGroups = &doc->GetSelectDataList();
    m_pReports = &doc->GetReportTemplateList();
    m_pRides = &doc->GetBikingEntryList();
    m_pValues = &doc->GetValueList();
    m_pSetup = &doc->GetSetup();
    // The date is copied once here, when the document is read.
    m_dateCalendar = doc->GetCurrentDate();
    GetMaintObjectLists(*doc, m_pObjectLists);
}

BOOL DlgCtrlMaintenanceEntries::OnInitDialog()
{
    CKiroManageDialog::OnInitDialog();
    return TRUE;
}

VBaseList* DlgCtrlMaintenanceEntries::GetManagedList() const { return m_pEntries; }

BOOL DlgCtrlMaintenanceEntries::IsShown(const VBase& record) const { return record.IsSelected(); }

// ---- rows

int DlgCtrlMaintenanceEntries::RowImage(const VBase& record) const
{
    const int kind = EntryOf(record).GetObjectKind();
    // The kind number doubles as the picture index; a kind outside 0 to kKinds-1 shows the General
    // picture.
    return kind >= 0 && kind < kKinds ? kind : MaintKindGeneral;
}

CString DlgCtrlMaintenanceEntries::ObjectName(const VMaintEntry& entry) const
{
    const int kind = entry.GetObjectKind();
    // General and out-of-range kinds have no list, so their entries read "Unknown". The
    // dynamic_cast also gives "Unknown" for a record that has no name.
    const VBaseList* objects = kind > MaintKindGeneral && kind < kKinds ? m_pObjectLists[kind] : nullptr;
    const auto* object = objects ? dynamic_cast<const VBaseName*>(objects->FindByID(entry.GetObjectID())) : nullptr;
    return object ? object->GetName() : CString("Unknown");
}

std::vector<CString> DlgCtrlMaintenanceEntries::TypeNames(const VMaintEntry& entry) const
{
    std::vector<CString> names;
    // Stops at the first empty slot, so a type after an empty slot is not shown. An id whose type
    // is gone is skipped but does not end the loop.
    for (int i = 0; i < kShownTypes; ++i) {
        const WORD id = entry.GetTypeID(i);
        if (!id)
            break;
        if (const VMaintType* type = m_pMaintTypes ? m_pMaintTypes->GetByID(id) : nullptr)
            names.push_back(type->GetName());
    }
    return names;
}

CString DlgCtrlMaintenanceEntries::RowText(const VBase& record, int column) const
{
    const VMaintEntry& entry = EntryOf(record);
    switch (column) {
    case colObject: return ObjectName(entry);
    case colDate: {
        const VDateTime& when = entry.GetDateTime();
        const BOOL hours24 = m_pSetup && m_pSetup->IsOption(VSetup::Opt24HourClock);
        // The date uses the setup's format (a null format without a setup), followed by the time,
        // in 24-hour form when that option is set.
        return when.GetDate().Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr) + " " +
               FormatTime(when.GetTime(), TRUE, hours24);
    }
    case colType: {
        CString text;
        for (const CString& name : TypeNames(entry))
            text += (text.IsEmpty() ? "" : ", ") + name;
        return text;
    }
    default: return CString();
    }
}

int DlgCtrlMaintenanceEntries::CompareRows(const VBase& first, const VBase& second, int column) const
{
    const VMaintEntry& a = EntryOf(first);
    const VMaintEntry& b = EntryOf(second);
    switch (column) {
    case colObject: return equipment_rows::CompareNames(ObjectName(a), ObjectName(b));
    case colDate: return ListOrder(a.GetDateTime(), b.GetDateTime(), 1);
    case colType: {
        // Position by position while both rows have a type there; the last position decides.
        const std::vector<CString> namesA = TypeNames(a);
        const std::vector<CString> namesB = TypeNames(b);
        // For example, "Chain" against "Chain, Tyres" compares only position 0 and returns 0.
        int order = 0;
        for (size_t i = 0; i < namesA.size() && i < namesB.size(); ++i)
            order = equipment_rows::CompareNames(namesA[i], namesB[i]);
        return order;
    }
    default: return 0;
    }
}

CString DlgCtrlMaintenanceEntries::CountText() const
{
    const int shown = GetShownCount();
    const int all = GetRecordCount();
    CString text;
    // For example, 1 of 5 shown gives "1 maintenance entry shown out of 5", and 3 of 3 gives "3
    // maintenance entries".
    text.Format("%d maintenance entr%s", shown, shown == 1 ? "y" : "ies");
    if (shown < all) {
        CString outOf;
        outOf.Format(" shown out of %d", all);
        text += outOf;
    }
    return text;
}

// ---- the commands

VBase* DlgCtrlMaintenanceEntries::NewRecord(const VBase* source)
{
    // A copy keeps its source's fields; with the date option set, both new and copied entries take
    // the calendar date.
    auto* entry = source ? new VMaintEntry(EntryOf(*source)) : new VMaintEntry;
    if (m_pSetup && m_pSetup->IsOption(VSetup::OptDateMaintenance))
        entry->SetDate(m_dateCalendar);
    return entry;
}

BOOL DlgCtrlMaintenanceEntries::RunEditor(VBase& record, BOOL isNew)
{
    // Reset before each run so OnInserted and OnEdited see only this run's choice and cost.
    m_bAddAccount = FALSE;
    m_fAmount = 0;
    return RunEntryEditor(static_cast<VMaintEntry&>(record), &m_bAddAccount, &m_fAmount);
}

void DlgCtrlMaintenanceEntries::ApplyGroupMarks(const VMaintEntry& entry)
{
    if (m_pGroups)
        m_pGroups->UpdateMembership(entry.GetID(), VSelectData::kindMaintenance, TRUE);
}

void DlgCtrlMaintenanceEntries::OnInserted(VBase& record)
{
    auto& entry = static_cast<VMaintEntry&>(record);
    ApplyGroupMarks(entry);
    // An account record is made only when the box was ticked and automatic accounting is on; its
    // notice is shown.
    if (m_bAddAccount && m_pSetup && m_pSetup->IsOption(VSetup::OptAutoAccounting))
        AddAccountRecord(entry, m_fAmount, FALSE);
    MarkSchedulesDone(entry);
}

void DlgCtrlMaintenanceEntries::OnEdited(VBase& record)
{
    auto& entry = static_cast<VMaintEntry&>(record);
    ApplyGroupMarks(entry);
    // UpdateAccountRecord asks before changing anything and returns when the entry has no linked
    // record.
    UpdateAccountRecord(entry, m_fAmount);
}

void DlgCtrlMaintenanceEntries::OnTypes()
{
    // The types manager borrows this manager's lists and writes the ids it deletes into
    // m_pDeletedTypeIds.
    DlgCtrlMaintenanceTypes types(this);
    types.m_pMaintTypes = m_pMaintTypes;
    types.m_pEntries = m_pEntries;
    types.m_pAccountClasses = m_pAccountClasses;
    types.m_pValues = m_pValues;
    types.m_pSetup = m_pSetup;
    types.m_pDeletedIds = m_pDeletedTypeIds;
    for (int kind = 0; kind < kKinds; ++kind)
        types.m_pObjectLists[kind] = m_pObjectLists[kind];
    types.DoModal();
    if (types.IsModified())
        SetModified();
    // Renamed or deleted types show as they are now.
    FillList();
    UpdateButtons();
}

void DlgCtrlMaintenanceEntries::OnSelect()
{
    // The selector needs the groups, values and entries; without any of them the button does
    // nothing.
    if (!m_pGroups || !m_pValues || !m_pEntries)
        return;
    DlgSelectMaintenanceEntries selector(this);
    selector.m_pTypes = m_pMaintTypes;
    selector.m_pEntries = m_pEntries;
    BOOL groupsChanged = FALSE;
    const BOOL ok = selector.RunForManager(m_pGroups, m_pReports, m_pValues, m_pSetup, &groupsChanged);
    SelectorDone(ok, groupsChanged);
}

// ---- the steps

BOOL DlgCtrlMaintenanceEntries::RunEntryEditor(VMaintEntry& entry, BOOL* addAccount, float* amount, BOOL dateLocked)
{
    // With a linked account record, its amount replaces the one the caller passed; otherwise the
    // caller's amount stays.
    if (entry.GetAccountID() && m_pAccounts)
        if (const auto* account = static_cast<const VAccount*>(m_pAccounts->FindByID(entry.GetAccountID())))
            *amount = account->GetAmount();
    if (m_pGroups)
        DlgAddToSelectGroups::MarkGroups(*m_pGroups, entry.GetID(), VSelectData::kindMaintenance);
    // When this manager has no window, as in the scheduled-maintenance check, the editor gets no
    // parent.
    DlgEditMaintenanceEntry editor(GetSafeHwnd() ? this : nullptr);
    editor.m_pEntry = &entry;
    editor.m_pGroups = m_pGroups;
    for (int kind = 0; kind < kKinds; ++kind)
        editor.m_pObjectLists[kind] = m_pObjectLists[kind];
    editor.m_pRides = m_pRides;
    editor.m_pTypes = m_pMaintTypes;
    editor.m_pEntries = m_pEntries;
    editor.m_pAccountClasses = m_pAccountClasses;
    editor.m_pValues = m_pValues;
    editor.m_pSetup = m_pSetup;
    editor.m_bDateLocked = dateLocked;
    editor.m_fAmount = *amount;
    const BOOL ok = editor.DoModal() == IDOK;
    // Types or groups made in the editor change the database even if the user cancels, so this
    // check comes before the OK test.
    if (editor.IsChanged())
        SetModified();
    if (!ok)
        return FALSE;
    *addAccount = editor.m_bAddAccount;
    *amount = editor.m_fAmount;
    return TRUE;
}

VMaintEntry* DlgCtrlMaintenanceEntries::AddFromSchedule(const VMaintSchedule& schedule, const VDateTime* when)
{
    if (!m_pEntries)
        return nullptr;
    // The unique_ptr frees the entry on cancel; after release the list holds it.
    auto entry = std::make_unique<VMaintEntry>();
    if (when)
        entry->SetDateTime(*when);
    else if (m_pSetup && m_pSetup->IsOption(VSetup::OptDateMaintenance))
        entry->SetDate(m_dateCalendar);
    entry->SetObjectKind(schedule.GetObjectKind());
    entry->SetObjectID(schedule.GetObjectID());
    entry->SetTypeID(schedule.GetMaintTypeID(), 0);
    BOOL addAccount = FALSE;
    float amount = 0;
    if (!RunEntryEditor(*entry, &addAccount, &amount))
        return nullptr;
    VMaintEntry* added = entry.release();
    m_pEntries->Insert(added);
    SetModified();
    // The groups chosen in the editor hold the entry, as they do for one made in the manager.
    ApplyGroupMarks(*added);
    if (addAccount && m_pSetup && m_pSetup->IsOption(VSetup::OptAutoAccounting))
        AddAccountRecord(*added, amount, FALSE);
    return added;
}

BOOL DlgCtrlMaintenanceEntries::EditFromCalendar(VMaintEntry& entry)
{
    const VAccount* account =
        entry.GetAccountID() && m_pAccounts ? static_cast<VAccount*>(m_pAccounts->FindByID(entry.GetAccountID())) : nullptr;
    const float before = account ? account->GetAmount() : 0;
    BOOL addAccount = FALSE;
    float amount = before;
    // On cancel the result is still TRUE when the editor made a type or group.
    if (!RunEntryEditor(entry, &addAccount, &amount, TRUE))
        return IsModified();
    // The entry is marked changed and re-placed in its list before its groups are stored.
    entry.Touch();
    m_pEntries->Reposition(&entry);
    ApplyGroupMarks(entry);
    // The account is written only when the typed cost differs from the amount read before editing.
    if (account && amount != before) {
        auto* changed = const_cast<VAccount*>(account);
        changed->SetAmount(amount);
        changed->Touch();
    }
    SetModified();
    return TRUE;
}

WORD DlgCtrlMaintenanceEntries::ChooseAccountClass(const VMaintEntry& entry, WORD currentClass)
{
    if (!m_pAccountClasses || !m_pMaintTypes)
        return 0;
    CWordArray saved;
    // The current class selection is saved because the loop below uses the selected flag as
    // scratch; SelectByIDs restores it at the end.
    m_pAccountClasses->GetSelectedIDs(saved, TRUE, 0);
    // Only a class that exists counts: a type without class, or of a class deleted since, names
    // none, and the record never takes an id no class has.
    WORD candidate = 0;
    // Example: types of classes 5, 5 and 7, none selected before, mark 5 once and 7 once, so
    // marked is 2 and the user chooses. With types of classes 5 and 5 only, marked is 1 and 5 is
    // returned.
    int marked = 0;
    for (int i = 0; i < entry.GetTypeCount(); ++i) {
        const WORD typeId = entry.GetTypeID(i);
        const VMaintType* type = typeId ? m_pMaintTypes->GetByID(typeId) : nullptr;
        const WORD classId = type ? type->GetAccountClassID() : 0;
        VBase* accountClass = classId ? m_pAccountClasses->FindByID(classId) : nullptr;
        if (!accountClass)
            continue;
        candidate = classId;
        if (!accountClass->IsSelected()) {
            accountClass->SetSelected(TRUE);
            ++marked;
        }
    }
    WORD chosen = candidate;
    // The chooser lists the selected classes in list order; currentClass is preselected when it is
    // among them.
    if (marked > 1) {
        std::vector<const VAccountClass*> classes;
        std::vector<const char*> names;
        int preselect = -1;
        for (POSITION pos = m_pAccountClasses->GetHeadPosition(); pos;) {
            const VAccountClass* accountClass = VAccountClassList::ClassAt(m_pAccountClasses->GetNext(pos));
            if (!accountClass->IsSelected())
                continue;
            if (accountClass->GetID() == currentClass)
                preselect = (int)classes.size();
            classes.push_back(accountClass);
            names.push_back(accountClass->GetName().GetString());
        }
        // The null pointer ends the string table handed to DlgSelectOnString.
        names.push_back(nullptr);
        DlgSelectOnString dialog(GetSafeHwnd() ? this : nullptr);
        dialog.m_ppStrings = names.data();
        dialog.m_nPreselect = preselect;
        dialog.m_pszName = "Select account class";
        dialog.m_bSelectOnPrefix = FALSE;
        // A cancel or an index outside the list gives 0, meaning no class.
        chosen = 0;
        if (dialog.DoModal() == IDOK && dialog.m_nCount > 0 && dialog.m_pIndexes[0] >= 0 &&
            dialog.m_pIndexes[0] < (int)classes.size())
            chosen = classes[dialog.m_pIndexes[0]]->GetID();
    }
    m_pAccountClasses->SelectByIDs(saved);
    return chosen;
}

void DlgCtrlMaintenanceEntries::AddAccountRecord(VMaintEntry& entry, float amount, BOOL quiet)
{
    if (!m_pAccounts)
        return;
    auto account = std::make_unique<VAccount>();
    account->SetDescription(entry.GetDescription());
    account->SetClassID(ChooseAccountClass(entry, 0));
    account->SetDateTime(entry.GetDateTime());
    // The decimals come from the regional settings, with 2 when they give none; the currency
    // symbol is cut to 11 characters.
    account->SetDecimals(AfxGetCurrencyDigits(kDefaultCurrencyDigits));
    account->SetAmount(amount);
    account->SetCurrency(AfxGetCurrencySymbol("").CharLeft(kCurrencyLength));
    // The record starts in the default groups of account records, as one made in their manager.
    if (m_pGroups)
        DlgAddToSelectGroups::MarkGroups(*m_pGroups, 0, VSelectData::kindAccount);
    DlgEditAccount editor(GetSafeHwnd() ? this : nullptr);
    editor.m_pAccount = account.get();
    editor.m_pGroups = m_pGroups;
    editor.m_pClasses = m_pAccountClasses;
    editor.m_bWarnEmptyNote = m_pSetup && m_pSetup->IsOption(VSetup::OptNoviceUser);
    const BOOL ok = editor.DoModal() == IDOK;
    if (editor.AreGroupsChanged())
        SetModified();
    if (!ok)
        return;
    VAccount* added = account.release();
    // Add returns the new record's id, which links the entry to it.
    entry.SetAccountID(m_pAccounts->Add(added));
    // The groups ticked in the account editor then receive the new record's id.
    if (m_pGroups)
        m_pGroups->UpdateMembership(added->GetID(), VSelectData::kindAccount, TRUE);
    SetModified();
    if (!quiet)
        KiroApp().MessageBox1(IDS_ACCOUNT_RECORD_ADDED, "", MB_OK | MB_ICONINFORMATION);
}

void DlgCtrlMaintenanceEntries::UpdateAccountRecord(VMaintEntry& entry, float amount)
{
    auto* account = entry.GetAccountID() && m_pAccounts ? static_cast<VAccount*>(m_pAccounts->FindByID(entry.GetAccountID()))
                                                        : nullptr;
    if (!account)
        return;
    // Answering No leaves the account record untouched, including its amount.
    if (KiroApp().MessageBox1(IDS_UPDATE_ACCOUNT_RECORD, "", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // A record keeps its class when the entry's types name none (or none was chosen): an
    // account record without class is one the account editor would not let pass.
    if (const WORD chosen = ChooseAccountClass(entry, account->GetClassID()))
        account->SetClassID(chosen);
    account->SetDateTime(entry.GetDateTime());
    account->SetAmount(amount);
    account->Touch();
    m_pAccounts->Reposition(account);
    SetModified();
}

void DlgCtrlMaintenanceEntries::MarkSchedulesDone(const VMaintEntry& entry)
{
    // Only bike entries restart schedules; for any other kind nothing happens.
    if (entry.GetObjectKind() != MaintKindBike || !m_pSchedules)
        return;
    for (POSITION pos = m_pSchedules->GetHeadPosition(); pos;) {
        VMaintSchedule* schedule = VMaintScheduleList::ScheduleAt(m_pSchedules->GetNext(pos));
        // Only the bike's own schedules: another kind's object may carry the same id.
        if (schedule->GetObjectKind() != MaintKindBike || schedule->GetObjectID() != entry.GetObjectID() ||
            !entry.HasType(schedule->GetMaintTypeID()))
            continue;
        // Each matching schedule is marked done, restarted from the entry's moment and touched as
        // changed.
        schedule->MarkDone();
        schedule->Restart(entry.GetDateTime());
        schedule->Touch();
    }
}
