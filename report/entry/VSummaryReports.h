// The summary reports: one sport's selected training entries totalled per catalogue object
// (bike, shoe or ski, trail, training type, rating), one group of tables per calendar year and
// one for all years. A template may restrict each object type to the objects it names; the
// tables are the entry summary report's.
#pragma once

#include "report/engine/VEntrySummaryReport.h"

class VSummaryReport : public VEntrySummaryReport {
    DECLARE_DYNAMIC(VSummaryReport)
public:
    // The object tables of the sport's entries. A document that is not the program's fails
    // before the output opens, with code 9 and the report's id. The catalogue's selection is the
    // same after the run.
    BOOL Run(LPCTSTR fileName) override;
    int GetSportType() const override { return m_nSport; }
    const int* GetObjectTypes() const override { return m_pObjectTypes; }

protected:
    // The object types in table order, ended by kNoObjectType when fewer than four.
    VSummaryReport(int type, int sport, const int* objectTypes, int missingDocumentId);

private:
    int m_nSport;
    const int* m_pObjectTypes;
    int m_nMissingDocument;
};

class VSummaryBikingReport : public VSummaryReport {
    DECLARE_SERIAL(VSummaryBikingReport)
public:
    VSummaryBikingReport();
};

class VSummaryRunningReport : public VSummaryReport {
    DECLARE_SERIAL(VSummaryRunningReport)
public:
    VSummaryRunningReport();
};

class VSummarySkiingReport : public VSummaryReport {
    DECLARE_SERIAL(VSummarySkiingReport)
public:
    VSummarySkiingReport();
};

class VSummarySwimmingReport : public VSummaryReport {
    DECLARE_SERIAL(VSummarySwimmingReport)
public:
    VSummarySwimmingReport();
};
