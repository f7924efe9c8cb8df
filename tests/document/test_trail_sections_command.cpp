// "Trail &sections..." from the Manage menu: a section typed in the editor joins the database,
// the composed trail that uses it keeps it from being deleted, and its profile comes back from
// its side file when the database is opened again; the trails of a deleted user sport give their
// sections back, and counts a file kept wrong are counted again when it is opened.
#include <filesystem>
#include <initializer_list>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "equipment/VTrail.h"
#include "log/VUserSport.h"
#include "manage/objects/TrailSectionIds.h"
#include "manage/objects/UserDefinedIds.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/calendar_test_support.h"
#include "ui/CKiroManageDialog.h"

using namespace calendar_test;

namespace {

class TrailSectionsCommandTest : public CalendarViewTest {
protected:
    VTrailSection* AddSection(const char* name)
    {
        auto* section = new VTrailSection;
        section->SetName(name);
        section->GetPoints().Add(VTrailPoint(0, 100));
        section->GetPoints().Add(VTrailPoint(2, 140));
        m_doc->GetTrailSectionList().Insert(section);
        return section;
    }
    // A trail of the sport composed of the sections, counted as the object sheet counts it.
    VTrail* AddComposedTrail(const char* name, int sport, std::initializer_list<VTrailSection*> sections)
    {
        auto* trail = new VTrail(name);
        trail->SetSport(sport);
        for (VTrailSection* section : sections)
            trail->GetTopography().AddSection(section->GetID(), 1, -1);
        trail->SetFlag(VTrail::flagComposed, TRUE);
        m_doc->GetTrailList().Insert(trail);
        m_doc->GetTrailSectionList().AdjustUseCounts(trail->GetTopography(), TRUE);
        return trail;
    }
};

TEST_F(TrailSectionsCommandTest, ASectionTypedInTheEditorIsKeptInItsSideFile)
{
    OpenWindow();
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_MANAGE_TRAIL_SECTIONS).enabled);
    EXPECT_EQ(m_driver->MenuItem(Frame(), ID_MANAGE_TRAIL_SECTIONS).text, "Trail &sections...");

    // The database lives in a folder of its own; the side file goes beside it.
    const CString folder = Path("db");
    std::filesystem::create_directories(folder.GetString());
    const CString path = folder + "/trails.kdb";
    ASSERT_TRUE(m_doc->OnSaveDocument(path));

    m_driver->OnDialog(IDD_TRAIL_SECTIONS)
        .Click(IDC_SECTIONS_CREATE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowText(IDC_SECTIONS_LIST, 0, 0), "Ridge");
            EXPECT_EQ(v.RowText(IDC_SECTIONS_LIST, 0, 3), "2");
            EXPECT_EQ(v.Text(IDC_SECTIONS_COUNT), "1 trail section(s)");
        })
        .Click(IDOK);
    m_driver->OnDialog(IDD_EDIT_TRAIL_SECTION)
        .SetText(IDC_SECTION_NAME, "Ridge")
        .SetText(IDC_SECTION_START, "Village")
        .SetText(IDC_SECTION_END, "Pass")
        .SetText(IDC_SECTION_FILE, "ridge")
        .SetText(IDC_SECTION_DISTANCE, "0")
        .SetText(IDC_SECTION_ALTITUDE, "410")
        .Click(IDC_SECTION_ADD_POINT)
        .SetText(IDC_SECTION_DISTANCE, "2.5")
        .SetText(IDC_SECTION_ALTITUDE, "780.5")
        .Click(IDC_SECTION_ADD_POINT)
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "Trail &sections..."});
    EXPECT_TRUE(m_doc->IsModified());
    ASSERT_EQ(m_doc->GetTrailSectionList().GetCount(), 1);
    VTrailSection* ridge = VTrailSectionList::SectionAt(m_doc->GetTrailSectionList().GetHead());
    EXPECT_EQ(ridge->GetSideFileName(), "ridge.tsd");

    // A trail composed of it (as the trail composer leaves it): in use, so it stays.
    auto* trail = new VTrail("Over the pass");
    trail->GetTopography().AddSection(ridge->GetID(), 1, -1);
    trail->SetFlag(VTrail::flagComposed, TRUE);
    m_doc->GetTrailList().Insert(trail);
    m_doc->GetTrailSectionList().AdjustUseCounts(trail->GetTopography(), TRUE);
    m_driver->OnMessageBox("I'm sorry, I'm afraid I can't do this.\nThe trail section 'Ridge' is in use in the "
                           "database.");
    m_driver->OnDialog(IDD_TRAIL_SECTIONS)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_SECTIONS_LIST, 0, 5), "1"); })
        .ClickRow(IDC_SECTIONS_LIST, 0)
        .Click(IDC_SECTIONS_DELETE)
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "Trail &sections..."}, AfxMenuInput::Keys);
    EXPECT_EQ(m_doc->GetTrailSectionList().GetCount(), 1);

    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    EXPECT_TRUE(std::filesystem::exists((folder + "/ridge.tsd").GetString()));
    // Opened with no database current, the side file is still found beside the database.
    KiroApp().SetSetup(nullptr);
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    ASSERT_EQ(reopened.GetTrailSectionList().GetCount(), 1);
    const VTrailSection* back = VTrailSectionList::SectionAt(reopened.GetTrailSectionList().GetHead());
    EXPECT_EQ(back->GetStartLocation(), "Village");
    EXPECT_EQ(back->GetUseCount(), 1);
    ASSERT_EQ(back->GetPointCount(), 2);
    EXPECT_FLOAT_EQ(back->GetPoints()[1].GetDistance(), 2.5f);
    EXPECT_FLOAT_EQ(back->GetPoints()[1].GetAltitude(), 780.5f);
    EXPECT_EQ(back->GetSideFileError(), 0);
}

