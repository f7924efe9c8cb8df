// "Trail checkpoints": the named points along a trail at which passing times are taken, listed
// in the units of the settings it is given and kept in order of their distance from the start.
// The checkpoint editor edits a checkpoint in the units the checkpoint keeps its own numbers in.
#pragma once

#include "amsedit/AMSEdit.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class CObList;
class VSetup;
class VTrailCheckPoint;

class DlgCtrlCheckpoints : public CKiroDialog {
public:
    explicit DlgCtrlCheckpoints(CWnd* parent = nullptr);

    // Set by the opener (borrowed): the trail's own checkpoint list, edited in place; settings
    // whose distance and height units the list shows; the trail's length in that distance unit
    // (0: unknown) and its name.
    CObList* m_pCheckPoints = nullptr;
    const VSetup* m_pSetup = nullptr;
    float m_fTrailLength = 0;
    CString m_strTrailName;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnCreate();
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListKey(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    static int CALLBACK CompareCheckPoints(LPARAM left, LPARAM right, LPARAM info);

    void FillList();
    void UpdateButtons();
    // Runs the editor on the checkpoint; on OK it takes the values and its place in the list.
    BOOL EditCheckPoint(VTrailCheckPoint* checkPoint);
    // Before the first checkpoint stored farther from the start, else at the end.
    void InsertInOrder(VTrailCheckPoint* checkPoint);
    BOOL UnitKm() const;
    BOOL UnitMetres() const;

    VTrailCheckPoint* m_pSelected = nullptr;
    ListSortInfo m_sort{1, TRUE};
    CKiroListCtrl m_list;
    CLabel m_count;
};

class DlgEditCheckpoint : public CKiroDialog {
public:
    explicit DlgEditCheckpoint(CWnd* parent = nullptr);

    // The checkpoint shown (borrowed; the editor does not change it), the trail's length and
    // whether that length is in km (0: no limit).
    const VTrailCheckPoint* m_pCheckPoint = nullptr;
    float m_fTrailLength = 0;
    BOOL m_bTrailLengthKm = TRUE;

    // After OK, in the checkpoint's own units.
    CString m_strName;
    float m_fDistance = 0;
    float m_fAltitude = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CAMSNumericEdit m_distance;
    CAMSNumericEdit m_altitude;
    CLabel m_distanceUnit;
    CLabel m_altitudeUnit;
};
