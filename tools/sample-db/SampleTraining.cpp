// The sample's training entries: about 280 a year over the five built-in sports and two user
// sports, by season, with the objects, checkpoints, heart-rate figures and zones a user records,
// a race now and then, and a quarter of them with a heart-rate recording of 1 to 3 hours at 5 s
// (heart rate, speed as distance, cadence, altitude, laps) stored in the database.
#include <algorithm>
#include <cmath>

#include "core/VSetup.h"
#include "equipment/VTrail.h"
#include "log/VEntryBiking.h"
#include "log/VEntryRunning.h"
#include "log/VEntryWeight.h"
#include "log/VUserSport.h"
#include "tools/sample-db/SampleBuilder.h"

namespace sample_training_detail {

// The two user sports are the first two numbers from VEntry::SportFirstUser on; DefineUserSports
// and FillSportFields subtract CKiroDoc::kFirstUserSport from them to reach their definitions.
constexpr int kRowing = VEntry::SportFirstUser;
constexpr int kHiking = VEntry::SportFirstUser + 1;
// Seconds between samples: a 60-minute recording holds 60*60/5 = 720 samples, and a lap after 120
// to 240 samples falls 10 to 20 minutes after the last.
constexpr int kSampleInterval = 5;
// Recordings and estimated entries both build one VHrmData per zone from kLowerLimits and
// kUpperLimits.
constexpr int kZones = 3;
// The share of the recordable sports' entries that carry a recording: a quarter of all entries.
constexpr double kRecordedShare = 0.29;

// Sports 1 to 5, rowing and hiking by season: winter, spring and autumn, summer.
const std::vector<double> kSeasonWeights[] = {
    {0.25, 0.30, 0.25, 0.08, 0.12, 0.00, 0.00},
    {0.45, 0.30, 0.02, 0.08, 0.10, 0.03, 0.02},
    {0.55, 0.25, 0.00, 0.08, 0.04, 0.05, 0.03},
};
// Maps a column of kSeasonWeights to its sport, so the order must match those columns; each row of
// weights sums to 1, and winter gives rowing and hiking 0.
const int kSportOfIndex[] = {VEntry::SportBiking, VEntry::SportRunning,  VEntry::SportSkiing, VEntry::SportSwimming,
                             VEntry::SportWeight, kRowing, kHiking};

// AddSession picks an index uniformly over the whole array, so a text that appears more than once
// is drawn more often than a single one.
const char* const kDescriptions[] = {
    "", "", "", "Felt strong", "Headwind on the way back", "Easy day", "With the club", "Legs tired",
    "Rain in the last hour", "New personal best", "Ausfahrt über den Paß", "Café stop at the lake",
};

// Months 12, 1 and 2 give 0, 5 to 9 give 2, and 3, 4, 10 and 11 give 1; the result picks the row
// of kSeasonWeights and marks the summer for races.
int SeasonOf(int month)
{
    if (month == 12 || month <= 2)
        return 0;
    if (month >= 5 && month <= 9)
        return 2;
    return 1;
}

// Minutes of a session of the sport.
int DurationMinutes(XSampleRandom& random, int sport)
{
    // The ranges are inclusive, and both user sports share the last one; a recorded session is
    // later clamped to 60 to 180, so a 45-minute run becomes 60.
    switch (sport) {
    case VEntry::SportBiking: return random.Int(60, 210);
    case VEntry::SportRunning: return random.Int(30, 120);
    case VEntry::SportSkiing: return random.Int(60, 180);
    case VEntry::SportSwimming: return random.Int(30, 60);
    case VEntry::SportWeight: return random.Int(45, 75);
    default: return random.Int(60, 150);
    }
}

// km/h of the sport, on average.
double SpeedOf(int sport)
{
    // Weight training gets 0, so its estimated distance and, having no trail, its climb both come
    // out 0 in AddSession.
    switch (sport) {
    case VEntry::SportBiking: return 27;
    case VEntry::SportRunning: return 11.5;
    case VEntry::SportSkiing: return 15;
    case VEntry::SportSwimming: return 2.6;
    case kRowing: return 9;
    case kHiking: return 4.5;
    default: return 0;
    }
}

// Only these four sports can get a recording; rowing's entry matches the fieldHrm flag set in
// DefineUserSports.
bool IsRecordable(int sport)
{
    return sport == VEntry::SportBiking || sport == VEntry::SportRunning || sport == VEntry::SportSkiing ||
           sport == kRowing;
}

// What the entry's recording and summary share.
struct XSession {
    VDate date;
    float start = 0;        // seconds of the day
    int minutes = 0;
    // km, climb, averageRate and maxRate are written either by Record from its samples or by
    // AddSession's estimate, never both.
    double km = 0;
    double climb = 0;
    int averageRate = 0;
    int maxRate = 0;
    // Null when TrailOf gives no trail; FillSportFields then stores trail id 0 and PassCheckpoints
    // does nothing.
    VTrail* trail = nullptr;
};

void DefineUserSports(CKiroDoc& doc)
{
    VUserSport& rowing = doc.GetUserSportList(kRowing - CKiroDoc::kFirstUserSport).GetSport();
    rowing.SetName("Rowing");
    rowing.SetDescription("On the lake and the canal");
    rowing.SetIcon(2);
    rowing.SetObjectType(ObjectTypeFirstUser);
    // These flags choose the fields rowing entries carry; FillSportFields copies them into each
    // rowing entry.
    for (int field : {VUserSport::fieldDistance, VUserSport::fieldObject, VUserSport::fieldTrail,
                      VUserSport::fieldRating, VUserSport::fieldWeather, VUserSport::fieldHrm})
        rowing.SetFlag(field, TRUE);
    VUserSport& hiking = doc.GetUserSportList(kHiking - CKiroDoc::kFirstUserSport).GetSport();
    hiking.SetName("Hiking");
    hiking.SetIcon(5);
    for (int field : {VUserSport::fieldDistance, VUserSport::fieldAltitude, VUserSport::fieldRating})
        hiking.SetFlag(field, TRUE);
    doc.GetEntryOptionList().CreateOptions(kRowing);
    doc.GetEntryOptionList().CreateOptions(kHiking);
}

// The zone limits of the recordings and the entries.
const int kLowerLimits[kZones] = {120, 140, 160};
const int kUpperLimits[kZones] = {140, 160, 180};

// The recording of a session: heart rate, distance, cadence and altitude every 5 s, a lap
// every 10 to 20 minutes; the zones' times go to the entry.
void Record(XSampleBuilder& builder, VEntry& entry, XSession& session, int sport)
{
    XSampleRandom& random = builder.random;
    entry.SetFlag(VEntry::FlagHrmRecording, TRUE);
    VHrExtMonitorData& recording = *entry.GetHrmData(TRUE);
    // Recordings in the later half of the years get model id 2 and, in AddSession, the second
    // monitor. With spec.years 20, that is year index 10 and on.
    const bool s725 = builder.YearIndex(session.date) >= builder.spec.years / 2;
    recording.SetModelID(s725 ? 2 : 1);
    for (int flag : {VHrMonitorData::flagDistance, VHrMonitorData::flagCadence, VHrMonitorData::flagAltitude,
                     VHrMonitorData::flagZones, VHrMonitorData::flagMaxHeartRate, VHrMonitorData::flagRestHeartRate,
                     VHrMonitorData::flagDistanceMetric, VHrMonitorData::flagAltitudeMetric, VHrMonitorData::flagLaps})
        recording.SetFlag(flag, TRUE);
    CString file;
    // Two-digit year, month and day: 3 May 2021 gives C:\Polar\21050301.hrm.
    file.Format("C:\\Polar\\%02d%02d%02d01.hrm", session.date.GetYear() % 100, session.date.GetMonth(),
                session.date.GetDay());
    recording.AddFileName(file);
    recording.SetFileTime(CTime(session.date.GetYear(), session.date.GetMonth(), session.date.GetDay(), 22, 0, 0));
    recording.SetStart(VDateTime(session.date, session.start));
    recording.SetSampleInterval(kSampleInterval);
    recording.SetDuration((float)(session.minutes * 60));
    recording.SetMaxHeartRate(192);
    recording.SetRestHeartRate(48);
    recording.SetListSize(VHrMonitorData::listZoneLimits, kZones);
    for (int zone = 0; zone < kZones; ++zone) {
        recording.SetZoneLimit(zone, kLowerLimits[zone], FALSE);
        recording.SetZoneLimit(zone, kUpperLimits[zone], TRUE);
    }

    // minutes was clamped to 60 to 180 before the call, so count lies between 720 and 2160.
    const int count = session.minutes * 60 / kSampleInterval;
    recording.SetSampleCount(count);
    // The session's mean speed lies within 15% of the sport's: 27 km/h for biking gives 22.95 to
    // 31.05 km/h.
    const double speed = SpeedOf(sport) * random.Real(0.85, 1.15);
    const int baseRate = random.Int(125, 150);
    // The cadence base is 88 for biking, 24 for rowing and 84 for running and skiing; each sample
    // varies it by up to 6.
    const int baseCadence = sport == VEntry::SportBiking ? 88 : sport == kRowing ? 24 : 84;
    double rate = baseRate, kmh = speed, km = 0, altitude = 200 + random.Int(0, 300), climb = 0;
    double rateSum = 0;
    int maxRate = 0;
    float zoneIn[kZones] = {}, zoneOver[kZones] = {}, zoneUnder[kZones] = {};
    // The sample count after which the first lap closes, 10 to 20 minutes in.
    int nextLap = random.Int(120, 240);
    for (int i = 0; i < count; ++i) {
        // Heart rate and speed each take a random step plus a pull back toward their base of 5%
        // and 10% of the gap. That keeps them near the base while they wander. Heart rate stays
        // within 90 to 188, and speed within 0 to twice the base.
        rate = std::clamp(rate + random.Real(-3, 3) + (baseRate - rate) * 0.05, 90.0, 188.0);
        kmh = std::clamp(kmh + random.Real(-1.5, 1.5) + (speed - kmh) * 0.1, 0.0, speed * 2);
        // Steps of -2 to 2.2 lean upward; climb sums only the rising steps, and altitude never
        // goes below 0.
        const double step = random.Real(-2, 2.2);
        altitude = std::max(0.0, altitude + step);
        climb += std::max(0.0, step);
        // Distance per sample is speed times 5/3600 hours: 27 km/h adds 0.0375 km.
        km += kmh * kSampleInterval / 3600;
        const int heartRate = (int)rate;
        recording.SetHeartRate(i, (WORD)heartRate);
        recording.SetDistance(i, (float)km);
        recording.SetCadence(i, (WORD)(baseCadence + random.Int(-6, 6)));
        recording.SetAltitude(i, (int)altitude);
        rateSum += heartRate;
        maxRate = std::max(maxRate, heartRate);
        for (int zone = 0; zone < kZones; ++zone) {
            // Each sample adds 5 s to exactly one bucket of every zone. A rate of 150 counts as
            // over in 120-140, in for 140-160 and under for 160-180. A rate equal to a limit
            // counts as in.
            float& bucket = heartRate > kUpperLimits[zone]   ? zoneOver[zone]
                            : heartRate < kLowerLimits[zone] ? zoneUnder[zone]
                                                             : zoneIn[zone];
            bucket += kSampleInterval;
        }
        // A lap closes at each planned sample and always at the last one, so the final lap can be
        // shorter than 10 minutes.
        if (i + 1 == nextLap || i + 1 == count) {
            VHrmLapData lap;
            lap.SetTime((float)((i + 1) * kSampleInterval));
            lap.SetHeartRate(heartRate);
            lap.SetAverageHeartRate(baseRate);
            // maxRate is the highest rate of the recording so far, not of this lap alone.
            lap.SetMaxHeartRate(maxRate);
            lap.SetMinHeartRate(baseRate - 20);
            lap.SetCadence(baseCadence);
            lap.SetDistance((float)km);
            lap.SetAltitude((int)altitude);
            recording.AddLap(lap);
            nextLap += random.Int(120, 240);
        }
    }
    recording.SetSamplesPresent(TRUE);
    session.km = km;
    session.climb = climb;
    // count is at least 720 here; the max only keeps the divisor from being zero.
    session.averageRate = (int)(rateSum / std::max(count, 1));
    session.maxRate = maxRate;
    // Each zone's over, in and under times add up to count*5 seconds, the length of the recording.
    for (int zone = 0; zone < kZones; ++zone) {
        auto* data = new VHrmData;
        data->SetLimits((WORD)kUpperLimits[zone], (WORD)kLowerLimits[zone]);
        data->SetTimeOver(zoneOver[zone]);
        data->SetTimeIn(zoneIn[zone]);
        data->SetTimeUnder(zoneUnder[zone]);
        entry.GetZones().AddZone(data);
    }
    // These counts end up in the summary line main prints.
    ++builder.counts.recordings;
    builder.counts.samples += count;
}

// Returns a new entry of the sport's class, or for any other number a user entry marked with that
// sport; AddSession adds it to the document's list.
VEntry* NewEntry(int sport)
{
    switch (sport) {
    case VEntry::SportBiking: return new VEntryBiking;
    case VEntry::SportRunning: return new VEntryRunning;
    case VEntry::SportSkiing: return new VEntrySkiing;
    case VEntry::SportSwimming: return new VEntrySwimming;
    case VEntry::SportWeight: return new VEntryWeight;
    default: {
        auto* entry = new VEntryUser;
        entry->SetSportType(sport);
        return entry;
    }
    }
}

// The trail of a session; null for sports without trails here.
VTrail* TrailOf(XSampleBuilder& builder, int sport)
{
    XSampleRandom& random = builder.random;
    switch (sport) {
    case VEntry::SportBiking: return random.Pick(builder.bikeTrails);
    case VEntry::SportRunning: return random.Pick(builder.runTrails);
    case VEntry::SportSkiing: return random.Pick(builder.skiTrails);
    default: return nullptr;
    }
}

// The sport's own fields.
void FillSportFields(XSampleBuilder& builder, VEntry& entry, const XSession& session, int sport, float& bikeOdo)
{
    XSampleRandom& random = builder.random;
    // A session without a trail stores trail id 0.
    const WORD trail = session.trail ? session.trail->GetID() : 0;
    switch (sport) {
    case VEntry::SportBiking: {
        auto& ride = static_cast<VEntryBiking&>(entry);
        ride.SetBikeID(builder.InUse(builder.bikes, session.date));
        ride.SetTireId(builder.InUse(builder.frontTires, session.date), TRUE);
        ride.SetTireId(builder.InUse(builder.backTires, session.date), FALSE);
        ride.SetRoadConditionId(random.Pick(builder.roadConditions));
        // The odometer runs across all rides, so each ride starts where the last one ended: 1200
        // before and 1254.5 after a 54.5 km ride.
        ride.SetOdo(FALSE, bikeOdo);
        bikeOdo += (float)session.km;
        ride.SetOdo(TRUE, bikeOdo);
        // Max speed is the ride's average km/h times 1.4 to 1.9: 54 km in 120 minutes is 27 km/h,
        // giving 37.8 to 51.3; the max guards against zero minutes.
        ride.SetMaxSpeed((float)(session.km * 60 / std::max(session.minutes, 1) * random.Real(1.4, 1.9)));
        ride.SetAverageCadence((WORD)random.Int(82, 94));
        ride.SetMaxCadence((WORD)random.Int(110, 130));
        break;
    }
    case VEntry::SportRunning: static_cast<VEntryRunning&>(entry).SetShoeId(builder.InUse(builder.shoes, session.date)); break;
    case VEntry::SportSkiing: static_cast<VEntrySkiing&>(entry).SetSkiId(random.Pick(builder.skis)); break;
    case VEntry::SportWeight: {
        auto& lifting = static_cast<VEntryWeight&>(entry);
        lifting.SetRating(builder.ratingGood);
        // Six workout lines, numbered 1 to 6. Each has 3 sets of 8 to 12 reps at a weight of 20 to
        // 80, all with the type builder.trainings[9].
        for (WORD line = 1; line <= 6; ++line) {
            auto* workout = new VSingleWorkout;
            workout->SetSeqNo(line);
            workout->SetTypeId(builder.trainings[9]);
            workout->SetSets(3);
            workout->SetReps((WORD)random.Int(8, 12));
            workout->SetWeight((float)random.Int(20, 80));
            workout->SetTime(90);
            lifting.GetWorkouts().AddTail(workout);
        }
        // Returns early, so weight entries get no training, weather, trail or distance from the
        // end of this function.
        return;
    }
    case kRowing: {
        auto& user = static_cast<VEntryUser&>(entry);
        // Copies the definition's field flags so the entry carries the fields DefineUserSports
        // turned on.
        user.SetFieldFlags(builder.doc.GetUserSportList(kRowing - CKiroDoc::kFirstUserSport).GetSport().GetFlags());
        user.SetObjectId(ObjectTypeFirstUser, random.Pick(builder.boats));
        user.SetObjectId(ObjectTypeWeather, random.Pick(builder.weather));
        user.SetObjectId(ObjectTypeRating, builder.ratingGood);
        break;
    }
    case kHiking: {
        auto& user = static_cast<VEntryUser&>(entry);
        user.SetFieldFlags(builder.doc.GetUserSportList(kHiking - CKiroDoc::kFirstUserSport).GetSport().GetFlags());
        user.SetObjectId(ObjectTypeRating, builder.ratingGood);
        break;
    }
    default: break;
    }
    // Built-in sports get their training, weather and rating here; the user sports set theirs in
    // their own cases.
    if (sport != kHiking && sport != kRowing) {
        entry.SetObjectId(ObjectTypeTraining, random.Pick(builder.trainings));
        entry.SetObjectId(ObjectTypeWeather, random.Pick(builder.weather));
        entry.SetObjectId(ObjectTypeRating, builder.ratingGood);
    }
    entry.SetObjectId(ObjectTypeTrail, trail);
    entry.SetDistance((float)session.km);
}

// The passing times at the trail's checkpoints.
void PassCheckpoints(VEntry& entry, const XSession& session)
{
    // With no trail, or a trail without checkpoints, the entry gets no checkpoints.
    if (!session.trail || session.trail->GetCheckPoints().IsEmpty())
        return;
    const float length = session.trail->GetLength(TRUE);
    entry.SetCheckpoints(session.trail->GetCheckPoints(), length);
    const float seconds = (float)(session.minutes * 60);
    for (POSITION pos = entry.GetCheckPoints().GetHeadPosition(); pos;) {
        auto* point = static_cast<VTrailCheckPoint*>(entry.GetCheckPoints().GetNext(pos));
        // Passing times assume an even pace: a checkpoint at 5 km of a 20 km trail in an 80-minute
        // session gets 4800*5/20 = 1200 s. A trail of length 0 gives 0.
        point->SetTime(length > 0 ? seconds * point->GetDistance(TRUE) / length : 0);
    }
}

void AddSession(XSampleBuilder& builder, const VDate& date, int sport, bool second, float& bikeOdo)
{
    XSampleRandom& random = builder.random;
    XSession session;
    session.date = date;
    const bool weekend = date.GetDayOfWeek() >= 6;
    // The start is a whole hour plus 0, 15, 30 or 45 minutes. A day's second session starts at 17
    // to 19 h, one on a day numbered 6 or above at 8 to 11 h, others at 6 to 18 h. For example, 9
    // h plus 2 quarters gives 34200 s.
    session.start = (float)((second ? random.Int(17, 19) : weekend ? random.Int(8, 11) : random.Int(6, 18)) * 3600 +
                            random.Int(0, 3) * 900);
    session.minutes = DurationMinutes(random, sport);
    session.trail = TrailOf(builder, sport);

    VEntry* entry = NewEntry(sport);
    // A new entry keeps its values in the settings' units, as the entry manager makes it.
    for (int kind = 0; kind < VSetup::UnitKinds; ++kind)
        entry->SetMetric(kind, builder.doc.GetSetup().GetUnit(kind));
    entry->SetDateTime(VDateTime(date, session.start));
    entry->SetBlank(FALSE);
    entry->SetFlag(VEntry::FlagNoStartTime, FALSE);
    // Chance is drawn only for recordable sports, so the sport decides how many random numbers a
    // session uses and what later draws get for a given seed.
    const bool recorded = IsRecordable(sport) && random.Chance(kRecordedShare);
    if (recorded) {
        // A recording runs 60 to 180 minutes whatever DurationMinutes drew, so a 210-minute ride
        // is cut to 180; Record then sets km, climb and both rates.
        session.minutes = std::clamp(session.minutes, 60, 180);
        Record(builder, *entry, session, sport);
    } else {
        // With a trail, 70% of sessions cover exactly its length. Otherwise km is speed times
        // hours times 0.85 to 1.1, so 11.5 km/h for 60 minutes gives 9.78 to 12.65 km.
        session.km = session.trail && random.Chance(0.7) ? session.trail->GetLength(TRUE)
                                                          : SpeedOf(sport) * session.minutes / 60 * random.Real(0.85, 1.1);
        // Climb is the trail's accumulated altitude, or 0 to 12 per km without a trail.
        session.climb = session.trail ? session.trail->GetAccAltitude(TRUE) : session.km * random.Real(0, 12);
        session.averageRate = random.Int(118, 152);
        session.maxRate = session.averageRate + random.Int(15, 35);
        // 60% of the remaining sessions spread their whole time evenly as time in each zone: 90
        // minutes gives 5400/3 = 1800 s per zone. Over and under times are not set here.
        if (sport != VEntry::SportSwimming && sport != VEntry::SportWeight && random.Chance(0.6)) {
            for (int zone = 0; zone < kZones; ++zone) {
                auto* data = new VHrmData;
                data->SetLimits((WORD)kUpperLimits[zone], (WORD)kLowerLimits[zone]);
                data->SetTimeIn((float)(session.minutes * 60 / kZones));
                entry->GetZones().AddZone(data);
            }
        }
    }
    const float seconds = (float)(session.minutes * 60);
    entry->SetExerciseTime(seconds);
    // Total time adds 0 to 20 minutes to the exercise time.
    entry->SetTotalTime(seconds + (float)random.Int(0, 20) * 60);
    entry->SetFlag(VEntry::FlagNoAltitude, FALSE);
    entry->SetAltitude((float)session.climb);
    entry->SetFlag(VEntry::FlagNoCalories, FALSE);
    // 8 to 13 calories per minute of exercise.
    entry->SetCalories((float)(seconds / 60 * random.Real(8, 13)));
    entry->SetMaxTemperature((float)random.Int(5, 30));
    entry->SetMinTemperature((float)random.Int(-5, 15));
    entry->SetHrmAverageRate((WORD)session.averageRate);
    entry->SetHrmMax((WORD)session.maxRate);
    // The end rate lies 10 to 30 below the average.
    entry->SetHrmEnd((WORD)(session.averageRate - random.Int(10, 30)));
    // monitors[1] goes only to recordings of the later half of the years, matching the model id
    // Record chose; all other entries get monitors[0].
    entry->SetMonitorId(builder.monitors[recorded && builder.YearIndex(date) >= builder.spec.years / 2 ? 1 : 0]);
    entry->SetDescription(kDescriptions[random.Int(0, (int)std::size(kDescriptions) - 1)]);
    FillSportFields(builder, *entry, session, sport, bikeOdo);
    PassCheckpoints(*entry, session);
    // A race now and then, most of them in the summer.
    if (sport != VEntry::SportWeight && random.Chance(SeasonOf(date.GetMonth()) == 2 ? 0.04 : 0.01)) {
        // A race is drawn with a 4% chance in summer and 1% otherwise, never for weight training.
        auto* result = new VEntryResult;
        const WORD starters = (WORD)random.Int(40, 900);
        result->SetStarters(starters);
        // Finishers lose up to a tenth of the starters, and the position lies in the first third.
        // So 300 starters give 270 to 300 finishers and positions 1 to 100, and at least 40
        // starters keep starters/3 above 0.
        result->SetFinishers((WORD)(starters - random.Int(0, starters / 10)));
        result->SetPosition((WORD)random.Int(1, starters / 3));
        // The winner is 5% to 30% faster than this session's exercise time.
        result->SetWinningTime(seconds * (float)random.Real(0.7, 0.95));
        entry->SetResult(result);
    }
    // The entry goes into its sport's list, and the per-sport and total counts feed main's
    // summary.
    builder.doc.GetEntryList(sport)->AddEntry(entry);
    ++builder.counts.entries[(size_t)sport];
    ++builder.counts.totalEntries;
}

} // namespace sample_training_detail

using namespace sample_training_detail;

void MakeSampleTraining(XSampleBuilder& builder)
{
    DefineUserSports(builder.doc);
    XSampleRandom& random = builder.random;
    // One odometer for all rides, passed by reference to every session.
    float bikeOdo = 1200;
    // Days run in date order, which keeps bikeOdo rising with the date.
    for (VDate date = builder.first; date <= builder.last; date.AddDays(1)) {
        const double roll = random.Real(0, 1);
        // About 4% of days get two sessions, 69% one and 27% none, on average 0.77 a day, or about
        // 281 a year.
        const int sessions = roll < 0.04 ? 2 : roll < 0.73 ? 1 : 0;
        for (int n = 0; n < sessions; ++n) {
            // Each session draws its sport from the season's weights, so a day's two sessions can
            // share a sport; the second one starts in the evening.
            const int sport = kSportOfIndex[random.Weighted(kSeasonWeights[SeasonOf(date.GetMonth())])];
            AddSession(builder, date, sport, n > 0, bikeOdo);
        }
    }
}
