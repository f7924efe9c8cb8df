// The user-defined sports manager and its editor: free slots, taken names and icons, what a
// new sport in a used slot starts with, and the object types a deleted sport left free.
#include <initializer_list>

#include "document/CKiroDoc.h"
#include "equipment/VUserObject.h"
#include "log/VEntryOptions.h"
#include "log/VUserSport.h"
#include "manage/objects/DlgCtrlUserDefinedSport.h"
#include "manage/objects/UserDefinedIds.h"
#include "manage/objects/UserObjectTypesIds.h"
#include "tests/manage_objects/objects_test_support.h"

using namespace objects_test;

namespace {

// Each test writes sports straight into m_doc, queues scripts for the manager, the editor and any
// message boxes through m_driver, and only then calls Run, so every script must be in place before
// the manager opens; the message boxes are listed in the order the editor raises them.
class UserSportsTest : public ObjectPageTest {
protected:
    // The sport is edited in place in the given slot, so a test can start with used slots without
    // going through the dialogs. The returned reference stays on that slot and shows what the
    // dialog later wrote there. Each listed field is set to TRUE, and none are cleared.
    VUserSport& Define(int slot, const char* name, int icon, std::initializer_list<int> fields = {})
    {
        VUserSport& sport = m_doc.GetUserSportList(slot).GetSport();
        sport.SetName(name);
        sport.SetIcon(icon);
        for (int field : fields)
            sport.SetFlag(field, TRUE);
        return sport;
    }
    AfxDialogScript& Manager() { return m_driver.OnDialog(IDD_USER_SPORTS); }
    AfxDialogScript& Editor() { return m_driver.OnDialog(IDD_USER_SPORT); }
    // A fresh dialog is made on each call, and IsModified is read before the dialog goes out of
    // scope, because tests check m_modified after Run returns.
    INT_PTR Run()
    {
        DlgCtrlUserDefinedSport dialog;
        dialog.SetDocument(&m_doc);
        const INT_PTR result = dialog.DoModal();
        m_modified = dialog.IsModified();
        return result;
    }
    // The icons the editor offers, in row order.
    static std::vector<int> OfferedIcons(AfxDialogView& v)
    {
        // Each row's item data is an icon number, so the vector maps row index to icon.
        auto* box = static_cast<CListBox*>(v.Control(IDC_USER_SPORT_ICONS));
        std::vector<int> icons;
        for (int row = 0; row < box->GetCount(); ++row)
            icons.push_back((int)box->GetItemData(row));
        return icons;
    }
    // A result of -1 means the icon is not offered, which is how the tests show that an icon taken
    // by another sport is withheld.
    static int IconRow(AfxDialogView& v, int icon)
    {
        const std::vector<int> icons = OfferedIcons(v);
        for (size_t row = 0; row < icons.size(); ++row)
            if (icons[row] == icon)
                return (int)row;
        return -1;
    }

    CKiroDoc m_doc;
    BOOL m_modified = FALSE;
};

TEST_F(UserSportsTest, NineUsedSlotsLeaveNothingToCreateOrCopy)
{
    // There are nine names for kSlots slots, so the loop and the expected 9 rows assume kSlots is
    // 9. Icons 6 to 14 give each sport its own icon.
    const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
    for (int slot = 0; slot < DlgCtrlUserDefinedSport::kSlots; ++slot)
        Define(slot, names[slot], 6 + slot);
    Manager()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_USER_SPORTS_LIST), 9);
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_CREATE));
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "9 user-defined sport(s)");
        })
        .ClickRow(IDC_USER_SPORTS_LIST, 2)
        .Do([](AfxDialogView& v) {
            // With no free slot a copy has nowhere to go, so Copy stays off while Edit still works
            // on the selection.
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_COPY));
            EXPECT_TRUE(v.IsEnabled(IDC_MANAGE_EDIT));
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "9 user-defined sport(s), C selected");
        })
        // The Insert key opens no editor: an unexpected dialog would fail the test.
        .Key(IDC_USER_SPORTS_LIST, VK_INSERT)
        .Click(IDOK);
    Run();
    // Only OK was pressed and nothing was edited, so the document must report no change.
    EXPECT_FALSE(m_modified);
}

