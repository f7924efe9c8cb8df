// The manage-dialog base on a small manager of named rides, driven as a user would: the count
// line and its endings, the four buttons with their keys and the double click, header sorting
// with ties in list order, new records owned until inserted, editing in place and on a working
// copy, and when the state items are read and written. A manager of parts that bikes carry shows
// what the equipment managers switch on: the view-all box, the count with the selected name,
// the status column and deleting attached records.
#include <functional>
#include <memory>

#include "core/VBaseList.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "equipment/VMaintenance.h"
#include "tests/support/list_test_support.h"
#include "tests/ui/ui_test_support.h"
#include "ui/CKiroManageDialog.h"

using namespace ui_test;

namespace {

// Dialog, control and string ids used by the dialog table and the managers below.
enum : UINT {
    IDD_MANAGE_TEST = 9711,
    IDD_MANAGE_EDIT_TEST = 9712,
    IDD_MANAGE_PARTS_TEST = 9713,
    IDC_VIEW_ALL = 1647,
    IDS_PART_ATTACHED = 9714,
    IDC_RIDES = 1579,
    IDC_RIDE_NAME = 1110,
};
// Store key of the managers' state. The tests read these items from it: 1 is the selected record
// id, 2 is the ascending flag, 3 is the sort column, 4 is the view-all box, and LIST_WIDTH_KEY is
// the width of column 0.
constexpr WORD kKey = 4999;

// The list on the left, the count line under it, the four buttons in a column, and Close as the
// default button.
const AfxDlgItem kManageItems[] = {
    {IDC_RIDES, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(0, 0, 1, 4)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(4, 0)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The ride editor: a name field with OK and Cancel.
const AfxDlgItem kEditItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_RIDE_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The rides layout with an added view-all check box, which PartManager names as its viewAllId.
const AfxDlgItem kPartItems[] = {
    {IDC_RIDES, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(0, 0, 1, 4)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(4, 0)},
    {IDC_VIEW_ALL, AfxCtl::CheckBox, "&View all parts", 0, AfxAt(5, 0)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_MANAGE_TEST, AfxDlgKind::Modal, "Rides", kManageItems, 300, 200),
    AFX_DIALOG_ENTRY(IDD_MANAGE_EDIT_TEST, AfxDlgKind::Modal, "Ride", kEditItems),
    AFX_DIALOG_ENTRY(IDD_MANAGE_PARTS_TEST, AfxDlgKind::Modal, "Parts", kPartItems, 300, 200),
};
// The count is taken from the array size, so adding an entry needs no other change.
const AfxDialogTable g_manageDialogs(kDialogs, (int)(sizeof(kDialogs) / sizeof(kDialogs[0])));

// Rides with a name and a length; the name is what the editor changes.
class Ride : public VBaseName {
public:
    Ride(LPCTSTR name, int km) : VBaseName(name), m_km(km) {}
    int m_km;
};

// The entry with a null name and width -1 ends the column list.
const ListColumnInfo kRideColumns[] = {
    {"Name", LVCFMT_LEFT, 120, "The ride"},
    {"Length", LVCFMT_RIGHT, 60, "Its length"},
    {nullptr, 0, -1, nullptr},
};

// Edits only the name. The name is written back to the record only in OnOK, so Cancel leaves the
// record as it was. It is handed either the listed record or the dialog's working copy.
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
    // The count format takes the number and then the plural ending, giving "3 rides" but "1 ride".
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

    // Read by IsShown. Rides shorter than this stay out of the rows but still count toward "out
    // of".
    int m_nMinKm = 0;   // shorter rides are not shown
    // Counts every editor run, whether it was accepted or cancelled.
    int m_nEditors = 0;
    // Shows whether the editor was given the listed record itself or a copy of it.
    const VBase* m_pLastEdited = nullptr;

protected:
    VBaseList* GetManagedList() const override { return &m_rides; }
    // Makes an empty ride for Create. For Copy it also takes the source's name and length, which
    // is why "Coast again" ends up with 62 km.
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
        // Only OK counts as an accepted edit.
        return editor.DoModal() == IDOK;
    }
    void TakeEdited(VBase& record, const VBase& copy) override
    {
        // With editCopy set, brings the values of the accepted working copy into the listed
        // record, which keeps its own id.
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
        // Names compare with strcmp and lengths by their difference. Airport and Hills both have
        // 41, so they compare as 0 and the dialog keeps them in list order.
        return column == 0 ? strcmp(a.GetName(), b.GetName()) : a.m_km - b.m_km;
    }

private:
    VBaseNameList& m_rides;
};

class ManageDialogTest : public UiTest {
protected:
    // The list keeps names in order, so it holds Airport, Coast, Hills whatever order they are
    // added in.
    void SetUp() override
    {
        UiTest::SetUp();
        Add("Coast", 62);
        Add("Hills", 41);
        Add("Airport", 41);
    }
    void TearDown() override
    {
        // The fixture deletes whatever records the list still holds, including ones the dialog
        // inserted.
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
    // The rows in the order the list view shows them, read from column 0.
    static std::vector<CString> Names(AfxDialogView& v)
    {
        std::vector<CString> names;
        for (int row = 0; row < v.RowCount(IDC_RIDES); ++row)
            names.push_back(v.RowText(IDC_RIDES, row, 0));
        return names;
    }
    // The records in list order, independent of how the dialog sorted its rows.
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
            // With nothing selected, only Create is enabled and the count has no selection part.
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
    // Row 1 in name order is Coast, and it stays the selection after Close.
    EXPECT_EQ(manager.GetSelected(), m_rides.FindByName("Coast"));

    // Rows a manager hides: the count goes on with " out of"; one row has no plural ending. The
    // ride chosen before is stored and chosen again.
    RideManager filtered(m_rides);
    // Only Coast (62 km) reaches 50, so one of the three rides is shown. Coast was stored by the
    // first run, so it is selected again.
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
        // Column 1 ascending gives Airport 41, Hills 41, Coast 62, with the tie kept in list
        // order.
        s.HeaderClick(IDC_RIDES, 1).Do([](AfxDialogView& v) {
            EXPECT_EQ(Names(v), (Texts{"Airport", "Hills", "Coast"}));
        });
        // A second click on the same column reverses the order, but the tied Airport and Hills
        // still keep list order.
        s.HeaderClick(IDC_RIDES, 1).Do([](AfxDialogView& v) {
            EXPECT_EQ(Names(v), (Texts{"Coast", "Airport", "Hills"}));
        });
        s.HeaderClick(IDC_RIDES, 0).Do([](AfxDialogView& v) {
            EXPECT_EQ(Names(v), (Texts{"Airport", "Coast", "Hills"}));
        });
        // Two more clicks bring column 1 back to descending. That is what Close stores: column 1
        // in item 3 and FALSE in item 2.
        s.HeaderClick(IDC_RIDES, 1).HeaderClick(IDC_RIDES, 1);
    });
    // Close keeps the last order: column 1 descending.
    EXPECT_EQ(m_store.GetInt(kKey, 3, -1), 1);
    EXPECT_FALSE(m_store.GetBool(kKey, 2, TRUE));

