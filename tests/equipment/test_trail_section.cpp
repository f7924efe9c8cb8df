/*
 * Tests trail sections (point profiles) and VTrailTopography, the ordered list of section ids and
 * directions that makes up a composed trail. Topography queries take the section list as an
 * argument and look each id up there, summing length, altitude limits and climb in each section's
 * own units. The tests also cover editing the section order, binary round trips, and storing the
 * section list. Side files keep a profile beside the database, and the tests check when they are
 * written, moved, retried or reported. The fixture gives each test its own VSetup, so the database
 * folder that relative side-file names resolve against is per test.
 */
#include <filesystem>

#include "core/KiroServices.h"
#include "core/VRevisionLevel.h"
#include "core/VSetup.h"
#include "equipment/VTrail.h"
#include "equipment/VTrailSection.h"
#include "equipment_test_support.h"

using namespace equipment_test;

namespace {

// Owns the setup and the section list; the topographies in the tests find their ids in that list.
class TrailSectionTest : public CoreTest {
protected:
    // The settings of the test's own database.
    void SetUp() override
    {
        // Runs the base setup first, then points the application at this fixture's settings.
        CoreTest::SetUp();
        KiroApp().SetSetup(&setup);
    }
    void TearDown() override
    {
        // Detaches the member setup before base teardown, so the application holds no pointer to
        // it after the fixture is destroyed.
        KiroApp().SetSetup(nullptr);
        CoreTest::TearDown();
    }

    // A section of the list with the points (km, metres unless told otherwise).
    VTrailSection* AddSection(const char* name, const std::vector<std::pair<float, float>>& points, BOOL km = TRUE,
                              BOOL metres = TRUE)
    {
        // Returns the section inside the list; its id is what topographies refer to.
        return AddTrailSection(sections, name, points, km, metres);
    }

    // Keeps the profile of a database in the folder (a side file's relative name lies there).
    std::string UseDatabaseFolder()
    {
        // Relative side-file names resolve against the folder holding trails.kro, as
        // ProfileInASideFile checks.
        std::string folder = TempFolder("database");
        setup.SetDatabaseDirectory((folder + "/trails.kro").c_str());
        return folder;
    }

