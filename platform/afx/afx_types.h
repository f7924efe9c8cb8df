// Fixed-width Windows types, geometry, handles and the utility and debug macros of the
// class library. Stored data uses only these widths; `long` never appears in a record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Each type has a fixed width on every platform, so record layouts do not depend on the compiler's
// int or long.
typedef std::uint8_t BYTE;
typedef std::uint16_t WORD;
typedef std::uint32_t DWORD;
typedef std::int32_t LONG;
// BOOL is a 32-bit int, not bool: any nonzero value tests true but only 1 equals TRUE, so test it
// against FALSE or by truth rather than comparing it with TRUE.
typedef std::int32_t BOOL;
typedef std::uint32_t UINT;
typedef std::int32_t INT;
typedef std::uint32_t ULONG;
typedef std::int64_t LONGLONG;
typedef std::uint64_t ULONGLONG;
typedef std::uint32_t COLORREF;
typedef float FLOAT;
typedef BYTE* LPBYTE;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef BOOL* LPBOOL;
typedef int* LPINT;

// Pointer-sized types: item data and callback parameters carry pointers.
typedef std::intptr_t INT_PTR;
typedef std::uintptr_t UINT_PTR;
typedef std::uintptr_t DWORD_PTR;
typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;

// TCHAR is char, so _T and TEXT leave literals unchanged and every T-string is a narrow string.
// WCHAR is a 16-bit unsigned integer, not wchar_t.
typedef char TCHAR;
typedef char CHAR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef char* LPTSTR;
typedef const char* LPCTSTR;
typedef std::uint16_t WCHAR;
#ifndef _T
#define _T(x) x
#endif
#ifndef TEXT
#define TEXT(x) x
#endif

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef NULL
#define NULL nullptr
#endif

// Opaque handles.
struct HWND__;
// Each handle kind points to its own incomplete struct, so an HWND does not implicitly convert to
// an HFONT or another handle kind. HGLOBAL, HANDLE and FARPROC are plain void pointers and do
// convert.
typedef HWND__* HWND;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
struct HICON__;
typedef HICON__* HICON;
typedef void* HGLOBAL;
typedef void* HANDLE;
struct HFONT__;
typedef HFONT__* HFONT;
struct HMENU__;
typedef HMENU__* HMENU;
struct HBITMAP__;
typedef HBITMAP__* HBITMAP;
typedef void* FARPROC;

// Utility macros.
#define MAKEWORD(a, b) ((WORD)(((BYTE)((DWORD_PTR)(a) & 0xff)) | ((WORD)((BYTE)((DWORD_PTR)(b) & 0xff))) << 8))
#define MAKELONG(a, b) ((LONG)(((WORD)((DWORD_PTR)(a) & 0xffff)) | ((DWORD)((WORD)((DWORD_PTR)(b) & 0xffff))) << 16))
// LOWORD(0x12345678) is 0x5678 and HIWORD gives 0x1234.
#define LOWORD(l) ((WORD)((DWORD_PTR)(l) & 0xffff))
#define HIWORD(l) ((WORD)(((DWORD_PTR)(l) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)((DWORD_PTR)(w) & 0xff))
#define HIBYTE(w) ((BYTE)(((DWORD_PTR)(w) >> 8) & 0xff))
// Red sits in the lowest byte: RGB(0x11, 0x22, 0x33) is 0x00332211, and GetRValue, GetGValue and
// GetBValue take the bytes back out.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
// Sets 0x02 in the top byte. GetBValue still returns b because LOBYTE masks off the flag.
#define PALETTERGB(r, g, b) (0x02000000 | RGB(r, g, b))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))
#ifndef _countof
// Meant for arrays only: given a pointer it silently divides the pointer's size by the element
// size.
#define _countof(a) (sizeof(a) / sizeof((a)[0]))
#endif
#define ZeroMemory(p, n) std::memset((p), 0, (n))
#define CopyMemory(d, s, n) std::memcpy((d), (s), (n))

// MulDiv: (a * b) / c rounded half away from zero, -1 when c is 0 (as Win32 does).
inline int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product is formed in 64 bits, so a * b never overflows before the division.
    long long p = (long long)a * b;
    bool negative = (p < 0) != (c < 0);
    // Magnitudes are taken in unsigned arithmetic so that the rounding below is the same for both
    // signs.
    unsigned long long ap = p < 0 ? -(unsigned long long)p : (unsigned long long)p;
    unsigned long long ac = c < 0 ? -(unsigned long long)(long long)c : (unsigned long long)c;
    // Adding half the divisor before truncating rounds halves away from zero: MulDiv(5, 3, 2) is
    // (15 + 1) / 2 = 8, and MulDiv(-5, 3, 2) is -8.
    long long q = (long long)((ap + ac / 2) / ac);
    return (int)(negative ? -q : q);
}

// Geometry.
struct POINT {
    LONG x;
    LONG y;
};
struct SIZE {
    LONG cx;
    LONG cy;
};
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
typedef POINT* LPPOINT;

