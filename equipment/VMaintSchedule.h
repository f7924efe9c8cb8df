// Maintenance schedules: when a piece of equipment needs a kind of maintenance again, at a date,
// after a distance ridden or after a time of use, once or repeating. The due computation walks
// the training entries logged on the watched object since the schedule's start, sums their
// distance or exercise time against a limit that grows with every completed repetition, raises
// a pre-warning near the limit and forecasts the day the limit will be reached.
#pragma once

#include "afx/afx_coll.h"
#include "core/VBase.h"
#include "core/VBaseList.h"
#include "equipment/VMaintenance.h"

class CFile;
class VComputerList;
class VEntry;
class VEntryList;
class VEquipmentList;
class VEquipmentTypeList;
class VRuleSetList;
class VUsageObject;
class VWheelList;
struct XRuleContext;

// The document's equipment lists that the due computation looks watched objects up in, and the
// switch that lets it raise pre-warnings (callers set it to 1).
struct XEquipmentLists {
    VEquipmentList* equipment = nullptr;
    VEquipmentTypeList* types = nullptr;
    VComputerList* computers = nullptr;
    VWheelList* wheels = nullptr;
    int preWarning = 0;
};

class VMaintSchedule : public VBaseName {
    DECLARE_SERIAL(VMaintSchedule)
public:
    // Schedule types (string table 24000).
    enum Type : int {
        typeUnknown = 0,
        typeAtDate = 1,
        typeAtDateRepeat = 2,
        typeAtDistance = 3,
        typeAtDistanceRepeat = 4,
        typeAtTime = 5,
        typeAtTimeRepeat = 6,
    };
    enum Flag : int {
        flagKm = 0,          // the interval distance is in km (clear: miles)
        flagDefault = 1,     // set by default and kept in the file; nothing reads it
        flagProtected = 2,   // never purged
        flagDone = 3,
        flagPreWarning = 4,
    };

    // An unknown schedule of a bike, starting today, repeating at most 12 times.
    VMaintSchedule();
    // A new schedule like the other: name, object, type, intervals, warning, rules and maximum
    // repetitions; not done, never done before, starting today.
    VMaintSchedule(const VMaintSchedule& other);
    VMaintSchedule& operator=(const VMaintSchedule&) = delete;
    ~VMaintSchedule() override;

    BOOL TestFlag(int bit) const { return (m_bFlags >> bit) & 1; }
    void SetFlag(int bit, BOOL on);

    // ---- the life cycle: a maintenance entry is logged, the schedule marked done, then
    // restarted at the entry's moment; a non-repeating or exhausted schedule stays done
    // A repeating type with repetitions left.
    BOOL IsRepeating() const;
    void MarkDone();
    // A done repeating schedule starts its next period: the date types interval days after when
    // (keeping the start's time of day), the others at when. FALSE (nothing changes) otherwise.
    BOOL Restart(const VDateTime& when);

    // ---- the due computation
    // Sums the entries of the list that are logged on the watched object after the start and
    // decides whether the schedule is due. usage is the wheel or cyclo-computer watched (may be
    // null otherwise); without equipment lists no pre-warning is raised and equipment matches
    // nothing. Every call adds to the totals of the calls before it, so that one schedule can sum
    // several entry lists; ResetDue starts again. A done schedule is left as it is (FALSE).
    BOOL ComputeDue(VEntryList& entries, const VUsageObject* usage, const XEquipmentLists* equipment,
                    const XRuleContext& rules);
    // Clears what the computation found; the computed mark stays.
    void ResetDue();
    // The limit the running total is compared with: the interval grown by the increase per
    // repetition done, capped by the maximum (0: no cap).
    double GetLimit() const;

    BOOL IsDue() const { return m_bDue; }
    BOOL IsWarningRaised() const { return m_bWarningRaised; }
    BOOL IsComputed() const { return m_bComputed; }
    // The distance (in the schedule's unit) or seconds summed; 0 until computed.
    float GetRunningTotal() const { return m_bComputed ? m_fRunningTotal : 0; }
    // The entries summed; for the date types the days left (negative when passed). 0 until
    // computed.
    int GetCount() const { return m_bComputed ? m_nCount : 0; }
    // The day the interval was or will be reached; no date while unknown.
    const VDate& GetDueDate() const { return m_dueDate; }
    // The entries summed (of the lists computed, not owned).
    const CPtrList& GetEntries() const { return m_entries; }

    // ---- the viewer's check mark
    BOOL IsMarked() const { return m_bMarked; }
    void ToggleMarked() { m_bMarked = !m_bMarked; }
    void ClearMarked() { m_bMarked = 0; }

    // ---- value-override rules
    VRuleSetList* GetOverrideRules() const { return m_pRules; }
    // A copy of the given rules, or (null) none.
    void SetOverrideRules(const VRuleSetList* rules);

