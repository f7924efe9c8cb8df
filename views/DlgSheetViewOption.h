// The sheet "View options" that edits one view option: its name and notes, which records the
// calendar marks ("Data", with the fonts), and what each sport's entries show ("Entries"). Each
// page reads the option when it is created and writes it when it is left.
#pragma once

#include <vector>

#include "ui/CComboColorPicker.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroPropertySheet.h"
#include "ui/CRangeEdit.h"

class VEntryOptionList;
class VSelectList;
class VUserSport;
class VViewOption;
class VViewOptionList;

// What the pages read besides the option.
struct ViewOptionContext {
    const VViewOptionList* options = nullptr;   // the name check
    const VEntryOptionList* entryOptions = nullptr;
    const VSelectList* groups = nullptr;
    // The user sports 6 to 14, in slot order (null: slot not given).
    const VUserSport* userSports[9] = {};
};

class DlgPageViewoptionName : public CKiroPropertyPage {
public:
    DlgPageViewoptionName();

    VViewOption* m_pOption = nullptr;
    const VViewOptionList* m_pList = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

private:
    CKiroHelpButton m_help;
};

class DlgPageViewoptionView : public CKiroPropertyPage {
public:
    DlgPageViewoptionView();

    VViewOption* m_pOption = nullptr;
    // Set once the fonts were changed through the page.
    BOOL m_bFontsChanged = FALSE;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnFonts();
    DECLARE_MESSAGE_MAP()

private:
    // The boxes that another box switches on.
    void UpdateDependents();

    CRangeEdit m_barHeight;
    CKiroHelpButton m_help;
};

class DlgPageViewoptionEntries : public CKiroPropertyPage {
public:
    DlgPageViewoptionEntries();

    VViewOption* m_pOption = nullptr;
    ViewOptionContext m_context;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

    // The sport's settings into the controls, and back into the option.
    void ShowSport(int sport);
    void StoreSport(int sport);
    int GetShownSport() const { return m_nSport; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnTabChange(NMHDR* header, LRESULT* result);
    afx_msg void OnGroupChange();
    afx_msg void OnValueClick(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void FillTabs();
    void UpdateTimeFormat();
    // Distance and average speed for the sport: not for weight lifting nor for a user sport
    // without distance.
    BOOL HasDistance(int sport) const;

    CTabCtrl m_tabs;
    CComboBox m_groups;
    CComboBox m_timeFormats;
    CComboColorPicker m_color;
    CKiroHelpButton m_help;
    std::vector<int> m_tabSports;
    int m_nSport = 0;
};

class DlgSheetViewOption : public CKiroPropertySheet {
public:
    DlgSheetViewOption(VViewOption* option, const ViewOptionContext& context, CWnd* parent = nullptr);

    BOOL AreFontsChanged() const { return m_pageView.m_bFontsChanged; }

    BOOL OnInitDialog() override;

    DlgPageViewoptionName m_pageName;
    DlgPageViewoptionView m_pageView;
    DlgPageViewoptionEntries m_pageEntries;

private:
    CFont m_fontTab;
};
