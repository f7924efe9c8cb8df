// Drawing objects and the device context on QPainter: owner drawing (an item's DRAWITEMSTRUCT
// carries an HDC that is a CDC on the item's painter), views, memory DCs and printing. A CDC keeps
// its own mapping mode, origins and extents and maps every coordinate to device pixels itself, so
// text stays upright in modes whose y axis points up, and fonts are sized in logical units as GDI
// sized them.
#pragma once

#include <memory>
#include <vector>

#include "afx/CString.h"
#include "afx/afx_object.h"
#include "gui/afxmsg.h"

class QPainter;
class QPaintDevice;
class QPoint;
class QRect;
class QString;
class QPixmap;
class QPrinter;
class QFont;
class QColor;
class QRegion;
class QWidget;
class CWnd;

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
// Icons live as long as the process (the shell's file icons are shared): nothing to free.
inline BOOL DestroyIcon(HICON hIcon) { return hIcon != nullptr; }

// ---- cursors: the system cursors (IDC_*) are Qt's cursor shapes
typedef struct HCURSOR__* HCURSOR;
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName);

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

// ---- drawing constants
#define TRANSPARENT 1
#define OPAQUE 2
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_NULL 5
#define PS_INSIDEFRAME 6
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
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17

// Mapping modes.
#define MM_TEXT 1
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

// Text alignment (SetTextAlign).
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24

// ExtTextOut options.
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

// Polygon fill modes, region combinations and region kinds.
#define ALTERNATE 1
#define WINDING 2
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#ifndef ERROR
#define ERROR 0
#endif

// Raster operations of BitBlt.
#define SRCCOPY 0x00CC0020
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define PATCOPY 0x00F00021
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062

// GetDeviceCaps.
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMCOLORS 24
#define RASTERCAPS 38
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define RC_BITBLT 1
#define RC_STRETCHBLT 0x0800

// Text metrics; TMPF_FIXED_PITCH set means a variable-pitch font (the Windows naming).
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
struct TEXTMETRIC {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};
typedef TEXTMETRIC* LPTEXTMETRIC;

// The printer's device mode: only the orientation is used (landscape printing).
#define DM_ORIENTATION 0x00000001L
#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2
struct DEVMODE {
    DWORD dmFields;
    short dmOrientation;
};
typedef DEVMODE* LPDEVMODE;

// The print job of a printer DC (StartDoc).
struct DOCINFO {
    int cbSize;
    LPCTSTR lpszDocName;
    LPCTSTR lpszOutput;
};

// ---- GDI objects. A handle is the object itself, so FromHandle is a cast.
class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    ~CGdiObject() override = default;
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }
    virtual BOOL DeleteObject();
    // The object stays what it is; Windows would hand the handle's ownership over.
    HGDIOBJ Detach();
    static CGdiObject* FromHandle(HGDIOBJ h) { return reinterpret_cast<CGdiObject*>(h); }
    HGDIOBJ m_hObject = nullptr;
};

// The stock objects (WHITE_BRUSH, NULL_PEN, DEFAULT_GUI_FONT ...).
HGDIOBJ GetStockObject(int index);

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
    BOOL CreateStockObject(int index);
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
    // positive = cell height), in the family AfxFontFamily gives its face.
    QFont ToQFont() const;
    // The LOGFONT of a Qt font, with the face of the family it is drawn in.
    static void FromQFont(const QFont& font, LOGFONT& lf);
    LOGFONT m_logFont;
};

// The family a LOGFONT's face is drawn in. The Windows faces the program names ("Times New Roman",
// "Arial", "Courier New", "MS Sans Serif" ...) map to the metric-compatible Liberation families; any
// other installed face is itself; a face neither mapped nor installed gets the Liberation family its
// pitch and family bits ask for (sans unless roman or fixed pitch), never what the machine prefers.
QString AfxFontFamily(const QString& face, BYTE pitchAndFamily = 0);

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
    // A white bitmap to draw into through a memory DC.
    BOOL CreateCompatibleBitmap(CDC* pDC, int width, int height);
    int GetBitmap(BITMAP* bm) const;
    CSize GetBitmapDimension() const;
    BOOL DeleteObject() override;
    static CBitmap* FromHandle(HBITMAP h) { return reinterpret_cast<CBitmap*>(h); }
    operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }
    const QPixmap* GetPixmap() const { return m_pixmap.get(); }
    QPixmap* GetPixmap() { return m_pixmap.get(); }
    void SetPixmap(const QPixmap& pixmap);

private:
    friend class CDC;
    std::unique_ptr<QPixmap> m_pixmap;
    // The memory DC that draws on the bitmap: it lets go before the pixels change or go.
    CDC* m_pSelectedInto = nullptr;
    void ReleaseFromDC();
};

