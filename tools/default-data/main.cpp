// Makes the default data files that a new database may take its first records from: "Ratings.dat",
// "Maint.dat", "Aclass.dat", the standard report templates "StdReports.ktp" and the 3.x-style
// report templates "Kiro3.ktp". Each file is one revision word followed by one stored list.
// res/data holds what this tool writes.
//
//   default-data <folder>           writes the files into the folder
//   default-data --check <folder>   exit status 1 when a file there differs from what it would write
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "afx/CArchive.h"
#include "afx/CFile.h"
#include "afx/afx_clock.h"
#include "core/VRating.h"
#include "core/VRevisionLevel.h"
#include "equipment/VMaintenance.h"
#include "log/VAccount.h"
#include "report/engine/VReportList.h"
#include "tools/default-data/std_reports_diary.h"
#include "tools/default-data/std_reports_database.h"
#include "tools/default-data/std_reports_goals.h"
#include "tools/default-data/std_reports_entry.h"
#include "tools/default-data/std_reports_full.h"
#include "tools/default-data/std_reports_maintenance.h"
#include "tools/default-data/std_reports_object.h"
#include "tools/default-data/std_reports_objects_trails.h"
#include "tools/default-data/std_reports_other.h"
#include "tools/default-data/std_reports_period.h"

namespace {

// The records are stamped with this day, so that the files come out the same every time; a new
// database gives them its own day when it reads them.
constexpr int kStampYear = 2024, kStampMonth = 1, kStampDay = 1;
// The 3.x-style templates keep ids of their own, so that they do not clash with the standard
// templates when a new database takes both.
constexpr WORD kFirstKiro3TemplateId = 1001;

template <class List>
struct XOwnedList : List {
    ~XOwnedList() override { this->DeleteAll(); }
};

template <class List>
std::vector<BYTE> FileBytes(List& list)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        VRevisionLevel carrier(VRevisionLevel::CurrentRevision);
        carrier.Attach(ar);
        WORD revision = VRevisionLevel::CurrentRevision;
        ar << revision;
        list.Serialize(ar);
        ar.Close();
    }
    return file.Detach();
}

std::vector<BYTE> Ratings()
{
    XOwnedList<VRatingList> ratings;
    const std::pair<const char*, float> kRatings[] = {
        {"Excellent", 5}, {"Good", 4}, {"Average", 3}, {"Poor", 2}, {"Bad", 1}};
    for (const auto& [name, value] : kRatings) {
        auto* rating = new VRating(name);
        rating->SetValue(value);
        ratings.Insert(rating);
    }
    return FileBytes(ratings);
}

std::vector<BYTE> MaintenanceTypes()
{
    XOwnedList<VMaintTypeList> types;
    // A new database keeps the ids of its two built-in types when this file replaces its types,
    // so they come first, under the same names, kinds and ids (1 and 2).
    types.Insert(new VMaintType("Computer-data changes", TRUE, MaintKindComputer));
    types.Insert(new VMaintType("Gearing-data changes", TRUE, MaintKindGeneral));
    const std::pair<const char*, int> kTypes[] = {
        {"Chain lubrication", MaintKindBike},  {"Chain replacement", MaintKindBike},
        {"Brake pads", MaintKindBike},         {"Cables and housings", MaintKindBike},
        {"Wheel truing", MaintKindWheel},      {"Tire replacement", MaintKindTire},
        {"Battery change", MaintKindComputer}, {"Strap and battery", MaintKindMonitor},
        {"Ski waxing", MaintKindSki},          {"Equipment check", MaintKindEquipment},
        {"General service", MaintKindGeneral},
    };
    for (const auto& [name, kind] : kTypes)
        types.Insert(new VMaintType(name, FALSE, kind));
    return FileBytes(types);
}

std::vector<BYTE> AccountClasses()
{
    XOwnedList<VAccountClassList> classes;
    const std::pair<const char*, const char*> kClasses[] = {
        {"Bike parts", "Parts and spares for the bikes"},
        {"Clothing", "Cycling, running and skiing clothes and shoes"},
        {"Equipment", "Monitors, computers, tools and other equipment"},
        {"Nutrition", "Food and drinks for training and races"},
        {"Race fees", "Entry fees of races and events"},
        {"Service", "Work done by a bike shop"},
        {"Travel", "Journeys to races and training camps"},
    };
    for (const auto& [name, description] : kClasses) {
        auto* accountClass = new VAccountClass(name);
        accountClass->SetDescription(description);
        classes.Insert(accountClass);
    }
    return FileBytes(classes);
}

