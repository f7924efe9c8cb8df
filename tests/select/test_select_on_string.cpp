// The string chooser "Select on": texts from a string table or an array, the caption and label
// made from the item's name, and the index of the item chosen.
#include "core/VStringTblIds.h"
#include "select/DlgSelectOnString.h"
#include "select/SelectOnStringIds.h"
#include "tests/support/app_test_support.h"

namespace {

using SelectOnStringTest = app_test::AppTest;

// Preselect 2 among the table's four texts is "Dates"; OK returns it as the one chosen index.
TEST_F(SelectOnStringTest, ATableItemIsPreselectedAndNamesCaptionAndLabel)
{
    DlgSelectOnString dialog;
    dialog.m_nStringTable = IDS_TBL_PAGE_PARTS;
    dialog.m_nPreselect = 2;
    // The name fills the caption "Select on part" and, capitalised with a mnemonic and a colon,
    // the label "&Part:".
    dialog.m_pszName = "part";
    m_driver->OnDialog(IDD_SELECT_ON_STRING)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select on part");
            EXPECT_EQ(v.Text(IDC_SELECT_STRING_LABEL), "&Part:");
            EXPECT_EQ(v.Items(IDC_SELECT_STRING_LIST),
                      (std::vector<CString>{"Header and footer", "Daynames", "Dates", "Training data"}));
        })
        .Click(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.m_nCount, 1);
    EXPECT_EQ(dialog.m_pIndexes[0], 2);
}

TEST_F(SelectOnStringTest, NothingChosenIsRefusedAndADoubleClickChooses)
{
    // The array ends at nullptr, which leaves two texts; with no name given the caption is just
    // "Select on".
    const char* const texts[] = {"Monday", "Tuesday", nullptr};
    DlgSelectOnString dialog;
    dialog.m_ppStrings = texts;
    m_driver->OnDialog(IDD_SELECT_ON_STRING)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Select on"); })
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.Window()->IsWindowVisible()); })
        .SelectIndex(IDC_SELECT_STRING_LIST, 1)
        .Do([](AfxDialogView& v) {   // the list box's double click
            v.Window()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SELECT_STRING_LIST, LBN_DBLCLK),
                                    (LPARAM)v.Control(IDC_SELECT_STRING_LIST)->GetSafeHwnd());
        });
    // OK with nothing chosen shows this message and keeps the dialog open; the double click on row
    // 1 then closes it with IDOK and index 1.
    m_driver->OnMessageBox("You must select at least one item in the list.");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.m_nCount, 1);
    EXPECT_EQ(dialog.m_pIndexes[0], 1);
}

} // namespace
