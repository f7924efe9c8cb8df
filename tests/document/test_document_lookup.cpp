// Lookups of lists and objects by number, and the sport names.
#include "core/KiroServices.h"
#include "tests/support/document_test_support.h"

using namespace doc_test;

namespace {

// The fixture adds nothing to DocumentTest; it only groups the lookups of lists and objects by
// number.
class DocumentLookupTest : public DocumentTest {};

TEST_F(DocumentLookupTest, ObjectTypesNameTheirCatalogueLists)
{
    CKiroDoc doc;
    // Object types 0 to 8 each map to one catalogue list, and type 11 maps to the same user object
    // list as type 8.
    const std::pair<int, VKiroObjectList*> lists[] = {
        {0, &doc.GetBikeList()},           {1, &doc.GetTrailList()},  {2, &doc.GetTrainingList()},
        {3, &doc.GetRatingList()},         {4, &doc.GetWeatherList()}, {5, &doc.GetRoadConditionList()},
        {6, &doc.GetShoeList()},           {7, &doc.GetSkiList()},    {8, &doc.GetUserObjectList()},
        {11, &doc.GetUserObjectList()},
    };
    for (const auto& [type, list] : lists)
        EXPECT_EQ(doc.GetObjectList(type), list) << type;
    // Numbers outside 0 to 11 name no list, so both -1 and 12 give null.
    EXPECT_EQ(doc.GetObjectList(-1), nullptr);
    EXPECT_EQ(doc.GetObjectList(12), nullptr);
}

TEST_F(DocumentLookupTest, FindObjectSearchesTheListOfTheType)
{
    CKiroDoc doc;
    // Insert returns the id that the bike list gave the new bike, and FindObject looks that id up
    // with GetByID.
    WORD bike = doc.GetBikeList().Insert(new VBike("Road bike"));
    auto* boat = new VUserObject;
    boat->SetObjectType(9);
    WORD boatId = doc.GetUserObjectList().Insert(boat);

    EXPECT_EQ(doc.FindObject(0, bike), doc.GetBikeList().GetByID(bike));
    // The trail list is empty, so the bike's id finds nothing under type 1; 77 is an id the bike
    // list never gave out.
    EXPECT_EQ(doc.FindObject(1, bike), nullptr);
    EXPECT_EQ(doc.FindObject(0, 77), nullptr);
    // The four user object types share one list.
    EXPECT_EQ(doc.FindObject(9, boatId), boat);
    EXPECT_EQ(doc.FindObject(11, boatId), boat);
    EXPECT_EQ(doc.FindObject(12, boatId), nullptr);
}

TEST_F(DocumentLookupTest, EntryListsBySport)
{
    CKiroDoc doc;
    // Sports 1 to 5 have their own entry lists. Sports 6 to 14 map to user sport list n - 6, so 6
    // gives list 0 and 14 gives list 8. Sports 0 and 15 fall outside and give null.
    EXPECT_EQ(doc.GetEntryList(0), nullptr);
    EXPECT_EQ(doc.GetEntryList(15), nullptr);
    EXPECT_EQ(doc.GetEntryList(1), &doc.GetBikingEntryList());
    EXPECT_EQ(doc.GetEntryList(5), &doc.GetWeightEntryList());
    EXPECT_EQ(doc.GetEntryList(6), &doc.GetUserSportList(0));
    EXPECT_EQ(doc.GetEntryList(14), &doc.GetUserSportList(8));
}

TEST_F(DocumentLookupTest, SportNamesOfBuiltInAndUserSports)
{
    CKiroDoc doc;
    // BuildSportNames fills the table that GetSportName reads. Sport 7 reads empty here because
    // its user sport has no name yet.
    doc.BuildSportNames();
    const char* builtIn[] = {"Unknown", "Bicycling", "Running", "Skiing", "Swimming", "Weightlifting"};
    for (int sport = 0; sport <= 5; ++sport)
        EXPECT_EQ(doc.GetSportName(sport), builtIn[sport]);
    EXPECT_EQ(doc.GetSportName(7), "");

    // User sport list 1 is sport 7, and icon 0 puts that slot in use. List 2, which is sport 8,
    // gets a name but no icon, so its name stays empty.
    VUserSport& rowing = doc.GetUserSportList(1).GetSport();
    rowing.SetName("Rowing");
    rowing.SetIcon(0);
    doc.GetUserSportList(2).GetSport().SetName("Not in use");
    doc.BuildSportNames();
    EXPECT_EQ(doc.GetSportName(7), "Rowing");
    EXPECT_EQ(doc.GetSportName(8), "");

    // A renamed sport changes its own text; a slot that goes out of use keeps its last name.
    rowing.SetName("Canoe");
    doc.BuildSportNames();
    EXPECT_EQ(doc.GetSportName(7), "Canoe");
    EXPECT_EQ(doc.GetSportName(1), "Bicycling");
    rowing.SetIcon(-1);
    rowing.SetName("Gone");
    doc.BuildSportNames();
    EXPECT_EQ(doc.GetSportName(7), "Canoe");
    EXPECT_EQ(doc.GetSportName(15), "");
}

TEST_F(DocumentLookupTest, PublishedNamesAndSettingsServeCodeWithoutTheDocument)
{
    {
        CKiroDoc doc;
        doc.GetUserSportList(0).GetSport().SetName("Rowing");
        doc.GetUserSportList(8).GetSport().SetName("Yoga");
        doc.GetSetup().SetBackupLevel(7);
        // PublishSportNames hands the user sport names and the setup to KiroApp(). There, sport 6
        // reads list 0 and sport 14 reads list 8. The names show up even though no icon was set.
        doc.PublishSportNames();
        EXPECT_EQ(KiroApp().GetUserSportName(6), "Rowing");
        EXPECT_EQ(KiroApp().GetUserSportName(14), "Yoga");
        EXPECT_EQ(KiroApp().GetSetup()->GetBackupLevel(), 7);
    }
    // The settings went with their document.
    EXPECT_EQ(KiroApp().GetSetup()->GetBackupLevel(), 4);
}

} // namespace
