// The wait window of long operations as the data model sees it; the window side implements it.
#pragma once

#include "afx/CString.h"

class CWaitProgress {
public:
    virtual ~CWaitProgress() = default;
    // The message the window was given before it was shown (for example "Exporting to XML").
    virtual CString GetMessage() const = 0;
    // Shows the text on the first line and returns at once.
    virtual void ShowProgress(LPCTSTR text) = 0;
    // Shows the text on line 0 to 2 and lets the window repaint.
    virtual void SetText(LPCTSTR text, int line) = 0;
};
