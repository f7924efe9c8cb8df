// The pages of the general options. Each edits the settings record it is given (the sheet's
// working copy, or in the database wizard the new database's settings): it shows the record when
// it is first initialised and writes its controls back when it is left, so a page the user never
// opened changes nothing. The date and report pages also serve the database wizard, where their
// activation sets the wizard's buttons.
#pragma once

#include <span>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "gui/afxwin.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroDialog.h"
#include "ui/CMultiColumnComboBox.h"
#include "ui/CRangeEdit.h"

// A check box that shows one option bit of the settings.
struct XOptionCheck {
    UINT id;
    int bit;
};

// A page of option check boxes, and whatever else a derived page adds.
class DlgPageGenopt : public CKiroPropertyPage {
public:
    DlgPageGenopt(UINT templateId, std::span<const XOptionCheck> checks)
        : CKiroPropertyPage(templateId), m_checks(checks)
    {
    }

    // Set before the page is first shown.
    VSetup* m_pSetup = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

protected:
    // A range edit and its up-down with the range, showing the value (the minimum when the value
    // lies outside).
    void SetUpRange(CRangeEdit& edit, UINT spinId, int minimum, int maximum, int value);
    // The value shown; an emptied field keeps the stored one.
    static int RangeValue(const CRangeEdit& edit, int stored);
    void EnableControls(std::span<const UINT> ids, BOOL enable);
    BOOL IsChecked(UINT id) const { return IsDlgButtonChecked((int)id) == BST_CHECKED; }

private:
    std::span<const XOptionCheck> m_checks;
    CKiroHelpButton m_helpButton;
};

// The wizard's pages set its buttons when they are activated.
class DlgPageGenoptWizardable : public DlgPageGenopt {
public:
    using DlgPageGenopt::DlgPageGenopt;

    BOOL m_bWizard = FALSE;
    // Back and next.
    int m_nWizardButtons = PSWIZB_BACK | PSWIZB_NEXT;

    BOOL OnSetActive() override;
};

class DlgPageGenoptSecurity : public DlgPageGenopt {
public:
    DlgPageGenoptSecurity();

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

protected:
    afx_msg void OnClickMode();
    DECLARE_MESSAGE_MAP()

private:
    void EnableFields();

    CRangeEdit m_levelEdit;
    CRangeEdit m_minutesEdit;
};

class DlgPageGenoptMaint : public DlgPageGenopt {
public:
    DlgPageGenoptMaint();

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

protected:
    afx_msg void OnClickDeleteOld();
    DECLARE_MESSAGE_MAP()

private:
    void EnableFields();

    CRangeEdit m_daysEdit;
};

class DlgPageGenoptDate : public DlgPageGenoptWizardable {
public:
    DlgPageGenoptDate();

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

protected:
    afx_msg void OnClickOrder();
    DECLARE_MESSAGE_MAP()

private:
    void FillSeparators(CMultiColumnComboBox& box, int separator);
    // The letters of the chosen order before, between and after the separators.
    void ShowOrderLetters();
    static void StoreSeparator(const CMultiColumnComboBox& box, VSetup& setup, int index);

    CMultiColumnComboBox m_separator1;
    CMultiColumnComboBox m_separator2;
};

class DlgPageGenoptReport : public DlgPageGenoptWizardable {
public:
    DlgPageGenoptReport();

    // In and out: the size of the recent-template list of the calendar's pop-up menu.
    int* m_pReportMenuSize = nullptr;
    // Out: the default report directory was changed.
    BOOL m_bDirectoryChanged = FALSE;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

protected:
    afx_msg void OnClickUseMru();
    afx_msg void OnBrowse();
    afx_msg void OnExtensions();
    DECLARE_MESSAGE_MAP()

private:
    void EnableMruSize();

    CRangeEdit m_stackEdit;
    CRangeEdit m_mruEdit;
};

class DlgPageGenoptMisc : public DlgPageGenopt {
public:
    DlgPageGenoptMisc();
};

class DlgPageGenoptMisc2 : public DlgPageGenopt {
public:
    DlgPageGenoptMisc2();
};

class DlgPageGenoptNotes : public DlgPageGenopt {
public:
    DlgPageGenoptNotes();

    // The warnings map's values and the states that show them.
    static constexpr int kAlwaysWarn = -1;
    static constexpr int kNeverWarn = (int)MB_DONT_TELL_AGAIN;
    static int StateOfWarning(int value);
    static int WarningOfState(int state);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

private:
    CCheckListBox m_editors;
};
