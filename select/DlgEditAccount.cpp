/*
 * Edits one account record in a modal dialog. OnInitDialog copies the record's date, note and bike
 * id into members before the base init, whose data exchange fills the note box. It then fills the
 * class and bike boxes and the amount field. A bike change keeps m_wBikeId current, and the groups
 * button only records that groups changed. OnOK checks the date, the amount, the class and, when
 * asked, an empty note, and writes into the record only when every check passes, so a refused OK
 * leaves the record untouched.
 */
#include "select/DlgEditAccount.h"

#include "core/KiroServices.h"
#include "equipment/VBike.h"
#include "log/VAccount.h"
#include "log/VSelectGroup.h"
#include "select/DiaryRecordEdit.h"
#include "select/DlgAddToSelectGroups.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(DlgEditAccount, CKiroDialog)

BEGIN_MESSAGE_MAP(DlgEditAccount, CKiroDialog)
    ON_CBN_SELCHANGE(IDC_EDIT_ACCOUNT_BIKE, OnSelChangeBike)
    ON_BN_CLICKED(IDC_EDIT_ACCOUNT_GROUPS, OnAddToSelectGroups)
END_MESSAGE_MAP()

DlgEditAccount::DlgEditAccount(CWnd* parent) : CKiroDialog(IDD_EDIT_ACCOUNT, parent) {}

DlgEditAccount::~DlgEditAccount() = default;

void DlgEditAccount::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDIT_ACCOUNT_DATE, m_datePicker);
    DDX_Control(pDX, IDC_EDIT_ACCOUNT_AMOUNT, m_amount);
    DDX_Control(pDX, IDC_EDIT_ACCOUNT_CLASS, m_classes);
    DDX_Control(pDX, IDC_EDIT_ACCOUNT_BIKE, m_bikes);
    DDX_Text(pDX, IDC_EDIT_ACCOUNT_NOTE, m_strNote);
}

BOOL DlgEditAccount::OnInitDialog()
{
    if (m_pAccount) {
        // These are read before the base OnInitDialog because its data exchange copies m_strNote
        // into the note box; set after it, the note would show empty.
        m_date = m_pAccount->GetDateTime().GetDate();
        m_strNote = m_pAccount->GetDescription();
        m_wBikeId = m_pAccount->GetBikeID();
    }
    CKiroDialog::OnInitDialog();
    CString caption;
    GetWindowText(caption);
    // A record with a nonzero id is being edited; a new record (id 0) or no record at all gives
    // the Create caption.
    SetWindowText((m_pAccount && m_pAccount->GetID() ? "Edit" : "Create") + caption);

    FillClasses();
    FillBikes();
    m_datePicker.SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    m_datePicker.SetDate(m_date);
    SetDlgItemText(IDC_EDIT_ACCOUNT_CURRENCY, m_pAccount ? m_pAccount->GetCurrency() : CString());
    m_amount.SetMaxWholeDigits(CAMSNumericEdit::kMaxWholeDigits);
    // The decimal places follow the record; with no record the field takes whole numbers only.
    m_amount.SetMaxDecimalPlaces(m_pAccount ? m_pAccount->GetShownDecimals() : 0);
    m_amount.ModifyFlags(CAMSNumericEdit::AddDecimalAfterMaxWholeDigits | CAMSNumericEdit::PadWithZerosWhenSet |
                             CAMSNumericEdit::PadWithZerosWhenLeft,
                         0);
    m_amount.SetDouble(m_pAccount ? m_pAccount->GetAmount() : 0.0);
    // With a locked date, LockDate's result becomes the result of OnInitDialog.
    if (m_bDateFixed)
        return diary_record_edit::LockDate(*this, m_datePicker);
    return TRUE;
}

