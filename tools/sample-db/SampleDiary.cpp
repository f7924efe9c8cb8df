// The rest of the sample: maintenance entries and schedules of the bikes and the equipment, a
// fitness record most days, daily feelings, events, notes, goals, and select groups of entries
// (regular and rule-based) and of diary records.
#include "core/VKiroObject.h"
#include "core/VSetup.h"
#include "equipment/VMaintSchedule.h"
#include "equipment/VMaintenance.h"
#include "log/VDailyFeeling.h"
#include "log/VEvent.h"
#include "log/VFitness.h"
#include "log/VGeneralNote.h"
#include "log/VGoal.h"
#include "log/VRuleSet.h"
#include "log/VSelectList.h"
#include "tools/sample-db/SampleBuilder.h"

namespace sample_diary_detail {

// Returns the id of the maintenance type of that name from the default data, or 0 when the
// database has no type of that name.
WORD TypeNamed(CKiroDoc& doc, LPCTSTR name)
{
    VBaseName* type = doc.GetMaintTypeList().FindByName(name);
    return type ? type->GetID() : 0;
}

// Draws a day evenly from the whole period through its Julian day numbers.
VDate DayOfPeriod(XSampleBuilder& builder)
{
    return VDate(builder.random.Int(builder.first.GetJulianDay(), builder.last.GetJulianDay()));
}

void AddMaintEntry(XSampleBuilder& builder, const VDate& date, int kind, WORD object, WORD type, LPCTSTR note)
{
    auto* entry = new VMaintEntry;
    // The entry stands at 19:00 on the date, with an odometer reading of 0 to 60000 and a time of
    // 10 to 90 minutes stored in seconds.
    entry->SetDateTime(VDateTime(date, 19 * 3600));
    entry->SetObjectKind(kind);
    entry->SetObjectID(object);
    entry->SetTypeID(type, 0);
    entry->SetMetric(1);
    entry->SetOdo((float)builder.random.Int(0, 60000));
    entry->SetTime((float)builder.random.Int(10, 90) * 60);
    entry->SetDescription(note);
    builder.doc.GetMaintEntryList().Insert(entry);
    ++builder.counts.maintEntries;
}

void AddSchedule(XSampleBuilder& builder, const CString& name, int kind, WORD object, WORD type, int scheduleType)
{
    auto* schedule = new VMaintSchedule;
    schedule->SetName(name);
    schedule->SetObjectKind(kind);
    schedule->SetObjectID(object);
    schedule->SetMaintTypeID(type);
    schedule->SetType(scheduleType);
    // Every schedule starts on the period's last day.
    schedule->SetStart(VDateTime(builder.last, 0));
    switch (scheduleType) {
    case VMaintSchedule::typeAtDateRepeat: schedule->SetIntervalDays(builder.random.Int(90, 365)); break;
    case VMaintSchedule::typeAtDistanceRepeat:
        schedule->SetFlag(VMaintSchedule::flagKm, TRUE);
        schedule->SetIntervalDistance((float)builder.random.Int(15, 40) * 100);
        break;
    // The default case serves the time-repeat schedules, with an interval of 20 to 60 hours in
    // seconds; distance schedules repeat every 1500 to 4000 km.
    default: schedule->SetIntervalTime((float)builder.random.Int(20, 60) * 3600); break;
    }
    builder.doc.GetMaintScheduleList().Insert(schedule);
    ++builder.counts.schedules;
}

// A rule-based group of the sport's entries whose values of the criterion lie in the range.
void AddRuleGroup(XSampleBuilder& builder, LPCTSTR name, int sport, int criterion, float low, float high)
{
    // The rule set drops every entry by default, and its one rule accepts entries whose criterion
    // lies between low and high. The group gets no members here, only the rules, marked as
    // pending.
    auto* group = new VSelectGroup(VRule::kindSelection);
    group->SetName(name);
    group->SetSportType(sport);
    auto* rules = new VRuleSet(VRule::kindSelection, sport);
    rules->SetDefaultAction(VRule::actionDrop);
    auto* rule = new VRuleEntry(VRule::kindSelection, criterion);
    rule->AddValueRange(low, high);
    rule->SetAction(VRule::actionAccept);
    rules->InsertRule(-1, rule);
    group->GetRuleList()->AddRuleSet(rules);
    group->SetRulesPending(TRUE);
    builder.doc.GetSelectList().Insert(group);
    ++builder.counts.selectGroups;
}

} // namespace sample_diary_detail