// A region: rectangles, ellipses and polygons combined (the balloon tooltip's shape). Its
// coordinates are those of the call that uses it (a window's client area for SetWindowRgn).
class CRgn : public CGdiObject {
    DECLARE_DYNAMIC(CRgn)
public:
    CRgn();
    ~CRgn() override;
    static CRgn* FromHandle(HRGN h) { return reinterpret_cast<CRgn*>(h); }
    operator HRGN() const { return reinterpret_cast<HRGN>(m_hObject); }
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT lpRect);
    BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
    BOOL CreateEllipticRgnIndirect(LPCRECT lpRect);
    BOOL CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode);
    // The region kind of the result (NULLREGION, SIMPLEREGION, COMPLEXREGION) or ERROR.
    int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode);
    int CopyRgn(const CRgn* pRgnSrc);
    int OffsetRgn(int x, int y);
    int GetRgnBox(LPRECT lpRect) const;
    BOOL PtInRegion(int x, int y) const;
    void SetRectRgn(int x1, int y1, int x2, int y2);
    BOOL DeleteObject() override;
    const QRegion& GetRegion() const { return *m_region; }
    void SetRegion(const QRegion& region);

private:
    int Kind() const;
    std::unique_ptr<QRegion> m_region;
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
    // The window the DC draws on (WindowFromDC): owner drawing, paint and client DCs; null for
    // memory and printer DCs.
    CWnd* GetWindow() const;

    // ---- memory DCs: a compatible DC draws into the bitmap selected into it
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    // ---- printer DCs (the framework's print loop makes them)
    void AttachPrinter(QPrinter* printer);
    QPrinter* GetPrinter() const { return m_printer; }
    BOOL IsPrinting() const { return m_bPrinting; }
    int StartDoc(LPCTSTR lpszDocName);
    int StartDoc(DOCINFO* lpDocInfo);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();
    // Only the orientation of the device mode counts; it applies from the next page on.
    CDC* ResetDC(const DEVMODE* lpDevMode);

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }
    UINT SetTextAlign(UINT nFlags);
    UINT GetTextAlign() const { return m_textAlign; }
    int SetPolyFillMode(int nPolyFillMode);
    int GetPolyFillMode() const { return m_polyFillMode; }

    CFont* SelectObject(CFont* font);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CBitmap* SelectObject(CBitmap* bitmap);
    int SelectObject(CRgn* region);
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);
    CFont* GetCurrentFont() const { return m_font; }
    CPen* GetCurrentPen() const { return m_pen; }
    CBrush* GetCurrentBrush() const { return m_brush; }
    CBitmap* GetCurrentBitmap() const { return m_bitmap; }

    // ---- coordinates: logical units map to device pixels through the window and viewport
    int SetMapMode(int nMapMode);
    int GetMapMode() const { return m_mapMode; }
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint GetWindowOrg() const { return m_windowOrg; }
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    CSize GetWindowExt() const { return m_windowExt; }
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CPoint GetViewportOrg() const { return m_viewportOrg; }
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CSize GetViewportExt() const { return m_viewportExt; }
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;
    void LPtoDP(SIZE* lpSize) const;
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const;
    void DPtoLP(SIZE* lpSize) const;
    int GetDeviceCaps(int nIndex) const;

    // ---- state and clipping
    int SaveDC();
    BOOL RestoreDC(int saved);
    int IntersectClipRect(LPCRECT rect);
    int IntersectClipRect(int l, int t, int r, int b);
    int SelectClipRgn(CRgn* pRgn);
    int GetClipBox(LPRECT lpRect) const;

    // ---- drawing
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillRect(LPCRECT rect, CBrush* brush);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    void DrawFocusRect(LPCRECT rect);
    BOOL Rectangle(LPCRECT rect);
    BOOL Rectangle(int l, int t, int r, int b);
    BOOL Ellipse(LPCRECT rect);
    BOOL Ellipse(int l, int t, int r, int b);
    BOOL Polygon(const POINT* lpPoints, int nCount);
    BOOL Polyline(const POINT* lpPoints, int nCount);
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);
    BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight);
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const { return m_current; }
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL DrawIcon(int x, int y, HICON hIcon);
    BOOL DrawIcon(POINT point, HICON hIcon) { return DrawIcon(point.x, point.y, hIcon); }
    BOOL DrawBitmap(const CBitmap* bitmap, int x, int y);
    // An image at a logical point, one device pixel per image pixel (image lists, icons).
    BOOL DrawPixmap(const QPixmap& pixmap, int x, int y);

    // ---- text (extents and metrics in logical units)
    BOOL TextOut(int x, int y, const CString& text);
    BOOL TextOut(int x, int y, LPCTSTR text, int nCount);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& text, LPINT lpDxWidths = nullptr);
    int DrawText(const CString& text, LPRECT rect, UINT format);
    CSize GetTextExtent(const CString& text) const;
    CSize GetTextExtent(LPCTSTR text, int nCount) const;
    CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;
    BOOL GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const;