    // A new manager reads the stored sort and opens already in that order.
    RideManager again(m_rides);
    Run(again, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_EQ(Names(v), (Texts{"Coast", "Airport", "Hills"})); });
    });
}

TEST_F(ManageDialogTest, NewRecordsBelongToTheDialogUntilInserted)
{
    // The three editor scripts are used in order: Cancel for Insert, "Beach" for Create, and
    // "Coast again" for Copy.
    const WORD lastId = m_rides.GetLastID();
    RideManager manager(m_rides);
    m_driver.OnDialog(IDD_MANAGE_EDIT_TEST).SetText(IDC_RIDE_NAME, "Never").Click(IDCANCEL);
    m_driver.OnDialog(IDD_MANAGE_EDIT_TEST).SetText(IDC_RIDE_NAME, "Beach").Click(IDOK);
    m_driver.OnDialog(IDD_MANAGE_EDIT_TEST).SetText(IDC_RIDE_NAME, "Coast again").Click(IDOK);
    Run(manager, [](AfxDialogScript& s) {
        // The Insert key opens the editor for a new ride. Cancelling adds nothing, so the count
        // stays at 3.
        s.Key(IDC_RIDES, VK_INSERT).Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 rides"); });
        s.Click(IDC_MANAGE_CREATE).Do([](AfxDialogView& v) {
            EXPECT_EQ(Names(v), (Texts{"Airport", "Beach", "Coast", "Hills"}));
        });
        // Coast is row 2 both before and after the copy, because "Coast again" sorts after it.
        s.Select(IDC_RIDES, "Coast").Click(IDC_MANAGE_COPY).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_RIDES), 5);
            // The selection stays where it was.
            EXPECT_EQ(v.SelectedRows(IDC_RIDES), (std::vector<int>{2}));
        });
    });
    EXPECT_EQ(ListNames(), (Texts{"Airport", "Beach", "Coast", "Coast again", "Hills"}));
    // Only the two accepted records took new ids. The cancelled one took none.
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
        // The first pass renamed Hills, so each pass restores the name and its place in the list
        // before counting revisions.
        hills->SetName("Hills");
        m_rides.Reposition(hills);
        const int revision = hills->GetRevisionCount();
        RideManager manager(m_rides, ManageSaveOn::Close, c.editCopy);
        // The first editor, opened from the Edit button, is cancelled and changes nothing. The
        // second, opened by the double click on row 2, renames the ride to "Abbey".
        m_driver.OnDialog(IDD_MANAGE_EDIT_TEST).SetText(IDC_RIDE_NAME, "Abbey").Click(IDCANCEL);
        m_driver.OnDialog(IDD_MANAGE_EDIT_TEST).SetText(IDC_RIDE_NAME, "Abbey").Click(IDOK);
        Run(manager, [](AfxDialogScript& s) {
            s.Select(IDC_RIDES, "Hills").Click(IDC_MANAGE_EDIT).Do([](AfxDialogView& v) {
                EXPECT_EQ(Names(v), (Texts{"Airport", "Coast", "Hills"}));
            });
            s.DoubleClickRow(IDC_RIDES, 2).Do([](AfxDialogView& v) {
                // The renamed row moves to the top and stays selected.
                EXPECT_EQ(Names(v), (Texts{"Abbey", "Airport", "Coast"}));
                EXPECT_EQ(v.SelectedRows(IDC_RIDES), (std::vector<int>{0}));
            });
        });
        EXPECT_EQ(manager.m_nEditors, 2);
        // Without editCopy the editor gets the listed record itself. With it, the editor gets a
        // copy, and the record receives the result afterwards.
        EXPECT_EQ(manager.m_pLastEdited == hills, !c.editCopy);
        // The record itself keeps its id and moved to its new place in the list.
        EXPECT_EQ(hills->GetName(), "Abbey");
        EXPECT_EQ(hills->GetID(), hillsId);
        // Only the accepted edit counts as a revision, and the stored selection is the record's
        // unchanged id.
        EXPECT_EQ(hills->GetRevisionCount(), revision + 1);
        EXPECT_EQ(ListNames(), (Texts{"Abbey", "Airport", "Coast"}));
        EXPECT_EQ(m_store.GetWord(kKey, 1, 0), hillsId);
        EXPECT_TRUE(manager.IsModified());
    }
}

