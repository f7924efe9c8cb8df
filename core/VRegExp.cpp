#include "core/VRegExp.h"

#include <climits>
#include <cstring>
#include <new>
#include <vector>

namespace regexp_detail {

// Bytes one element of a pattern may take in the program, a safe upper bound for the buffer.
constexpr long long kRepeatSize = 12;
constexpr long long kRepeatClassSize = 35;
constexpr long long kClassSize = 33;
constexpr long long kAnySize = 1;
constexpr long long kLiteralSize = 2;
constexpr long long kSpareSize = 16;

// The character after a class: past its closing bracket, or at the end of the pattern when the
// bracket is missing. A '-' or ']' right after the opening (or after the '^' of a negated class)
// is a member, not the end.
const char* SkipClass(const char* open, bool* closed = nullptr)
{
    const char* p = open + 1;
    if (*p == '^')
        ++p;
    if (*p == '-' || *p == ']')
        ++p;
    while (*p && *p != ']')
        ++p;
    if (closed)
        *closed = *p == ']';
    return *p ? p + 1 : p;
}

bool TestBit(const BYTE* set, BYTE c) { return (set[c / 8] >> (c % 8)) & 1; }

} // namespace regexp_detail

// Writes the program for one pattern into the matcher's program buffer. The buffer was sized by
// GetProgramSize, which every element stays within; the capacity is checked all the same.
class VRegExp::Compiler {
public:
    explicit Compiler(VRegExp& owner)
        : m_owner(owner), m_out(owner.m_program.get()), m_capacity(owner.m_nProgramCapacity)
    {
    }

    bool Run(const char* pattern)
    {
        const char* p = pattern;
        if (*p == '^') {
            if (!BeginItem(opStart))
                return false;
            ++p;
        }
        while (*p) {
            bool ok = true;
            switch (*p) {
            case '.':
                ok = BeginItem(opAny);
                ++p;
                break;
            case '[':
                ok = CompileClass(p);
                break;
            case '*':
            case '+':
                ok = CompileRepeat(*p == '+');
                ++p;
                break;
            case '\\':
                if (p[1] == '\0') {   // a quote with nothing to quote is dropped
                    ++p;
                    break;
                }
                ok = CompileLiteral(p[1]);
                p += 2;
                break;
            case '$':
                ok = p[1] == '\0' ? BeginItem(opEndOfText) : CompileLiteral(*p);
                ++p;
                break;
            default:
                ok = CompileLiteral(*p);
                ++p;
                break;
            }
            if (!ok)
                return false;
        }
        return Put(opEnd);
    }

private:
    bool Put(BYTE b)
    {
        if (m_pos >= m_capacity)
            return false;
        m_out[m_pos++] = b;
        return true;
    }

    bool BeginItem(BYTE opcode)
    {
        m_lastItem = m_pos;
        return Put(opcode);
    }

    bool CompileLiteral(char ch) { return BeginItem(opLiteral) && Put((BYTE)ch); }

    bool CompileClass(const char*& p)
    {
        bool closed = false;
        const char* end = regexp_detail::SkipClass(p, &closed);
        if (!closed)
            return false;
        const char* q = p + 1;
        bool negated = *q == '^';
        if (negated)
            ++q;
        std::memset(m_owner.m_classScratch, 0, kSetBytes);
        int previous = (BYTE)*q;   // the first member is taken as it is, even '-' or ']'
        m_owner.SetBit(previous);
        for (++q; q < end - 1; ++q) {
            if (*q == '-' && q + 1 < end - 1) {
                // A range starts after the character before the '-'; a reversed one adds nothing.
                int last = (BYTE)q[1];
                for (int c = previous + 1; c <= last; ++c)
                    m_owner.SetBit(c);
                previous = last;
                ++q;
                continue;
            }
            previous = (BYTE)*q;
            m_owner.SetBit(previous);
        }
        if (!BeginItem(negated ? opNotClass : opClass))
            return false;
        for (BYTE b : m_owner.m_classScratch)
            if (!Put(b))
                return false;
        p = end;
        return true;
    }

