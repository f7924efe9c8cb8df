// The directory tree on a temporary folder tree, subclassed on a test dialog: what a folder
// shows, when it has an expand button, reading a folder anew, opening the tree at a path and the
// paths of items.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "gui/afxtestdriver.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "ui/DirTreeCtrl.h"
#include "win/win_folders.h"

namespace fs = std::filesystem;

namespace {

enum : UINT { IDD_TEST_FOLDERS = 9349, IDC_TEST_TREE = 1740 };

// The tree is created with TVS_EDITLABELS, and the first test checks that ShowTree turns it off.
const AfxDlgItem kItems[] = {
    {IDC_TEST_TREE, AfxCtl::TreeView, "", TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS, AfxAt(0, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
};
const AfxDlgResource kDialogs[] = {AFX_DIALOG_ENTRY(IDD_TEST_FOLDERS, AfxDlgKind::Modal, "Folders", kItems)};
const AfxDialogTable g_dialogs(kDialogs, 1);

class CFoldersDlg : public CDialog {
public:
    CFoldersDlg() : CDialog(IDD_TEST_FOLDERS) {}
    CDirTreeCtrl m_tree;
    std::vector<CString> selected;   // the paths the dialog read on TVN_SELCHANGED

    // The tree is subclassed after CDialog::OnInitDialog, once the dialog's controls exist.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_tree.SubclassDlgItem(IDC_TEST_TREE, this);
        return TRUE;
    }
    // Records the path of each newly selected item. The tests use it to check that each SelectPath
    // sends exactly one selection notification.
    afx_msg void OnSelChanged(NMHDR* pNMHDR, LRESULT*)
    {
        selected.push_back(m_tree.GetItemPath(reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFoldersDlg, CDialog)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TEST_TREE, OnSelChanged)
END_MESSAGE_MAP()

// The item's children's texts, with "+" behind those that show an expand button.
std::vector<std::string> Children(CDirTreeCtrl& tree, HTREEITEM item)
{
    std::vector<std::string> out;
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        out.push_back(std::string(tree.GetItemText(child).GetString()) + (tree.ItemHasChildren(child) ? " +" : ""));
    return out;
}

// Returns the first direct child whose text matches exactly, or nullptr when none does.
HTREEITEM Child(CDirTreeCtrl& tree, HTREEITEM item, const char* text)
{
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        if (tree.GetItemText(child) == text)
            return child;
    return nullptr;
}

class DirTreeTest : public testing::Test {
protected:
    void SetUp() override
    {
        KiroLoadStrings();
        KiroLoadUiResources();
        // mkdtemp replaces the XXXXXX in place, which is why the buffer is passed writable and
        // m_root is taken from it afterwards.
        std::string pattern = (fs::temp_directory_path() / "kiro-dirtree-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        // The layout gives each expand-button case a folder. "onlyhidden" holds one hidden file,
        // "withhiddendir" one hidden folder, "withfile" one plain file, and ".hidden" is a hidden
        // folder with a child.
        for (const char* folder : {"beta/x", "Alpha", ".hidden/y", "onlyhidden", "withhiddendir/.cache", "withfile"})
            fs::create_directories(m_root / folder);
        for (const char* file : {"zeta.txt", "Apple.txt", ".dotfile", "onlyhidden/.secret", "withfile/notes.txt"})
            std::ofstream(m_root / file) << "x";
    }
    void TearDown() override { fs::remove_all(m_root); }

    // An empty relative path gives the root with no trailing separator. Any other path is joined
    // under the root.
    CString Path(const char* relative = "") const { return CString(*relative ? (m_root / relative).string() : m_root.string()); }

    void Run(const std::function<void(CFoldersDlg&, AfxDialogView&)>& steps)
    {
        // The steps are queued before DoModal blocks. The dialog closes with OK after they run.
        m_driver.OnDialog(IDD_TEST_FOLDERS).Do([&](AfxDialogView& v) { steps(*static_cast<CFoldersDlg*>(v.Window()), v); }).Click(IDOK);
        CFoldersDlg dlg;
        dlg.DoModal();
    }

    fs::path m_root;
    AfxTestDriver m_driver;
};

TEST_F(DirTreeTest, FoldersComeBeforeFilesEachSortedWithoutRegardToCase)
{
    Run([this](CFoldersDlg& dlg, AfxDialogView&) {
        CDirTreeCtrl& tree = dlg.m_tree;
        // The second argument shows files as well as folders. The single top item's text is the
        // full root path, and it starts closed.
        ASSERT_TRUE(tree.ShowTree(Path(), TRUE));
        EXPECT_FALSE(tree.GetStyle() & TVS_EDITLABELS);
        HTREEITEM top = tree.GetRootItem();
        EXPECT_EQ(tree.GetItemText(top), Path());
        EXPECT_EQ(tree.GetNextSiblingItem(top), nullptr);
        EXPECT_FALSE(tree.GetItemState(top, TVIS_EXPANDED));
        // With files shown, a folder of hidden files only has no expand button; one holding a
        // hidden folder has.
        EXPECT_EQ(Children(tree, top), (std::vector<std::string>{".hidden +", "Alpha", "beta +", "onlyhidden",
                                                                  "withfile +", "withhiddendir +", ".dotfile", "Apple.txt",
                                                                  "zeta.txt"}));
        int image = -1, selectedImage = -1;
        ASSERT_TRUE(tree.GetItemImage(Child(tree, top, "beta"), image, selectedImage));
        EXPECT_GE(image, 0);
        // A folder's selected image differs from its normal one.
        EXPECT_NE(image, selectedImage);   // an open folder when selected

        // With files hidden, "withfile" loses its expand button because it holds only a file.
        // "onlyhidden" has none in either mode, while hidden entries such as ".hidden" are listed
        // both ways.
        ASSERT_TRUE(tree.ShowTree(Path(), FALSE));
        EXPECT_EQ(Children(tree, tree.GetRootItem()),
                  (std::vector<std::string>{".hidden +", "Alpha", "beta +", "onlyhidden", "withfile", "withhiddendir +"}));
    });
}

TEST_F(DirTreeTest, AFolderIsReadEachTimeItOpens)
{
    m_driver.OnDialog(IDD_TEST_FOLDERS)
        .Do([this](AfxDialogView& v) {
            CDirTreeCtrl& tree = static_cast<CFoldersDlg*>(v.Window())->m_tree;
            ASSERT_TRUE(tree.ShowTree(Path(), FALSE));
            ASSERT_TRUE(tree.SelectPath(Path("beta")));
            EXPECT_EQ(Children(tree, tree.GetSelectedItem()), (std::vector<std::string>{"x"}));
        })
        .Key(IDC_TEST_TREE, VK_LEFT)   // the user closes beta
        .Do([this](AfxDialogView& v) {
            CDirTreeCtrl& tree = static_cast<CFoldersDlg*>(v.Window())->m_tree;
            // A closed folder keeps one child with empty text in place of its contents.
            EXPECT_EQ(Children(tree, tree.GetSelectedItem()), (std::vector<std::string>{""}));   // the placeholder
            fs::create_directory(m_root / "beta" / "new");
        })
        .Key(IDC_TEST_TREE, VK_RIGHT)   // and opens it again
        .Do([this](AfxDialogView& v) {
            CDirTreeCtrl& tree = static_cast<CFoldersDlg*>(v.Window())->m_tree;
            HTREEITEM beta = tree.GetSelectedItem();
            EXPECT_EQ(Children(tree, beta), (std::vector<std::string>{"new", "x"}));
            // Item paths of folders end with a separator, as in "beta/new/".
            EXPECT_EQ(tree.GetItemPath(Child(tree, beta, "new")), Path("beta/new/"));
            // Opening the tree at the folder reads it anew too.
            fs::create_directory(m_root / "beta" / "newer");
            ASSERT_TRUE(tree.SelectPath(Path("beta")));
            EXPECT_EQ(Children(tree, tree.GetSelectedItem()), (std::vector<std::string>{"new", "newer", "x"}));
        })
        .Click(IDOK);
    CFoldersDlg dlg;
    dlg.DoModal();
}

TEST_F(DirTreeTest, SelectPathOpensAndSelectsAnExistingFolder)
{
    Run([this](CFoldersDlg& dlg, AfxDialogView& v) {
        CDirTreeCtrl& tree = dlg.m_tree;
        ASSERT_TRUE(tree.ShowTree(Path(), FALSE));
        // Trailing and doubled separators are accepted. Each spelling selects the same item, opens
        // its parent and sends one notification.
        for (const char* path : {"beta/x", "beta/x/", "beta//x"}) {
            SCOPED_TRACE(path);
            dlg.selected.clear();
            ASSERT_TRUE(tree.SelectPath(Path(path)));
            EXPECT_EQ(tree.GetItemPath(tree.GetSelectedItem()), Path("beta/x/"));
            EXPECT_TRUE(tree.GetItemState(tree.GetParentItem(tree.GetSelectedItem()), TVIS_EXPANDED));
            EXPECT_EQ(dlg.selected, (std::vector<CString>{Path("beta/x/")}));
        }
        // The root path itself selects the top item.
        ASSERT_TRUE(tree.SelectPath(Path()));
        EXPECT_EQ(tree.GetSelectedItem(), tree.GetRootItem());

        // Not there: nothing changes.
        ASSERT_TRUE(tree.SelectPath(Path("beta/x")));
        std::vector<CString> before = v.TreeItems(IDC_TEST_TREE);
        // A missing folder, a file and a wrong-case name each fail. The tree's items and the
        // selection stay as they were.
        for (const char* path : {"beta/missing", "zeta.txt", "Beta/x"}) {
            SCOPED_TRACE(path);
            EXPECT_FALSE(tree.SelectPath(Path(path)));
            EXPECT_EQ(v.TreeItems(IDC_TEST_TREE), before);
            EXPECT_EQ(tree.GetItemPath(tree.GetSelectedItem()), Path("beta/x/"));
        }
        // A path that does not start at a root is refused.
        EXPECT_FALSE(tree.SelectPath("relative/path"));
    });
}

TEST_F(DirTreeTest, TheTopLevelHoldsTheRootAndTheHomeFolderWithTheirFullPaths)
{
    Run([this](CFoldersDlg& dlg, AfxDialogView&) {
        CDirTreeCtrl& tree = dlg.m_tree;
        // A null root fills the top level with AfxGetRootFolders' entries in the same order. The
        // first one's path is "/".
        ASSERT_TRUE(tree.ShowTree(nullptr, FALSE));
        std::vector<CString> top;
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item))
            top.push_back(tree.GetItemText(item));
        std::vector<CString> roots = AfxGetRootFolders();
        EXPECT_EQ(top, roots);
        EXPECT_EQ(tree.GetItemPath(tree.GetRootItem()), "/");
        // The temporary folder is found under the top-level item whose path holds it.
        ASSERT_TRUE(tree.SelectPath(Path("withfile")));
        EXPECT_EQ(tree.GetItemPath(tree.GetSelectedItem()), Path("withfile/"));
    });
}

TEST_F(DirTreeTest, ARootThatCannotBeLookedUpLeavesAnEmptyTreeAndSaysWhy)
{
    Run([this](CFoldersDlg& dlg, AfxDialogView&) {
        CDirTreeCtrl& tree = dlg.m_tree;
        // ShowTree returns TRUE even for a root it cannot look up. It leaves no items and puts the
        // reason in m_strLastError.
        EXPECT_TRUE(tree.ShowTree(Path("missing"), FALSE));
        EXPECT_EQ(tree.GetRootItem(), nullptr);
        EXPECT_EQ(tree.m_strLastError, "Error Getting SystemFileInfo!");
    });
}

}   // namespace
