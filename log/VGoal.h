// Goals: a target for a period (a minimum distance, exercise time, gained altitude, number of long
// or hilly trainings, or a minimum per week), optionally limited to one sport, to the entries
// that use chosen catalogue objects and to a select group, with an optional target per period.
// The document owns one VGoalList; the goals manager edits it, the calendar marks goals and the
// goal analysis evaluates them.
#pragma once

#include "afx/afx_coll.h"
#include "core/VBase.h"
#include "core/VBaseList.h"
#include "core/VTreeState.h"

class CWaitProgress;

// The target of one period of a goal's weekly data table.
class VWeeklyGoalData : public CObject {
public:
    VWeeklyGoalData() = default;
    VWeeklyGoalData(const VDate& from, const VDate& to, float value) : m_from(from), m_to(to), m_fValue(value) {}
    VWeeklyGoalData(const VWeeklyGoalData& other);
    VWeeklyGoalData& operator=(const VWeeklyGoalData& other);
    ~VWeeklyGoalData() override = default;

    bool operator!=(const VWeeklyGoalData& other) const;
    bool operator==(const VWeeklyGoalData& other) const { return !(*this != other); }
    // from <= date <= to.
    BOOL Contains(const VDate& date) const { return m_from <= date && date <= m_to; }

    const VDate& GetFrom() const { return m_from; }
    const VDate& GetTo() const { return m_to; }
    float GetValue() const { return m_fValue; }
    void SetValue(float value) { m_fValue = value; }

    // Both day numbers, then the value.
    void Serialize(CArchive& ar) override;

private:
    VDate m_from;
    VDate m_to;
    float m_fValue = 0;
};

template <>
inline constexpr UINT kAfxMinStoredElementSize<VWeeklyGoalData> = 12;
template <>
void SerializeElements<VWeeklyGoalData>(CArchive& ar, VWeeklyGoalData* periods, INT_PTR count);

typedef CArray<VWeeklyGoalData, const VWeeklyGoalData&> VWeeklyGoalArray;

class VGoal : public VBaseName {
    DECLARE_SERIAL(VGoal)
public:
    // Goal kinds (stored as the "tag id").
    enum Kind : int {
        kindUnknown = 0,
        kindDistance = 1,
        kindExerciseTime = 2,
        kindAltitude = 3,
        kindWeeklyDistance = 4,
        kindWeeklyExerciseTime = 5,
        kindLongTrainings = 6,
        kindWeeklyTotalTime = 7,
        kindBigClimbs = 8,
        kindWeeklyCalories = 9,
        kindLast = kindWeeklyCalories,
    };
    // Flag bits.
    enum Flag : int {
        flagMetric = 0,              // km, metres or Joule (clear: miles, feet or kCal)
        flagListEntries = 1,         // the analysis report lists each training entry
        flagTripDistance = 2,        // a cycling entry counts its trip distance
        flagUseGroupAnalysis = 3,    // analyse only the entries of the select group
        flagUseGroupCalendar = 4,    // the calendar uses the select group
        flagAlignWeeks = 5,          // the period is aligned to whole weeks
        flagPeriodValues = 6,        // the weekly data table gives the targets
        flagLongerDistance = 7,      // a cycling entry counts the longer of trip and odometer
        flagShowInCalendar = 8,
    };
    // The reference kind of a goal limited to no objects.
    static constexpr int NoReferenceKind = 999;
    // Goal states, as GetStateAt gives them.
    enum State : int { stateEnded = 1, stateCurrent = 2, stateNotStarted = 3 };

    // Kind 0 for biking from today to today, metric, listing entries, by trip distance, shown in
    // the calendar, limited to no objects.
    VGoal();
    // A new record (id 0, fresh stamp) with every field of the other goal.
    VGoal(const VGoal& other);
    VGoal& operator=(const VGoal&) = delete;
    ~VGoal() override = default;

    // The values the goals manager edited in a working copy; nothing unless both goals are of
    // the same kind. The id and the stamp stay.
    void CopyFrom(const VGoal& other);
    // The goals manager's test whether an edit changed the goal.
    BOOL Differs(const VGoal& other) const;

    BOOL TestFlag(int bit) const;
    void SetFlag(int bit, BOOL on);

    // The period of the weekly data table that contains the date (the first one); FALSE for no
    // date or no such period.
    BOOL FindPeriod(const VDate* date, VWeeklyGoalData& period) const;
    // The target for a date (null: the goal's own value) in the unit asked for: km or miles,
    // metres or feet, Joule or kCal, or as stored.
    float GetValue(BOOL km, const VDate* date = nullptr) const;
    float GetAltitudeValue(BOOL metres, const VDate* date = nullptr) const;
    float GetCaloriesValue(BOOL joule, const VDate* date = nullptr) const;
    float GetRawValue(const VDate* date = nullptr) const;
    // Converts a distance or altitude target (and its period targets) to the unit system asked
    // for and stamps the goal. Goals of time and calories are left as they are. TRUE when the
    // goal was converted.
    BOOL SetMetric(BOOL metric);