TEST_F(UserSportsTest, ANewSportTakesNoBuiltInOrUsedNameButItsCaseMayDiffer)
{
    Define(1, "Kayak", 7);
    Manager().Click(IDC_MANAGE_CREATE).Click(IDOK);
    // The editor refuses OK four times before accepting: first for the empty name, then for the
    // missing icon, then for the built-in name Running, then for the used name Kayak. The four
    // message boxes below are queued in that order, and the lower-case "running" is then accepted.
    Editor()
        .Click(IDOK)
        .SetText(IDC_USER_SPORT_NAME, "Running")
        .Click(IDOK)
        .Do([](AfxDialogView& v) {
            // Icon 7 is Kayak's.
            EXPECT_EQ(IconRow(v, 7), -1);
            EXPECT_EQ(OfferedIcons(v).size(), 15u);
        })
        .Do([](AfxDialogView& v) { static_cast<CListBox*>(v.Control(IDC_USER_SPORT_ICONS))->SetCurSel(IconRow(v, 9)); })
        .Click(IDOK)
        .SetText(IDC_USER_SPORT_NAME, "Kayak")
        .Click(IDOK)
        .SetText(IDC_USER_SPORT_NAME, "running")
        .Check(IDC_USER_SPORT_ALTITUDE)
        .Click(IDOK);
    m_driver.OnMessageBox("The sport must have a name.");
    m_driver.OnMessageBox("Error: Missing icon. You must select one icon from the list of icons.");
    m_driver.OnMessageBox("Duplicate sport found.\nPlease specify a unique name.");
    m_driver.OnMessageBox("Duplicate sport found.\nPlease specify a unique name.");
    Run();
    // Slot 1 holds Kayak, so the new sport goes into slot 0, the first free one.
    const VUserSport& made = m_doc.GetUserSportList(0).GetSport();
    EXPECT_EQ(made.GetName(), "running");
    EXPECT_EQ(made.GetIcon(), 9);
    EXPECT_TRUE(m_modified);
    // Its entry options follow the altitude field.
    const VEntryOptions* options = m_doc.GetEntryOptionList().GetByID(6);
    // The entry options looked up under ID 6 must exist and carry the altitude flag, because
    // Altitude was checked before the last OK.
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->TestFlag(VEntryOptions::FlagAltitude));
}

TEST_F(UserSportsTest, AnEditedSportKeepsItsOwnIconOnOffer)
{
    Define(0, "Kayak", 6);
    Define(1, "Canoe", 7);
    Manager().ClickRow(IDC_USER_SPORTS_LIST, 0).Click(IDC_MANAGE_EDIT).Click(IDOK);
    // While Kayak is edited, its own icon 6 stays offered and is selected at row 0, but Canoe's
    // icon 7 is withheld.
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(IconRow(v, 7), -1);
            EXPECT_EQ(IconRow(v, 6), 0);
            EXPECT_EQ(static_cast<CListBox*>(v.Control(IDC_USER_SPORT_ICONS))->GetCurSel(), 0);
            EXPECT_EQ(v.Text(IDC_USER_SPORT_NAME), "Kayak");
        })
        .Click(IDOK);
    Run();
    EXPECT_EQ(m_doc.GetUserSportList(0).GetSport().GetName(), "Kayak");
    // Pressing OK in the editor counts as a change even though the name and icon stay the same.
    EXPECT_TRUE(m_modified);
}

// A deleted sport's slot keeps its fields, and the editor opens a new sport there with them;
// Cancel leaves the slot free.
TEST_F(UserSportsTest, ASportMadeInTheSlotOfADeletedOneStartsWithItsFields)
{
    // old keeps referring to slot 0. After the delete that slot is free but still holds these
    // fields and the description.
    VUserSport& old = Define(0, "Kayak", 6, {VUserSport::fieldDistance, VUserSport::fieldTrail});
    old.SetDescription("On the lake");
    // Create is clicked twice. The first click opens the editor script that ends with Cancel, and
    // the second opens the script that names the sport Rowing; each Editor() call answers one
    // opening, in order.
    Manager()
        .ClickRow(IDC_USER_SPORTS_LIST, 0)
        .Click(IDC_MANAGE_DELETE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_USER_SPORTS_LIST), 0);
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_EDIT));
        })
        .Click(IDC_MANAGE_CREATE)
        .Click(IDC_MANAGE_CREATE)
        .Click(IDOK);
    Editor()
        .Do([](AfxDialogView& v) {
            // The name starts empty while the old fields and description are already filled in.
            EXPECT_EQ(v.Text(IDC_USER_SPORT_NAME), "");
            EXPECT_EQ(v.Checked(IDC_USER_SPORT_DISTANCE), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_USER_SPORT_TRAIL), BST_CHECKED);
            EXPECT_EQ(v.Text(IDC_USER_SPORT_DESCRIPTION), "On the lake");
        })
        .Click(IDCANCEL);
    Editor().SetText(IDC_USER_SPORT_NAME, "Rowing").SelectIndex(IDC_USER_SPORT_ICONS, 0).Click(IDOK);
    Run();
    const VUserSport& made = m_doc.GetUserSportList(0).GetSport();
    EXPECT_EQ(made.GetName(), "Rowing");
    // The trail flag and the description came from the deleted sport, not from this script.
    EXPECT_TRUE(made.TestFlag(VUserSport::fieldTrail));
    EXPECT_EQ(made.GetDescription(), "On the lake");
    // The trails are offered to the new sport.
    EXPECT_TRUE(m_doc.GetTrailList().HasSport(6));
}

