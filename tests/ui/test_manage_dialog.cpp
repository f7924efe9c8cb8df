// The manage-dialog base on a small manager of named rides, driven as a user would: the count
// line and its endings, the four buttons with their keys and the double click, header sorting
// with ties in list order, new records owned until inserted, editing in place and on a working
// copy, and when the state items are read and written.
#include <functional>
#include <memory>

#include "core/VBaseList.h"
#include "core/VValueList.h"
#include "tests/ui/ui_test_support.h"
#include "ui/CKiroManageDialog.h"

using namespace ui_test;

namespace {

enum : UINT {
    IDD_MANAGE_TEST = 9711,
    IDD_MANAGE_EDIT_TEST = 9712,
    IDC_RIDES = 1579,
    IDC_RIDE_NAME = 1110,
};
constexpr WORD kKey = 4999;

const AfxDlgItem kManageItems[] = {
    {IDC_RIDES, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(0, 0, 1, 4)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(4, 0)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

const AfxDlgItem kEditItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_RIDE_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_MANAGE_TEST, AfxDlgKind::Modal, "Rides", kManageItems, 300, 200),
    AFX_DIALOG_ENTRY(IDD_MANAGE_EDIT_TEST, AfxDlgKind::Modal, "Ride", kEditItems),
};
const AfxDialogTable g_manageDialogs(kDialogs, (int)(sizeof(kDialogs) / sizeof(kDialogs[0])));

// Rides with a name and a length; the name is what the editor changes.
class Ride : public VBaseName {
public:
    Ride(LPCTSTR name, int km) : VBaseName(name), m_km(km) {}
    int m_km;
};

const ListColumnInfo kRideColumns[] = {
    {"Name", LVCFMT_LEFT, 120, "The ride"},
    {"Length", LVCFMT_RIGHT, 60, "Its length"},
    {nullptr, 0, -1, nullptr},
};

class RideEditor : public CDialog {
public:
    explicit RideEditor(VBaseName& ride, CWnd* parent) : CDialog(IDD_MANAGE_EDIT_TEST, parent), m_ride(ride) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetDlgItemText(IDC_RIDE_NAME, m_ride.GetName());
        return TRUE;
    }
    void OnOK() override
    {
        CString name;
        GetDlgItemText(IDC_RIDE_NAME, name);
        m_ride.SetName(name);
        CDialog::OnOK();
    }
    VBaseName& m_ride;
};

class RideManager : public CKiroManageDialog {
public:
    static ManageSetup Setup(ManageSaveOn saveOn, BOOL editCopy)
    {
        ManageSetup setup;
        setup.listId = IDC_RIDES;
        setup.columns = kRideColumns;
        setup.storeKey = kKey;
        setup.saveOn = saveOn;
        setup.countFormat = "%d ride%s";
        setup.editCopy = editCopy;
        return setup;
    }
    RideManager(VBaseNameList& rides, ManageSaveOn saveOn = ManageSaveOn::Close, BOOL editCopy = FALSE)
        : CKiroManageDialog(IDD_MANAGE_TEST, Setup(saveOn, editCopy)), m_rides(rides)
    {
    }

    int m_nMinKm = 0;   // shorter rides are not shown
    int m_nEditors = 0;
    const VBase* m_pLastEdited = nullptr;

protected:
    VBaseList* GetManagedList() const override { return &m_rides; }
    VBase* NewRecord(const VBase* source) override
    {
        auto* ride = new Ride("", 0);
        if (source) {
            ride->SetName(static_cast<const Ride*>(source)->GetName());
            ride->m_km = static_cast<const Ride*>(source)->m_km;
        }
        return ride;
    }
    BOOL RunEditor(VBase& record, BOOL) override
    {
        ++m_nEditors;
        m_pLastEdited = &record;
        RideEditor editor(static_cast<VBaseName&>(record), this);
        return editor.DoModal() == IDOK;
    }
    void TakeEdited(VBase& record, const VBase& copy) override
    {
        static_cast<Ride&>(record).CopyValues(static_cast<const Ride&>(copy));
    }
    CString DeleteNoun() const override { return "ride"; }
    BOOL IsShown(const VBase& record) const override { return static_cast<const Ride&>(record).m_km >= m_nMinKm; }
    CString RowText(const VBase& record, int column) const override
    {
        const auto& ride = static_cast<const Ride&>(record);
        CString text;
        if (column == 0)
            return ride.GetName();
        text.Format("%d", ride.m_km);
        return text;
    }
    int CompareRows(const VBase& first, const VBase& second, int column) const override
    {
        const auto& a = static_cast<const Ride&>(first);
        const auto& b = static_cast<const Ride&>(second);
        return column == 0 ? strcmp(a.GetName(), b.GetName()) : a.m_km - b.m_km;
    }

private:
    VBaseNameList& m_rides;
};

class ManageDialogTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Add("Coast", 62);
        Add("Hills", 41);
        Add("Airport", 41);
    }
    void TearDown() override
    {
        m_rides.DeleteAll();
        UiTest::TearDown();
    }
    Ride* Add(LPCTSTR name, int km)
    {
        auto* ride = new Ride(name, km);
        m_rides.Insert(ride);
        return ride;
    }
    // Runs the manager with the steps; it ends with the given button.
    INT_PTR Run(RideManager& manager, const std::function<void(AfxDialogScript&)>& steps, UINT end = IDOK)
    {
        manager.m_pValues = &m_store;
        AfxDialogScript& script = m_driver.OnDialog(IDD_MANAGE_TEST);
        steps(script);
        if (end == IDCANCEL)
            script.Escape();
        else
            script.Click(end);
        return manager.DoModal();
    }
    static std::vector<CString> Names(AfxDialogView& v)
    {
        std::vector<CString> names;
        for (int row = 0; row < v.RowCount(IDC_RIDES); ++row)
            names.push_back(v.RowText(IDC_RIDES, row, 0));
        return names;
    }
    std::vector<CString> ListNames() const
    {
        std::vector<CString> names;
        for (POSITION pos = m_rides.GetHeadPosition(); pos;)
            names.push_back(VBaseNameList::NameAt(m_rides.GetNext(pos))->GetName());
        return names;
    }

    VBaseNameList m_rides;
    VValueList m_store;
};

using Texts = std::vector<CString>;

TEST_F(ManageDialogTest, CountLineAndButtonsFollowTheRowsAndTheSelection)
{
    RideManager manager(m_rides);
    Run(manager, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 rides");
            EXPECT_EQ(Names(v), (Texts{"Airport", "Coast", "Hills"}));
            for (UINT id : {IDC_MANAGE_COPY, IDC_MANAGE_EDIT, IDC_MANAGE_DELETE})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
            EXPECT_TRUE(v.IsEnabled(IDC_MANAGE_CREATE));
            EXPECT_EQ(v.TextColor(IDC_MANAGE_COUNT), GetSysColor(COLOR_HIGHLIGHTTEXT));
        });
        s.ClickRow(IDC_RIDES, 1).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 rides, 1 selected");
            for (UINT id : {IDC_MANAGE_COPY, IDC_MANAGE_EDIT, IDC_MANAGE_DELETE})
                EXPECT_TRUE(v.IsEnabled(id)) << id;
        });
    });
    EXPECT_EQ(manager.GetSelected(), m_rides.FindByName("Coast"));

    // Rows a manager hides: the count goes on with " out of"; one row has no plural ending. The
    // ride chosen before is stored and chosen again.
    RideManager filtered(m_rides);
    filtered.m_nMinKm = 50;
    Run(filtered, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 ride out of 3, 1 selected"); });
    });

    m_rides.DeleteAll();
    RideManager empty(m_rides);
    Run(empty, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "0 rides");
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_EDIT));
        });
        // Delete with nothing selected asks nothing.
        s.Key(IDC_RIDES, VK_DELETE);
    });
    EXPECT_FALSE(empty.IsModified());
}

