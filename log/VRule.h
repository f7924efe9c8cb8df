// Rules: one test (the criterion) of one training entry. A rule lists the items its criterion is
// tested against (object ids or classes, date ranges, value ranges or regular expressions) or
// names a state the entry must have or lack; negation inverts the test. Rule sets decide what a
// match does by the rule's action; a value-override rule carries the overrides it applies, a
// value rule the value word it hands back.
//
// The matcher looks objects up in the document's lists, which the caller lends it through one
// XRuleContext for the evaluation.
#pragma once

#include "afx/CArchive.h"
#include "afx/afx_coll.h"
#include "core/VDate.h"
#include "log/VOverride.h"

class VBikeList;
class VSetup;
class VComputerList;
class VEntry;
class VMonitorList;
class VRatingList;
class VSelectList;
class VTireList;
class VTireTypeList;
class VTrailList;
class VUsageObjectList;
class VWheelList;

// The document's lists that rules look objects up in, borrowed for one evaluation. A list that is
// not given makes the criteria that need it fail.
struct XRuleContext {
    VComputerList* computers = nullptr;
    // The equipment list; the rules only ask which items were used.
    VUsageObjectList* equipment = nullptr;
    VMonitorList* monitors = nullptr;
    VWheelList* wheels = nullptr;
    // The select groups of the training entries.
    VSelectList* selectGroups = nullptr;
    VRatingList* ratings = nullptr;
    VTrailList* trails = nullptr;
    VBikeList* bikes = nullptr;
    VTireList* tires = nullptr;
    VTireTypeList* tireTypes = nullptr;
};

class VRule : public CObject {
    DECLARE_SERIAL(VRule)
public:
    // The kind equals the kind of the rule-set list that holds the rule.
    enum Kind : int { kindPlain = 0, kindSelection = 1, kindOverride = 2, kindValue = 3 };
    // String table 24008.
    enum Action : int { actionDrop = 0, actionAccept = 1, actionAcceptContinue = 2, actionContinue = 3 };
    // What the items of a criterion are.
    enum Family : int { familyNone = -1, familyState = 0, familyIds = 1, familyDates = 2, familyValues = 3, familyTexts = 4 };
    // The criterion codes.
    enum Criterion : int {
        critBikes = 0,
        critTrails = 1,
        critTrainingTypes = 2,
        critRatings = 3,
        critUserObjects = 8,
        critTires = 9,
        critFrontTires = 10,
        critBackTires = 11,
        critWheels = 12,
        critMonitors = 13,
        critComputers = 14,
        critEquipment = 15,
        critSelectGroups = 16,
        critBikeWheelClasses = 17,
        critWheelClasses = 18,
        critTireWheelClasses = 19,
        critDates = 200,
        critStartTimes = 201,
        critExerciseTimes = 202,
        critTotalTimes = 203,
        critHrmTimes = 204,
        critHrmAboveZones = 205,
        critHrmInZones = 206,
        critHrmBelowZones = 207,
        critAverageHeartRates = 208,
        critDistances = 209,
        critOdoDistances = 210,
        critAverageSpeeds = 211,
        critAltitudes = 212,
        critTemperatures = 213,
        critSleepTimes = 214,
        critCalories = 215,
        critRacePositions = 216,
        critRatingValues = 217,
        critTrailSkills = 218,
        critRecoveryRate = 219,
        critRecoveryTime = 220,
        critHeartRatePerSpeed = 221,
        critTemperatureDiff = 222,
        critTexts = 400,
        critReverseTrail = 401,
        critComputerError = 402,
        critHrmError = 403,
        critRaceData = 404,
        critCheckpoints = 405,
        critAttachments = 406,
        critStationaryTrail = 407,
        critMultiStageTrail = 408,
        critComputerUsed = 409,
        critHrmUsed = 410,
        critHrmSamples = 411,
        critDroppedOut = 412,
        critNone = 999,
    };
    // The reference kinds beyond the catalogue object types that name what was deleted.
    enum ReferenceKind : int {
        refTire = 103,
        refWheel = 104,
        refMonitor = 105,
        refComputer = 106,
        refEquipment = 107,
        refSelectGroup = 108,
    };
    // The value word of a value rule when no colour is chosen: use the default colour.
    static constexpr int DefaultValueWord = 0x800000;

