// The general-notes (type 511) and event (type 525) sub-reports: the notes and the events of one
// week or day inside the weekly and daily reports.
#pragma once

#include "core/VDate.h"
#include "log/VEvent.h"
#include "log/VGeneralNote.h"
#include "report/sub/VDiarySubreport.h"

class VSubReportGeneralNotes : public VDiarySubreport {
    DECLARE_SERIAL(VSubReportGeneralNotes)
public:
    static constexpr int kType = 511;
    // Codes of a refused cell (id: the column id); codeUnknownColumn for an id it does not know.
    enum Failure : int {
        codeUnknownColumn = 10400,
        codeTypeCell = 10401,
        codeTextCell = 10402,
        codeCounterCell = 10403,
        codeIdCell = 10404,
    };
    // Ids of VReportException::codeMissingObject (and, 10400, of code 11 in another parent).
    enum MissingObject : int { notANote = 10400, notAColumn = 10401, missingDocument = 10402 };

    VSubReportGeneralNotes();
    VSubReportGeneralNotes(const VSubReportGeneralNotes& other);
    ~VSubReportGeneralNotes() override = default;

    // Also the date ranges from another general-notes sub-report.
    void CopyFrom(const VReport& other) override;

    // The notes of the parent's period from the start date, of the parent's note group when the
    // id names one.
    void Run(VReport& parent, const VDate& start, WORD groupId);

    // Stored and copied, never filled or consulted by this program.
    CArray<VDate>& GetRangeStarts() { return m_rangeStarts; }
    CArray<VDate>& GetRangeEnds() { return m_rangeEnds; }

protected:
    void SerializeOwnSettings(CArchive& ar) override;

private:
    VSubreportCell CellOf(const VGeneralNote& note, int id) const;

    CArray<VDate> m_rangeStarts;
    CArray<VDate> m_rangeEnds;
};

class VSubReportWeeklyEvents : public VDiarySubreport {
    DECLARE_SERIAL(VSubReportWeeklyEvents)
public:
    static constexpr int kType = 525;
    // Codes of a refused cell (id: the column id); codeUnknownColumn for an id it does not know.
    enum Failure : int {
        codeUnknownColumn = 21350,
        codeDeadlineCell = 21352,
        codeTitleCell = 21353,
        codeStatusCell = 21354,
        codeNotesCell = 21355,
        codeCounterCell = 21356,
        codeIdCell = 23151,
    };
    // Ids of VReportException::codeMissingObject (and, 21350, of code 11 in another parent).
    enum MissingObject : int { notAnEvent = 21350, notAColumn = 21351, missingDocument = 21352 };

    VSubReportWeeklyEvents();
    VSubReportWeeklyEvents(const VSubReportWeeklyEvents& other) : VDiarySubreport(other) {}
    ~VSubReportWeeklyEvents() override = default;

    // Every event of the parent's period from the start date.
    void Run(VReport& parent, const VDate& start);

private:
    VSubreportCell CellOf(const VEvent& event, int id) const;
};
