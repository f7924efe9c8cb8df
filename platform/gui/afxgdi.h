// Drawing objects and the device context on QPainter. This is the part that controls need for
// owner drawing (an item's DRAWITEMSTRUCT carries an HDC that is a CDC on the item's painter);
// the frame and view layer extends it with memory DCs, mapping modes and printing.
#pragma once

#include <memory>
#include <vector>

#include "afx/CString.h"
#include "afx/afx_object.h"
#include "gui/afxmsg.h"

class QPainter;
class QPixmap;
class QFont;
class QColor;
class QWidget;

typedef struct HPEN__* HPEN;
typedef struct HRGN__* HRGN;
typedef void* HGDIOBJ;

// ---- colours of the system (mapped to the application palette)
#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_WINDOW 5
#define COLOR_WINDOWTEXT 8
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_BTNSHADOW 16
#define COLOR_3DSHADOW COLOR_BTNSHADOW
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DHILIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
COLORREF GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);

// ---- icons: a handle names a pixmap the layer keeps for the life of the process
#ifndef MAKEINTRESOURCE
#define MAKEINTRESOURCE(i) ((LPCTSTR)(ULONG_PTR)(WORD)(i))
#endif
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDI_ERROR IDI_HAND
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_INFORMATION IDI_ASTERISK
// The system icons (IDI_*) are Qt's standard icons; any other id is a registered image (null
// when missing).
HICON LoadIcon(HINSTANCE hInstance, LPCTSTR lpIconName);
HICON AfxLoadIcon(UINT nID);
HICON AfxIconHandle(const QPixmap& pixmap);
const QPixmap* AfxIconPixmap(HICON hIcon);

// ---- fonts (LOGFONT is also a stored 60-byte record: keep the field order and widths)
#define LF_FACESIZE 32
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30

struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONT) == 60, "LOGFONT is a stored record");
typedef LOGFONT* LPLOGFONT;

// ---- drawing constants used by owner drawing
#define TRANSPARENT 1
#define OPAQUE 2
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_NULL 5
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP 0x00000100
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_END_ELLIPSIS 0x00008000
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

// ---- GDI objects. A handle is the object itself, so FromHandle is a cast.
class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    ~CGdiObject() override = default;
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }
    virtual BOOL DeleteObject();
    HGDIOBJ m_hObject = nullptr;
};

class CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color);
    static CPen* FromHandle(HPEN h) { return reinterpret_cast<CPen*>(h); }
    operator HPEN() const { return reinterpret_cast<HPEN>(m_hObject); }
    int m_nStyle = PS_SOLID;
    int m_nWidth = 1;
    COLORREF m_color = 0;
};

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);
    static CBrush* FromHandle(HBRUSH h) { return reinterpret_cast<CBrush*>(h); }
    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }
    COLORREF m_color = 0;
    BOOL m_bNull = FALSE;   // the stock null brush
};

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    CFont();
    BOOL CreateFontIndirect(const LOGFONT* lf);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, LPCTSTR faceName);
    BOOL CreatePointFont(int pointSizeTenths, LPCTSTR faceName, CDC* pDC = nullptr);
    int GetLogFont(LOGFONT* lf) const;
    static CFont* FromHandle(HFONT h) { return reinterpret_cast<CFont*>(h); }
    operator HFONT() const { return reinterpret_cast<HFONT>(m_hObject); }
    // The Qt font this LOGFONT stands for (negative height = character height in pixels,
    // positive = cell height; missing faces are substituted by Qt).
    QFont ToQFont() const;
    static void FromQFont(const QFont& font, LOGFONT& lf);
    LOGFONT m_logFont;
};

typedef struct tagBITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
} BITMAP;

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    CBitmap();
    ~CBitmap() override;
    // From the image registry of the calling module; FALSE when the id is not registered.
    BOOL LoadBitmap(UINT nIDResource);
    BOOL CreateBitmap(int width, int height);
    int GetBitmap(BITMAP* bm) const;
    CSize GetBitmapDimension() const;
    BOOL DeleteObject() override;
    static CBitmap* FromHandle(HBITMAP h) { return reinterpret_cast<CBitmap*>(h); }
    operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }
    const QPixmap* GetPixmap() const { return m_pixmap.get(); }
    void SetPixmap(const QPixmap& pixmap);

private:
    std::unique_ptr<QPixmap> m_pixmap;
};

// ---- the device context
class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    CDC();
    // Draws with an existing painter (owner drawing); the painter stays the caller's.
    explicit CDC(QPainter* painter);
    ~CDC() override;

    static CDC* FromHandle(HDC h) { return reinterpret_cast<CDC*>(h); }
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    QPainter* GetPainter() const { return m_painter; }
    void AttachPainter(QPainter* painter);

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }

    CFont* SelectObject(CFont* font);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CGdiObject* SelectStockObject(int index);
    CFont* GetCurrentFont() const { return m_font; }

    int SaveDC();
    BOOL RestoreDC(int saved);
    int IntersectClipRect(LPCRECT rect);
    int IntersectClipRect(int l, int t, int r, int b);

    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillRect(LPCRECT rect, CBrush* brush);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void DrawFocusRect(LPCRECT rect);
    BOOL Rectangle(LPCRECT rect);
    BOOL Rectangle(int l, int t, int r, int b);
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    BOOL TextOut(int x, int y, const CString& text);
    int DrawText(const CString& text, LPRECT rect, UINT format);
    CSize GetTextExtent(const CString& text) const;
    BOOL DrawBitmap(const CBitmap* bitmap, int x, int y);

protected:
    QPainter* m_painter = nullptr;
    HDC m_hDC = nullptr;
    COLORREF m_textColor = 0;
    COLORREF m_bkColor = 0xFFFFFF;
    int m_bkMode = OPAQUE;
    CFont* m_font = nullptr;
    CPen* m_pen = nullptr;
    CBrush* m_brush = nullptr;
    CPoint m_current;
    struct SavedState;
    std::unique_ptr<std::vector<SavedState>> m_saved;
    void ApplyPen();
    void ApplyFont();
};

// Colour conversions between COLORREF and Qt.
QColor AfxColorToQt(COLORREF color);
COLORREF AfxColorFromQt(const QColor& color);
