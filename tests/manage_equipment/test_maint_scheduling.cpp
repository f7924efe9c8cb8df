// "Maintenance scheduling" and "Schedule maintenance viewer": the rows and their counts, several
// selected rows, Purge and Check, the note about checking that is off; in the viewer the due
// and pre-warned schedules, marking them done, Cancel, and the lines "View..." shows.
#include "document/CKiroDoc.h"
#include "equipment/VShoe.h"
#include "manage/equipment/DlgCtrlMaintenanceScheduling.h"
#include "manage/equipment/DlgViewScheduleMaintenance.h"
#include "manage/equipment/ScheduleEditorIds.h"
#include "manage/equipment/SchedulingIds.h"
#include "tests/manage_equipment/equipment_test_support.h"
#include "ui/DlgViewTextStrings.h"

using namespace equipment_test;

namespace {

// The exact note shown with MB_OK when automatic checking is off. The driver matches it character
// for character, so it must stay exactly as the dialog prints it, trailing dots included.
constexpr char kCheckingOff[] = "Note: Automatic checking of scheduled maintenances is not enabled.\nIf you want Kirovane "
                                "to do this for you, you have to\nturn this function on in the General options, "
                                "Maintenance scheduling tab..";

// The document's lists with a fixed today, 21 June 2018.
class SchedulingTest : public objects_test::ObjectPageTest {
protected:
    // The base SetUp runs first. The clock is then pinned to 21 June 2018, so every "days" column,
    // every due test and VDate::Today() below stay fixed. The tests change options through
    // m_doc.GetSetup(), not through m_setup.
    void SetUp() override
    {
        ObjectPageTest::SetUp();
        AfxClockSetFake(core_test::LocalMoment(2018, 6, 21));
        m_doc.GetSetup() = m_setup;
        m_trek = new VBike("Trek");
        m_doc.GetBikeList().Insert(m_trek);
        // A maintenance type that is not built in and belongs to bikes. Every schedule made by
        // AddSchedule refers to it, so the viewer's "Chain" column and the "Maint. desc." line
        // both come from it.
        m_chain = new VMaintType("Chain", FALSE, MaintKindBike);
        m_chain->SetDescription("New chain");
        m_doc.GetMaintTypeList().Insert(m_chain);
    }
    void TearDown() override
    {
        // The fake clock is reset before the base TearDown, so nothing that runs later sees 21
        // June 2018.
        AfxClockReset();
        ObjectPageTest::TearDown();
    }

    // Builds a schedule of m_chain whose start is midnight (time 0) of the given date and inserts
    // it into the document's list. objectId is not checked, so an ID with no object (such as 99)
    // gives a schedule on a gone object.
    VMaintSchedule* AddSchedule(LPCTSTR name, int type, const VDate& start, WORD objectId, int kind = MaintKindBike)
    {
        auto* schedule = new VMaintSchedule;
        schedule->SetName(name);
        schedule->SetType(type);
        schedule->SetObjectKind(kind);
        schedule->SetObjectID(objectId);
        schedule->SetMaintTypeID(m_chain->GetID());
        schedule->SetStart(VDateTime(start, 0));
        m_doc.GetMaintScheduleList().Insert(schedule);
        return schedule;
    }
    // Adds a ride on Trek at 10:00 (10 * 3600 seconds) of the given June 2018 day. The ride is
    // marked not blank, so its distance counts toward Trek's distance schedules.
    void AddRide(int day, float km)
    {
        auto* ride = new VEntryBiking;
        ride->SetDateTime(VDateTime(VDate(day, 6, 2018), 10 * 3600.0f));
        ride->SetBlank(FALSE);
        ride->SetBikeID(m_trek->GetID());
        ride->SetDistance(km);
        m_doc.GetBikingEntryList().AddEntry(ride);
    }

