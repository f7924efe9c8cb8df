// The full sport reports: for every selected training entry of one sport, all the fields the
// template chooses, entry after entry, then a block of totals. VFullSportReport holds what the
// family shares (the run, the walk over the entries, one entry, the sport fields that name
// catalogue objects, distances and speeds, the totals); each sport's class gives its table of
// differences (XSport) and its own fields:
//
//     Run:       the document check; the entry base's run; the entry list (sorted with flag 17);
//                the entries; the summary lines; WriteSummary; a '-' line; Close
//     entries:   in date order (ascending with flag 7) every selected entry that passes the
//                filter, counted in the totals and written; a '-' line
//     entry:     WriteSportField for every field index (0: the report's entry code); two new lines
//     field:     the common entry fields, then the sport's own (SportValue)
#pragma once

#include <functional>

#include "log/VEddington.h"
#include "log/VEntrySummary.h"
#include "report/other/VEntryFullReport.h"

class VUserSport;

class VEntryUserList;

class VFullSportReport : public VEntryFullReport {
    DECLARE_DYNAMIC(VFullSportReport)
public:
    // A sport field and the code of its refused write (0: the field counts as not written, which
    // the entry reports with the report's entry code).
    struct XField {
        WORD id;
        int objectType;   // the catalogue kind the field names, kValueField for a value
        int code;
    };
    static constexpr int kValueField = -1;
    // Bits of XSport::totalLines: the summary lines after the exercise times.
    enum TotalLine : int { totalDistance = 1, totalOdometer = 2, totalAltitude = 4 };
    // What tells the full sport reports apart.
    struct XSport {
        int reportType;
        int sportType;          // of the entries and the totals; the user report's is set per run
        int trailSport;         // whose trails get checkpoint statistics (0: none)
        const CRuntimeClass* entryClass;
        int runDocumentId;      // 9/id: the run's document is not the program's (0: the base's check)
        int wrongClassId;       // 9/id: an element of the entry list of another class
        int entryCode;          // a field the report does not write
        BOOL entryIndexId;      // the entry code carries the field index (else 0)
        int fieldDocumentId;    // 9/id: a sport field without the program's document (0: none)
        BOOL fieldIndexId;      // the sport fields' codes carry the field index (else 0)
        BOOL sorted;            // custom sort applies
        WORD sortKeptFrom;      // the file revision from which the template keeps its criteria
        BOOL filtered;          // the entry filter applies
        int totalLines;
        const XField* fields;
        int fieldCount;
    };

    ~VFullSportReport() override = default;

    int GetSportType() const override { return m_sport.sportType; }

    // The entry base, then, with custom sort, its criteria while flag 17 is set (in files from
    // the sport's revision on; an older file's template has none).
    void Serialize(CArchive& ar) override;

    BOOL Run(LPCTSTR fileName) override;
    // The entry list and the totals go with the run.
    BOOL Close(BOOL abort) override;

    // ---- the body, in the order the run nests them
    virtual void WriteEntries();
    virtual void WriteEntry(VEntry& entry);
    // 1 when the field was written, 0 when the report has no such field.
    virtual int WriteSportField(VEntry& entry, int index);

    // The totals of the entries written (null-free during and after a run).
    const VEntrySummary& GetTotals() const { return m_totals; }

protected:
    explicit VFullSportReport(const XSport& sport);
    VFullSportReport(const VFullSportReport& other);

    // The entries the run writes; the sports with custom sort take the sorted list.
    virtual VEntryList& ChooseEntries(CKiroDoc& document);
    // The text of a sport field of the table.
    virtual CString SportValue(CKiroDoc& document, VEntry& entry, const XField& field);
    // The entry count, times, calories and the lines of TotalLines.
    void AddSportSummaryLines();
    // The TotalLine bits of the run.
    virtual int TotalLines() const { return m_sport.totalLines; }
    // The totals cleared and kept in the report's units.
    void ResetTotals();
    // Distance per hour of exercise, "n/a" without exercise time.
    CString AverageSpeedText(const VEntry& entry) const;
    // The unit name after the text when the field asks for it.
    CString WithUnit(CString text, const VReportData& field, int unitKind) const;
    void ForEachEntry(const std::function<void(VEntry&)>& visit, int wrongClassId);

