// "Application options": the per-user settings of the program in the profile section "Kiro",
// which hold whatever database is open: the names of the select groups each record kind starts
// with, and whether the program opens the last database and keeps its window's place.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"

class DlgApplicationOptions : public CKiroDialog {
public:
    explicit DlgApplicationOptions(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    CKiroHelpButton m_help;
};
