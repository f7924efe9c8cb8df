// What the entry reports of this folder share beyond the engine's bases: the program's document
// of a run, the texts of their cells and the count lines per sport.
#pragma once

#include <functional>

#include "afx/CString.h"

class CKiroDoc;
class VEntrySummary;
class VReport;

namespace entry_report {

// The report's document as the program's document class; code 9 with the id when the run has
// none or another kind.
CKiroDoc& KiroDocumentOf(const VReport& report, int missingId);

// The catalogue object's name, " " when the id names none.
CString ObjectName(CKiroDoc& document, int objectType, WORD id);

// Distance per hour of the seconds with one decimal; "n/a" when the seconds are not above 0.
CString SpeedText(float distance, float seconds);

// The number with one or two decimals.
CString OneDecimal(float value);
CString TwoDecimals(float value);

CString LowerCase(const CString& text);

// "Total of n <sport> entries written." for every sport (1 to 14) that the totals counted; the
// function names the sport.
void AddSportCountLines(VReport& report, const VEntrySummary& totals, const std::function<CString(int sport)>& nameOf);

} // namespace entry_report
