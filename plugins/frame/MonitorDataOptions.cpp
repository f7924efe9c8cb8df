/*
 * Writes the user's answers into the recording's flags: the four channels, temperature only when
 * offered, the three unit flags from metric, zones always set, and samples-in-files-only as the
 * inverse of the database choice.
 */
#include "plugins/frame/MonitorDataOptions.h"

#include "log/VHrMonitorData.h"

void ApplyDataOptions(VHrMonitorData& data, const VDataOptions& options, int metric, bool offersTemperature)
{
    data.SetFlag(VHrMonitorData::flagDistance, options.distance);
    data.SetFlag(VHrMonitorData::flagAltitude, options.altitude);
    data.SetFlag(VHrMonitorData::flagCadence, options.cadence);
    data.SetFlag(VHrMonitorData::flagPower, options.power);
    if (offersTemperature)
        data.SetFlag(VHrMonitorData::flagTemperature, options.temperature);
    for (int unitFlag : {VHrMonitorData::flagDistanceMetric, VHrMonitorData::flagAltitudeMetric,
                         VHrMonitorData::flagTemperatureMetric})
        data.SetFlag(unitFlag, metric == 1);
    data.SetFlag(VHrMonitorData::flagZones, TRUE);
    data.SetFlag(VHrMonitorData::flagSamplesInFilesOnly, !options.saveInDatabase);
}
