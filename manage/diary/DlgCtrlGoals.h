// "Goals": the goals manager. Its opener hands it the goal list, the value store, the object
// lists a goal may be limited to, the training-entry select groups, the settings and an array
// for the ids of deleted goals, runs it and reads the modified and views flags afterwards. The
// goals hang in a tree by sport and kind; each is edited in the goal sheet (EditGoal): the goal
// page, the objects page of its reference kind and the misc page.
#pragma once

#include <memory>
#include <vector>

#include "afx/afx_coll.h"
#include "gui/afxcmn.h"
#include "manage/diary/GoalTree.h"
#include "ui/CKiroDialog.h"
#include "ui/CLabel.h"

class VBaseList;
class VSelectList;
class VSetup;
class VValueList;

class DlgCtrlGoals : public CKiroDialog {
public:
    explicit DlgCtrlGoals(CWnd* parent = nullptr);
    ~DlgCtrlGoals() override;

    // ---- inputs, borrowed for the run
    VGoalList* m_pGoals = nullptr;
    VValueList* m_pValues = nullptr;
    VBaseList* m_pBikes = nullptr;
    VBaseList* m_pShoes = nullptr;
    VBaseList* m_pSkis = nullptr;
    VBaseList* m_pTrainings = nullptr;
    VBaseList* m_pTrails = nullptr;
    VSelectList* m_pSelectList = nullptr;
    VSetup* m_pSetup = nullptr;
    // Receives the ids of the goals deleted during the run.
    CWordArray* m_pDeletedIds = nullptr;

    BOOL IsModified() const { return m_bModified; }
    // The calendar shows something that changed.
    BOOL AreViewsChanged() const { return m_bViews; }
    VGoal* GetSelected() const { return m_pGoal; }

    // Runs the goal sheet on the goal; TRUE when it ended with OK. FALSE without a sheet when the
    // goal's reference kind has no object of its sport (message 20067).
    BOOL EditGoal(VGoal& goal);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnCreate();
    afx_msg void OnCopy();
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    afx_msg void OnActiveOnly();
    afx_msg void OnSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void FillTree();
    HTREEITEM AddItem(std::unique_ptr<XGoalRef> ref, HTREEITEM parent);
    // The item expands when the goal list kept it expanded.
    void RestoreExpansion(HTREEITEM item, const XGoalRef& ref);
    void SaveTreeState();
    void UpdateLabel();
    void UpdateButtons();
    // Inserts a goal that the sheet accepted, or deletes it.
    void AddNew(std::unique_ptr<VGoal> goal);
    // The list, 24040 caption item and 24005 type of a reference kind the objects page offers.
    VBaseList* ObjectListOf(int referenceKind, int& folderItem) const;

    BOOL m_bModified = FALSE;
    BOOL m_bViews = FALSE;
    BOOL m_bActiveOnly = FALSE;
    // The sheet's 20187 question was answered Yes: the goal's table was emptied.
    BOOL m_bTableDropped = FALSE;
    VGoal* m_pGoal = nullptr;
    int m_nKind = 0;
    int m_nSport = 0;
    int m_nRefType = VGoal::NoReferenceKind;
    BOOL m_bFilling = FALSE;
    BOOL m_bFound = FALSE;
    CTreeCtrl m_tree;
    CLabel m_count;
    CImageList m_images;
    std::vector<std::unique_ptr<XGoalRef>> m_refs;
    static constexpr int kTextBuffers = 3;
    CString m_texts[kTextBuffers];
    int m_nNextText = 0;
};
