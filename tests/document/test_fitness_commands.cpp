// "&Fitness entries..." and "&Fitness entry data options..." in the running program: an entry
// made with Ctrl+Alt+F in a database kept in pounds reaches its select group, the file, the
// fitness report and the calendar; the calendar's item edits it on its day and time; the data
// options change the document's switches.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "log/VFitness.h"
#include "log/VSelectList.h"
#include "manage/diary/FitnessIds.h"
#include "report/engine/VColumnCatalogue.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/VFitnessColumnReport.h"
#include "res/ui/KiroResourceIds.h"
#include "select/DiaryEditIds.h"
#include "tests/support/calendar_test_support.h"
#include "ui/CheckMessageBox.h"
#include "ui/DlgViewTextStrings.h"

using namespace calendar_test;

namespace {

// Each test has the calendar window open, weight and width units set to 0 (the editor then shows
// "pound"), and two empty fitness select groups, Checks and Races.
class FitnessCommandsTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        m_doc->GetSetup().SetUnit(VSetup::UnitWeight, 0);
        m_doc->GetSetup().SetUnit(VSetup::UnitWidth, 0);
        for (const char* name : {"Checks", "Races"}) {
            auto* group = new VSelectData(VSelectData::kindFitness);
            group->SetName(name);
            m_doc->GetSelectDataList().Insert(group);
        }
    }
    VSelectData* Group(const char* name)
    {
        return m_doc->GetSelectDataList().FindByNameAndKind(name, VSelectData::kindFitness);
    }
    // Builds a fresh vector on each call, so after SaveAndOpen it holds the entries of the
    // reopened document rather than stale pointers.
    std::vector<VFitness*> Entries()
    {
        std::vector<VFitness*> entries;
        VFitnessList& list = m_doc->GetFitnessList();
        for (POSITION pos = list.GetHeadPosition(); pos;)
            entries.push_back(VFitnessList::FitnessAt(list.GetNext(pos)));
        return entries;
    }
    // For each id in the given order, scans the catalogue up to an entry with id 0 and adds a
    // column for each match, so columns follow the order of ids and ids the catalogue lacks are
    // skipped; the new report is passed to ReportLines.
    VFitnessColumnReport* FitnessReport(std::initializer_list<WORD> ids = {23, 205, 211, 212, 200})
    {
        auto* report = new VFitnessColumnReport;
        report->SetName("Fitness");
        const VCatalogueColumn* catalogue = VReportFactory::GetColumnCatalogue(VFitnessColumnReport::kType);
        for (WORD id : ids)
            for (const VCatalogueColumn* row = catalogue; row && row->id; ++row)
                if (row->id == id)
                    report->AddColumn(CreateCatalogueColumn(*row));
        return report;
    }
};

TEST_F(FitnessCommandsTest, AnEntryFromCtrlAltFReachesItsGroupTheFileTheReportAndTheCalendar)
{
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_DATA_FITNESS).enabled);
    // The handlers are used as the dialogs open: Create in the list opens the edit dialog, its
    // Groups button opens the group picker, and once those close the list shows one entry with
    // 160.5 in column 2.
    m_driver->OnDialog(IDD_FITNESS_ENTRIES)
        .Click(IDC_FITNESS_CREATE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_FITNESS_COUNT), "1 fitness entry shown");
            EXPECT_EQ(v.RowText(IDC_FITNESS_LIST, 0, 2), "160.5");
        })
        .Click(IDOK);
    m_driver->OnDialog(IDD_EDIT_FITNESS)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_EDIT_FITNESS_WEIGHT_UNIT), "pound"); })
        .SetDate(IDC_EDIT_FITNESS_DATE, 2018, 11, 12)
        .SetText(IDC_EDIT_FITNESS_WEIGHT, "160.5")
        .SetText(IDC_EDIT_FITNESS_RESTING_RATE, "47")
        .SetText(IDC_EDIT_FITNESS_NOTES, "After the holidays")
        .Click(IDC_EDIT_FITNESS_GROUPS)
        .Click(IDOK);
    m_driver->OnDialog(IDD_ADD_TO_SELECT_GROUPS).Select(IDC_ADD_GROUPS_LIST, "Races").Click(IDOK);
    // The keystroke opens the list dialog, which starts the chain registered above.
    m_driver->KeyClick("Ctrl+Alt+F");
    EXPECT_TRUE(m_doc->IsModified());
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_TRUE(Group("Races")->IsMember(Entries()[0]->GetID()));
    EXPECT_FALSE(Group("Checks")->IsMember(Entries()[0]->GetID()));

    SaveAndOpen("fitness.kro");
    std::vector<VFitness*> entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    // The entry keeps its own weight unit flag, 0 as set in SetUp, and the raw weight 160.5 is
    // kept without conversion.
    EXPECT_EQ(entries[0]->GetUnitFlag(VSetup::UnitWeight), 0);
    EXPECT_FLOAT_EQ(entries[0]->GetRawWeight(), 160.5f);
    EXPECT_EQ(entries[0]->GetRestingRate(), 47);
    // The report row is located by its notes text, then the resting rate and the weight are looked
    // for in that same line.
    const std::vector<std::string> lines = ReportLines(FitnessReport(), "fitness.txt");
    const auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("After the holidays") != std::string::npos;
    });
    ASSERT_NE(row, lines.end());
    for (const char* cell : {"47", "160.5"})
        EXPECT_NE(row->find(cell), std::string::npos) << cell << " in " << *row;
    // Only the entry's day, 12, gets the fitness mark.
    EXPECT_TRUE(Cell(12).IsMark(CCalendarDay::MarkFitness));
    EXPECT_FALSE(Cell(13).IsMark(CCalendarDay::MarkFitness));
}