    CKiroDoc m_doc;
    VBike* m_trek = nullptr;
    VMaintType* m_chain = nullptr;
};

// ---- the viewer

class ScheduleViewerTest : public SchedulingTest {
protected:
    // Worked state for the viewer. Rides of 300 km on 1 June and 220 km on 10 June make 520 km,
    // which passes the 500 km interval of the schedule started 1 May. Service was due 11 June, ten
    // days before the fake today. Wax falls 4 days ahead, inside its 7-day pre-warning. Tires on 1
    // August is outside every window.
    void SetUp() override
    {
        SchedulingTest::SetUp();
        AddRide(1, 300);
        AddRide(10, 220);
        m_distance = AddSchedule("Chain every 500", VMaintSchedule::typeAtDistanceRepeat, VDate(1, 5, 2018), m_trek->GetID());
        m_distance->SetIntervalDistance(500);
        // Ten days past, on a bike that is gone.
        m_date = AddSchedule("Service", VMaintSchedule::typeAtDate, VDate(11, 6, 2018), 99);
        m_soon = AddSchedule("Wax", VMaintSchedule::typeAtDate, VDate(25, 6, 2018), m_trek->GetID());
        m_soon->SetFlag(VMaintSchedule::flagPreWarning, TRUE);
        m_soon->SetWarning(7);
        m_later = AddSchedule("Tires", VMaintSchedule::typeAtDate, VDate(1, 8, 2018), m_trek->GetID());
        // Three pending schedules: the distance one, Service and Wax. Tires is not counted, and
        // the viewer lists exactly these three.
        ASSERT_EQ(m_doc.CountPendingMaintenance(0, nullptr, 0), 3);
    }
    // The steps are registered for IDD_VIEW_SCHEDULE_MAINTENANCE before DoModal, so the driver
    // plays them once the viewer opens. The viewer reads the schedules through the document set
    // here.
    INT_PTR Run(DlgViewScheduleMaintenance& viewer, const std::function<void(AfxDialogScript&)>& steps)
    {
        viewer.SetDocument(&m_doc);
        steps(m_driver.OnDialog(IDD_VIEW_SCHEDULE_MAINTENANCE));
        return viewer.DoModal();
    }
    // Clicks the status cell of a row. For a due row this toggles "Done" and "Not done"; other
    // cells only select the row.
    void ClickStatus(AfxDialogView& v, int row)
    {
        list_test::ClickCell(m_driver, v, IDC_VIEW_SCHEDULE_LIST, row, DlgViewScheduleMaintenance::kStatusColumn);
    }

