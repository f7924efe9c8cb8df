// The texts of the trail sections manager, the section editor and the import of profile points.
#include "equipment/TrailSectionStringIds.h"
#include "manage/objects/TrailSectionIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kTrailSectionStrings[] = {
    {IDS_POINT_OUT_OF_ORDER, "Error: Point %d is closer to start than previous point."},
    {IDS_POINT_NOT_ADDED, "Error adding a new point.\n%1"},
    {IDS_SECTION_TOO_FEW_POINTS, "Error: You must defined at least two points for a trail section."},
    {IDS_IMPORT_FAILED, "Error importing data. Please check the integrity of the datafile."},
    {IDS_RECORDING_LACKS_PROFILE, "Error: Not enough data to define a trail section.\nBoth altitude and distance data "
                                  "must be present\nin the data from the heart rate monitor."},
};

const KiroStringArea g_trailSectionStringArea(kTrailSectionStrings);

} // namespace
