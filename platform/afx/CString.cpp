/*
 * Implements CString's comparison, search, extraction, editing, trimming, buffer and
 * character-count members over its std::string m_str. Byte-based members clamp counts and indexes
 * with clampCount instead of failing. Null C-string arguments act as empty text or as no match.
 * Comparisons reduce their results to -1, 0 or 1 through sign. Reversing and set-based trimming
 * split text into UTF-8 characters so that multi-byte characters stay whole, and the Char* members
 * count characters through AfxCharCount and AfxCharToByte.
 */
#include "afx/CString.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <vector>

#include "afx/afx_text.h"

namespace cstring_detail {

// Clamps a byte or character count to [0, limit].
int clampCount(int value, int limit)
{
    // For example, clampCount(-3, 5) is 0 and clampCount(9, 5) is 5, so Left, Mid, Insert and
    // Delete shrink out-of-range counts instead of letting substr, insert or erase throw.
    return value < 0 ? 0 : (value > limit ? limit : value);
}

bool isUtf8Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte length of the UTF-8 character that starts at offset (at least 1, within the text).
size_t utf8CharLength(std::string_view text, size_t offset)
{
    // Starts one past the lead byte and takes every continuation byte that follows, so the
    // two-byte "é" gives 2 and a lone continuation byte gives 1.
    size_t end = offset + 1;
    while (end < text.size() && isUtf8Continuation((unsigned char)text[end]))
        ++end;
    return end - offset;
}

// Splits text into its UTF-8 characters (a stray continuation byte stands alone).
std::vector<std::string_view> utf8Chars(std::string_view text)
{
    std::vector<std::string_view> chars;
    // Each step advances by at least one byte, so the loop always ends.
    for (size_t i = 0; i < text.size();) {
        size_t len = utf8CharLength(text, i);
        chars.push_back(text.substr(i, len));
        i += len;
    }
    return chars;
}

bool charSetContains(const std::vector<std::string_view>& set, std::string_view ch)
{
    return std::find(set.begin(), set.end(), ch) != set.end();
}

std::string asciiLower(std::string s)
{
    for (char& c : s)
        c = (char)AfxToLower((unsigned char)c);
    return s;
}

int sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

} // namespace cstring_detail


// ---- comparison

int CString::Compare(LPCTSTR s) const
{
    // strcmp's magnitude is unspecified, so sign keeps the result to -1, 0 or 1; a null s compares
    // as the empty string.
    return cstring_detail::sign(std::strcmp(m_str.c_str(), s ? s : ""));
}

int CString::CompareNoCase(LPCTSTR s) const
{
    return cstring_detail::sign(AfxStrICmp(m_str.c_str(), s ? s : ""));
}

int CString::Collate(LPCTSTR s) const
{
    // strcoll orders by the current C locale's collation, so the result can change after
    // setlocale.
    return cstring_detail::sign(std::strcoll(m_str.c_str(), s ? s : ""));
}

int CString::CollateNoCase(LPCTSTR s) const
{
    // Both sides are lowered byte by byte before collating, so case differences are gone before
    // the locale compares them.
    const std::string mine = cstring_detail::asciiLower(m_str);
    const std::string theirs = cstring_detail::asciiLower(s ? s : "");
    return cstring_detail::sign(std::strcoll(mine.c_str(), theirs.c_str()));
}

// ---- extraction and search

CString CString::Left(int count) const
{
    return CString(m_str.substr(0, (size_t)cstring_detail::clampCount(count, GetLength())));
}

CString CString::Right(int count) const
{
    int n = cstring_detail::clampCount(count, GetLength());
    // n never exceeds the length, so the start offset cannot underflow; Right(10) of "abc" gives
    // "abc".
    return CString(m_str.substr(m_str.size() - (size_t)n));
}

CString CString::Mid(int first) const
{
    // Passes the whole length as the count; the two-argument Mid clamps it to what remains after
    // first.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // Tracing "abcdef".Mid(4, 5): start is 4, n clamps to 2, and the result is "ef"; a first past
    // the end gives an empty string.
    int start = cstring_detail::clampCount(first, GetLength());
    int n = cstring_detail::clampCount(count, GetLength() - start);
    return CString(m_str.substr((size_t)start, (size_t)n));
}