    VSetup setup;
    OwningList<VTrailSectionList> sections;
};

// Steps climb 50, drop 30, then climb 80, so the gain is 130, the maximum 200 and the minimum 100.
const std::vector<std::pair<float, float>> kRollingProfile = {{0, 100}, {1, 150}, {2, 120}, {3, 200}};

TEST_F(TrailSectionTest, LengthLimitsAndClimbOfTheExamples)
{
    const WORD rolling = AddSection("Rolling", kRollingProfile)->GetID();
    VTrailTopography topography;
    // Direction 1 rides the section in point order; -1 appends.
    topography.AddSection(rolling, 1, -1);
    EXPECT_FLOAT_EQ(topography.GetLength(TRUE, sections), 3);
    EXPECT_FLOAT_EQ(topography.GetLength(FALSE, sections), 3 * 0.6213712f);
    EXPECT_FLOAT_EQ(topography.GetAltitudeLimit(TRUE, TRUE, sections), 200);
    EXPECT_FLOAT_EQ(topography.GetAltitudeLimit(TRUE, FALSE, sections), 100);
    EXPECT_FLOAT_EQ(topography.GetAltitudeLimit(FALSE, TRUE, sections), 200 * 3.2808399f);

    const float whole = topography.GetLength(TRUE, sections);
    // Over the whole length, in point order, the gain is 50 + 80 = 130.
    EXPECT_FLOAT_EQ(topography.GetAltitudeGain(whole, TRUE, TRUE, TRUE, sections), 130);
    // Ridden against its points: 200, 120, 150, 100.
    topography.SetSectionDirection(0, 0);
    EXPECT_FLOAT_EQ(topography.GetAltitudeGain(whole, TRUE, TRUE, TRUE, sections), 30);
    // Walked from the end, a section ridden against its points is taken in point order.
    EXPECT_FLOAT_EQ(topography.GetAltitudeGain(whole, TRUE, TRUE, FALSE, sections), 130);
    topography.SetSectionDirection(0, 1);
    // The step that crosses 1.5 km (up to 2 km) counts in full.
    EXPECT_FLOAT_EQ(topography.GetAltitudeGain(1.5f, TRUE, TRUE, TRUE, sections), 50);

    // Against its points the last step, back to the first point, counts too.
    VTrailTopography back;
    back.AddSection(AddSection("Dip", {{0, 200}, {1, 150}, {2, 180}})->GetID(), 0, -1);
    // Ridden from 180 to 150 to 200, only the last rise counts: 50.
    EXPECT_FLOAT_EQ(back.GetAltitudeGain(2, TRUE, TRUE, TRUE, sections), 50);

    // The same profile in feet, asked for in metres.
    VTrailTopography feet;
    feet.AddSection(AddSection("Feet", kRollingProfile, TRUE, FALSE)->GetID(), 1, -1);
    // 130 ft × 0.3048 = 39.624 m.
    EXPECT_FLOAT_EQ(feet.GetAltitudeGain(3, TRUE, TRUE, TRUE, sections), 130 * 0.3048f);
}

TEST_F(TrailSectionTest, ComposedTrailsSumTheirSections)
{
    const WORD rolling = AddSection("Rolling", kRollingProfile)->GetID();
    // Two miles, climbing 100 feet.
    const WORD miles = AddSection("Miles", {{0, 1000}, {2, 1100}}, FALSE, FALSE)->GetID();
    const WORD empty = AddSection("Empty", {})->GetID();
    VTrailTopography topography;
    for (WORD id : {rolling, miles, empty, WORD(99), rolling})
        topography.AddSection(id, 1, -1);
    // Two rolling sections plus the miles one: 6 + 3.218688 km.
    EXPECT_FLOAT_EQ(topography.GetLength(TRUE, sections), 6 + 2 * 1.609344f);
    // The maximum is the feet section's 335.28 m; the minimum is rolling's 100 m, below its 304.8
    // m.
    EXPECT_FLOAT_EQ(topography.GetAltitudeLimit(TRUE, TRUE, sections), 1100 * 0.3048f);
    EXPECT_FLOAT_EQ(topography.GetAltitudeLimit(TRUE, FALSE, sections), 100);

    // Each walk covers its section's length: the second section starts only past 3 km.
    EXPECT_FLOAT_EQ(topography.GetAltitudeGain(3, TRUE, TRUE, TRUE, sections), 130);
    // 0.1 km into the second section already counts its whole 100 ft (30.48 m) climb, because the
    // crossing step counts in full.
    EXPECT_FLOAT_EQ(topography.GetAltitudeGain(3.1f, TRUE, TRUE, TRUE, sections), 130 + 100 * 0.3048f);
    const float whole = topography.GetLength(TRUE, sections);
    // Both rolling climbs plus the miles climb: 130 + 130 + 30.48.
    EXPECT_FLOAT_EQ(topography.GetAltitudeGain(whole, TRUE, TRUE, TRUE, sections), 260 + 100 * 0.3048f);

    VTrailTopography none;
    // Empty topography sentinels: gain 0, maximum -1, minimum 9.0e10 and length 0.
    EXPECT_EQ(none.GetAltitudeGain(10, TRUE, TRUE, TRUE, sections), 0);
    EXPECT_EQ(none.GetAltitudeLimit(TRUE, TRUE, sections), -1);
    EXPECT_EQ(none.GetAltitudeLimit(TRUE, FALSE, sections), 9.0e10f);
    EXPECT_EQ(none.GetLength(TRUE, sections), 0);
}

TEST_F(TrailSectionTest, EditingTheSectionOrder)
{
    VTrailTopography topography;
    // An empty topography refuses 0 as the last argument; the calls below use -1 to append.
    EXPECT_FALSE(topography.AddSection(4, 1, 0));
    for (WORD id : {1, 2, 3})
        EXPECT_TRUE(topography.AddSection(id, 1, -1));
    // Directions are now 1, 1, 0 for ids 1, 2, 3.
    topography.SetSectionDirection(2, 0);
    // The first entry cannot move toward the start, the last cannot move toward the end, and index
    // 3 is out of range.
    EXPECT_FALSE(topography.MoveSection(0, TRUE));
    EXPECT_FALSE(topography.MoveSection(2, FALSE));
    EXPECT_FALSE(topography.MoveSection(3, TRUE));
    // Id 3 moves to index 1 and takes its direction 0 along; id 2 moves to index 2 with direction
    // 1.
    EXPECT_TRUE(topography.MoveSection(2, TRUE));
    EXPECT_EQ(topography.GetSectionID(1), 3);
    EXPECT_EQ(topography.GetSectionDirection(1), 0);
    EXPECT_EQ(topography.GetSectionDirection(2), 1);
    EXPECT_TRUE(topography.MoveSection(0, FALSE));
    EXPECT_EQ(topography.GetSectionID(0), 3);

    // Out-of-range reads return direction 1 and id 0; out-of-range set and remove return FALSE.
    EXPECT_EQ(topography.GetSectionDirection(-1), 1);
    EXPECT_EQ(topography.GetSectionID(3), 0);
    EXPECT_FALSE(topography.SetSectionDirection(3, 0));
    EXPECT_FALSE(topography.RemoveSection(3));
    // Removing index 0 drops id 3 and leaves ids 1 and 2.
    EXPECT_TRUE(topography.RemoveSection(0));
    EXPECT_EQ(topography.GetSectionCount(), 2);
    EXPECT_EQ(topography.GetSectionID(0), 1);

    VTrailTopography copy;
    copy.Assign(topography);
    EXPECT_EQ(copy.GetSectionCount(), 2);
    EXPECT_EQ(copy.GetSectionID(1), 2);

    // Use counts follow the ids, repeats included; unknown ids count nothing.
    VTrailSection* one = AddSection("One", {});
    VTrailTopography uses;
    for (WORD id : {one->GetID(), one->GetID(), WORD(77)})
        uses.AddSection(id, 1, -1);
    // The return value counts the two known entries; unknown id 77 adds nothing.
    EXPECT_EQ(sections.AdjustUseCounts(uses, TRUE), 2);
    EXPECT_EQ(one->GetUseCount(), 2);
    EXPECT_EQ(sections.AdjustUseCounts(uses, FALSE), 2);
    // The two uses were taken back, so one more decrement returns -1.
    EXPECT_EQ(one->AddUse(FALSE), -1);
}

TEST_F(TrailSectionTest, TopographyRoundTripAndDamage)
{
    VTrailTopography topography;
    topography.AddSection(5, 1, -1);
    topography.AddSection(6, 1, -1);
    topography.SetSectionDirection(0, 0);
    const std::vector<BYTE> bytes = StoreBytes(topography);
    VTrailTopography loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetSectionCount(), 2);
    EXPECT_EQ(loaded.GetSectionID(1), 6);
    EXPECT_EQ(loaded.GetSectionDirection(0), 0);

