/*
 * Supplies the account classes manager's parts to the shared manager: its setup, class records,
 * the name editor, row texts and order, the active picture and switch, and the delete guard.
 * Reference counts are taken once in OnInitDialog, before the base's OnInitDialog, which may
 * already ask for row texts, so the count column and the delete guard read the same numbers for
 * the whole run. The selection flag serves as the active flag: it is shown as the row picture and
 * the "Ac&tive" box, and both the box and Space change it through the base's ToggleEnabled.
 */
#include "manage/diary/DlgCtrlAccountClass.h"

#include <cstring>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "log/VAccount.h"
#include "manage/diary/AccountIds.h"
#include "ui/DlgEditName.h"
#include "ui/UiResourceIds.h"
#include "ui/UiStringIds.h"

namespace ctrl_account_class_detail {

constexpr WORD kAccountClassesKey = 1019;

const ListColumnInfo kClassColumns[] = {
    {"Name", LVCFMT_LEFT, 240, "The account class name"},
    {"Count", LVCFMT_LEFT, 65, "Reference count"},
    {"Created", LVCFMT_LEFT, 85, "The creation date for the account class"},
    {nullptr, 0, 0, nullptr},
};

const VAccountClass& ClassOf(const VBase& record) { return static_cast<const VAccountClass&>(record); }

} // namespace ctrl_account_class_detail

using namespace ctrl_account_class_detail;

BEGIN_MESSAGE_MAP(DlgCtrlAccountClass, CKiroManageDialog)
    ON_BN_CLICKED(IDC_ACCOUNT_CLASSES_ACTIVE, OnActive)
END_MESSAGE_MAP()

const ManageSetup& DlgCtrlAccountClass::ManagerSetup()
{
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_ACCOUNT_CLASSES_LIST;
        s.columns = kClassColumns;
        s.storeKey = kAccountClassesKey;
        // Sorted by name, ascending, at first.
        s.defaultSort = {0, TRUE};
        // The active flag as a ticked box.
        s.imageBitmap = IDB_GROUP_CHECKS;
        s.imageWidth = 12;
        return s;
    }();
    return setup;
}

DlgCtrlAccountClass::DlgCtrlAccountClass(CWnd* parent) : CKiroManageDialog(IDD_ACCOUNT_CLASSES, ManagerSetup(), parent)
{
}

BOOL DlgCtrlAccountClass::OnInitDialog()
{
    // Cleared first so that a second opening of the same object counts afresh.
    m_references.clear();
    if (m_pClasses && m_pAccounts)
        for (POSITION pos = m_pClasses->GetHeadPosition(); pos;) {
            const WORD id = VBaseList::RecordAt(m_pClasses->GetNext(pos))->GetID();
            m_references[id] = m_pAccounts->CountByClass(id, FALSE);
        }
    return CKiroManageDialog::OnInitDialog();
}

int DlgCtrlAccountClass::ReferenceCount(const VBase& accountClass) const
{
    auto found = m_references.find(accountClass.GetID());
    return found == m_references.end() ? 0 : found->second;
}

VBaseList* DlgCtrlAccountClass::GetManagedList() const { return m_pClasses; }

VBase* DlgCtrlAccountClass::NewRecord(const VBase* source)
{
    return source ? new VAccountClass(ClassOf(*source)) : new VAccountClass;
}

BOOL DlgCtrlAccountClass::EditClass(VAccountClass& accountClass)
{
    DlgEditName editor(this);
    editor.m_strKind = "Account class";
    editor.m_strName = accountClass.GetName();
    editor.m_strDescription = accountClass.GetDescription();
    // On Cancel the class is left untouched; only OK writes back the name and description.
    if (editor.DoModal() != IDOK)
        return FALSE;
    accountClass.SetName(editor.m_strName);
    accountClass.SetDescription(editor.m_strDescription);
    return TRUE;
}

BOOL DlgCtrlAccountClass::RunEditor(VBase& record, BOOL)
{
    return EditClass(static_cast<VAccountClass&>(record));
}

CString DlgCtrlAccountClass::RowText(const VBase& record, int column) const
{
    CString text;
    switch (column) {
    case 0: return ClassOf(record).GetName();
    case 1: text.Format("%d", ReferenceCount(record)); return text;
    // Day.month.year is the fallback when there are no settings.
    case 2: return record.GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString() : CString("%D.%M.%Y"));
    default: return text;
    }
}

int DlgCtrlAccountClass::CompareRows(const VBase& first, const VBase& second, int column) const
{
    switch (column) {
    case 0: {
        // Names compare byte-wise, so the order is case-sensitive.
        const int order = std::strcmp(ClassOf(first).GetName(), ClassOf(second).GetName());
        return (order > 0) - (order < 0);
    }
    case 1: return ListOrder(ReferenceCount(first), ReferenceCount(second), 1);
    case 2: return ListOrder(first.GetCreated(), second.GetCreated(), 1);
    default: return 0;
    }
}

// Picture 1 is the ticked box of the IDB_GROUP_CHECKS strip and 0 the empty one.
int DlgCtrlAccountClass::RowImage(const VBase& record) const { return record.IsSelected() ? 1 : 0; }

BOOL DlgCtrlAccountClass::IsRecordEnabled(const VBase& record) const { return record.IsSelected(); }

void DlgCtrlAccountClass::SetRecordEnabled(VBase& record, BOOL enabled) { record.SetSelected(enabled ? 1 : 0); }

BOOL DlgCtrlAccountClass::ConfirmDelete(VBase& record)
{
    // The in-use check comes first and cannot be overridden; the question is asked only in novice
    // mode.
    if (ReferenceCount(record) > 0) {
        KiroApp().MessageBox2(IDS_IN_USE, DeleteNoun(), ClassOf(record).GetName(), MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    // Without settings, or with the novice option off, the class is deleted without a question.
    if (!m_pSetup || !m_pSetup->IsOption(VSetup::OptNoviceUser))
        return TRUE;
    return KiroApp().MessageBox1(IDS_DELETE_SELECTED, DeleteNoun(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

CString DlgCtrlAccountClass::CountText() const
{
    const int classes = GetRecordCount();
    CString text;
    // A count of 1 gives "1 account class", a count of 3 gives "3 account classes".
    text.Format("%d account class%s", classes, classes == 1 ? "" : "es");
    return text;
}

void DlgCtrlAccountClass::UpdateButtons()
{
    CKiroManageDialog::UpdateButtons();
    const VBase* focused = GetSelected();
    if (CWnd* active = GetDlgItem(IDC_ACCOUNT_CLASSES_ACTIVE)) {
        active->EnableWindow(focused != nullptr);
        // The box mirrors the focused class; with no focus it is disabled and unticked.
        CheckDlgButton(IDC_ACCOUNT_CLASSES_ACTIVE, focused && focused->IsSelected() ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DlgCtrlAccountClass::OnListKey(WORD key)
{
    // Space toggles the focused class; every other key goes to the base.
    if (key == VK_SPACE)
        ToggleEnabled();
    else
        CKiroManageDialog::OnListKey(key);
}

void DlgCtrlAccountClass::OnActive()
{
    const VBase* focused = GetSelected();
    // The class is toggled only when the box's new state differs from the class's flag. Comparing
    // both as booleans keeps a flag value other than 1 from counting as a difference.
    if (focused && (IsDlgButtonChecked(IDC_ACCOUNT_CLASSES_ACTIVE) == BST_CHECKED) != (focused->IsSelected() != FALSE))
        ToggleEnabled();
}
