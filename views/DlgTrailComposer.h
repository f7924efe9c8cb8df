// "Trail topographic composer": a trail composed of trail sections, each ridden forwards or in
// reverse. Consecutive sections must meet (the same location name, nearly the same altitude);
// the dialog shows the composition's length, climb and climb index in the trail's units, draws it
// in the trail map, and on OK stores the composition in the trail.
#pragma once

#include <functional>

#include "equipment/VTrailSection.h"
#include "ui/CAttachmentMenu.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"

class VSetup;
class VTrail;
class VValueList;

// The working composition's joints, checked in riding order. The callbacks show the messages: a
// name mismatch may be accepted (TRUE goes on), an altitude step ends the check.
struct XJointCheck {
    // Positions are numbered from 1.
    std::function<BOOL(int previous, int current)> acceptNameMismatch;
    std::function<void(const CString& location, int previous, int current)> altitudeStep;
};
// TRUE when every joint passes. Positions whose section the list lacks are skipped; at a joint
// touching a section without points only the names are compared.
BOOL CheckTrailJoints(const VTrailTopography& topography, const VTrailSectionList& sections,
                      const XJointCheck& report);

class DlgTrailComposer : public CKiroDialog {
public:
    // Altitudes at a joint differ by less than this, in the later section's unit.
    static constexpr float kJointTolerance = 3.0f;

    explicit DlgTrailComposer(CWnd* parent = nullptr);

    // Set by the opener (borrowed).
    VTrail* m_pTrail = nullptr;
    VTrailSectionList* m_pSections = nullptr;
    VValueList* m_pValues = nullptr;
    VSetup* m_pSetup = nullptr;

    // The composition was changed (OK stored it when the dialog ended with OK).
    BOOL IsChanged() const { return m_bChanged; }
    const VTrailTopography& GetComposition() const { return m_composition; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnAddSection();
    afx_msg void OnChangeDirection();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnDeleteSection();
    afx_msg void OnVerify();
    afx_msg void OnView();
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnTrailDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnSectionDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnSectionRightClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    BOOL CheckJoints();
    void ShowTotals();
    void FillComposedList();
    void FillSectionList();
    void UpdateButtons();
    // After each change: the flag, the lists, the totals and the buttons.
    void Changed(BOOL sectionsToo);
    void SaveColumnWidths();
    CString TrailText(int position, int column) const;
    CString SectionText(const VTrailSection& section, int column) const;

    VTrailTopography m_composition;
    int m_nPosition = -1;
    WORD m_wSection = 0;
    BOOL m_bChanged = FALSE;
    CKiroListCtrl m_trailList;
    CKiroListCtrl m_sectionList;
    CKiroHelpButton m_helpButton;
    CAttachmentMenu m_attachmentMenu;
};
