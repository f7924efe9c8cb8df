// Reading the values of monitor files: time texts, numbers at the start of a value and single
// characters of flag texts. Files come from outside: every conversion here is bounded, so that a
// wild value ends up as a large number, never as undefined behaviour.
#pragma once

#include <string_view>

#include "afx/CString.h"

namespace monitor_text {

// Seconds of a time text "h:mm:ss.t", "mm:ss" or a plain number of seconds. Characters other
// than digits, ':' and '.' are skipped; the tenths after '.' are dropped.
float ParseTimeText(std::string_view text);

// The integer or decimal number at the start of a value (after blanks), as far as it goes; 0 when
// the value does not begin with one. Integers beyond the int range keep the nearest end.
int ReadInt(const CString& value);
int ReadInt(const char* value);
int ReadInt(std::string_view value);   // a field of a row, read where it stands in the row
double ReadDecimal(const CString& value);
double ReadDecimal(const char* value);
double ReadDecimal(std::string_view value);

// The value as a float, kept inside the float range.
float ClampToFloat(double value);

// The number of characters (not bytes) of a text.
int CharCount(std::string_view text);
// The characters index .. index + count - 1 of a text (fewer at its end).
CString CharSlice(std::string_view text, int index, int count);
// Whether character index of a text is c (an ASCII character).
bool CharIs(std::string_view text, int index, char c);

} // namespace monitor_text
