// "Tire information": one tire's name, type, description and disabled state. LoadRecord before
// the run, StoreRecord after OK.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroNoteEdit.h"

class VTire;
class VTireList;
class VTireTypeList;

class DlgEditTire : public CKiroDialog {
public:
    explicit DlgEditTire(CWnd* parent = nullptr);

    // The types the tire may have, and the other tires for the name check.
    VTireTypeList* m_pTireTypes = nullptr;
    VTireList* m_pTires = nullptr;

    void LoadRecord(VTire* tire);
    // Name, type and description into the tire, which is stamped.
    void StoreRecord();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    VTire* m_pTire = nullptr;
    CString m_strName;
    CString m_strDescription;
    WORD m_wTypeId = 0;
    BOOL m_bDisabled = FALSE;

    CComboBox m_type;
    CKiroNoteEdit m_description;
};