    VRule() = default;
    explicit VRule(int criterion) : m_nCriterion(criterion) {}
    // A plain rule (kind 0) with the other's contents; its match count starts at 0.
    VRule(const VRule& other);
    VRule& operator=(const VRule&) = delete;
    ~VRule() override = default;

    // ---- the criterion
    static int GetFamily(int criterion);
    int GetFamily() const { return GetFamily(m_nCriterion); }
    // Empty for a code that has no name.
    static LPCTSTR GetCriterionName(int criterion);
    LPCTSTR GetCriterionName() const { return GetCriterionName(m_nCriterion); }
    // The sports (bit n - 1 for sport n) for which a new rule may take the criterion; 0 for a
    // code that is never offered (plain tires, text expressions, unknown codes).
    static WORD GetSportMask(int criterion);
    // Whether a new rule of the sport may take the criterion; sport 0 takes every code that
    // some sport may take.
    static BOOL IsOfferedFor(int criterion, int sport);
    // What the rule tests, as rule lists and the rule report show it: "In list of bikes", "Not in
    // range of distances", "In text expressions", "State: HRM used"; empty for other codes.
    CString GetTypeText() const;
    // One bound of range (or text) item index as rule lists and the rule report show it: dates in
    // the settings' date format, start times on the settings' clock, durations, percentages,
    // counts and numbers by criterion (measures in the settings' units); the text of a text item.
    // Empty for codes without items.
    CString GetBoundText(int index, BOOL low, const VSetup& setup) const;
    // Ids, date ranges, value ranges or texts of the criterion's family; 0 for the others.
    int GetItemCount() const;

    // ---- ids (object ids or classes)
    // FALSE when the id is listed already.
    BOOL AddId(WORD id);
    BOOL HasId(WORD id) const;
    // Removes the first equal id.
    BOOL RemoveId(WORD id);
    // Removes the id of a deleted object when the criterion refers to that object kind.
    BOOL RemoveObjectId(WORD id, int objectKind);

    // ---- date ranges (both ends included)
    // FALSE when the same pair is listed already.
    BOOL AddDateRange(const VDate& from, const VDate& to);
    BOOL SetDateRange(const VDate& from, const VDate& to, int index);
    BOOL InDateRange(const VDate& date) const;

    // ---- value ranges (both ends included)
    // FALSE when the same pair is listed already.
    BOOL AddValueRange(float low, float high);
    BOOL SetValueRange(float low, float high, int index);
    BOOL InValueRange(float x) const;

    // ---- units of the value ranges: distances, speeds, altitudes, temperatures, calories and heart
    // rate per speed are kept in the unit system of the metric-or-state member, whatever the
    // settings say when the rule is matched
    // The unit kind of VSetup the criterion's bounds are measured in; -1 for criteria without one.
    static int GetUnitKind(int criterion);
    // A bound of the criterion moved between the unit systems (TRUE: metric).
    static float ConvertBound(int criterion, float value, BOOL fromMetric, BOOL toMetric);
    // A bound of value range index in the unit system given; 0 as GetValue.
    float GetValueIn(int index, BOOL low, BOOL metric) const;
    // A value range entered in the unit system given: added (index -1) or replacing range index,
    // kept in the rule's own system. A rule without ranges takes the system given as its own, so
    // that a new rule is in the user's units and a rule that has ranges keeps matching as it did.
    // With shownFrom, the range an editor showed (through GetValueIn) to start from: a bound given
    // back exactly as shown keeps that range's stored value, as a trip through the other unit
    // system and the editor's decimals would move it.
    BOOL StoreValueRange(float low, float high, int index, BOOL metric, int shownFrom = -1);

    // ---- regular expressions
    BOOL AddText(const CString& text);
    BOOL SetText(const CString& text, int index);