    // ---- stored values
    int GetObjectKind() const { return m_nObjectKind; }
    void SetObjectKind(int kind) { m_nObjectKind = kind; }
    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    WORD GetMaintTypeID() const { return m_wMaintTypeId; }
    void SetMaintTypeID(WORD id) { m_wMaintTypeId = id; }
    WORD GetObjectID() const { return m_wObjectId; }
    void SetObjectID(WORD id) { m_wObjectId = id; }
    const VDateTime& GetStart() const { return m_start; }
    void SetStart(const VDateTime& start) { m_start = start; }
    int GetIntervalDays() const { return m_nIntervalDays; }
    void SetIntervalDays(int days) { m_nIntervalDays = days; }
    // In km (TRUE) or miles.
    float GetIntervalDistance(BOOL km) const;
    float GetRawIntervalDistance() const { return m_fIntervalDistance; }
    void SetIntervalDistance(float distance) { m_fIntervalDistance = distance; }
    // Seconds.
    float GetIntervalTime() const { return m_fIntervalTime; }
    void SetIntervalTime(float seconds) { m_fIntervalTime = seconds; }
    // Per cent per completed repetition.
    float GetIncrease() const { return m_fIncrease; }
    void SetIncrease(float percent) { m_fIncrease = percent; }
    float GetMaximum() const { return m_fMaximum; }
    void SetMaximum(float maximum) { m_fMaximum = maximum; }
    // The schedule's distance unit, hours (time types) or days (date types).
    float GetWarning() const { return m_fWarning; }
    void SetWarning(float warning) { m_fWarning = warning; }
    WORD GetTimesDone() const { return m_wTimesDone; }
    void SetTimesDone(WORD times) { m_wTimesDone = times; }
    void ClearTimesDone() { m_wTimesDone = 0; }
    WORD GetMaxRepetitions() const { return m_wMaxRepetitions; }
    void SetMaxRepetitions(WORD repetitions) { m_wMaxRepetitions = repetitions; }

    // Whether a done schedule is old enough to be purged: its date (date types) or its last
    // change (the others) lies before the limit.
    BOOL IsCompletedBefore(const VDate& limit) const;

    void Serialize(CArchive& ar) override;
    void Import3x(CFile& file) override;

private:
    BOOL IsDistanceType() const { return m_nType == typeAtDistance || m_nType == typeAtDistanceRepeat; }
    void ComputeDateDue(BOOL preWarning);
    void ComputeUsageDue(VEntryList& entries, const VUsageObject* usage, const XEquipmentLists* equipment,
                         const XRuleContext& rules, BOOL preWarning);
    BOOL IsLoggedOn(VEntry& entry, const VUsageObject* usage, const XEquipmentLists* equipment) const;
    BOOL IsEquipmentUsedBy(const VEntry& entry, const XEquipmentLists* equipment) const;

    int m_nObjectKind = MaintKindBike;
    BYTE m_bFlags = (1 << flagKm) | (1 << flagDefault);
    int m_nType = typeUnknown;
    WORD m_wMaintTypeId = 0;
    WORD m_wObjectId = 0;
    VDateTime m_start;
    VRuleSetList* m_pRules = nullptr;   // owned, kind 2
    int m_nIntervalDays = 1;
    float m_fIntervalDistance = 0;
    float m_fIntervalTime = 0;
    float m_fIncrease = 0;
    float m_fMaximum = 0;
    float m_fWarning = 0;
    WORD m_wTimesDone = 0;
    WORD m_wMaxRepetitions = 12;
    // Never stored: what the last computations found.
    float m_fRunningTotal = 0;
    int m_nCount = 0;
    BYTE m_bDue = 0;
    BYTE m_bComputed = 0;
    BYTE m_bMarked = 0;
    BYTE m_bWarningRaised = 0;
    VDate m_dueDate;
    CPtrList m_entries{10};   // of VEntry, not owned
};

class VMaintScheduleList : public VBaseNameList {
    DECLARE_SERIAL(VMaintScheduleList)
public:
    VMaintScheduleList();
    ~VMaintScheduleList() override = default;

    VMaintSchedule* GetByID(WORD id) const { return static_cast<VMaintSchedule*>(FindByID(id)); }
    static VMaintSchedule* ScheduleAt(const CObject* element)
    {
        return static_cast<VMaintSchedule*>(RecordAt(element));
    }

    // Computes the schedules that watch objects the entries of the list can use: every
    // heart-rate monitor schedule; for the biking list the bike, wheel, tire, computer and
    // equipment schedules; for the skiing list the ski schedules. Counts each schedule that
    // becomes due and returns the count, which carries on over the lists of one check. An empty
    // list changes nothing and gives 0.
    int CheckAll(VEntryList& entries, const XRuleContext& rules, const XEquipmentLists* equipment);
    // Deletes the done schedules (not protected, no repetition left) completed more than days
    // (0: the keep days) ago. Returns the number deleted.
    int RemoveCompleted(int days);
    // Clears what every computation found, and the due count.
    void ResetAll();
    void ClearMarks();

    int GetDueCount() const { return m_nDueCount; }
    int GetKeepDays() const { return m_nKeepDays; }
    void SetKeepDays(int days) { m_nKeepDays = days; }
    // The day of the last check; no date before the first.
    const VDate& GetLastCheck() const { return m_lastCheck; }

    void Serialize(CArchive& ar) override;
    // The list header, a 16-bit count and the schedules, appended as read.
    void Import3x(CFile& file) override;

private:
    int m_nKeepDays = 60;
    VDate m_lastCheck;
    int m_nDueCount = 0;   // never stored
};
