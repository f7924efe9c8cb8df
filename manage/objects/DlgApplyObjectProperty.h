// "Apply object properties": which parts of a default-property record the objects manager copies
// into the objects the user chose. Every box is ticked when the dialog opens; after OK the mask
// has bit n set for each ticked state box n (0 to 7) and bit 8 for the active periods, as
// VKiroObject::ApplyDefaultProperty reads it.
#pragma once

#include "ui/CKiroDialog.h"

class DlgApplyObjectProperty : public CKiroDialog {
public:
    explicit DlgApplyObjectProperty(CWnd* parent = nullptr);

    WORD GetMask() const { return m_wMask; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    WORD m_wMask = 0;
};
