#include "plugins/hrxgeneric/VGenericKeyIndex.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>

#include "plugins/frame/MonitorFileLines.h"

namespace generic_key_detail {

// A file with more lines of odd keys is indexed by its sorted lines: looking through them for
// every sample would cost more than sorting.
constexpr size_t kOddLimit = 16;      // of one name
constexpr size_t kOtherLimit = 256;
// An index takes nine digits at most, and no more slots than a file of this size could fill;
// any other index is odd.
constexpr size_t kMaxIndexDigits = 9;
constexpr size_t kLongestName = 64;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Lines are views into one text, so the line further up begins earlier in it.
std::string_view Earliest(std::string_view a, std::string_view b)
{
    if (!a.data())
        return b;
    if (!b.data())
        return a;
    return std::less<const char*>()(b.data(), a.data()) ? b : a;
}

// Digits as "%d" writes a number: no sign, no leading zero but in "0".
bool ReadIndex(std::string_view digits, size_t& index)
{
    if (digits.empty() || digits.size() > kMaxIndexDigits || (digits[0] == '0' && digits.size() > 1))
        return false;
    index = 0;
    for (char c : digits) {
        if (!IsDigit(c))
            return false;
        index = index * 10 + (size_t)(c - '0');
    }
    return true;
}

// The first of the lines (in file order) that begins with prefix.
std::string_view FirstBeginningWith(const std::vector<std::string_view>& lines, std::string_view prefix)
{
    for (std::string_view line : lines)
        if (line.starts_with(prefix))
            return line;
    return std::string_view();
}

} // namespace generic_key_detail

using namespace generic_key_detail;

VGenericKeyIndex::VGenericKeyIndex(std::string_view text, int maxChars, std::span<const std::string_view> names)
    : m_indexCap(text.size() / 8 + 64)
{
    m_names.reserve(names.size());
    for (std::string_view name : names)
        m_names.push_back({name, {}, {}, {}});
    monitor_lines::ForEachMonitorLine(text, maxChars, [this](std::string_view line) {
        if (!m_fallBack)
            Add(line);
    });
    if (m_fallBack)
        FallBack(text, maxChars);
    else
        JoinFamilies();
}

VGenericKeyIndex::~VGenericKeyIndex() = default;

int VGenericKeyIndex::NameOf(std::string_view letters) const
{
    // Lines of one key follow each other in long runs.
    if (m_lastName >= 0 && m_names[(size_t)m_lastName].text == letters)
        return m_lastName;
    for (size_t n = 0; n < m_names.size(); ++n)
        if (m_names[n].text == letters)
            return (int)n;
    return -1;
}

void VGenericKeyIndex::Add(std::string_view line)
{
    // Asked texts hold no '=', so a line begins with one exactly when the key before its first
    // '=' does.
    // One pass finds where the letters end and where the key does.
    size_t letters = 0;
    while (letters < line.size() && line[letters] != '=' && !IsDigit(line[letters]))
        ++letters;
    size_t keyEnd = letters;
    while (keyEnd < line.size() && line[keyEnd] != '=')
        ++keyEnd;
    const std::string_view key = line.substr(0, keyEnd);
    const int name = NameOf(key.substr(0, letters));
    if (name < 0) {
        // Of use only when a name alone is asked for ("bike" finds "bikes=").
        const bool begins = std::any_of(m_names.begin(), m_names.end(),
                                        [key](const XName& known) { return key.starts_with(known.text); });
        if (begins) {
            m_other.push_back(line);
            m_fallBack = m_other.size() > kOtherLimit;
        }
        return;
    }
    m_lastName = name;
    XName& known = m_names[(size_t)name];
    if (!known.firstAny.data())
        known.firstAny = line;
    const std::string_view digits = key.substr(letters);
    if (digits.empty())
        return;
    size_t index = 0;
    if (ReadIndex(digits, index) && index < m_indexCap) {
        if (index >= known.byIndex.size())
            known.byIndex.resize(index + 1);
        if (!known.byIndex[index].data())
            known.byIndex[index] = line;
        return;
    }
    known.odd.push_back(line);
    m_fallBack = known.odd.size() > kOddLimit;
}

void VGenericKeyIndex::JoinFamilies()
{
    // The slots of 10i to 10i+9 are those of i with one more digit; going down from the highest,
    // each slot has taken its own family's topmost line before its parent looks at it. The slot of
    // 0 has no family: "01" is no index.
    for (XName& known : m_names) {
        std::vector<std::string_view>& slots = known.byIndex;
        for (size_t i = slots.size() / 10; i >= 1; --i) {
            const size_t end = std::min(slots.size(), i * 10 + 10);
            for (size_t child = i * 10; child < end; ++child)
                slots[i] = Earliest(slots[i], slots[child]);
        }
    }
}

void VGenericKeyIndex::FallBack(std::string_view text, int maxChars)
{
    for (XName& known : m_names)
        known = XName{known.text, {}, {}, {}};
    m_other = {};
    monitor_lines::SplitMonitorLines(text, maxChars, m_lines);
    m_sorted = std::make_unique<VLinePrefixIndex>(m_lines);
}

std::string_view VGenericKeyIndex::FindLine(int name, int index) const
{
    if (name < 0 || (size_t)name >= m_names.size())
        return std::string_view();
    const XName& asked = m_names[(size_t)name];
    char prefix[kLongestName + kMaxIndexDigits + 2];
    const size_t nameLength = std::min(asked.text.size(), kLongestName);
    std::memcpy(prefix, asked.text.data(), nameLength);
    char* end = prefix + nameLength;
    if (index >= 0)
        end = std::to_chars(end, prefix + sizeof prefix, index).ptr;
    const std::string_view text(prefix, (size_t)(end - prefix));

    if (m_sorted) {
        const int line = m_sorted->FindFirst(text);
        return line < 0 ? std::string_view() : m_lines[(size_t)line];
    }
    if (index < 0) {
        // Every key that begins with the name: those of the names that begin with it, and the
        // odd ones.
        std::string_view first = FirstBeginningWith(m_other, text);
        for (const XName& known : m_names)
            if (known.text.starts_with(text))
                first = Earliest(first, known.firstAny);
        return first;
    }
    // Keys that begin with the name and a digit are this name's.
    std::string_view first = (size_t)index < asked.byIndex.size() ? asked.byIndex[(size_t)index] : std::string_view();
    return Earliest(first, FirstBeginningWith(asked.odd, text));
}
