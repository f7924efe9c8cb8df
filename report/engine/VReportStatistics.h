// The statistics report (type 59): the training entries of every sport in period tables, totals
// per year, per month, per week number and per day of the week, each period a column and each
// quantity the template chose a row, optionally with each value's share of the sport's total.
// For each of the 14 sports the template says which entries count: all, none, or the members of
// a select group; the run selects them and leaves them selected. A table of the entries each
// sport used ends the report.
#pragma once

#include <memory>

#include "log/VEntrySummary.h"
#include "report/engine/VReport.h"
#include "report/engine/VStatGeneric.h"

class VReportStatistics : public VReport {
    DECLARE_SERIAL(VReportStatistics)
public:
    static constexpr int kReportType = 59;
    static constexpr int kSports = 14;
    static constexpr int kOptionWords = 2;
    static constexpr int kOptionBits = 32 * kOptionWords;
    // What a sport's mode takes of its entries.
    enum SportMode : int { modeAll = 0, modeNone = 1, modeGroup = 2 };
    // The option bits: each table's rows (its first bit plus a VStatGeneric row), its
    // percentages and its bars.
    enum Option : int {
        optionYearlyRows = 0,
        optionMonthlyRows = 12,
        optionWeeklyRows = 24,
        optionWeekdayRows = 36,
        optionYearlyPercent = 48,
        optionMonthlyPercent = 49,
        optionWeeklyPercent = 50,
        optionWeekdayPercent = 51,
        optionYearlyBars = 52,
        optionMonthlyBars = 53,
        optionWeeklyBars = 54,
        optionWeekdayBars = 55,
    };
    // Failures: no sport has an entry (the yearly table), and the ids of code 9.
    enum Failure : int { codeNoEntries = 31050 };
    enum MissingObject : int {
        missingDocument = 31000,
        missingEntryList = 31001,
        missingSelectGroup = 31004,
        missingUsedDataList = 1,
    };
    // The record kind of OnDeleteRecords whose ids are select groups.
    static constexpr int kSelectGroupKind = 12;
    // WritePadded's alignments.
    enum PadAlignment : int { padLeft = 0, padCenter = 1, padRight = 2 };

    // No rows, every sport's entries, no groups.
    VReportStatistics();
    // The settings; fresh tables.
    VReportStatistics(const VReportStatistics& other);
    ~VReportStatistics() override = default;

    void CopyFrom(const VReport& other) override;

    // ---- the settings
    // FALSE for a bit outside 0-63.
    BOOL IsOptionSet(int bit) const;
    void SetOption(int bit, BOOL on);
    // Sport 1 to 14.
    int GetSportMode(int sport) const { return m_nModes[SportIndex(sport)]; }
    void SetSportMode(int sport, int mode) { m_nModes[SportIndex(sport)] = mode; }
    WORD GetSportGroup(int sport) const { return m_wGroups[SportIndex(sport)]; }
    void SetSportGroup(int sport, WORD group) { m_wGroups[SportIndex(sport)] = group; }

    // A deleted select group (kind 12) leaves every sport that used it, whose mode stays; TRUE
    // when one did.
    BOOL OnDeleteRecords(int kind, WORD id) override;
    int CountGroupRefs(int kind, WORD id) const override;
    // The groups of another database: every sport in group mode takes all its entries again.
    void ClearObjectRefs() override;

    // ---- the run
    // The four tables, each followed by a separator when it wrote anything, and the table of the
    // entries used. FALSE without document or when the output did not open.
    BOOL Run(LPCTSTR fileName) override;
    // Text output of one field: the text cut or padded to the width (alignment PadAlignment),
    // then, when room is left after one blank, the fill character up to the width. TRUE when
    // fill characters were written.
    BOOL WritePadded(const CString& text, int width, char fill, int alignment);

    // The option words count (at most 2, the second first) and the sport pairs (at most 14);
    // larger or negative counts are a damaged file (bad index).
    void Serialize(CArchive& ar) override;

private:
    // The tables write into the report's file.
    friend class VStatGeneric;

    static int SportIndex(int sport)
    {
        ASSERT(sport >= 1 && sport <= kSports);
        return sport >= 1 && sport <= kSports ? sport - 1 : 0;
    }
    void CopySettings(const VReportStatistics& other);
    // The totals of the sport's selected entries (each table selects them alike), summed by the
    // first table that asks in a run and kept for the others.
    const VEntrySummary& SportTotals(int sport, const VEntryList& entries);
    void WriteSeparator();
    void WriteUsedData();
    // A listed sport's value in the used-data table, as the output kind writes it.
    CString UsedDataText(int sport, const VEntryList& entries);

    DWORD m_dwOptions[kOptionWords] = {};
    // ---- the state of one run
    std::unique_ptr<VEntrySummary> m_sportTotals[kSports];
    int m_nModes[kSports] = {};
    WORD m_wGroups[kSports] = {};
    VStatYearly m_yearly;
    VStatMonthly m_monthly;
    VStatWeekly m_weekly;
    VStatWeekday m_weekday;
};
