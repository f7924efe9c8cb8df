// The program's string table: one source file per area (strings_<area>.cpp), each holding a
// table of its texts and one KiroStringArea object that announces it. The program and the tests
// call KiroLoadStrings once at start; it registers every area's table as the program's.
#pragma once

#include <vector>

#include "afx/afx_resource.h"

void KiroLoadStrings();

// Every entry of every area, in no particular order (the check that no id is given twice).
std::vector<AfxStringEntry> KiroStringEntries();

// Announces an area's table. Define one per area file, under a name of that area (the build
// joins the area files into one unit, so file-local names must differ between them).
class KiroStringArea {
public:
    template <size_t N>
    explicit KiroStringArea(const AfxStringEntry (&entries)[N]) : KiroStringArea(entries, N) {}
    KiroStringArea(const AfxStringEntry* entries, size_t count);
    KiroStringArea(const KiroStringArea&) = delete;
    KiroStringArea& operator=(const KiroStringArea&) = delete;
};
