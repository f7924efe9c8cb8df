// The clipboard as the program used it through OLE data objects, on QClipboard: text (CF_TEXT,
// "text/plain") and registered formats (a private MIME type per format name, the bytes as they
// are). Global memory blocks carry the data as on Windows.
#pragma once

#include <map>
#include <string>

#include "afx/afx_object.h"
#include "afx/CString.h"

typedef UINT CLIPFORMAT;
#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_UNICODETEXT 13

// Global memory: a block of bytes behind a handle (GMEM_* flags are accepted and ignored).
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE GMEM_SHARE
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
HGLOBAL GlobalAlloc(UINT uFlags, size_t dwBytes);
LPVOID GlobalLock(HGLOBAL hMem);
BOOL GlobalUnlock(HGLOBAL hMem);
size_t GlobalSize(HGLOBAL hMem);
HGLOBAL GlobalFree(HGLOBAL hMem);

// A format number for a name; the same name gives the same number ("BinaryData").
UINT RegisterClipboardFormatA(LPCSTR lpszFormat);
#define RegisterClipboardFormat RegisterClipboardFormatA

// Data put on the clipboard: each cached block goes on it with SetClipboard (the source then
// owns nothing: the blocks are copied and freed).
class COleDataSource : public CObject {
public:
    COleDataSource();
    ~COleDataSource() override;
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal);
    void SetClipboard();
    void Empty();

private:
    std::map<CLIPFORMAT, std::string> m_data;
};

// Data on the clipboard. GetGlobalData gives a new block the caller frees; CF_TEXT ends with a
// terminating zero as on Windows.
class COleDataObject {
public:
    COleDataObject() = default;
    BOOL AttachClipboard();
    void Release() { m_bAttached = FALSE; }
    BOOL IsDataAvailable(CLIPFORMAT cfFormat);
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat);

private:
    BOOL m_bAttached = FALSE;
};

BOOL AfxOleInit();
