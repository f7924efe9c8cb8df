// "Print database": which months the calendar prints, one month a page: every month from the first
// to the last training entry, the month on the screen, or a number of months from a chosen year
// and month; and whether the printout keeps the screen's proportions.
#pragma once

#include "core/VDate.h"
#include "gui/afxwin.h"
#include "ui/CRangeEdit.h"

class DlgPrintDocument : public CDialog {
public:
    explicit DlgPrintDocument(CWnd* parent = nullptr);

    // The dates of the first and last training entry and the date the calendar shows.
    void SetDates(const VDate& first, const VDate& last, const VDate& viewDate);
    void SetPreserveScaling(BOOL preserve) { m_bPreserveScaling = preserve; }

    // After OK: the first month to print, the number of months and the scaling choice.
    int GetYear() const { return m_nYear; }
    int GetMonth() const { return m_nMonth; }
    int GetPages() const { return m_nPages; }
    BOOL GetPreserveScaling() const { return m_bPreserveScaling; }
    // Months from the first entry's month through the last entry's month; at least 1.
    int GetTotalPages() const { return m_nTotalPages; }
    static int CountMonths(const VDate& first, const VDate& last);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnChooseRange();
    afx_msg void OnSelectYear();
    DECLARE_MESSAGE_MAP()

private:
    void FillYears();
    // The months of the chosen year (the view date's year when none is chosen) that lie between
    // the first and the last entry's month.
    void FillMonths();
    // The range's controls work only while "Range:" is chosen.
    void EnableRange();
    // The item data of the chosen item of a list; the value stays when nothing is chosen.
    void ReadChoice(UINT listId, int& value);

    CRangeEdit m_pagesEdit;
    VDate m_first;
    VDate m_last;
    VDate m_viewDate;
    BOOL m_bPreserveScaling = 0;
    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nPages = 0;
    int m_nTotalPages = 0;
};
