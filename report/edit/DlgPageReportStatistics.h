// One part of the statistics report (yearly, monthly, weekly or weekday table): which of its
// seven rows it writes, whether with each value's share in per cent and, for HTML, as bars. The
// sheet adds the page four times, once per part.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"

class VReportStatistics;

class DlgPageReportStatistics : public CKiroPropertyPage {
    DECLARE_DYNCREATE(DlgPageReportStatistics)
public:
    static constexpr int kColumnBoxes = 7;

    DlgPageReportStatistics();

    // Set by the sheet before it opens: the template (borrowed), the first row bit of the part
    // (0, 12, 24 or 36) and the part's digit '0' to '3', which as a character is the bit of its
    // percentages (48 to 51).
    VReportStatistics* m_pStat = nullptr;
    int m_nFirstItem = 0;
    char m_chPart = '0';

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // The bit of the part's bars: four above its percentages.
    int GetBarItem() const { return m_nBarItem; }

protected:
    afx_msg void OnColumnClicked(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // The note that the part will not be written shows while no row is chosen.
    void ApplyEmptyRule();

    int m_nBarItem = 52;
    CKiroHelpButton m_help;
};