// A record keeps its class even when that class has been made inactive since; new choices are
// only of active classes.
void DlgEditAccount::FillClasses()
{
    m_classes.ResetContent();
    if (!m_pClasses)
        return;
    // Id 0 means the record has no class of its own, so nothing is marked own and no class is
    // preselected.
    const WORD own = m_pAccount ? m_pAccount->GetClassID() : 0;
    for (POSITION pos = m_pClasses->GetHeadPosition(); pos;) {
        const VAccountClass* accountClass = VAccountClassList::ClassAt(m_pClasses->GetNext(pos));
        const BOOL isOwn = own && accountClass->GetID() == own;
        // For example, an inactive class that is the record's own is still listed and selected,
        // while an inactive class of another record is skipped.
        if (!accountClass->IsSelected() && !isOwn)
            continue;
        const int item = m_classes.AddString(accountClass->GetName());
        // The class id is kept in the item data, and OnOK reads it from the selected item rather
        // than from the item's position.
        m_classes.SetItemData(item, accountClass->GetID());
        if (isOwn)
            m_classes.SetCurSel(item);
    }
}

void DlgEditAccount::FillBikes()
{
    m_bikes.ResetContent();
    // The no-bike entry is remade at every fill and held in a member rather than a local; its id 0
    // is what OnSelChangeBike stores when it is chosen.
    m_pNoBike = std::make_unique<VBike>("no bike");
    m_pNoBike->SetID(0);
    m_bikes.SetCurSel(m_bikes.AddStandIn(*m_pNoBike));
    if (!m_pBikes)
        return;
    for (POSITION pos = m_pBikes->GetHeadPosition(); pos;) {
        VKiroObject* bike = VKiroObjectList::ObjectAt(m_pBikes->GetNext(pos));
        const int item = m_bikes.AddObject(*bike, *m_pBikes);
        // A negative item means AddObject did not list the bike, so such a bike is never selected;
        // a record with bike id 0 keeps the no-bike entry selected.
        if (item >= 0 && m_wBikeId && bike->GetID() == m_wBikeId)
            m_bikes.SetCurSel(item);
    }
}

void DlgEditAccount::OnSelChangeBike()
{
    const int item = m_bikes.GetCurSel();
    const VKiroObject* bike = item >= 0 ? m_bikes.ObjectAt(item) : nullptr;
    // An empty selection or an item with no object gives 0, the no-bike id.
    m_wBikeId = bike ? bike->GetID() : 0;
}

void DlgEditAccount::OnAddToSelectGroups()
{
    // Only the changed flag is kept here; the caller reads it through AreGroupsChanged.
    if (DlgAddToSelectGroups::Run(this, m_pGroups, VSelectData::kindAccount))
        m_bGroupsChanged = TRUE;
}

void DlgEditAccount::OnOK()
{
    // Without a record OK does nothing, and the dialog stays open until Cancel.
    if (!m_pAccount)
        return;
    // The picked date is read before ConfirmDate so that the check sees what the user chose.
    m_date = VDate(m_datePicker.GetDate());
    if (!diary_record_edit::ConfirmDate(m_date, m_datePicker))
        return;
    // This copies the note box into m_strNote, which the empty-note check below needs.
    if (!UpdateData(TRUE))
        return;
    // The amount is narrowed to float, and zero is refused.
    const float amount = (float)m_amount.GetDouble();
    if (amount == 0) {
        KiroApp().MessageBox1(IDS_INVALID_VALUE, "", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_EDIT_ACCOUNT_AMOUNT);
        return;
    }
    const int classItem = m_classes.GetCurSel();
    if (classItem < 0) {
        KiroApp().MessageBox1(IDS_NONE_SELECTED, "account class", MB_OK | MB_ICONWARNING);
        m_classes.SetFocus();
        return;
    }
    // MB_DONT_TELL_AGAIN is masked off the answer so that a No given together with "don't tell
    // again" still equals IDNO.
    if (m_bWarnEmptyNote && m_strNote.IsEmpty() &&
        (KiroApp().ConfirmNoText(IDD_EDIT_ACCOUNT, "note", FALSE) & ~MB_DONT_TELL_AGAIN) == IDNO) {
        FocusItem(IDC_EDIT_ACCOUNT_NOTE);
        return;
    }
    // All checks have passed, so the record is written only now.
    m_pAccount->SetDate(m_date);
    m_pAccount->SetAmount(amount);
    m_pAccount->SetClassID((WORD)m_classes.GetItemData(classItem));
    m_pAccount->SetBikeID(m_wBikeId);
    m_pAccount->SetDescription(m_strNote);
    EndDialog(IDOK);
}