TEST_F(ManageDialogTest, DeleteAsksAndOnlyYesDeletes)
{
    RideManager manager(m_rides);
    // The question is built from DeleteNoun. The first answer is No and the second is Yes.
    m_driver.OnMessageBox("Do you want to delete\nthe selected ride?").Answer(IDNO);
    m_driver.OnMessageBox("Do you want to delete\nthe selected ride?").Answer(IDYES);
    Run(manager, [](AfxDialogScript& s) {
        // Answering No to the Delete key leaves all three rows.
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
    // The default of 99 makes sure that 0 was actually written for the deleted selection.
    EXPECT_EQ(m_store.GetWord(kKey, 1, 99), 0);
}

TEST_F(ManageDialogTest, StateIsReadOnOpeningAndWrittenAsTheSetupSays)
{
    const WORD coast = m_rides.FindByName("Coast")->GetID();
    // Stores Coast as the selection and column 0 descending as the sort, with column 0 150 wide.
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
                // The stored sort gives Hills, Coast, Airport, and Coast is selected at row 1.
                EXPECT_EQ(Names(v), (Texts{"Hills", "Coast", "Airport"}));
                EXPECT_EQ(v.SelectedRows(IDC_RIDES), (std::vector<int>{1}));
                EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 rides, 1 selected");
            });
            s.HeaderClick(IDC_RIDES, 1).ClickRow(IDC_RIDES, 0).ResizeColumn(IDC_RIDES, 0, 90);
        },
        IDCANCEL);
    // With saving on Close only, Escape writes none of the changes made in the run.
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
    // Escape stores the new state here: column 1, ascending, width 90, and Airport, which row 0
    // selected.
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

