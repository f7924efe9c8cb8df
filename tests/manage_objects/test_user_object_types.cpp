// The user-defined object types: the manager's rows, counts and renaming, and the name dialog's
// checks.
#include <string>
#include <tuple>
#include <vector>

#include "core/VValueList.h"
#include "equipment/VUserObject.h"
#include "log/VUserSport.h"
#include "manage/objects/DlgConfigUserdefinedObject.h"
#include "manage/objects/DlgCtrlUserObjects.h"
#include "manage/objects/UserObjectTypesIds.h"
#include "tests/manage_objects/objects_test_support.h"

using namespace objects_test;

namespace {

// Fixture that fills a list with two named object types and their objects, and binds sports to
// them. It then runs the type manager against that data.
class UserObjectTypesTest : public ObjectPageTest {
protected:
    void SetUp() override
    {
        ObjectPageTest::SetUp();
        m_types.SetTypeName(9, "Kayaks");
        m_types.SetTypeName(10, "Paddles");
        // Kayaks: two objects of two sports; paddles: one; three entries refer to kayaks.
        for (auto [type, sport] : {std::pair{9, 6}, {9, 7}, {10, 6}}) {
            auto* object = new VUserObject(sport);
            object->SetObjectType(type);
            m_types.Insert(object);
        }
        m_types.SetKindUsage(9, 3);
        // Two sports use kayaks; a deleted sport and one that stopped using its object name
        // paddles.
        for (auto [slot, icon, uses, type] : {std::tuple{0, 6, TRUE, 9}, {1, 7, TRUE, 9},
                                              {2, VUserSport::NoIcon, TRUE, 10}, {3, 8, FALSE, 10}}) {
            m_sports[slot].SetIcon(icon);
            m_sports[slot].SetFlag(VUserSport::fieldObject, uses);
            m_sports[slot].SetObjectType((WORD)type);
        }
    }
    void TearDown() override
    {
        // The list owns the objects inserted with new, so they are freed here.
        m_types.DeleteAll();
        ObjectPageTest::TearDown();
    }

    // Runs the manager with the script; returns whether it reported a change.
    BOOL RunManager(const std::function<void(AfxDialogScript&)>& script)
    {
        DlgCtrlUserObjects dialog;
        dialog.m_pUserObjects = &m_types;
        dialog.m_pValues = &m_values;
        for (int slot = 0; slot < DlgCtrlUserObjects::kUserSports; ++slot)
            dialog.m_pUserSports[slot] = &m_sports[slot];
        script(m_driver.OnDialog(IDD_USER_OBJECT_TYPES));
        dialog.DoModal();
        return dialog.IsChanged();
    }
    // The name dialog's script after Edit on the manager's row: types the name and presses OK.
    AfxDialogScript& Rename(const char* oldName, const char* name)
    {
        // Registers the script for the name dialog, which opens from inside the manager's Edit.
        // The caller must start that edit itself.
        return m_driver.OnDialog(IDD_USER_OBJECT_NAME)
            .Do([=](AfxDialogView& v) {
                EXPECT_EQ(v.Caption(), "User-defined object");
                EXPECT_EQ(v.Text(IDC_USER_TYPE_NAME), oldName);
            })
            .SetText(IDC_USER_TYPE_NAME, name)
            .Click(IDOK);
    }

