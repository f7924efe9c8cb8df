// The report commands and the launchers: when a report command is offered, which launcher a
// template type reaches, the entries a report covers and the marks afterwards, what a run that
// made no file or failed says, the file opened and the recent-template list.
#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "equipment/VTire.h"
#include "equipment/VTrail.h"
#include "log/VEntryRunning.h"
#include "log/VEntryWeight.h"
#include "log/VUserSport.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/calendar_test_support.h"
#include "tests/support/document_test_support.h"
#include "win/CProfileStore.h"
#include "win/win_shell.h"

namespace {

using Sheet = CKiroDoc::XReportSheet;
using core_test::BoxAnswers;
using core_test::ShownBoxes;

const VDate kDay(21, 6, 2018);

// A document whose "Create report" sheet is the test's function.
class LaunchDoc : public CKiroDoc {
public:
    // The test's answer to the sheet. When it is empty, RunReportSheet returns IDCANCEL, as if the
    // user had closed the sheet.
    std::function<INT_PTR(Sheet&)> m_sheet;
    std::vector<Sheet> m_sheets;   // what each launch handed the sheet

protected:
    // Every launch records a copy of the sheet before the test function may change it. The tests
    // can therefore check the type, sport and template ID that the launcher filled in, even when
    // the result is a cancel.
    INT_PTR RunReportSheet(Sheet& sheet) override
    {
        m_sheets.push_back(sheet);
        return m_sheet ? m_sheet(sheet) : IDCANCEL;
    }
};

// A template of the test's report class: it reports on one sport, tells the test when it runs,
// and can answer that it made nothing or fail half-way.
class TestReport : public VReport {
public:
    // As in the document's own templates, the flag word is cleared first, so only the listed bits
    // are set; the type goes straight into m_nType.
    TestReport(int type, int sport, const std::vector<int>& flags, const CString& name)
        : m_sport(sport)
    {
        m_nType = type;
        m_dwFlags = 0;
        for (int bit : flags)
            SetFlag(bit, TRUE);
        SetName(name);
    }
    int GetSportType() const override { return m_sport; }
    // Each call is counted before anything else, and the hook runs next, so a test sees the entry
    // marks that the launcher set up for the run. A FALSE m_answer returns without opening a file,
    // the "made nothing" case. m_fail throws a report exception with id 7 after the file was
    // opened. m_crash throws std::bad_alloc with the file still open, which is why those tests
    // call Close(TRUE) themselves.
    BOOL Run(LPCTSTR fileName) override
    {
        ++m_runs;
        if (m_onRun)
            m_onRun();
        if (!m_answer || !VReport::Run(fileName))
            return FALSE;
        if (m_fail)
            throw VReportException(VReportException::codeNotRunning, 7);
        if (m_crash)
            throw std::bad_alloc();
        Write("Report");
        Close(FALSE);
        return TRUE;
    }
    using VReport::Write;

    int m_sport;
    int m_runs = 0;
    BOOL m_answer = TRUE;
    BOOL m_fail = FALSE;
    // Thrown as std::bad_alloc, so the launcher's handling of VReportException does not apply to
    // it.
    BOOL m_crash = FALSE;   // an error that is no report failure
    std::function<void()> m_onRun;
};

// Maps the five built-in sports to their entry classes. Every other value, such as 9, 12 or 14 in
// the tests, gets a VEntryUser.
VEntry* NewEntryOf(int sport)
{
    switch (sport) {
    case VEntry::SportBiking: return new VEntryBiking;
    case VEntry::SportRunning: return new VEntryRunning;
    case VEntry::SportSkiing: return new VEntrySkiing;
    case VEntry::SportSwimming: return new VEntrySwimming;
    case VEntry::SportWeight: return new VEntryWeight;
    default: return new VEntryUser;
    }
}

class ReportLaunchTest : public doc_test::DocumentTest {
public:
    // The log goes to a file in the temp folder at debug severity, so Log() can search the
    // launcher's messages. The shell opener is replaced: each path to open is recorded, and the
    // result is m_openerWorks, which a test can set to false.
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_folder = CString(core_test::TempFolder("report_launch").c_str()) + "/";
        m_logPath = m_folder + "kiro.log";
        AfxGetProfileStore().WriteProfileString("Options", "LogFile", m_logPath);
        AfxGetProfileStore().WriteProfileInt("Options", "LogSeverity", LOG_DEBUG);
        AfxSetShellOpener([this](const CString& path) {
            m_opened.push_back(path);
            return m_openerWorks;
        });
    }
    void TearDown() override
    {
        // The opener is reset so a later test does not call into this fixture's lambda.
        AfxSetShellOpener(nullptr);
        KiroApp().CloseLog();
        // While the test's message boxes are still recorded.
        m_doc.DeleteContents();
        DocumentTest::TearDown();
    }