    // One direction for two ids: the directions' count and bytes replaced.
    std::vector<BYTE> damaged(bytes.begin(), bytes.end() - (2 + 2));
    for (BYTE byte : {1, 0, 0})
        damaged.push_back(byte);
    VTrailTopography refused;
    // A count mismatch makes loading fail with badIndex.
    EXPECT_EQ(LoadFailureCause(refused, damaged), CArchiveException::badIndex);
}

TEST_F(TrailSectionTest, SectionsInTheDatabaseFile)
{
    VTrailSection* section = AddSection("River", {{0, 10}, {1.5f, 12}});
    section->SetText("Note");
    section->SetStartLocation("Mill");
    section->SetEndLocation("Ford");
    // Switching the unit rewrites existing points (1.5 km becomes 0.9320568 mi) and marks the
    // profile modified.
    section->SetDistanceUnit(FALSE);
    section->GetAttachments().AddTail(new VObjectAttachment);
    section->GetAttachments().GetHead()->SetFileName("river.jpg");
    EXPECT_FLOAT_EQ(section->GetPoints()[1].GetDistance(), 1.5f * 0.6213712f);
    EXPECT_TRUE(section->IsProfileModified());
    section->SetAltitudeUnit(TRUE);   // already metres
    // The altitude was already in metres, so it stays 12.
    EXPECT_FLOAT_EQ(section->GetPoints()[1].GetAltitude(), 12);

    OwningList<VTrailSectionList> loaded;
    LoadBytes(loaded, StoreBytes(sections));
    // Loading keeps the ids, so the stored section is found by its original id.
    const VTrailSection* river = loaded.GetByID(section->GetID());
    ASSERT_NE(river, nullptr);
    EXPECT_EQ(river->GetName(), "River");
    EXPECT_EQ(river->GetText(), "Note");
    EXPECT_EQ(river->GetStartLocation(), "Mill");
    EXPECT_EQ(river->GetEndLocation(), "Ford");
    EXPECT_FALSE(river->IsDistanceMetric());
    EXPECT_TRUE(river->IsAltitudeMetric());
    ASSERT_EQ(river->GetPointCount(), 2);
    EXPECT_FLOAT_EQ(river->GetPoints()[1].GetAltitude(), 12);
    ASSERT_EQ(river->GetAttachments().GetCount(), 1);
    EXPECT_EQ(river->GetAttachments().GetHead()->GetFileName(), "river.jpg");
    // A freshly loaded section starts unmodified.
    EXPECT_FALSE(river->IsProfileModified());
    // Storing the changed section stamped it.
    EXPECT_EQ(river->GetRevisionCount(), 1);

    // Revision 119 has no attachment list: take out its count (after the use count and the
    // empty side-file name).
    VTrailSection plain;
    plain.SetName("Plain");
    plain.GetPoints().Add(VTrailPoint(2, 3));
    std::vector<BYTE> bytes = StoreBytes(plain);
    VBaseName namePart("Plain");
    // The name part, 4 bytes of use count and the side-file name's one byte come first; the next
    // two zero bytes are the empty attachment count.
    const size_t countAt = StoreBytes(namePart).size() + 4 + 1;
    ASSERT_EQ(bytes[countAt], 0);
    ASSERT_EQ(bytes[countAt + 1], 0);
    bytes.erase(bytes.begin() + (std::ptrdiff_t)countAt, bytes.begin() + (std::ptrdiff_t)countAt + 2);
    VTrailSection at119;
    // Revision 119 expects no attachment count, and with it cut out the point still reads whole.
    LoadBytes(at119, bytes, 119);
    ASSERT_EQ(at119.GetPointCount(), 1);
    EXPECT_FLOAT_EQ(at119.GetPoints()[0].GetAltitude(), 3);
}

