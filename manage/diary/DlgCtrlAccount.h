// "Account records": the manager of the diary's book of money spent or received. The document
// hands it the account and class lists, the bikes, the settings, the value store, the diary-record
// groups, the report templates, an array for the ids of the classes deleted in "C&lasses..." and
// the calendar's date, runs it and reads the modified flag afterwards. Only the records of the
// current selection (their selection flags) are listed; "&Select..." changes it. New records
// take the regional currency and its decimals.
#pragma once

#include "manage/diary/CDiaryRecordManager.h"

class CWordArray;
class VAccount;
class VAccountClassList;
class VAccountList;
class VBikeList;

class DlgCtrlAccount : public CDiaryRecordManager {
public:
    explicit DlgCtrlAccount(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the groups, templates, calendar date, settings and value
    // store are the base's)
    VAccountList* m_pAccounts = nullptr;
    VAccountClassList* m_pClasses = nullptr;
    VBikeList* m_pBikes = nullptr;
    // Receives the ids of the classes deleted in the classes manager.
    CWordArray* m_pDeletedClassIds = nullptr;

    // The texts and order of an account record's row: 0 the date, 1 the class, 2 the text,
    // 3 the currency and the amount, 4 the bike.
    CString AccountText(const VAccount& record, int column) const;
    // The editor on the record with its select groups marked first; TRUE after OK.
    BOOL EditAccount(VAccount& record);

    // The delimited import of "Import...": every line that reads becomes a record; what was left
    // out is listed, the records counted. Returns 1.
    int ImportFile(LPCTSTR path) override;

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    int CompareFixedOrder(const VBase& first, const VBase& second, int column) const override;
    CString DeleteNoun() const override { return "account record(s)"; }
    BOOL CanCreate() const override;
    void UpdateButtons() override;

    afx_msg void OnClasses();
    afx_msg void OnSelect();
    afx_msg void OnImport();
    DECLARE_MESSAGE_MAP()

private:
    static const ManageSetup& ManagerSetup();
    CString BikeName(const VAccount& record) const;
};
