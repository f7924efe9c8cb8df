// "Fitness data options": which groups of a fitness entry's fields are in use. The caller hands
// it the document's eight switches; after OK they say which items were selected (1) and which
// not (0). Cancel leaves them as they were.
#pragma once

#include "gui/afxwin.h"

class CByteArray;

class DlgFitnessOption : public CDialog {
public:
    explicit DlgFitnessOption(CWnd* parent = nullptr);

    // ---- input, borrowed for the run
    CByteArray* m_pSwitches = nullptr;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    CListBox& List();
};
