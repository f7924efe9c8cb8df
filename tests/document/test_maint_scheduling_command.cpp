// "Maintenance s&cheduling..." from the Data entries menu and its keys, and the offer of the due
// schedules: from "Chec&k!", on a save with the check on save (not while the program is
// minimised), and after a new ride with the check on add, only for the ride's objects.
#include "document/CKiroDoc.h"
#include "equipment/VMaintSchedule.h"
#include "manage/equipment/DlgViewScheduleMaintenance.h"
#include "manage/equipment/MaintEntryIds.h"
#include "manage/equipment/ScheduleEditorIds.h"
#include "manage/equipment/SchedulingIds.h"
#include "tests/support/new_database_support.h"
#include "tests/support/list_test_support.h"
#include "ui/CKiroManageDialog.h"

namespace {

class MaintSchedulingCommandTest : public new_database_test::NewDatabaseTest {
protected:
    VBike* AddBike(LPCTSTR name)
    {
        auto* bike = new VBike(name);
        m_doc->GetBikeList().Insert(bike);
        return bike;
    }
    VMaintSchedule* AddSchedule(LPCTSTR name, int type, const VDate& start, const VBike* bike)
    {
        auto* schedule = new VMaintSchedule;
        schedule->SetName(name);
        schedule->SetType(type);
        schedule->SetObjectID(bike->GetID());
        schedule->SetStart(VDateTime(start, 0));
        m_doc->GetMaintScheduleList().Insert(schedule);
        return schedule;
    }
    void AddRide(const VBike* bike, int day, float km)
    {
        auto* ride = new VEntryBiking;
        ride->SetDateTime(VDateTime(VDate(day, 6, 2018), 10 * 3600.0f));
        ride->SetBlank(FALSE);
        ride->SetBikeID(bike->GetID());
        ride->SetDistance(km);
        m_doc->GetBikingEntryList().AddEntry(ride);
    }
    // The viewer's next run: its schedule names, then the rows' marks clicked and OK, or Cancel
    // without marks.
    void ExpectViewer(std::vector<CString> names, std::vector<int> marked = {}, bool addRecords = false)
    {
        AfxDialogScript& viewer = m_driver->OnDialog(IDD_VIEW_SCHEDULE_MAINTENANCE);
        viewer.Do([this, names, marked](AfxDialogView& v) {
            EXPECT_EQ(ScheduleNames(v), names);
            for (int row : marked)
                list_test::ClickCell(*m_driver, v, IDC_VIEW_SCHEDULE_LIST, row, DlgViewScheduleMaintenance::kStatusColumn);
        });
        if (addRecords)
            viewer.Check(IDC_VIEW_SCHEDULE_ADD_RECORDS);
        viewer.Click(marked.empty() ? IDCANCEL : IDOK);
    }
    static std::vector<CString> ScheduleNames(AfxDialogView& v)
    {
        std::vector<CString> names;
        for (int row = 0; row < v.RowCount(IDC_VIEW_SCHEDULE_LIST); ++row)
            names.push_back(v.RowText(IDC_VIEW_SCHEDULE_LIST, row, 1));
        return names;
    }
};

TEST_F(MaintSchedulingCommandTest, ASchedulePastItsDistanceIsOfferedOnOpenFromCheckAndOnSave)
{
    const AfxMenuItemState item = m_driver->MenuItem(Frame(), ID_DATA_MAINT_SCHEDULING);
    EXPECT_TRUE(item.enabled);
    EXPECT_EQ(item.text, "Maintenance s&cheduling...\tAlt+Ctrl+C");
    VBike* trek = AddBike("Trek");
    auto* chainType = new VMaintType("Chain", FALSE, MaintKindBike);
    m_doc->GetMaintTypeList().Insert(chainType);
    // The database is opened again below: its records are looked up by these.
    const WORD trekId = trek->GetID();
    const WORD chainTypeId = chainType->GetID();
    m_doc->GetSetup().SetOption(VSetup::OptCheckScheduleOnAdd, FALSE);

    // Made from the menu while no check is on: told so when made and when closing.
    const char* const checkingOff = "Note: Automatic checking of scheduled maintenances is not enabled.\nIf you want "
                                    "Kirovane to do this for you, you have to\nturn this function on in the General "
                                    "options, Maintenance scheduling tab..";
    m_driver->OnDialog(IDD_MAINT_SCHEDULING).Click(IDC_MANAGE_CREATE).Click(IDOK);
    m_driver->OnDialog(IDD_EDIT_MAINT_SCHEDULE)
        .SetText(IDC_SCHEDULE_EDIT_NAME, "Chain every 500")
        .Select(IDC_SCHEDULE_EDIT_OBJECT, "Trek")
        .Select(IDC_SCHEDULE_EDIT_MAINT_TYPE, "Chain")
        .Select(IDC_SCHEDULE_EDIT_SCHEDULING, "At distance, repeat")
        .SetText(IDC_SCHEDULE_EDIT_DISTANCE, "500")
        .SetDate(IDC_SCHEDULE_EDIT_DATE, 2018, 5, 1)
        .Click(IDOK);
    m_driver->OnMessageBox("Date is in the past.\nDo you want to continue?").Answer(IDYES);
    m_driver->OnMessageBox(checkingOff);
    m_driver->OnMessageBox(checkingOff);
    m_driver->ChooseMenu(Frame(), {"&Data entries", "Maintenance s&cheduling..."});
    auto* chain = static_cast<VMaintSchedule*>(m_doc->GetMaintScheduleList().FindByName("Chain every 500"));
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->GetType(), VMaintSchedule::typeAtDistanceRepeat);
    EXPECT_TRUE(m_doc->IsModified());
    AddRide(trek, 1, 300);
    AddRide(trek, 10, 220);