CString CString::SpanIncluding(LPCTSTR charSet) const
{
    // strspn counts the leading bytes found in charSet; a null set counts 0 and gives an empty
    // string.
    return Left((int)std::strspn(m_str.c_str(), charSet ? charSet : ""));
}

CString CString::SpanExcluding(LPCTSTR charSet) const
{
    return Left((int)std::strcspn(m_str.c_str(), charSet ? charSet : ""));
}

int CString::Find(char ch, int start) const
{
    // Here start must be below the length, whereas the substring Find accepts start equal to the
    // length; a NUL character is never reported as found.
    if (start < 0 || start >= GetLength() || ch == '\0')
        return -1;
    size_t pos = m_str.find(ch, (size_t)start);
    return pos == std::string::npos ? -1 : (int)pos;
}

int CString::Find(LPCTSTR sub, int start) const
{
    if (!sub || start < 0 || start > GetLength())
        return -1;
    size_t pos = m_str.find(sub, (size_t)start);
    return pos == std::string::npos ? -1 : (int)pos;
}

int CString::ReverseFind(char ch) const
{
    if (ch == '\0')
        return -1;
    size_t pos = m_str.rfind(ch);
    return pos == std::string::npos ? -1 : (int)pos;
}

int CString::FindOneOf(LPCTSTR charSet) const
{
    if (!charSet || !*charSet)
        return -1;
    size_t pos = m_str.find_first_of(charSet);
    return pos == std::string::npos ? -1 : (int)pos;
}

// ---- changes

