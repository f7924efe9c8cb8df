// The sample's catalogue (bikes, shoes, skis, trails with checkpoints, training types, weather,
// road conditions, boats) and its equipment side (wheels and tires, cyclo-computers, monitors,
// equipment items of their types).
#include <cstdio>

#include "tools/sample-db/SampleBuilder.h"

namespace sample_catalogue_detail {

// Inserts the record into its list and returns what Insert gives back, which the callers keep as
// the record's id. Only records added with catalogue left true raise the catalogue count, so the
// equipment side passes false and is counted apart.
template <class Record, class List>
WORD Add(List& list, Record* record, XSampleBuilder& builder, bool catalogue = true)
{
    if (catalogue)
        ++builder.counts.catalogueObjects;
    return list.Insert(record);
}

// Formats the prefix and the number with one space between them, so Numbered("Model", 342) gives
// "Model 342".
CString Numbered(const char* prefix, int n)
{
    CString text;
    text.Format("%s %d", prefix, n);
    return text;
}

// One row of the trail table: its length in km, its climb (which becomes the trail's accumulated
// altitude) and how many checkpoints it gets, where 0 gives none.
struct TrailSpec {
    const char* name;
    int sport;
    float km;
    float climb;
    int checkpoints;
};

// Places of the home region; a few with the accents the users' own texts have.
const TrailSpec kTrails[] = {
    {"Lake loop", VEntry::SportBiking, 42, 310, 4},
    {"River path", VEntry::SportBiking, 65, 220, 5},
    {"Hill climb Wolfsberg", VEntry::SportBiking, 38, 860, 3},
    {"Forest tour", VEntry::SportBiking, 54, 640, 4},
    {"Coast road", VEntry::SportBiking, 96, 540, 6},
    {"Commute", VEntry::SportBiking, 14, 80, 0},
    {"Mountain pass Höhenweg", VEntry::SportBiking, 118, 2150, 5},
    {"Evening loop", VEntry::SportBiking, 28, 190, 0},
    {"Vineyards", VEntry::SportBiking, 72, 980, 4},
    {"Long Sunday ride", VEntry::SportBiking, 142, 1280, 6},
    {"Indoor trainer", VEntry::SportBiking, 30, 0, 0},
    {"Park run", VEntry::SportRunning, 5, 20, 0},
    {"River run", VEntry::SportRunning, 10, 45, 2},
    {"Hill repeats", VEntry::SportRunning, 8, 240, 0},
    {"Forest trail", VEntry::SportRunning, 14, 310, 3},
    {"Half marathon course", VEntry::SportRunning, 21.1f, 120, 4},
    {"Track", VEntry::SportRunning, 6, 0, 0},
    {"Long run Seeufer", VEntry::SportRunning, 24, 180, 4},
    {"Stadium loop", VEntry::SportRunning, 3, 10, 0},
    {"Ski stadium", VEntry::SportSkiing, 10, 90, 2},
    {"High plateau", VEntry::SportSkiing, 25, 420, 3},
    {"Valley classic", VEntry::SportSkiing, 42, 380, 4},
    {"Night track", VEntry::SportSkiing, 7.5f, 60, 0},
    {"Lake crossing", VEntry::SportFirstUser, 12, 0, 0},
    {"Canal", VEntry::SportFirstUser, 18, 0, 2},
};

// Every value drawn here comes from the builder's one engine, so adding, removing or reordering a
// draw changes every later record of the sample for the same seed.
VTrail* MakeTrail(XSampleBuilder& builder, const TrailSpec& spec)
{
    auto* trail = new VTrail(spec.name);
    trail->SetSport((WORD)spec.sport);
    trail->SetLength(spec.km);
    trail->SetAccAltitude(spec.climb);
    // The lowest point lies between 180 and 380, and the highest lies half the climb above it.
    trail->SetMinAltitude(180 + (float)builder.random.Int(0, 200));
    trail->SetMaxAltitude(trail->GetMinAltitude() + spec.climb / 2);
    trail->SetLevel((WORD)builder.random.Int(1, 9));
    trail->SetFlag(VTrail::flagStartEqualsEnd, builder.random.Chance(0.6));
    trail->SetDescription(CString("Marked route, ") + Numbered("variant", builder.random.Int(1, 3)));
    for (int i = 1; i <= spec.checkpoints; ++i) {
        auto* point = new VTrailCheckPoint;
        point->SetName(Numbered("Checkpoint", i));
        // The checkpoints divide the length into checkpoints + 1 equal parts, so none lies on the
        // start or the end: the Lake loop's 42 km with 4 checkpoints gives 8.4, 16.8, 25.2 and
        // 33.6 km.
        point->SetDistance(spec.km * (float)i / (float)(spec.checkpoints + 1));
        point->SetAltitude(trail->GetMinAltitude() + spec.climb * (float)i / (float)(spec.checkpoints + 2));
        trail->GetCheckPoints().AddTail(point);
    }
    // The trail counts as a catalogue object; the caller keeps the pointer, not an id.
    Add(builder.doc.GetTrailList(), trail, builder);
    return trail;
}

} // namespace sample_catalogue_detail

