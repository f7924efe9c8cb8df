// The maintenance reports: the maintenance entries chosen by type, object and date with their
// cost and class; the maintenance types with their associations and entries; when each bike's
// maintenance was last done and what was ridden since; the state of the scheduled maintenance;
// the ids they keep of deleted records and their stored form.
#include "equipment/VMaintSchedule.h"
#include "equipment/VWheel.h"
#include "log/VAccount.h"
#include "log/VSelectGroup.h"
#include "report/other/VMaintenanceReports.h"
#include "tests/equipment/equipment_test_support.h"
#include "tests/report_engine/report_test_support.h"
#include "tests/report_entry/report_entry_test_support.h"
#include "tests/report_other/object_report_test_support.h"
#include "win/win_shell.h"

using namespace object_report_test;

namespace {

using Texts = std::vector<std::string>;

// The test clock's day.
const VDate kToday(21, 6, 2018);

// Fixture with two bikes, two wheels, one maintenance type per kind and five entries on 1 to 5
// March 2018, one per object plus a general entry and one for bike 999, which is not in the bike
// list.
class MaintenanceReportTest : public ObjectReportTest {
protected:
    void SetUp() override
    {
        ObjectReportTest::SetUp();
        m_racer = m_doc.GetBikeList().Insert(new VBike("Racer"));
        m_tourer = m_doc.GetBikeList().Insert(new VBike("Tourer"));
        m_w1 = m_doc.GetWheelList().Insert(new VWheel("W1"));
        m_w2 = m_doc.GetWheelList().Insert(new VWheel("W2"));
        m_chain = AddType("Chain", MaintKindBike).GetID();
        m_truing = AddType("Truing", MaintKindWheel).GetID();
        m_cleaning = AddType("Cleaning", MaintKindGeneral).GetID();

        // A Parts account record of 12.50 with two decimals in EUR is tied to the chain entry,
        // giving its Cost and Class fields; the shipped general template is later expected to show
        // "12.50 EUR".
        const WORD parts = m_doc.GetAccountClassList().Insert(new VAccountClass("Parts"));
        auto* record = new VAccount;
        record->SetDateTime(VDateTime(VDate(1, 3, 2018), 0));
        record->SetClassID(parts);
        record->SetAmount(12.5f);
        record->SetCurrency("EUR");
        record->SetDecimals(2);
        const WORD account = m_doc.GetAccountList().Add(record);

        // The chain change is at 10:00 on 1 March; rides at that exact moment and before it test
        // where LastMaintenance starts counting.
        VMaintEntry& chain = AddMaintenance(VDateTime(VDate(1, 3, 2018), 10 * 3600), MaintKindBike, m_racer, {m_chain});
        chain.SetOdo(1234.5f);
        chain.SetAccountID(account);
        chain.SetDescription("New <KMC> chain");
        AddMaintenance(VDateTime(VDate(2, 3, 2018), 0), MaintKindWheel, m_w1, {m_truing});
        AddMaintenance(VDateTime(VDate(3, 3, 2018), 0), MaintKindWheel, m_w2, {m_truing});
        // The general entry has object id 0, as it belongs to no object.
        AddMaintenance(VDateTime(VDate(4, 3, 2018), 0), MaintKindGeneral, 0, {m_cleaning});
        // Object 999 exists in no list, so this entry tests a report line for a missing object.
        AddMaintenance(VDateTime(VDate(5, 3, 2018), 0), MaintKindBike, 999, {m_chain});
    }
    VMaintType& AddType(const CString& name, int kind)
    {
        auto* type = new VMaintType(name, FALSE, kind);
        m_doc.GetMaintTypeList().Insert(type);
        return *type;
    }
    VMaintEntry& AddMaintenance(const VDateTime& when, int kind, WORD objectId, std::initializer_list<WORD> types)
    {
        auto* entry = new VMaintEntry;
        entry->SetDateTime(when);
        entry->SetObjectKind(kind);
        entry->SetObjectID(objectId);
        // Types go into consecutive slots starting at 0, in the order given.
        int slot = 0;
        for (WORD type : types)
            entry->SetTypeID(type, slot++);
        // Every entry gets the same time value, 1800, for the Used time field.
        entry->SetTime(1800);
        m_doc.GetMaintEntryList().Insert(entry);
        return *entry;
    }
    VEntryBiking& Ride(const VDateTime& when, float km, WORD bike)
    {
        // The hour passed is the time in seconds divided by 3600, so 10 * 3600 gives hour 10 and
        // any minutes are dropped.
        auto& ride = *report_entry_test::AddEntry<VEntryBiking>(m_doc.GetBikingEntryList(), when.GetDate(), km, 60,
                                                                (int)(when.GetTime() / 3600));
        ride.SetObjectId(ObjectTypeBike, bike);
        return ride;
    }
    VGeneralMaintenanceReport& AddGeneralReport(std::initializer_list<int> flags = kText)
    {
        auto& report = AddReport<VGeneralMaintenanceReport>(flags, "Maintenance");
        // Field order matters to the fixtures, which compare the whole written text.
        AddFields(report, {{24, "Date"}, {100, "Time"}, {271, "Object"}, {272, "Kind"}, {143, "ODO"},
                           {209, "Cost"}, {208, "Class"}, {205, "Used time"}, {200, "Note"}});
        return report;
    }
    // The values of the lines that begin with the label.
    std::vector<std::string> Values(VReport& report, const std::string& label)
    {
        std::vector<std::string> values;
        for (const std::string& line : Lines(report))
            if (line.rfind(label, 0) == 0)
                values.push_back(line.size() > 12 ? line.substr(12) : std::string());
        return values;
    }
    // Every schedule is for a bike, for the Chain type, and starts at midnight of the given day.
    VMaintSchedule& AddSchedule(const CString& name, int type, WORD bike, const VDate& start)
    {
        auto* schedule = new VMaintSchedule;
        schedule->SetName(name);
        schedule->SetType(type);
        schedule->SetObjectKind(MaintKindBike);
        schedule->SetObjectID(bike);
        schedule->SetMaintTypeID(m_chain);
        schedule->SetStart(VDateTime(start, 0));
        m_doc.GetMaintScheduleList().Insert(schedule);
        return *schedule;
    }
    VScheduleMaintenanceReport& AddScheduleReport()
    {
        auto& report = AddReport<VScheduleMaintenanceReport>(kText, "Schedules");
        // Field positions count from 0, so field 4 is Interval and field 6 is Data, as the unit
        // test below relies on.
        AddFields(report, {{300, "Name"}, {271, "Object"}, {310, "Type"}, {311, "Scheduling"}, {306, "Interval"},
                           {275, "Status"}, {307, "Data"}});
        return report;
    }
    // Looks a template up by id in another document, so a reread copy can be matched with the
    // template it came from.
    static VBase* Loaded(CKiroDoc& doc, const VReport& report)
    {
        return doc.GetReportTemplateList().FindReportById(report.GetID());
    }

