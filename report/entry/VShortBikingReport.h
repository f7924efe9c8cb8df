// The short biking report (type 5): the rides as a table with the cycling cells (odometer, speeds,
// cadences, the bike and the other catalogue objects, wheels, tires, the cyclo-computer and the
// Eddington number) and the cycling summary lines. The race report and the usage reports of
// cyclo-computers, equipment, tires and wheels write their tables through it.
#pragma once

#include "log/VEddington.h"
#include "report/entry/VShortSportReport.h"

class VEntryBiking;

class VShortBikingReport : public VShortSportReport {
    DECLARE_SERIAL(VShortBikingReport)
public:
    VShortBikingReport();
    // The template's settings; no run state.
    VShortBikingReport(const VShortBikingReport& other);
    ~VShortBikingReport() override = default;

    // The tire or wheel whose rides the usage reports write; the cells "Wheel", "Tire" and
    // "Position" read it.
    WORD GetObjectId() const { return m_wObjectId; }

protected:
    // The Eddington table, when a column shows it.
    void PrepareRun(CKiroDoc& document) override;
    BOOL WriteOwnCell(CKiroDoc& document, VEntry& entry, const VColumn& column, int index) override;
    // The times, the distances and the altitude of the rides.
    void WriteSportTotals() override;

    WORD m_wObjectId = 0;   // run state
    VEddington m_eddington;

private:
    // The name of the tire on the wheel of the current object id at that wheel's position;
    // "n/a" without such a wheel or tire.
    BOOL WriteTireCell(CKiroDoc& document, const VEntryBiking& ride, const VColumn& column, int index);
};