// Imported values are kilograms whatever the database shows, and a time of day without seconds
// is hours and minutes; they are stored and printed so.
TEST_F(FitnessCommandsTest, ImportedEntriesReachTheFileAndTheFitnessReport)
{
    const CString path = Path("fitness.csv");
    {
        std::ofstream out(path.GetString(), std::ios::binary);
        out << "Date,Time,RR,Weight,Notes\n12.11.2018,06:45,48,72.5,Imported\n13.11.2018,06:75:00,48,72.5,Late\n";
    }
    m_driver->OnDialog(IDD_FITNESS_ENTRIES).Click(IDC_FITNESS_IMPORT).Click(IDOK);
    m_driver->OnFileDialog().Path(path);
    m_driver->OnDialog(IDD_VIEW_TEXT_STRINGS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Import fitness data");
            EXPECT_EQ(v.Items(IDC_VIEW_TEXT_LIST),
                      std::vector<CString>{"Line 3: Error: Invalid data in 06:75:00 (2)"});
        })
        .Click(IDOK);
    m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_CHECKBOX_TEXT), "1 fitness entries imported."); })
        .Answer(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Data entries", "&Fitness entries..."});

    SaveAndOpen("imported.kro");
    std::vector<VFitness*> entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->GetUnitFlag(VSetup::UnitWeight), 1);
    // Read as hours and minutes, "06:45" becomes 6*3600 + 45*60 = 24300 seconds after midnight.
    EXPECT_EQ(entries[0]->GetDateTime(), VDateTime(VDate(12, 11, 2018), 6 * 3600 + 45 * 60));
    const std::vector<std::string> lines = ReportLines(FitnessReport(), "imported.txt");
    const auto row = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.find("Imported") != std::string::npos; });
    ASSERT_NE(row, lines.end());
    EXPECT_NE(row->find("48"), std::string::npos) << *row;
    EXPECT_TRUE(Cell(12).IsMark(CCalendarDay::MarkFitness));
}

// The fitness report's own delimited file on the 12-hour clock reads back at the times it
// shows, the hours around midnight and noon too.
TEST_F(FitnessCommandsTest, TheReportsTwelveHourClockImportsBackToTheSameTimes)
{
    VSetup& setup = m_doc->GetSetup();
    // Century years and the 12-hour clock are set before the formats are rebuilt, so the report
    // prints them and the import has to parse them.
    setup.SetOption(VSetup::Opt24HourClock, FALSE);
    setup.SetOption(VSetup::OptCentury, TRUE);   // no two-digit year to place around today
    setup.BuildDateFormats();
    // The key is the day plus whole seconds since midnight; month and year are dropped because
    // every entry falls in November 2018.
    const auto text = [](const VDateTime& at) {
        int day, month, year;
        at.GetDMY(day, month, year);
        return std::to_string(day) + " " + std::to_string((int)at.GetTime());
    };
    // 00:20, 06:45, 12:00, 12:30, 18:45 and 23:59 cover the hours next to midnight and noon.
    const int times[] = {20 * 60, 6 * 3600 + 45 * 60, 12 * 3600, 12 * 3600 + 30 * 60, 18 * 3600 + 45 * 60,
                         23 * 3600 + 59 * 60};
    std::multiset<std::string> twice;
    for (int i = 0; i < (int)std::size(times); ++i) {
        auto* entry = new VFitness;
        // Entry i falls on day 12 + i, so each time has its own day and keys cannot collide.
        entry->SetDateTime(VDateTime(VDate(12 + i, 11, 2018), (float)times[i]));
        m_doc->GetFitnessList().Add(entry);
        twice.insert(text(entry->GetDateTime()));
        // Each key goes in twice, because after the import the list holds each original plus its
        // re-imported copy.
        twice.insert(text(entry->GetDateTime()));
    }
    VFitnessColumnReport* report = FitnessReport({23, 205});
    report->SetFlag(VReport::flagDelimited, TRUE);
    const std::vector<std::string> lines = ReportLines(report, "fitness.csv");
    // Entry 4, on day 16 at 18:45, shows how the delimited file writes PM times.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "16 11 2018;06:45 PM"), lines.end());

    m_driver->OnDialog(IDD_FITNESS_ENTRIES).Click(IDC_FITNESS_IMPORT).Click(IDOK);
    m_driver->OnFileDialog().Path(Path("fitness.csv"));
    m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_CHECKBOX_TEXT), "6 fitness entries imported."); })
        .Answer(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Data entries", "&Fitness entries..."});

    SaveAndOpen("imported.kro");
    std::multiset<std::string> read;
    for (const VFitness* entry : Entries())
        read.insert(text(entry->GetDateTime()));
    // Equal multisets mean every imported entry came back on its original day at its original
    // time.
    EXPECT_EQ(read, twice);
}

