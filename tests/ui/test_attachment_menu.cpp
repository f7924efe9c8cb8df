// The attachment menu: which files it lists and greys, where relative names are looked for, and
// that each opening from it is counted.
#include <gtest/gtest.h>

#include <fstream>

#include "app/CKiroApp.h"
#include "core/VObjectAttachment.h"
#include "core/VSetup.h"
#include "res/strings/KiroStrings.h"
#include "tests/core/core_test_support.h"
#include "tests/ui/ui_controls_dialog.h"
#include "ui/CAttachmentMenu.h"
#include "win/win_shell.h"

namespace {

// A record's dialog: it shows the menu and hands the menu's commands to it.
class CAttachmentDlg : public CUiControlsDlg {
public:
    CAttachmentMenu m_menu;
    afx_msg void OnAttachment(UINT id) { m_menu.OpenAttachment(id); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAttachmentDlg, CUiControlsDlg)
    ON_COMMAND_RANGE(CAttachmentMenu::kFirstCommand, CAttachmentMenu::kLastCommand, OnAttachment)
END_MESSAGE_MAP()

class AttachmentMenuTest : public UiControlsTest<CAttachmentDlg> {
protected:
    void SetUp() override
    {
        KiroLoadStrings();
        m_folder = core_test::TempFolder("attachments");
        for (const char* name : {"notes.txt", "R&D.txt", "plan.pdf"})
            std::ofstream(m_folder + "/" + name) << "x";
        std::filesystem::create_directory(m_folder + "/sub");
        std::ofstream(m_folder + "/sub/laps.txt") << "x";
        // The desktop has a program for text files only.
        AfxSetMimeDefaultQuery([](const CString& type) {
            return CMimeDefault{TRUE, type == "text/plain" ? "viewer.desktop" : ""};
        });
        AfxSetShellOpener([this](const CString& path) {
            m_opened.push_back(path);
            return m_bOpenerWorks;
        });
        m_setup.SetDatabaseDirectory((m_folder + "/Training.kro").c_str());
        UiControlsTest::SetUp();
        m_dlg.m_menu.SetBaseDirectory(m_setup);
    }
    void TearDown() override
    {
        UiControlsTest::TearDown();
        AfxSetShellOpener(nullptr);
        AfxSetMimeDefaultQuery(nullptr);
        core_test::RemoveTempFolders();
    }
    VObjectAttachment* Attach(const CString& fileName)
    {
        auto* attachment = new VObjectAttachment;
        attachment->SetFileName(fileName);
        m_attachments.AddTail(attachment);
        return attachment;
    }
    // Shows the menu and chooses the command (0: none).
    BOOL Show(UINT command)
    {
        m_driver.OnPopupMenu(command);
        BOOL shown = m_dlg.m_menu.ShowPopupMenu(m_attachments, &m_dlg);
        AfxPumpPostedMessages();
        return shown;
    }

    CKiroApp m_app;
    std::string m_folder;
    VSetup m_setup;
    VObjectAttachmentList m_attachments;
    std::vector<CString> m_opened;
    bool m_bOpenerWorks = true;
};

TEST_F(AttachmentMenuTest, FilesThatCannotBeOpenedAreGreyed)
{
    CString folder = m_folder.c_str();
    Attach("notes.txt");                // in the database folder
    Attach("sub\\laps.txt");            // stored with a Windows separator
    Attach(folder + "/notes.txt");      // absolute: as stored
    Attach("C:\\Training\\notes.txt");  // a drive: as stored, and never there
    Attach("missing.txt");
    Attach("plan.pdf");                 // no program for it
    Attach("sub");                      // a folder
    Attach("R&D.txt");
    EXPECT_TRUE(Show(0));
    ASSERT_EQ(m_driver.PopupMenus().size(), 1u);
    struct Item {
        CString text;
        bool enabled;
    };
    const Item expected[] = {
        {folder + "/notes.txt", true},      {folder + "/sub/laps.txt", true}, {folder + "/notes.txt", true},
        {"C:\\Training\\notes.txt", false}, {folder + "/missing.txt", false}, {folder + "/plan.pdf", false},
        {folder + "/sub", false},           {folder + "/R&&D.txt", true},
    };
    const auto& items = m_driver.PopupMenus()[0];
    ASSERT_EQ(items.size(), std::size(expected));
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].id, CAttachmentMenu::kFirstCommand + i);
        EXPECT_EQ(items[i].text, expected[i].text);
        EXPECT_EQ(items[i].enabled, expected[i].enabled);
    }
}

TEST_F(AttachmentMenuTest, TwentyAttachmentsAtMostAndNoneIsNoMenu)
{
    EXPECT_FALSE(m_dlg.m_menu.ShowPopupMenu(m_attachments, &m_dlg));
    EXPECT_TRUE(m_driver.PopupMenus().empty());
    for (int i = 0; i < 25; ++i)
        Attach("notes.txt");
    EXPECT_TRUE(Show(0));
    const auto& items = m_driver.PopupMenus()[0];
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items.front().id, 1024u);
    EXPECT_EQ(items.back().id, 1043u);
}

TEST_F(AttachmentMenuTest, EveryOpeningIsCountedWhetherItWorkedOrNot)
{
    VObjectAttachment* notes = Attach("notes.txt");
    VObjectAttachment* laps = Attach("sub/laps.txt");
    Show(1025);
    EXPECT_EQ(m_opened, std::vector<CString>{CString(m_folder.c_str()) + "/sub/laps.txt"});
    EXPECT_EQ(laps->GetOpenCount(), 1);
    EXPECT_EQ(notes->GetOpenCount(), 0);

    m_bOpenerWorks = false;
    m_driver.OnMessageBox("Could not find associated program.").Answer(IDOK);
    Show(1024);
    EXPECT_EQ(notes->GetOpenCount(), 1);
    // A command of no item of the last menu opens nothing.
    m_dlg.m_menu.OpenAttachment(1030);
    EXPECT_EQ(m_opened.size(), 2u);
}

TEST_F(AttachmentMenuTest, AFolderTextWithoutSeparatorKeepsTheBase)
{
    CString base = m_dlg.m_menu.GetBaseDirectory();
    EXPECT_EQ(base, CString(m_folder.c_str()) + "/");
    VSetup other;   // no database folder yet
    m_dlg.m_menu.SetBaseDirectory(other);
    EXPECT_EQ(m_dlg.m_menu.GetBaseDirectory(), base);
    EXPECT_EQ(m_dlg.m_menu.GetFullPath("a\\b.txt"), base + "a/b.txt");
}

}   // namespace

// A dialog whose own commands share the menu's ids lets the menu open the file itself: the
// chosen command never reaches the dialog.
TEST_F(AttachmentMenuTest, TheMenuCanOpenTheChosenFileItself)
{
    Attach("notes.txt");
    VObjectAttachment* laps = Attach("sub/laps.txt");
    m_driver.OnPopupMenu(1025);
    EXPECT_TRUE(m_dlg.m_menu.ChooseAndOpen(m_attachments, &m_dlg));
    AfxPumpPostedMessages();
    EXPECT_EQ(m_opened, std::vector<CString>{CString(m_folder.c_str()) + "/sub/laps.txt"});
    EXPECT_EQ(laps->GetOpenCount(), 1);

    m_driver.OnPopupMenu(0);
    EXPECT_FALSE(m_dlg.m_menu.ChooseAndOpen(m_attachments, &m_dlg));
    EXPECT_EQ(m_opened.size(), 1u);
}
