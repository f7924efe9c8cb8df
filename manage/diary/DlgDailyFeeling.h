// "Daily feeling": a level from 0 to 10 for one day, each level named by the document's
// descriptions, and "Delete" for a day that has a feeling. The caller hands in the level, the
// descriptions and whether the day has a record to delete, and applies the result itself: the
// dialog touches no record.
//
// "Daily feeling descriptions": the eleven texts, edited one at a time; Close writes the changed
// ones into the document's array, which it grows to eleven, Cancel nothing.
#pragma once

#include <vector>

#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"

class CStringArray;

class DlgDailyFeeling : public CKiroDialog {
public:
    static constexpr int kLevels = 11;

    explicit DlgDailyFeeling(CWnd* parent = nullptr);

    // ---- in and out
    int m_nLevel = 5;
    // Borrowed: the description of each level (a short array names the missing levels nothing).
    const CStringArray* m_pDescriptions = nullptr;
    BOOL m_bDeleteAllowed = TRUE;
    // Out: "Delete" ended the dialog.
    BOOL m_bDelete = FALSE;

    // A stored level kept within 0 to 10.
    static int ShownLevel(int level);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    void ShowDescription(int level);

    CSliderCtrl m_level;
};

class DlgDailyFeelingDescriptions : public CKiroDialog {
public:
    explicit DlgDailyFeelingDescriptions(CWnd* parent = nullptr);

    // Borrowed: the document's descriptions.
    CStringArray* m_pDescriptions = nullptr;

    // Close wrote a changed text.
    BOOL IsChanged() const { return m_bChanged; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnEdit();
    afx_msg void OnUpdate();
    afx_msg void OnDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    struct Entry {
        int level = 0;
        BOOL changed = FALSE;
        CString text;
    };

    void FillList();
    void UpdateButtons();

    std::vector<Entry> m_entries;
    Entry* m_pSelected = nullptr;
    BOOL m_bChanged = FALSE;
    CKiroListCtrl m_list;
};