TEST_F(TrailSectionTest, ProfileInASideFile)
{
    const std::string folder = UseDatabaseFolder();
    VTrailSection* section = AddSection("Pass", kRollingProfile);
    section->SetStartLocation("Village");
    section->SetSideFileName("pass.tsd");
    // The relative name resolves into the database folder.
    EXPECT_EQ(section->GetSideFilePath(), folder + "/pass.tsd");
    const std::vector<BYTE> database = StoreBytes(sections);
    // Storing writes the side file and clears the modified flag.
    EXPECT_FALSE(section->IsProfileModified());
    const std::string side = ReadFile(folder + "/pass.tsd");
    ASSERT_GE(side.size(), 2u);
    // The side file starts with the current revision byte, then a zero byte.
    EXPECT_EQ((BYTE)side[0], VRevisionLevel::CurrentRevision);
    EXPECT_EQ((BYTE)side[1], 0);
    // The start location is not in the database bytes; after loading it is back, so it travels in
    // the side file.
    EXPECT_EQ(std::string(database.begin(), database.end()).find("Village"), std::string::npos);

    OwningList<VTrailSectionList> loaded;
    LoadBytes(loaded, database);
    const VTrailSection* pass = loaded.GetByID(section->GetID());
    ASSERT_EQ(pass->GetPointCount(), 4);
    EXPECT_FLOAT_EQ(pass->GetPoints()[3].GetAltitude(), 200);
    EXPECT_EQ(pass->GetStartLocation(), "Village");
    // A side file that reads cleanly leaves the error at 0.
    EXPECT_EQ(pass->GetSideFileError(), 0);

    // An unchanged section leaves its side file alone; a changed one writes it again.
    std::filesystem::remove(folder + "/pass.tsd");
    StoreBytes(sections);
    // The section is unchanged, so no file is written even though it is missing.
    EXPECT_FALSE(std::filesystem::exists(folder + "/pass.tsd"));
    section->SetProfileModified(TRUE);
    StoreBytes(sections);
    EXPECT_TRUE(std::filesystem::exists(folder + "/pass.tsd"));
    EXPECT_TRUE(ShownBoxes().empty());

    // A side file named by a Windows path reads with either separator.
    std::filesystem::create_directories(folder + "/profiles");
    std::filesystem::rename(folder + "/pass.tsd", folder + "/profiles/pass.tsd");
    section->SetSideFileName("profiles\\pass.tsd");
    // A backslash in the stored name becomes a folder separator in the resolved path.
    EXPECT_EQ(section->GetSideFilePath(), folder + "/profiles/pass.tsd");
}

