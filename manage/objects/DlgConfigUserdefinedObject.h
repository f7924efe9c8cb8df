// "User-defined object": the name of a user-defined object type, unique among the names of all
// twelve object types (exact comparison). The user-type manager renames with it; the user-sport
// editor names a new user type with it. It never changes the list.
#pragma once

#include "ui/CKiroDialog.h"

class VUserObjectList;

class DlgConfigUserdefinedObject : public CKiroDialog {
public:
    explicit DlgConfigUserdefinedObject(CWnd* parent = nullptr);

    // Set by the opener (the name for a rename); after OK the name accepted.
    CString m_strName;
    VUserObjectList* m_pUserObjects = nullptr;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    // TRUE when a defined object type other than the one being renamed has the name.
    BOOL IsNameTaken(const CString& name) const;

    CString m_strOriginal;
};