    // Wraps the previous item (for '+' a copy of it written behind it first) as
    // [closure][item][end]; a repeat sign right after a closure adds nothing.
    bool CompileRepeat(bool oneOrMore)
    {
        if (m_lastItem < 0)
            return false;   // nothing to repeat
        BYTE opcode = m_out[m_lastItem];
        if (opcode == opClosure)
            return true;
        if (opcode == opStart || opcode == opEndOfText)
            return false;
        int itemSize = m_pos - m_lastItem;
        if (oneOrMore) {
            if (m_pos + itemSize > m_capacity)
                return false;
            std::memmove(m_out + m_pos, m_out + m_lastItem, (size_t)itemSize);
            m_lastItem = m_pos;
            m_pos += itemSize;
        }
        if (m_pos + 2 > m_capacity)
            return false;
        m_out[m_pos] = opEnd;
        m_out[m_pos + 1] = opEnd;
        std::memmove(m_out + m_lastItem + 1, m_out + m_lastItem, (size_t)itemSize + 1);
        m_out[m_lastItem] = opClosure;
        m_pos += 2;
        return true;
    }

    VRegExp& m_owner;
    BYTE* m_out;
    int m_capacity;
    int m_pos = 0;
    int m_lastItem = -1;   // where the item compiled last begins; -1 before the first
};

int VRegExp::GetProgramSize(LPCTSTR pattern)
{
    using namespace regexp_detail;
    if (!pattern)
        return 0;
    long long size = 0;
    bool afterClass = false;
    const char* p = pattern;
    while (*p && size < INT_MAX) {
        bool isClass = false;
        switch (*p) {
        case '*':
            size += kRepeatSize;
            ++p;
            break;
        case '+':
            size += afterClass ? kRepeatClassSize : kRepeatSize;
            ++p;
            break;
        case '.':
            size += kAnySize;
            ++p;
            break;
        case '[':
            size += kClassSize;
            p = SkipClass(p);
            isClass = true;
            break;
        case '\\':
            size += kLiteralSize;
            p += p[1] ? 2 : 1;
            break;
        default:
            size += kLiteralSize;
            ++p;
            break;
        }
        afterClass = isClass;
    }
    if (size > 0)
        size += kSpareSize;
    return size < INT_MAX ? (int)size : INT_MAX;
}

BOOL VRegExp::ReserveBuffers(int patternLength, int programSize)
{
    if (m_nProgramCapacity < programSize) {
        m_program.reset(new (std::nothrow) BYTE[(size_t)programSize + 1]);
        m_nProgramCapacity = m_program ? programSize : 0;
    }
    if (!m_pattern || m_nPatternCapacity < patternLength) {
        m_pattern.reset(new (std::nothrow) char[(size_t)patternLength + 1]);
        m_nPatternCapacity = m_pattern ? patternLength : 0;
    }
    // An empty pattern on a matcher that never had a program has nowhere to go.
    return m_program && m_pattern;
}

BOOL VRegExp::Compile(LPCTSTR pattern)
{
    if (m_program)
        m_program[0] = opEnd;
    if (!pattern)
        return FALSE;
    size_t length = std::strlen(pattern);
    int size = GetProgramSize(pattern);
    if (length >= (size_t)INT_MAX || size == INT_MAX || !ReserveBuffers((int)length, size))
        return FALSE;
    std::memcpy(m_pattern.get(), pattern, length + 1);
    Compiler compiler(*this);
    if (!compiler.Run(m_pattern.get())) {
        m_program[0] = opEnd;
        return FALSE;
    }
    return TRUE;
}

const BYTE* VRegExp::NextItem(const BYTE* item)
{
    switch (*item) {
    case opLiteral:
        return item + 2;
    case opClass:
    case opNotClass:
        return item + 1 + kSetBytes;
    case opClosure:
        return NextItem(item + 1) + 1;   // the repeated item and the closure's end byte
    default:
        return item + 1;
    }
}

