// The wait window of long operations: a small modeless window above the others with a caption and
// three lines of text, optionally stepping through the items of a string list. It cancels
// nothing; every text change lets the thread's messages through for a moment so the windows
// stay painted. The caller keeps it on its stack, so it goes when the operation returns.
#pragma once

#include <memory>

#include "core/CWaitProgress.h"
#include "core/VStringTbl.h"
#include "gui/afxwin.h"

class DlgWait : public CDialog, public CWaitProgress {
public:
    static constexpr int kLines = 3;

    DlgWait();
    ~DlgWait() override;

    // A created window with the caption and line 0, over the program's main window only: null
    // without one, or when the window cannot be created.
    static std::unique_ptr<DlgWait> Open(LPCTSTR caption, LPCTSTR firstLine);

    // The caption; set before Create.
    void SetMessage(LPCTSTR text) { m_strMessage = text; }
    // Shows the window above the other windows; FALSE when it cannot be created.
    BOOL Create();
    using CDialog::Create;
    // The text on line 0 to 2, remembered as the current text.
    void SetText(LPCTSTR text, int line) override;
    // The steps of a string list go to the line, one per NextStep; null when the list is missing.
    DlgWait* SetStepTable(int line, UINT stringId);
    void NextStep();
    // Line 0 at once, without waiting: progress inside a list.
    void SetFirstLine(LPCTSTR text);
    const CString& GetCurrentText() const { return m_strCurrent; }

    // CWaitProgress
    CString GetMessage() const override { return m_strMessage; }
    void ShowProgress(LPCTSTR text) override { SetFirstLine(text); }

    BOOL OnInitDialog() override;

private:
    void ShowLine(int line, LPCTSTR text);

    CString m_strMessage;
    VStringTbl m_steps;
    int m_nStepLine = -1;
    int m_nStepCount = 0;
    CString m_strCurrent;
};
