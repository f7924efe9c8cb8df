// The line list of a monitor file. Monitor files come with CR LF or LF line ends and in UTF-8 or
// Windows-1252 (Latin-1 notes); the list holds UTF-8 lines without their line ends.
#pragma once

#include "afx/CString.h"
#include "afx/CTime.h"
#include "afx/afx_coll.h"

namespace monitor_lines {

// The longest lines the libraries keep, in characters: a longer line goes on as the next one.
constexpr int kGenericLineLength = 255;
constexpr int kPolarLineLength = 63;

// Splits the bytes of a whole file into lines (replacing the list). A file that ends with a line
// end, or an empty one, ends with an empty line, as reading line by line to the end gives it.
void SplitMonitorText(const char* bytes, size_t size, int maxChars, CStringArray& lines);

// Reads the file into lines and gives its modification time. Throws the frame's error numbers:
// no file name, no such file, the file cannot be opened or read.
void ReadMonitorFileLines(const CString& path, int maxChars, CStringArray& lines, CTime& modified);

} // namespace monitor_lines