    // Removes item index of the criterion's family. FALSE for an index out of range and for codes
    // without items.
    BOOL RemoveItem(int index);
    // 1 January 1900 outside the date family or its ranges.
    VDate GetDate(int index, BOOL from) const;
    // 0 outside the value family or its ranges.
    float GetValue(int index, BOOL low) const;
    // Empty outside the text family or its texts.
    CString GetText(int index) const;

    // Everything but the kind and the match count.
    virtual void CopyFrom(const VRule& other);

    // ---- plain values
    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }
    int GetCriterion() const { return m_nCriterion; }
    void SetCriterion(int criterion) { m_nCriterion = criterion; }
    BOOL IsEnabled() const { return m_bEnabled; }
    void SetEnabled(BOOL enabled) { m_bEnabled = enabled; }
    BOOL IsNegated() const { return m_bNegated; }
    void SetNegated(BOOL negated) { m_bNegated = negated; }
    int GetAction() const { return m_nAction; }
    void SetAction(int action) { m_nAction = action; }
    const CString& GetNotes() const { return m_strNotes; }
    void SetNotes(const CString& notes) { m_strNotes = notes; }
    // Value family: the bounds are metric. State family: the state must be present.
    int GetMetricOrState() const { return m_nMetricOrState; }
    void SetMetricOrState(int value) { m_nMetricOrState = value; }
    // The value word a value rule hands back on a match.
    int GetValueWord() const { return m_nValue; }
    void SetValueWord(int value) { m_nValue = value; }
    int GetMatchCount() const { return m_nMatchCount; }
    void ResetMatchCount() { m_nMatchCount = 0; }

    void Serialize(CArchive& ar) override;

protected:
    // The classes of codes 17-19 and the ranges of code 216 are not part of the file format: a
    // loaded rule of those codes has lost whatever items it had. Until new items are added it
    // matches nothing, negated or not, rather than everything.
    BOOL HasLostItems() const { return m_bItemsLost; }
    void CountMatch() { ++m_nMatchCount; }

private:
    // Whether the file format keeps the items of the criterion.
    static bool StoresItems(int criterion);

    int m_nKind = kindPlain;
    int m_nCriterion = critNone;
    int m_bEnabled = 1;
    int m_bNegated = 0;
    int m_nAction = actionDrop;
    CString m_strNotes;
    int m_nMatchCount = 0;   // never stored
    CWordArray m_ids;
    CArray<VDate> m_fromDates;
    CArray<VDate> m_toDates;
    CArray<float, float> m_lowValues;
    CArray<float, float> m_highValues;
    CStringArray m_texts;
    int m_nMetricOrState = 1;
    int m_nValue = DefaultValueWord;
    BOOL m_bItemsLost = FALSE;   // never stored
};

// A rule of a rule set: the matcher and the overrides of a value-override rule.
class VRuleEntry : public VRule {
    DECLARE_SERIAL(VRuleEntry)
public:
    // At most one override per value id; the editor offers no more than this.
    static constexpr int MaxOverrides = 5;

    // A selection rule.
    VRuleEntry() { SetKind(kindSelection); }
    VRuleEntry(int kind, int criterion) : VRule(criterion) { SetKind(kind); }
    // The other's kind and contents, with the overrides of a value-override rule.
    VRuleEntry(const VRuleEntry& other);
    ~VRuleEntry() override = default;

    void CopyFrom(const VRule& other) override;

    // The criterion's test of the entry, inverted when negated. A match is counted and hands the
    // rule's value word to valueOut when one is given.
    BOOL Matches(VEntry& entry, const XRuleContext& context, int* valueOut);

    CArray<VOverride>& GetOverrides() { return m_overrides; }
    const CArray<VOverride>& GetOverrides() const { return m_overrides; }
    // 999 removes every override; otherwise the override of that value id (FALSE when none).
    BOOL RemoveOverride(int valueId);

    void Serialize(CArchive& ar) override;

private:
    BOOL TestCriterion(VEntry& entry, const XRuleContext& context) const;

    CArray<VOverride> m_overrides;
};
