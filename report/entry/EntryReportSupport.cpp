/*
 * Helpers shared by the entry reports: finding the run's document, the texts of name, speed and
 * number cells, and one summary line per sport that the totals counted.
 */
#include "report/entry/EntryReportSupport.h"

#include <algorithm>

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VKiroObject.h"
#include "log/VAccount.h"
#include "log/VEntrySummary.h"
#include "report/engine/VReport.h"

namespace entry_report {

CKiroDoc& KiroDocumentOf(const VReport& report, int missingId)
{
    auto* document = dynamic_cast<CKiroDoc*>(report.GetDocument());
    if (!document)
        throw VReportException(VReportException::codeMissingObject, missingId);
    return *document;
}

CString ObjectName(CKiroDoc& document, int objectType, WORD id)
{
    // An id of 0 skips the lookup; an id of 0 or one the document cannot find gives " ".
    const VKiroObject* object = id ? document.FindObject(objectType, id) : nullptr;
    return object ? object->GetName() : CString(" ");
}

CString SpeedText(float distance, float seconds)
{
    // Seconds become hours: 30 over 5400 seconds gives 30 * 3600 / 5400 = 20.0. Seconds of 0 or
    // less give "n/a" and are never used as a divisor.
    return seconds > 0 ? OneDecimal(distance * 3600 / seconds) : CString("n/a");
}

CString OneDecimal(float value) { return FormatNumber(value, -1, FALSE); }

CString TwoDecimals(float value) { return FormatNumber(value, -2, FALSE); }

CString LowerCase(const CString& text)
{
    CString lower = text;
    lower.MakeLower();
    return lower;
}

CString AccountAmountText(const VAccount& record)
{
    return record.FormatAmount();
}

void AddSportCountLines(VReport& report, const VEntrySummary& totals, const std::function<CString(int sport)>& nameOf)
{
    for (int sport = VEntry::SportBiking; sport <= VEntry::SportLastUser; ++sport) {
        const int count = totals.GetSportCount(sport);
        // Sports with no counted entries add no line.
        if (count <= 0)
            continue;
        CString line;
        line.Format("Total of %d %s entries written.", count, (LPCTSTR)nameOf(sport));
        report.AddSummaryLine(line);
    }
}

} // namespace entry_report
