// "Tire types": the document's tire types in an edit-and-list box. A typed name is added, a
// chosen one edited or deleted; the changes go into the type list at once and IsModified tells
// the tire manager to refresh.
#pragma once

#include "ui/CKiroDialog.h"

class VSetup;
class VTireList;
class VTireType;
class VTireTypeList;

class DlgCtrlTireTypes : public CKiroDialog {
public:
    explicit DlgCtrlTireTypes(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run
    VTireTypeList* m_pTireTypes = nullptr;
    VTireList* m_pTires = nullptr;   // a type in use is kept under enforced integrity
    VSetup* m_pSetup = nullptr;

    BOOL IsModified() const { return m_bModified; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnEditChange();
    afx_msg void OnSelChange();
    afx_msg void OnAdd();
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    void Refill();
    void EnableButtons(BOOL add, BOOL editDelete);
    // The type the box's text names (letter case aside), null for none.
    VTireType* NamedType() const;

    CComboBox m_names;
    BOOL m_bModified = FALSE;
};