    VMaintSchedule* m_distance = nullptr;
    VMaintSchedule* m_date = nullptr;
    VMaintSchedule* m_soon = nullptr;
    VMaintSchedule* m_later = nullptr;
};

TEST_F(ScheduleViewerTest, DueRowsAreMarkedDoneByTheirStatusButPreWarnedOnesAreNot)
{
    DlgViewScheduleMaintenance viewer;
    const INT_PTR result = Run(viewer, [this](AfxDialogScript& s) {
        s.Do([this](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Schedule maintenance viewer");
            // Only three rows appear: Tires is neither due nor pre-warned.
            ASSERT_EQ(v.RowCount(IDC_VIEW_SCHEDULE_LIST), 3);
            // The distance row is dated 10.06.18, the ride day on which the total reached 500 km,
            // and it shows the 520 km reached.
            EXPECT_EQ(v.Row(IDC_VIEW_SCHEDULE_LIST, 0),
                      (std::vector<CString>{"10.06.18", "Chain every 500", "At distance, repeat", "Chain", "Trek",
                                            "520 km", "Not done"}));
            // The bike of this one is gone.
            EXPECT_EQ(v.Row(IDC_VIEW_SCHEDULE_LIST, 1),
                      (std::vector<CString>{"11.06.18", "Service", "At date", "Chain", "", "10 days", "Not done"}));
            // A pre-warned row has no execution date ("--"). Its remaining time shows as negative,
            // -4 days for 25 June against 21 June.
            EXPECT_EQ(v.Row(IDC_VIEW_SCHEDULE_LIST, 2),
                      (std::vector<CString>{"--", "Wax", "At date", "Chain", "Trek", "-4 days", "Soon"}));
            // Before any row is marked or selected, OK, "add records" and View are all disabled.
            for (UINT id : {(UINT)IDOK, (UINT)IDC_VIEW_SCHEDULE_ADD_RECORDS, (UINT)IDC_VIEW_SCHEDULE_VIEW})
                EXPECT_FALSE(v.IsEnabled(id)) << id;

            // Clicking the status of a pre-warned row does not mark it. It only selects the row,
            // which is enough to enable View but not OK.
            ClickStatus(v, 2);
            EXPECT_EQ(v.RowText(IDC_VIEW_SCHEDULE_LIST, 2, 6), "Soon");
            EXPECT_FALSE(v.IsEnabled(IDOK));
            EXPECT_TRUE(v.IsEnabled(IDC_VIEW_SCHEDULE_VIEW));
            // Marking a due row enables OK and "add records". Clicking it again, just below,
            // disables both, so they stay enabled only while some row is marked.
            ClickStatus(v, 0);
            EXPECT_EQ(v.RowText(IDC_VIEW_SCHEDULE_LIST, 0, 6), "Done");
            EXPECT_TRUE(v.IsEnabled(IDOK));
            EXPECT_TRUE(v.IsEnabled(IDC_VIEW_SCHEDULE_ADD_RECORDS));
            ClickStatus(v, 0);
            EXPECT_EQ(v.RowText(IDC_VIEW_SCHEDULE_LIST, 0, 6), "Not done");
            EXPECT_FALSE(v.IsEnabled(IDOK));
            EXPECT_FALSE(v.IsEnabled(IDC_VIEW_SCHEDULE_ADD_RECORDS));
            // A click elsewhere in the row only selects it.
            list_test::ClickCell(m_driver, v, IDC_VIEW_SCHEDULE_LIST, 1, 1);
            EXPECT_EQ(v.RowText(IDC_VIEW_SCHEDULE_LIST, 1, 6), "Not done");
            // The only row left marked is Service, which is why only m_date is marked after OK.
            ClickStatus(v, 1);
        });
        // The box is checked on the viewer's last step, so IsAddingRecords reports it after OK.
        s.Check(IDC_VIEW_SCHEDULE_ADD_RECORDS).Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(viewer.IsAddingRecords());
    EXPECT_TRUE(m_date->IsMarked());
    EXPECT_FALSE(m_distance->IsMarked());
    EXPECT_FALSE(m_soon->IsMarked());
    EXPECT_FALSE(m_later->IsMarked());
}

TEST_F(ScheduleViewerTest, CancelUnmarksEveryScheduleAndViewShowsItsData)
{
    DlgViewScheduleMaintenance viewer;
    std::vector<std::vector<CString>> shown;
    // Two text-viewer runs are queued, one for each View click. Each saves the listed lines into
    // shown, in the order the views open.
    for (int i = 0; i < 2; ++i)
        m_driver.OnDialog(IDD_VIEW_TEXT_STRINGS)
            .Do([&shown](AfxDialogView& v) {
                EXPECT_EQ(v.Caption(), "Schedule maintenance entry data");
                shown.push_back(v.Items(IDC_VIEW_TEXT_LIST));
            })
            .Click(IDOK);
    const INT_PTR result = Run(viewer, [this](AfxDialogScript& s) {
        s.Do([this](AfxDialogView& v) {
            ClickStatus(v, 0);
            ClickStatus(v, 1);
        });
        // The first View shows Service, the row last clicked above. Clicking row 2 then makes the
        // second View show Wax. Cancel ends the viewer.
        s.Click(IDC_VIEW_SCHEDULE_VIEW).ClickRow(IDC_VIEW_SCHEDULE_LIST, 2).Click(IDC_VIEW_SCHEDULE_VIEW).Click(IDCANCEL);
    });
    // Cancel clears the marks set by the two status clicks.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(m_distance->IsMarked());
    EXPECT_FALSE(m_date->IsMarked());
    // Created and Modified stamps come from the fake clock, because the schedules were made in
    // SetUp while it was pinned.
    const CString today = VDate::Today().Format(m_setup.GetDateFormatString());
    ASSERT_EQ(shown.size(), 2u);
    // "Object:" is empty because object 99 has no bike.
    EXPECT_EQ(shown[0], (std::vector<CString>{"Name:\tService", "Type:\tAt date", "Created:\t" + today,
                                              "Modified:\t" + today, "", "Exec. date:\t11.06.18",
                                              "Maint. type:\tChain", "Maint. desc.:\tNew chain", "Object:\t"}));
    EXPECT_EQ(shown[1][5], "Pre-warning");
    EXPECT_EQ(shown[1][8], "Object:\tTrek");
}

// ---- the manager

class SchedulingManagerTest : public SchedulingTest {
protected:
    // The maintenance-check hook is replaced by a lambda that only counts calls. It expects a
    // check over the whole document with no object list, no report of "none", no time and no
    // entry. OK is appended after the caller's steps, so every run ends through OK.
    INT_PTR Run(DlgCtrlMaintenanceScheduling& manager, const std::function<void(AfxDialogScript&)>& steps)
    {
        manager.SetDocument(&m_doc);
        manager.m_checkMaintenanceList = [this](CDocument* doc, int count, const CKiroDoc::XMaintObjectRef* refs,
                                               BOOL reportNone, const VDateTime* time, WORD entryId) {
            EXPECT_EQ(doc, &m_doc);
            EXPECT_EQ(count, 0);
            EXPECT_EQ(refs, nullptr);
            EXPECT_FALSE(reportNone);
            EXPECT_EQ(time, nullptr);
            EXPECT_EQ(entryId, 0);
            ++m_checks;
        };
        AfxDialogScript& script = m_driver.OnDialog(IDD_MAINT_SCHEDULING);
        steps(script);
        script.Click(IDOK);
        return manager.DoModal();
    }

    int m_checks = 0;
};

TEST_F(SchedulingManagerTest, TwoSelectedRowsLeaveOnlyDeleteWhichTakesTheFocusedOne)
{
    // With checking on load turned on, closing the manager shows no note about checking being off.
    m_doc.GetSetup().SetOption(VSetup::OptCheckScheduleOnLoad, TRUE);
    auto* ski = new VSki("Fischer");
    m_doc.GetSkiList().Insert(ski);
    AddSchedule("Chain every 500", VMaintSchedule::typeAtDistanceRepeat, VDate(1, 5, 2018), m_trek->GetID());
    AddSchedule("Service", VMaintSchedule::typeAtDate, VDate(11, 6, 2018), 99);
    // A ski schedule counted by time. Its type reads "At Time" with a capital T in the list.
    AddSchedule("Wax", VMaintSchedule::typeAtTime, VDate(11, 6, 2018), ski->GetID(), MaintKindSki);
    // Answers Yes to the one delete confirmation this test expects.
    m_driver.OnMessageBox("Do you want to delete\nthe selected schedule maintenances?").Answer(IDYES);
    DlgCtrlMaintenanceScheduling manager;
    Run(manager, [this](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Maintenance scheduling");
            EXPECT_EQ(v.Columns(IDC_SCHEDULING_LIST), (std::vector<CString>{"Name", "Object", "Type"}));
            // By the object, descending: the gone bike's empty name last.
            EXPECT_EQ(Column(v, IDC_SCHEDULING_LIST, 1), (std::vector<CString>{"Trek", "Fischer", ""}));
            EXPECT_EQ(Column(v, IDC_SCHEDULING_LIST, 2),
                      (std::vector<CString>{"At distance, repeat", "At Time", "At date"}));
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 maintenance scheduling entries");
            // Purge and Check are enabled because the list is not empty.
            EXPECT_TRUE(v.IsEnabled(IDC_SCHEDULING_PURGE));
            EXPECT_TRUE(v.IsEnabled(IDC_SCHEDULING_CHECK));
        });
        // A plain click on row 0, then a Control-click on row 1, gives two selected rows. With two
        // selected, Edit and Copy turn off and only Delete stays on.
        s.ClickRow(IDC_SCHEDULING_LIST, 0).Do([this](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 maintenance scheduling entries, 1 selected");
            list_test::ClickCell(m_driver, v, IDC_SCHEDULING_LIST, 1, 0, MK_CONTROL);
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 maintenance scheduling entries, 2 selected");
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_EDIT));
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_COPY));
            EXPECT_TRUE(v.IsEnabled(IDC_MANAGE_DELETE));
        });
        // Only the focused row (Wax on Fischer, the last one clicked) is deleted, though two were
        // selected.
        s.Click(IDC_MANAGE_DELETE).Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_SCHEDULING_LIST, 0), (std::vector<CString>{"Chain every 500", "Service"}));
        });
        // Check calls the hook once, which m_checks confirms.
        s.Click(IDC_SCHEDULING_CHECK);
    });
    EXPECT_EQ(m_doc.GetMaintScheduleList().GetCount(), 2);
    EXPECT_TRUE(manager.IsModified());
    EXPECT_EQ(m_checks, 1);
    // Checking is on: no note on closing.
    EXPECT_EQ(m_driver.MessageBoxes().size(), 1u);
}