    VUserObjectList m_types;
    VValueList m_values;
    VUserSport m_sports[DlgCtrlUserObjects::kUserSports];
};

TEST_F(UserObjectTypesTest, ListsTheDefinedTypesWithTheirCounts)
{
    EXPECT_FALSE(RunManager([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Caption(), "User-defined object types");
             EXPECT_EQ(v.Columns(IDC_USER_TYPES_LIST), (std::vector<CString>{"Name", "Count", "Ref."}));
             ASSERT_EQ(v.RowCount(IDC_USER_TYPES_LIST), 2);
             // "Count" is the number of objects of the type, 2 here. This is not the 3 set through
             // SetKindUsage.
             EXPECT_EQ(v.Row(IDC_USER_TYPES_LIST, 0), (std::vector<CString>{"Kayaks", "2", "2"}));
             EXPECT_EQ(v.Row(IDC_USER_TYPES_LIST, 1), (std::vector<CString>{"Paddles", "1", "0"}));
             EXPECT_FALSE(v.IsEnabled(IDC_USER_TYPES_EDIT));
         })
            .ResizeColumn(IDC_USER_TYPES_LIST, 0, 170)
            .Click(IDOK);
    }));
    // OK stores the first column's width in the value list, under item 32000 of the manager's key.
    EXPECT_EQ(m_values.GetInt(DlgCtrlUserObjects::kStoreKey, 32000, 0), 170);

    // Escape keeps the widths as they were.
    RunManager([](AfxDialogScript& s) { s.ResizeColumn(IDC_USER_TYPES_LIST, 0, 90).Escape(); });
    EXPECT_EQ(m_values.GetInt(DlgCtrlUserObjects::kStoreKey, 32000, 0), 170);

    // With no value list or sports wired and an empty type list, the manager shows no rows and
    // Edit stays disabled.
    VUserObjectList none;
    DlgCtrlUserObjects empty;
    empty.m_pUserObjects = &none;
    m_driver.OnDialog(IDD_USER_OBJECT_TYPES)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_USER_TYPES_LIST), 0);
            EXPECT_FALSE(v.IsEnabled(IDC_USER_TYPES_EDIT));
        })
        .Click(IDOK);
    empty.DoModal();
}

// "Ref." counts the sports that use the type as they are when the list shows it.
TEST_F(UserObjectTypesTest, RefCountsTheSportsOfTheTypeAsTheyAreNow)
{
    // The sports are changed only after the fixture's setup, and each count follows its current
    // state. Losing its icon drops kayaks to 1, and turning on the object field raises paddles to
    // 1.
    m_sports[1].SetIcon(VUserSport::NoIcon);
    m_sports[3].SetFlag(VUserSport::fieldObject, TRUE);
    RunManager([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.RowText(IDC_USER_TYPES_LIST, 0, 2), "1");
             EXPECT_EQ(v.RowText(IDC_USER_TYPES_LIST, 1, 2), "1");
         })
            .Click(IDOK);
    });
}

TEST_F(UserObjectTypesTest, RenamingKeepsTheRowSelected)
{
    EXPECT_TRUE(RunManager([this](AfxDialogScript& s) {
        s.ClickRow(IDC_USER_TYPES_LIST, 0).Click(IDC_USER_TYPES_EDIT);
        Rename("Kayaks", "Canoes");
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.RowText(IDC_USER_TYPES_LIST, 0, 0), "Canoes");
             // After the rename, row 0 is still selected, so Edit stays usable.
             EXPECT_EQ(v.SelectedRows(IDC_USER_TYPES_LIST), (std::vector<int>{0}));
             EXPECT_TRUE(v.IsEnabled(IDC_USER_TYPES_EDIT));
         })
            .Click(IDOK);
    }));
    EXPECT_EQ(m_types.GetTypeName(9), "Canoes");
}

TEST_F(UserObjectTypesTest, TheNameMustBeGivenAndUniqueAmongAllTypes)
{
    // (typed, message shown, renamed)
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"", "The object type must have a name.", false},
        {"Bikes", "Duplicate object type found.\nPlease specify a unique name.", false},
        {"Paddles", "Duplicate object type found.\nPlease specify a unique name.", false},
        {"Kayaks", nullptr, false},   // unchanged: no change reported
        {"bikes", nullptr, true},
    };
    for (auto [typed, message, renamed] : cases) {
        SCOPED_TRACE(typed);
        // A rename from an earlier case persists in the list, so the name is reset before each
        // run.
        m_types.SetTypeName(9, "Kayaks");
        const BOOL changed = RunManager([&](AfxDialogScript& s) {
            s.DoubleClickRow(IDC_USER_TYPES_LIST, 0);
            AfxDialogScript& name = Rename("Kayaks", typed);
            if (message) {
                Box(message);
                // After the refusal, the focus is back in the name field. The name dialog is then
                // closed with Cancel, so the old name stays.
                name.Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_USER_TYPE_NAME); }).Answer(IDCANCEL);
            }
            s.Click(IDOK);
        });
        // A change is reported only for an actual rename. Retyping "Kayaks" reports none.
        EXPECT_EQ(changed != FALSE, renamed);
        EXPECT_EQ(m_types.GetTypeName(9), renamed ? CString(typed) : CString("Kayaks"));
    }
}

} // namespace
