// The About box: the program's version, release date and copyright year.
#pragma once

#include "core/VDate.h"
#include "gui/afxwin.h"

class CAboutDlg : public CDialog {
public:
    // The version shown is 4.<minor>.<build>.
    static constexpr int kVersionMinor = 10;
    static constexpr int kVersionBuild = 5;

    CAboutDlg();
    BOOL OnInitDialog() override;

    const VDate& GetReleaseDate() const { return m_dateRelease; }

private:
    VDate m_dateRelease;
};