TEST_F(SchedulingManagerTest, PurgeDeletesOnlyOldCompletedSchedulesAndClosingNotesThatCheckingIsOff)
{
    // Two done schedules, one dated January and one June. Purge removes only "Old" and keeps
    // "Recent".
    VMaintSchedule* old = AddSchedule("Old", VMaintSchedule::typeAtDate, VDate(1, 1, 2018), m_trek->GetID());
    old->MarkDone();
    VMaintSchedule* recent = AddSchedule("Recent", VMaintSchedule::typeAtDate, VDate(1, 6, 2018), m_trek->GetID());
    recent->MarkDone();
    // Old starts selected and its ID is stored in the value list. After Purge, Delete is disabled,
    // so no row is left selected.
    old->SetSelected(TRUE);
    m_doc.GetValueList().SetWord(1014, 1, old->GetID());
    // With checking on add turned off, closing the manager shows the note. The note is queued
    // next.
    m_doc.GetSetup().SetOption(VSetup::OptCheckScheduleOnAdd, FALSE);
    m_driver.OnMessageBox(kCheckingOff);
    DlgCtrlMaintenanceScheduling manager;
    Run(manager, [](AfxDialogScript& s) {
        s.Click(IDC_SCHEDULING_PURGE).Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_SCHEDULING_LIST, 0), std::vector<CString>{"Recent"});
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 maintenance scheduling entry");
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_DELETE));
        });
    });
    EXPECT_TRUE(manager.IsModified());
    ASSERT_EQ(m_driver.MessageBoxes().size(), 1u);
    // The note is a plain MB_OK box.
    EXPECT_EQ(m_driver.MessageBoxes()[0].type, (UINT)MB_OK);

    // Nothing left to purge: nothing changes; an empty list has neither Purge nor Check, nor a note.
    DlgCtrlMaintenanceScheduling again;
    m_driver.OnMessageBox(kCheckingOff);
    Run(again, [](AfxDialogScript& s) { s.Click(IDC_SCHEDULING_PURGE); });
    EXPECT_FALSE(again.IsModified());
    // With no schedules, Purge and Check are disabled and no note is shown. The total stays at two
    // boxes, one from each earlier run.
    m_doc.GetMaintScheduleList().DeleteAll();
    DlgCtrlMaintenanceScheduling empty;
    Run(empty, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "0 maintenance scheduling entries");
            EXPECT_FALSE(v.IsEnabled(IDC_SCHEDULING_PURGE));
            EXPECT_FALSE(v.IsEnabled(IDC_SCHEDULING_CHECK));
        });
    });
    EXPECT_EQ(m_driver.MessageBoxes().size(), 2u);
}