using namespace sample_diary_detail;

// Looks up the four types by name, which gives 0 for any the default data lack, and adds the
// entries. It then adds two schedules per bike and one for every fifth equipment item.
void MakeSampleMaintenance(XSampleBuilder& builder)
{
    CKiroDoc& doc = builder.doc;
    XSampleRandom& random = builder.random;
    const WORD chain = TypeNamed(doc, "Chain lubrication");
    const WORD service = TypeNamed(doc, "General service");
    const WORD check = TypeNamed(doc, "Equipment check");
    const WORD tires = TypeNamed(doc, "Tire replacement");
    // The bikes every few weeks in the season, the tires now and then, each item of equipment a
    // few times.
    for (VDate date = builder.first; date <= builder.last; date.AddDays(random.Int(14, 35))) {
        // The loop steps 14 to 35 days at a time across the whole period. Each step adds a bike
        // entry, four in five of them chain lubrication, and about one step in seven also adds a
        // puncture on the back tire in use.
        AddMaintEntry(builder, date, MaintKindBike, builder.InUse(builder.bikes, date), random.Chance(0.8) ? chain : service,
                      random.Chance(0.2) ? "Cleaned and lubricated after the rain" : "");
        if (random.Chance(0.15))
            AddMaintEntry(builder, date, MaintKindTire, builder.InUse(builder.backTires, date), tires, "Puncture");
    }
    // Each equipment item gets 1 to 4 checks on days drawn at random, so these entries come in no
    // date order.
    for (WORD item : builder.equipment)
        for (int n = random.Int(1, 4); n > 0; --n)
            AddMaintEntry(builder, DayOfPeriod(builder), MaintKindEquipment, item, check, "");

    for (size_t i = 0; i < builder.bikes.size(); ++i) {
        CString name;
        name.Format("Chain check bike %d", (int)i + 1);
        AddSchedule(builder, name, MaintKindBike, builder.bikes[i], chain, VMaintSchedule::typeAtDistanceRepeat);
        name.Format("Yearly service bike %d", (int)i + 1);
        AddSchedule(builder, name, MaintKindBike, builder.bikes[i], service, VMaintSchedule::typeAtDateRepeat);
    }
    // Items 0, 5, 10 and so on get a schedule numbered 1, 6, 11 and so on. Odd indexes take a date
    // interval and even ones a time interval, so the 100 items give 20 schedules, 10 of each kind.
    for (size_t i = 0; i < builder.equipment.size(); i += 5) {
        CString name;
        name.Format("Check item %d", (int)i + 1);
        AddSchedule(builder, name, MaintKindEquipment, builder.equipment[i], check,
                    i % 2 ? VMaintSchedule::typeAtDateRepeat : VMaintSchedule::typeAtTimeRepeat);
    }
}

