// "Yearly view": one line per year that holds counted entries, each the running total of the
// chosen value from 1 January on, over a range of days of the year that the user sets per sport.
#pragma once

#include <vector>

#include "core/VDate.h"
#include "views/DlgViewEntries.h"

class DlgViewYearly : public DlgViewEntries {
public:
    static constexpr WORD kStoreKey = 3000;
    static constexpr int kDays = 366;

    explicit DlgViewYearly(CWnd* parent = nullptr);

    int GetFirstDay() const { return m_nFirstDay; }
    int GetLastDay() const { return m_nLastDay; }
    // The years found by the last update, in the order their first entry came.
    const std::vector<int>& GetYears() const { return m_years; }

    // A day of the year (1 = 1 January, 60 = 29 February) as a date of the leap year 1980, and
    // back: the day and month of any date as that day of the year.
    static VDate DayToDate(int day);
    static int DateToDay(const VDate& date);

protected:
    int GetViewKind() const override;
    WORD GetStoreKey() const override { return kStoreKey; }
    UINT GetViewStylesButton() const override;
    void LoadSportSettings(int sport) override;
    void SaveSportSettings(int sport) override;
    // A stored style starts on the whole year.
    BOOL LoadsSettingsUnderStyle() const override { return FALSE; }
    int Fill() override;
    void Draw() override;

    afx_msg void OnSetView();
    DECLARE_MESSAGE_MAP()

private:
    // The range the user chose, as dates whose day and month count; FALSE when cancelled.
    BOOL AskDateRange(VDate& from, VDate& to);

    int m_nFirstDay = 1;
    int m_nLastDay = kDays;
    std::vector<float> m_values;   // a row of 366 days per year found
    std::vector<int> m_years;
};