TEST_F(SchedulingManagerTest, OnlyTheFirstNewScheduleNotesThatCheckingIsOffAndNewOnesStartOnTheCalendarDay)
{
    // All three automatic checks are off.
    for (int bit : {VSetup::OptCheckScheduleOnLoad, VSetup::OptCheckScheduleOnAdd, VSetup::OptCheckScheduleOnSave})
        m_doc.GetSetup().SetOption(bit, FALSE);
    // With dated schedules on, a new schedule starts on the document's current date (30 June), not
    // on the fake today (21 June).
    m_doc.GetSetup().SetOption(VSetup::OptDateSchedules, TRUE);
    m_doc.SetCurrentDate(VDate(30, 6, 2018));
    // Queues one editor run that names a schedule, puts it on Trek with type Chain, and clicks OK.
    const auto editor = [this](const char* name) {
        m_driver.OnDialog(IDD_EDIT_MAINT_SCHEDULE)
            .SetText(IDC_SCHEDULE_EDIT_NAME, name)
            .Select(IDC_SCHEDULE_EDIT_OBJECT, "Trek")
            .Select(IDC_SCHEDULE_EDIT_MAINT_TYPE, "Chain")
            .Click(IDOK);
    };
    // Queue order follows the manager's clicks. The first Create gets "Service" and then the
    // warning note. The second gets "Wash" with no note. The third is cancelled. Copy gets
    // "Service again". The last queued note is the one shown on closing.
    editor("Service");
    m_driver.OnMessageBox(kCheckingOff);
    editor("Wash");
    m_driver.OnDialog(IDD_EDIT_MAINT_SCHEDULE).Click(IDCANCEL);
    editor("Service again");
    m_driver.OnMessageBox(kCheckingOff);
    DlgCtrlMaintenanceScheduling manager;
    Run(manager, [](AfxDialogScript& s) {
        // Three Creates, then Copy of Service. The cancelled Create adds nothing, so three
        // schedules result.
        s.Click(IDC_MANAGE_CREATE).Click(IDC_MANAGE_CREATE).Click(IDC_MANAGE_CREATE);
        s.Select(IDC_SCHEDULING_LIST, "Service").Click(IDC_MANAGE_COPY);
    });
    ASSERT_EQ(m_driver.MessageBoxes().size(), 2u);
    // The first new schedule's note carries a warning icon. The closing note is plain MB_OK.
    EXPECT_EQ(m_driver.MessageBoxes()[0].type, (UINT)(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(m_driver.MessageBoxes()[1].type, (UINT)MB_OK);
    VMaintScheduleList& schedules = m_doc.GetMaintScheduleList();
    ASSERT_EQ(schedules.GetCount(), 3);
    for (POSITION pos = schedules.GetHeadPosition(); pos;) {
        const VMaintSchedule* schedule = VMaintScheduleList::ScheduleAt(schedules.GetNext(pos));
        // Every schedule, the copy included, starts at midnight of 30 June.
        EXPECT_EQ(schedule->GetStart(), VDateTime(VDate(30, 6, 2018), 0)) << schedule->GetName().GetString();
        EXPECT_EQ(schedule->GetObjectID(), m_trek->GetID());
    }
    EXPECT_TRUE(manager.IsModified());
}

// A done schedule may be made undone; either way its due state is computed afresh.
TEST_F(SchedulingManagerTest, AnEditedDoneScheduleIsAskedToBeUndone)
{
    VMaintSchedule* service = AddSchedule("Service", VMaintSchedule::typeAtDate, VDate(11, 6, 2018), m_trek->GetID());
    const CString question = "Do you want to mark this scheduled maintenance\nevent as undone?";
    // Each pass marks Service done, then edits it with OK and answers the undone question. IDNO
    // keeps the done flag. IDYES clears it, and Service, dated 11 June, is due again. Both answers
    // modify the manager.
    for (int answer : {IDNO, IDYES}) {
        service->MarkDone();
        m_driver.OnDialog(IDD_EDIT_MAINT_SCHEDULE).Click(IDOK);
        m_driver.OnMessageBox(question).Answer(answer);
        DlgCtrlMaintenanceScheduling manager;
        Run(manager, [](AfxDialogScript& s) { s.Select(IDC_SCHEDULING_LIST, "Service").Click(IDC_MANAGE_EDIT); });
        EXPECT_TRUE(manager.IsModified());
        EXPECT_EQ(service->TestFlag(VMaintSchedule::flagDone), answer == IDNO) << answer;
        EXPECT_EQ(service->IsDue(), answer == IDYES) << answer;
    }
    // Cancelled, nothing changes and nothing is asked.
    m_driver.OnDialog(IDD_EDIT_MAINT_SCHEDULE).Click(IDCANCEL);
    DlgCtrlMaintenanceScheduling manager;
    Run(manager, [](AfxDialogScript& s) { s.Select(IDC_SCHEDULING_LIST, "Service").Click(IDC_MANAGE_EDIT); });
    EXPECT_FALSE(manager.IsModified());
}

} // namespace