using namespace sample_catalogue_detail;

// Makes 60 catalogue objects: 4 bikes, 8 shoes, 2 skis, 25 trails, 12 training types, 4 weather
// records, 3 road conditions and 2 boats.
void MakeSampleCatalogue(XSampleBuilder& builder)
{
    CKiroDoc& doc = builder.doc;
    XSampleRandom& random = builder.random;

    const char* const kBikes[] = {"Road bike Aluminium", "Mountain bike", "Road bike Carbon", "Gravel bike"};
    for (const char* name : kBikes) {
        auto* bike = new VBike(name);
        bike->SetSport(VEntry::SportBiking);
        bike->SetBrand(random.Chance(0.5) ? "Cicli Rossi" : "Bergwerk");
        bike->SetModel(Numbered("Model", random.Int(100, 999)));
        bike->SetSerialNumber(Numbered("SN", random.Int(100000, 999999)));
        bike->SetBikeType(random.Int(0, 3));
        bike->SetWheelClass(random.Int(1, 3));
        bike->SetChainwheelCount(2);
        bike->SetChainwheel(0, 53);
        bike->SetChainwheel(1, 39);
        // The bike ids keep the order of kBikes. MakeSampleEquipment gives bike i the i-th front
        // and back wheel, so there can be no more bikes than the four wheels of each position it
        // makes.
        builder.bikes.push_back(Add(doc.GetBikeList(), bike, builder));
    }
    for (int i = 1; i <= 8; ++i) {
        auto* shoe = new VShoe(Numbered("Running shoe", i));
        // Odd numbers get the first brand, even numbers the second.
        shoe->SetBrand(i % 2 ? "Fleetfoot" : "Trailmaster");
        shoe->SetModel(Numbered("Series", random.Int(1, 20)));
        shoe->SetSize(43.5f);
        builder.shoes.push_back(Add(doc.GetShoeList(), shoe, builder));
    }
    for (const char* name : {"Classic skis", "Skating skis"}) {
        auto* ski = new VSki(name);
        ski->SetBrand("Nordlys");
        ski->SetSize(192);
        builder.skis.push_back(Add(doc.GetSkiList(), ski, builder));
    }
    // Trails of the first user sport join none of the builder's trail lists.
    for (const TrailSpec& spec : kTrails) {
        VTrail* trail = MakeTrail(builder, spec);
        switch (spec.sport) {
        case VEntry::SportBiking: builder.bikeTrails.push_back(trail); break;
        case VEntry::SportRunning: builder.runTrails.push_back(trail); break;
        case VEntry::SportSkiing: builder.skiTrails.push_back(trail); break;
        default: break;
        }
    }
    const char* const kTrainings[] = {"Recovery",  "Base endurance", "Tempo",        "Threshold",
                                      "Intervals", "Long distance",  "Race",         "Hill work",
                                      "Technique", "Strength",       "Fartlek",      "Commute"};
    for (const char* name : kTrainings) {
        auto* training = new VTraining(name);
        training->SetRecoveryTime(random.Int(60, 600));
        training->SetAverageRate(random.Int(120, 165));
        training->SetDeviation(5);
        builder.trainings.push_back(Add(doc.GetTrainingList(), training, builder));
    }
    for (const char* name : {"Sunny", "Cloudy", "Rain", "Windy"})
        builder.weather.push_back(Add(doc.GetWeatherList(), new VWeather(name), builder));
    for (const char* name : {"Dry", "Wet", "Gravel"})
        builder.roadConditions.push_back(Add(doc.GetRoadConditionList(), new VRoadCondition(name), builder));
    // The type gets its name before the boats of that type are added.
    doc.GetUserObjectList().SetTypeName(ObjectTypeFirstUser, "Boats");
    for (const char* name : {"Single scull", "Touring kayak"}) {
        auto* boat = new VUserObject;
        boat->SetName(name);
        boat->SetObjectType(ObjectTypeFirstUser);
        builder.boats.push_back(Add(doc.GetUserObjectList(), boat, builder));
    }
    // The rating comes from the default ratings the wizard loads; when no rating of that name
    // exists, ratingGood stays 0.
    if (VBaseName* good = doc.GetRatingList().FindByName("Good"))
        builder.ratingGood = good->GetID();
}