std::vector<BYTE> StandardTemplates()
{
    XOwnedList<VReportList> templates;
    AddPeriodReportTemplates(templates);
    AddEntryReportTemplates(templates);
    AddFullReportTemplates(templates);
    AddOtherReportTemplates(templates);
    AddObjectReportTemplates(templates);
    AddDiaryReportTemplates(templates);
    AddMaintenanceReportTemplates(templates);
    AddTrailReportTemplates(templates);
    AddGoalReportTemplates(templates);
    AddDatabaseReportTemplates(templates);
    return FileBytes(templates);
}

std::vector<BYTE> Kiro3Templates()
{
    XOwnedList<VReportList> templates;
    // Report types: 0 monthly, 1 weekly, 3 summary, 4 full and 5 short biking, 7 full running,
    // 16 general maintenance and 19 accounting.
    const std::pair<int, const char*> kTemplates[] = {
        {0, "Monthly biking (3.x)"}, {1, "Weekly biking (3.x)"}, {3, "Summary biking (3.x)"},
        {4, "Full biking (3.x)"},    {5, "Short biking (3.x)"},  {7, "Full running (3.x)"},
        {VReport::typeGeneralMaintenance, "Maintenance (3.x)"},  {VReport::typeAccounting, "Accounting (3.x)"},
    };
    WORD id = kFirstKiro3TemplateId;
    for (const auto& [type, name] : kTemplates) {
        VReport* report = NewKiro3PeriodTemplate(type);
        if (!report)
            report = NewKiro3EntryTemplate(type);
        if (!report)
            report = NewKiro3FullTemplate(type);
        if (!report)
            report = NewKiro3MaintenanceTemplate(type);
        if (!report)
            report = NewKiro3AccountTemplate(type);
        // A bare record of the base class would write nothing: every type here has its maker.
        if (!report) {
            std::fprintf(stderr, "no 3.x-style template of type %d\n", type);
            std::exit(1);
        }
        report->SetName(name);
        report->SetID(id++);
        templates.Insert(report);
    }
    return FileBytes(templates);
}

std::vector<BYTE> ReadWholeFile(const std::string& path)
{
    std::vector<BYTE> bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        BYTE buffer[4096];
        while (size_t read = std::fread(buffer, 1, sizeof buffer, file))
            bytes.insert(bytes.end(), buffer, buffer + read);
        std::fclose(file);
    }
    return bytes;
}

// The file appears under its name only once complete.
bool WriteWholeFile(const std::string& path, const std::vector<BYTE>& bytes)
{
    CSafeFile file;
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite))
        return false;
    try {
        file.Write(bytes.data(), (UINT)bytes.size());
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return false;
    }
    return true;
}

void FixClock()
{
    std::tm day{};
    day.tm_year = kStampYear - 1900;
    day.tm_mon = kStampMonth - 1;
    day.tm_mday = kStampDay;
    day.tm_hour = 12;
    day.tm_isdst = -1;
    AfxClockSetFake(std::mktime(&day));
}

} // namespace

int main(int argc, char** argv)
{
    bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: %s [--check] <folder>\n", argv[0]);
        return 2;
    }
    std::string folder = argv[argc - 1];
    FixClock();
    const std::pair<const char*, std::vector<BYTE> (*)()> kFiles[] = {
        {"Ratings.dat", Ratings},
        {"Maint.dat", MaintenanceTypes},
        {"Aclass.dat", AccountClasses},
        {"StdReports.ktp", StandardTemplates},
        {"Kiro3.ktp", Kiro3Templates},
    };
    int status = 0;
    for (const auto& [name, make] : kFiles) {
        std::string path = folder + "/" + name;
        std::vector<BYTE> bytes = make();
        if (check && ReadWholeFile(path) != bytes) {
            std::fprintf(stderr, "%s is not what default-data writes\n", path.c_str());
            status = 1;
        } else if (!check && !WriteWholeFile(path, bytes)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            status = 1;
        }
    }
    return status;
}
