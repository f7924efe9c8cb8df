// "Schedule maintenance viewer": the schedules the last due computation found pending (due or
// pre-warned), in which the user marks, by a click in the "Status" column, those that were done,
// and asks whether maintenance entries are to be logged for them.
//
// The opener sets the lists, runs it and, after OK, reads IsAddingRecords and each schedule's
// mark (VMaintSchedule::IsMarked); what it records is its own. Cancel leaves every listed
// schedule unmarked.
#pragma once

#include <memory>
#include <vector>

#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"

class CKiroDoc;
class VBaseList;
class VBaseName;
class VMaintSchedule;
class VMaintScheduleList;
class VMaintType;
class VMaintTypeList;
class VSetup;
class VValueList;

class DlgViewScheduleMaintenance : public CKiroDialog {
public:
    // The maintenance object kinds, 0 (General) to 7.
    static constexpr int kKinds = 8;
    // The column whose click marks a row.
    static constexpr int kStatusColumn = 6;

    explicit DlgViewScheduleMaintenance(CWnd* parent = nullptr);
    ~DlgViewScheduleMaintenance() override;

    // ---- inputs, borrowed for the run
    VMaintScheduleList* m_pSchedules = nullptr;
    VMaintTypeList* m_pMaintTypes = nullptr;
    // The objects of each kind; none for General.
    VBaseList* m_pObjectLists[kKinds] = {};
    VValueList* m_pValues = nullptr;
    VSetup* m_pSetup = nullptr;

    // Every input from the document.
    void SetDocument(CKiroDoc* doc);

    // After OK: whether maintenance entries are to be logged for the marked schedules.
    BOOL IsAddingRecords() const { return m_bAddRecords; }

    BOOL OnInitDialog() override;

protected:
    // One listed schedule with the records it names (null when they are gone).
    struct XViewSched {
        VMaintSchedule* schedule = nullptr;
        const VMaintType* type = nullptr;
        const VBaseName* object = nullptr;
    };

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnView();
    DECLARE_MESSAGE_MAP()

private:
    struct SortContext;
    static int CALLBACK CompareItems(LPARAM first, LPARAM second, LPARAM context);
    static int CompareRows(const XViewSched& a, const XViewSched& b, int column);

    void FillList();
    void SortRows();
    void UpdateButtons();
    void OnClick(const NMITEMACTIVATE* click);
    CString RowText(const XViewSched& row, int column) const;
    CString DateText(const VDate& date) const;
    void SaveState();

    std::vector<std::unique_ptr<XViewSched>> m_rows;
    ListSortInfo m_sort;
    XViewSched* m_pSelected = nullptr;
    int m_nMarked = 0;
    BOOL m_bAddRecords = FALSE;
    CKiroListCtrl m_list;
};
