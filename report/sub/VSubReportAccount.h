// The account (type 523) and fitness (type 513) sub-reports: the account records and the fitness
// records of one week or day inside the weekly and daily reports, written by the bodies of the
// accounting and fitness reports.
#pragma once

#include "core/VDate.h"
#include "report/engine/VSubreport.h"
#include "report/entry/VAccountColumnReport.h"
#include "report/entry/VFitnessColumnReport.h"

class VSubReportAccount : public VSubreport<VAccountColumnReport> {
    DECLARE_SERIAL(VSubReportAccount)
public:
    static constexpr int kType = 523;
    // The id of code 9 without the program's document and of code 11 in another parent.
    static constexpr int kFailureId = 21450;

    VSubReportAccount();
    VSubReportAccount(const VSubReportAccount& other) : VSubreport(other) {}
    ~VSubReportAccount() override = default;

    // The account records of the parent's period from the start date, of the classes the
    // template names (all without any) and of the parent's account group when the id names one.
    // The period stays in the template's filter; the user's selections are given back.
    void Run(VReport& parent, const VDate& start, WORD groupId);

    // The accounting report's table, without its totals.
    void WriteBody();
};

class VSubReportFitness : public VSubreport<VFitnessColumnReport> {
    DECLARE_SERIAL(VSubReportFitness)
public:
    static constexpr int kType = VFitnessColumnReport::kSubreportType;
    // The id of code 9 without the program's document and of code 11 in another parent.
    static constexpr int kFailureId = 21500;

    VSubReportFitness();
    VSubReportFitness(const VSubReportFitness& other) : VSubreport(other) {}
    ~VSubReportFitness() override = default;

    // The fitness records of the parent's period from the start date, of the parent's fitness
    // group when the id names one; the differences are those from the period's averages.
    void Run(VReport& parent, const VDate& start, WORD groupId);

    void WriteBody() override;
};