// Walks every day of the period, and the draws of each day follow a fixed order, so the diary is
// the same for the same seed. Over 20 years, about 7300 days, some 6200 days get a fitness record.
void MakeSampleDiary(XSampleBuilder& builder)
{
    CKiroDoc& doc = builder.doc;
    XSampleRandom& random = builder.random;
    double weight = 78;
    for (VDate date = builder.first; date <= builder.last; date.AddDays(1)) {
        if (random.Chance(0.85)) {
            auto* record = new VFitness;
            record->SetDateTime(VDateTime(date, 7 * 3600));
            // The weight moves at most 0.4 a day within 70 to 84 kg and keeps its value over days
            // without a record.
            weight = std::clamp(weight + random.Real(-0.4, 0.4), 70.0, 84.0);
            record->SetWeight((float)weight);
            record->SetRestingRate((WORD)random.Int(44, 56));
            // Only about one record in ten carries body fat and blood pressure.
            if (random.Chance(0.1)) {
                record->SetBodyFat((float)random.Real(11, 16));
                record->SetSystolic((WORD)random.Int(112, 130));
                record->SetDiastolic((WORD)random.Int(68, 84));
            }
            if (random.Chance(0.02))
                record->SetNotes("Slept badly");
            doc.GetFitnessList().Add(record);
            ++builder.counts.fitness;
        }
        if (random.Chance(0.35)) {
            auto* feeling = new VDailyFeeling;
            feeling->SetDateTime(VDateTime(date, 0));
            feeling->SetFeeling(random.Int(2, 9));
            doc.GetDailyFeelingList().Insert(feeling);
            ++builder.counts.dailyFeelings;
        }
        if (random.Chance(0.08)) {
            auto* note = new VGeneralNote;
            note->SetDateTime(VDateTime(date, 21 * 3600));
            note->SetType(random.Chance(0.8) ? VGeneralNote::TypeGeneral : VGeneralNote::TypeHealth);
            note->SetText(random.Chance(0.5) ? "Knee a little sore after the long run; stretched twice."
                                             : "Planned the next weeks: more base endurance, fewer intervals.");
            doc.GetGeneralNoteList().Insert(note);
            ++builder.counts.notes;
        }
        if (random.Chance(0.03)) {
            auto* event = new VEvent;
            event->SetDateTime(VDateTime(date, 9 * 3600));
            event->SetTitle(random.Chance(0.5) ? "Club race" : "Marathon");
            event->SetNotes("Registration closes two weeks before.");
            event->SetStatus(VEvent::StatusCommitted);
            event->SetDaysBefore(7);
            doc.GetEventList().Insert(event);
            ++builder.counts.events;
        }
    }

    // Three goals a year, each as "Create" makes it under its branch of the goals manager's tree:
    // the yearly distance and the climbing under the bikes, a weekly exercise time under the
    // running shoes, over every object of the kind. A distance or a height takes the settings'
    // unit; a time has none.
    const VSetup& setup = doc.GetSetup();
    // Three goals for each year of the period, so 20 years give 60 goals.
    for (int year = builder.first.GetYear(); year <= builder.last.GetYear(); ++year) {
        struct GoalSpec {
            const char* name;
            int kind;
            int sport;
            int referenceKind;
            int unitKind;   // -1: none
            float value;
        };
        const GoalSpec specs[] = {
            {"Distance", VGoal::kindDistance, VEntry::SportBiking, ObjectTypeBike, VSetup::UnitDistance, 8000},
            {"Weekly hours", VGoal::kindWeeklyExerciseTime, VEntry::SportRunning, ObjectTypeShoe, -1, 4 * 3600},
            {"Climbing", VGoal::kindAltitude, VEntry::SportBiking, ObjectTypeBike, VSetup::UnitHeight, 60000}};
        for (const GoalSpec& spec : specs) {
            auto* goal = new VGoal;
            CString name;
            name.Format("%s %d", spec.name, year);
            goal->SetName(name);
            goal->SetTagId(spec.kind);
            goal->SetSport(spec.sport);
            goal->SetRefType(spec.referenceKind);
            // Metric is set only for a goal with a unit whose setting is nonzero; the weekly time,
            // with unitKind -1, never gets it.
            goal->SetFlag(VGoal::flagMetric, spec.unitKind >= 0 && setup.GetUnit(spec.unitKind));
            goal->SetDateFrom(VDate(1, 1, year));
            goal->SetDateTo(VDate(31, 12, year));
            // Each target varies by up to 10 percent around its value; the weekly hours' value of
            // 4 * 3600 is four hours in seconds.
            goal->SetValue(spec.value * (float)random.Real(0.9, 1.1));
            doc.GetGoalList().Insert(goal);
            ++builder.counts.goals;
        }
    }

    // The birthday lies 30 years before the first year of the period. Both records are moved into
    // the document, which takes them over.
    auto personal = std::make_unique<VPersonal>();
    personal->SetName("Kim Berger");
    personal->SetBorn(VDate(14, 6, builder.first.GetYear() - 30));
    personal->SetMale(0);
    doc.SetPersonalInfo(std::move(personal));
    auto info = std::make_unique<VDocInfo>();
    info->SetTitle("Training log of Kim Berger");
    info->SetAuthor("Kim Berger");
    doc.SetDocInfo(std::move(info));
}

