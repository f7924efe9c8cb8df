// Finds the first line (from the top) that begins with a text, for any lines: the generic
// monitor file's lookup when its keys are too odd for the key index. Scanning the whole file for
// each key would make a long recording take minutes. The lines are sorted once: the lines that begin with a text
// follow each other in that order, and a range-minimum tree gives the topmost of them. The reader
// asks for keys one after the other ("sample1", "sample2", ...), which lie close together in
// that order, so each search starts where the last one ended.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class VLinePrefixIndex {
public:
    // The lines' texts must outlive the index.
    explicit VLinePrefixIndex(std::span<const std::string_view> lines);

    // The index of the first line that begins with prefix; -1 when none does.
    int FindFirst(std::string_view prefix) const;

private:
    // A text with its first sixteen bytes as two big-endian numbers (zeros past its end): most
    // comparisons of the file's keys ("sample1234=...") are settled by them, without comparing
    // the texts.
    struct Key {
        explicit Key(std::string_view text);
        uint64_t head[2];
        std::string_view text;
    };
    struct Entry {
        Key key;
        int line;
    };
    // The order of the texts, byte by byte.
    static bool Before(const Key& a, const Key& b);

    // The first entry not before prefix, searched outwards from the last one found.
    size_t LowerBound(std::string_view prefix) const;
    int TopmostInRange(int from, int to) const;

    // The lines' texts in order (equal texts by line), each with its line index; the lines are not
    // changed while the index lives, so the views stay valid.
    std::vector<Entry> m_sorted;
    std::vector<int> m_minTree;    // m_minTree[n + i] = line of m_sorted[i]; inner nodes the smaller child
    mutable size_t m_hint = 0;     // where the last search ended
};
