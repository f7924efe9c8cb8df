// "Fitness entries": the manager of the dated body measurements. The document hands it the
// fitness list, the field switches, the diary-record groups, the report templates, the value
// store, the settings and the calendar's date, runs it and reads the modified flag afterwards.
// Only the entries of the current selection are listed; "&Select..." changes it. Up to three
// value columns follow the switches that are on; "&Options..." changes the switches.
#pragma once

#include <vector>

#include "manage/diary/CDiaryRecordManager.h"
#include "ui/CKiroHelpButton.h"

class CByteArray;
class VFitness;
class VFitnessList;

class DlgCtrlFitness : public CDiaryRecordManager {
public:
    explicit DlgCtrlFitness(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the groups, templates, calendar date, settings and value
    // store are the base's)
    VFitnessList* m_pFitness = nullptr;
    CByteArray* m_pSwitches = nullptr;

    // The editor on the entry: the groups the entry holds values in are switched on for this
    // run, its select groups are marked, and with the duplicate check on, a second entry at the
    // same date and time asks 20102 (Cancel edits again). TRUE when the last run ended with OK.
    BOOL EditFitness(VFitness& record);

    BOOL OnInitDialog() override;
    // The delimited import of "Import...": every line that reads becomes an entry in kilograms
    // and centimetres; what was left out is listed, the entries counted. Returns 1.
    int ImportFile(LPCTSTR path) override;

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    const ListColumnInfo* GetColumns() const override { return m_columns.data(); }
    CString DeleteNoun() const override { return "fitness records"; }
    void UpdateButtons() override;

    afx_msg void OnOptions();
    afx_msg void OnSelect();
    afx_msg void OnImport();
    DECLARE_MESSAGE_MAP()

private:
    static const ManageSetup& ManagerSetup();
    // The date column, the value columns of the switches that are on (three at most) and the
    // notes column.
    void BuildColumns();
    // What a column shows: the date, a value by its field switch, or the notes.
    int ColumnField(int column) const;
    // Another entry of the list at the same date and time.
    BOOL HasTwin(const VFitness& record) const;

    std::vector<ListColumnInfo> m_columns;
    std::vector<int> m_columnFields;
    CKiroHelpButton m_help;
};
