// The property sheet of one training entry: OK and Cancel only, single-row tabs in the bold tab
// font, and Alt+digit to go to a page. The pages of the sheet share a few values for one run;
// every page of it derives from CEntryPropertyPage, which knows whether the entry is a copy.
#pragma once

#include <functional>

#include "core/VKiroObject.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroPropertySheet.h"

class CTimeEdit;
class VComputer;
class VTrail;

// The values the pages of one sheet run share (they live as long as the run).
struct XEntrySheetValues {
    VComputer* computer = nullptr;   // the chosen bike's cyclo-computer; none sets entry flag 18
    VTrail* trail = nullptr;         // the trail chosen when the General page was left
    BOOL takeAltitude = TRUE;        // the gained altitude follows the trail
    BOOL okAllowed = TRUE;           // the sheet's OK button may be pressed
    BOOL hrmChanged = FALSE;         // the heart-rate data was changed
    BOOL objectsEdited = FALSE;      // the objects manager changed something
    // Called as soon as the objects manager returns with a change: whatever shows objects behind
    // the sheet may hold ones it deleted.
    std::function<void()> objectsChanged;
    VKiroPropertyList properties;    // the properties of the objects chosen, in their order
};

class CEntryPropertyPage : public CKiroPropertyPage {
    DECLARE_DYNCREATE(CEntryPropertyPage)
public:
    CEntryPropertyPage() = default;
    explicit CEntryPropertyPage(UINT nIDTemplate) : CKiroPropertyPage(nIDTemplate) {}
    ~CEntryPropertyPage() override = default;

    // 1 for an entry made by the manager's Copy, else 0.
    void SetCopyMode(int mode) { m_nCopyMode = mode; }
    int GetCopyMode() const { return m_nCopyMode; }

protected:
    // A start or sleep time: none when the chosen objects disable it, or when it is 0 or less in a
    // field nobody typed into since it was set.
    BOOL ReadOptionalTime(CTimeEdit& field, UINT id, LPCTSTR what, BOOL disabled, float* seconds, BOOL* none);

private:
    int m_nCopyMode = 0;
};

class DlgSheetEntry : public CKiroPropertySheet {
    DECLARE_DYNAMIC(DlgSheetEntry)
public:
    DlgSheetEntry(LPCTSTR caption, CWnd* parent, UINT firstPage = 0);

    // The run's OK allowed (XEntrySheetValues::okAllowed): while it is FALSE the sheet opens with
    // OK disabled, whichever page comes first.
    const BOOL* m_pOkAllowed = nullptr;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;

private:
    CFont m_fontTab;
};
