// "General": the page every catalogue object's sheet starts with. Name, colour, description and,
// for a list kept in priority order, the list priority; the revision stamp for information. The
// name must be given and unique among the list's selected objects (the sheet builder selects
// those of the object's sport), or the page cannot be left.
#pragma once

#include "ui/CComboColorPicker.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroNoteEdit.h"
#include "ui/CLabel.h"
#include "ui/CRangeEdit.h"

class VKiroObject;
class VKiroObjectList;
class VSetup;

class DlgPageObjectGeneral : public CKiroPropertyPage {
    DECLARE_DYNCREATE(DlgPageObjectGeneral)
public:
    static constexpr int kMinPriority = 1;
    static constexpr int kMaxPriority = 100;

    DlgPageObjectGeneral();

    // Set by the sheet builder before the sheet opens (borrowed).
    VKiroObject* m_pObject = nullptr;
    VKiroObjectList* m_pList = nullptr;
    VSetup* m_pSetup = nullptr;
    // The type's text as the messages use it ("Bikes"; the user's name for a user type).
    CString m_strTypeText = "<empty>";
    // The priority fields show only for a list kept in priority order.
    BOOL m_bShowPriority = FALSE;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnDescriptionChanged();
    DECLARE_MESSAGE_MAP()

private:
    void ShowRevision(UINT id, const CString& text);
    // Empty, or the name of another selected object of the list: the message, the name field
    // focused, and FALSE.
    BOOL CheckName(const CString& name);

    CComboColorPicker m_color;
    CKiroNoteEdit m_description;
    CRangeEdit m_priority;
    CLabel m_characters;
    CLabel m_revisions[3];
};
