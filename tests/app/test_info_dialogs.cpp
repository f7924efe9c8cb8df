// "Database information..." and "Personal information..." of the File menu: the records they make
// only for OK, and the questions about empty texts.
#include <string>

#include "app/DlgInfo.h"
#include "core/KiroStringIds.h"
#include "core/VRevisionLevel.h"
#include "tests/support/options_test_support.h"

using namespace options_test;

namespace {

class InfoDialogsTest : public OptionsCommandTest {
protected:
    // Formats IDS_NO_TEXT_GIVEN with the field name, so the scripted answers match the question
    // boxes exactly.
    static CString NoTextGiven(const char* name)
    {
        CString text;
        AfxFormatString1(text, IDS_NO_TEXT_GIVEN, name);
        return text;
    }
};

TEST_F(InfoDialogsTest, DatabaseInformationShowsTheDatabaseAndCancelLeavesNoRecord)
{
    const VRevision& stamp = m_doc->GetRevisionStamp();
    // The created date is formatted with the database's display format, as the dialog shows it.
    CString created = stamp.GetCreated().Format(m_doc->GetSetup().GetDisplayDateFormat());
    m_driver->OnDialog(IDD_DOCUMENT_INFO)
        .Do([&](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_DOCINFO_CREATED), created);
            EXPECT_EQ(v.Text(IDC_DOCINFO_REVISIONS), "0");
            // The layout field shows the current revision level as a number.
            EXPECT_EQ(v.Text(IDC_DOCINFO_LAYOUT), std::to_string(VRevisionLevel::CurrentRevision).c_str());
            EXPECT_EQ(v.TextColor(IDC_DOCINFO_LAYOUT), GetSysColor(COLOR_HIGHLIGHTTEXT));
        })
        .SetText(IDC_DOCINFO_TITLE, "Season")
        .Click(IDCANCEL);
    RunCommand(ID_FILE_DATABASE_INFO);
    // Cancel after typing a title must leave no info record, an unmodified document and 0 in the
    // value list.
    EXPECT_EQ(m_doc->GetDocInfo(), nullptr);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_doc->GetValueList().GetWord(1, ID_FILE_DATABASE_INFO, 0), 0);
}

TEST_F(InfoDialogsTest, EmptyTitleAndAuthorAreAskedTitleFirstAndOnlyOkStoresThem)
{
    auto info = std::make_unique<VDocInfo>();
    info->SetTitle("Old title");
    info->SetAuthor("Me");
    m_doc->SetDocInfo(std::move(info));
    // OK with both texts empty asks about the title first and then the author. Yes to the title
    // goes on to the author question, and No to the author puts the focus back on the author edit.
    // The Cancel that follows keeps the old texts.
    m_driver->OnDialog(IDD_DOCUMENT_INFO)
        .SetText(IDC_DOCINFO_TITLE, "")
        .SetText(IDC_DOCINFO_AUTHOR, "")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(CWnd::GetFocus(), v.Control(IDC_DOCINFO_AUTHOR)); })
        .Click(IDCANCEL);
    m_driver->OnMessageBox(NoTextGiven("title")).Answer(IDYES);
    m_driver->OnMessageBox(NoTextGiven("author")).Answer(IDNO);
    RunCommand(ID_FILE_DATABASE_INFO);
    EXPECT_EQ(m_doc->GetDocInfo()->GetTitle(), "Old title");
    EXPECT_EQ(m_doc->GetDocInfo()->GetAuthor(), "Me");
    // The question boxes carry a warning icon, checked on the first.
    EXPECT_EQ(m_driver->MessageBoxes()[0].type & MB_ICONMASK, (UINT)MB_ICONWARNING);
    EXPECT_FALSE(m_doc->IsModified());

    // With a title given, OK stores the title and comments and marks the document modified.
    m_driver->OnDialog(IDD_DOCUMENT_INFO)
        .SetText(IDC_DOCINFO_TITLE, "Season 2019")
        .SetText(IDC_DOCINFO_COMMENTS, "Base miles")
        .Click(IDOK);
    RunCommand(ID_FILE_DATABASE_INFO);
    EXPECT_EQ(m_doc->GetDocInfo()->GetTitle(), "Season 2019");
    EXPECT_EQ(m_doc->GetDocInfo()->GetComments(), "Base miles");
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(InfoDialogsTest, PersonalInformationStartsOnThePickersDateAndIsKeptOnlyAfterOk)
{
    // Cancel on a database without the record leaves it absent.
    m_driver->OnDialog(IDD_PERSONAL_INFO).Click(IDCANCEL);
    RunCommand(ID_FILE_PERSONAL_INFO);
    EXPECT_EQ(m_doc->GetPersonalInfo(), nullptr);

    m_driver->OnDialog(IDD_PERSONAL_INFO)
        .Do([](AfxDialogView& v) {
            auto* picker = ControlAs<KiroDateTimeCtrl>(v, IDC_PERSONAL_BORN);
            ASSERT_NE(picker, nullptr);
            // A record without a name shows the picker's own date, not its 1 January 1970.
            EXPECT_EQ(picker->GetDate(), VDate::Today().GetJulianDay());
            EXPECT_EQ(v.Checked(IDC_PERSONAL_MALE), BST_CHECKED);
        })
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(CWnd::GetFocus(), v.Control(IDC_PERSONAL_NAME)); })
        .SetText(IDC_PERSONAL_NAME, "Kim")
        .SetDate(IDC_PERSONAL_BORN, 1980, 5, 17)
        .Check(IDC_PERSONAL_FEMALE)
        .Click(IDOK);
    m_driver->OnMessageBox(NoTextGiven("name")).Answer(IDNO);
    RunCommand(ID_FILE_PERSONAL_INFO);

    const VPersonal* personal = m_doc->GetPersonalInfo();
    ASSERT_NE(personal, nullptr);
    EXPECT_EQ(personal->GetName(), "Kim");
    // VDate takes day, month, year, while SetDate takes year first: both mean 17 May 1980.
    EXPECT_EQ(personal->GetBorn(), VDate(17, 5, 1980));
    EXPECT_FALSE(personal->IsMale());
    EXPECT_TRUE(m_doc->IsModified());

    // Now the record has a name, its date shows.
    m_driver->OnDialog(IDD_PERSONAL_INFO)
        .Do([](AfxDialogView& v) {
            // The second run starts the picker on the stored birth date.
            EXPECT_EQ(ControlAs<KiroDateTimeCtrl>(v, IDC_PERSONAL_BORN)->GetDate(), VDate(17, 5, 1980).GetJulianDay());
        })
        .Click(IDCANCEL);
    RunCommand(ID_FILE_PERSONAL_INFO);
}

} // namespace
