// "User-defined sport": one definition's name, icon, description, the entry fields its entries
// use and the user-defined object type they refer to. The editor writes into the definition it
// is given; its opener hands it a working copy or a free slot.
#pragma once

#include <vector>

#include "gui/afxcmn.h"
#include "ui/CImageListBox.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"

class VUserObjectList;
class VUserSport;

class DlgEditUserDefinedSport : public CKiroDialog {
public:
    static constexpr int kFirstIcon = 6;
    static constexpr int kIcons = 16;   // 6 to 21
    // The application's help topic of the editor.
    static constexpr DWORD_PTR kHelpContext = 4;

    explicit DlgEditUserDefinedSport(CWnd* parent = nullptr);

    // ---- inputs
    VUserSport* m_pSport = nullptr;
    VUserObjectList* m_pUserObjects = nullptr;
    // Names no other sport may have (compared case-sensitively).
    std::vector<CString> m_takenNames;
    // Per icon 6 to 21, whether the editor offers it.
    BOOL m_bIconAvailable[kIcons] = {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE,
                                     TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE};

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnUseObject();
    afx_msg void OnUseTrail();
    afx_msg void OnNewObjectType();
    DECLARE_MESSAGE_MAP()

private:
    void FillObjectTypes();

    BOOL m_bTrail = FALSE;
    CImageListBox m_icons;
    CImageList m_iconImages;
    CListBox m_types;
    CKiroHelpButton m_helpButton;
};