    // The template is inserted into the document's own template list, which is where the launchers
    // look templates up by type and ID.
    TestReport* AddTemplate(int type, int sport, const std::vector<int>& flags = {}, const CString& name = "Rides")
    {
        auto* report = new TestReport(type, sport, flags, name);
        m_doc.GetReportTemplateList().Insert(report);
        return report;
    }
    // Each entry lies on the given day of June 2018, starts unmarked and goes into the list of its
    // sport. The tests decide the marks themselves.
    VEntry* AddEntry(int sport, int day = 1)
    {
        VEntry* entry = NewEntryOf(sport);
        entry->SetDateTime(VDateTime(VDate(day, 6, 2018), 0));
        entry->SetSelected(0);
        m_doc.GetEntryList(sport)->AddEntry(entry);
        return entry;
    }
    // One ride per day from the 1st to the count-th, all unmarked.
    std::vector<VEntry*> Rides(int count)
    {
        std::vector<VEntry*> rides;
        for (int day = 1; day <= count; ++day)
            rides.push_back(AddEntry(VEntry::SportBiking, day));
        return rides;
    }
    // A group of the sport whose members are the entries.
    VSelectGroup* AddGroup(int sport, const std::vector<VEntry*>& members)
    {
        auto* group = new VSelectGroup(VRuleSetList::kindSelection);
        group->SetSportType(sport);
        for (VEntry* entry : members)
            group->SetMember(TRUE, entry->GetID());
        m_doc.GetSelectList().Insert(group);
        return group;
    }
    // The sheet chooses the template and the file; more lets it do what the user did besides.
    void Choose(VReport* report, const CString& file, BOOL view, std::function<void(Sheet&)> more = nullptr,
                INT_PTR result = IDOK)
    {
        // Captured by value, so the lambda remains valid after Choose returns. The sheet is filled
        // like the user's choices, then the extra step runs, then the test's result is returned.
        m_doc.m_sheet = [=](Sheet& sheet) {
            sheet.pTemplate = report;
            sheet.strFile = file;
            sheet.bViewFile = view;
            if (more)
                more(sheet);
            return result;
        };
    }
    // The IDs of the marked entries in the list's own order. This is what the marks are compared
    // with before, during and after a run.
    static std::vector<WORD> Marked(VEntryList& list)
    {
        CWordArray ids;
        list.GetSelectedIDs(ids, FALSE, 0);
        return std::vector<WORD>(ids.GetData(), ids.GetData() + ids.GetSize());
    }
    static std::vector<WORD> IdsOf(const std::vector<VEntry*>& entries)
    {
        std::vector<WORD> ids;
        for (const VEntry* entry : entries)
            ids.push_back(entry->GetID());
        return ids;
    }
    std::vector<WORD> Recent() const
    {
        // const_cast because the template list is only reached through a non-const document. Newer
        // entries stand before older ones.
        const CWordArray& ids = const_cast<LaunchDoc&>(m_doc).GetReportTemplateList().GetRecentIds();
        return std::vector<WORD>(ids.GetData(), ids.GetData() + ids.GetSize());
    }
    std::string Log() const
    {
        // The log is closed first so that everything written so far is in the file when it is
        // read.
        KiroApp().CloseLog();
        return core_test::ReadFile(m_logPath.GetString());
    }
    // The sports whose selections were kept to be set back, as a mask.
    WORD SavedMask()
    {
        WORD mask = 0;
        for (int sport = 1; sport < CKiroDoc::kSportTypes; ++sport)
            if (m_doc.GetRestoreFlags()[sport])
                mask |= (WORD)(1u << (sport - 1));
        return mask;
    }

    CString m_folder;
    CString m_logPath;
    LaunchDoc m_doc;
    std::vector<CString> m_opened;
    bool m_openerWorks = true;
};

// ---- the report commands