TEST_F(ManageDialogTest, HeaderClicksSortWithTiesInListOrder)
{
    // List order is name order: Airport, Coast, Hills; Airport and Hills tie on length.
    RideManager manager(m_rides);
    Run(manager, [](AfxDialogScript& s) {
        s.HeaderClick(IDC_RIDES, 1).Do([](AfxDialogView& v) {
            EXPECT_EQ(Names(v), (Texts{"Airport", "Hills", "Coast"}));
        });
        s.HeaderClick(IDC_RIDES, 1).Do([](AfxDialogView& v) {
            EXPECT_EQ(Names(v), (Texts{"Coast", "Airport", "Hills"}));
        });
        s.HeaderClick(IDC_RIDES, 0).Do([](AfxDialogView& v) {
            EXPECT_EQ(Names(v), (Texts{"Airport", "Coast", "Hills"}));
        });
        s.HeaderClick(IDC_RIDES, 1).HeaderClick(IDC_RIDES, 1);
    });
    // Close keeps the last order: column 1 descending.
    EXPECT_EQ(m_store.GetInt(kKey, 3, -1), 1);
    EXPECT_FALSE(m_store.GetBool(kKey, 2, TRUE));

    RideManager again(m_rides);
    Run(again, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_EQ(Names(v), (Texts{"Coast", "Airport", "Hills"})); });
    });
}

TEST_F(ManageDialogTest, NewRecordsBelongToTheDialogUntilInserted)
{
    const WORD lastId = m_rides.GetLastID();
    RideManager manager(m_rides);
    m_driver.OnDialog(IDD_MANAGE_EDIT_TEST).SetText(IDC_RIDE_NAME, "Never").Click(IDCANCEL);
    m_driver.OnDialog(IDD_MANAGE_EDIT_TEST).SetText(IDC_RIDE_NAME, "Beach").Click(IDOK);
    m_driver.OnDialog(IDD_MANAGE_EDIT_TEST).SetText(IDC_RIDE_NAME, "Coast again").Click(IDOK);
    Run(manager, [](AfxDialogScript& s) {
        s.Key(IDC_RIDES, VK_INSERT).Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 rides"); });
        s.Click(IDC_MANAGE_CREATE).Do([](AfxDialogView& v) {
            EXPECT_EQ(Names(v), (Texts{"Airport", "Beach", "Coast", "Hills"}));
        });
        s.Select(IDC_RIDES, "Coast").Click(IDC_MANAGE_COPY).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_RIDES), 5);
            // The selection stays where it was.
            EXPECT_EQ(v.SelectedRows(IDC_RIDES), (std::vector<int>{2}));
        });
    });
    EXPECT_EQ(ListNames(), (Texts{"Airport", "Beach", "Coast", "Coast again", "Hills"}));
    EXPECT_EQ(m_rides.GetLastID(), lastId + 2);
    EXPECT_EQ(static_cast<Ride*>(m_rides.FindByName("Coast again"))->m_km, 62);
    EXPECT_TRUE(manager.IsModified());
}

TEST_F(ManageDialogTest, EditingInPlaceAndOnAWorkingCopy)
{
    Ride* hills = static_cast<Ride*>(m_rides.FindByName("Hills"));
    const WORD hillsId = hills->GetID();
    struct Case {
        BOOL editCopy;
    };
    for (Case c : {Case{FALSE}, Case{TRUE}}) {
        SCOPED_TRACE(c.editCopy);
        hills->SetName("Hills");
        m_rides.Reposition(hills);
        const int revision = hills->GetRevisionCount();
        RideManager manager(m_rides, ManageSaveOn::Close, c.editCopy);
        m_driver.OnDialog(IDD_MANAGE_EDIT_TEST).SetText(IDC_RIDE_NAME, "Abbey").Click(IDCANCEL);
        m_driver.OnDialog(IDD_MANAGE_EDIT_TEST).SetText(IDC_RIDE_NAME, "Abbey").Click(IDOK);
        Run(manager, [](AfxDialogScript& s) {
            s.Select(IDC_RIDES, "Hills").Click(IDC_MANAGE_EDIT).Do([](AfxDialogView& v) {
                EXPECT_EQ(Names(v), (Texts{"Airport", "Coast", "Hills"}));
            });
            s.DoubleClickRow(IDC_RIDES, 2).Do([](AfxDialogView& v) {
                EXPECT_EQ(Names(v), (Texts{"Abbey", "Airport", "Coast"}));
                EXPECT_EQ(v.SelectedRows(IDC_RIDES), (std::vector<int>{0}));
            });
        });
        EXPECT_EQ(manager.m_nEditors, 2);
        EXPECT_EQ(manager.m_pLastEdited == hills, !c.editCopy);
        // The record itself keeps its id and moved to its new place in the list.
        EXPECT_EQ(hills->GetName(), "Abbey");
        EXPECT_EQ(hills->GetID(), hillsId);
        EXPECT_EQ(hills->GetRevisionCount(), revision + 1);
        EXPECT_EQ(ListNames(), (Texts{"Abbey", "Airport", "Coast"}));
        EXPECT_EQ(m_store.GetWord(kKey, 1, 0), hillsId);
        EXPECT_TRUE(manager.IsModified());
    }
}

