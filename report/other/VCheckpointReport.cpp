/*
 * Implements the checkpoint report: for each chosen trail, a matrix with one column per checkpoint
 * candidate that the trail's entries passed and one row per entry, written as text or HTML. Run
 * narrows each sport's entry list and the trail list to the template's ids while their selections
 * are held, then walks the trails. For each trail, WriteObject rebuilds the shared m_checkPoints
 * and m_pEntries, which the matrix writers then read. The matrix ends with a column of the
 * entries' exercise time and, when there are at least two entries, four statistic rows: minimum,
 * average, maximum and count.
 */
#include "report/other/VCheckpointReport.h"

#include <algorithm>

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "equipment/VTrail.h"
#include "report/engine/VReportFactory.h"

IMPLEMENT_SERIAL(VCheckpointReport, VObjectReport, 1)

namespace checkpoint_report_detail {

const VReportTypeRegistration g_registration(VCheckpointReport::kType, RUNTIME_CLASS(VCheckpointReport));

// Rows 0 to 3 are minimum, average, maximum and count, the order that CandidateStatistic and
// EntryStatistic both follow.
constexpr int kStatisticRows = 4;

// A duration of the matrix: minutes and seconds, hours only when there are any.
CString Duration(float seconds) { return FormatTime(seconds, FALSE, TRUE); }

// The minimum of a candidate is a placeholder until a positive time was added.
BOOL HasPositiveTime(const VCheckPoint& candidate)
{
    return candidate.GetMaximum() > 0 && candidate.GetMinimum() < 1e31f;
}

} // namespace checkpoint_report_detail

namespace crd = checkpoint_report_detail;

// The report always works on trails; the copy constructor and Run set the object type to trails
// again.
VCheckpointReport::VCheckpointReport() : VObjectReport(kType) { m_nObjectType = ObjectTypeTrail; }

VCheckpointReport::VCheckpointReport(const VCheckpointReport& other) : VObjectReport(other)
{
    m_nObjectType = ObjectTypeTrail;
    for (int i = 0; i < kEntryListCount; ++i)
        m_entryIds[i].Copy(other.m_entryIds[i]);
}

void VCheckpointReport::CopyFrom(const VReport& other)
{
    VObjectReport::CopyFrom(other);
    // Entry ids are copied per sport, only from another checkpoint report and never from the
    // report itself.
    if (const auto* checkpoints = dynamic_cast<const VCheckpointReport*>(&other); checkpoints && checkpoints != this)
        for (int i = 0; i < kEntryListCount; ++i)
            m_entryIds[i].Copy(checkpoints->m_entryIds[i]);
}

void VCheckpointReport::Serialize(CArchive& ar)
{
    VObjectReport::Serialize(ar);
    if (ar.IsStoring()) {
        // The list count is stored first, so a loaded file may hold fewer lists than the class
        // has.
        ar << (int)kEntryListCount;
        for (CWordArray& ids : m_entryIds)
            ids.Serialize(ar);
        return;
    }
    int count;
    ar >> count;
    // A count out of range throws badIndex before any list is read; lists past a smaller count are
    // emptied rather than left with earlier ids.
    if (count < 0 || count > kEntryListCount)
        ar.ThrowException(CArchiveException::badIndex);
    for (int i = 0; i < kEntryListCount; ++i) {
        if (i < count)
            m_entryIds[i].Serialize(ar);
        else
            m_entryIds[i].RemoveAll();
    }
}

int VCheckpointReport::ColumnWidth(int lineLength, int leftMargin, int labelWidth, int candidates)
{
    const int columns = candidates + 1;
    // candidates + 1 leaves room for the EOT column. For example, a line of 80, margin 0, label 11
    // and 4 candidates give (80-0-11)/5 = 13, which is then held within
    // kMinColumnWidth..kMaxColumnWidth.
    return std::clamp((lineLength - leftMargin - labelWidth) / columns, (int)kMinColumnWidth, (int)kMaxColumnWidth);
}

// ---- the run

BOOL VCheckpointReport::Run(LPCTSTR fileName)
{
    CKiroDoc& document = Document(missingRunDocument);
    if (!VFullReport::Run(fileName))
        return FALSE;
    // A nonzero distance unit in the setup makes the distance header use kilometres.
    m_bKilometres = m_setup.GetUnit(VSetup::UnitDistance) ? TRUE : FALSE;
    // The label column fits a sample date in the user's date format plus one space, and is never
    // narrower than 9 characters.
    m_nLabelWidth = std::max(VDate(26, 2, 2000).Format(m_setup.GetDateFormatString()).CharCount() + 1, 9);
    {
        // The three sports' selections and the trail selection are held only for this block;
        // m_checkPoints is emptied after it.
        VKeptSelection biking(document.GetBikingEntryList());
        VKeptSelection running(document.GetRunningEntryList());
        VKeptSelection skiing(document.GetSkiingEntryList());
        // Sport n uses the entry ids at index n-1.
        for (int sport = 1; sport <= kEntryListCount; ++sport)
            SelectIdsOrAll(*document.GetEntryList(sport), m_entryIds[sport - 1]);
        m_pObjects = document.GetObjectList(ObjectTypeTrail);
        m_nObjectType = ObjectTypeTrail;
        VKeptSelection trails(*m_pObjects, TRUE);
        SelectIdsOrAll(*m_pObjects, m_objectIds[ObjectTypeTrail]);
        WriteObjects();
    }
    m_checkPoints.DeleteAll();
    Close(FALSE);
    return TRUE;
}