// Makes the equipment side, none of it counted as catalogue: tire types, tires, wheels, computers,
// monitors, the bikes' parts and 100 equipment items. It needs the bike ids that
// MakeSampleCatalogue made.
void MakeSampleEquipment(XSampleBuilder& builder)
{
    CKiroDoc& doc = builder.doc;
    XSampleRandom& random = builder.random;

    std::vector<WORD> tireTypes;
    for (const char* name : {"Road slick 23", "Road slick 25", "Knobby 2.1", "Gravel 38"}) {
        auto* type = new VTireType(name);
        // Only the name starting with K, the knobby tire, gets width 53; all the others get 25.
        type->SetWidth(name[0] == 'K' ? 53 : 25);
        type->SetClass(1);
        tireTypes.push_back(Add(doc.GetTireTypeList(), type, builder, false));
    }
    // Odd i gives front tires and even i back tires, and (i + 1) / 2 numbers each kind 1 to 8.
    // Disabling every i up to 10 disables front and back tires 1 to 5, leaving tires 6 to 8 of
    // each kind in use.
    for (int i = 1; i <= 16; ++i) {
        auto* tire = new VTire(Numbered(i % 2 ? "Front tire" : "Back tire", (i + 1) / 2));
        tire->SetTypeID(random.Pick(tireTypes));
        tire->SetDisabled(i <= 10);
        (i % 2 ? builder.frontTires : builder.backTires).push_back(Add(doc.GetTireList(), tire, builder, false));
    }
    // Four front wheels with 28 spokes and four back wheels with 32, numbered 1 to 4 the same way
    // the tires are.
    for (int i = 1; i <= 8; ++i) {
        auto* wheel = new VWheel(Numbered(i % 2 ? "Front wheel" : "Back wheel", (i + 1) / 2));
        wheel->SetPosition(i % 2 ? VWheel::positionFront : VWheel::positionBack);
        wheel->SetClass(1);
        wheel->SetCircumference(2.096f);
        wheel->SetSpokeCount(i % 2 ? 28 : 32);
        (i % 2 ? builder.frontWheels : builder.backWheels).push_back(Add(doc.GetWheelList(), wheel, builder, false));
    }
    for (const char* name : {"Trip computer", "Wireless computer"}) {
        auto* computer = new VComputer;
        computer->SetName(name);
        computer->SetBrand("Sigmatic");
        computer->SetMaxOdo(99999.9f);
        builder.computers.push_back(Add(doc.GetComputerList(), computer, builder, false));
    }
    for (const char* name : {"S710", "S725"}) {
        auto* monitor = new VMonitor(name);
        monitor->SetBrand("Polar");
        monitor->SetHeartRateRange(195, 48);
        monitor->SetZoneCount(3);
        builder.monitors.push_back(Add(doc.GetMonitorList(), monitor, builder, false));
    }
    // The bikes' parts.
    for (size_t i = 0; i < builder.bikes.size(); ++i) {
        // The static_cast relies on each id in builder.bikes naming a bike. Bike i takes wheel
        // pair i and the computers in turn: bikes 1 and 3 take the first computer, bikes 2 and 4
        // the second.
        VBike* bike = static_cast<VBike*>(doc.GetBikeList().FindByID(builder.bikes[i]));
        bike->SetFrontWheelID(builder.frontWheels[i]);
        bike->SetBackWheelID(builder.backWheels[i]);
        bike->SetComputerID(builder.computers[i % builder.computers.size()]);
    }

    std::vector<WORD> types;
    const char* const kTypes[] = {"Chains", "Lights", "Clothing", "Helmets", "Bags", "Pumps", "Pedals", "Saddles"};
    for (const char* name : kTypes) {
        auto* type = new VEquipmentType(name);
        type->SetObjectKind(VEquipmentType::kindBike);
        types.push_back(Add(doc.GetEquipmentTypeList(), type, builder, false));
    }
    for (int i = 1; i <= 100; ++i) {
        // One index picks the name prefix and the type together, so an item named "Chains 37" is
        // of the Chains type.
        const int typeIndex = random.Int(0, (int)types.size() - 1);
        auto* item = new VEquipment(Numbered(kTypes[typeIndex], i));
        item->SetType(types[(size_t)typeIndex]);
        item->SetEnabled(random.Chance(0.7));
        item->SetDescription(i % 5 == 0 ? "Bought in the shop on Hauptstraße" : "");
        // Each item is attached to a bike drawn at random; every fifth item gets a description.
        item->AttachObject(random.Pick(builder.bikes));
        builder.equipment.push_back(Add(doc.GetEquipmentList(), item, builder, false));
        ++builder.counts.equipment;
    }
}
