// "maintenance type information": one maintenance type's name, account class, switches and
// description, and ("&Associations...") the objects of its kind it is associated with, which
// the type takes at once when that dialog ends with OK. LoadType before the run, StoreType after
// OK; the caller reads AreAssociationsChanged whatever the result.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroNoteEdit.h"

class VAccountClassList;
class VBaseList;
class VMaintType;
class VMaintTypeList;
class VSetup;

class DlgEditMaintenanceType : public CKiroDialog {
public:
    explicit DlgEditMaintenanceType(CWnd* parent = nullptr);

    // Borrowed for the run: the objects of the type's kind (none for General), the other types
    // (for the name check), the account classes and the settings.
    VBaseList* m_pObjects = nullptr;
    VMaintTypeList* m_pTypes = nullptr;
    VAccountClassList* m_pAccountClasses = nullptr;
    VSetup* m_pSetup = nullptr;

    void LoadType(VMaintType* type);
    void StoreType();
    BOOL AreAssociationsChanged() const { return m_bAssociationsChanged; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnAssociations();
    DECLARE_MESSAGE_MAP()

private:
    VMaintType* m_pType = nullptr;
    CString m_strName;
    CString m_strDescription;
    BOOL m_bShowDistance = FALSE;
    BOOL m_bDisabled = FALSE;
    WORD m_wAccountClass = 0;
    BOOL m_bAssociationsChanged = FALSE;
    CComboBox m_classes;
    CKiroNoteEdit m_description;
};