// ---- what the equipment managers switch on

std::vector<CString> Shown(AfxDialogView& v)
{
    // Same reading as Names, used with the parts list.
    std::vector<CString> names;
    for (int row = 0; row < v.RowCount(IDC_RIDES); ++row)
        names.push_back(v.RowText(IDC_RIDES, row, 0));
    return names;
}

// %1 is replaced by the bike the part is attached to.
const AfxStringEntry kPartStrings[] = {
    {IDS_PART_ATTACHED, "The part is on bike '%1'\nDelete it?"},
};

// A part that a bike may carry (the bike's name stands for the attachment) and may be disabled.
class Part : public VBaseName {
public:
    // An empty bike name means the part is not attached. IsActive reports the enabled flag.
    explicit Part(LPCTSTR name, LPCTSTR bike = "") : VBaseName(name), m_bike(bike) {}
    BOOL IsActive() const override { return m_enabled; }
    BOOL m_enabled = TRUE;
    CString m_bike;
};

// Column 1 is the status column that Setup names for double clicks.
const ListColumnInfo kPartColumns[] = {
    {"Name", LVCFMT_LEFT, 120, "The part"},
    {"Status", LVCFMT_LEFT, 60, "Enabled or not"},
    {nullptr, 0, -1, nullptr},
};

class PartManager : public CKiroManageDialog {
public:
    // The count names a single selection in quotes, the check box shows or hides disabled parts,
    // and a double click on column 1 flips enabled. Deleting a part also takes its id out of the
    // maintenance types of wheel kind, as the last test checks.
    static ManageSetup Setup()
    {
        ManageSetup setup;
        setup.listId = IDC_RIDES;
        setup.columns = kPartColumns;
        setup.storeKey = kKey;
        setup.countFormat = "%d part%s";
        setup.countNamesSelection = TRUE;
        setup.viewAllId = IDC_VIEW_ALL;
        setup.statusColumn = 1;
        setup.attachable = TRUE;
        setup.maintObjectKind = MaintKindWheel;
        return setup;
    }
    explicit PartManager(VBaseNameList& parts) : CKiroManageDialog(IDD_MANAGE_PARTS_TEST, Setup()), m_parts(parts) {}

    std::vector<CString> m_detached;
    int m_nEditors = 0;

protected:
    VBaseList* GetManagedList() const override { return &m_parts; }
    VBase* NewRecord(const VBase*) override { return new Part(""); }
    // Counts the call. Because the count stays positive it always reports a cancel, so a double
    // click on the name edits but changes nothing.
    BOOL RunEditor(VBase&, BOOL) override { return ++m_nEditors < 0; }
    CString RowText(const VBase& record, int column) const override
    {
        const auto& part = static_cast<const Part&>(record);
        return column == 0 ? part.GetName() : CString(part.m_enabled ? "Enabled" : "Disabled");
    }
    int CompareRows(const VBase& first, const VBase& second, int) const override
    {
        return strcmp(static_cast<const Part&>(first).GetName(), static_cast<const Part&>(second).GetName());
    }
    CString DeleteNoun() const override { return "part"; }
    CString StatusNoun() const override { return "Part"; }
    // Called by the status double click. The test sees each flip as one revision.
    void SetRecordEnabled(VBase& record, BOOL enabled) override { static_cast<Part&>(record).m_enabled = enabled; }
    CString AttachedTo(const VBase& record) const override { return static_cast<const Part&>(record).m_bike; }
    UINT DetachQuestion() const override { return IDS_PART_ATTACHED; }
    // Records the name and clears the bike, so AttachedTo returns empty for the part after this.
    void Detach(VBase& record) override
    {
        m_detached.push_back(static_cast<Part&>(record).GetName());
        static_cast<Part&>(record).m_bike.Empty();
    }

private:
    VBaseNameList& m_parts;
};