TEST_F(TrailSectionTest, MissingSideFileIsReportedOnceAndNotOverwritten)
{
    const std::string folder = UseDatabaseFolder();
    VTrailSection* first = AddSection("First", kRollingProfile);
    first->SetSideFileName("first.tsd");
    VTrailSection* second = AddSection("Second", kRollingProfile);
    // The second section uses an absolute path, so two differently resolved names are tested.
    second->SetSideFileName(CString((folder + "/second.tsd").c_str()));
    const std::vector<BYTE> database = StoreBytes(sections);
    std::filesystem::remove(folder + "/first.tsd");
    std::filesystem::remove(folder + "/second.tsd");

    OwningList<VTrailSectionList> loaded;
    LoadBytes(loaded, database);
    // Each missing file gives one box; the first names the relative file resolved into the
    // database folder.
    ASSERT_EQ(ShownBoxes().size(), 2u);
    EXPECT_EQ(ShownBoxes()[0].text, "Failed to open the file " + folder + "/first.tsd.");
    EXPECT_EQ(ShownBoxes()[0].type & MB_ICONMASK, MB_ICONERROR);
    VTrailSection* missing = loaded.GetByID(first->GetID());
    // The section records a nonzero side-file error, is left with no points, and its distance unit
    // is metric.
    EXPECT_EQ(missing->GetSideFileError(), 20023);
    EXPECT_EQ(missing->GetPointCount(), 0);
    EXPECT_TRUE(missing->IsDistanceMetric());

    // Saving writes no side file for them and says nothing more.
    StoreBytes(loaded);
    EXPECT_FALSE(std::filesystem::exists(folder + "/first.tsd"));
    // No side file is written, and no further box is shown.
    EXPECT_EQ(ShownBoxes().size(), 2u);

    // Once the user enters a profile again, it is written.
    missing->GetPoints().Add(VTrailPoint(0, 5));
    missing->SetProfileModified(TRUE);
    StoreBytes(loaded);
    EXPECT_TRUE(std::filesystem::exists(folder + "/first.tsd"));
    // After a real edit the file is written and the error goes back to 0.
    EXPECT_EQ(missing->GetSideFileError(), 0);
}

// A database stored in another folder takes its unchanged side-file profiles along (a relative
// name means a file there); one whose side file could not be read is left alone and logged, and
// the first folder's files stay as they were.
TEST_F(TrailSectionTest, StoringInAnotherFolderWritesTheSideFilesThere)
{
    const std::string log = TempFolder("log") + "/kiro.log";
    // The log path and severity make the copy warning land in a file the test reads.
    AfxGetProfileStore().WriteProfileString("Options", "LogFile", log.c_str());
    AfxGetProfileStore().WriteProfileInt("Options", "LogSeverity", 3);
    const std::string first = UseDatabaseFolder();
    AddSection("Pass", kRollingProfile)->SetSideFileName("pass.tsd");
    AddSection("Lost", kRollingProfile)->SetSideFileName("lost.tsd");
    const std::string absolute = first + "/fixed.tsd";
    AddSection("Fixed", kRollingProfile)->SetSideFileName(absolute.c_str());
    OwningList<VTrailSectionList> loaded;
    {
        const std::vector<BYTE> database = StoreBytes(sections);
        // Removing lost.tsd before loading leaves that section unread; its box is the only one
        // shown.
        std::filesystem::remove(first + "/lost.tsd");
        LoadBytes(loaded, database);
    }
    ASSERT_EQ(ShownBoxes().size(), 1u);
    // The original file's time is recorded to show the move does not rewrite it.
    const auto written = std::filesystem::last_write_time(first + "/pass.tsd");

    const std::string second = TempFolder("moved");
    setup.SetDatabaseDirectory((second + "/trails.kro").c_str());
    // Storing with a new database folder copies the readable relative-name profile there. It skips
    // the unread one and leaves the absolute-path one where it is.
    const std::vector<BYTE> moved = StoreBytes(loaded);
    // The log is closed before its contents are read.
    KiroApp().CloseLog();
    EXPECT_TRUE(std::filesystem::exists(second + "/pass.tsd"));
    EXPECT_FALSE(std::filesystem::exists(second + "/lost.tsd"));
    EXPECT_FALSE(std::filesystem::exists(second + "/fixed.tsd"));
    EXPECT_EQ(std::filesystem::last_write_time(first + "/pass.tsd"), written);
    EXPECT_NE(ReadFile(log).find("Warning: side file " + first + "/lost.tsd could not be read and is not copied to " +
                                 second + "/lost.tsd"),
              std::string::npos);
    // The skipped copy is only logged; no new box appears.
    EXPECT_EQ(ShownBoxes().size(), 1u);

    // Read from the new folder: the profile is whole; stored there again, nothing is written.
    std::filesystem::remove(first + "/pass.tsd");
    OwningList<VTrailSectionList> reopened;
    LoadBytes(reopened, moved);
    const VTrailSection* pass = nullptr;
    for (POSITION pos = reopened.GetHeadPosition(); pos;)
        if (auto* section = VTrailSectionList::SectionAt(reopened.GetNext(pos)); section->GetName() == "Pass")
            pass = section;
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->GetPointCount(), 4);
    std::filesystem::remove(second + "/pass.tsd");
    // The reopened section is unchanged, so storing does not recreate its side file.
    StoreBytes(reopened);
    EXPECT_FALSE(std::filesystem::exists(second + "/pass.tsd"));
}

