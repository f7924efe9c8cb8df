// The checkpoint report (type 14): for every chosen trail that a selected entry ran, the trail's
// fields and, as its special field, the matrix of passing times: a column per checkpoint of the
// trail and one for the end of the trail ("EOT", the exercise time), a row per entry, and the
// minimum, average, maximum and count rows when more than one entry ran it.
#pragma once

#include "equipment/VCheckPoint.h"
#include "report/other/VObjectReport.h"

class VEntryList;

class VCheckpointReport : public VObjectReport {
    DECLARE_SERIAL(VCheckpointReport)
public:
    static constexpr int kType = 14;
    // Entry id lists of the biking, running and skiing entries.
    static constexpr int kEntryListCount = 3;
    static constexpr int kMinColumnWidth = 9;
    static constexpr int kMaxColumnWidth = 15;
    enum MissingObject : int {
        notACandidateTextHeader = 26000,
        notACandidateTextNames = 26001,
        notAnEntryTextRows = 26002,
        notACandidateTextCells = 26003,
        notACandidateTextStatistics = 26004,
        notACandidateHtmlHeader = 26005,
        notACandidateHtmlNames = 26006,
        notAnEntryHtmlRows = 26007,
        notACandidateHtmlCells = 26008,
        notACandidateHtmlStatistics = 26009,
        missingObjectDocument = 26010,
        notAnEntryList = 26011,
        missingRunDocument = 26012,
    };
    enum Field : int { idMatrix = 306 };

    VCheckpointReport();
    VCheckpointReport(const VCheckpointReport& other);
    ~VCheckpointReport() override = default;

    // Entries of sport 1 (biking), 2 (running) or 3 (skiing) the report looks at; empty: all.
    CWordArray& GetEntryIds(int sport) { return m_entryIds[sport - 1]; }

    // The width of the first matrix column and of the others in text output.
    int GetLabelWidth() const { return m_nLabelWidth; }
    static int ColumnWidth(int lineLength, int leftMargin, int labelWidth, int candidates);

    void CopyFrom(const VReport& other) override;
    BOOL Run(LPCTSTR fileName) override;
    // The object report, the number of entry lists (3) and the lists; a count above 3 or below 0
    // is a damaged file.
    void Serialize(CArchive& ar) override;

protected:
    // Skips a trail that no selected entry of its sport ran.
    void WriteObject(VKiroObject& object) override;
    BOOL WriteObjectField(VKiroObject& object, int index) override;

    void WriteMatrixText();
    void WriteMatrixHtml();

private:
    // The texts of the matrix rows, shared by both outputs.
    CString DistanceText(const VCheckPoint& candidate) const;
    // "-" not passed, "n/a" a stored 0, else the time.
    static CString PassingText(const VCheckPoint& candidate, const VEntry& entry);
    // The four statistics rows' cells of a candidate (row 0 minimum ... 3 count).
    static CString CandidateStatistic(const VCheckPoint& candidate, int row);
    static CString EntryStatistic(const VEntrySummary& summary, int row);
    template <class Visit>
    void ForEachCandidate(int wrongClassId, Visit visit) const;
    // Every entry with a passing on the trail, in the order of flag 7; its summary is filled.
    template <class Visit>
    void ForEachMatrixEntry(int wrongClassId, VEntrySummary& summary, Visit visit);
    // Text output: the text left-aligned in the width (label) or right-aligned (a cell).
    void WritePadded(const CString& text, int width, BOOL right);

    CWordArray m_entryIds[kEntryListCount];
    VEntryList* m_pEntries = nullptr;
    VCheckPointList m_checkPoints;
    BOOL m_bKilometres = TRUE;
    int m_nLabelWidth = 9;
};