class EquipmentManageTest : public UiTest {
protected:
    // Rim is the only attached part. Names keep the list in order Chain, Hub, Rim.
    void SetUp() override
    {
        UiTest::SetUp();
        m_parts.Insert(new Part("Chain"));
        m_parts.Insert(new Part("Rim", "Racer"));
        m_parts.Insert(new Part("Hub"));
    }
    void TearDown() override
    {
        m_parts.DeleteAll();
        m_types.DeleteAll();
        UiTest::TearDown();
    }
    // Dereferences the lookup, so the name must exist.
    Part& Named(LPCTSTR name) { return *static_cast<Part*>(m_parts.FindByName(name)); }
    // Besides the store, deletion needs the setup's options, the maintenance types and the array
    // that receives deleted ids. All of them are wired before DoModal.
    void Run(PartManager& manager, const std::function<void(AfxDialogScript&)>& steps, UINT end = IDOK)
    {
        manager.m_pValues = &m_store;
        manager.m_pSetup = &m_setup;
        manager.m_pMaintTypes = &m_types;
        manager.m_pDeletedIds = &m_deleted;
        AfxDialogScript& script = m_driver.OnDialog(IDD_MANAGE_PARTS_TEST);
        steps(script);
        if (end == IDCANCEL)
            script.Escape();
        else
            script.Click(end);
        manager.DoModal();
    }

    // Registers the attached-part question for as long as the fixture lives.
    AfxStringTableRegistrar m_strings{AfxGetInstanceHandle(), kPartStrings};
    VBaseNameList m_parts;
    VMaintTypeList m_types;
    VValueList m_store;
    VSetup m_setup;
    // Ids of deleted parts, in the order of deletion.
    CWordArray m_deleted;
};

TEST_F(EquipmentManageTest, CountNamesTheSelectionAndTheViewAllBoxHidesDisabledParts)
{
    Named("Hub").m_enabled = FALSE;
    PartManager manager(m_parts);
    Run(manager, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            // With nothing stored, the box starts checked and all three parts are listed.
            EXPECT_EQ(v.Checked(IDC_VIEW_ALL), BST_CHECKED);
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 parts");
        });
        s.Select(IDC_RIDES, "Hub").Do([](AfxDialogView& v) {
            // With Hub, a disabled part, selected, the count names it and turns blue.
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 parts, \"Hub\" selected");
            EXPECT_EQ(v.TextColor(IDC_MANAGE_COUNT), RGB(0, 0, 192));
        });
        // Without the box the disabled part leaves the list and the selection, not the count.
        s.Check(IDC_VIEW_ALL, BST_UNCHECKED).Do([](AfxDialogView& v) {
            EXPECT_EQ(Shown(v), (Texts{"Chain", "Rim"}));
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 parts");
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_EDIT));
            EXPECT_EQ(v.TextColor(IDC_MANAGE_COUNT), GetSysColor(COLOR_HIGHLIGHTTEXT));
        });
    });
    // Item 4 stores the unchecked box. Changing the view alone does not modify anything.
    EXPECT_FALSE(m_store.GetBool(kKey, 4, TRUE));
    EXPECT_FALSE(manager.IsModified());

    // The box is read back; Escape keeps it as it was.
    PartManager again(m_parts);
    Run(
        again,
        [](AfxDialogScript& s) {
            s.Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_RIDES), 2); });
            s.Check(IDC_VIEW_ALL);
        },
        IDCANCEL);
    EXPECT_FALSE(m_store.GetBool(kKey, 4, TRUE));

    m_parts.DeleteAll();
    m_parts.Insert(new Part("Chain"));
    PartManager one(m_parts);
    Run(one, [](AfxDialogScript& s) {
        s.Select(IDC_RIDES, "Chain").Do([](AfxDialogView& v) {
            // One part gives the singular ending, followed by the quoted name.
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 part, \"Chain\" selected");
        });
    });
}

using list_test::DoubleClickCell;