// CSize, CPoint and CRect derive from the plain structs, so they can be passed wherever a SIZE,
// POINT or RECT is expected.
class CSize : public SIZE {
public:
    CSize() { cx = cy = 0; }
    CSize(int x, int y) { cx = x; cy = y; }
    CSize(SIZE s) { cx = s.cx; cy = s.cy; }
    bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const CSize& o) const { return !(*this == o); }
    CSize operator+(const CSize& o) const { return CSize(cx + o.cx, cy + o.cy); }
    CSize operator-(const CSize& o) const { return CSize(cx - o.cx, cy - o.cy); }
};

class CPoint : public POINT {
public:
    CPoint() { x = y = 0; }
    CPoint(int ix, int iy) { x = ix; y = iy; }
    CPoint(POINT p) { x = p.x; y = p.y; }
    void Offset(int dx, int dy) { x += dx; y += dy; }
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CPoint& o) const { return !(*this == o); }
    CPoint operator+(const CSize& s) const { return CPoint(x + s.cx, y + s.cy); }
    CPoint operator-(const CSize& s) const { return CPoint(x - s.cx, y - s.cy); }
    // Subtracting one point from another gives the offset between them as a CSize.
    CSize operator-(const CPoint& p) const { return CSize(x - p.x, y - p.y); }
    CPoint& operator+=(const CSize& s) { x += s.cx; y += s.cy; return *this; }
};

// right and bottom lie outside the rectangle, so Width is right - left and PtInRect rejects points
// on those edges.
class CRect : public RECT {
public:
    CRect() { left = top = right = bottom = 0; }
    CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    CRect(const RECT& r) { left = r.left; top = r.top; right = r.right; bottom = r.bottom; }
    CRect(POINT tl, SIZE s) { left = tl.x; top = tl.y; right = tl.x + s.cx; bottom = tl.y + s.cy; }
    CRect(POINT tl, POINT br) { left = tl.x; top = tl.y; right = br.x; bottom = br.y; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division truncates toward zero: left 0 and right 5 give x 2, and left -5 and right 0
    // give x -2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { left = top = right = bottom = 0; }
    // Positive amounts grow the rectangle on both sides and negative ones shrink it, which is how
    // DeflateRect works.
    void InflateRect(int dx, int dy) { left -= dx; top -= dy; right += dx; bottom += dy; }
    void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    // A rectangle with zero width, zero height or swapped edges counts as empty.
    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // CRect(0, 0, 10, 10) contains (9, 9) but not (10, 10).
    BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void NormalizeRect()
    {
        if (left > right) { LONG t = left; left = right; right = t; }
        if (top > bottom) { LONG t = top; top = bottom; bottom = t; }
    }
    BOOL IntersectRect(LPCRECT a, LPCRECT b)
    {
        // The overlap is the larger of the two lefts and tops and the smaller of the two rights
        // and bottoms. Rectangles that only touch, such as (0,0,5,5) and (5,0,10,5), give zero
        // width, so the result is set to all zeros and the call returns FALSE.
        left = a->left > b->left ? a->left : b->left;
        top = a->top > b->top ? a->top : b->top;
        right = a->right < b->right ? a->right : b->right;
        bottom = a->bottom < b->bottom ? a->bottom : b->bottom;
        if (IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        return TRUE;
    }
    BOOL UnionRect(LPCRECT a, LPCRECT b)
    {
        // Empty inputs are not skipped: the union of (0,0,0,0) and (5,5,10,10) is (0,0,10,10).
        left = a->left < b->left ? a->left : b->left;
        top = a->top < b->top ? a->top : b->top;
        right = a->right > b->right ? a->right : b->right;
        bottom = a->bottom > b->bottom ? a->bottom : b->bottom;
        return !IsRectEmpty();
    }
    bool operator==(const RECT& o) const { return left == o.left && top == o.top && right == o.right && bottom == o.bottom; }
    bool operator!=(const RECT& o) const { return !(*this == o); }
    // These conversions let a CRect be passed directly to parameters such as LPCRECT, as in
    // r.IntersectRect(a, b) with two CRects.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};

// Debug macros. ASSERT is active in debug builds only, as in the class library.
void AfxAssertFailed(const char* file, int line);
// The attribute makes the compiler check the arguments against the format string, as for printf.
void AfxTrace(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void AfxAbort();
// Tests replace the abort action (the default ends the process at once, with no clean-up).
typedef void (*AfxAbortHandler)();
AfxAbortHandler AfxSetAbortHandler(AfxAbortHandler handler);

#ifdef NDEBUG
// Without debugging the ASSERT expression is not evaluated at all, so any side effect it has
// disappears; VERIFY still evaluates its expression.
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#else
#define ASSERT(f) ((f) ? (void)0 : AfxAssertFailed(__FILE__, __LINE__))
#define VERIFY(f) ASSERT(f)
#endif
// Does nothing in any build.
#define ASSERT_VALID(p) ((void)0)
#define ASSERT_KINDOF(cls, p) ASSERT((p)->IsKindOf(RUNTIME_CLASS(cls)))
#define TRACE(...) AfxTrace(__VA_ARGS__)
#define TRACE0(s) AfxTrace("%s", s)
// Plain new, with no file or line tracking.
#define DEBUG_NEW new
#define UNUSED(x) (void)(x)
#define UNUSED_ALWAYS(x) (void)(x)
