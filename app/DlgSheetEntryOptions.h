// "Training entry options": the options of every sport on one tab each, biking with its odometer
// options first. The pages edit copies of the options records; the document takes them back
// after OK.
#pragma once

#include <span>

#include "gui/afxwin.h"
#include "log/VEntryOptions.h"
#include "log/VUserSport.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroPropertySheet.h"

// A check box that shows one option bit of a sport.
struct XEntryOptionCheck {
    UINT id;
    int bit;
};

// What the biking page and the pages of the other sports share: the record, its flags, and the
// date given to new entries, whose radios work only while that option is ticked.
class DlgPageEntOpt : public CKiroPropertyPage {
public:
    explicit DlgPageEntOpt(UINT templateId) : CKiroPropertyPage(templateId) {}

    // The copy the page edits; set before the page is first shown.
    VEntryOptions* m_pOptions = nullptr;

    BOOL OnKillActive() override;

protected:
    void ShowFlag(UINT id, int bit, BOOL available);
    // The checks and radios of the date of new entries.
    void ShowDateSource();
    void StoreDateSource();
    void EnableDateSource();
    BOOL IsChecked(UINT id) const { return IsDlgButtonChecked((int)id) == BST_CHECKED; }

    afx_msg void OnClickApplyDate();
    DECLARE_MESSAGE_MAP()
};

class DlgPageEntOptBicycling : public DlgPageEntOpt {
public:
    DlgPageEntOptBicycling();

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    afx_msg void OnClickApplyOdometer();
    DECLARE_MESSAGE_MAP()

private:
    void EnableOdometerMode();
};

class DlgPageEntOptGeneral : public DlgPageEntOpt {
public:
    // At most this many characters of a sport's name show on its tab.
    static constexpr int kTitleLength = 19;

    DlgPageEntOptGeneral();

    // The definition of a user sport (6 to 14); null for the built-in sports 2 to 5.
    VUserSport* m_pUserSport = nullptr;
    // Sports 2 to 5: "Disable sport" is offered.
    BOOL m_bBuiltInSport = FALSE;

    // The name of the sport of the page's record.
    CString GetTabTitle() const;
    // Whether the sport of the page's record can use an option.
    BOOL IsAvailable(int bit) const;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
};

class DlgSheetEntryOptions : public CKiroPropertySheet {
public:
    explicit DlgSheetEntryOptions(LPCTSTR caption, CWnd* parent = nullptr, UINT firstPage = 0);

    BOOL OnInitDialog() override;

private:
    CFont m_fontTab;
};
