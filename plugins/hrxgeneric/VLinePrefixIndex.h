// Finds the first line (from the top) that begins with a text. The generic monitor file is read
// by one such lookup per key, lap and sample; scanning the whole file for each of them would make
// a long recording take minutes. The lines are sorted once: the lines that begin with a text
// follow each other in that order, and a range-minimum tree gives the topmost of them.
#pragma once

#include <string_view>
#include <vector>

#include "afx/afx_coll.h"

class VLinePrefixIndex {
public:
    // The lines must outlive the index.
    explicit VLinePrefixIndex(const CStringArray& lines);

    // The index of the first line that begins with prefix; -1 when none does.
    int FindFirst(std::string_view prefix) const;

private:
    std::string_view LineAt(int sortedPosition) const;
    int TopmostInRange(int from, int to) const;

    const CStringArray& m_lines;
    std::vector<int> m_sorted;     // line indexes in the order of their texts
    std::vector<int> m_minTree;    // m_minTree[n + i] = m_sorted[i]; inner nodes the smaller child
};