// Runs after the entries and diary records exist, because it draws members from them.
void MakeSampleGroups(XSampleBuilder& builder)
{
    CKiroDoc& doc = builder.doc;
    XSampleRandom& random = builder.random;
    // Regular groups: the races, the club rides, the long runs, one per year's highlights.
    struct RegularSpec {
        const char* name;
        int sport;
        double share;
    };
    const RegularSpec regulars[] = {{"Club rides", VEntry::SportBiking, 0.2},
                                    {"Races", VEntry::SportBiking, 0.03},
                                    {"Long runs", VEntry::SportRunning, 0.15},
                                    {"Races", VEntry::SportRunning, 0.04},
                                    {"Highlights", VEntry::SportSkiing, 0.1},
                                    {"Open water", VEntry::SportSwimming, 0.3}};
    for (const RegularSpec& spec : regulars) {
        VEntryList& entries = *doc.GetEntryList(spec.sport);
        // Each regular group takes every entry of its sport with its share as the chance, so a
        // sport with no entries gets an empty group.
        auto* group = new VSelectGroup(entries.GetLastID());
        group->SetName(spec.name);
        group->SetSportType(spec.sport);
        for (POSITION pos = entries.GetHeadPosition(); pos;) {
            VEntry* entry = VEntryList::EntryAt(entries.GetNext(pos));
            if (random.Chance(spec.share))
                group->SetMember(TRUE, entry->GetID());
        }
        doc.GetSelectList().Insert(group);
        ++builder.counts.selectGroups;
    }
    // Four rule-based groups follow, two for biking and two for running.
    AddRuleGroup(builder, "Long rides", VEntry::SportBiking, VRule::critDistances, 100, 400);
    AddRuleGroup(builder, "Mountain rides", VEntry::SportBiking, VRule::critAltitudes, 1000, 5000);
    AddRuleGroup(builder, "Hard runs", VEntry::SportRunning, VRule::critAverageHeartRates, 150, 200);
    AddRuleGroup(builder, "Short runs", VEntry::SportRunning, VRule::critDistances, 0, 8);

    // Groups of diary records.
    struct DataSpec {
        const char* name;
        int kind;
        VBaseList* records;
        double share;
    };
    const DataSpec data[] = {{"Weigh-ins", VSelectData::kindFitness, &doc.GetFitnessList(), 0.1},
                             {"Health", VSelectData::kindGeneralNote, &doc.GetGeneralNoteList(), 0.3}};
    // Each diary group draws from all records of its list, so the Health group takes notes of any
    // type.
    for (const DataSpec& spec : data) {
        auto* group = new VSelectData(spec.kind);
        group->SetName(spec.name);
        for (POSITION pos = spec.records->GetHeadPosition(); pos;) {
            VBase* record = VBaseList::RecordAt(spec.records->GetNext(pos));
            if (random.Chance(spec.share))
                group->SetMember(TRUE, record->GetID());
        }
        doc.GetSelectDataList().Insert(group);
        ++builder.counts.selectGroups;
    }
}
