// The period reports: the selected training entries of one sport totalled by month, by week or
// by weekday, one table per calendar year, for biking, running, skiing, swimming and one
// user-defined sport. Each class names its sport and its kind of period; the tables are the
// entry summary report's.
#pragma once

#include "report/engine/VEntrySummaryReport.h"

class VPeriodReport : public VEntrySummaryReport {
    DECLARE_DYNAMIC(VPeriodReport)
public:
    // The tables of the sport's entries. A document that is not the program's (or a user sport
    // without entry list) fails before the output opens: monthly reports with code 2100, the
    // others with code 9 and the report's id.
    BOOL Run(LPCTSTR fileName) override;
    // 1 to 4, or the user sport (6 to 14) of a user-sport report.
    int GetSportType() const override { return m_nSport; }
    // Only a user-sport report takes the number; its creator sets it.
    void SetSportType(int sport) override;
    BOOL IsUserSportReport() const { return m_bUserSport; }
    int GetPeriod() const { return m_nPeriod; }

    // From another report of the same class also its user sport.
    void CopyFrom(const VReport& other) override;
    // A user-sport report appends its sport as a 16-bit word.
    void Serialize(CArchive& ar) override;

protected:
    // The sport of a user-sport report before its creator sets one: it has no entry list.
    static constexpr int kUserSport = 0;

    // The sport kUserSport makes a user-sport report.
    VPeriodReport(int type, int period, int sport, int missingDocumentId);

private:
    int m_nPeriod;
    int m_nSport;
    int m_nMissingDocument;
    BOOL m_bUserSport;
};

class VMonthlyBikingReport : public VPeriodReport {
    DECLARE_SERIAL(VMonthlyBikingReport)
public:
    VMonthlyBikingReport();
};

class VMonthlyRunningReport : public VPeriodReport {
    DECLARE_SERIAL(VMonthlyRunningReport)
public:
    VMonthlyRunningReport();
};

class VMonthlySkiingReport : public VPeriodReport {
    DECLARE_SERIAL(VMonthlySkiingReport)
public:
    VMonthlySkiingReport();
};

class VMonthlySwimmingReport : public VPeriodReport {
    DECLARE_SERIAL(VMonthlySwimmingReport)
public:
    VMonthlySwimmingReport();
};

class VMonthlyUsersportReport : public VPeriodReport {
    DECLARE_SERIAL(VMonthlyUsersportReport)
public:
    VMonthlyUsersportReport();
};

class VWeeklyBikingReport : public VPeriodReport {
    DECLARE_SERIAL(VWeeklyBikingReport)
public:
    VWeeklyBikingReport();
};

class VWeeklyRunningReport : public VPeriodReport {
    DECLARE_SERIAL(VWeeklyRunningReport)
public:
    VWeeklyRunningReport();
};

class VWeeklySkiingReport : public VPeriodReport {
    DECLARE_SERIAL(VWeeklySkiingReport)
public:
    VWeeklySkiingReport();
};

class VWeeklySwimmingReport : public VPeriodReport {
    DECLARE_SERIAL(VWeeklySwimmingReport)
public:
    VWeeklySwimmingReport();
};

class VWeeklyUsersportReport : public VPeriodReport {
    DECLARE_SERIAL(VWeeklyUsersportReport)
public:
    VWeeklyUsersportReport();
};

class VWeekdayBikingReport : public VPeriodReport {
    DECLARE_SERIAL(VWeekdayBikingReport)
public:
    VWeekdayBikingReport();
};

class VWeekdayRunningReport : public VPeriodReport {
    DECLARE_SERIAL(VWeekdayRunningReport)
public:
    VWeekdayRunningReport();
};

class VWeekdaySkiingReport : public VPeriodReport {
    DECLARE_SERIAL(VWeekdaySkiingReport)
public:
    VWeekdaySkiingReport();
};

class VWeekdaySwimmingReport : public VPeriodReport {
    DECLARE_SERIAL(VWeekdaySwimmingReport)
public:
    VWeekdaySwimmingReport();
};

class VWeekdayUsersportReport : public VPeriodReport {
    DECLARE_SERIAL(VWeekdayUsersportReport)
public:
    VWeekdayUsersportReport();
};