protected:
    friend class CBitmap;
    QPainter* m_painter = nullptr;
    HDC m_hDC = nullptr;
    COLORREF m_textColor = 0;
    COLORREF m_bkColor = 0xFFFFFF;
    int m_bkMode = OPAQUE;
    UINT m_textAlign = TA_LEFT | TA_TOP;
    int m_polyFillMode = ALTERNATE;
    CFont* m_font = nullptr;
    CPen* m_pen = nullptr;
    CBrush* m_brush = nullptr;
    CBitmap* m_bitmap = nullptr;
    CPoint m_current;
    int m_mapMode = MM_TEXT;
    CPoint m_windowOrg;
    CSize m_windowExt{1, 1};
    CPoint m_viewportOrg;
    CSize m_viewportExt{1, 1};
    struct SavedState;
    std::unique_ptr<std::vector<SavedState>> m_saved;
    // What the DC draws on when it owns its painter (memory, printer and window DCs).
    std::unique_ptr<QPainter> m_ownedPainter;
    QPaintDevice* m_device = nullptr;
    QPrinter* m_printer = nullptr;
    BOOL m_bPrinting = FALSE;
    BOOL m_bMemory = FALSE;
    BOOL m_bPageActive = FALSE;
    BOOL m_bDocStarted = FALSE;
    BOOL m_bDrawn = FALSE;   // something was drawn
    std::unique_ptr<QPixmap> m_scratch;   // the surface of a window DC outside a paint
    HWND m_hScratchWnd = nullptr;

    void ApplyPen();
    void ApplyFont();
    // Starts painting on a device this DC owns; ends any painting it did before.
    void BeginOwnPainting(QPaintDevice* device);
    void EndOwnPainting();
    // Takes the bitmap out of the DC (the bitmap changes or goes).
    void ReleaseBitmap();
    // Window DCs outside a paint: draw on a scratch surface; the end repaints the window.
    void BeginScratch(CWnd* pWnd);
    void EndScratch();
    QPaintDevice* MetricsDevice() const;
    // The selected font at its size in device pixels.
    QFont DeviceFont() const;
    // Logical to device: points, rectangles (normalised), lengths along x and y.
    QPoint ToDevice(int x, int y) const;
    QRect ToDeviceRect(int l, int t, int r, int b) const;
    QRect ToDeviceRect(LPCRECT rect) const;
    double ScaleX() const;
    double ScaleY() const;
    int ToDeviceWidth(int width) const;
    // Fits the viewport extent to the window extent's aspect (MM_ISOTROPIC).
    void AdjustIsotropic();
    QRegion ToDeviceRegion(const CRgn& region) const;
    void DrawTextAt(const QPoint& device, const QString& text);
};

// A DC on a window's client area, for drawing outside WM_PAINT: Qt paints a widget only in its
// paint event, so such drawing lands on a scratch surface and the window then repaints what it
// covers through its paint handler (which draws the same state). Measuring works as on the window.
class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd = nullptr;
};

class CWindowDC : public CClientDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd) : CClientDC(pWnd) {}
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;

// The DC of WM_PAINT: a painter on the widget being painted (a scroll area's viewport). Made
// outside a paint, it behaves as a client DC.
class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd = nullptr;
};

// Colour conversions between COLORREF and Qt.
QColor AfxColorToQt(COLORREF color);
COLORREF AfxColorFromQt(const QColor& color);

// How far two colours stand apart to the eye, as the web's accessibility guidelines measure it:
// from 1 (alike) to 21 (black and white).
double AfxContrastRatio(COLORREF a, COLORREF b);
// Text stands out from what it is drawn on at this contrast or more.
constexpr double AFX_MIN_TEXT_CONTRAST = 3.0;
// The colour to draw text of the colour asked for on the background: that colour where it stands
// out; else, for the highlighted-text colour (made for the selection's ground), the selection
// colour; and that darkened on a light ground (lightened on a dark one) until it reads clearly.
COLORREF AfxReadableTextColor(COLORREF text, COLORREF background);

// ---- system metrics and parameters
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CXSMICON 49
#define SM_CYSMICON 50
int GetSystemMetrics(int nIndex);

#define SPI_GETNONCLIENTMETRICS 0x0029
#define SPI_GETWORKAREA 0x0030
struct NONCLIENTMETRICS {
    UINT cbSize;
    int iBorderWidth;
    int iScrollWidth;
    int iScrollHeight;
    int iCaptionWidth;
    int iCaptionHeight;
    LOGFONT lfCaptionFont;
    int iSmCaptionWidth;
    int iSmCaptionHeight;
    LOGFONT lfSmCaptionFont;
    int iMenuWidth;
    int iMenuHeight;
    LOGFONT lfMenuFont;
    LOGFONT lfStatusFont;
    LOGFONT lfMessageFont;
};
// The non-client metrics (fonts from the desktop's fonts) and the work area; FALSE for others.
BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);
