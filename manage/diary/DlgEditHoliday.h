// "Holiday": the editor of one holiday. It works on a copy of the holiday while the user
// changes the date and the recurrence (the value follows them); OK writes the date, the kind,
// the value and the name into the holiday, Cancel leaves it untouched.
#pragma once

#include "log/VHoliday.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/KiroDateTimeCtrl.h"

class VSetup;

class DlgEditHoliday : public CKiroDialog {
public:
    explicit DlgEditHoliday(CWnd* parent = nullptr);

    // The settings give the date order of the yearly text; without them the day comes first.
    VSetup* m_pSetup = nullptr;

    void SetHoliday(VHoliday* holiday);
    // The working copy's value from its date and kind.
    void ComputeValue();
    const VHoliday& GetWorkingCopy() const { return m_work; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnDateKillFocus(NMHDR* header, LRESULT* result);
    afx_msg void OnKindChange();
    DECLARE_MESSAGE_MAP()

private:
    // The picker's date into the copy when it differs: the value, the weekday and the texts follow.
    void TakePickerDate();
    void FillRecurrenceList();
    void ShowWeekday();

    VHoliday* m_pHoliday = nullptr;
    VHoliday m_work;
    // Set until the dialog is up and again while it goes, when focus changes mean nothing.
    BOOL m_bBusy = TRUE;

    KiroDateTimeCtrl m_datePicker;
    CComboBox m_kinds;
    CKiroHelpButton m_help;
};