    const XSport& m_sport;
    VEntryList* m_pEntries = nullptr;   // of a run, not owned
    VEntrySummary m_totals;

private:
    const XField* FindField(WORD id) const;
};

class VFullBikingReport : public VFullSportReport {
    DECLARE_SERIAL(VFullBikingReport)
public:
    static constexpr int kType = 4;
    enum MissingObject : int { notAnEquipmentSubreport = 2200, eddingtonOfSortedList = 2004 };

    VFullBikingReport();

    int WriteSportField(VEntry& entry, int index) override;
    // The equipment table of the ride, when it used any equipment.
    void RunEquipmentSubreport(const VReportData& field, const VEntry& entry);

protected:
    VEntryList& ChooseEntries(CKiroDoc& document) override;
    CString SportValue(CKiroDoc& document, VEntry& entry, const XField& field) override;

private:
    VEddington m_eddington;
};

class VFullRunningReport : public VFullSportReport {
    DECLARE_SERIAL(VFullRunningReport)
public:
    static constexpr int kType = 7;
    VFullRunningReport();
};

class VFullSkiingReport : public VFullSportReport {
    DECLARE_SERIAL(VFullSkiingReport)
public:
    static constexpr int kType = 9;
    VFullSkiingReport();
};

class VFullSwimmingReport : public VFullSportReport {
    DECLARE_SERIAL(VFullSwimmingReport)
public:
    static constexpr int kType = 11;
    VFullSwimmingReport();
};

// The full report of one of the user-defined sports: its fields are written only when some
// selected entry of the run uses them ("n/a" otherwise).
class VFullUserReport : public VFullSportReport {
    DECLARE_SERIAL(VFullUserReport)
public:
    static constexpr int kType = 33;
    enum MissingObject : int { notAUserSportList = 2705, notAUserEntry = 2702 };

    VFullUserReport();

    int GetSportType() const override { return m_nUserSport; }
    // The user sport (6 to 14) the template reports on.
    void SetSportType(int sport) override { m_nUserSport = sport; }
    // The field flags the entries of the last run use.
    WORD GetCollectedFlags() const { return m_wCollected; }

    // The entry base's settings and, from another user report, its sport.
    void CopyFrom(const VReport& other) override;
    // The written entries were counted before (CollectTotals).
    void WriteEntries() override;
    // The totals of the selected entries that pass the filter, and the field flags of every
    // selected entry.
    void CollectTotals();

    // The entry base, then the sport number.
    void Serialize(CArchive& ar) override;

protected:
    VEntryList& ChooseEntries(CKiroDoc& document) override;
    CString SportValue(CKiroDoc& document, VEntry& entry, const XField& field) override;
    // The distance and altitude lines only when some selected entry uses them.
    int TotalLines() const override;

private:
    BOOL Uses(int fieldBit) const { return (m_wCollected >> fieldBit) & 1; }

    int m_nUserSport = 0;
    const VUserSport* m_pSport = nullptr;   // the definition of the run's list
    WORD m_wCollected = 0;                  // the field flags of the run's selected entries
};

// The full weightlifting report: every selected workout with the exercise lines of its
// weightlifts sub-report; no filter and no custom sort.
class VFullWeightliftingReport : public VFullSportReport {
    DECLARE_SERIAL(VFullWeightliftingReport)
public:
    static constexpr int kType = 13;
    enum MissingObject : int { notAWeightliftsSubreport = 15650 };

    VFullWeightliftingReport();

    int WriteSportField(VEntry& entry, int index) override;
    // The exercise lines of the workout, also when it has none.
    void RunWeightliftsSubreport(const VReportData& field, const VEntry& entry);
};
