// "Tire type": one tire type's name, width (in the type's own unit), wheel class and description.
// OK writes them into the type.
#pragma once

#include "amsedit/AMSEdit.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroNoteEdit.h"

class VTireType;
class VTireTypeList;

class DlgEditTireType : public CKiroDialog {
public:
    explicit DlgEditTireType(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run
    VTireType* m_pType = nullptr;
    VTireTypeList* m_pTireTypes = nullptr;   // the other types, for the name check

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CComboBox m_class;
    CAMSNumericEdit m_width;
    CKiroNoteEdit m_description;
};