TEST_F(FitnessCommandsTest, TheCalendarEditsAnEntryOnItsDayAndTime)
{
    // The time has 30 seconds, which the later check uses to show that editing leaves the stored
    // time untouched.
    auto* entry = AddDated<VFitness>(m_doc->GetFitnessList(), VDate(12, 11, 2018), 6 * 3600 + 45 * 60 + 30);
    entry->SetRestingRate(50);
    entry->SetNotes("Imported");
    Group("Checks")->SetMember(TRUE, entry->GetID());
    m_doc->UpdateAllViews(nullptr);

    m_driver->OnDialog(IDD_EDIT_FITNESS)
        .Do([](AfxDialogView& v) {
            // Opened from the calendar, the editor keeps the day and time fixed.
            EXPECT_FALSE(v.IsEnabled(IDC_EDIT_FITNESS_DATE));
            EXPECT_FALSE(v.IsEnabled(IDC_EDIT_FITNESS_TIME));
            EXPECT_EQ(v.Text(IDC_EDIT_FITNESS_RESTING_RATE), "50");
        })
        .SetText(IDC_EDIT_FITNESS_RESTING_RATE, "49")
        .Click(IDOK);
    // Right-clicking day 12 picks the first record-edit command, which opens the registered
    // editor; the popup's items are then read from the driver.
    RightClick(12, ID_EDIT_RECORD_FIRST);
    const CString day = VDate(12, 11, 2018).Format(m_doc->GetSetup().GetDateFormatString());
    const std::vector<AfxShownMenuItem>& items = m_driver->PopupMenus().back();
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&day](const AfxShownMenuItem& item) {
        return item.text == "Edit fitness: " + day && item.enabled;
    }));
    EXPECT_EQ(entry->GetRestingRate(), 49);
    EXPECT_EQ(entry->GetDateTime(), VDateTime(VDate(12, 11, 2018), 6 * 3600 + 45 * 60 + 30));
    // Editing through the calendar keeps the entry in its select group.
    EXPECT_TRUE(Group("Checks")->IsMember(entry->GetID()));
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(FitnessCommandsTest, TheDataOptionsRewriteTheSwitchesAndOnlyOKMarksTheDatabase)
{
    // Cancel must leave the switches and the modified flag as they were.
    m_driver->OnDialog(IDD_FITNESS_OPTIONS).Select(IDC_FITNESS_OPTION_LIST, "Body weight").Click(IDCANCEL);
    m_driver->ChooseMenu(Frame(), {"&Options", "&Fitness entry data options..."});
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_doc->GetFitnessSwitches()[0], 1);

    // OK after choosing only "Body weight" turns on the weight group's switch and turns every
    // other used group's switch off.
    m_driver->OnDialog(IDD_FITNESS_OPTIONS).Select(IDC_FITNESS_OPTION_LIST, "Body weight").Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Options", "&Fitness entry data options..."}, AfxMenuInput::Keys);
    EXPECT_TRUE(m_doc->IsModified());
    const CByteArray& switches = m_doc->GetFitnessSwitches();
    for (int group = 0; group < VFitness::UsedGroups; ++group)
        EXPECT_EQ(switches[group], group == VFitness::GroupWeight ? 1 : 0) << group;
    // With only the weight switch on, the list shows just the Date, Weight and Notes columns.
    m_driver->OnDialog(IDD_FITNESS_ENTRIES)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Columns(IDC_FITNESS_LIST), (std::vector<CString>{"Date", "Weight", "Notes"})); })
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Data entries", "&Fitness entries..."});
}

} // namespace
