// "Trail": a trail's map reference, altitudes, length, skill level, default road condition and
// flags, all in the trail's own units. A stationary trail (bicycling only) has no route: its
// route fields are locked and the wheel choices open. The page opens the trail's checkpoints and
// the trail composer, and after a change of the composition offers to take the composed trail's
// altitudes and length.
#pragma once

#include "amsedit/AMSEdit.h"
#include "ui/CKiroDialog.h"
#include "ui/CRangeEdit.h"
#include "ui/VObjectComboBox.h"

class VRoadConditionList;
class VSetup;
class VTrail;
class VTrailSectionList;
class VValueList;

class DlgPageObjectTrail : public CKiroPropertyPage {
    DECLARE_DYNCREATE(DlgPageObjectTrail)
public:
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 9;
    // A composed value differs from a field by more than this share of itself.
    static constexpr float kComposedTolerance = 0.002f;

    DlgPageObjectTrail();

    // Set by the sheet builder before the sheet opens (borrowed); the road conditions may be
    // missing.
    VTrail* m_pTrail = nullptr;
    VRoadConditionList* m_pRoadConditions = nullptr;
    VTrailSectionList* m_pSections = nullptr;
    VValueList* m_pValues = nullptr;
    VSetup* m_pSetup = nullptr;
    BOOL m_bCheckpointsAllowed = FALSE;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnStationary();
    afx_msg void OnCheckpoints();
    afx_msg void OnComposer();
    DECLARE_MESSAGE_MAP()

private:
    void ApplyStationary();
    void FillRoadConditions();
    // The composed trail's highest and lowest point, length and climb against the fields; each
    // that differs is taken into its field when the user agrees.
    void OfferComposedValues();

    CAMSNumericEdit m_maxAltitude;
    CAMSNumericEdit m_minAltitude;
    CAMSNumericEdit m_accAltitude;
    CAMSNumericEdit m_length;
    CRangeEdit m_level;
    VObjectComboBox m_roadCondition;
    BOOL m_bRoadConditions = FALSE;   // the combo box offers the sport's road conditions
};
