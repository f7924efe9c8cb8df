// "New page escape sequence": the bytes a paged text report writes at the start of every new
// page (a printer's form feed, say), edited as hexadecimal and characters. OK changes the
// template's array in place.
#pragma once

#include "ui/CKiroHelpButton.h"
#include "ui/HexEdit.h"

class DlgReportPageEscSequence : public CDialog {
    DECLARE_DYNAMIC(DlgReportPageEscSequence)
public:
    explicit DlgReportPageEscSequence(CWnd* parent = nullptr);

    // Set by the caller (borrowed).
    CByteArray* m_pEscape = nullptr;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    CHexEdit m_bytes;
    CKiroHelpButton m_help;
};
