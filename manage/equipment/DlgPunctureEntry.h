// "Puncture information": the side or sides of one ride whose tire went flat and the odometer
// readings then. The exchange record says which sides the ride's tires allow and which are
// ticked; OK writes the ticks and the readings (-1 for an unticked side) back.
#pragma once

#include "amsedit/AMSEdit.h"
#include "entryedit/DlgPageEntryPuncture.h"
#include "ui/CKiroDialog.h"

class DlgPunctureEntry : public CKiroDialog {
public:
    explicit DlgPunctureEntry(CWnd* parent = nullptr);

    // Borrowed for the run; its entry must be set.
    XPunctureHandOver* m_pPuncture = nullptr;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnTicked();
    DECLARE_MESSAGE_MAP()

private:
    CAMSNumericEdit m_frontOdo;
    CAMSNumericEdit m_backOdo;
};
