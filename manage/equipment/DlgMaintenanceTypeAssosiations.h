// "Maintenance type assosiation": which objects of its kind a maintenance type is associated
// with, moved between two lists. The objects' selection flags serve as the marks while the
// dialog runs and are the user's again afterwards; OK replaces the type's objects at once.
#pragma once

#include "afx/afx_coll.h"
#include "ui/CKiroDialog.h"
#include "ui/CLabel.h"

class VBaseList;
class VMaintType;

class DlgMaintenanceTypeAssosiations : public CKiroDialog {
public:
    explicit DlgMaintenanceTypeAssosiations(CWnd* parent = nullptr);
    ~DlgMaintenanceTypeAssosiations() override;

    // Borrowed for the run.
    VBaseList* m_pObjects = nullptr;
    VMaintType* m_pType = nullptr;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnReset();
    afx_msg void OnSelectionChanged();
    DECLARE_MESSAGE_MAP()

private:
    void Fill();
    void UpdateButtons();
    // Sets the mark of every selected object of the box.
    void Mark(CListBox& box, BOOL marked);

    CWordArray m_savedMarks;
    CWordArray m_start;
    BOOL m_bMarksSaved = FALSE;
    CListBox m_free;
    CListBox m_taken;
    CLabel m_freeCount;
    CLabel m_takenCount;
};