namespace regexp_detail {

// Whether one repeatable item takes the character at position.
bool MatchesOne(const char* position, const BYTE* item)
{
    BYTE c = (BYTE)*position;
    switch (*item) {
    case VRegExp::opLiteral:
        return c != 0 && c == item[1];
    case VRegExp::opAny:
        return c != 0;
    case VRegExp::opClass:
        return c != 0 && TestBit(item + 1, c);
    case VRegExp::opNotClass:
        return c != 0 && !TestBit(item + 1, c);
    default:
        return false;
    }
}

bool IsRepeatable(BYTE opcode)
{
    return opcode == VRegExp::opLiteral || opcode == VRegExp::opAny || opcode == VRegExp::opClass ||
           opcode == VRegExp::opNotClass;
}

} // namespace regexp_detail

// The items of the program followed over the text as a set of live items per position. An item
// is live at a position when the program up to it matches the text before that position from
// some start; a live end item is a match. A closure item is live both before its first repeat and
// after each one, and the items that take no character (the anchors, the skip past a closure)
// are followed at the position they are reached at.
class VRegExp::Search {
public:
    Search(const BYTE* program, const char* text) : m_text(text)
    {
        for (const BYTE* item = program; *item != opEnd; item = NextItem(item))
            m_items.push_back(item);
        m_live.assign(m_items.size() + 1, 0);
        m_next.assign(m_items.size() + 1, 0);
    }

    BOOL Run(BOOL anchored)
    {
        const size_t length = std::strlen(m_text);
        std::vector<size_t> current;
        std::vector<size_t> next;
        for (size_t position = 0;; ++position) {
            // The end of the text is never a start of its own.
            if ((anchored && position == 0) || (!anchored && position < length))
                Reach(0, position, m_live, current);
            if (m_live[m_items.size()])
                return TRUE;
            if (position >= length || (anchored && current.empty()))
                return FALSE;
            Step(position, current, next);
        }
    }

    long long GetSteps() const { return m_nSteps; }

private:
    // The items live at the next position, from those live at this one.
    void Step(size_t position, std::vector<size_t>& current, std::vector<size_t>& next)
    {
        next.clear();
        const char* at = m_text + position;
        for (size_t index : current) {
            const BYTE* item = m_items[index];
            if (*item == opClosure) {
                if (regexp_detail::MatchesOne(at, item + 1))
                    Reach(index, position + 1, m_next, next);
            } else if (*item != opStart && *item != opEndOfText && regexp_detail::MatchesOne(at, item)) {
                Reach(index + 1, position + 1, m_next, next);
            }
        }
        for (size_t index : current)
            m_live[index] = 0;
        m_live[m_items.size()] = 0;
        m_live.swap(m_next);
        current.swap(next);
    }

    // Makes the item live at the position, and with it the items reached without taking a
    // character.
    void Reach(size_t first, size_t position, std::vector<char>& live, std::vector<size_t>& list)
    {
        m_stack.assign(1, first);
        while (!m_stack.empty()) {
            const size_t index = m_stack.back();
            m_stack.pop_back();
            if (live[index])
                continue;
            live[index] = 1;
            ++m_nSteps;
            if (index == m_items.size())
                continue;   // the end: a match
            list.push_back(index);
            const BYTE opcode = *m_items[index];
            if ((opcode == opStart && position == 0) || (opcode == opEndOfText && m_text[position] == '\0') ||
                opcode == opClosure)
                m_stack.push_back(index + 1);
        }
    }

    const char* m_text;
    std::vector<const BYTE*> m_items;
    std::vector<char> m_live;
    std::vector<char> m_next;
    std::vector<size_t> m_stack;
    long long m_nSteps = 0;
};

BOOL VRegExp::Match(LPCTSTR text)
{
    m_bLastResult = FALSE;
    m_nSteps = 0;
    if (!text || !m_program || m_program[0] == opEnd)
        return FALSE;
    const BYTE* program = m_program.get();
    // A match that must begin with a character can only begin where the text has it.
    if (program[0] == opLiteral) {
        const char* first = std::strchr(text, (char)program[1]);
        if (!first)
            return FALSE;
        text = first;
    }
    Search search(program, text);
    m_bLastResult = search.Run(program[0] == opStart);
    m_nSteps = search.GetSteps();
    return m_bLastResult;
}
