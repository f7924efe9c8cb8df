// The maintenance sub-reports: for one maintenance entry, each of its maintenance types with what
// the object did since the previous maintenance of the type (type 504, inside the general
// maintenance report); the maintenance entries of one maintenance type (524, inside the
// maintenance type report); the maintenance entries of one week or day (512, inside the weekly and
// daily reports).
#pragma once

#include "core/VDate.h"
#include "equipment/VMaintenance.h"
#include "log/VEntrySummary.h"
#include "report/sub/VDiarySubreport.h"

// The document's object lists by maintenance object kind (1 bikes ... 7 equipment; kind 0, the
// general maintenance, has none), for the names of the maintained objects.
class XMaintObjects {
public:
    void Bind(CKiroDoc& document);
    // The name of the object of the kind; "n/a" for a general maintenance or an unknown object.
    CString NameOf(int kind, WORD id) const;
    VBaseList* ListOf(int kind) const { return kind > 0 && kind <= MaintKindEquipment ? m_lists[kind] : nullptr; }

private:
    VBaseList* m_lists[MaintKindEquipment + 1] = {};
};

class VSubReportMaintenances : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportMaintenances)
public:
    static constexpr int kType = 504;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for an id it does not
    // know.
    enum Failure : int {
        codeUnknownColumn = 10300,
        codeTypeCell = 10301,
        codeDescriptionCell = 10302,
        codeDistanceCell = 10303,
        codeOdoCell = 10304,
        codeExerciseTimeCell = 10305,
        codeTotalTimeCell = 10306,
        codeCountCell = 10307,
        codeLastDoneCell = 10308,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int {
        notARide = 10300,
        notARideOfTheBike = 10301,
        missingSumDocument = 10302,
        notARideOfTheObject = 10303,
        notAUsageRide = 10304,
        missingMonitorDocument = 10305,
        notAnEntry = 10306,
        notAnEntryOfTheMonitor = 10307,
        missingDocument = 10311,
    };

    VSubReportMaintenances();
    VSubReportMaintenances(const VSubReportMaintenances& other) : VSubreport(other) {}
    ~VSubReportMaintenances() override = default;

    void Run(VReport& parent, const VMaintEntry& entry);

    // A row per maintenance type of the entry.
    virtual void WriteBody();
    virtual void WriteRow(const VEntrySummary& summary, const VMaintType& type, const VMaintEntry* previous);

private:
    // The entries the maintained object took part in from the previous maintenance on.
    void SumEntries(VEntrySummary& summary, const VMaintEntry& previous);
    void SumBikeEntries(VEntrySummary& summary, const VMaintEntry& previous);
    void SumUsageEntries(VEntrySummary& summary, const VMaintEntry& previous, const VUsageObject* object);
    void SumMonitorEntries(VEntrySummary& summary, const VMaintEntry& previous);
    // The entries of the list from the previous maintenance through this one.
    template <class Entry, class Take>
    void WalkSince(VEntryList& entries, const VMaintEntry& previous, int notAnEntryId, Take&& take);
    VSubreportCell CellOf(int id, const VEntrySummary& summary, const VMaintType& type,
                          const VMaintEntry* previous) const;

    // ---- the run
    const VMaintEntry* m_pEntry = nullptr;
    VMaintEntryList* m_pEntries = nullptr;
    VMaintTypeList* m_pTypes = nullptr;
    VEntryList* m_pRides = nullptr;
    int m_nDistanceUnit = 1;
};

class VSubReportMaintEntries : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportMaintEntries)
public:
    static constexpr int kType = 524;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for an id it does not
    // know.
    enum Failure : int {
        codeUnknownColumn = 21300,
        codeDateCell = 21301,
        codeTimeCell = 21302,
        codeUsedTimeCell = 21303,
        codeObjectCell = 21304,
        codeCounterCell = 21305,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int { notAMaintEntry = 21300, missingDocument = 21302 };

    VSubReportMaintEntries();
    VSubReportMaintEntries(const VSubReportMaintEntries& other) : VSubreport(other) {}
    ~VSubReportMaintEntries() override = default;

    void Run(VReport& parent, const VMaintType& type);

    // The entries that include the type, oldest first.
    virtual void WriteBody(const VMaintType& type);
    virtual void WriteRow(const VMaintEntry& entry);

private:
    VSubreportCell CellOf(int id, const VMaintEntry& entry) const;

    XMaintObjects m_objects;
    VMaintEntryList* m_pEntries = nullptr;
};

class VSubReportWeeklyMaintenance : public VDiarySubreport {
    DECLARE_SERIAL(VSubReportWeeklyMaintenance)
public:
    static constexpr int kType = 512;
    // Codes of a refused cell (id: the column id); codeUnknownColumn for an id it does not know.
    enum Failure : int {
        codeUnknownColumn = 10450,
        codeTimeCell = 10451,
        codeObjectCell = 10452,
        codeKindCell = 10453,
        codeUsedTimeCell = 10454,
        codeNotesCell = 10455,
        codeCounterCell = 10456,
        codeIdCell = 10457,
        codeTypesCell = 10458,
    };
    // Ids of VReportException::codeMissingObject (and, 10450, of code 11 in another parent).
    enum MissingObject : int {
        notAMaintEntry = 10450,
        notAColumn = 10451,
        notAMaintType = 10452,
        missingDocument = 10453,
    };

    VSubReportWeeklyMaintenance();
    VSubReportWeeklyMaintenance(const VSubReportWeeklyMaintenance& other) : VDiarySubreport(other) {}
    ~VSubReportWeeklyMaintenance() override = default;

    // The maintenance entries of the parent's period from the start date, of the parent's
    // maintenance group when the id names one.
    void Run(VReport& parent, const VDate& start, WORD groupId);

private:
    VSubreportCell CellOf(const VMaintEntry& entry, int id) const;
    // The names of the entry's types in the order of the type list, cut to the column's width
    // outside HTML.
    CString TypeNames(const VMaintEntry& entry, int width) const;

    XMaintObjects m_objects;
    VMaintTypeList* m_pTypes = nullptr;
};
