// CString: the class library's string on UTF-8 text. Byte-indexed members behave as the class
// library did on 8-bit text (they agree with characters on ASCII); wherever text is counted,
// cut, padded or aligned for the user, the Char* members count characters.
#pragma once

#include <compare>
#include <functional>
#include <cstdint>
#include <string>
#include <string_view>

#include "afx/afx_types.h"

class CString;

// One argument of the type-safe Format. A class object cannot pass through "...", so Format is a
// variadic template that turns each argument into one of these.
struct CFormatArg {
    enum Kind { kSigned, kUnsigned, kDouble, kString, kPointer };
    Kind kind;
    long long i = 0;             // kSigned
    unsigned long long u = 0;    // kUnsigned
    double d = 0;                // kDouble
    const char* s = nullptr;     // kString (null prints "(null)")
    const void* p = nullptr;     // kPointer

    CFormatArg(char v) : kind(kSigned), i(v) {}
    CFormatArg(signed char v) : kind(kSigned), i(v) {}
    CFormatArg(unsigned char v) : kind(kSigned), i(v) {}
    CFormatArg(short v) : kind(kSigned), i(v) {}
    CFormatArg(unsigned short v) : kind(kSigned), i(v) {}
    CFormatArg(int v) : kind(kSigned), i(v) {}
    CFormatArg(unsigned v) : kind(kUnsigned), u(v) {}
    CFormatArg(long v) : kind(kSigned), i(v) {}
    CFormatArg(unsigned long v) : kind(kUnsigned), u(v) {}
    CFormatArg(long long v) : kind(kSigned), i(v) {}
    CFormatArg(unsigned long long v) : kind(kUnsigned), u(v) {}
    CFormatArg(bool v) : kind(kSigned), i(v) {}
    CFormatArg(float v) : kind(kDouble), d(v) {}
    CFormatArg(double v) : kind(kDouble), d(v) {}
    CFormatArg(const char* v) : kind(kString), s(v) {}
    CFormatArg(char* v) : kind(kString), s(v) {}
    CFormatArg(const CString& v);
    CFormatArg(const std::string& v) : kind(kString), s(v.c_str()) {}
    CFormatArg(const void* v) : kind(kPointer), p(v) {}
    CFormatArg(std::nullptr_t) : kind(kPointer), p(nullptr) {}
    template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
    CFormatArg(E v) : kind(kSigned), i((long long)v) {}
};

// The printf engine behind CString::Format, the data exchange and the streams: "C" locale,
// 'l' taken as 32 bits, %n refused, and the Windows run time's output where glibc differs
// (three-digit exponents, decimal ties rounded half away from zero, %p as upper-case hex).
// Widths and precisions of %s and %c count characters, so that columns of text line up.
// An argument of the wrong kind prints something harmless (%d of a text prints 0, %s of a
// number prints nothing); a missing one counts as 0 or empty text.
std::string AfxFormatArgs(const char* format, const CFormatArg* args, size_t count);
// The same, appended to a text.
void AfxAppendFormatArgs(std::string& out, const char* format, const CFormatArg* args, size_t count);
// Appends "%.<precision>f" of the value as the engine writes it, without reading a format:
// reports write tens of thousands of such numbers. FALSE, with nothing appended, for a value
// of 2^53 or more in magnitude, one below about 1e-18 other than zero, no number, and a
// precision above 9: those go through the format.
bool AfxAppendFixed(std::string& out, double value, int precision);
// Appends the format once for each of count values, as AfxAppendFormatArgs with that one value
// would, reading the format once: for long lists of numbers (" %d").
void AfxAppendFormatEach(std::string& out, const char* format, size_t count,
                         const std::function<CFormatArg(size_t)>& valueAt);