TEST_F(TrailSectionTest, FailedWriteIsReportedAndRetriedAfterAnEdit)
{
    const std::string folder = UseDatabaseFolder();
    VTrailSection* section = AddSection("Climb", kRollingProfile);
    // The "profiles" folder does not exist yet, so writing the side file fails.
    section->SetSideFileName("profiles/climb.tsd");
    StoreBytes(sections);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Failed to open the file " + folder + "/profiles/climb.tsd.");
    EXPECT_EQ(section->GetSideFileError(), 20023);
    // The failed write leaves the profile marked modified and records the error.
    EXPECT_TRUE(section->IsProfileModified());

    // Not tried again at every save, but after the next change.
    StoreBytes(sections);
    // A second save with no edit neither retries nor shows another box.
    EXPECT_EQ(ShownBoxes().size(), 1u);
    std::filesystem::create_directories(folder + "/profiles");
    section->SetProfileModified(TRUE);
    // After an edit with the folder now present, the write succeeds silently and clears the
    // modified flag.
    StoreBytes(sections);
    EXPECT_EQ(ShownBoxes().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(folder + "/profiles/climb.tsd"));
    EXPECT_FALSE(section->IsProfileModified());
}

TEST_F(TrailSectionTest, MovingAProfileIntoASideFileKeepsIt)
{
    const std::string folder = UseDatabaseFolder();
    // A section loaded from the database, unchanged since.
    VTrailSection* section = AddSection("Moved", kRollingProfile);
    OwningList<VTrailSectionList> stored;
    LoadBytes(stored, StoreBytes(sections));
    VTrailSection* moved = stored.GetByID(section->GetID());
    ASSERT_FALSE(moved->IsProfileModified());
    // Giving an unmodified section a side-file name still makes the next save write the file; the
    // reloaded section has all 4 points.
    moved->SetSideFileName("moved.tsd");
    OwningList<VTrailSectionList> reloaded;
    LoadBytes(reloaded, StoreBytes(stored));
    EXPECT_TRUE(std::filesystem::exists(folder + "/moved.tsd"));
    EXPECT_EQ(reloaded.GetByID(section->GetID())->GetPointCount(), 4);
}

TEST_F(TrailSectionTest, CopiesAndNames)
{
    VTrailSection* source = AddSection("Source", kRollingProfile);
    source->SetText("Text");
    source->SetEndLocation("End");
    source->SetSideFileName("source.tsd");
    source->AddUse(TRUE);
    source->GetAttachments().AddTail(new VObjectAttachment);
    source->SetProfileModified(FALSE);

    VTrailSection copy;
    // Assign copies text, locations, side-file name, use count, points, and attachments as new
    // objects, and marks the copy's profile modified even though the source's is not.
    copy.Assign(*source);
    EXPECT_EQ(copy.GetName(), "Source");
    EXPECT_EQ(copy.GetText(), "Text");
    EXPECT_EQ(copy.GetEndLocation(), "End");
    EXPECT_EQ(copy.GetSideFileName(), "source.tsd");
    EXPECT_EQ(copy.GetUseCount(), 1);
    EXPECT_EQ(copy.GetPointCount(), 4);
    EXPECT_EQ(copy.GetAttachments().GetCount(), 1);
    EXPECT_NE(copy.GetAttachments().GetHead(), source->GetAttachments().GetHead());
    EXPECT_TRUE(copy.IsProfileModified());

    // With TRUE the source's name counts as taken; with FALSE the source's own entry does not, yet
    // the copy, which is not in the list, finds it.
    EXPECT_TRUE(sections.IsNameTaken(*source, TRUE));
    EXPECT_FALSE(sections.IsNameTaken(*source, FALSE));
    EXPECT_TRUE(sections.IsNameTaken(copy, FALSE));
    copy.SetName("source");
    // "source" differs from "Source" only in case and is not taken, so the comparison is
    // case-sensitive.
    EXPECT_FALSE(sections.IsNameTaken(copy, FALSE));
}

} // namespace
