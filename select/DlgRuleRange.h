// "Rule ranges": one rule whose criterion is a list of ranges (criteria 200-222: date pairs or
// value pairs) or of text expressions (criterion 400). Each range or text is entered in the
// entry selection's criterion dialog of its kind. Ranges and texts go into the rule as soon as
// their command succeeds; the action, negation, enabled state and notes when OK succeeds.
#pragma once

#include "select/DlgRuleEditor.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class VSetup;

class DlgRuleRange : public DlgRuleEditor {
    DECLARE_DYNAMIC(DlgRuleRange)
public:
    explicit DlgRuleRange(CWnd* parent = nullptr);

    // The settings (date format, clock, units), borrowed.
    VSetup* m_pSetup = nullptr;

    BOOL OnInitDialog() override;

    // The item editor's arguments besides an item's index.
    enum : int { itemNew = -1, itemCopy = -2 };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void UpdateControls() override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnCreate();
    afx_msg void OnCopy();
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsText() const;
    void FillList();
    void UpdateStatus();
    // The criterion's dialog for a new item (itemNew), a new one from the selected item
    // (itemCopy) or item n. TRUE when the dialog ended with OK and the text compiled (the rule
    // may still have refused a pair it holds already).
    BOOL EditItem(int item);
    BOOL EditDate(int item, int source);
    BOOL EditTime(int item, int source, const CString& title);
    BOOL EditValue(int item, int source, const CString& title);
    BOOL EditText(int item, int source);
    // The bounds the editor gave back for item (or a new one), started from range source.
    void StoreValues(int item, int source, float low, float high);
    BOOL UserMetric() const;

    CKiroListCtrl m_list;
    CLabel m_status;
    int m_nSelected = -1;
};