    // Ids given by the lists in SetUp; the tests use them to choose objects and types.
    WORD m_racer = 0, m_tourer = 0, m_w1 = 0, m_w2 = 0;
    WORD m_chain = 0, m_truing = 0, m_cleaning = 0;
};

TEST_F(MaintenanceReportTest, GeneralReportWritesEveryEntryInTextAndHtml)
{
    VGeneralMaintenanceReport& report = AddGeneralReport();
    // Text and HTML output are compared with stored fixtures.
    ExpectFixture(Write(report, "general.txt"), "general_maintenance_report.txt");
    report.SetFlag(VReport::flagContinuous, FALSE);
    report.SetFlag(VReport::flagHtml, TRUE);
    ExpectFixture(Write(report, "general.html"), "general_maintenance_report.html");

    report.SetFlag(VReport::flagHtml, FALSE);
    report.SetFlag(VReport::flagContinuous, TRUE);
    // Descending order lists the five dates from 5 March back to 1 March.
    report.SetFlag(VReport::flagAscending, FALSE);
    EXPECT_EQ(Values(report, "Date"),
              (Texts{"05. Mar.2018", "04. Mar.2018", "03. Mar.2018", "02. Mar.2018", "01. Mar.2018"}));
}

TEST_F(MaintenanceReportTest, GeneralReportChoosesByObjectTypeAndDate)
{
    VGeneralMaintenanceReport& report = AddGeneralReport();
    // Choosing wheel W1 limits the report to its truing entry.
    report.GetIds(MaintKindWheel).Add(m_w1);
    EXPECT_EQ(Values(report, "Object"), (Texts{"W1"}));

    report.GetIds(MaintKindWheel).RemoveAll();
    // With no object chosen but the Truing type chosen, both wheel entries come back.
    report.GetIds(VGeneralMaintenanceReport::kTypeList).Add(m_truing);
    EXPECT_EQ(Values(report, "Object"), (Texts{"W1", "W2"}));
    // The date range starting 3 March drops W1's entry of 2 March.
    report.GetDateRanges().Add(VDate(3, 3, 2018), VDate(10, 3, 2018));
    EXPECT_EQ(Values(report, "Object"), (Texts{"W2"}));
}

// The group of a template gone since (an older file kept naming it) leaves the report over every
// entry, as in the other record reports.
TEST_F(MaintenanceReportTest, AGeneralReportWhoseGroupIsGoneWritesEveryEntry)
{
    VGeneralMaintenanceReport& report = AddGeneralReport();
    const Texts every = Values(report, "Date");
    auto* group = new VSelectData(VSelectData::kindMaintenance);
    group->SetName("Chains");
    const WORD groupId = m_doc.GetSelectDataList().Insert(group);
    // The group holds only the first maintenance entry, so the report shrinks to one date.
    group->SetMember(TRUE, static_cast<VBase*>(m_doc.GetMaintEntryList().GetHead())->GetID());
    report.SetSelectGroup(groupId);
    EXPECT_EQ(Values(report, "Date").size(), 1u);
    // Once the group is deleted, the report that still names it writes every entry again, exactly
    // as before.
    m_doc.GetSelectDataList().Delete(group);
    EXPECT_EQ(Values(report, "Date"), every);
}

TEST_F(MaintenanceReportTest, TheViewedFileReachesTheDesktop)
{
    std::vector<CString> opened;
    // The lambda captures the local vector by reference, so the opener is reset before the vector
    // goes out of scope.
    AfxSetShellOpener([&](const CString& path) {
        opened.push_back(path);
        return true;
    });
    VGeneralMaintenanceReport& report = AddGeneralReport();
    const CString path = (m_folder + "/viewed.txt").c_str();
    EXPECT_TRUE(m_doc.WriteReport(&report, path, TRUE));
    AfxSetShellOpener(nullptr);
    EXPECT_EQ(opened, std::vector<CString>{path});
}

TEST_F(MaintenanceReportTest, TypeReportWritesTheKindsChosenWithAssociationsAndEntries)
{
    // Truing is associated with W2, and Unused has no entries, so the fixture shows both an
    // association and an empty type.
    m_doc.GetMaintTypeList().GetByID(m_truing)->AddObject(m_w2);
    AddType("Unused", MaintKindBike);
    auto& entries = AddTemplate<VSubReportMaintEntries>({23, 271});
    auto& report = AddReport<VMaintenanceTypeReport>(kText, "Types");
    AddFields(report, {{300, "Name"}, {358, "Objects"}, {203, "Used"}});
    // This field pulls the entries subreport in by its id, listing each type's entries beneath it.
    auto* field = new VReportData(1024, "Entries");
    field->SetSubreportId(entries.GetID());
    report.AddField(field);
    ExpectFixture(Write(report, "types.txt"), "maintenance_type_report.txt");

    // With bike kinds left out, Chain and Unused disappear and the general and wheel types stay.
    report.SetKindIncluded(MaintKindBike, FALSE);
    EXPECT_EQ(Values(report, "Name"), (Texts{"Cleaning", "Truing"}));
}

TEST_F(MaintenanceReportTest, LastMaintenanceCountsTheRidesFromTheMaintenanceOn)
{
    // Brakes has no entries, and Tourer only applies to the other bike, so both test lines without
    // a last maintenance.
    AddType("Brakes", MaintKindBike);
    AddType("Tourer only", MaintKindBike).AddObject(m_tourer);
    // The 9:00 ride comes before the chain change and the 10:00 ride at the same moment; the
    // fixture fixes which of them are counted since.
    Ride(VDateTime(VDate(1, 3, 2018), 9 * 3600), 10, m_racer);    // before the chain was changed
    Ride(VDateTime(VDate(1, 3, 2018), 10 * 3600), 20, m_racer);   // at the moment it was
    Ride(VDateTime(VDate(2, 3, 2018), 10 * 3600), 30, m_racer);
    Ride(VDateTime(VDate(2, 3, 2018), 11 * 3600), 40, m_tourer);
    auto& report = AddReport<VLastMaintenanceReport>(kText, "Last");
    // Each column is given as field id, title and width.
    for (auto [id, title, width] : {std::tuple<WORD, const char*, WORD>{310, "Type", 12}, {23, "Date", 10},
                                    {140, "Dst.", 6}, {205, "Time", 8}, {203, "Cnt.", 4}, {355, "#", 3}})
        report.AddColumn(new VColumn(id, title, width));
    report.GetBikeIds().Add(m_racer);
    ExpectFixture(Write(report, "last.txt"), "last_maintenance_report.txt");
    report.SetFlag(VReport::flagContinuous, FALSE);
    report.SetFlag(VReport::flagHtml, TRUE);
    // Angle brackets in the bike name test how the HTML fixture writes them.
    m_doc.GetBikeList().GetByID(m_racer)->SetName("Racer <1>");
    ExpectFixture(Write(report, "last.html"), "last_maintenance_report.html");

    // Ten types ask for eight lines per bike, not twelve.
    for (int i = 0; i < 5; ++i)
        AddType(CString("Extra ") + (char)('A' + i), MaintKindBike);
    Write(report, "ten.txt");
    EXPECT_EQ(m_doc.GetMaintTypeList().GetCount(), 10);
    // The block height stops at kMaxBlockLines however many types there are.
    EXPECT_EQ(report.GetBlockLines(), VLastMaintenanceReport::kMaxBlockLines);
}

TEST_F(MaintenanceReportTest, ScheduledMaintenanceShowsTheStateOfEverySchedule)
{
    // One 30 km ride on 15 June, six days before the test clock's 21 June.
    Ride(VDateTime(VDate(15, 6, 2018), 36000), 30, m_racer);
    // Started 16 June, before today, this schedule is overdue; the shipped template later shows
    // "-5 days passed date." for a schedule with the same start.
    AddSchedule("Overdue", VMaintSchedule::typeAtDate, m_racer, VDate(16, 6, 2018));
    AddSchedule("Coming", VMaintSchedule::typeAtDate, m_racer, VDate(3, 7, 2018));
    VMaintSchedule& distance = AddSchedule("Distance", VMaintSchedule::typeAtDistance, m_racer, VDate(1, 6, 2018));
    distance.SetIntervalDistance(100);
    // A schedule for bike 999, which does not exist, must still get a line.
    AddSchedule("Gone", VMaintSchedule::typeAtTime, 999, VDate(1, 6, 2018)).SetIntervalTime(36000);
    VScheduleMaintenanceReport& report = AddScheduleReport();
    const std::string first = Write(report, "schedules1.txt");
    ExpectFixture(first, "schedule_maintenance_report.txt");
    // A second run gives the same text, so the first run leaves no state behind that changes the
    // output.
    EXPECT_EQ(Write(report, "schedules2.txt"), first);

    // A report in miles shows a kilometre schedule's distances in miles, in both fields.
    report.SetFlag(VReport::flagOwnUnits, TRUE);
    // Only distance is switched to miles, so both distance fields change while the other fields
    // keep their units.
    report.SetOwnUnitMetric(VSetup::UnitDistance, FALSE);
    report.GetField(4)->SetFlag(VReportData::flagUnit, TRUE);
    report.GetField(6)->SetFlag(VReportData::flagUnit, TRUE);
    // Choosing Racer and Chain drops the schedule for bike 999, leaving three.
    report.GetObjectIds(MaintKindBike).Add(m_racer);
    report.GetTypeIds().Add(m_chain);
    const std::vector<std::string> intervals = Values(report, "Interval");
    ASSERT_EQ(intervals.size(), 3u);
    // The second of the three is the distance schedule: 100 km is shown as 62.1 miles, and the 30
    // km ridden as 18.6 miles.
    EXPECT_EQ(intervals[1], "62.1 miles");
    EXPECT_EQ(Values(report, "Data")[1], "18.6 miles");
}

TEST_F(MaintenanceReportTest, DeletedObjectsLeaveTheTemplates)
{
    auto& general = AddGeneralReport();
    auto& last = AddReport<VLastMaintenanceReport>(kText, "Last");
    auto& scheduled = AddScheduleReport();
    general.GetIds(MaintKindBike).Add(m_racer);
    general.GetIds(VGeneralMaintenanceReport::kTypeList).Add(m_chain);
    last.GetBikeIds().Add(m_racer);
    scheduled.GetObjectIds(MaintKindBike).Add(m_racer);
    scheduled.GetTypeIds().Add(m_chain);

    // Deleting the bike empties the bike lists of all three reports but leaves the type list,
    // which holds no bike.
    m_doc.GetReportTemplateList().OnDeleteObject(ObjectTypeBike, m_racer);
    EXPECT_EQ(general.GetIds(MaintKindBike).GetSize(), 0);
    EXPECT_EQ(last.GetBikeIds().GetSize(), 0);
    EXPECT_EQ(scheduled.GetObjectIds(MaintKindBike).GetSize(), 0);
    EXPECT_EQ(general.GetIds(VGeneralMaintenanceReport::kTypeList).GetSize(), 1);

    // A second call with the type's id removes it from both type lists.
    m_doc.GetReportTemplateList().OnDeleteObject(100, m_chain);
    EXPECT_EQ(general.GetIds(VGeneralMaintenanceReport::kTypeList).GetSize(), 0);
    EXPECT_EQ(scheduled.GetTypeIds().GetSize(), 0);
}

TEST_F(MaintenanceReportTest, EveryClassRoundTripsThroughTheDatabaseFile)
{
    auto& general = AddGeneralReport();
    general.GetIds(MaintKindWheel).Add(m_w1);
    general.GetDateRanges().Add(VDate(1, 1, 2018), VDate(31, 12, 2018));
    auto& types = AddReport<VMaintenanceTypeReport>(kText, "Types");
    types.SetKindIncluded(MaintKindSki, FALSE);
    auto& last = AddReport<VLastMaintenanceReport>(kText, "Last");
    last.GetBikeIds().Add(m_tourer);
    last.GetTypeIds().Add(m_chain);
    auto& scheduled = AddScheduleReport();
    scheduled.GetObjectIds(MaintKindEquipment).Add(7);

    // The whole document is saved and reread, and each report class must come back with its lists,
    // ranges and kind flags.
    const std::vector<BYTE> saved = doc_test::SaveToBytes(m_doc);
    CKiroDoc reread;
    doc_test::LoadFromBytes(reread, saved);
    auto* general2 = dynamic_cast<VGeneralMaintenanceReport*>(Loaded(reread, general));
    auto* types2 = dynamic_cast<VMaintenanceTypeReport*>(Loaded(reread, types));
    auto* last2 = dynamic_cast<VLastMaintenanceReport*>(Loaded(reread, last));
    auto* scheduled2 = dynamic_cast<VScheduleMaintenanceReport*>(Loaded(reread, scheduled));
    ASSERT_TRUE(general2 && types2 && last2 && scheduled2);
    EXPECT_EQ(general2->GetIds(MaintKindWheel)[0], m_w1);
    EXPECT_EQ(general2->GetDateRanges().GetCount(), 1);
    EXPECT_FALSE(types2->IsKindIncluded(MaintKindSki));
    EXPECT_TRUE(types2->IsKindIncluded(MaintKindEquipment));
    EXPECT_EQ(last2->GetTypeIds()[0], m_chain);
    EXPECT_EQ(scheduled2->GetObjectIds(MaintKindEquipment)[0], 7);
    // Saving the reread document gives the same bytes, so loading and storing keep every field in
    // place.
    EXPECT_EQ(doc_test::SaveToBytes(reread), saved);
    reread.DeleteContents();
}

TEST_F(MaintenanceReportTest, DamagedAndOldRecordsOfTheIdLists)
{
    // Revision 109 keeps one object list: the bikes.
    VScheduleMaintenanceReport old;
    old.SetName("Old");
    core_test::ByteWriter bytes;
    // After a leading zero word comes a type list of one id, then a single list of two ids, 3 and
    // 4, which a revision 109 record reads as the bikes.
    bytes.PutBytes(report_test::ReportBytes(old, 109))
        .Put<WORD>(0)
        .Put<WORD>(1)
        .Put<WORD>(m_chain)
        .Put<WORD>(2)
        .Put<WORD>(3)
        .Put<WORD>(4);
    VScheduleMaintenanceReport loaded;
    report_test::LoadAll(loaded, bytes.Bytes(), 109);
    EXPECT_EQ(loaded.GetTypeIds()[0], m_chain);
    ASSERT_EQ(loaded.GetObjectIds(MaintKindBike).GetSize(), 2);
    EXPECT_EQ(loaded.GetObjectIds(MaintKindBike)[1], 4);

    // Nine lists are refused; fewer leave the rest empty.
    std::vector<BYTE> stored = core_test::StoreBytes(loaded);
    // The list count is four bytes, then eight lists with a two-byte size each, then the two ids
    // of the one filled list, also two bytes each.
    const size_t countAt = stored.size() - 4 - 8 * 2 - 2 * 2;   // the count, eight lists, two ids
    ASSERT_EQ(stored[countAt], 8);
    // More than eight lists are refused as a bad index.
    stored[countAt] = 9;
    VScheduleMaintenanceReport refused;
    EXPECT_EQ(report_test::RefusalCause(refused, stored), CArchiveException::badIndex);
    stored[countAt] = 2;
    // With the count set to 2, the record is cut after the first two lists and the two ids; the
    // missing lists load empty.
    stored.resize(countAt + 4 + 2 + 2 + 2 * 2);
    VScheduleMaintenanceReport fewer;
    report_test::LoadAll(fewer, stored, VRevisionLevel::CurrentRevision);
    EXPECT_EQ(fewer.GetObjectIds(MaintKindBike).GetSize(), 2);
    EXPECT_EQ(fewer.GetObjectIds(MaintKindEquipment).GetSize(), 0);

    // The kind flags are last: a shorter array is padded with 1, a longer one keeps eight.
    VMaintenanceTypeReport types;
    types.SetKindIncluded(MaintKindGeneral, FALSE);
    std::vector<BYTE> flagBytes = core_test::StoreBytes(types);
    // Eight one-byte kind flags end the record and a two-byte count sits just before them.
    const size_t flagCountAt = flagBytes.size() - 8 - 2;
    ASSERT_EQ(flagBytes[flagCountAt], 8);
    flagBytes[flagCountAt + 2 + 1] = 0;   // kind 1 left out
    // The shorter copy keeps the count and the first two flags, and its count is set to 2; missing
    // kinds default to included.
    std::vector<BYTE> shorter(flagBytes.begin(), flagBytes.begin() + (long)flagCountAt + 2 + 2);
    shorter[flagCountAt] = 2;
    VMaintenanceTypeReport padded;
    report_test::LoadAll(padded, shorter, VRevisionLevel::CurrentRevision);
    EXPECT_FALSE(padded.IsKindIncluded(MaintKindGeneral) || padded.IsKindIncluded(MaintKindBike));
    EXPECT_TRUE(padded.IsKindIncluded(MaintKindWheel) && padded.IsKindIncluded(MaintKindEquipment));
    // A count of ten with two extra zero flags loads, but only eight are kept, so storing gives
    // the usual length again.
    flagBytes[flagCountAt] = 10;
    flagBytes.insert(flagBytes.end(), {0, 0});
    VMaintenanceTypeReport longer;
    report_test::LoadAll(longer, flagBytes, VRevisionLevel::CurrentRevision);
    EXPECT_FALSE(longer.IsKindIncluded(MaintKindBike));
    EXPECT_TRUE(longer.IsKindIncluded(MaintKindEquipment));
    EXPECT_EQ(core_test::StoreBytes(longer).size(), flagCountAt + 2 + 8);

    VGeneralMaintenanceReport general;
    std::vector<BYTE> generalBytes = core_test::StoreBytes(general);
    // From the end: eight two-byte list sizes, two empty date arrays of two bytes each, and the
    // four-byte list count before them.
    const size_t generalCount = generalBytes.size() - 8 * 2 - 2 * 2 - 4;   // lists, two empty date arrays
    ASSERT_EQ(generalBytes[generalCount], 8);
    // Setting the count's highest byte makes it negative, which is refused as a bad index.
    generalBytes[generalCount + 3] = 0xFF;   // negative
    EXPECT_EQ(report_test::RefusalCause(general, generalBytes), CArchiveException::badIndex);
}

TEST_F(MaintenanceReportTest, ANewDatabaseRunsEachShippedTemplate)
{
    const std::string shipped = std::string(KIRO_FIXTURES) + "/../../res/data/";
    Ride(VDateTime(VDate(2, 3, 2018), 36000), 30, m_racer);
    AddSchedule("Chain check", VMaintSchedule::typeAtDate, m_racer, VDate(16, 6, 2018));
    // The shipped report templates are loaded into the document beside the fixture's objects and
    // records.
    ASSERT_TRUE(m_doc.LoadDefaultData(CKiroDoc::DataReports, (shipped + "StdReports.ktp").c_str(), TRUE));
    const struct {
        int type;
        const char* shows;
    } kShipped[] = {{VGeneralMaintenanceReport::kType, "12.50 EUR"},
                    {VMaintenanceTypeReport::kType, "Truing"},
                    {VLastMaintenanceReport::kType, "Bike: Racer"},
                    {VScheduleMaintenanceReport::kType, "-5 days passed date."}};
    for (const auto& expected : kShipped) {
        VReport* found = nullptr;
        const VReportList& templates = m_doc.GetReportTemplateList();
        // The loop stops at the first template of the wanted type that is not named Maintenance.
        for (POSITION pos = templates.GetHeadPosition(); pos && !found;) {
            VReport* candidate = VReportList::ReportAt(templates.GetNext(pos));
            if (candidate->GetReportType() == expected.type && candidate->GetName() != "Maintenance")
                found = candidate;
        }
        ASSERT_NE(found, nullptr) << expected.type;
        const std::string text = Write(*found, "shipped" + std::to_string(expected.type) + ".txt");
        EXPECT_NE(text.find(expected.shows), std::string::npos) << expected.type << "\n" << text;
    }

    // The 3.x maintenance template is a general maintenance report with fields.
    equipment_test::OwningList<VReportList> kiro3;
    // The older template file is loaded into its own list, apart from the document's templates.
    ASSERT_TRUE(m_doc.LoadDefaultData(CKiroDoc::DataReports, (shipped + "Kiro3.ktp").c_str(), TRUE, &kiro3));
    int found = 0;
    for (POSITION pos = kiro3.GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(kiro3.GetNext(pos));
        if (report->GetReportType() != VGeneralMaintenanceReport::kType)
            continue;
        ++found;
        EXPECT_TRUE(report->IsKindOf(RUNTIME_CLASS(VGeneralMaintenanceReport)));
        EXPECT_GT(report->GetColumnCount(), 0);
    }
    // Exactly one template in that file is of the general maintenance type, and it is a real
    // general maintenance report with columns.
    EXPECT_EQ(found, 1);
}

} // namespace