    // Opened with the check on load, it is offered with its distance.
    m_doc->GetSetup().SetOption(VSetup::OptCheckScheduleOnLoad, TRUE);
    const CString path = Path("schedules.kdb");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    m_app->m_bRecordOpens = false;
    m_driver->OnDialog(IDD_VIEW_SCHEDULE_MAINTENANCE)
        .Do([](AfxDialogView& v) {
            ASSERT_EQ(v.RowCount(IDC_VIEW_SCHEDULE_LIST), 1);
            EXPECT_EQ(v.RowText(IDC_VIEW_SCHEDULE_LIST, 0, 5), "520 km");
            EXPECT_EQ(v.RowText(IDC_VIEW_SCHEDULE_LIST, 0, 6), "Not done");
        })
        .Click(IDCANCEL);
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    AfxPumpPostedMessages();
    EXPECT_EQ(m_driver->DialogsRun().back(), (UINT)IDD_VIEW_SCHEDULE_MAINTENANCE);
    m_doc = dynamic_cast<CKiroDoc*>(Frame()->MDIGetActive()->GetActiveDocument());
    ASSERT_NE(m_doc, nullptr);
    chain = static_cast<VMaintSchedule*>(m_doc->GetMaintScheduleList().FindByName("Chain every 500"));
    ASSERT_NE(chain, nullptr);
    m_doc->GetSetup().SetOption(VSetup::OptCheckScheduleOnLoad, FALSE);

    // "Chec&k!" offers it too; by the keys.
    m_driver->OnDialog(IDD_MAINT_SCHEDULING).Click(IDC_SCHEDULING_CHECK).Click(IDOK);
    ExpectViewer({"Chain every 500"});
    m_driver->OnMessageBox(checkingOff);
    m_driver->PressKeys(Frame(), "Ctrl+Alt+C");
    EXPECT_EQ(m_driver->DialogsRun().back(), (UINT)IDD_VIEW_SCHEDULE_MAINTENANCE);
    EXPECT_EQ(chain->GetTimesDone(), 0);

    // Saved while the program is minimised, nothing is offered; else the marked schedule is done
    // and starts again now.
    m_doc->GetSetup().SetOption(VSetup::OptCheckScheduleOnSave, TRUE);
    Frame()->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(Frame()->IsIconic());
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    Frame()->ShowWindow(SW_RESTORE);
    ExpectViewer({"Chain every 500"}, {0}, true);
    m_driver->OnDialog(IDD_EDIT_MAINT_ENTRY)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MAINT_ENTRY_OBJECT), "Trek"); })
        .SetText(IDC_MAINT_ENTRY_DESCRIPTION, "New chain")
        .Click(IDOK);
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    ASSERT_EQ(m_doc->GetMaintEntryList().GetCount(), 1);
    const VMaintEntry* logged = VMaintEntryList::EntryAt(m_doc->GetMaintEntryList().GetHead());
    EXPECT_EQ(logged->GetObjectID(), trekId);
    EXPECT_TRUE(logged->HasType(chainTypeId));
    // Done once, restarted at the logged moment.
    EXPECT_EQ(chain->GetTimesDone(), 1);
    EXPECT_EQ(chain->GetStart(), logged->GetDateTime());
    {
        CKiroDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(path));
        const auto* stored = static_cast<const VMaintSchedule*>(reopened.GetMaintScheduleList().FindByName("Chain every 500"));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->GetTimesDone(), 1);
        EXPECT_FALSE(stored->TestFlag(VMaintSchedule::flagDone));
    }
    // Nothing is due any more: the save asks nothing.
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
}

TEST_F(MaintSchedulingCommandTest, ANewRideOffersOnlyTheDueSchedulesOfItsObjects)
{
    AddTrail("Lake");
    VBike* trek = AddBike("Trek");
    VBike* cube = AddBike("Cube");
    AddBike("BMC");
    AddSchedule("Trek service", VMaintSchedule::typeAtDate, VDate(1, 6, 2018), trek);
    AddSchedule("Cube service", VMaintSchedule::typeAtDate, VDate(1, 6, 2018), cube);
    ASSERT_TRUE(m_doc->GetSetup().IsOption(VSetup::OptCheckScheduleOnAdd));

    ExpectViewer({"Trek service"});
    RideThroughTheEntryManager("Trek", "Lake");
    // No schedule of this bike is due: nothing is offered.
    RideThroughTheEntryManager("BMC", "Lake");
    const std::vector<UINT> expected = {IDD_ENTRY_MANAGER, IDD_VIEW_SCHEDULE_MAINTENANCE, IDD_ENTRY_MANAGER};
    std::vector<UINT> run;
    for (UINT id : m_driver->DialogsRun())
        if (id == IDD_ENTRY_MANAGER || id == IDD_VIEW_SCHEDULE_MAINTENANCE)
            run.push_back(id);
    EXPECT_EQ(run, expected);
}

} // namespace
