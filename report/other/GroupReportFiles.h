// The file names of a group report's batch: the generated name of each report from the group's
// file-name pattern, the folder of the index file, and the link from the index to a report. The
// pattern is template data (a template file brings it unchecked), so it is read here as a small
// pattern of its own and never handed to a formatting function; the template editor's group page
// checks it with the same function.
#pragma once

#include "afx/CString.h"

namespace group_report_files {

// The pattern with its number filled in: the pattern holds exactly one integer conversion ("%d",
// or '%', a width of one or two digits and/or '.' with a precision of one or two digits, then
// 'd'), which the number replaces as printf would write it, and may hold "%%" for a '%'. FALSE
// (the name untouched) for any other '%', no conversion or more than one, a '/' or '\', or a
// leading drive ("C:").
BOOL FormatName(const CString& pattern, int number, CString& name);
inline BOOL IsValidPattern(const CString& pattern)
{
    CString name;
    return FormatName(pattern, 1, name);
}

// The folder of the index file: the path up to and including its last '/' or '\'; empty for a
// path without one.
CString FolderOf(const CString& indexPath);

// The link of the index file to the report file. With relative links and a first character in
// common, the path from the index file's folder ("a/r1.htm", "../rep2/y.htm"; "./" before a
// first part with a colon, which would read as a scheme); otherwise the target as it stands.
CString MakeLink(const CString& indexPath, const CString& target, BOOL relative);

} // namespace group_report_files
