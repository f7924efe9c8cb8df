// Finds, for a key name and an optional index ("sample" and 1234 for "sample1234"), the first line
// of a generic monitor file that begins with that text: the format's rule for which line gives a
// key its value, even where it is odd ("sample10=..." above "sample1=..." answers for both).
//
// A long recording asks this once per sample, so the lines are gathered in one pass over the
// file's text: each line whose key is a known name, with or without an index written as "%d"
// writes it, goes to that name's slot or to the slot of its index. The first line beginning with
// "sample12" is then the topmost of the slots of 12, 120-129, 1200-1299 ..., which one pass from
// the highest index down gives every slot. Lines with keys that only begin like a known name
// ("sample012", "sample1x") are few in any real file and are looked through; a file with many of
// them is indexed by its sorted lines instead.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "plugins/hrxgeneric/VLinePrefixIndex.h"

class VGenericKeyIndex {
public:
    // The text must outlive the index; names hold no digits.
    VGenericKeyIndex(std::string_view text, int maxChars, std::span<const std::string_view> names);
    ~VGenericKeyIndex();
    VGenericKeyIndex(const VGenericKeyIndex&) = delete;
    VGenericKeyIndex& operator=(const VGenericKeyIndex&) = delete;

    // The first line that begins with names[name], followed by index unless it is negative; an
    // empty view with no data when none does.
    std::string_view FindLine(int name, int index = -1) const;

private:
    struct XName {
        std::string_view text;
        std::string_view firstAny;                // the first line whose key begins with this name and goes on in digits or nothing
        std::vector<std::string_view> byIndex;    // by index: the first line of its key, then the topmost of its family
        std::vector<std::string_view> odd;        // the name, then digits that no index of byIndex writes so
    };

    void Gather(std::string_view text, int maxChars);
    void Add(std::string_view line);
    int NameOf(std::string_view letters) const;
    // Every slot takes the topmost line among its own and the slots of its index with more digits.
    void JoinFamilies();
    void FallBack(std::string_view text, int maxChars);

    std::vector<XName> m_names;
    std::vector<std::string_view> m_other;   // keys that begin with a name but are none of the above
    size_t m_indexCap;
    mutable int m_lastName = -1;
    bool m_fallBack = false;
    std::vector<std::string_view> m_lines;   // every line, when the file is indexed by its sorted lines
    std::unique_ptr<VLinePrefixIndex> m_sorted;
};
