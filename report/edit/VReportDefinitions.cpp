/*
 * Holds the catalogues the template editor offers: column tables for column reports and field
 * tables for full reports, each ending in a terminator row. ColumnUseOf and FieldUseOf map a
 * report type to its table and to the kind bits that select rows from it. IsOffered,
 * IsColumnOffered, OfferedColumns and OfferedFields apply those bits row by row, with special
 * cases for the usage rows and for the goal entries sub-report. Field tables are vectors built at
 * static initialization by WithLayoutRows, and GetFieldTable hands out their data pointers.
 * SubreportTypeOfField maps field ids to sub-report types, and CreateField builds a field from a
 * row.
 */
#include "report/edit/VReportDefinitions.h"

#include <initializer_list>

#include "report/engine/VReportData.h"

namespace report_definitions {
namespace {

// The format permissions, as the tables below write them.
constexpr DWORD W = VFieldDefinition::allowWidth;
// W and the three constants beside it are or-ed into a field row's bits together with its kind
// bits, so one word holds both. Layout rows never get them, because WithLayoutRows overwrites
// their bits with the table's layout bits alone.
constexpr DWORD L = VFieldDefinition::allowLineFeed;
constexpr DWORD C = VFieldDefinition::allowColon;
constexpr DWORD U = VFieldDefinition::allowUnit;

// The layout fields every full report writes itself, in the order every field table ends with.
const VFieldDefinition kLayoutRows[kLayoutRows] = {
    {12, "Static text", 0, nullptr}, {13, "<blank line>", 0, nullptr}, {3, "....", 0, nullptr},
    {4, "----", 0, nullptr},         {5, "====", 0, nullptr},          {6, "****", 0, nullptr},
    {7, "::::", 0, nullptr},         {8, "####", 0, nullptr},          {9, "++++", 0, nullptr},
};

// The table's own rows, then the layout rows with the table's layout bits, then the end.
std::vector<VFieldDefinition> WithLayoutRows(DWORD layoutBits, std::initializer_list<VFieldDefinition> rows)
{
    // The rows as written come first, so the layout rows always follow them and the terminator
    // comes last.
    std::vector<VFieldDefinition> table(rows);
    // Each layout row is copied by value, so setting its bits leaves kLayoutRows itself unchanged
    // for the next table.
    for (VFieldDefinition layout : kLayoutRows) {
        // Replaces the written 0 with the table's own layout bits, for example 0x3F for the sport
        // table, so each table decides for which of its kinds the layout rows count.
        layout.bits = layoutBits;
        table.push_back(layout);
    }
    // The null caption marks the end of the table; CountRows, FindRow and OfferedFields all stop
    // at it.
    table.push_back({0, nullptr, 0, nullptr});
    return table;
}

// Monthly, weekly and weekday reports of every sport (types 0-2, 38-46, 49-51).
const VCatalogueColumn kPeriodColumns[] = {
    {27, "Mnd.", nullptr, 4, 0x11F},
    {28, "Month", nullptr, 9, 0x11F},
    {25, "Week", nullptr, 4, 0x21F},
    {26, "Week range", nullptr, 21, 0x21F},
    {29, "Weekday", nullptr, 10, 0x41F},
    {102, "Exercise time", "Exe. time", 11, 0x71F},
    {103, "Total time", "Tot. time", 11, 0x71F},
    {207, "Used calories", "Cal.", 7, 0x71F},
    {106, "HRM time", nullptr, 11, 0x71F},
    {107, "Time over TZ", "Over TZ", 11, 0x71F},
    {108, "Time in TZ", "In TZ", 11, 0x71F},
    {109, "Time under TZ", "Under TZ", 11, 0x71F},
    {117, "% time over TZ", "% OTZ", 6, 0x71F},
    {118, "% time in TZ", "% ITZ", 6, 0x71F},
    {119, "% time under TZ", "% UTZ", 6, 0x71F},
    {140, "Distance", "Dst.", 9, 0x71F},
    {202, "ODO distance", "ODO dst.", 9, 0x701},
    {145, "Avg. speed", "Asp.", 4, 0x71F},
    {156, "Avg. dst", nullptr, 8, 0x20F},
    {148, "Gained altitude", "Alt.", 8, 0x717},
    {203, "No. of entries", "Cnt.", 4, 0x71F},
    {0, nullptr, nullptr, 0, 0},
};

// Short entry reports, race report, usage reports and the short training report (types 5, 6, 8, 10, 12, 25-29, 31, 32, 34).
const VCatalogueColumn kEntryColumns[] = {
    {23, "Short date", "Date", 10, 0x173F},
    {24, "Long date", "Date", 18, 0x173F},
    {29, "Weekday", "Week", 8, 0x173F},
    {25, "Week number", "W.", 2, 0x173F},
    {100, "Start time", "Time", 6, 0x173F},
    {101, "Am. of sleep", "Sleep", 5, 0x73F},
    {102, "Exercise time", "Ex. time", 8, 0x173F},
    {103, "Total time", "To. time", 8, 0x173F},
    {104, "Accum. exer. time", "Exer.++", 10, 0x103F},
    {105, "Accum. tot. time", "Total++", 10, 0x103F},
    {207, "Used calories", "Cal.", 7, 0x73F},
    {308, "Training sets", "Sets", 4, 0x10},
    {323, "Set times", nullptr, 10, 0x10},
    {106, "HRM time", nullptr, 8, 0x71F},
    {107, "Time over TZ", "Over TZ", 8, 0x71F},
    {108, "Time in TZ", "In TZ", 8, 0x71F},
    {109, "Time under TZ", "Under TZ", 8, 0x71F},
    {117, "% time over TZ", "% OTZ", 6, 0x71F},
    {118, "% time in TZ", "% ITZ", 6, 0x71F},
    {119, "% time under TZ", "% UTZ", 6, 0x71F},
    {110, "Average rate", "Avgr", 4, 0x71F},
    {111, "Recovery rate", "RR", 5, 0x71F},
    {124, "Recovery %", "RR%", 4, 0x73F},
    {112, "Max heart rate", "MHR", 3, 0x71F},
    {113, "End heart rate", "EHR", 3, 0x71F},
    {114, "Irreg. HRM", "HI.", 3, 0x71F},
    {318, "Avg. HR/speed", "HR/Spd", 7, 0x7},
    {324, "HR/speed diff", "H/S d.", 7, 0x7},
    {123, "HR monitor", nullptr, 12, 0x1F},
    {140, "Distance", "Dst.", 6, 0x120F},
    {317, "Distance diff.", "D.dst.", 6, 0xF},
    {159, "Trail dst diff", "T.dst.", 6, 0x7},
    {141, "ODO before", "ODO b.", 6, 0x1201},
    {142, "ODO after", "ODO a.", 6, 0x1201},
    {143, "ODO distance", "ODO d.", 6, 0x1201},
    {151, "Accum. distance", "Dst++", 7, 0x101F},
    {152, "Accum. ODO dst.", "ODO++", 7, 0x1001},
    {144, "Max speed", "MSp.", 4, 0x1201},
    {145, "Avg. speed", "Asp.", 4, 0x120F},
    {139, "Avg. speed (tot)", "Ast.", 4, 0x1},
    {148, "Gained altitude", "Alt.", 4, 0x1207},
    {153, "Acc. Gained alt.", "Alt++", 6, 0x1017},
    {149, "Avg. cadence", "Cad", 3, 0x201},
    {158, "Max cadence", "Mcd", 3, 0x201},
    {175, "Cyclo-computer", nullptr, 14, 0x1},
    {150, "Irreg. comp.", "IC.", 3, 0x1201},
    {157, "Reverse trail", "Rev", 3, 0x7},
    {154, "Max temperature", "MaxT", 4, 0x23F},
    {155, "Min temperature", "MinT", 4, 0x23F},
    {800, "Eddington", "E-#", 3, 0x1},
    {160, "Bike", nullptr, 6, 0x1201},
    {161, "Trail", nullptr, 10, 0x1207},
    {162, "Training type", "Training", 10, 0x120F},
    {163, "Rating", nullptr, 6, 0x121F},
    {164, "Road condition", "Road cnd.", 10, 0x1207},
    {165, "Weather type", "Weather", 10, 0x1207},
    {166, "Running shoe", "Shoe", 6, 0x2},
    {167, "Ski", nullptr, 6, 0x4},
    {168, "Object", nullptr, 6, 0x20},
    {201, "Sport type", nullptr, 14, 0x500},
    {270, "Position", "Pos.", 5, 0x0},
    {169, "Wheel", nullptr, 5, 0x0},
    {170, "Tire", nullptr, 5, 0x0},
    {278, "Flat?", nullptr, 7, 0x0},
    {171, "Front wheel", nullptr, 12, 0x1},
    {172, "Back wheel", nullptr, 12, 0x1},
    {173, "Front tire", nullptr, 12, 0x1},
    {174, "Back tire", nullptr, 12, 0x1},
    {200, "Description", nullptr, 12, 0x163F},
    {355, "# Counter", "#", 4, 0x17FF},
    {357, "Override", "OR?", 3, 0x0},
    {250, "No. of starters", "Start.", 6, 0x201},
    {251, "No. of finishers", "Fin.", 6, 0x201},
    {252, "My position", "Pos.", 4, 0x201},
    {253, "Winner time", "Win. time", 8, 0x201},
    {254, "Dropped out?", "Drop", 4, 0x201},
    {0, nullptr, nullptr, 0, 0},
};

// Summary reports (types 3, 35, 36, 37).
const VCatalogueColumn kSummaryColumns[] = {
    {271, "Object name", nullptr, 12, 0xF},
    {21, "Created", nullptr, 10, 0xF},
    {102, "Exercise time", "Exe. time", 11, 0xF},
    {103, "Total time", "Tot. time", 11, 0xF},
    {148, "Gained altitude", "Acc. alt", 12, 0x7},
    {207, "Used calories", "Cal.", 7, 0xF},
    {106, "HRM time", nullptr, 8, 0xF},
    {107, "Time over TZ", "Over TZ", 8, 0xF},
    {108, "Time in TZ", "In TZ", 8, 0xF},
    {109, "Time under TZ", "Under TZ", 8, 0xF},
    {140, "Distance", "Dst.", 6, 0xF},
    {202, "ODO distance", "ODO dst.", 9, 0x1},
    {145, "Avg. speed", "Asp.", 4, 0xF},
    {203, "No. of entries", "Cnt.", 4, 0xF},
    {0, nullptr, nullptr, 0, 0},
};

// Fitness report (type 15).
const VCatalogueColumn kFitnessColumns[] = {
    {23, "Short date", "Date", 10, 0x3},
    {24, "Long date", "Date", 18, 0x3},
    {29, "Weekday", nullptr, 8, 0x3},
    {25, "Week number", "W.", 2, 0x3},
    {205, "Time", nullptr, 5, 0x3},
    {211, "Resting rate", "RR", 3, 0x3},
    {212, "Body weight", "Weight", 6, 0x3},
    {213, "Chest size", "Chest", 5, 0x3},
    {214, "Waist size", "Waist", 5, 0x3},
    {215, "Hip size", "Hip", 5, 0x3},
    {216, "Arm size, left", "Arm L.", 5, 0x3},
    {217, "Arm size, right", "Arm R.", 5, 0x3},
    {218, "Thigh size, left", "Tgh.L.", 5, 0x3},
    {219, "Thigh size, right", "Tgh.R.", 5, 0x3},
    {220, "Calf size, left", "CalfL.", 5, 0x3},
    {221, "Calf size, right", "CalfR", 5, 0x3},
    {222, "AT", nullptr, 3, 0x3},
    {223, "Max VO2", "VO2", 5, 0x3},
    {224, "% body fat", "% fat", 5, 0x3},
    {225, "Diastolic", "Diast", 5, 0x3},
    {226, "Systolic", "Syst.", 5, 0x3},
    {227, "Total cholesterol", "Chol.", 5, 0x3},
    {228, "HDL level", "HDL", 5, 0x3},
    {600, "d. Resting rate", "dRR", 3, 0x3},
    {601, "d. Body weight", "dWght", 6, 0x3},
    {602, "d. Chest size", "dC", 5, 0x3},
    {603, "d. Waist size", "dWst", 5, 0x3},
    {604, "d. Hip size", "dHip", 5, 0x3},
    {605, "d. Arm size, left", "dArmL", 5, 0x3},
    {606, "d. Arm size, right", "dArmR", 5, 0x3},
    {607, "d. Thigh size, left", "dTghL", 5, 0x3},
    {608, "d. Thigh size, right", "dTghR", 5, 0x3},
    {609, "d. Calf size, left", "dCalL", 5, 0x3},
    {610, "d. Calf size, right", "dCalR", 5, 0x3},
    {611, "d. AT", nullptr, 3, 0x3},
    {612, "d. Max VO2", "dVO2", 5, 0x3},
    {613, "d. % body fat", "d%fat", 5, 0x3},
    {614, "d. Diastolic", "dDia", 5, 0x3},
    {615, "d. Systolic", "dSyst", 5, 0x3},
    {616, "d. Total cholesterol", "dChol", 5, 0x3},
    {617, "d. HDL level", "dHDL", 5, 0x3},
    {200, "Description", nullptr, 12, 0x3},
    {355, "# Counter", "#", 4, 0x3},
    {0, nullptr, nullptr, 0, 0},
};

// Last maintenance report (type 17).
const VCatalogueColumn kLastMaintenanceColumns[] = {
    {23, "Short date", "Date", 10, 0x1},
    {24, "Long date", "Date", 18, 0x1},
    {140, "Distance", "Dst.", 6, 0x1},
    {205, "Time", nullptr, 11, 0x1},
    {203, "Count", "Cnt.", 4, 0x1},
    {310, "Maintenance type", nullptr, 16, 0x1},
    {355, "# Counter", "#", 4, 0x1},
    {0, nullptr, nullptr, 0, 0},
};

// Accounting report (type 19).
const VCatalogueColumn kAccountColumns[] = {
    {23, "Short date", "Date", 10, 0x3},
    {24, "Long date", "Date", 18, 0x3},
    {29, "Weekday", "Week", 8, 0x3},
    {25, "Week number", "W.", 2, 0x3},
    {208, "Acc. class", nullptr, 10, 0x3},
    {160, "Bike", nullptr, 10, 0x3},
    {209, "Amount", nullptr, 6, 0x3},
    {210, "Currency", nullptr, 2, 0x3},
    {200, "Description", nullptr, 12, 0x3},
    {355, "# Counter", "#", 4, 0x3},
    {0, nullptr, nullptr, 0, 0},
};

// Select rule report (type 47).
const VCatalogueColumn kRuleColumns[] = {
    {355, "Rule number", "Rule #", 6, 0x1},
    {300, "Rule type", nullptr, 12, 0x1},
    {356, "Action", nullptr, 8, 0x1},
    {275, "Status", nullptr, 8, 0x1},
    {200, "Notes", nullptr, 12, 0x1},
    {0, nullptr, nullptr, 0, 0},
};

// Goal analysis report (type 30); layout rows 0xFF.
const std::vector<VFieldDefinition> kGoalFields = WithLayoutRows(0xFF, {
    {300, "Goal name", 0xFF | W | L | C, nullptr},
    {208, "Goal type", 0xFF | W | L | C, nullptr},
    {20, "Training period", 0xFF | W | L | C, nullptr},
    {319, "Select group", 0xFF | W | L | C, nullptr},
    {24, "Created", 0xFF | W | L | C, nullptr},
    {200, "Description", 0xFF | W | L | C, nullptr},
    {314, "Desired distance", 0x21 | W | L | C | U, nullptr},
    {315, "Desired training time", 0x42 | W | L | C, nullptr},
    {322, "Desired gained altitude", 0x84 | W | L | C | U, nullptr},
    {316, "Desired training count", 0xA0 | W | L | C, nullptr},
    {140, "Training distance", 0x21 | W | L | C | U, nullptr},
    {317, "Distance difference", 0x1 | W | L | C | U, nullptr},
    {102, "Training time", 0x42 | W | L | C, nullptr},
    {206, "Training time difference", 0x42 | W | L | C, nullptr},
    {148, "Gained altitude", 0x84 | W | L | C | U, nullptr},
    {203, "Training count", 0xFF | W | L | C, nullptr},
    {275, "Goal status", 0xFF | W | L | C, nullptr},
    {320, "Milestone date", 0x7 | W | L | C, nullptr},
    {1006, "Weekly data", 0x58, nullptr},
    {1007, "Training entries", 0xA6, nullptr},
    {1008, "Objects", 0xBF, nullptr},
});

// Full sport reports (types 4, 7, 9, 11, 13, 33); layout rows 0x3F.
const std::vector<VFieldDefinition> kSportFields = WithLayoutRows(0x3F, {
    {23, "Short date", 0x3F | W | L | C, "Date"},
    {24, "Long date", 0x3F | W | L | C, "Date"},
    {25, "Week number", 0x3F | W | L | C, "Week"},
    {29, "Weekday", 0x3F | W | L | C, nullptr},
    {100, "Start time", 0x3F | W | L | C, nullptr},
    {101, "Amount of sleep", 0x3F | W | L | C, nullptr},
    {102, "Exercise time", 0x3F | W | L | C, nullptr},
    {103, "Total time", 0x3F | W | L | C, nullptr},
    {207, "Used calories", 0x3F | W | L | C | U, nullptr},
    {123, "HR monitor", 0x3F | W | L | C, nullptr},
    {110, "Average rate", 0x3F | W | L | C, nullptr},
    {111, "Recovery time", 0x3F | W | L | C, nullptr},
    {112, "Max heart rate", 0x3F | W | L | C, nullptr},
    {113, "End heart rate", 0x3F | W | L | C, nullptr},
    {114, "Irregular HR", 0x3F | W | L | C, nullptr},
    {140, "Distance", 0x2F | W | L | C | U, nullptr},
    {141, "ODO before", 0x1 | W | L | C | U, nullptr},
    {142, "ODO after", 0x1 | W | L | C | U, nullptr},
    {143, "ODO distance", 0x1 | W | L | C | U, nullptr},
    {144, "Max speed", 0x1 | W | L | C | U, nullptr},
    {145, "Average speed", 0x2F | W | L | C | U, nullptr},
    {148, "Gained altitude", 0x7 | W | L | C | U, nullptr},
    {149, "Avg. cadence", 0x1 | W | L | C | U, nullptr},
    {158, "Max cadence", 0x1 | W | L | C | U, nullptr},
    {150, "Irreg. computer", 0x1 | W | L | C, nullptr},
    {175, "Cyclo-computer", 0x1 | W | L | C, nullptr},
    {157, "Reverse trail", 0x7 | W | L | C, nullptr},
    {154, "Max temperature", 0x2F | W | L | C | U, nullptr},
    {155, "Min temperature", 0x2F | W | L | C | U, nullptr},
    {800, "Eddington", 0x1 | W | L | C | U, nullptr},
    {160, "Bike", 0x1 | W | L | C, nullptr},
    {166, "Running shoe", 0x2 | W | L | C, nullptr},
    {167, "Ski", 0x4 | W | L | C, nullptr},
    {161, "Trail", 0x27 | W | L | C, nullptr},
    {162, "Training type", 0x2F | W | L | C, nullptr},
    {163, "Rating", 0x3F | W | L | C, nullptr},
    {164, "Road condition", 0x27 | W | L | C, nullptr},
    {165, "Weather type", 0x27 | W | L | C, nullptr},
    {168, "Userdef. object", 0x20 | W | L | C, nullptr},
    {171, "Front wheel", 0x1 | W | L | C, nullptr},
    {172, "Back wheel", 0x1 | W | L | C, nullptr},
    {173, "Front tire", 0x1 | W | L | C, nullptr},
    {174, "Back tire", 0x1 | W | L | C, nullptr},
    {200, "Description", 0x3F, nullptr},
    {355, "# Counter", 0x3F | W | L | C, nullptr},
    {181, "Completed", 0x3F | W | L | C, nullptr},
    {1000, "Checkpoint data", 0x7, nullptr},
    {1001, "Target zone data", 0x3F, nullptr},
    {1020, "HR Monitor data", 0x3F, nullptr},
    {1003, "Workouts", 0x10, nullptr},
    {1005, "Used equipment", 0x1, nullptr},
    {1009, "In select groups", 0x3F, nullptr},
    {1002, "Attachments", 0x3F, nullptr},
    {1026, "User-def. information", 0x3F, nullptr},
});

// Object, checkpoint, training type, trail, trail compare, bike and pathfinder reports (types 22, 14, 23, 24, 53, 55, 58); layout rows 0x7F.
const std::vector<VFieldDefinition> kObjectFields = WithLayoutRows(0x7F, {
    {300, "Object name", 0x25 | W | L | C, nullptr},
    {300, "Trail name", 0x5A | W | L | C, nullptr},
    {24, "Creation date", 0x7F | W | L | C, nullptr},
    {22, "Modification date", 0x7F | W | L | C, nullptr},
    {301, "Modification count", 0x7F | W | L | C, nullptr},
    {917, "Last used", 0x2D | W | L | C, nullptr},
    {271, "Object type", 0x1 | W | L | C, nullptr},
    {201, "Sport type", 0x1F | W | L | C, nullptr},
    {200, "Description", 0x7F, nullptr},
    {203, "Ref. count", 0x7F | W | L | C, nullptr},
    {360, "Minimum exec. time", 0x4C | W | L | C, nullptr},
    {361, "Average exec. time", 0x4C | W | L | C, nullptr},
    {362, "Maximum exec. time", 0x4C | W | L | C, nullptr},
    {363, "Minimum total time", 0x4C | W | L | C, nullptr},
    {364, "Average total time", 0x4C | W | L | C, nullptr},
    {365, "Maximum total time", 0x4C | W | L | C, nullptr},
    {400, "Minimum distance", 0x40 | W | L | C, nullptr},
    {401, "Average distance", 0x40 | W | L | C, nullptr},
    {402, "Maximum distance", 0x40 | W | L | C, nullptr},
    {403, "Minimum gained alt.", 0x40 | W | L | C, nullptr},
    {404, "Average gained alt.", 0x40 | W | L | C, nullptr},
    {405, "Maximum gained alt.", 0x40 | W | L | C, nullptr},
    {306, "Checkpoint data", 0x2 | W | L | C, nullptr},
    {110, "Average rate", 0x4 | W | L | C, nullptr},
    {111, "Recovery time", 0x4 | W | L | C, nullptr},
    {312, "Deviation", 0x4 | W | L | C, nullptr},
    {1001, "Target zone data", 0x4, nullptr},
    {1016, "Target zones", 0x4, nullptr},
    {164, "Def. road condition", 0x48 | W | L | C, nullptr},
    {305, "Skill", 0x48 | W | L | C, nullptr},
    {313, "Map reference", 0x48 | W | L | C, nullptr},
    {140, "Distance", 0x48 | W | L | C | U, nullptr},
    {146, "Max. altitude", 0x48 | W | L | C | U, nullptr},
    {147, "Min. altitude", 0x48 | W | L | C | U, nullptr},
    {148, "Gained altitude", 0x48 | W | L | C | U, nullptr},
    {325, "Climb index", 0x58 | W | L | C | U, nullptr},
    {176, "Start/end pos", 0x48 | W | L | C | U, nullptr},
    {178, "Serial number", 0x20 | W | L | C | U, nullptr},
    {180, "Brand name", 0x20 | W | L | C | U, nullptr},
    {179, "Model name", 0x20 | W | L | C | U, nullptr},
    {304, "Bike type", 0x20 | W | L | C | U, nullptr},
    {175, "Computer", 0x20 | W | L | C | U, nullptr},
    {177, "Wheel class", 0x20 | W | L | C | U, nullptr},
    {171, "Front wheel", 0x20, nullptr},
    {172, "Back wheel", 0x20, nullptr},
    {173, "Front tire", 0x20 | W | L | C | U, nullptr},
    {174, "Back tire", 0x20, nullptr},
    {120, "Goal over TZ", 0x4 | W | L | C, nullptr},
    {121, "Goal in TZ", 0x4 | W | L | C, nullptr},
    {122, "Goal under TZ", 0x4 | W | L | C, nullptr},
    {1000, "Checkpoint data", 0x8, nullptr},
    {1002, "Attachments", 0x2D, nullptr},
    {1015, "Trail sections", 0x8, nullptr},
    {1010, "Training entries", 0x10, nullptr},
});

// Event report (type 20); layout rows 0xF.
const std::vector<VFieldDefinition> kEventFields = WithLayoutRows(0xF, {
    {23, "Short date", 0x1 | W | L | C, "Date"},
    {24, "Long date", 0x1 | W | L | C, "Date"},
    {25, "Week number", 0x1 | W | L | C, "Week"},
    {29, "Weekday", 0x1 | W | L | C, nullptr},
    {273, "Event", 0x1 | W | L | C, nullptr},
    {274, "Deadline", 0x1 | W | L | C, nullptr},
    {275, "Status", 0x1 | W | L | C, nullptr},
    {276, "Notify", 0x1 | W | L | C, nullptr},
    {277, "Checked", 0x1 | W | L | C, nullptr},
    {200, "Note", 0xF, nullptr},
    {355, "# Counter", 0xF | W | L | C, nullptr},
});

// General note report (type 21); layout rows 0xF.
const std::vector<VFieldDefinition> kGeneralNoteFields = WithLayoutRows(0xF, {
    {23, "Short date", 0x1 | W | L | C, "Date"},
    {24, "Long date", 0x1 | W | L | C, "Date"},
    {25, "Week number", 0x1 | W | L | C, "Week"},
    {29, "Weekday", 0x1 | W | L | C, nullptr},
    {304, "Type", 0x1 | W | L | C, nullptr},
    {200, "Note", 0x1, nullptr},
    {355, "# Counter", 0x1 | W | L | C, nullptr},
});

// General maintenance report (type 16); layout rows 0x1.
const std::vector<VFieldDefinition> kGeneralMaintenanceFields = WithLayoutRows(0x1, {
    {24, "Maintenance date", 0x1 | W | L | C, "Date"},
    {100, "Time", 0x1 | W | L | C, nullptr},
    {271, "Maintained object", 0x1 | W | L | C, nullptr},
    {272, "Object type", 0x1 | W | L | C, nullptr},
    {143, "ODO dst.", 0x1 | W | L | C | U, nullptr},
    {1004, "Maintenance types", 0x1 | W | L | C, nullptr},
    {209, "Maintenance cost", 0x1 | W | L | C, nullptr},
    {208, "Account class", 0x1 | W | L | C, nullptr},
    {205, "Used time", 0x1 | W | L | C, nullptr},
    {200, "Note", 0x1, nullptr},
    {355, "# Counter", 0x1 | W | L | C, nullptr},
});

// Scheduling maintenance report (type 18); layout rows 0xF.
const std::vector<VFieldDefinition> kScheduledMaintenanceFields = WithLayoutRows(0xF, {
    {24, "Date", 0x3 | W | L | C, nullptr},
    {300, "Name", 0x1 | W | L | C, nullptr},
    {271, "Object name", 0x3 | W | L | C, nullptr},
    {272, "Object type", 0x1 | W | L | C, nullptr},
    {140, "Distance", 0x2 | W | L | C, nullptr},
    {205, "Time", 0x2 | W | L | C, nullptr},
    {203, "Count", 0x2 | W | L | C, nullptr},
    {310, "Maintenance type", 0x3 | W | L | C, nullptr},
    {311, "Scheduling type", 0x1 | W | L | C, nullptr},
    {306, "Scheduling data", 0x1 | W | L | C | U, nullptr},
    {275, "Status", 0x1 | W | L | C, nullptr},
    {307, "Status data", 0x1 | W | L | C | U, nullptr},
    {355, "# Counter", 0x1 | W | L | C, nullptr},
});

// Maintenance type report (type 57); layout rows 0xF.
const std::vector<VFieldDefinition> kMaintenanceTypeFields = WithLayoutRows(0xF, {
    {300, "Name", 0x1, nullptr},
    {208, "Account class", 0x1, nullptr},
    {272, "Object type", 0x1, nullptr},
    {358, "Associations", 0x1, nullptr},
    {203, "Usage count", 0x1, nullptr},
    {200, "Notes", 0x1, nullptr},
    {1024, "Maintenance entries", 0x1, nullptr},
});

// Combined weekly and daily reports (types 48, 61); layout rows 0x3.
const std::vector<VFieldDefinition> kPeriodFields = WithLayoutRows(0x3, {
    {25, "Week number", 0x1 | W | L | C, nullptr},
    {26, "Week range", 0x1 | W | L | C, nullptr},
    {31, "Year", 0x1 | W | L | C, nullptr},
    {24, "Date", 0x2 | W | L | C, nullptr},
    {850, "Daily feeling", 0x2 | W | L | C, nullptr},
    {1014, "Weekly goals", 0x1, nullptr},
    {1010, "Training entries", 0x3, nullptr},
    {1013, "Fitness entries", 0x3, nullptr},
    {1012, "Maintenances", 0x3, nullptr},
    {1011, "General notes", 0x3, nullptr},
    {1023, "Account records", 0x3, nullptr},
    {1025, "Events", 0x3, nullptr},
});

// Trail section report (type 52); layout rows 0x1.
const std::vector<VFieldDefinition> kTrailSectionFields = WithLayoutRows(0x1, {
    {204, "Name", 0x1 | W | L | C, nullptr},
    {280, "Start", 0x1 | W | L | C, nullptr},
    {281, "End", 0x1 | W | L | C, nullptr},
    {203, "No. of points", 0x1 | W | L | C, nullptr},
    {279, "Reference count", 0x1 | W | L | C, nullptr},
    {1015, "Section points", 0x1, nullptr},
    {1002, "Attachments", 0x1, nullptr},
});

// User-defined information report (type 60); layout rows 0x1.
const std::vector<VFieldDefinition> kUserInformationFields = WithLayoutRows(0x1, {
    {300, "Name", 0x1 | W | L | C, nullptr},
    {201, "Sports", 0x1 | W | L | C, nullptr},
    {802, "Type", 0x1 | W | L | C, nullptr},
    {804, "Unit", 0x1 | W | L | C, nullptr},
    {805, "Flags", 0x1 | W | L | C, nullptr},
    {808, "Decimals", 0x1 | W | L | C, nullptr},
    {806, "Max. value", 0x1 | W | L | C, nullptr},
    {807, "Min. value", 0x1 | W | L | C, nullptr},
    {803, "Def. value", 0x1 | W | L | C, nullptr},
    {813, "Description", 0x1 | W | L | C, nullptr},
    {279, "Ref. count", 0x1 | W | L | C, nullptr},
    {1027, "Where used", 0x1, nullptr},
});

// Database report (type 54); layout rows 0x1.
const std::vector<VFieldDefinition> kDatabaseFields = WithLayoutRows(0x1, {
    {300, "Name", 0x1 | W | L | C, nullptr},
    {200, "Description", 0x1 | W | L | C, nullptr},
    {21, "Created", 0x1 | W | L | C, nullptr},
    {22, "Modified", 0x1 | W | L | C, nullptr},
    {301, "Rev. count", 0x1 | W | L | C, nullptr},
    {901, "Rev. level", 0x1 | W | L | C, nullptr},
    {900, "File path", 0x1 | W | L | C, nullptr},
    {902, "Owner", 0x1 | W | L | C, nullptr},
    {1017, "Data entries", 0x1, nullptr},
    {1018, "Reports", 0x1, nullptr},
    {1021, "External refs.", 0x1, nullptr},
    {1022, "Bookmarks", 0x1, nullptr},
});

// Report template report (type 56); layout rows 0x1.
const std::vector<VFieldDefinition> kTemplateFields = WithLayoutRows(0x1, {
    {300, "Report name", 0x1, nullptr},
    {304, "Report type", 0x1, nullptr},
    {918, "Style", 0x1, nullptr},
    {919, "Author", 0x1, nullptr},
    {18, "Created", 0x1, nullptr},
    {17, "Last modified", 0x1, nullptr},
    {16, "Mod. count", 0x1, nullptr},
    {917, "Last used", 0x1, nullptr},
    {900, "Last report", 0x1, nullptr},
    {930, "Sorting", 0x1, nullptr},
    {319, "Select group", 0x1, nullptr},
    {931, "Create mode", 0x1, nullptr},
    {932, "Page size", 0x1, nullptr},
    {933, "Top margin", 0x1, nullptr},
    {934, "Line length", 0x1, nullptr},
    {935, "Left margin", 0x1, nullptr},
    {200, "Notes", 0x1, nullptr},
    {920, "Note style", 0x1, nullptr},
    {1019, "Fields", 0x1, nullptr},
});
// The entry table's rows that only some usage reports offer, and the type that offers each.
struct XUsageRow {
    // Id of an entry-table row that every report type except one is denied.
    WORD id;
    // The one report type that is offered that row.
    int reportType;
};
// Type 27 gets three of these rows, type 28 one and type 26 one. Their own masks in the entry
// table are 0 and are never read, because ColumnKindsFor answers for these rows first.
const XUsageRow kUsageRows[] = {{270, 27}, {169, 27}, {278, 27}, {170, 28}, {357, 26}};
// The kinds a usage row gets for its own type. 0x1 meets the kinds 0x1 of types 25 to 28, and
// 0x1000 meets their required 0x1000, so the row passes both tests in IsColumnOffered.
constexpr WORD kUsageRowKinds = 0x1001;

// The goal entries sub-report's cells write neither the sport, the training type nor the average
// speed: a run with such a column fails, so the column is never offered.
constexpr int kGoalEntriesType = 507;
// These ids are checked before any kind bits, so they are refused for type 507 even when their
// masks would match. 507 is also the type SubreportTypeOfField gives for field 1007.
const WORD kGoalEntriesRefused[] = {201, 162, 145};

} // namespace

// Maps an enumerator to its column table. A value outside the listed enumerators, such as one cast
// from an int, falls through to nullptr, which the caller must check before walking the table.
const VCatalogueColumn* GetColumnTable(ColumnTable table)
{
    switch (table) {
    case ColumnTable::period: return kPeriodColumns;
    case ColumnTable::entry: return kEntryColumns;
    case ColumnTable::summary: return kSummaryColumns;
    case ColumnTable::fitness: return kFitnessColumns;
    case ColumnTable::lastMaintenance: return kLastMaintenanceColumns;
    case ColumnTable::account: return kAccountColumns;
    case ColumnTable::rule: return kRuleColumns;
    }
    return nullptr;
}

// Same for the field tables. The pointers come from namespace-scope const vectors that are never
// resized, so once static initialization has built them they stay valid for the rest of the run.
const VFieldDefinition* GetFieldTable(FieldTable table)
{
    switch (table) {
    case FieldTable::goal: return kGoalFields.data();
    case FieldTable::sport: return kSportFields.data();
    case FieldTable::object: return kObjectFields.data();
    case FieldTable::event: return kEventFields.data();
    case FieldTable::generalNote: return kGeneralNoteFields.data();
    case FieldTable::generalMaintenance: return kGeneralMaintenanceFields.data();
    case FieldTable::scheduledMaintenance: return kScheduledMaintenanceFields.data();
    case FieldTable::maintenanceType: return kMaintenanceTypeFields.data();
    case FieldTable::period: return kPeriodFields.data();
    case FieldTable::trailSection: return kTrailSectionFields.data();
    case FieldTable::userInformation: return kUserInformationFields.data();
    case FieldTable::database: return kDatabaseFields.data();
    case FieldTable::templates: return kTemplateFields.data();
    }
    return nullptr;
}

// Counts rows up to a terminator that has both id 0 and a null title: kRuleColumns gives 5 and
// kLastMaintenanceColumns gives 7.
int CountRows(const VCatalogueColumn* table)
{
    int count = 0;
    // A row with a null title but a nonzero id would still be counted here, while FindRow and
    // OfferedColumns stop at it. Every shown table keeps its titles non-null up to the terminator,
    // so all of them agree on where the table ends.
    while (table[count].id != 0 || table[count].title != nullptr)
        ++count;
    return count;
}

// Counts up to the null caption that WithLayoutRows appends, layout rows included: kTemplateFields
// has 19 rows of its own plus 9 layout rows, so the count is 28.
int CountRows(const VFieldDefinition* table)
{
    int count = 0;
    while (table[count].caption != nullptr)
        ++count;
    return count;
}

// Linear search that returns the index of the first row with the id, or -1 once the terminator is
// reached without a match.
int FindRow(const VCatalogueColumn* table, WORD id)
{
    for (int i = 0; table[i].title != nullptr; ++i)
        if (table[i].id == id)
            return i;
    return -1;
}

// Returns the first row with the id, so a duplicate hides the rows after it. kObjectFields lists
// id 300 as both "Object name" and "Trail name", and FindRow gives index 0, the object row, for
// every type that uses that table.
int FindRow(const VFieldDefinition* table, WORD id)
{
    for (int i = 0; table[i].caption != nullptr; ++i)
        if (table[i].id == id)
            return i;
    return -1;
}

// Gives the column table for a report type, the kind bits a row must share at least one of, and
// the bits it must hold all of; IsColumnOffered applies both tests.
XColumnUse ColumnUseOf(int reportType)
{
    const VCatalogueColumn* period = kPeriodColumns;
    const VCatalogueColumn* entry = kEntryColumns;
    // The period bits of monthly, weekly and weekday reports.
    const WORD periodBits[] = {0x100, 0x200, 0x400};
    switch (reportType) {
    // Types 0 to 2 index periodBits directly. Type 1 requires 0x200, which "Week" (0x21F) and
    // "Avg. dst" (0x20F) hold and "Month" (0x11F) lacks.
    case 0: case 1: case 2: return {period, 0x1, periodBits[reportType]};
    // The shift gives each type one kind bit: 38 gives 0x2, 39 gives 0x4 and 40 gives 0x8. The
    // three groups of three types differ only in the period bit they require.
    case 38: case 39: case 40: return {period, (WORD)(0x2 << (reportType - 38)), 0x100};
    case 41: case 42: case 43: return {period, (WORD)(0x2 << (reportType - 41)), 0x200};
    case 44: case 45: case 46: return {period, (WORD)(0x2 << (reportType - 44)), 0x400};
    // Types 49 to 51 share kind 0x10 and take their period bit by offset, so type 50 requires
    // 0x200.
    case 49: case 50: case 51: return {period, 0x10, periodBits[reportType - 49]};
    case 3: return {kSummaryColumns, 0x1, 0};
    // Types 35 to 37 give kinds 0x2, 0x4 and 0x8 and require nothing, so a row passes on any
    // shared kind bit.
    case 35: case 36: case 37: return {kSummaryColumns, (WORD)(0x2 << (reportType - 35)), 0};
    case 5: return {entry, 0x1, 0};
    case 6: return {entry, 0x1, 0x200};
    case 8: return {entry, 0x2, 0};
    case 10: return {entry, 0x4, 0};
    case 12: return {entry, 0x8, 0};
    case 34: return {entry, 0x10, 0};
    case 32: return {entry, 0x20, 0};
    // Types 25 to 28 share kinds 0x1 and require 0x1000. Only entry rows holding bit 0x1000 pass,
    // such as "Short date" (0x173F), while "Am. of sleep" (0x73F) fails. The usage rows can pass
    // only through ColumnKindsFor.
    case 25: case 26: case 27: case 28: return {entry, 0x1, 0x1000};
    case 29: return {entry, 0x100, 0};
    case 31: return {entry, 0x400, 0};
    case 15: return {kFitnessColumns, 0x1, 0};
    case 17: return {kLastMaintenanceColumns, 0x1, 0};
    case 19: return {kAccountColumns, 0x1, 0};
    case 47: return {kRuleColumns, 0x1, 0};
    // An unknown type returns {}, and OfferedColumns checks the table before walking it.
    default: return {};
    }
}

// Does for full reports what ColumnUseOf does for column reports: it gives the field table, the
// kinds IsOffered tests each row against, and a third value that IsOffered does not read. The six
// sport types take one kind bit each, from 0x1 for type 4 up to 0x20 for type 33.
XFieldUse FieldUseOf(int reportType)
{
    switch (reportType) {
    case 4: return {GetFieldTable(FieldTable::sport), 0x1, 0x3};
    case 7: return {GetFieldTable(FieldTable::sport), 0x2, 0x3};
    case 9: return {GetFieldTable(FieldTable::sport), 0x4, 0x3};
    case 11: return {GetFieldTable(FieldTable::sport), 0x8, 0x3};
    case 13: return {GetFieldTable(FieldTable::sport), 0x10, 0x3};
    case 33: return {GetFieldTable(FieldTable::sport), 0x20, 0x3};
    case 14: return {GetFieldTable(FieldTable::object), 0x2, 0};
    case 22: return {GetFieldTable(FieldTable::object), 0x1, 0};
    case 23: return {GetFieldTable(FieldTable::object), 0x4, 0};
    case 24: return {GetFieldTable(FieldTable::object), 0x8, 0x10};
    case 53: return {GetFieldTable(FieldTable::object), 0x10, 0x4};
    case 55: return {GetFieldTable(FieldTable::object), 0x20, 0};
    case 58: return {GetFieldTable(FieldTable::object), 0x40, 0};
    case 16: return {GetFieldTable(FieldTable::generalMaintenance), 0x1, 0};
    case 18: return {GetFieldTable(FieldTable::scheduledMaintenance), 0x1, 0};
    case 20: return {GetFieldTable(FieldTable::event), 0x1, 0};
    case 21: return {GetFieldTable(FieldTable::generalNote), 0x1, 0};
    // The goal type takes 0xFFF, which covers the twelve low bits at once.
    case 30: return {GetFieldTable(FieldTable::goal), 0xFFF, 0};
    // Types 48 and 61 share the period table with kinds 0x1 and 0x2, and both have 0x2 as their
    // third value.
    case 48: return {GetFieldTable(FieldTable::period), 0x1, 0x2};
    case 61: return {GetFieldTable(FieldTable::period), 0x2, 0x2};
    case 52: return {GetFieldTable(FieldTable::trailSection), 0x1, 0};
    case 54: return {GetFieldTable(FieldTable::database), 0x1, 0};
    case 56: return {GetFieldTable(FieldTable::templates), 0x1, 0};
    case 57: return {GetFieldTable(FieldTable::maintenanceType), 0x1, 0};
    case 60: return {GetFieldTable(FieldTable::userInformation), 0x1, 0};
    default: return {};
    }
}

// Gives the kind bits a column row counts with. Only rows lying inside kEntryColumns, judged by
// address, are checked against kUsageRows, so the same id in another table keeps its own mask. A
// usage row gets 0x1001 for its own type and 0 for any other: id 270 is offered for type 27, but
// for type 25 it yields 0 and fails every kinds test.
WORD ColumnKindsFor(const VCatalogueColumn& row, int reportType)
{
    if (&row >= kEntryColumns && &row < kEntryColumns + std::size(kEntryColumns))
        for (const XUsageRow& usage : kUsageRows)
            if (usage.id == row.id)
                return usage.reportType == reportType ? kUsageRowKinds : 0;
    // Every other row uses its written mask.
    return row.mask;
}

// Unpacks a ColumnUseOf result into the arguments IsColumnOffered takes.
BOOL IsOffered(const VCatalogueColumn& row, int reportType, const XColumnUse& use)
{
    return IsColumnOffered(row, reportType, use.kinds, use.required);
}

// A row is offered when its kinds share a bit with the wanted kinds and hold every required bit;
// with required 0 the second test always passes. For type 39 (kinds 0x4, required 0x100), "Month"
// at 0x11F gives 0x4 and 0x100 and is offered, while "Week" at 0x21F gives 0x4 but 0 and is not.
BOOL IsColumnOffered(const VCatalogueColumn& row, int reportType, WORD kinds, WORD required)
{
    // Type 507 refuses its listed ids first, before the kind bits are looked at.
    if (reportType == kGoalEntriesType)
        for (WORD refused : kGoalEntriesRefused)
            if (row.id == refused)
                return FALSE;
    const WORD rowKinds = ColumnKindsFor(row, reportType);
    // For type 3 (kinds 0x1, required 0), "ODO distance" with mask 0x1 passes. For type 36 (kinds
    // 0x4) it fails, since 0x1 & 0x4 is 0.
    return (rowKinds & kinds) != 0 && (rowKinds & required) == required;
}

// Maps a sub-report field id to a sub-report type, or to -1 for an ordinary field.
int SubreportTypeOfField(WORD fieldId)
{
    switch (fieldId) {
    // 1000 and 1001 give the id minus 500. 1002 and 1003 do not follow that offset: they give 503
    // and 502.
    case 1000: return 500;
    case 1001: return 501;
    case 1002: return 503;
    case 1003: return 502;
    // From 1004 to 1027 the offset holds, so 1007 gives 507 and 1027 gives 527; any other id, such
    // as 200 or 1028, gives -1.
    default: return fieldId >= 1004 && fieldId <= 1027 ? fieldId - 500 : -1;
    }
}

// Picks the kinds for a sub-report field. 1016 always gets 4 and 1027 always gets 16. Every other
// id takes the caller's context, with 0 meaning 1, so context 8 gives 8 and context 0 gives 1. A
// context above 0xFFFF loses its high bits in the cast to WORD.
WORD SubreportKindsOfField(WORD fieldId, int context)
{
    if (fieldId == 1016)
        return 4;
    if (fieldId == 1027)
        return 16;
    return context != 0 ? (WORD)context : 1;
}

// A field row is offered when its variants share any bit with the use's kinds; no required bits
// apply to fields.
BOOL IsOffered(const VFieldDefinition& row, const XFieldUse& use) { return (row.GetVariants() & use.kinds) != 0; }

// Collects pointers into the static table, in table order; an unknown type gives an empty list.
// Type 47 takes all five rows of kRuleColumns, because each row has mask 0x1, the kinds are 0x1
// and nothing is required.
std::vector<const VCatalogueColumn*> OfferedColumns(int reportType)
{
    std::vector<const VCatalogueColumn*> rows;
    const XColumnUse use = ColumnUseOf(reportType);
    if (use.table)
        for (const VCatalogueColumn* row = use.table; row->title; ++row)
            if (IsOffered(*row, reportType, use))
                rows.push_back(row);
    return rows;
}

// Same walk for fields. It ends at the null caption, so layout rows are included whenever
// IsOffered accepts them, and an unknown type gives an empty list.
std::vector<const VFieldDefinition*> OfferedFields(int reportType)
{
    std::vector<const VFieldDefinition*> rows;
    const XFieldUse use = FieldUseOf(reportType);
    if (use.table)
        for (const VFieldDefinition* row = use.table; row->caption; ++row)
            if (IsOffered(*row, use))
                rows.push_back(row);
    return rows;
}

// Makes a new report field with the row's id and its leading text, falling back to the caption:
// sport row 23 gives the text "Date" and row 29 gives "Weekday". The caller receives the only
// pointer to the new object.
VReportData* CreateField(const VFieldDefinition& row)
{
    return new VReportData(row.id, row.leading ? row.leading : row.caption);
}

} // namespace report_definitions
