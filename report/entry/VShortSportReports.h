// The short running, skiing, swimming and weightlifting reports (types 8, 10, 12 and 34): the
// short sport table over the sport's entries with the cells of catalogue objects that sport uses
// and, for running and skiing, the average speed. The weightlifting report counts workout lines
// and set times instead of distances.
#pragma once

#include "report/entry/VShortSportReport.h"

class VShortRunningReport : public VShortSportReport {
    DECLARE_SERIAL(VShortRunningReport)
public:
    VShortRunningReport();
    VShortRunningReport(const VShortRunningReport& other) = default;
};

class VShortSkiingReport : public VShortSportReport {
    DECLARE_SERIAL(VShortSkiingReport)
public:
    VShortSkiingReport();
    VShortSkiingReport(const VShortSkiingReport& other) = default;
};

class VShortSwimmingReport : public VShortSportReport {
    DECLARE_SERIAL(VShortSwimmingReport)
public:
    VShortSwimmingReport();
    VShortSwimmingReport(const VShortSwimmingReport& other) = default;
};

class VShortWeightliftingReport : public VShortSportReport {
    DECLARE_SERIAL(VShortWeightliftingReport)
public:
    VShortWeightliftingReport();
    VShortWeightliftingReport(const VShortWeightliftingReport& other) = default;

protected:
    // "Training sets" and "Set times".
    BOOL WriteOwnCell(CKiroDoc& document, VEntry& entry, const VColumn& column, int index) override;
    // The set time and the number of sets in place of the distance.
    void WriteSportTotals() override;
};
