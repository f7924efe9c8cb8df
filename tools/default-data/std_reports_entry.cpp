// The standard templates of the short entry reports: each with the columns a user of that report
// looks at first, narrow enough for the default line of 76 characters.
#include "tools/default-data/std_reports_entry.h"

#include <initializer_list>

#include "report/engine/VReportList.h"
#include "report/entry/VBikeUsageReports.h"
#include "report/entry/VHrmUsageReport.h"
#include "report/entry/VRaceBikingReport.h"
#include "report/entry/VShortSportReports.h"
#include "report/entry/VShortTrainingReport.h"
#include "report/entry/VShortUserReport.h"
#include "tools/default-data/template_columns.h"

namespace entry_templates {

using namespace default_data;

// Column specs shared by most templates below. Each gives an id, a title, a width and one of L or
// R.
const XColumnSpec kDate = {23, "Date", 10, L};
const XColumnSpec kDistance = {140, "Distance", 8, R};
const XColumnSpec kTime = {102, "Time", 8, L};
const XColumnSpec kSpeed = {145, "Speed", 6, R};

// The first user sport: a new database has its list, so the template runs there.
constexpr int kFirstUserSport = 6;
// Only NewKiro3EntryTemplate uses this, as the one type it answers for.
constexpr int kShortBikingType = 5;

// The new template with its name and columns; the statistics rows when asked.
VReport* MakeTemplate(VColumnReport* table, const char* name, std::initializer_list<XColumnSpec> columns,
                      bool statistics)
{
    table->SetName(name);
    table->SetFlag(VReport::flagMinAvgMax, statistics);
    AddColumns(*table, columns);
    return table;
}

} // namespace entry_templates

void AddEntryReportTemplates(VReportList& templates)
{
    using namespace entry_templates;
    // Built ahead of the array because SetSportType has to be called on it. It is then placed in
    // the array after "Short training", which fixes its insertion position.
    VReport* userSport = MakeTemplate(new VShortUserReport, "Short user-defined sport",
        {kDate, kDistance, kTime, kSpeed, {168, "Object", 12, L}, {161, "Trail", 12, L}}, true);
    userSport->SetSportType(kFirstUserSport);
    // Array order is insertion order. As a width example, "Short biking" totals 10+8+8+6+6+9+12 =
    // 59 characters of columns.
    VReport* reports[] = {
        MakeTemplate(new VShortBikingReport, "Short biking",
            {kDate, kDistance, kTime, kSpeed, {144, "Max", 6, R}, {151, "Accum.", 9, R}, {160, "Bike", 12, L}}, true),
        MakeTemplate(new VRaceBikingReport, "Race biking",
            {kDate, kDistance, kTime, {250, "Start", 5, R}, {251, "Fin.", 5, R}, {252, "Pos.", 5, R},
                {253, "Winner", 8, L}, {254, "Out", 4, L}},
            false),
        MakeTemplate(new VShortRunningReport, "Short running",
            {kDate, kDistance, kTime, kSpeed, {166, "Shoe", 12, L}, {161, "Trail", 12, L}}, true),
        MakeTemplate(new VShortSkiingReport, "Short skiing",
            {kDate, kDistance, kTime, kSpeed, {167, "Ski", 12, L}, {161, "Trail", 12, L}}, true),
        MakeTemplate(new VShortSwimmingReport, "Short swimming",
            {kDate, kDistance, kTime, {162, "Training type", 14, L}, {163, "Rating", 10, L}}, true),
        MakeTemplate(new VComputerUsageReport, "Cyclo-computer usage",
            {kDate, kDistance, kTime, kSpeed, {160, "Bike", 12, L}}, false),
        MakeTemplate(new VEquipmentUsageReport, "Equipment usage",
            {kDate, kDistance, kTime, {160, "Bike", 12, L}, {357, "Overridden", 10, L}}, false),
        MakeTemplate(new VTireUsageReport, "Tire usage",
            {kDate, kDistance, {270, "Position", 8, L}, {278, "Flat?", 8, R}, {169, "Wheel", 12, L}}, false),
        MakeTemplate(new VWheelUsageReport, "Wheel usage",
            {kDate, kDistance, kTime, {170, "Tire", 12, L}, {160, "Bike", 12, L}}, false),
        MakeTemplate(new VHrmUsageReport, "Heart rate monitor usage",
            {kDate, {201, "Sport", 12, L}, kTime, {110, "Avg. HR", 7, R}, {112, "Max HR", 6, R}}, false),
        MakeTemplate(new VShortTrainingReport, "Short training",
            {kDate, {201, "Sport", 12, L}, kDistance, kTime, kSpeed, {104, "Accum.", 9, L}}, true),
        userSport,
        MakeTemplate(new VShortWeightliftingReport, "Short weightlifting",
            {kDate, kTime, {308, "Sets", 5, R}, {323, "Set times", 9, L}, {163, "Rating", 10, L}}, true),
    };
    // Inserted one at a time in array order, so earlier entries go in first.
    for (VReport* report : reports)
        templates.Insert(report);
}

// The returned template is not inserted into any list, so the caller keeps it. It differs from the
// standard "Short biking": there is no "Accum." column and statistics are off. Every other type
// gets nullptr before anything is allocated.
VReport* NewKiro3EntryTemplate(int type)
{
    using namespace entry_templates;
    if (type != kShortBikingType)
        return nullptr;
    return MakeTemplate(new VShortBikingReport, "Short biking (3.x)",
        {kDate, kDistance, kTime, kSpeed, {144, "Max", 6, R}, {160, "Bike", 12, L}}, false);
}
