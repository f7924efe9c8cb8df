#include "plugins/hrxgeneric/VLinePrefixIndex.h"

#include <algorithm>

VLinePrefixIndex::VLinePrefixIndex(const CStringArray& lines) : m_lines(lines)
{
    const int count = (int)lines.GetSize();
    m_sorted.resize((size_t)count);
    for (int i = 0; i < count; ++i)
        m_sorted[(size_t)i] = i;
    // Equal texts are ordered by line, which makes the order total.
    std::sort(m_sorted.begin(), m_sorted.end(), [&lines](int a, int b) {
        const int order = lines[a].str().compare(lines[b].str());
        return order != 0 ? order < 0 : a < b;
    });
    m_minTree.resize(2 * (size_t)count);
    for (int i = 0; i < count; ++i)
        m_minTree[(size_t)(count + i)] = m_sorted[(size_t)i];
    for (int node = count - 1; node > 0; --node)
        m_minTree[(size_t)node] = std::min(m_minTree[(size_t)(2 * node)], m_minTree[(size_t)(2 * node + 1)]);
}

std::string_view VLinePrefixIndex::LineAt(int sortedPosition) const
{
    return m_lines[m_sorted[(size_t)sortedPosition]].str();
}

int VLinePrefixIndex::FindFirst(std::string_view prefix) const
{
    const int count = (int)m_sorted.size();
    // The first line not before prefix, then the run of lines that begin with it.
    int low = 0, high = count;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (LineAt(mid) < prefix)
            low = mid + 1;
        else
            high = mid;
    }
    const int first = low;
    high = count;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (LineAt(mid).starts_with(prefix))
            low = mid + 1;
        else
            high = mid;
    }
    return first < low ? TopmostInRange(first, low) : -1;
}

int VLinePrefixIndex::TopmostInRange(int from, int to) const
{
    const int count = (int)m_sorted.size();
    int best = m_minTree[(size_t)(count + from)];
    for (int left = from + count, right = to + count; left < right; left /= 2, right /= 2) {
        if (left & 1)
            best = std::min(best, m_minTree[(size_t)left++]);
        if (right & 1)
            best = std::min(best, m_minTree[(size_t)--right]);
    }
    return best;
}