void VCheckpointReport::WriteObject(VKiroObject& object)
{
    CKiroDoc& document = Document(missingObjectDocument);
    // The previous trail's candidates are dropped before this trail's are gathered.
    m_checkPoints.DeleteAll();
    m_checkPoints.SetTrailId(object.GetID());
    // Only biking, running and skiing entries run trails with checkpoints: a trail of another
    // sport is left out like one no entry ran.
    const int sport = object.GetSport();
    if (sport < 1 || sport > kEntryListCount)
        return;
    m_pEntries = document.GetEntryList(sport);
    if (!m_pEntries)
        throw VReportException(VReportException::codeMissingObject, notAnEntryList);
    // A trail that no entry passed writes nothing, not even its common fields.
    if (m_checkPoints.AddEntries(*m_pEntries, TRUE, FALSE, FALSE) == 0)
        return;
    VObjectReport::WriteObject(object);
}

BOOL VCheckpointReport::WriteObjectField(VKiroObject& object, int index)
{
    if (VObjectReport::WriteObjectField(object, index))
        return TRUE;
    // Only the matrix field is handled here; the base has already taken the common ones.
    if (GetField(index)->GetId() != idMatrix)
        return FALSE;
    if (IsHtmlOutput())
        WriteMatrixHtml();
    else
        WriteMatrixText();
    return TRUE;
}

// ---- the cells

CString VCheckpointReport::DistanceText(const VCheckPoint& candidate) const
{
    return FormatNumber(candidate.GetDistance(m_bKilometres), -1, FALSE);
}

CString VCheckpointReport::PassingText(const VCheckPoint& candidate, const VEntry& entry)
{
    // "-" when the entry never passed the candidate, and "n/a" when it passed without a positive
    // time.
    const VTrailCheckPoint* passing = candidate.FindMatchIn(entry);
    if (!passing)
        return "-";
    return passing->GetTime() > 0 ? crd::Duration(passing->GetTime()) : CString("n/a");
}

CString VCheckpointReport::CandidateStatistic(const VCheckPoint& candidate, int row)
{
    // The count row is filled even for candidates that have no times.
    if (row == 3)
        return FormatInt((int)candidate.GetEntries().GetCount());
    // A candidate whose times never became positive shows "n/a" in the minimum, average and
    // maximum rows.
    if (!crd::HasPositiveTime(candidate))
        return "n/a";
    const float seconds = row == 0   ? candidate.GetMinimum()
                          : row == 1 ? candidate.GetAverage()
                                     : candidate.GetMaximum();
    return crd::Duration(seconds);
}

CString VCheckpointReport::EntryStatistic(const VEntrySummary& summary, int row)
{
    switch (row) {
    case 0:
        return crd::Duration(summary.GetStatistic(VEntrySummary::statExerciseTime, VEntrySummary::kindMinimum));
    case 1:
        return crd::Duration(summary.GetAverageExeTime());
    case 2:
        return crd::Duration(summary.GetStatistic(VEntrySummary::statExerciseTime, VEntrySummary::kindMaximum));
    default:
        return FormatInt(summary.GetCount());
    }
}

template <class Visit>
void VCheckpointReport::ForEachCandidate(int wrongClassId, Visit visit) const
{
    // Every element must be a VCheckPoint; the caller's id of the throw tells which writer and
    // which part of the matrix met the wrong class.
    for (POSITION pos = m_checkPoints.GetHeadPosition(); pos;) {
        const auto* candidate = dynamic_cast<const VCheckPoint*>(m_checkPoints.GetNext(pos));
        if (!candidate)
            throw VReportException(VReportException::codeMissingObject, wrongClassId);
        visit(*candidate);
    }
}

template <class Visit>
void VCheckpointReport::ForEachMatrixEntry(int wrongClassId, VEntrySummary& summary, Visit visit)
{
    const BOOL ascending = IsFlagSet(flagAscending);
    // Rows follow the template's order flag. Only entries among the candidates' entries are
    // visited, and each visited entry is also added to the summary that feeds the statistic rows.
    for (POSITION pos = ascending ? m_pEntries->GetHeadPosition() : m_pEntries->GetTailPosition(); pos;) {
        auto* entry = DYNAMIC_DOWNCAST(VEntry, ascending ? m_pEntries->GetNext(pos) : m_pEntries->GetPrev(pos));
        if (!entry)
            throw VReportException(VReportException::codeMissingObject, wrongClassId);
        if (!m_checkPoints.ContainsEntry(entry))
            continue;
        summary.Add(*entry);
        visit(*entry);
    }
}

// ---- text

void VCheckpointReport::WritePadded(const CString& text, int width, BOOL right)
{
    Write(text.CharFit(width, right != FALSE));
    // The column counter moves by the full cell width, not by the text's length.
    m_wColumn = (WORD)(m_wColumn + width);
}

