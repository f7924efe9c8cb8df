// The file dialogs that choose a file the program writes are save dialogs, and each asks before
// an existing file is replaced: No goes back to the dialog and leaves the file as it was.
#include <fstream>

#include "report/edit/ReportCreateIds.h"
#include "report/entry/VSummaryReports.h"
#include "tests/core/core_test_support.h"
#include "tests/support/calendar_test_support.h"

using namespace calendar_test;

namespace {

class WritingFileDialogsTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        Ride(VDate(5, 11, 2018));
        Refresh();
    }

    CString OldFile(const char* name)
    {
        const CString path = Path(name);
        std::ofstream(path.GetString()) << "old contents";
        return path;
    }
    static std::string Question(const CString& path)
    {
        return std::string(path.GetString()) + " already exists.\nDo you want to replace it?";
    }
};

TEST_F(WritingFileDialogsTest, TheFileMenuAsksBeforeAnExportOrSaveReplacesAFile)
{
    struct Case {
        const char* item;
        const char* title;
        const char* written;   // how the new file starts
    };
    const Case cases[] = {
        {"Export to XML...", "Export to XML", "<?xml"},
        {"Save &As...", "Save As", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const CString path = OldFile("old.file");
        const size_t dialogs = m_driver->FileDialogs().size();
        const size_t boxes = m_driver->MessageBoxes().size();
        m_driver->OnFileDialog().Path(path);
        m_driver->OnMessageBox(Question(path).c_str()).Answer(IDNO);
        m_driver->OnFileDialog().Cancel();
        m_driver->ChooseMenu(Frame(), {"&File", c.item});
        EXPECT_EQ(core_test::ReadFile(path.GetString()), "old contents");
        ASSERT_EQ(m_driver->FileDialogs().size(), dialogs + 2);
        EXPECT_TRUE(m_driver->FileDialogs()[dialogs].save);
        EXPECT_EQ(m_driver->FileDialogs()[dialogs].title, c.title);
        ASSERT_EQ(m_driver->MessageBoxes().size(), boxes + 1);
        EXPECT_EQ(m_driver->MessageBoxes()[boxes].caption, c.title);

        m_driver->OnFileDialog().Path(path);
        m_driver->OnMessageBox(Question(path).c_str()).Answer(IDYES);
        m_driver->ChooseMenu(Frame(), {"&File", c.item});
        const std::string written = core_test::ReadFile(path.GetString());
        EXPECT_NE(written, "old contents");
        EXPECT_EQ(written.rfind(c.written, 0), 0u);
    }
}

// The report's file chosen with Browse: a template that appends adds to the file, so only one that
// replaces it asks.
TEST_F(WritingFileDialogsTest, TheReportFileBrowserAsksOnlyForATemplateThatReplacesTheFile)
{
    auto* summary = new VSummaryBikingReport;
    summary->SetName("Bikes");
    summary->AddColumn(new VColumn(271, "Object name", 12));
    m_doc->GetReportTemplateList().Insert(summary);
    for (bool append : {false, true}) {
        SCOPED_TRACE(append ? "appends" : "replaces");
        summary->SetFlag(VReport::flagAppend, append);
        const CString path = OldFile("old.txt");
        const size_t dialogs = m_driver->FileDialogs().size();
        const size_t boxes = m_driver->MessageBoxes().size();
        m_driver->OnSheet("Create report")
            .Select(IDC_REPORT_CREATE_TEMPLATES, "Bikes")
            .Click(IDC_REPORT_CREATE_BROWSE)
            .Do([&](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_REPORT_CREATE_FILE), path); })
            .Click(IDCANCEL);
        m_driver->OnFileDialog().Path(path);
        if (!append)
            m_driver->OnMessageBox(Question(path).c_str()).Answer(IDYES);
        m_driver->ChooseMenu(Frame(), {"&Reports", "&Summary reports", "Summary &biking report..."});
        ASSERT_EQ(m_driver->FileDialogs().size(), dialogs + 1);
        EXPECT_TRUE(m_driver->FileDialogs()[dialogs].save);
        EXPECT_EQ(m_driver->MessageBoxes().size(), boxes + (append ? 0 : 1));
    }
}

}   // namespace