class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(const char* s) : m_str(s ? s : "") {}
    CString(const char* s, int length) : m_str(s ? std::string(s, length < 0 ? 0 : (size_t)length) : std::string()) {}
    CString(char ch, int repeat = 1) : m_str(repeat > 0 ? (size_t)repeat : 0, ch) {}
    CString(const std::string& s) : m_str(s) {}
    CString(std::string&& s) : m_str(std::move(s)) {}
    explicit CString(std::string_view s) : m_str(s) {}

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* s) { m_str = s ? s : ""; return *this; }
    CString& operator=(char ch) { m_str.assign(1, ch); return *this; }

    CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
    CString& operator+=(const char* s) { if (s) m_str += s; return *this; }
    CString& operator+=(char ch) { m_str += ch; return *this; }

    operator LPCTSTR() const { return m_str.c_str(); }
    LPCTSTR GetString() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }
    std::string_view view() const { return m_str; }

    // Byte-indexed inspection.
    int GetLength() const { return (int)m_str.size(); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    char GetAt(int i) const { return m_str[(size_t)i]; }
    void SetAt(int i, char ch) { m_str[(size_t)i] = ch; }
    char operator[](int i) const { return m_str[(size_t)i]; }

    // Comparison: byte-wise and case-sensitive; CompareNoCase folds ASCII only; Collate uses
    // strcoll in the "C" collation the process runs with.
    int Compare(LPCTSTR s) const;
    int CompareNoCase(LPCTSTR s) const;
    int Collate(LPCTSTR s) const;
    int CollateNoCase(LPCTSTR s) const;

    // Extraction and search (byte offsets).
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(LPCTSTR charSet) const;
    CString SpanExcluding(LPCTSTR charSet) const;
    int Find(char ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCTSTR charSet) const;

    // Changes.
    int Replace(char oldCh, char newCh);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Insert(int index, char ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);
    int Remove(char ch);
    void MakeUpper();   // ASCII only, as the "C" locale did
    void MakeLower();
    void MakeReverse();
    void TrimLeft();
    void TrimLeft(char target);
    void TrimLeft(LPCTSTR targets);
    void TrimRight();
    void TrimRight(char target);
    void TrimRight(LPCTSTR targets);
    void Trim() { TrimRight(); TrimLeft(); }

    // Buffers. GetBuffer(n) gives room for n characters plus the terminator; ReleaseBuffer(-1)
    // takes the length up to the first NUL.
    LPTSTR GetBuffer(int minLength);
    LPTSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    LPTSTR LockBuffer() { return GetBuffer(0); }
    void UnlockBuffer() {}
    void FreeExtra() { m_str.shrink_to_fit(); }

    // Resources: the string table of the calling module (afx/afx_resource.h). FALSE, and the
    // string empty, when missing.
    BOOL LoadString(UINT id);

    // Formatting.
    template <typename... Args>
    void Format(LPCTSTR format, const Args&... args)
    {
        const CFormatArg list[] = {CFormatArg(args)..., CFormatArg(0)};
        m_str = AfxFormatArgs(format, list, sizeof...(Args));
    }
    void FormatV(LPCTSTR format, const CFormatArg* args, size_t count) { m_str = AfxFormatArgs(format, args, count); }
    template <typename... Args>
    void AppendFormat(LPCTSTR format, const Args&... args)
    {
        const CFormatArg list[] = {CFormatArg(args)..., CFormatArg(0)};
        AfxAppendFormatArgs(m_str, format, list, sizeof...(Args));
    }
    // AppendFormat(format, values[i]) for every value, in order.
    template <typename T>
    void AppendFormatEach(LPCTSTR format, const T* values, size_t count)
    {
        AfxAppendFormatEach(m_str, format, count, [values](size_t i) { return CFormatArg(values[i]); });
    }

    // Character-aware helpers (UTF-8 code points). Widths, truncation and padding that the user
    // sees go through these, never through byte offsets.
    int CharCount() const;
    CString CharLeft(int count) const;
    CString CharRight(int count) const;
    CString CharMid(int first, int count = -1) const;
    // Pads with ch on the right (left-aligned text) or on the left up to width characters; never cuts.
    CString CharPadRight(int width, char ch = ' ') const;
    CString CharPadLeft(int width, char ch = ' ') const;
    // Cuts to at most width characters and then pads to exactly width characters.
    CString CharFit(int width, bool alignRight = false) const;

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_str + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_str); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_str + b); }
    friend CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.m_str); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_str != b.m_str; }
    friend bool operator!=(const CString& a, const char* b) { return a.Compare(b) != 0; }
    friend bool operator!=(const char* a, const CString& b) { return b.Compare(a) != 0; }
    friend bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
    friend bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
    friend bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
    friend bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
    friend bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
    friend bool operator<=(const CString& a, const char* b) { return a.Compare(b) <= 0; }
    friend bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
    friend bool operator>=(const CString& a, const char* b) { return a.Compare(b) >= 0; }

private:
    std::string m_str;
};

inline CFormatArg::CFormatArg(const CString& v) : kind(kString), s(v.GetString()) {}

template <>
struct std::hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};

// "%1" and "%2" inserts of the string table texts.
void AfxFormatString1(CString& result, UINT id, LPCTSTR arg1);
void AfxFormatString2(CString& result, UINT id, LPCTSTR arg1, LPCTSTR arg2);
// The same on a text instead of a string-table id.
CString AfxFormatInserts(LPCTSTR text, LPCTSTR const* args, int count);
