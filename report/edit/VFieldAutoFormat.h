// Aligns the fields of a full report that share a line into columns: the n-th field of every
// line gets one leading-text width and one value width, wide enough for the longest of them.
#pragma once

#include "afx/afx_types.h"

class VFullReport;
class VSetup;

namespace field_auto_format {

// The width a field's value needs by its id, with the date widths of the settings (four-digit
// years, the month style); 0 for an id without one.
int AutomaticWidth(WORD id, const VSetup* setup);
// The width of a field's measuring unit; 0 for an id without one.
int UnitWidth(WORD id);
// Sets the widths of the fields that share a place on their lines; the fields' listed flag is
// used meanwhile and given back.
void AutoFormat(VFullReport& report, const VSetup* setup);

} // namespace field_auto_format