TEST_F(UserSportsTest, CopyMakesANewSportUnderItsOwnName)
{
    // Type 8 gets a name so it appears in the editor's type list, and Kayak uses it through the
    // object field.
    m_doc.GetUserObjectList().SetTypeName(8, "Boats");
    VUserSport& kayak = Define(0, "Kayak", 6, {VUserSport::fieldObject});
    kayak.SetObjectType(8);
    Manager().ClickRow(IDC_USER_SPORTS_LIST, 0).Click(IDC_MANAGE_COPY).Click(IDOK);
    Editor()
        .Do([](AfxDialogView& v) {
            // The copy is a new sport, so Kayak's icon 6 is withheld from it. Its object type
            // comes from Kayak and is already selected.
            EXPECT_EQ(IconRow(v, 6), -1);
            EXPECT_EQ(v.Items(IDC_USER_SPORT_TYPES), std::vector<CString>{"Boats"});
            EXPECT_EQ(v.Selection(IDC_USER_SPORT_TYPES), 0);
        })
        .Click(IDOK)
        .SelectIndex(IDC_USER_SPORT_ICONS, 0)
        .Click(IDOK)
        .SetText(IDC_USER_SPORT_NAME, "Canoe")
        .Click(IDOK);
    // The copy has no icon of its own yet, and its name is taken.
    m_driver.OnMessageBox("Error: Missing icon. You must select one icon from the list of icons.");
    m_driver.OnMessageBox("Duplicate sport found.\nPlease specify a unique name.");
    Run();
    // The copy lands in slot 1, the first free one. Row 0 of the offered icons was icon 7 because
    // icon 6 is Kayak's, and the original keeps its icon.
    const VUserSport& copy = m_doc.GetUserSportList(1).GetSport();
    EXPECT_EQ(copy.GetName(), "Canoe");
    EXPECT_EQ(copy.GetIcon(), 7);
    EXPECT_EQ(copy.GetObjectType(), 8);
    EXPECT_EQ(kayak.GetIcon(), 6);
}

// Deleting the last sport of a type frees the type; the types after it stay on offer, and the
// free one is the next to be named.
TEST_F(UserSportsTest, TypesAfterAFreedOneStayOnOfferAndTheFreeOneIsNamedNext)
{
    // Types 9 to 11 are named and type 8 is not, so 8 is the free type that the New type button
    // names.
    VUserObjectList& types = m_doc.GetUserObjectList();
    types.SetTypeName(9, "Sleds");
    types.SetTypeName(10, "Boats");
    types.SetTypeName(11, "Skates");
    Define(0, "Kayak", 6, {VUserSport::fieldObject}).SetObjectType(10);
    Manager().ClickRow(IDC_USER_SPORTS_LIST, 0).Click(IDC_MANAGE_EDIT).Click(IDOK);
    Editor()
        .Do([](AfxDialogView& v) {
            // The list follows type number, and Boats, type 10, is selected at index 1.
            EXPECT_EQ(v.Items(IDC_USER_SPORT_TYPES), (std::vector<CString>{"Sleds", "Boats", "Skates"}));
            EXPECT_EQ(v.Selection(IDC_USER_SPORT_TYPES), 1);
        })
        .Click(IDC_USER_SPORT_NEW_TYPE)
        .Do([](AfxDialogView& v) {
            // Once the name dialog has named type 8 Kites, Kites is listed first, ahead of Sleds
            // (type 9), and Boats stays selected, now at index 2.
            EXPECT_EQ(v.Items(IDC_USER_SPORT_TYPES), (std::vector<CString>{"Kites", "Sleds", "Boats", "Skates"}));
            EXPECT_EQ(v.Selection(IDC_USER_SPORT_TYPES), 2);
            EXPECT_FALSE(v.IsEnabled(IDC_USER_SPORT_NEW_TYPE));
        })
        .Click(IDOK);
    m_driver.OnDialog(IDD_USER_OBJECT_NAME).SetText(IDC_USER_TYPE_NAME, "Kites").Click(IDOK);
    Run();
    EXPECT_TRUE(m_modified);

    // Saving, then opening into a second document, checks that the type name and the sport's type
    // survive the file and not only the document in memory.
    const CString path = (m_folder + "/types.kro").c_str();
    ASSERT_TRUE(m_doc.OnSaveDocument(path));
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.GetUserSportList(0).GetSport().GetObjectType(), 10);
    EXPECT_EQ(reopened.GetUserObjectList().GetTypeName(8), "Kites");
}

}   // namespace