    // 1 ended, 2 current, 3 not started, on the date (by day, or by year and month).
    int GetStateAt(const VDate& date, BOOL byMonth) const;
    int GetState() const;

    // The kind's text with the name of the reference kind inserted, in one shared buffer that
    // the next call overwrites.
    const CString& GetKindText() const { return FormatKindText(m_nKind, m_nRefType); }
    static const CString& FormatKindText(int kind, int referenceKind);
    // Kinds 4, 5, 7 and 9, counted week by week (and the ones a weekly data table may serve).
    static BOOL IsWeeklyKind(int kind);

    BOOL IsReferenced(WORD id) const;
    // Whether an entry whose object of the reference kind has this id counts for the goal: only
    // a reference kind with chosen objects limits a goal.
    BOOL CountsObject(WORD id) const;
    // Removes the first occurrence of the id; FALSE when it was not there.
    BOOL RemoveReference(WORD id);
    CWordArray& GetReferences() { return m_references; }
    const CWordArray& GetReferences() const { return m_references; }

    int GetTagId() const { return m_nKind; }
    void SetTagId(int kind) { m_nKind = kind; }
    int GetSport() const { return m_nSport; }
    void SetSport(int sport) { m_nSport = sport; }
    const VDate& GetDateFrom() const { return m_dateFrom; }
    void SetDateFrom(const VDate& date) { m_dateFrom = date; }
    const VDate& GetDateTo() const { return m_dateTo; }
    void SetDateTo(const VDate& date) { m_dateTo = date; }
    void SetValue(float value) { m_fValue = value; }
    VWeeklyGoalArray& GetWeeklyData() { return m_periods; }
    const VWeeklyGoalArray& GetWeeklyData() const { return m_periods; }
    WORD GetCount() const { return m_wCount; }
    void SetCount(WORD count) { m_wCount = count; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    WORD GetFlags() const { return m_wFlags; }
    WORD GetSelectGroupId() const { return m_wSelectGroup; }
    void SetSelectGroupId(WORD id) { m_wSelectGroup = id; }
    WORD GetIcon() const { return m_wIcon; }
    void SetIcon(WORD icon) { m_wIcon = icon; }
    int GetRefType() const { return m_nRefType; }
    void SetRefType(int referenceKind) { m_nRefType = referenceKind; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;
    // A goal of a 3.x goal file, with its 3.x goal type mapped to a kind and reference kind.
    virtual void ImportGoal3x(CFile& file);

private:
    // The target for the date in the goal's own unit.
    float ValueFor(const VDate* date) const;
    // The target for the date, converted when the unit asked for is not the goal's.
    float ConvertedValue(const VDate* date, BOOL metricWanted, double toMetric, double toImperial) const;
    void ExportPeriodsXml(VXmlWriter& writer) const;
    void ExportReferencesXml(VXmlWriter& writer) const;

    int m_nKind = kindUnknown;
    int m_nSport = 1;
    VDate m_dateFrom;
    VDate m_dateTo;
    float m_fValue = 0;
    VWeeklyGoalArray m_periods;
    WORD m_wCount = 0;
    CString m_strDescription;
    WORD m_wFlags;
    WORD m_wSelectGroup = 0;
    WORD m_wIcon = 0;
    CWordArray m_references;
    int m_nRefType = NoReferenceKind;
};

class VGoalList : public VBaseNameList {
    DECLARE_SERIAL(VGoalList)
public:
    VGoalList();
    ~VGoalList() override = default;

    VGoal* GetByID(WORD id) const { return static_cast<VGoal*>(FindByID(id)); }
    static VGoal* GoalAt(const CObject* element) { return static_cast<VGoal*>(RecordAt(element)); }
    // The expand state of the goals manager's tree.
    VTreeStateList& GetTreeState() { return m_treeState; }

    // 0 selects every goal, 1 to 3 the goals in that state (the others keep their flag), 4 none.
    // Returns the number of selected goals afterwards.
    int SelectByState(int mode);
    // Converts each goal kept in the other unit system; returns how many were converted.
    int ConvertUnits(BOOL metric);
    int CountBySelectGroup(WORD id) const;
    // Detaches the select group from every goal that uses it; returns how many.
    int ClearSelectGroup(WORD id);
    // Removes the object id from the goals limited to objects of that kind; returns how many
    // held it.
    int RemoveReference(int referenceKind, WORD id);

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    // The list header, a 16-bit count and the goals, each inserted in name order.
    virtual void ImportList3x(CFile& file);

private:
    VTreeStateList m_treeState;
};
