// The selection of diary records (account records, fitness records, maintenance entries, general
// notes), as training entries are selected: the selection flags of the records are the
// selection, and named select groups of the record kind (in the document's list of diary-record
// groups) keep selections for later. DlgSelectRecords is the base of the four selectors: the
// group list and its commands, the whole-list commands, the date and year criteria, the
// individual selection, OR/AND, the counts, and Cancel giving back the selection (group changes
// stay). Each selector adds its own criteria and names its records. The working state is the
// window-free VRecordSelection.
//
// The opener sets the select-data list, the report templates (a group they use is not deleted
// lightly), the value store, the settings and the selector's record lists, runs DoModal and
// reads m_bModified in any case; after IDOK it redraws its list from the records' flags.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "select/CSelectGroupsDialog.h"
#include "select/SelectRecordsIds.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CKiroTickListCtrl.h"
#include "ui/CLabel.h"
#include "ui/CToolTipWnd.h"

class VBase;
class VBaseDateList;
class VBaseNameList;
class VRecordSelection;
class VSelectGroup;
class VReportList;
class VSelectList;
class VSetup;
class VValueList;

class DlgSelectRecords : public CSelectGroupsDialog {
    DECLARE_DYNAMIC(DlgSelectRecords)
public:
    ~DlgSelectRecords() override;

    // Inputs (borrowed): the document's diary-record groups, its report templates, its value
    // store and settings (date formats, enforced integrity).
    VSelectList* m_pSelectList = nullptr;
    VReportList* m_pReportList = nullptr;
    VValueList* m_pValueList = nullptr;
    VSetup* m_pSetup = nullptr;
    // Output: select groups were created, edited, deleted, updated or had a flag changed.
    BOOL m_bModified = FALSE;

    // What a record manager's "&Select..." runs: the selector over the document's groups,
    // templates, value store and settings. TRUE after OK; groupsChanged tells, however it ended,
    // whether groups were made, changed or deleted.
    BOOL RunForManager(VSelectList* groups, VReportList* reports, VValueList* values, VSetup* setup,
                       BOOL* groupsChanged);

    BOOL OnInitDialog() override;
    // The group commands' buttons; the selectors add their own.
    virtual void UpdateGroupButtons();

protected:
    // The selector's template, its value store key and its record kind (VSelectData).
    DlgSelectRecords(UINT templateId, WORD storeKey, int recordKind, CWnd* parent);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DoDataExchange(CDataExchange* pDX) override;
    VRecordSelection& Working() override { return *m_pSelection; }
    VSelectList& GroupList() override { return *m_pSelectList; }
    // The settings given, else the application's.
    const VSetup& Settings() const override;
    bool Lists(const VSelectGroup& group) const override;
    void SelectionChanged() override { UpdateCounts(); }
    void GroupsChanged(BOOL) override { UpdateGroupButtons(); }
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnSelectAll();
    afx_msg void OnClear();
    afx_msg void OnSelectOnDate();
    afx_msg void OnSelectIndividual();
    afx_msg void OnDeselectIndividual();
    afx_msg void OnOrMode();
    afx_msg void OnAndMode();
    afx_msg void OnCreateGroup();
    afx_msg void OnEditGroup();
    afx_msg void OnDeleteGroup();
    DECLARE_MESSAGE_MAP()

    // ---- for the selectors
    // The list the selector works on, set in its OnInitDialog before the base's.
    VBaseDateList* m_pRecords = nullptr;
    VRecordSelection& Selection() { return *m_pSelection; }
    // After a criterion combined its matches with the selection.
    void UpdateCounts();
    // The records whose text matches the expression the user enters, record by record; an
    // expression that does not compile is refused (20017) and changes nothing.
    void SelectOnText(const std::function<CString(const VBase&)>& textOf);
    // The names of a list's records, for DlgSelectOnString (the pointers live as long as the
    // names, ended by a null).
    struct XNames {
        std::vector<CString> names;
        std::vector<const char*> pointers;
        std::vector<WORD> ids;
    };
    static XNames NamesOf(const VBaseNameList& list);

private:
    // The individual records dialog over the records not (select) or already (deselect) chosen.
    void PickIndividual(BOOL select);

    const WORD m_wStoreKey;
    const int m_nRecordKind;
    std::unique_ptr<VRecordSelection> m_pSelection;
    CToolTipWnd m_tooltip;
};

// "individual records": the records of a list to tick (a click or Space on a row), those not yet
// selected (select) or only the selected ones (deselect); the caller reads the ids ticked after
// IDOK. The records' flags are the ticks: the caller clears them first and sets them back
// afterwards.
class DlgSelectIndividualRecords : public CDialog {
    DECLARE_DYNAMIC(DlgSelectIndividualRecords)
public:
    explicit DlgSelectIndividualRecords(CWnd* parent = nullptr);

    enum Mode : int { modeDeselect = 0, modeSelect = 1 };
    int m_nRecordKind = 4;
    int m_nMode = modeSelect;
    VBaseDateList* m_pRecords = nullptr;
    const CWordArray* m_pSelected = nullptr;   // the ids selected in the caller
    const VSetup* m_pSetup = nullptr;
    CWordArray m_ids;                          // output: the records ticked

    // What a record of the kind says of itself: an account record's or a maintenance entry's
    // description, a fitness record's notes, a general note's text.
    static CString RecordText(const VBase& record, int recordKind);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnTicked(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // The sort pair and the record kind, handed together to the comparison.
    struct XSort : ListSortInfo {
        int recordKind = 4;
    };
    static int CALLBACK Compare(LPARAM left, LPARAM right, LPARAM info);
    void UpdateStatus();

    XSort m_sort;
    CKiroTickListCtrl m_list;
    CLabel m_status;
};