TEST_F(ManageDialogTest, DeleteAsksAndOnlyYesDeletes)
{
    RideManager manager(m_rides);
    m_driver.OnMessageBox("Do you want to delete\nthe selected ride?").Answer(IDNO);
    m_driver.OnMessageBox("Do you want to delete\nthe selected ride?").Answer(IDYES);
    Run(manager, [](AfxDialogScript& s) {
        s.Select(IDC_RIDES, "Coast").Key(IDC_RIDES, VK_DELETE).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_RIDES), 3);
        });
        s.Click(IDC_MANAGE_DELETE).Do([](AfxDialogView& v) {
            EXPECT_EQ(Names(v), (Texts{"Airport", "Hills"}));
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "2 rides");
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_DELETE));
        });
    });
    EXPECT_EQ(m_driver.MessageBoxes().size(), 2u);
    EXPECT_EQ(m_rides.FindByName("Coast"), nullptr);
    EXPECT_TRUE(manager.IsModified());
    EXPECT_EQ(m_store.GetWord(kKey, 1, 99), 0);
}

TEST_F(ManageDialogTest, StateIsReadOnOpeningAndWrittenAsTheSetupSays)
{
    const WORD coast = m_rides.FindByName("Coast")->GetID();
    m_store.SetWord(kKey, 1, coast);
    m_store.SetBool(kKey, 2, FALSE);
    m_store.SetInt(kKey, 3, 0);
    m_store.SetInt(kKey, LIST_WIDTH_KEY, 150);

    // Escape keeps the stored state although the user sorted and chose another row.
    RideManager escaped(m_rides);
    Run(
        escaped,
        [](AfxDialogScript& s) {
            s.Do([](AfxDialogView& v) {
                EXPECT_EQ(Names(v), (Texts{"Hills", "Coast", "Airport"}));
                EXPECT_EQ(v.SelectedRows(IDC_RIDES), (std::vector<int>{1}));
                EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 rides, 1 selected");
            });
            s.HeaderClick(IDC_RIDES, 1).ClickRow(IDC_RIDES, 0).ResizeColumn(IDC_RIDES, 0, 90);
        },
        IDCANCEL);
    EXPECT_EQ(m_store.GetWord(kKey, 1, 0), coast);
    EXPECT_FALSE(m_store.GetBool(kKey, 2, TRUE));
    EXPECT_EQ(m_store.GetInt(kKey, 3, -1), 0);
    EXPECT_EQ(m_store.GetInt(kKey, LIST_WIDTH_KEY, 0), 150);

    // A manager that keeps its state on any end writes it on Escape too.
    RideManager always(m_rides, ManageSaveOn::AnyEnd);
    Run(
        always,
        [](AfxDialogScript& s) {
            // Sorting moves the chosen row along and chooses no other.
            s.HeaderClick(IDC_RIDES, 1).Do([](AfxDialogView& v) {
                EXPECT_EQ(v.SelectedRows(IDC_RIDES), (std::vector<int>{2}));
            });
            s.ClickRow(IDC_RIDES, 0).ResizeColumn(IDC_RIDES, 0, 90);
        },
        IDCANCEL);
    EXPECT_EQ(m_store.GetInt(kKey, 3, -1), 1);
    EXPECT_TRUE(m_store.GetBool(kKey, 2, FALSE));
    EXPECT_EQ(m_store.GetInt(kKey, LIST_WIDTH_KEY, 0), 90);
    EXPECT_EQ(m_store.GetWord(kKey, 1, 0), m_rides.FindByName("Airport")->GetID());

    // A stored id of a record that is gone selects nothing.
    m_store.SetWord(kKey, 1, 777);
    RideManager gone(m_rides);
    Run(gone, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_TRUE(v.SelectedRows(IDC_RIDES).empty()); });
    });
    EXPECT_EQ(m_store.GetWord(kKey, 1, 99), 0);
}

}   // namespace
