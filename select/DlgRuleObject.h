// "Object rule": one rule whose criterion is a list of record ids (criteria 0-19: the catalogue
// objects of a sport, tires, wheels, monitors, cyclo-computers, equipment, select groups, wheel
// classes). The user ticks the records of the rule's list in a tick list and sets the action,
// negation, enabled state and notes.
//
// The records' selection flags are the ticks while the dialog runs: it saves the list's flags
// when it opens and gives them back when it is destroyed, whichever way it ends. On OK the
// rule's id list becomes the ticked records (also those the sport filter hides).
#pragma once

#include "afx/afx_coll.h"
#include "select/DlgRuleEditor.h"
#include "ui/CKiroTickListCtrl.h"
#include "ui/CLabel.h"

class VBase;
class VBaseList;
class VSetup;

class DlgRuleObject : public DlgRuleEditor {
    DECLARE_DYNAMIC(DlgRuleObject)
public:
    explicit DlgRuleObject(CWnd* parent = nullptr);
    ~DlgRuleObject() override;

    // Inputs besides the rule and the value store (borrowed): the records the rule's ids name,
    // the settings (date format), and for object rules the sport whose objects (and those of no
    // sport) are listed, with the filter switched on.
    VBaseList* m_pList = nullptr;
    VSetup* m_pSetup = nullptr;
    int m_nSport = 0;
    BOOL m_bSportFilter = FALSE;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void UpdateControls() override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnTicked(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnSelectAll();
    afx_msg void OnDeselectAll();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void UpdateStatus();
    BOOL IsListed(VBase& record) const;
    CString CellText(VBase& record, int column) const;
    void SelectAllRecords(BYTE value);
    int WidthKey() const;

    CKiroTickListCtrl m_list;
    CLabel m_status;
    ListSortInfo m_sort;
    CWordArray m_savedIds;
    BOOL m_bSaved = FALSE;
    BOOL m_bFirstFill = TRUE;
};
