/*
 * Edits one object-type name and refuses OK while the name is empty or matches another defined
 * type, warning the user and returning focus to the field. The opener must set m_strName before
 * the dialog opens, because OnInitDialog keeps it as the original name.
 */
#include "manage/objects/DlgConfigUserdefinedObject.h"

#include "core/KiroServices.h"
#include "core/VKiroObject.h"
#include "equipment/VUserObject.h"
#include "manage/objects/UserObjectTypesIds.h"
#include "select/SelectGroupIds.h"
#include "ui/UiStringIds.h"

DlgConfigUserdefinedObject::DlgConfigUserdefinedObject(CWnd* parent) : CKiroDialog(IDD_USER_OBJECT_NAME, parent) {}

BOOL DlgConfigUserdefinedObject::OnInitDialog()
{
    // Saved before the base call, so the name the opener supplied is the one a rename may keep
    // unchanged.
    m_strOriginal = m_strName;
    return CKiroDialog::OnInitDialog();
}

void DlgConfigUserdefinedObject::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_USER_TYPE_NAME, m_strName);
}

BOOL DlgConfigUserdefinedObject::IsNameTaken(const CString& name) const
{
    // Without a list nothing can clash, and the unchanged original name is allowed, so renaming a
    // type to its own name passes.
    if (!m_pUserObjects || name == m_strOriginal)
        return FALSE;
    // Undefined type slots are skipped, and the match is exact, so names that differ only in case
    // are distinct.
    for (int type = ObjectTypeBike; type <= ObjectTypeLastUser; ++type)
        if (m_pUserObjects->IsTypeDefined(type) && m_pUserObjects->GetTypeName(type) == name)
            return TRUE;
    return FALSE;
}

void DlgConfigUserdefinedObject::OnOK()
{
    CString name;
    // Read from the control because DDX has not run yet; the base OnOK runs it only after both
    // checks pass.
    GetDlgItemText(IDC_USER_TYPE_NAME, name);
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "object type", MB_ICONWARNING);
        FocusItem(IDC_USER_TYPE_NAME);
        return;
    }
    if (IsNameTaken(name)) {
        KiroApp().MessageBox1(IDS_DUPLICATE_NAME, "object type", MB_ICONWARNING);
        FocusItem(IDC_USER_TYPE_NAME);
        return;
    }
    CKiroDialog::OnOK();
}