void VCheckpointReport::WriteMatrixText()
{
    const int candidates = (int)m_checkPoints.GetCount();
    const int width = ColumnWidth(m_wLineLength, m_wLeftMargin, m_nLabelWidth, candidates);
    // The rules are exactly as wide as the matrix.
    const WORD matrixEnd = (WORD)(m_wLeftMargin + m_nLabelWidth + width * (candidates + 1));
    // For the rest of this method, lineLength keeps m_wLineLength at the matrix end, so FillLine
    // draws rules exactly that wide; for example, label 11, width 13 and 4 candidates end at 11 +
    // 13*5 = 76 past the margin.
    VReportScopedValue<WORD> lineLength(m_wLineLength, matrixEnd);
    // Starts a new line if something already stands on the current one.
    if (m_wColumn > m_wLeftMargin)
        NewLine(1);
    NeedLines(4);
    WritePadded("Dst.:", m_nLabelWidth, FALSE);
    ForEachCandidate(notACandidateTextHeader,
                     [&](const VCheckPoint& candidate) { WritePadded(DistanceText(candidate), width, TRUE); });
    NewLine(1);
    WritePadded("Date", m_nLabelWidth, FALSE);
    ForEachCandidate(notACandidateTextNames, [&](const VCheckPoint& candidate) {
        // Names are cut to width-1 characters, so right-aligned names keep a space between
        // columns.
        WritePadded(candidate.GetName().CharLeft(width - 1), width, TRUE);
    });
    // EOT heads the column of the entries' exercise times.
    WritePadded("EOT", width, TRUE);
    NewLine(1);
    FillLine('-');
    VEntrySummary summary;
    ForEachMatrixEntry(notAnEntryTextRows, summary, [&](VEntry& entry) {
        WritePadded(entry.GetDateTime().Format(m_setup.GetDateFormatString()), m_nLabelWidth, FALSE);
        ForEachCandidate(notACandidateTextCells, [&](const VCheckPoint& candidate) {
            WritePadded(PassingText(candidate, entry), width, TRUE);
        });
        WritePadded(crd::Duration(entry.GetExerciseTime()), width, TRUE);
        NewLine(1);
    });
    FillLine('-');
    // Statistics need at least two entries; the summary was filled while the rows above were
    // written.
    if (summary.GetCount() > 1) {
        VStringTbl labels(IDS_TBL_TIME_STATISTICS);
        for (int row = 0; row < crd::kStatisticRows; ++row) {
            // A label missing from the string table leaves an empty cell.
            WritePadded(labels.GetItem(row) ? labels.GetItem(row) : "", m_nLabelWidth, FALSE);
            ForEachCandidate(notACandidateTextStatistics, [&](const VCheckPoint& candidate) {
                WritePadded(CandidateStatistic(candidate, row), width, TRUE);
            });
            WritePadded(EntryStatistic(summary, row), width, TRUE);
            NewLine(1);
        }
    }
    FillLine('=');
}

// ---- HTML

void VCheckpointReport::WriteMatrixHtml()
{
    CString text;
    text.Format("<TABLE BORDER=0 COLS=%d>\n", (int)m_checkPoints.GetCount() + 1);
    Write(text);
    Write("<TR><TH>Dst.:</TH>");
    ForEachCandidate(notACandidateHtmlHeader,
                     [&](const VCheckPoint& candidate) { Write("<TH>" + DistanceText(candidate) + "</TH>"); });
    Write("</TR>\n");
    Write("<TR><TD>Date</TD>");
    ForEachCandidate(notACandidateHtmlNames,
                     [&](const VCheckPoint& candidate) { Write("<TD>" + HtmlEscape(candidate.GetName()) + "</TD>"); });
    Write("<TD>EOT</TD></TR>\n");
    // cell wraps a value in a data cell for both the entry rows and the statistic rows.
    const auto cell = [this](const CString& value) { Write("<TD>" + value + "</TD>"); };
    VEntrySummary summary;
    ForEachMatrixEntry(notAnEntryHtmlRows, summary, [&](VEntry& entry) {
        Write("<TR>");
        cell(entry.GetDateTime().Format(m_setup.GetDateFormatString()));
        ForEachCandidate(notACandidateHtmlCells,
                         [&](const VCheckPoint& candidate) { cell(PassingText(candidate, entry)); });
        cell(crd::Duration(entry.GetExerciseTime()));
        Write("</TR>\n");
    });
    // The same rule as in the text matrix: statistic rows appear only for more than one entry.
    if (summary.GetCount() > 1) {
        VStringTbl labels(IDS_TBL_TIME_STATISTICS);
        for (int row = 0; row < crd::kStatisticRows; ++row) {
            Write("<TR>");
            cell(labels.GetItem(row) ? labels.GetItem(row) : "");
            ForEachCandidate(notACandidateHtmlStatistics,
                             [&](const VCheckPoint& candidate) { cell(CandidateStatistic(candidate, row)); });
            cell(EntryStatistic(summary, row));
            Write("</TR>\n");
        }
    }
    Write("</TABLE>\n");
}
