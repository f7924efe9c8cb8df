/*
 * Writes the heart-rate zone table of type 515 and, through the same code, type 516. Run resets a
 * running total and writes one row per zone of the array. It adds each zone into the total after
 * that zone's row, then writes the total row unless this is type 516. Shares are computed per row
 * against that row's own total. All time cells go through one time format that Run sets up.
 */
#include "report/sub/VSubReportHrmZones.h"

#include "core/VFormat.h"
#include "report/engine/VReportFactory.h"

IMPLEMENT_SERIAL(VSubReportHrmZones, VColumnReport, 1)
IMPLEMENT_SERIAL(VSubReportCurHrmZones, VSubReportHrmZones, 1)

namespace hrm_zones_detail {

// Type 516 offers the rows of mask bit 2.
const VCatalogueColumn kCatalogue[] = {
    {115, "Low TZ", nullptr, 7, 0x05},
    {116, "High TZ", nullptr, 7, 0x05},
    {109, "Time under", nullptr, 10, 0x01},
    {108, "Time in", nullptr, 10, 0x01},
    {107, "Time over", nullptr, 10, 0x01},
    {119, "% time under TZ", "% UTZ", 6, 0x02},
    {118, "% time in TZ", "% ITZ", 6, 0x02},
    {117, "% time over TZ", "% OTZ", 6, 0x02},
    {203, "Count", "Cnt.", 4, 0x01},
    {355, "# Counter", "#", 2, 0x04},
    {0, nullptr, nullptr, 0, 0},
};

const VReportTypeRegistration g_zones(VSubReportHrmZones::kType, RUNTIME_CLASS(VSubReportHrmZones), kCatalogue);
const VReportTypeRegistration g_targetZones(VSubReportCurHrmZones::kType, RUNTIME_CLASS(VSubReportCurHrmZones),
                                            kCatalogue);


// A limit of 0 is taken as no limit and shows "n/a".
CString Limit(WORD limit) { return limit >= 1 ? VReport::FormatInt(limit) : CString("n/a"); }

// A share of the zone's whole time; a zone without any time has none.
CString Share(float part, float total)
{
    // For example, 150 seconds under the zone out of a 600-second total gives 25.0. A total of 0
    // shows "n/a" rather than dividing.
    return total != 0 ? FormatNumber(part * 100 / total, -1, FALSE) : CString("n/a");
}

} // namespace hrm_zones_detail

namespace hzd = hrm_zones_detail;

VSubReportHrmZones::VSubReportHrmZones() : VSubreport(kType) {}

void VSubReportHrmZones::Run(VReport& parent, const VHrmArray& zones, LPCTSTR timeFormat)
{
    RunInParent(parent, [&] {
        // A time format the caller's string does not set falls back to the default from Init.
        if (!m_timeFormat.SetFormat(timeFormat))
            m_timeFormat.Init();
        m_pZones = &zones;
        m_total.Reset();
        // The total starts with a count of 0, so the total row depends only on what the zones add
        // to it.
        m_total.SetCount(0);
        WriteTable([&] {
            const CObArray& elements = zones;
            for (INT_PTR i = 0; i < elements.GetSize(); ++i) {
                const auto* zone = DYNAMIC_DOWNCAST(VHrmData, elements[i]);
                if (!zone)
                    throw VReportException(VReportException::codeMissingObject, missingZone);
                WriteRow(*zone);
                m_total.Accumulate(*zone);
            }
            // Type 516 never gets a total row, and neither does a table whose accumulated count
            // does not exceed 1. The total row goes through WriteRow, so it is counted and
            // numbered like a zone.
            if (m_nType != VSubReportCurHrmZones::kType && m_total.GetCount() > 1) {
                WriteSeparatorLine('-', TRUE, TRUE);
                WriteRow(m_total);
            }
        });
    });
}

void VSubReportHrmZones::WriteRow(const VHrmData& zone)
{
    CountRow();
    WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, zone); });
}

CString VSubReportHrmZones::FormatTime(float seconds)
{
    // This member is shared, so FormatTime changes state and cannot be const, and neither can
    // CellOf.
    m_timeFormat.SetSeconds(seconds);
    return m_timeFormat.Format();
}

VSubreportCell VSubReportHrmZones::CellOf(int id, const VHrmData& zone)
{
    const float total = zone.GetTotal();
    switch (id) {
    case 107:
        return {FormatTime(zone.GetTimeOver()), codeTimeOverCell};
    case 108:
        return {FormatTime(zone.GetTimeIn()), codeTimeInCell};
    case 109:
        return {FormatTime(zone.GetTimeUnder()), codeTimeUnderCell};
    case 115:
        return {hzd::Limit(zone.GetLimit(TRUE)), codeLowerLimitCell};
    case 116:
        return {hzd::Limit(zone.GetLimit(FALSE)), codeUpperLimitCell};
    case 117:
        return {hzd::Share(zone.GetTimeOver(), total), codeShareOverCell};
    case 118:
        return {hzd::Share(zone.GetTimeIn(), total), codeShareInCell};
    case 119:
        return {hzd::Share(zone.GetTimeUnder(), total), codeShareUnderCell};
    case 203:
        return {FormatInt(zone.GetCount()), codeCountCell};
    case 355:
        // CountRow runs before the cells, so the first row shows 1.
        return {FormatInt(GetRowCount()), codeCounterCell};
    default:
        return {};
    }
}
