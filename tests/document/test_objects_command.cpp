// "&Objects..." from the Manage menu and from the entry sheet's General page: objects made there
// are offered to the training entries, stored with them and kept by the database file.
#include "document/CKiroDoc.h"
#include "core/VRating.h"
#include "entryedit/DlgCtrlEntries.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/VShoe.h"
#include "equipment/VTrail.h"
#include "log/VEntryBiking.h"
#include "log/VEntryRunning.h"
#include "log/VEntryOptions.h"
#include "manage/objects/ObjectManagerIds.h"
#include "manage/objects/ObjectSheetIds.h"
#include "res/ui/KiroResourceIds.h"
#include "select/SelectEntriesIds.h"
#include "tests/support/new_database_support.h"
#include "ui/CheckMessageBox.h"

using namespace calendar_test;

namespace {

// Fixture over a new database, with helpers for the dialogs an entry's save brings up and for
// objects made through the manager: the zones note and question, and the zero-distance question.
class ObjectsCommandTest : public new_database_test::NewDatabaseTest {
protected:
    // In the manager: the type row, then a new object of it with the name.
    void CreateObject(AfxDialogScript& manager, const char* typeRow, const char* sheetTitle, const char* name)
    {
        // The type row is chosen before Create so the sheet made is for that kind; the sheet title
        // must then match the kind's "New ..." title.
        manager.Select(IDC_OBJECTS_TYPE, typeRow).Click(IDC_OBJECTS_CREATE);
        m_driver->OnSheet(sheetTitle).SetText(IDC_GENERAL_NAME, name).Click(IDOK);
    }

    // The new training types have no target zones: told on choosing one, asked on leaving.
    void NoZones(int answer)
    {
        // Answered IDOK, the plain note is expected; any other answer expects the question form,
        // e.g. NoZones(IDYES) wants the note followed by ".\nOK to continue?".
        const CString told = "No target zones available for the given date";
        m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX)
            .Do([=](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_CHECKBOX_TEXT), answer == IDOK ? told : told + ".\nOK to continue?");
            })
            .Answer(answer);
    }

    // The new trails have no length.
    void ZeroDistance()
    {
        // Answered yes so the entry is kept with no distance.
        m_driver->OnMessageBox("The distance field is less or equal to zero\nOK to continue?").Answer(IDYES);
    }
};