TEST_F(EquipmentManageTest, StatusDoubleClickFlipsAndTellsOnlyWhenAnAttachedPartIsDisabled)
{
    // The box starts unchecked. The note has no answer set and is expected only once.
    m_store.SetBool(kKey, 4, FALSE);
    m_driver.OnMessageBox("Note: Part is attached to Racer.");
    const int revision = Named("Rim").GetRevisionCount();
    PartManager manager(m_parts);
    Run(manager, [this](AfxDialogScript& s) {
        // Hidden as it is disabled: the row and the selection go, the count stays.
        s.Select(IDC_RIDES, "Chain").Do([this](AfxDialogView& v) { DoubleClickCell(m_driver, v, IDC_RIDES, 0, 1); });
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(Shown(v), (Texts{"Hub", "Rim"}));
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 parts");
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_DELETE));
        });
        // Checking the box lists Chain, Hub, Rim, so Rim is row 2. Disabling it shows the note
        // because Rim is attached to Racer.
        s.Check(IDC_VIEW_ALL).Select(IDC_RIDES, "Rim").Do([this](AfxDialogView& v) {
            DoubleClickCell(m_driver, v, IDC_RIDES, 2, 1);
        });
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowText(IDC_RIDES, 2, 1), "Disabled");
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 parts, \"Rim\" selected");
            EXPECT_EQ(v.TextColor(IDC_MANAGE_COUNT), RGB(0, 0, 192));
        });
        // Enabling tells nothing; a double click on the name edits.
        s.Do([this](AfxDialogView& v) { DoubleClickCell(m_driver, v, IDC_RIDES, 2, 1); });
        s.Do([this](AfxDialogView& v) { DoubleClickCell(m_driver, v, IDC_RIDES, 2, 0); });
    });
    EXPECT_EQ(m_driver.MessageBoxes().size(), 1u);
    EXPECT_FALSE(Named("Chain").m_enabled);
    EXPECT_TRUE(Named("Rim").m_enabled);
    // Two flips count as two revisions, and only one note was shown.
    EXPECT_EQ(Named("Rim").GetRevisionCount(), revision + 2);
    EXPECT_EQ(manager.m_nEditors, 1);
    EXPECT_TRUE(manager.IsModified());
}

TEST_F(EquipmentManageTest, DeletingAnAttachedPartIsRefusedUnderIntegrityElseDetachesFirst)
{
    const WORD rim = Named("Rim").GetID();
    const WORD hub = Named("Hub").GetID();
    // A wheel-kind maintenance type holding the ids of Rim and Hub.
    auto* type = new VMaintType("Truing", FALSE, MaintKindWheel);
    type->AddObject(rim);
    type->AddObject(hub);
    m_types.Insert(type);

    m_setup.SetOption(VSetup::OptEnforceIntegrity, TRUE);
    // With integrity enforced, deleting the attached Rim is refused with this message, and the
    // manager is left unmodified.
    m_driver.OnMessageBox("Unable to delete the selected part 'Rim'\ndue to enforced database integrity.");
    PartManager refused(m_parts);
    Run(refused, [](AfxDialogScript& s) { s.Select(IDC_RIDES, "Rim").Click(IDC_MANAGE_DELETE); });
    EXPECT_EQ(m_parts.GetCount(), 3);
    EXPECT_FALSE(refused.IsModified());

    // No is the default of the manager's question.
    m_setup.SetOption(VSetup::OptEnforceIntegrity, FALSE);
    // The first question has no answer set, so it takes the default No and Rim stays. The second
    // is answered Yes.
    m_driver.OnMessageBox("The part is on bike 'Racer'\nDelete it?");
    m_driver.OnMessageBox("The part is on bike 'Racer'\nDelete it?").Answer(IDYES);
    m_driver.OnMessageBox("Do you want to delete the part?").Answer(IDYES);
    PartManager manager(m_parts);
    Run(manager, [](AfxDialogScript& s) {
        s.Select(IDC_RIDES, "Rim").Click(IDC_MANAGE_DELETE).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_RIDES), 3);
        });
        // Rim is detached and deleted. Hub is not attached, so its Delete key asks the plain
        // question, which is answered Yes.
        s.Click(IDC_MANAGE_DELETE).Select(IDC_RIDES, "Hub").Key(IDC_RIDES, VK_DELETE).Do([](AfxDialogView& v) {
            EXPECT_EQ(Shown(v), (Texts{"Chain"}));
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 part");
        });
    });
    // Only Rim needed detaching. Both ids are recorded in the order they were deleted, and both
    // were taken out of the maintenance type.
    EXPECT_EQ(manager.m_detached, (Texts{"Rim"}));
    EXPECT_EQ(m_deleted.GetSize(), 2);
    EXPECT_EQ(m_deleted[0], rim);
    EXPECT_EQ(m_deleted[1], hub);
    EXPECT_EQ(type->GetObjectIDs().GetSize(), 0);
    EXPECT_TRUE(manager.IsModified());
}

}   // namespace