TEST_F(TrailSectionsCommandTest, ADeletedSportsTrailsGiveTheirSectionsBack)
{
    OpenWindow();
    constexpr int kKayak = 6;
    VUserSport& kayak = m_doc->GetUserSportList(0).GetSport();
    kayak.SetName("Kayak");
    kayak.SetIcon(6);
    kayak.SetFlag(VUserSport::fieldTrail, TRUE);
    m_doc->GetTrailList().SetSport(kKayak, TRUE);
    VTrailSection* fjord = AddSection("Fjord");
    AddComposedTrail("Round the fjord", kKayak, {fjord});
    ASSERT_EQ(fjord->GetUseCount(), 1);

    m_driver->OnDialog(IDD_USER_SPORTS).ClickRow(IDC_USER_SPORTS_LIST, 0).Click(IDC_MANAGE_DELETE).Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&User-defined sports..."});
    EXPECT_EQ(m_doc->GetTrailList().GetCount(), 0);
    EXPECT_EQ(fjord->GetUseCount(), 0);

    // Nothing uses the section any more: it goes without a word.
    m_driver->OnDialog(IDD_TRAIL_SECTIONS).ClickRow(IDC_SECTIONS_LIST, 0).Click(IDC_SECTIONS_DELETE).Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "Trail &sections..."});
    EXPECT_EQ(m_doc->GetTrailSectionList().GetCount(), 0);
}

TEST_F(TrailSectionsCommandTest, CountsAFileKeptWrongAreCountedAgainWhenItIsOpened)
{
    OpenWindow();
    VTrailSection* ridge = AddSection("Ridge");
    VTrailSection* valley = AddSection("Valley");
    VTrailSection* orphan = AddSection("Orphan");
    AddComposedTrail("Up and down", 1, {ridge, valley, ridge});
    // What an older program left: a use of a trail deleted long ago, and one too few.
    orphan->AddUse(TRUE);
    valley->AddUse(FALSE);
    const CString path = Path("stale.kro");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));

    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    VTrailSectionList& sections = reopened.GetTrailSectionList();
    EXPECT_EQ(sections.GetByID(ridge->GetID())->GetUseCount(), 2);
    EXPECT_EQ(sections.GetByID(valley->GetID())->GetUseCount(), 1);
    EXPECT_EQ(sections.GetByID(orphan->GetID())->GetUseCount(), 0);
}

} // namespace