TEST_F(ObjectsCommandTest, ObjectsMadeThereAreOfferedToTheEntriesAndKeptByTheFile)
{
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_MANAGE_OBJECTS).enabled);
    // The first menu text for the command carries its shortcut, which the keys below use.
    EXPECT_EQ(m_driver->MenuTexts(Frame(), ID_MANAGE_OBJECTS).front(), "&Objects...\tCtrl+Shift+O");
    AfxDialogScript& manager = m_driver->OnDialog(IDD_OBJECTS);
    // Four objects, one of each kind the ride uses, all made in one manager run.
    CreateObject(manager, "Bikes", "New bikes", "Racer");
    CreateObject(manager, "Running shoes", "New running shoes", "Trainer");
    CreateObject(manager, "Trails: Bicycling", "New trails", "Loop");
    CreateObject(manager, "Training types: Bicycling", "New training types", "Easy");
    manager.Click(IDOK);
    // The shortcut opens the manager and runs the four creations queued above.
    m_driver->PressKeys(Frame(), "Ctrl+Shift+O");
    EXPECT_EQ(m_doc->GetBikeList().GetCount(), 1);
    EXPECT_TRUE(m_doc->IsModified());

    // A ride with them and a shipped rating.
    m_driver->OnDialog(IDD_ENTRY_MANAGER).Click(IDC_ENTRIES_CREATE).Click(IDOK);
    m_driver->OnSheet("New bicycling training")
        .Select(IDC_GENERAL_OBJECT, "Racer")
        .Select(IDC_GENERAL_TRAIL, "Loop")
        .Select(IDC_GENERAL_TRAINING, "Easy")
        .Select(IDC_GENERAL_RATING, m_rating)
        .Type(IDC_GENERAL_EXERCISE, "10000")
        .Type(IDC_GENERAL_TOTAL, "11000")
        .Click(IDOK);
    // The order is the order the program asks: the zones note on choosing the type, the zones
    // question on leaving, then the distance question.
    NoZones(IDOK);
    NoZones(IDYES);
    ZeroDistance();
    // Sending the command runs the entry manager and everything queued for it.
    m_driver->SendCommand(Frame(), ID_DATA_TRAINING_ENTRIES);
    ASSERT_EQ(m_doc->GetBikingEntryList().GetCount(), 1);

    // A run: the manager opens on the kind of the box that had the focus.
    AfxDialogScript& entries = m_driver->OnDialog(IDD_ENTRY_MANAGER);
    // The running tab's index is the sport's number less one.
    entries.SelectTab(IDC_ENTRIES_TABS, VEntry::SportRunning - 1).Click(IDC_ENTRIES_CREATE).Click(IDOK);
    AfxDialogScript& run = m_driver->OnSheet("New running training");
    // Running has no trails or training types yet, so the sheet warns of both on opening.
    m_driver->OnMessageBox("Warning: No trail objects found in the database.");
    m_driver->OnMessageBox("Warning: No training type objects found in the database.");
    // With the trail box focused, the objects button opens the manager on the running trails row.
    run.Focus(IDC_GENERAL_TRAIL).Click(IDC_GENERAL_OBJECTS);
    AfxDialogScript& fromPage = m_driver->OnDialog(IDD_OBJECTS);
    fromPage.Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Items(IDC_OBJECTS_TYPE)[(size_t)v.Selection(IDC_OBJECTS_TYPE)], "Trails: Running");
    });
    // The type row is already the trails row, so Create is clicked without choosing a row.
    fromPage.Click(IDC_OBJECTS_CREATE);
    m_driver->OnSheet("New trails").SetText(IDC_GENERAL_NAME, "Hill").Click(IDOK);
    CreateObject(fromPage, "Training types: Running", "New training types", "Tempo");
    fromPage.Click(IDOK);
    // Once the manager closes, the sheet's boxes hold only the objects just made.
    run.Do([](AfxDialogView& v) {
           EXPECT_EQ(v.Items(IDC_GENERAL_TRAIL), std::vector<CString>{"Hill"});
           EXPECT_EQ(v.Items(IDC_GENERAL_TRAINING), std::vector<CString>{"Tempo"});
       })
        .Select(IDC_GENERAL_OBJECT, "Trainer")
        .Select(IDC_GENERAL_TRAIL, "Hill")
        .Select(IDC_GENERAL_TRAINING, "Tempo")
        .Select(IDC_GENERAL_RATING, m_rating)
        .Type(IDC_GENERAL_EXERCISE, "3000")
        .Type(IDC_GENERAL_TOTAL, "3100")
        .Click(IDOK);
    NoZones(IDOK);
    NoZones(IDYES);
    ZeroDistance();
    m_driver->SendCommand(Frame(), ID_DATA_TRAINING_ENTRIES);

    const CString path = Path("objects.kdb");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    // A separate document reads the file, so the IDs stored in the entries must resolve to the
    // right objects there.
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    auto* ride = static_cast<VEntryBiking*>(VEntryList::EntryAt(reopened.GetBikingEntryList().GetHead()));
    EXPECT_EQ(reopened.FindObject(ObjectTypeBike, ride->GetBikeID())->GetName(), "Racer");
    EXPECT_EQ(reopened.FindObject(ObjectTypeTrail, ride->GetObjectId(ObjectTypeTrail))->GetName(), "Loop");
    EXPECT_EQ(reopened.FindObject(ObjectTypeTraining, ride->GetObjectId(ObjectTypeTraining))->GetName(), "Easy");
    EXPECT_EQ(reopened.FindObject(ObjectTypeRating, ride->GetObjectId(ObjectTypeRating))->GetName(), m_rating);
    ASSERT_EQ(reopened.GetEntryList(VEntry::SportRunning)->GetCount(), 1);
    VEntry* stored = VEntryList::EntryAt(reopened.GetEntryList(VEntry::SportRunning)->GetHead());
    EXPECT_EQ(reopened.FindObject(ObjectTypeShoe, stored->GetObjectId(ObjectTypeShoe))->GetName(), "Trainer");
    EXPECT_EQ(reopened.FindObject(ObjectTypeTrail, stored->GetObjectId(ObjectTypeTrail))->GetName(), "Hill");
    EXPECT_EQ(reopened.FindObject(ObjectTypeTraining, stored->GetObjectId(ObjectTypeTraining))->GetName(), "Tempo");

    // A longer trail that rides use: the document offers to update them.
    m_doc->GetSetup().SetOption(VSetup::OptShowReferenceCount, TRUE);
    AfxDialogScript& lengthen = m_driver->OnDialog(IDD_OBJECTS);
    lengthen.Select(IDC_OBJECTS_TYPE, "Trails: Bicycling")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_OBJECTS_LIST, 0, 3), "1"); })
        .ClickRow(IDC_OBJECTS_LIST, 0)
        .Click(IDC_OBJECTS_EDIT)
        .Click(IDOK);
    // The length is on the sheet's second page.
    m_driver->OnSheet("Edit trails").SelectPage(1).SetText(IDC_TRAIL_LENGTH, "42").Click(IDOK);
    // Cancelling the update and confirming leaves the ride as it was, while the trail still gets
    // the new length.
    m_driver->OnDialog(IDD_UPDATE_ENTRIES).Click(IDCANCEL);
    m_driver->OnMessageBox("Note: If you cancel this operation, the trail will be updated,\nbut no training entries will "
                           "be updated.\nDo you really want to cancel this operation?")
        .Answer(IDYES);
    m_driver->SendCommand(Frame(), ID_MANAGE_OBJECTS);
    // The trail ID read from the reopened copy also finds the trail in the live document, since
    // the file keeps the IDs.
    EXPECT_EQ(static_cast<VTrail*>(m_doc->FindObject(ObjectTypeTrail, ride->GetObjectId(ObjectTypeTrail)))->GetRawLength(), 42.0f);
}

