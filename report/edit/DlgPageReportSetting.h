// "Settings": a report type's on/off options as a check list. The items come from a string table
// the sheet names; the template keeps one byte per item (1 on).
#pragma once

#include "ui/CKiroDialog.h"

class DlgPageReportSetting : public CKiroPropertyPage {
    DECLARE_DYNCREATE(DlgPageReportSetting)
public:
    DlgPageReportSetting();

    // Set by the sheet before it opens (the array is borrowed).
    UINT m_nStringTable = 0;
    CByteArray* m_pOptions = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CCheckListBox m_list;
};
