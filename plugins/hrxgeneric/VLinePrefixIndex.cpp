#include "plugins/hrxgeneric/VLinePrefixIndex.h"

#include <algorithm>
#include <cstring>

#include <endian.h>

VLinePrefixIndex::Key::Key(std::string_view text) : head{0, 0}, text(text)
{
    unsigned char bytes[sizeof head] = {};
    if (!text.empty())
        std::memcpy(bytes, text.data(), std::min(text.size(), sizeof bytes));
    std::memcpy(head, bytes, sizeof head);
    head[0] = be64toh(head[0]);
    head[1] = be64toh(head[1]);
}

bool VLinePrefixIndex::Before(const Key& a, const Key& b)
{
    // Zeros after a text's end order it before any longer text that agrees with it up to there,
    // as the bytes do; only texts that agree in the heads need the bytes compared.
    if (a.head[0] != b.head[0])
        return a.head[0] < b.head[0];
    if (a.head[1] != b.head[1])
        return a.head[1] < b.head[1];
    return a.text < b.text;
}

VLinePrefixIndex::VLinePrefixIndex(std::span<const std::string_view> lines)
{
    const int count = (int)lines.size();
    m_sorted.reserve((size_t)count);
    for (int i = 0; i < count; ++i)
        m_sorted.push_back({Key(lines[(size_t)i]), i});
    // Equal texts are ordered by line, which makes the order total.
    std::sort(m_sorted.begin(), m_sorted.end(), [](const Entry& a, const Entry& b) {
        return Before(a.key, b.key) || (!Before(b.key, a.key) && a.line < b.line);
    });
    m_minTree.resize(2 * (size_t)count);
    for (int i = 0; i < count; ++i)
        m_minTree[(size_t)(count + i)] = m_sorted[(size_t)i].line;
    for (int node = count - 1; node > 0; --node)
        m_minTree[(size_t)node] = std::min(m_minTree[(size_t)(2 * node)], m_minTree[(size_t)(2 * node + 1)]);
}

size_t VLinePrefixIndex::LowerBound(std::string_view prefix) const
{
    const Key key(prefix);
    const auto before = [](const Entry& line, const Key& text) { return Before(line.key, text); };
    const size_t count = m_sorted.size();
    // Steps of 1, 2, 4 ... from the hint bracket the place; a binary search finds it inside.
    size_t low = 0, high = count;
    size_t at = std::min(m_hint, count);
    if (at < count && before(m_sorted[at], key)) {
        low = at + 1;
        for (size_t step = 1; low < count && before(m_sorted[low], key); step *= 2) {
            at = low;
            low = std::min(count, low + step);
        }
        high = std::min(count, low + 1);
        low = at + 1;
    } else {
        high = at;
        for (size_t step = 1; high > 0 && !before(m_sorted[high - 1], key); step *= 2) {
            at = high;
            high = high > step ? high - step : 0;
        }
        low = high;
        high = at;
    }
    const auto found = std::lower_bound(m_sorted.begin() + (std::ptrdiff_t)low, m_sorted.begin() + (std::ptrdiff_t)high,
                                        key, before);
    m_hint = (size_t)(found - m_sorted.begin());
    return m_hint;
}

int VLinePrefixIndex::FindFirst(std::string_view prefix) const
{
    // The first line not before prefix, then the run of lines that begin with it; the runs of
    // the keys are short.
    const size_t first = LowerBound(prefix);
    const auto begins = [prefix](const Entry& line) { return line.key.text.starts_with(prefix); };
    size_t end = first;
    while (end < m_sorted.size() && end - first < 16 && begins(m_sorted[end]))
        ++end;
    if (end < m_sorted.size() && end - first == 16)
        end = (size_t)(std::partition_point(m_sorted.begin() + (std::ptrdiff_t)end, m_sorted.end(), begins) -
                       m_sorted.begin());
    return first < end ? TopmostInRange((int)first, (int)end) : -1;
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