int CString::Replace(char oldCh, char newCh)
{
    // Returns 0 without scanning when both characters are equal, even if the string contains them.
    if (oldCh == newCh)
        return 0;
    int count = 0;
    for (char& c : m_str)
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    return count;
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText)
{
    if (!oldText || !*oldText)
        return 0;
    const std::string_view from(oldText);
    const std::string_view to(newText ? newText : "");
    std::string result;
    int count = 0;
    size_t pos = 0;
    // The search resumes after each replaced match, so matches never overlap and inserted text is
    // not searched again: "aaa" with "aa" to "b" gives "ba" and a count of 1.
    for (size_t hit; (hit = m_str.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        result.append(m_str, pos, hit - pos);
        result.append(to);
        ++count;
    }
    // Without a match m_str stays untouched; otherwise the tail after the last match is appended
    // before the swap.
    if (count) {
        result.append(m_str, pos, std::string::npos);
        m_str = std::move(result);
    }
    return count;
}

int CString::Insert(int index, char ch)
{
    // An index past the end appends; the return value is the new byte length.
    m_str.insert((size_t)cstring_detail::clampCount(index, GetLength()), 1, ch);
    return GetLength();
}

int CString::Insert(int index, LPCTSTR text)
{
    if (text)
        m_str.insert((size_t)cstring_detail::clampCount(index, GetLength()), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    int start = cstring_detail::clampCount(index, GetLength());
    m_str.erase((size_t)start, (size_t)cstring_detail::clampCount(count, GetLength() - start));
    return GetLength();
}

int CString::Remove(char ch)
{
    size_t before = m_str.size();
    // Erase-remove idiom; the count is the drop in byte length.
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return (int)(before - m_str.size());
}

void CString::MakeUpper()
{
    for (char& c : m_str)
        c = (char)AfxToUpper((unsigned char)c);
}

void CString::MakeLower()
{
    m_str = cstring_detail::asciiLower(std::move(m_str));
}

// Reverses characters, not bytes, so that multi-byte characters stay whole.
void CString::MakeReverse()
{
    std::vector<std::string_view> chars = cstring_detail::utf8Chars(m_str);
    std::string reversed;
    reversed.reserve(m_str.size());
    for (auto it = chars.rbegin(); it != chars.rend(); ++it)
        reversed.append(*it);
    m_str = std::move(reversed);
}

void CString::TrimLeft()
{
    size_t n = 0;
    while (n < m_str.size() && AfxIsSpace((unsigned char)m_str[n]))
        ++n;
    m_str.erase(0, n);
}

void CString::TrimLeft(char target)
{
    // find_first_not_of gives npos when every character matches, and min turns that into the size,
    // so the whole string is erased.
    m_str.erase(0, std::min(m_str.find_first_not_of(target), m_str.size()));
}

// The targets are a set of characters: a multi-byte character is trimmed whole or not at all.
void CString::TrimLeft(LPCTSTR targets)
{
    // Each character of m_str is compared whole against the set; an empty or null set trims
    // nothing.
    std::vector<std::string_view> set = cstring_detail::utf8Chars(targets ? targets : "");
    size_t n = 0;
    while (n < m_str.size()) {
        size_t len = cstring_detail::utf8CharLength(m_str, n);
        if (!cstring_detail::charSetContains(set, std::string_view(m_str).substr(n, len)))
            break;
        n += len;
    }
    m_str.erase(0, n);
}

void CString::TrimRight()
{
    size_t n = m_str.size();
    while (n > 0 && AfxIsSpace((unsigned char)m_str[n - 1]))
        --n;
    m_str.resize(n);
}

void CString::TrimRight(char target)
{
    size_t n = m_str.size();
    while (n > 0 && m_str[n - 1] == target)
        --n;
    m_str.resize(n);
}

void CString::TrimRight(LPCTSTR targets)
{
    std::vector<std::string_view> set = cstring_detail::utf8Chars(targets ? targets : "");
    std::vector<std::string_view> chars = cstring_detail::utf8Chars(m_str);
    size_t keep = m_str.size();
    // Walks characters from the end and subtracts each one's byte size while it is in the set.
    for (auto it = chars.rbegin(); it != chars.rend() && cstring_detail::charSetContains(set, *it); ++it)
        keep -= it->size();
    m_str.resize(keep);
}

// ---- buffers

LPTSTR CString::GetBuffer(int minLength)
{
    // Grows with NUL bytes only when minLength exceeds the length; it never shrinks the string.
    if (minLength > GetLength())
        m_str.resize((size_t)minLength);
    return m_str.data();
}

LPTSTR CString::GetBufferSetLength(int length)
{
    m_str.resize((size_t)(length < 0 ? 0 : length));
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length cuts at the first NUL the caller wrote: after GetBuffer(10) and writing
    // "ab\0", ReleaseBuffer(-1) leaves length 2. Otherwise the string is truncated but never
    // grown.
    if (newLength < 0)
        m_str.resize(std::strlen(m_str.c_str()));
    else
        m_str.resize((size_t)std::min(newLength, GetLength()));
}

// ---- characters

int CString::CharCount() const { return AfxCharCount(m_str); }

CString CString::CharLeft(int count) const
{
    // The character count becomes a byte count through AfxCharToByte; a negative count acts as 0.
    return CString(m_str.substr(0, (size_t)AfxCharToByte(m_str, count < 0 ? 0 : count)));
}

CString CString::CharRight(int count) const
{
    // With 5 characters and count 2 this calls CharMid(3), the last two characters; a count above
    // the total returns the whole string.
    int total = CharCount();
    return CharMid(total - cstring_detail::clampCount(count, total));
}

CString CString::CharMid(int first, int count) const
{
    size_t start = (size_t)AfxCharToByte(m_str, first < 0 ? 0 : first);
    std::string_view rest = std::string_view(m_str).substr(start);
    // A negative count means the rest of the string.
    if (count < 0)
        return CString(rest);
    return CString(rest.substr(0, (size_t)AfxCharToByte(rest, count)));
}

CString CString::CharPadRight(int width, char ch) const
{
    // Width counts characters, not bytes, so a single "é" padded to width 3 gets two pad
    // characters.
    int missing = width - CharCount();
    return missing > 0 ? *this + CString(ch, missing) : *this;
}

CString CString::CharPadLeft(int width, char ch) const
{
    int missing = width - CharCount();
    return missing > 0 ? CString(ch, missing) + *this : *this;
}

CString CString::CharFit(int width, bool alignRight) const
{
    // Cuts to width characters and then pads, so any non-negative width yields exactly that many
    // characters.
    CString cut = CharLeft(width);
    return alignRight ? cut.CharPadLeft(width) : cut.CharPadRight(width);
}
