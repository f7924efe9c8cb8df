// A read-only list of text lines under a label, with optional tab stops for columns: the monitor
// files that failed to load, the equipment an entry used, the files of a recording and other
// lists that are only looked at.
#pragma once

#include <vector>

#include "gui/afxwin.h"

enum : UINT {
    IDD_VIEW_TEXT_STRINGS = 347,
    IDC_VIEW_TEXT_LABEL = 1000,
    IDC_VIEW_TEXT_LIST = 1102,
};

class DlgViewTextStrings : public CDialog {
public:
    explicit DlgViewTextStrings(CWnd* parent = nullptr) : CDialog(IDD_VIEW_TEXT_STRINGS, parent) {}

    CString m_strCaption;
    CString m_strLabel;
    // Shown in this order.
    CStringArray m_lines;
    // Tab stops in dialog units; none leaves the list box's own.
    std::vector<int> m_tabStops;

    BOOL OnInitDialog() override;
};
