/*
 * Supplies the account records manager's parts to the shared manager: its setup, new records, the
 * editor, row texts and order, the Create state, and the class, select and import buttons. Row
 * texts and sorting both go through AccountText, so the class, text and bike columns sort by what
 * is shown. New records take the calendar's date or today's and the regional currency. Copies keep
 * the source's currency and take the calendar's date only when the setting asks for it. The import
 * reads a delimited file into the account list, limited by RoomLeft, and reports through the base.
 */
#include "manage/diary/DlgCtrlAccount.h"

#include <cstring>

#include "core/VSetup.h"
#include "equipment/VBike.h"
#include "log/VAccount.h"
#include "log/VDiaryImport.h"
#include "log/VSelectList.h"
#include "manage/diary/AccountIds.h"
#include "manage/diary/DlgCtrlAccountClass.h"
#include "select/DlgEditAccount.h"
#include "select/DlgSelectDiaryRecords.h"
#include "win/win_regional.h"

namespace ctrl_account_detail {

constexpr WORD kAccountsKey = 1018;
// What a new record takes when the regional settings say nothing.
constexpr int kDefaultCurrencyDigits = 4;
// The longest currency symbol the regional settings give a record.
constexpr int kCurrencyLength = 31;
const char kAccountImportTitle[] = "Import account data";

// What new records take of the regional settings.
VAccountImport::Currency RegionalCurrency()
{
    VAccountImport::Currency currency;
    currency.decimals = AfxGetCurrencyDigits(kDefaultCurrencyDigits);
    currency.symbol = AfxGetCurrencySymbol("").CharLeft(kCurrencyLength);
    return currency;
}

const ListColumnInfo kAccountColumns[] = {
    {"Date", LVCFMT_LEFT, 75, "The date"},
    {"Class", LVCFMT_LEFT, 100, "The account class name"},
    {"Text", LVCFMT_LEFT, 195, "Text description"},
    {"Amount", LVCFMT_RIGHT, 80, "The amount used"},
    {"Bike", LVCFMT_LEFT, 40, "Associated bike"},
    {nullptr, 0, 0, nullptr},
};

enum : int { colAccountDate, colAccountClass, colAccountText, colAccountAmount, colAccountBike };

// Callers must pass only records of the account list; the cast is unchecked.
const VAccount& AccountOf(const VBase& record) { return static_cast<const VAccount&>(record); }

int CompareTexts(const CString& first, const CString& second)
{
    // A byte-wise comparison, so it is case-sensitive and not locale-aware, folded to -1, 0 or 1.
    // "Zebra" sorts before "apple".
    const int order = std::strcmp(first.GetString(), second.GetString());
    return (order > 0) - (order < 0);
}

} // namespace ctrl_account_detail

using namespace ctrl_account_detail;

BEGIN_MESSAGE_MAP(DlgCtrlAccount, CDiaryRecordManager)
    ON_BN_CLICKED(IDC_ACCOUNT_RECORDS_CLASSES, OnClasses)
    ON_BN_CLICKED(IDC_ACCOUNT_RECORDS_SELECT, OnSelect)
    ON_BN_CLICKED(IDC_ACCOUNT_RECORDS_IMPORT, OnImport)
END_MESSAGE_MAP()

const ManageSetup& DlgCtrlAccount::ManagerSetup()
{
    // Built once, on first use, and shared by every instance, so the reference handed to the base
    // stays valid for the whole run.
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_ACCOUNT_RECORDS_LIST;
        s.columns = kAccountColumns;
        s.storeKey = kAccountsKey;
        // Newest first until the user sorts otherwise.
        s.defaultSort = {colAccountDate, FALSE};
        s.countFormat = "%d account record%s shown";
        s.deleteSelectedRows = TRUE;
        s.selectionFollowsFocus = TRUE;
        // Without an active class Create is off, yet Insert still opens the editor, whose OK then
        // asks for a class.
        s.insertAlwaysCreates = TRUE;
        return s;
    }();
    return setup;
}

DlgCtrlAccount::DlgCtrlAccount(CWnd* parent)
    : CDiaryRecordManager(IDD_ACCOUNTS, ManagerSetup(), VSelectData::kindAccount, VSetup::OptDateAccounts, parent)
{
}

VBaseList* DlgCtrlAccount::GetManagedList() const { return m_pAccounts; }

VBase* DlgCtrlAccount::NewRecord(const VBase* source)
{
    // Asked once, so the copy branch and the new-record branch follow the same setting.
    const BOOL calendarDate = TakesCalendarDate();
    if (source) {
        // A copy keeps the source's date unless the setting gives it the calendar's. Its currency
        // is not refreshed from the regional settings.
        auto* copy = new VAccount(AccountOf(*source));
        if (calendarDate)
            copy->SetDate(m_dateCalendar);
        return copy;
    }
    auto* record = new VAccount;
    record->SetDateTime(VDateTime(calendarDate ? m_dateCalendar : VDate::Today(), 0));
    const VAccountImport::Currency currency = RegionalCurrency();
    record->SetDecimals(currency.decimals);
    record->SetCurrency(currency.symbol);
    return record;
}

BOOL DlgCtrlAccount::EditAccount(VAccount& record)
{
    // The groups are marked before the editor opens, and EditorDone runs after it whatever button
    // ended it.
    MarkGroups(record);
    DlgEditAccount editor(this);
    editor.m_pAccount = &record;
    editor.m_pGroups = m_pGroups;
    editor.m_pBikes = m_pBikes;
    editor.m_pClasses = m_pClasses;
    // Without settings the empty-note warning stays off.
    editor.m_bWarnEmptyNote = m_pSetup && m_pSetup->IsOption(VSetup::OptNoviceUser);
    const BOOL ok = editor.DoModal() == IDOK;
    EditorDone(editor.AreGroupsChanged());
    return ok;
}