// The settings hide the objects' counts, yet a longer trail that a run uses is still carried into
// the run, which the file keeps.
TEST_F(ObjectsCommandTest, ALongerTrailInUseIsOfferedToItsEntriesWithTheCountsHidden)
{
    // With counts hidden the fourth column shows "0", yet the run that uses the trail is still
    // found and offered the new length.
    m_doc->GetSetup().SetOption(VSetup::OptShowReferenceCount, FALSE);
    auto* trail = new VTrail("Hill");
    trail->SetSport(VEntry::SportRunning);
    // A trail 10 km long, so the new length of 20 is what the run should be given.
    trail->SetFlag(VTrail::flagLengthKm, TRUE);
    trail->SetLength(10);
    // The ID returned by the insert is what the run points to.
    const WORD trailId = m_doc->GetTrailList().Insert(trail);
    VEntry* run = AddTraining<VEntryRunning>(m_doc->GetRunningEntryList(), VDate(10, 11, 2018), 3000, 10);
    run->SetObjectId(ObjectTypeTrail, trailId);
    // Kept to find the same run in the reopened copy.
    const WORD runId = run->GetID();
    m_driver->OnDialog(IDD_OBJECTS)
        .Select(IDC_OBJECTS_TYPE, "Trails: Running")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_OBJECTS_LIST, 0, 3), "0"); })
        .ClickRow(IDC_OBJECTS_LIST, 0)
        .Click(IDC_OBJECTS_EDIT)
        .Click(IDOK);
    m_driver->OnSheet("Edit trails").SelectPage(1).SetText(IDC_TRAIL_LENGTH, "20").Click(IDOK);
    // Answering yes updates the run; the notice counts one entry.
    m_driver->OnMessageBox("Do you want to update all relevant running training entries\nwith the new trail length?")
        .Answer(IDYES);
    m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_CHECKBOX_TEXT), "1 training entry updated."); })
        .Answer(IDOK);
    // Runs the manager and the edit queued above.
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Objects..."});
    EXPECT_FLOAT_EQ(run->GetRawDistance(), 20);

    // The updated distance must also survive a save and open.
    std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("longer.kdb");
    const VEntry* stored = reopened->GetRunningEntryList().GetByID(runId);
    ASSERT_NE(stored, nullptr);
    EXPECT_FLOAT_EQ(stored->GetRawDistance(), 20);
}

} // namespace
