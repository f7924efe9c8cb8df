// The race biking report (type 6): the short biking table over the selected rides that carry a
// race result, with the race columns (starters, finishers, position, winner's time, dropped out).
// A selected ride without a result is deselected by the run and stays so.
#pragma once

#include "report/entry/VShortBikingReport.h"

class VRaceBikingReport : public VShortBikingReport {
    DECLARE_SERIAL(VRaceBikingReport)
public:
    // Failures: a column that no writer knows (id: the column index); a missing column or an
    // entry of another class (code 9).
    enum Failure : int { codeUnknownCell = 3100, missingRaceColumn = 3101, notAnEntry = 3100 };

    VRaceBikingReport();
    VRaceBikingReport(const VRaceBikingReport& other) = default;
    ~VRaceBikingReport() override = default;

    BOOL Run(LPCTSTR fileName) override;
    // Deselects the rides without a result, then writes the table.
    void WriteEntryTable() override;
    // The rows take no style from the colouring rules.
    void WriteEntryRow(VEntry& entry) override;

private:
    BOOL WriteRaceCell(const VEntryResult& result, const VColumn& column, int index);
};