// The new-record flag is ignored: new and existing records go through the same editor.
BOOL DlgCtrlAccount::RunEditor(VBase& record, BOOL) { return EditAccount(static_cast<VAccount&>(record)); }

CString DlgCtrlAccount::BikeName(const VAccount& record) const
{
    // A bike id of 0 means no bike. An id that matches nothing, or a record that is not a
    // VBaseName, also gives an empty name.
    if (!record.GetBikeID() || !m_pBikes)
        return CString();
    const auto* bike = dynamic_cast<const VBaseName*>(m_pBikes->FindByID(record.GetBikeID()));
    return bike ? bike->GetName() : CString();
}

CString DlgCtrlAccount::AccountText(const VAccount& record, int column) const
{
    switch (column) {
    case colAccountDate:
        // Day.month.year is the fallback when there are no settings.
        return record.GetDateTime().GetDate().Format(m_pSetup ? m_pSetup->GetDateFormatString() : CString("%D.%M.%Y"));
    case colAccountClass: return m_pClasses ? m_pClasses->GetByID(record.GetClassID())->GetName() : CString();
    case colAccountText: return record.GetDescription();
    // A symbol of "$" with an amount formatted as "12.50" shows "$ 12.50".
    case colAccountAmount: return record.GetCurrency() + " " + record.FormatAmount();
    case colAccountBike: return BikeName(record);
    default: return CString();
    }
}

CString DlgCtrlAccount::RowText(const VBase& record, int column) const
{
    return AccountText(AccountOf(record), column);
}

int DlgCtrlAccount::CompareRows(const VBase& first, const VBase& second, int column) const
{
    const VAccount& a = AccountOf(first);
    const VAccount& b = AccountOf(second);
    switch (column) {
    // Date and amount compare their values, not their texts.
    case colAccountDate: return ListOrder(a.GetDateTime(), b.GetDateTime(), 1);
    case colAccountAmount: return ListOrder(a.GetAmount(), b.GetAmount(), 1);
    case colAccountClass:
    case colAccountText:
    case colAccountBike: return CompareTexts(AccountText(a, column), AccountText(b, column));
    default: return 0;
    }
}

// A record without a bike comes before every record with one, whichever way the column runs.
int DlgCtrlAccount::CompareFixedOrder(const VBase& first, const VBase& second, int column) const
{
    // Only the bike column has a fixed order; for the other columns CompareRows decides alone.
    if (column != colAccountBike)
        return 0;
    const BOOL firstHas = !BikeName(AccountOf(first)).IsEmpty();
    const BOOL secondHas = !BikeName(AccountOf(second)).IsEmpty();
    // If the first record has a bike and the second has none, the result is 1, so the record
    // without a bike comes first.
    return firstHas == secondHas ? 0 : (firstHas ? 1 : -1);
}

BOOL DlgCtrlAccount::CanCreate() const
{
    if (!m_pClasses)
        return FALSE;
    // Create is allowed once any class is active. An empty class list, or one with no active
    // class, turns it off.
    for (POSITION pos = m_pClasses->GetHeadPosition(); pos;)
        if (VBaseList::RecordAt(m_pClasses->GetNext(pos))->IsSelected())
            return TRUE;
    return FALSE;
}

void DlgCtrlAccount::UpdateButtons()
{
    CDiaryRecordManager::UpdateButtons();
    // Copy and Edit need exactly one selected row; selecting several turns both off.
    const BOOL single = GetSelected() && GetList().GetSelectedCount() == 1;
    for (UINT id : {IDC_ACCOUNT_RECORDS_COPY, IDC_ACCOUNT_RECORDS_EDIT})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(single);
}

void DlgCtrlAccount::OnClasses()
{
    DlgCtrlAccountClass classes(this);
    classes.m_pClasses = m_pClasses;
    classes.m_pAccounts = m_pAccounts;
    classes.m_pSetup = m_pSetup;
    classes.m_pValues = m_pValues;
    classes.m_pDeletedIds = m_pDeletedClassIds;
    classes.DoModal();
    // The classes manager writes into the shared lists, so its modified flag becomes this
    // dialog's.
    if (classes.IsModified())
        SetModified();
    // A renamed class shows its new name when its rows are drawn again.
    GetList().Invalidate();
    UpdateButtons();
}

void DlgCtrlAccount::OnSelect()
{
    DlgSelectAccountRecords selector(this);
    selector.m_pClasses = m_pClasses;
    selector.m_pAccounts = m_pAccounts;
    RunSelector(selector);
}

void DlgCtrlAccount::OnImport() { RunImport(kAccountImportTitle); }

int DlgCtrlAccount::ImportFile(LPCTSTR path)
{
    VDelimitedImport file;
    int imported = 0;
    int unknownBikes = 0;
    // All three lists are needed. If one is missing or Open refuses the file, nothing is imported,
    // but the report still runs, with 0. RoomLeft caps what is added: with 65000 records the file
    // may add at most 535.
    if (m_pAccounts && m_pClasses && m_pBikes &&
        file.Open(path, RoomLeft(), "account"))
        imported = VAccountImport::ImportInto(file, *m_pAccounts, *m_pClasses, *m_pBikes, RegionalCurrency(),
                                              unknownBikes);
    ReportImport(file, kAccountImportTitle, imported, "account", unknownBikes);
    return 1;
}
