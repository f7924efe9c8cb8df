// The base of the diary reports (the weekly and the daily report): for each date range of the
// template the report walks the calendar one period (a week or a day) at a time and writes the
// template's fields for every period, the sub-reports among them listing the period's training
// entries, notes, maintenance, fitness and account records and events.
//
//     Run:       the full report's run; WritePeriods; Close
//     periods:   per range, from the period holding its first date, then every further period
//                that starts before the range's end and not after today ("No data written"
//                when the template has no range)
//     period:    WritePeriodField for every field index (0: the report's field code); two new lines
//     field:     the standard fields, then the report's own (WriteDiaryField), the sub-reports
//                through RunDiarySubreport
#pragma once

#include <algorithm>

#include "core/VDate.h"
#include "report/engine/VFullReport.h"

class VDiaryReport : public VFullReport {
    DECLARE_DYNAMIC(VDiaryReport)
public:
    // The select groups of diary records the report hands to its sub-reports, in stored order.
    enum Group : int { groupAccount = 0, groupFitness = 1, groupMaintenance = 2, groupNotes = 3, kGroupCount = 4 };
    // The sub-report fields both reports write.
    enum Field : WORD {
        idEntries = 1010,
        idGeneralNotes = 1011,
        idMaintenance = 1012,
        idFitness = 1013,
        idAccount = 1023,
        idEvents = 1025,
    };
    static constexpr int kNoDataIndent = 4;
    // What tells the two reports apart.
    struct XDiary {
        int reportType;
        int periodDays;         // 7 or 1
        int fieldCode;          // a field the report does not write (id: the field index)
        WORD groupsRevision;    // the first document revision that stores the groups (0: always)
        int siteIds[6];         // 9/id of a sub-report template of another class, in Field order
        int documentId;         // 9/id: a report field without the program's document (0: none)
    };


    ~VDiaryReport() override = default;

    // ---- stored settings
    CArray<VDate>& GetRangeStarts() { return m_rangeStarts; }
    CArray<VDate>& GetRangeEnds() { return m_rangeEnds; }
    int GetRangeCount() const { return (int)m_rangeStarts.GetSize(); }
    void AddRange(const VDate& from, const VDate& to);
    WORD GetGroup(int group) const { return m_groups[group]; }
    void SetGroup(int group, WORD id) { m_groups[group] = id; }
    // The units of the run (1 metric), taken from the settings when the output opens.
    int GetDistanceUnit() const { return m_nDistanceUnit; }
    int GetHeightUnit() const { return m_nHeightUnit; }

    // ---- virtual operations
    void CopyFrom(const VReport& other) override;
    void CopySettings(const VDiaryReport& other);
    // The groups are of the record kinds of VReportList::GroupKind, in that order.
    BOOL OnDeleteDiaryGroup(int kind, WORD id) override;
    int CountGroupRefs(int kind, WORD id) const override;
    BOOL Open() override;
    BOOL Run(LPCTSTR fileName) override;
    // The periods of every range, or "No data written".
    virtual void WritePeriods();

    // The full report, the two date arrays, then (from the report's first revision that holds
    // them) the group count and the group ids; a count outside 0 to 4 is a damaged record.
    void Serialize(CArchive& ar) override;

protected:
    explicit VDiaryReport(const XDiary& diary);

    // The first day of the period that holds the date.
    virtual VDate PeriodStart(const VDate& date) const { return date; }
    // One period from its first day.
    void WritePeriod(const VDate& start);
    // 1 when the field was written, 0 when the report has no such field.
    int WritePeriodField(const VDate& start, int index);
    // The report's own fields after the standard ones.
    virtual int WriteDiaryField(const VReportData& field, int index, const VDate& start);
    // The sub-report fields both reports share; FALSE for another id.
    BOOL RunDiarySubreport(const VReportData& field, const VDate& start);
    // The training entries, with the field's colouring switch lent to the template for the run.
    void RunEntriesSubreport(const VReportData& field, const VDate& start);

    const XDiary& m_diary;
    CArray<VDate> m_rangeStarts;
    CArray<VDate> m_rangeEnds;
    WORD m_groups[kGroupCount] = {};
    int m_nDistanceUnit = 1;
    int m_nSpeedUnit = 1;
    int m_nTemperatureUnit = 1;
    int m_nHeightUnit = 1;
    int m_nCaloriesUnit = 1;
};

// The daily report: the diary day by day, with the day's feeling.
class VDailyReport : public VDiaryReport {
    DECLARE_SERIAL(VDailyReport)
public:
    static constexpr int kType = 61;
    static constexpr WORD idFeeling = 850;
    enum Failure : int { codeUnknownField = 16300, codeFeeling = 16301 };
    enum MissingObject : int { notTheProgramDocument = 16306 };

    VDailyReport();

protected:
    int WriteDiaryField(const VReportData& field, int index, const VDate& start) override;
};
