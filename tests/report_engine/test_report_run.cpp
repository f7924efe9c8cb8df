// The run cycle of a report template and its text output: binding, opening and closing, the
// failures of a run, the header, lines and pages, free text, notes and the summary block.
#include <gtest/gtest.h>

#include "afx/afx_clock.h"
#include "core/VDate.h"
#include "tests/report_engine/report_run_test_support.h"
#include "tests/support/file_size_limit.h"

namespace {

using namespace report_run_test;
using core_test::ShownBoxes;

// Adds nothing to ReportRunFixture; each test below uses its document m_document, its output paths
// and its helpers for running a report and checking failures.
class ReportRunTest : public ReportRunFixture {};

// Continuous text appended to a new file: no header, no pages.
const std::initializer_list<int> kPlain = {VReport::flagContinuous, VReport::flagAppend};

// ---- binding and the run cycle

TEST_F(ReportRunTest, DocumentMustImplementTheInterface)
{
    BodyReport report(kReportType, {});
    VSetup notADocument;
    // Neither a settings object cast to CObject nor a null pointer is accepted: each call must
    // throw with codes 9 and 2, and the loop checks both in turn.
    for (CObject* document : {static_cast<CObject*>(&notADocument), static_cast<CObject*>(nullptr)}) {
        try {
            report.SetDocument(document);
            ADD_FAILURE() << "bound to an object that is no document";
        } catch (const VReportException& e) {
            ExpectFailure(e, 9, 2);
        }
    }
    // The refused calls leave the report without a document.
    EXPECT_EQ(report.GetDocument(), nullptr);
}

TEST_F(ReportRunTest, RunCopiesTheSettingsWithTheTemplatesOwnUnits)
{
    // The document's second unit is set to 0 so the run settings show whether they came from the
    // document or from the template.
    m_document.m_setup.SetUnit(1, 0);
    BodyReport report(kReportType, {});
    // Without flagOwnUnits this template setting has no effect: binding copies the document's
    // units, 1 and 0.
    report.SetOwnUnitMetric(0, FALSE);
    report.SetDocument(&m_document);
    EXPECT_EQ(report.GetDocument(), &m_document);
    EXPECT_EQ(report.GetRunSetup().GetUnit(0), 1);
    EXPECT_EQ(report.GetRunSetup().GetUnit(1), 0);

    // With flagOwnUnits, binding again takes the template's units: unit 0 as set above, units 1 to
    // 6 at 1.
    report.SetFlag(VReport::flagOwnUnits, TRUE);
    report.SetDocument(&m_document);
    EXPECT_EQ(report.GetRunSetup().GetUnit(0), 0);
    for (int n = 1; n < 7; ++n)
        EXPECT_EQ(report.GetRunSetup().GetUnit(n), 1) << n;
    // The document's own unit stays 0, so the run works on a copy of the settings and does not
    // change the document's.
    EXPECT_EQ(m_document.m_setup.GetUnit(1), 0);
}

TEST_F(ReportRunTest, SuccessfulRunRemembersTheFileAndCountsTheUse)
{
    BodyReport report(kReportType, kPlain);
    report.SetBody([](BodyReport& r) { r.Write("Body"); });
    // kPlain writes no header, so the file holds only what the body wrote.
    EXPECT_EQ(RunReport(report, m_document, Path()), "Body");
    CString first;
    EXPECT_TRUE(report.GetOutputFile(0, first));
    // A successful run enters its file first in the output list and marks the list changed.
    EXPECT_EQ(first, Path().c_str());
    EXPECT_TRUE(report.IsOutputFileListChanged());
    EXPECT_EQ(report.GetUsageCount(), 1u);
    EXPECT_EQ(report.GetLastUsed(), VDateTime::Now());
    // The run unbinds the document when it ends, and no box is shown on success.
    EXPECT_EQ(report.GetDocument(), nullptr);
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(ReportRunTest, OpenRefusesWithoutDocumentOrForTypesThatAreNeverRun)
{
    BodyReport report(kReportType, kPlain);
    try {
        report.Run(Path().c_str());
        ADD_FAILURE() << "ran without a document";
    } catch (const VReportException& e) {
        // Running with no bound document fails with codes 9 and 0 and shows exactly one error box.
        ExpectFailure(e, 9, 0);
    }
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Error: Database pointer is NULL");

    // Types 900, 902 and 903 are refused with code 2, and the failure carries the type as its
    // third value.
    for (int type : {900, 902, 903}) {
        report.SetType(type);
        ExpectFailure(Failure(report, &m_document), 2, 0, type);
    }
    report.SetType(VReport::typeGroup);
    RunReport(report, m_document, Path());
    // Only the group-type run counts: the refused attempts above left the usage count at zero.
    EXPECT_EQ(report.GetUsageCount(), 1u);
}

TEST_F(ReportRunTest, FileThatCannotBeOpenedLeavesNoStreamAndNoDocument)
{
    BodyReport report(kReportType, kPlain);
    VReportException failure;
    const std::string path = m_folder + "/missing/report.txt";
    // The folder does not exist, so the file cannot be created; RunToFile returns runFailed and
    // fills the failure with code 4 instead of throwing.
    EXPECT_EQ(report.RunToFile(&m_document, path.c_str(), failure), VReport::runFailed);
    ExpectFailure(failure, 4, 0);
    EXPECT_EQ(report.GetStream(), nullptr);
    EXPECT_EQ(report.GetDocument(), nullptr);
    // Nothing of the failed open remains: no stream, no document, no use counted and no file
    // remembered.
    EXPECT_EQ(report.GetUsageCount(), 0u);
    CString remembered;
    EXPECT_FALSE(report.GetOutputFile(0, remembered));
}

TEST_F(ReportRunTest, CloseOutsideARun)
{
    BodyReport report(kReportType, kPlain);
    // Close(TRUE) without a stream returns TRUE, while Close(FALSE) throws code 7.
    EXPECT_TRUE(report.Close(TRUE));
    try {
        report.Close(FALSE);
        ADD_FAILURE() << "closed without a stream";
    } catch (const VReportException& e) {
        ExpectFailure(e, 7, 0);
    }
}

TEST_F(ReportRunTest, FailingBodyEndsTheRunWithTheFileClosed)
{
    BodyReport report(kReportType, kPlain);
    report.SetBody([](BodyReport& r) {
        r.Write("Half");
        throw VReportException(1000, 3, 7);
    });
    // The body's own exception reaches the caller unchanged, and the text written before it is in
    // the file.
    ExpectFailure(Failure(report, &m_document), 1000, 3, 7);
    EXPECT_EQ(ReadReport(Path()), "Half");

    // Opening twice is refused and the stream is gone.
    report.SetBody([](BodyReport& r) { r.Open(); });
    // Open inside the body comes after the run has opened the file, and the second opening fails
    // with code 3.
    ExpectFailure(Failure(report, &m_document), 3, 0);
}

TEST_F(ReportRunTest, FullDiskIsAFailedRun)
{
    BodyReport report(kReportType, kPlain);
    report.SetBody([](BodyReport& r) {
        // About 2000 lines of 38 characters plus line ends go far past the 4096-byte limit set
        // below.
        for (int i = 0; i < 2000; ++i) {
            r.Write("A line of the report that does not fit");
            r.NewLine(1);
        }
    });
    VReportException failure;
    {
        // The limit holds only in this scope, around the run.
        FileSizeLimit limit(4096);
        failure = Failure(report, &m_document);
    }
    // The write past the limit ends the run with code 6, and the stream is gone afterwards, since
    // Close(TRUE) succeeds.
    ExpectFailure(failure, 6, 0);
    EXPECT_TRUE(report.Close(TRUE));
}

TEST_F(ReportRunTest, DestroyingAnOpenReportClosesItsFile)
{
    {
        BodyReport report(kReportType, {VReport::flagContinuous, VReport::flagNotes});
        report.SetNotes("Easy week.");
        report.SetDocument(&m_document);
        report.SetLineLength(50);
        // The qualified call uses VReport's Run, which opens the file; nothing closes the run
        // before the report leaves the scope.
        ASSERT_TRUE(report.VReport::Run(Path().c_str()));
        report.Write("Body");
    }
    // The destructor shows one error box and still closes the file, writing the notes after the
    // body.
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Error: Destructing an open report");
    const std::string text = ReadReport(Path());
    // A search rather than equality, because without flagAppend the file begins with a header.
    EXPECT_NE(text.find("Body\nReport notes:\n    Easy week.\n"), std::string::npos) << text;
}

TEST_F(ReportRunTest, AppendingKeepsTheFileAndWritesNoHeader)
{
    {
        // The file exists before the run; ReadReport gives its CRLF back as a single line end.
        CFile file(Path().c_str(), CFile::modeCreate | CFile::modeWrite);
        file.Write("Before\r\n", 8);
    }
    BodyReport report(kReportType, {VReport::flagAppend, VReport::flagTemplateName, VReport::flagNotes,
                                    VReport::flagNotesBefore});
    report.SetNotes("Not here");
    report.SetBody([](BodyReport& r) { r.Write("After"); });
    // Appending keeps the earlier text and, despite the template-name and notes flags, writes
    // neither header nor notes.
    EXPECT_EQ(RunReport(report, m_document, Path()), "Before\nAfter");
}

TEST_F(ReportRunTest, DelimitedOutputHasNoHeaderMarginPagesOrSummary)
{
    BodyReport report(kReportType, {VReport::flagDelimited, VReport::flagTemplateName, VReport::flagNotes,
                                    VReport::flagNotesBefore});
    report.SetLeftMargin(4);
    report.SetLinesPerPage(2);
    report.SetBody([](BodyReport& r) {
        for (const char* row : {"Date;Distance", "2018-06-01;12.5", "2018-06-02;30"}) {
            // With two lines per page, NeedLines still returns 0 and NewLine writes a plain line
            // end: delimited text has no pages.
            EXPECT_EQ(r.NeedLines(5), 0);
            r.Write(row);
            EXPECT_EQ(r.NewLine(1), 0);
        }
        r.AddSummaryLine("Total: 42.5");
        // The summary is not written and WriteSummary returns 0.
        EXPECT_EQ(r.WriteSummary(), 0);
        // Added after the summary was handled; the run still ends without a warning box.
        r.AddSummaryLine("Left: unwritten");
    });
    // The margin of 4 is not applied to any row.
    EXPECT_EQ(RunReport(report, m_document, Path()), "Date;Distance\n2018-06-01;12.5\n2018-06-02;30\n");
    EXPECT_TRUE(ShownBoxes().empty());
}

// ---- the header

TEST_F(ReportRunTest, HeaderLinesFollowTheFlags)
{
    BodyReport report(kReportType, {VReport::flagContinuous, VReport::flagTemplateName, VReport::flagCreateTime,
                                    VReport::flagAuthor, VReport::flagDatabaseName},
                      "Søren's rides");
    report.SetAuthor("Ann");
    // Line length 60 and margin 2 give a frame of 58 stars and 52 columns between "** " and " **".
    report.SetLineLength(60);
    report.SetLeftMargin(2);
    const CString date = VDate(21, 6, 2018).Format(m_document.m_setup.GetDisplayDateFormat());
    const std::vector<std::string> lines = SplitLines(RunReport(report, m_document, Path()));
    const std::string stars(58, '*');
    // The time line is centred like the others: its date comes from the settings.
    const CString created = "Report created " + date + " 12:00:00";
    // Integer division puts an odd leftover blank after the text: the 23-character template line,
    // counting ø as one character, gets 14 blanks before it and 15 after, besides the blank next
    // to each frame.
    const int before = (52 - created.CharCount()) / 2;
    const std::vector<std::string> expected = {
        "  " + stars,
        "  **                                                      **",
        "  **           Kirovane 4.10.5 Report Generator           **",
        "  **                  Full biking report                  **",
        "  **           Database: /home/ann/Training.kdb           **",
        "  ** " + std::string(before, ' ') + created.str() + std::string(52 - before - created.CharCount(), ' ') + " **",
        "  **                     Author: Ann                      **",
        "  **               Template: Søren's rides                **",
        "  **                                                      **",
        "  " + stars,
        "",
        "  ",
    };
    // After the frame come an empty line and a line holding only the two-blank margin.
    EXPECT_EQ(lines, expected);
}

// ---- lines and pages

TEST_F(ReportRunTest, FullPageBreaksWithoutLineEnd)
{
    BodyReport report(kReportType, {VReport::flagAppend});
    // Five lines per page: the fifth NewLine ends the page, so L6 and L7 are on the second page.
    report.SetLinesPerPage(5);
    report.SetBody([](BodyReport& r) {
        for (int i = 1; i <= 7; ++i) {
            r.Write("L" + std::to_string(i));
            r.NewLine(1);
        }
        // After one break the stream reports page number 1 and two lines counted on the current
        // page.
        EXPECT_EQ(r.GetStream()->GetPageNumber(), 1);
        EXPECT_EQ(r.GetStream()->GetLineCount(), 2);
    });
    // The page escape takes the place of the fifth line end rather than following it.
    EXPECT_EQ(RunReport(report, m_document, Path()), "L1\nL2\nL3\nL4\nL5\x06L6\nL7\n");
}

TEST_F(ReportRunTest, PageHeaderWithTopMarginAndPageNumber)
{
    BodyReport report(kReportType, {VReport::flagAppend, VReport::flagPageNumbers}, "Weekly");
    // Six lines fill the first page here, and the break is the two-byte escape set below.
    report.SetLinesPerPage(6);
    report.SetTopMargin(1);
    report.SetLineLength(30);
    report.SetLeftMargin(2);
    // The default escape is cleared before the two bytes are added, so only they appear, in place
    // of the sixth line end.
    report.GetPageEscape().RemoveAll();
    report.GetPageEscape().Add(0x1B);
    report.GetPageEscape().Add('E');
    report.SetBody([](BodyReport& r) {
        // Each NewLine writes the margin for the line that follows, so only the first line needs
        // it here, and the output ends in the margin of an empty line.
        r.WriteLeftMargin();
        for (int i = 1; i <= 7; ++i) {
            r.Write("L" + std::to_string(i));
            r.NewLine(1);
        }
    });
    // With flagPageNumbers the new page opens with a line end, then a title line of 28 columns
    // inside the margin, "Weekly" on the left and "Page 1" on the right, then an empty line.
    EXPECT_EQ(RunReport(report, m_document, Path()),
              "  L1\n  L2\n  L3\n  L4\n  L5\n  L6\x1B" "E\n  Weekly                Page 1\n\n  L7\n  ");
}

TEST_F(ReportRunTest, NeedLinesBreaksOnlyPagedText)
{
    BodyReport report(kReportType, {VReport::flagAppend});
    report.SetLinesPerPage(10);
    report.SetBody([](BodyReport& r) {
        // Eight of the ten lines are used.
        r.NewLine(8);
        // 8 + 2 = 10 still fits, so there is no break and 0 is returned.
        EXPECT_EQ(r.NeedLines(2), 0);
        // 8 + 3 = 11 does not fit: the page is broken, 1 returned and the line count reset to 0.
        EXPECT_EQ(r.NeedLines(3), 1);
        EXPECT_EQ(r.GetStream()->GetLineCount(), 0);
        // A request larger than a page still breaks, which gives the second escape in the output.
        EXPECT_EQ(r.NeedLines(11), 1);   // logged: more than a page
    });
    EXPECT_EQ(RunReport(report, m_document, Path()), "\n\n\n\n\n\n\n\n\x06\x06");

    // Continuous and HTML reports never break: after five lines on two-line pages, NeedLines(3)
    // returns 0 and no escape is written.
    for (int flag : {VReport::flagContinuous, VReport::flagHtml}) {
        BodyReport other(kReportType, {VReport::flagAppend, flag});
        other.SetLinesPerPage(2);
        other.SetBody([](BodyReport& r) {
            r.NewLine(5);
            EXPECT_EQ(r.NeedLines(3), 0);
        });
        // NextPath gives each run its own file.
        EXPECT_EQ(RunReport(other, m_document, NextPath()).find('\x06'), std::string::npos) << flag;
    }
}

// ---- text

TEST_F(ReportRunTest, AlignedTextFillsTheWidthOfTheLine)
{
    // Line length 20; centring puts an odd blank after the text: "abc" leaves 17 columns, 8 blanks
    // before and 9 after, and "øå" counts as two characters, with 9 on each side.
    const struct {
        const char* text;
        int alignment;
        int flags;
        std::string line;
    } cases[] = {
        {"abc", VReport::alignLeft, 0, "abc                 "},
        {"abc", VReport::alignCenter, 0, "        abc         "},
        {"abc", VReport::alignRight, 0, "                 abc"},
        {"øå", VReport::alignCenter, 0, "         øå         "},
        {"ab", VReport::alignCenter, VReport::textFrame, "**       ab       **"},
        {"ab", VReport::alignRight, VReport::textFrame, "**             ab **"},
        {"A text longer than twenty", VReport::alignCenter, 0, "A text longer than twenty"},
        {"abc", VReport::alignLeft, VReport::textNewLine, "abc                 \n"},
    };
    // With textFrame the "**" at each end takes four of the 20 columns, and right alignment keeps
    // one blank before the closing frame; text longer than the width is written whole.
    for (const auto& c : cases) {
        int written = -1;
        EXPECT_EQ(Output(kPlain, [&](BodyReport& r) { written = r.WriteAlignedText(c.text, c.alignment, 1, c.flags); },
                         20),
                  c.line)
            << c.text;
        // The return value is the line's length in characters, or 0 when textNewLine ended the
        // line.
        EXPECT_EQ(written, c.flags & VReport::textNewLine ? 0 : CString(c.line).CharCount()) << c.text;
    }
}

TEST_F(ReportRunTest, FreeTextWrapsAtBreakCharactersButNotBelowFiftyCharacters)
{
    const std::string a100(100, 'a');
    // A line too long for the room breaks after a blank at column 50 or later; with none there, as
    // for 100 a's or a blank at 41, it is cut at exactly 50. Seventy-six a's fit unbroken, while
    // 75 a's, a blank and b break after the blank.
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {a100, std::string(50, 'a') + "\n" + std::string(50, 'a')},
        {std::string(55, 'a') + ", " + std::string(30, 'b'), std::string(55, 'a') + ", \n" + std::string(30, 'b')},
        {std::string(40, 'a') + " " + std::string(60, 'b'),
         std::string(40, 'a') + " " + std::string(9, 'b') + "\n" + std::string(51, 'b')},
        {std::string(75, 'a') + " b", std::string(75, 'a') + " \nb"},
        {std::string(76, 'a'), std::string(76, 'a')},
        // A line end in the text ends the line (as a trailing blank).
        {"one\r\ntwo", "one \ntwo"},
        {"one\ntwo", "one \ntwo"},
        {"one\r\n\r\ntwo", "one \n\ntwo"},
        {"   leading blanks", "leading blanks"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Output(kPlain, [&](BodyReport& r) { r.WriteTextString(c.text.c_str(), 0, FALSE); }), c.written)
            << c.text;
}

TEST_F(ReportRunTest, FreeTextIndentsEveryLineAndRestoresTheMargin)
{
    int column = 0;
    EXPECT_EQ(Output(
                  kPlain,
                  [&](BodyReport& r) {
                      r.WriteLeftMargin();
                      // Margin 2 plus indent 4 puts six blanks before each 50-character piece, and
                      // the call returns the column after the last one, 6 + 50 = 56.
                      column = r.WriteTextString(CString('a', 100), 4, FALSE);
                      EXPECT_EQ(r.GetLeftMargin(), 2);
                      // The text continues the current line; TRUE then ends the line and writes
                      // the margin, so the returned column is 2.
                      EXPECT_EQ(r.WriteTextString("x", 0, TRUE), 2);
                  },
                  76, 2),
              "      " + std::string(50, 'a') + "\n      " + std::string(50, 'a') + "x\n  ");
    EXPECT_EQ(column, 56);
}

TEST_F(ReportRunTest, FreeTextNeedsFortyColumns)
{
    EXPECT_EQ(Output(
                  kPlain,
                  [](BodyReport& r) {
                      // Line length 76 less margin 30 and indent 8 leaves 38 columns, below 40, so
                      // nothing is written and kNoTextRoom is returned.
                      EXPECT_EQ(r.WriteTextString("Not written", 8, TRUE), VReport::kNoTextRoom);
                      // Indent 6 leaves exactly 40 columns; the text follows six blanks, and the
                      // returned column 43 counts the margin that no call wrote here.
                      EXPECT_EQ(r.WriteTextString("Written", 6, FALSE), 30 + 6 + 7);
                  },
                  76, 30),
              "      Written");
}

TEST_F(ReportRunTest, FreeTextOfMoreThanThousandLinesEndsTheRun)
{
    CString thousand;
    // 999 CRLF-ended lines plus a last one make exactly 1000 lines, which pass.
    for (int i = 0; i < 999; ++i)
        thousand += "a\r\n";
    thousand += "a";
    BodyReport report(kReportType, kPlain);
    report.SetLeftMargin(3);
    report.SetBody([&](BodyReport& r) { r.WriteTextString(thousand, 0, FALSE); });
    RunReport(report, m_document, Path());
    EXPECT_TRUE(ShownBoxes().empty());

    // One more line goes past 1000 and fails with code 10.
    report.SetBody([&](BodyReport& r) { r.WriteTextString(thousand + "\r\nb", 2, FALSE); });
    ExpectFailure(Failure(report, &m_document), 10, 0);
    // The margin is 3 again after the failure, as before the call.
    EXPECT_EQ(report.GetLeftMargin(), 3);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Internal error in routine: WriteTextString\nLabel: Error: Failed to Format report "
                                    "text.\nKirovane will try to continue!\n");
    const std::string text = ReadReport(Path());
    // The file ends with the last line written, at margin 3 plus indent 2, followed by the error
    // text on the same line.
    EXPECT_TRUE(text.ends_with("\n     a Error: Failed to Format report text.\n")) << text.substr(text.size() - 60);
}

TEST_F(ReportRunTest, NoEntriesText)
{
    EXPECT_EQ(Output(kPlain, [](BodyReport& r) { r.WriteNoEntries("biking", TRUE); }),
              "**** No biking entries found.\n");
}

// ---- notes, summary and generation time

TEST_F(ReportRunTest, NotesBeforeTheBody)
{
    BodyReport report(kReportType, {VReport::flagContinuous, VReport::flagNotes, VReport::flagNotesBefore,
                                    VReport::flagNotesRules});
    // Line length 50 sets the width of the header frame and of the rule of stars that closes the
    // notes before the body; the notes are indented four blanks.
    report.SetLineLength(50);
    report.SetNotes("Ride easy.");
    report.SetBody([](BodyReport& r) { r.Write("Body"); });
    const std::string stars(50, '*');
    EXPECT_EQ(RunReport(report, m_document, Path()), stars + "\n"
                                                     "**                                              **\n"
                                                     "**       Kirovane 4.10.5 Report Generator       **\n"
                                                     "**              Full biking report              **\n"
                                                     "**                                              **\n" +
                                                         stars + "\n\nReport notes:\n    Ride easy.\n" + stars +
                                                         "\n\nBody");
}

TEST_F(ReportRunTest, NotesAfterTheBodyAndGenerationTime)
{
    EXPECT_EQ(Output({VReport::flagContinuous, VReport::flagAppend, VReport::flagNotes, VReport::flagNotesRules,
                      VReport::flagGenerationTime},
                     [](BodyReport& r) {
                         r.SetNotes("Ride easy.");
                         r.Write("Body");
                         // Advancing the clock by 65000 during the body shows as a generator time
                         // of 00:01:05, one minute and five seconds.
                         AfxClockAdvance(65000);
                     },
                     50),
              "Body\n" + std::string(50, '*') + "\nReport notes:\n    Ride easy.\n\nGenerator time: 00:01:05\n");
}

TEST_F(ReportRunTest, SummaryAlignsTheValues)
{
    // The blank after a colon counts in the first value line's 50 characters, but is not written.
    int result = -1;
    // Labels before a colon are padded to the longest, "Distance", so every colon lines up; "Rides
    // 3", without a colon, is written as it stands.
    EXPECT_EQ(Output(
                  kPlain,
                  [&](BodyReport& r) {
                      r.WriteLeftMargin();
                      r.AddSummaryLine("Distance: 12.50 km");
                      r.AddSummaryLine("Time: 01:00:00");
                      r.AddSummaryLine("Rides 3");
                      // Of the 70 x's, the first value line holds the counted blank and 49 of
                      // them; the other 21 continue on the next line at column 13, under the
                      // values.
                      r.AddSummaryLine("Notes: " + CString('x', 70));
                      result = r.WriteSummary();
                      EXPECT_EQ(r.GetLeftMargin(), 2);
                      // A second WriteSummary returns 0, the lines having been used by the first,
                      // and the margin is 2 again.
                      EXPECT_EQ(r.WriteSummary(), 0);
                  },
                  76, 2),
              "  Distance : 12.50 km\n"
              "  Time     : 01:00:00\n"
              "  Rides 3\n"
              "  Notes    : " +
                  std::string(49, 'x') + "\n" + std::string(13, ' ') + std::string(21, 'x') + "\n  ");
    EXPECT_EQ(result, 3);
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(ReportRunTest, UnwrittenSummaryWarnsOnce)
{
    BodyReport report(kReportType, kPlain);
    // A run that leaves summary lines unwritten shows one warning box.
    report.SetBody([](BodyReport& r) { r.AddSummaryLine("Total: 3"); });
    RunReport(report, m_document, Path());
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Warning: Summary data not written");

    // Cleared so that the next count covers only the failed run.
    ShownBoxes().clear();
    report.SetBody([](BodyReport& r) {
        r.AddSummaryLine("Total: 3");
        throw VReportException(99, 1);
    });
    Failure(report, &m_document);
    // The failing run with unwritten summary lines also ends with exactly one box.
    EXPECT_EQ(ShownBoxes().size(), 1u);
}

} // namespace