TEST_F(ReportLaunchTest, ReportCommandsNeedATemplateOfTheirTypeAndTheirData)
{
    struct Case {
        const char* what;
        UINT command;
        std::function<void(ReportLaunchTest&)> fill;
        bool enabled;
    };
    // A template of the given type that names no sport.
    const auto templateOf = [](int type, std::vector<int> flags = {}) {
        return [=](ReportLaunchTest& t) { t.AddTemplate(type, 0, flags); };
    };
    const auto both = [](std::function<void(ReportLaunchTest&)> a, std::function<void(ReportLaunchTest&)> b) {
        return [=](ReportLaunchTest& t) {
            a(t);
            b(t);
        };
    };
    // UpdateDataFlags makes the document see the new entry, and its result if any, before
    // CanCreateReport is asked.
    const auto entry = [](int sport, bool result = false) {
        return [=](ReportLaunchTest& t) {
            VEntry* e = t.AddEntry(sport);
            if (result)
                e->SetResult(new VEntryResult);
            t.m_doc.UpdateDataFlags();
        };
    };
    const Case cases[] = {
        {"no template", ID_REPORT_TRAINING, nullptr, false},
        {"a template", ID_REPORT_TRAINING, templateOf(31), true},
        {"only a sub-folder entry", ID_REPORT_TRAINING, templateOf(31, {VReport::flagSubFolder}), false},
        {"a template of another type", ID_REPORT_TRAINING, templateOf(14), false},
        {"group report", ID_REPORT_GROUP, templateOf(VReport::typeGroup), true},
        {"biking without rides", ID_REPORT_FULL_BIKING, templateOf(4), false},
        {"biking with a ride", ID_REPORT_FULL_BIKING, both(templateOf(4), entry(1)), true},
        {"race without results", ID_REPORT_RACE_BIKING, both(templateOf(6), entry(1)), false},
        {"race with a result", ID_REPORT_RACE_BIKING, both(templateOf(6), entry(1, true)), true},
        {"user sport unused", ID_REPORT_MONTHLY_USER_SPORT, templateOf(49), false},
        {"user sport in use", ID_REPORT_MONTHLY_USER_SPORT, both(templateOf(49), entry(9)), true},
        {"short user sport, entry", ID_REPORT_SHORT_USER_SPORT, both(templateOf(32), entry(14)), true},
        {"statistic without entries", ID_REPORT_STATISTIC, templateOf(59), false},
        {"statistic with a swim", ID_REPORT_STATISTIC, both(templateOf(59), entry(4)), true},
        {"fitness without records", ID_REPORT_FITNESS, templateOf(15), false},
        {"objects: a trail", ID_REPORT_OBJECT,
         both(templateOf(22), [](ReportLaunchTest& t) { t.m_doc.GetTrailList().Insert(new VTrail); }), true},
        {"tires without rides", ID_REPORT_TIRE_USAGE,
         both(templateOf(27), [](ReportLaunchTest& t) { t.m_doc.GetTireList().Insert(new VTire); }), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty document, so no template or entry from an earlier case
        // counts.
        m_doc.DeleteContents();
        if (c.fill)
            c.fill(*this);
        EXPECT_EQ(!!m_doc.CanCreateReport(c.command), c.enabled);
    }
    // A command that is not a report command is never offered as one.
    EXPECT_FALSE(m_doc.CanCreateReport(ID_OPTIONS_GENERAL));
}

TEST_F(ReportLaunchTest, AReportCommandCountsItsUseAndLogsNothing)
{
    AddTemplate(31, 0);
    // Two commands count 2 in the value list. The sheet gets type 31 and template ID 0, since the
    // command itself chooses no template.
    ASSERT_TRUE(m_doc.OnCmdMsg(ID_REPORT_TRAINING, CN_COMMAND, nullptr, nullptr));
    ASSERT_TRUE(m_doc.OnCmdMsg(ID_REPORT_TRAINING, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(m_doc.GetValueList().GetWord(1, ID_REPORT_TRAINING, 0), 2);
    ASSERT_EQ(m_doc.m_sheets.size(), 2u);
    EXPECT_EQ(m_doc.m_sheets[0].nType, 31);
    EXPECT_EQ(m_doc.m_sheets[0].wTemplateId, 0);
    EXPECT_EQ(Log().find("Command:"), std::string::npos) << Log();
}

// ---- the sport report

TEST_F(ReportLaunchTest, TheTemplatesGroupMarksItsMembersAndTheUsersMarksComeBack)
{
    std::vector<VEntry*> rides = Rides(3);
    rides[0]->SetSelected(1);
    TestReport* report = AddTemplate(4, VEntry::SportBiking, {}, "Summer");
    report->SetSelectGroup(AddGroup(VEntry::SportBiking, {rides[1], rides[2]})->GetID());
    std::vector<WORD> marked;
    report->m_onRun = [&] { marked = Marked(m_doc.GetBikingEntryList()); };
    const CString file = m_folder + "summer.txt";
    Choose(report, file, TRUE);

    // The static callback receives the document as a pointer and the template's type and ID.
    CKiroDoc::OnCreateReportFromTemplate(&m_doc, 4, report->GetID());

    ASSERT_EQ(m_doc.m_sheets.size(), 1u);
    EXPECT_EQ(m_doc.m_sheets[0].wTemplateId, report->GetID());
    // During the run, only the group's members are marked, while the user's mark on rides[0] is
    // out of the way. Afterwards the user's mark alone comes back, and the run leaves one recent
    // template, one log line and one created report of type 4.
    EXPECT_EQ(marked, IdsOf({rides[1], rides[2]}));
    EXPECT_EQ(Marked(m_doc.GetBikingEntryList()), IdsOf({rides[0]}));
    EXPECT_EQ(m_doc.GetSelectedCount(VEntry::SportBiking), 1);
    EXPECT_EQ(m_opened, std::vector<CString>{file});
    EXPECT_EQ(Recent(), std::vector<WORD>{report->GetID()});
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_NE(Log().find("Report \"Summer\" created."), std::string::npos);
    EXPECT_EQ(m_doc.GetReportTemplateList().GetCreatedCount(4), 1u);
}

TEST_F(ReportLaunchTest, AllEntriesStayMarkedAfterAReportOfFlag11UnlessTheEntriesPageChangedThem)
{
    std::vector<VEntry*> rides = Rides(3);
    rides[0]->SetSelected(1);
    TestReport* report = AddTemplate(5, VEntry::SportBiking, {VReport::flagAllEntries});
    report->SetSelectGroup(AddGroup(VEntry::SportBiking, {rides[1]})->GetID());
    std::vector<WORD> marked;
    report->m_onRun = [&] { marked = Marked(m_doc.GetBikingEntryList()); };
    Choose(report, m_folder + "all.txt", FALSE);
    m_doc.CreateSportReport(5, VEntry::SportBiking, 0);
    // With flagAllEntries, every ride is marked during the run, although the group holds only
    // rides[1]. Those marks are not undone afterwards.
    EXPECT_EQ(marked, IdsOf(rides));
    EXPECT_EQ(Marked(m_doc.GetBikingEntryList()), IdsOf(rides));
    EXPECT_EQ(m_doc.GetSelectedCount(VEntry::SportBiking), 3);
    EXPECT_TRUE(m_opened.empty());

    // The Entries page kept the user's marks before it changed them: they come back.
    m_doc.GetBikingEntryList().SelectByIDs(CWordArray());
    rides[2]->SetSelected(1);
    Choose(report, m_folder + "all.txt", FALSE, [&](Sheet& sheet) {
        m_doc.GetBikingEntryList().GetSelectedIDs(*sheet.pSavedSelection, FALSE, 0);
        rides[0]->SetSelected(1);
        sheet.bSelectionChanged = TRUE;
    });
    // The page saved rides[2] and then marked rides[0]. Because the selection changed, the saved
    // rides[2] comes back after the run.
    m_doc.CreateSportReport(5, VEntry::SportBiking, 0);
    EXPECT_EQ(marked, IdsOf(rides));
    EXPECT_EQ(Marked(m_doc.GetBikingEntryList()), IdsOf({rides[2]}));

    // "Select all" on the page: the page's marks are the report's, and they stay.
    Choose(report, m_folder + "all.txt", FALSE, [&](Sheet& sheet) {
        sheet.bSelectAll = TRUE;
        rides[1]->SetSelected(1);
    });
    m_doc.CreateSportReport(5, VEntry::SportBiking, 0);
    // With bSelectAll, the run uses the page's marks, rides[1] and rides[2], and they stay.
    EXPECT_EQ(marked, IdsOf({rides[1], rides[2]}));
    EXPECT_EQ(Marked(m_doc.GetBikingEntryList()), IdsOf({rides[1], rides[2]}));

    // Cancel keeps what the page did.
    Choose(report, m_folder + "all.txt", FALSE, [&](Sheet& sheet) {
        m_doc.GetBikingEntryList().GetSelectedIDs(*sheet.pSavedSelection, FALSE, 0);
        rides[0]->SetSelected(1);
        sheet.bSelectionChanged = TRUE;
    }, IDCANCEL);
    // The cancelled sheet runs nothing, so the count stays at 3. The page's marks, all three
    // rides, stay as they are.
    m_doc.CreateSportReport(5, VEntry::SportBiking, 0);
    EXPECT_EQ(report->m_runs, 3);
    EXPECT_EQ(Marked(m_doc.GetBikingEntryList()), IdsOf(rides));
}

TEST_F(ReportLaunchTest, NothingMarkedAsksTheNoviceAndOnlyLogsForOthers)
{
    Rides(2);
    TestReport* report = AddTemplate(4, VEntry::SportBiking, {}, "Empty");
    // The group was deleted: the marks stay as they are, none.
    report->SetSelectGroup(77);
    Choose(report, m_folder + "none.txt", TRUE);

    m_doc.CreateSportReport(4, VEntry::SportBiking, 0);
    EXPECT_EQ(report->m_runs, 0);
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_NE(Log().find("Warning: No entries selected for creating report Empty."), std::string::npos);

    m_doc.GetSetup().SetOption(VSetup::OptNoviceUser, TRUE);
    // The first box is answered No, and nothing runs; the second is answered Yes, and the report
    // runs once. Only that run puts the template into the recent list.
    BoxAnswers() = {IDNO, IDYES};
    m_doc.CreateSportReport(4, VEntry::SportBiking, 0);
    EXPECT_EQ(report->m_runs, 0);
    m_doc.CreateSportReport(4, VEntry::SportBiking, 0);
    EXPECT_EQ(report->m_runs, 1);
    ASSERT_EQ(ShownBoxes().size(), 2u);
    EXPECT_EQ(ShownBoxes()[0].text,
              "Warning: No training entries selected for report processing.\nDo you want to continue?");
    // The default button is the second one.
    EXPECT_EQ(ShownBoxes()[0].type & MB_DEFMASK, (UINT)MB_DEFBUTTON2);
    EXPECT_EQ(Recent(), std::vector<WORD>{report->GetID()});
}

// ---- what a run that made no file, failed or could not be opened leaves

TEST_F(ReportLaunchTest, FailuresKeepTheTemplateOutOfTheRecentList)
{
    Rides(1)[0]->SetSelected(1);
    TestReport* report = AddTemplate(4, VEntry::SportBiking, {}, "Rides");
    const CString file = m_folder + "rides.txt";
    Choose(report, file, TRUE);

    // A run that opened no file shows the generic error and opens nothing.
    report->m_answer = FALSE;
    m_doc.CreateSportReport(4, VEntry::SportBiking, 0);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Error: Could not create the report file.");
    EXPECT_TRUE(m_opened.empty());

    report->m_answer = TRUE;
    // The report exception's code and ID appear in the box. The same error text also goes into the
    // log.
    report->m_fail = TRUE;
    m_doc.CreateSportReport(4, VEntry::SportBiking, 0);
    ASSERT_EQ(ShownBoxes().size(), 2u);
    CString failed;
    failed.Format("Error creating report file %s\nfrom template Rides.\nError code =  %d, Error ID = 7.",
                  file.GetString(), (int)VReportException::codeNotRunning);
    EXPECT_EQ(ShownBoxes()[1].text, failed);
    EXPECT_NE(Log().find("Error creating report file"), std::string::npos);
    EXPECT_TRUE(m_opened.empty());

    // No program on the desktop opens the file: the message names the file that was written,
    // and the template takes no place in the list.
    report->m_fail = FALSE;
    m_openerWorks = false;
    m_doc.CreateSportReport(4, VEntry::SportBiking, 0);
    EXPECT_EQ(m_opened, std::vector<CString>{file});
    ASSERT_EQ(ShownBoxes().size(), 3u);
    EXPECT_EQ(ShownBoxes()[2].text, "The report file " + file + " was written, but it could not be opened for viewing.");
    EXPECT_TRUE(Recent().empty());
    // None of the three runs leaves the document modified, and none puts the template into the
    // recent list.
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(ReportLaunchTest, AnotherErrorPassesOnAfterTheMarksAndSelectionsCameBack)
{
    std::vector<VEntry*> rides = Rides(2);
    rides[0]->SetSelected(1);
    TestReport* report = AddTemplate(4, VEntry::SportBiking);
    report->SetSelectGroup(AddGroup(VEntry::SportBiking, {rides[1]})->GetID());
    report->m_crash = TRUE;
    Choose(report, m_folder + "crash.txt", TRUE);
    // The std::bad_alloc leaves the launcher, but only after the group's marks were replaced by
    // the user's mark on rides[0].
    EXPECT_THROW(m_doc.CreateSportReport(4, VEntry::SportBiking, 0), std::bad_alloc);
    // The caller that caught it ends the run.
    report->Close(TRUE);
    EXPECT_EQ(Marked(m_doc.GetBikingEntryList()), IdsOf({rides[0]}));

    TestReport* usage = AddTemplate(26, 0);
    usage->m_crash = TRUE;
    // The multi-sport run with mask 0x0001 marks all rides before it throws. Afterwards biking
    // again shows only rides[0].
    usage->m_onRun = [&] { m_doc.GetBikingEntryList().SelectAll(TRUE); };
    Choose(usage, m_folder + "usage.txt", TRUE);
    EXPECT_THROW(m_doc.CreateMultiSportReport(26, 0x0001, 0), std::bad_alloc);
    usage->Close(TRUE);
    EXPECT_EQ(Marked(m_doc.GetBikingEntryList()), IdsOf({rides[0]}));
    EXPECT_TRUE(Recent().empty());
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(ReportLaunchTest, ATemplateAlreadyInTheRecentListKeepsItsPlace)
{
    Rides(1)[0]->SetSelected(1);
    TestReport* first = AddTemplate(4, VEntry::SportBiking, {}, "First");
    TestReport* second = AddTemplate(5, VEntry::SportBiking, {}, "Second");
    for (TestReport* report : {first, second}) {
        Choose(report, m_folder + report->GetName() + ".txt", FALSE);
        m_doc.CreateSportReport(report->GetReportType(), VEntry::SportBiking, 0);
    }
    Choose(first, m_folder + "again.txt", FALSE);
    m_doc.CreateSportReport(4, VEntry::SportBiking, 0);
    EXPECT_EQ(first->m_runs, 2);
    // With newer entries in front, the first two runs leave the list as second, first. The third
    // run of first leaves that order unchanged instead of moving first forward.
    EXPECT_EQ(Recent(), (std::vector<WORD>{second->GetID(), first->GetID()}));
}

TEST_F(ReportLaunchTest, AGroupReportOpensItsLatestFileOnlyWithFlag1)
{
    TestReport* group = AddTemplate(VReport::typeGroup, 0, {}, "All reports");
    group->PushOutputFile(m_folder + "latest.txt");
    group->m_answer = FALSE;
    // The sheet names no file, and the run answers FALSE, yet a group report shows no error.
    // Without flagViewFile, nothing is opened even though the sheet asked to view the file.
    Choose(group, "", TRUE);
    m_doc.CreateReport(VReport::typeGroup, 0);
    EXPECT_EQ(group->m_runs, 1);
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_TRUE(m_opened.empty());
    // The caption names no type.
    EXPECT_FALSE(m_doc.m_sheets.back().bTypeInCaption);

    group->SetFlag(VReport::flagViewFile, TRUE);
    group->m_answer = TRUE;
    // With flagViewFile, the latest output file is opened although the sheet's bViewFile is FALSE.
    Choose(group, m_folder + "group.txt", FALSE);
    m_doc.CreateReport(VReport::typeGroup, 0);
    ASSERT_EQ(m_opened.size(), 1u);
    // The run pushed its own file before the one the test gave.
    CString latest;
    group->GetOutputFile(0, latest);
    EXPECT_EQ(m_opened[0], latest);
    EXPECT_EQ(Recent(), std::vector<WORD>{group->GetID()});
}

// ---- from a template to its launcher

TEST_F(ReportLaunchTest, TheTemplateTypeChoosesTheLauncherTheSportAndTheKeptSelections)
{
    // One marked entry in every sport, so that every sport of a mask is kept.
    std::vector<VEntry*> entries;
    // entries[sport−1] is the marked entry of each sport from 1 up to kSportTypes−1.
    for (int sport = 1; sport < CKiroDoc::kSportTypes; ++sport) {
        entries.push_back(AddEntry(sport));
        entries.back()->SetSelected(1);
    }
    struct Case {
        int type;
        int sport;   // the Entries page's; -1: no sheet at all
        WORD mask;   // the selections kept around the write; 0: none
    };
    // The kept mask follows SavedMask's bits. For example, type 29 keeps sports 1 to 5 (0x1F), and
    // type 59 keeps sports 1 to 14 (0x3FFF).
    const Case cases[] = {
        {0, 1, 0},      {6, 1, 0},       {8, 2, 0},       {44, 2, 0},      {9, 3, 0},  {42, 3, 0},
        {11, 4, 0},     {46, 4, 0},      {13, 5, 0},      {34, 5, 0},      {32, 6, 0}, {51, 6, 0},
        {25, 0, 0x1},   {28, 0, 0x1},    {29, 0, 0x1F},   {59, 0, 0x3FFF}, {14, 0, 0}, {24, 0, 0},
        {30, 0, 0},     {31, 0, 0},      {48, 0, 0},      {58, 0, 0},      {61, 0, 0}, {VReport::typeGroup, 0, 0},
        {VReport::typeDefault, -1, 0},   {500, -1, 0},    {527, -1, 0},    {62, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        m_doc.m_sheets.clear();
        m_doc.ClearRestoreFlags();
        // A sport's template reports on that sport.
        TestReport* report = AddTemplate(c.type, std::max(c.sport, 0));
        // Starts at 0xFFFF so that a mask of 0 can only come from the run. The value is compared
        // only for the sport-0 cases.
        WORD kept = 0xFFFF;
        // The run clears every mark. Afterwards only the sports in the case's mask show their mark
        // again, which the loop below checks before marking every entry again for the next case.
        report->m_onRun = [&] {
            kept = SavedMask();
            // A report that marks entries of its own; the kept sports get theirs back.
            for (VEntry* entry : entries)
                entry->SetSelected(0);
        };
        Choose(report, m_folder + "out.txt", FALSE);
        CKiroDoc::OnCreateReportFromTemplate(&m_doc, c.type, report->GetID());
        if (c.sport < 0) {
            EXPECT_TRUE(m_doc.m_sheets.empty());
            EXPECT_EQ(report->m_runs, 0);
            continue;
        }
        ASSERT_EQ(m_doc.m_sheets.size(), 1u);
        EXPECT_EQ(m_doc.m_sheets[0].nType, c.type);
        EXPECT_EQ(m_doc.m_sheets[0].nSport, c.sport);
        EXPECT_EQ(m_doc.m_sheets[0].wTemplateId, report->GetID());
        EXPECT_EQ(report->m_runs, 1);
        if (c.sport == 0) {
            EXPECT_EQ(kept, c.mask);
        }
        for (int sport = 1; sport < CKiroDoc::kSportTypes; ++sport) {
            const bool back = c.mask & (1u << (sport - 1));
            EXPECT_EQ(!!entries[sport - 1]->IsSelected(), back) << sport;
            entries[sport - 1]->SetSelected(1);
        }
    }
}

TEST_F(ReportLaunchTest, ACallbackWithAnotherDocumentIsAnInternalError)
{
    CDocument other;
    AddTemplate(31, 0);
    // A document that is not a CKiroDoc, or none at all, opens no sheet. Each call shows one
    // internal-error box.
    CKiroDoc::OnCreateReportFromTemplate(&other, 31, 0);
    CKiroDoc::OnCreateReportFromTemplate(nullptr, 31, 0);
    EXPECT_TRUE(m_doc.m_sheets.empty());
    ASSERT_EQ(ShownBoxes().size(), 2u);
    EXPECT_NE(ShownBoxes()[0].text.find("Null pointer"), std::string::npos) << ShownBoxes()[0].text;
}

// ---- the recent templates

TEST_F(ReportLaunchTest, ARecentTemplateRunsAgainWithItsMaskAndMarksAndLeavesTheListAsItWas)
{
    struct Case {
        int type;
        int sport;
        WORD mask;
        bool marks;
    };
    const Case cases[] = {
        {7, VEntry::SportRunning, 0x0002, true},
        {33, 12, 0x3FE0, true},
        {26, VEntry::SportBiking, 0x0001, true},
        {29, VEntry::SportBiking, 0x001F, false},
        {16, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A case of sport 0 keeps its entries in biking.
        const int sport = c.sport ? c.sport : VEntry::SportBiking;
        std::vector<VEntry*> entries = {AddEntry(sport, 1), AddEntry(sport, 2)};
        entries[0]->SetSelected(1);
        TestReport* other = AddTemplate(4, VEntry::SportBiking);
        TestReport* report = AddTemplate(c.type, c.sport);
        // The group marks entries[1], while the user has marked entries[0].
        report->SetSelectGroup(AddGroup(sport, {entries[1]})->GetID());
        const CString file = m_folder + "latest.txt";
        report->PushOutputFile(file);
        m_doc.GetReportTemplateList().AddRecent(report->GetID());
        m_doc.GetReportTemplateList().AddRecent(other->GetID());
        const std::vector<WORD> recent = Recent();

        WORD kept = 0;
        std::vector<WORD> marked;
        report->m_onRun = [&] {
            kept = SavedMask();
            marked = Marked(*m_doc.GetEntryList(sport));
        };
        // A recent template runs again without the sheet and opens its latest output file.
        // Afterwards the user's entries[0] is marked again, and the recent list is left in its
        // order.
        m_doc.RunRecentReport(report->GetID());

        EXPECT_EQ(report->m_runs, 1);
        EXPECT_TRUE(m_doc.m_sheets.empty());
        // Only sports with entries are kept.
        EXPECT_EQ(kept, c.mask & (1u << (sport - 1)));
        // When marks is true, the run sees the group's entries[1]; otherwise it sees the user's
        // entries[0].
        EXPECT_EQ(marked, IdsOf({c.marks ? entries[1] : entries[0]}));
        EXPECT_EQ(Marked(*m_doc.GetEntryList(sport)), IdsOf({entries[0]}));
        ASSERT_FALSE(m_opened.empty());
        EXPECT_EQ(m_opened.back(), file);
        EXPECT_EQ(Recent(), recent);
        m_doc.DeleteContents();
    }

    // Without a file of its own there is nothing to run again.
    TestReport* report = AddTemplate(4, VEntry::SportBiking);
    // A template that has no output file, and an ID that no template has, both run nothing.
    m_doc.RunRecentReport(report->GetID());
    m_doc.RunRecentReport(999);
    EXPECT_EQ(report->m_runs, 0);
}

// ---- in the program's window

class ReportMenuTest : public calendar_test::CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        // Every opening succeeds here and records its path.
        AfxSetShellOpener([this](const CString& path) {
            m_opened.push_back(path);
            return true;
        });
    }
    void TearDown() override
    {
        AfxSetShellOpener(nullptr);
        CalendarViewTest::TearDown();
    }
    std::vector<CString> m_opened;
};

TEST_F(ReportMenuTest, ReportCommandsFollowTheirTemplatesAndRecentItemsRunTheirTemplate)
{
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_REPORT_TRAINING).found);
    // The item is in the menu but disabled while there is no template of type 31. Inserting one
    // enables it.
    EXPECT_FALSE(m_driver->MenuItem(Frame(), ID_REPORT_TRAINING).enabled);
    auto* report = new TestReport(31, 0, {}, "Training");
    m_doc->GetReportTemplateList().Insert(report);
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_REPORT_TRAINING).enabled);

    const CString file = Path("training.txt");
    report->PushOutputFile(file);
    m_doc->GetReportTemplateList().AddRecent(report->GetID());
    // The first recent item runs the template in front of the recent list and opens its latest
    // file.
    m_driver->SendCommand(Frame(), ID_REPORT_RECENT_FIRST);
    EXPECT_EQ(report->m_runs, 1);
    EXPECT_EQ(m_opened, std::vector<CString>{file});
    // An item past the list does nothing.
    m_driver->SendCommand(Frame(), ID_REPORT_RECENT_FIRST + 1);
    EXPECT_EQ(report->m_runs, 1);
}

} // namespace
