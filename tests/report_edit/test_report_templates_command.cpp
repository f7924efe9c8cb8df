// "&Report templates..." in the running program: reached through the menu bar by mouse and by keys
// and by its accelerator; marks set in the manager last only while it is open, and a change marks
// the database modified.
#include "document/CKiroDoc.h"
#include "report/edit/ReportTemplateIds.h"
#include "report/engine/VReportFactory.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/calendar_test_support.h"
#include "ui/DlgEditName.h"

using namespace calendar_test;

namespace {

class ReportTemplatesCommandTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        m_marked = Add(5, "Marked");
        m_rides = Add(5, "Rides");
        m_marked->SetSelected(1);
        m_rides->SetSelected(0);
        m_doc->SetModifiedFlag(FALSE);
    }
    VReport* Add(int type, const char* name)
    {
        VReport* report = VReportFactory::CreateReport(type);
        report->SetName(name);
        m_doc->GetReportTemplateList().Insert(report);
        return report;
    }

    VReport* m_marked = nullptr;
    VReport* m_rides = nullptr;
};

const char* const kShort = "Training entry reports/Bicycle entry reports/Short biking report";

TEST_F(ReportTemplatesCommandTest, MarksLastWhileTheManagerIsOpenAndChangesMarkTheDatabase)
{
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_MANAGE_REPORT_TEMPLATES).enabled);
    m_driver->OnDialog(IDD_REPORT_TEMPLATES)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_TEMPLATES_STATUS).Find("marked"), -1); })
        .Select(IDC_TEMPLATES_TREE, (std::string(kShort) + "/Rides").c_str())
        .Key(IDC_TEMPLATES_TREE, VK_SPACE)
        .Do([](AfxDialogView& v) { EXPECT_NE(v.Text(IDC_TEMPLATES_STATUS).Find("1 marked."), -1); })
        .Click(IDCANCEL);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Report templates..."});
    EXPECT_TRUE(m_marked->IsSelected());
    EXPECT_FALSE(m_rides->IsSelected());
    EXPECT_FALSE(m_doc->IsModified());

    // By keys: a sub-folder made with F9 marks the database modified.
    m_driver->OnDialog(IDD_REPORT_TEMPLATES)
        .Select(IDC_TEMPLATES_TREE, kShort)
        .Key(IDC_TEMPLATES_TREE, VK_F9)
        .Click(IDCANCEL);
    m_driver->OnDialog(IDD_EDIT_NAME).SetText(IDC_EDIT_NAME_NAME, "Summer").Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Report templates..."}, AfxMenuInput::Keys);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_doc->GetReportTemplateList().GetCount(), 3);

    m_driver->OnDialog(IDD_REPORT_TEMPLATES).Click(IDCANCEL);
    m_driver->KeyClick("Ctrl+Shift+R");
    EXPECT_EQ(m_driver->DialogsRun().back(), (UINT)IDD_REPORT_TEMPLATES);
}

} // namespace
