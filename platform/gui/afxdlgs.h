// The common dialogs: file open/save, font, colour and print. Each DoModal goes through the test
// hooks when a driver is installed (afxhooks.h), else through the Qt dialog.
#pragma once

#include <memory>
#include <vector>

#include "gui/afxwnd.h"

class QPrinter;

// ---- file dialog
#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_CREATEPROMPT 0x00002000
#define OFN_EXPLORER 0x00080000
#define OFN_LONGNAMES 0x00200000

struct OPENFILENAME {
    DWORD lStructSize;
    HWND hwndOwner;
    LPCSTR lpstrFilter;
    DWORD nFilterIndex;     // 1-based
    LPSTR lpstrFile;
    DWORD nMaxFile;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    LPCSTR lpstrDefExt;
};

// One filter of the class library's "description|pattern;pattern|...||" form.
struct AfxFileFilter {
    CString description;
    CString patterns;   // "*.hrm;*.txt"
};
std::vector<AfxFileFilter> AfxParseFileFilter(LPCTSTR filter);
// True when a file name matches one of a filter's patterns, case-insensitively ("*.*" = all).
bool AfxFileFilterMatches(const AfxFileFilter& filter, LPCTSTR fileName);

class CFileDialog : public CObject {
    DECLARE_DYNAMIC(CFileDialog)
public:
    CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr);
    // A save dialog with OFN_OVERWRITEPROMPT asks before it hands back an existing file.
    virtual INT_PTR DoModal();
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    BOOL IsOpenDialog() const { return m_bOpenFileDialog; }
    // Sets the chosen path (the Qt dialog and the test driver); adds the default extension to a
    // name without one, as the Windows dialog did.
    void SetChosenPath(const CString& path);
    const std::vector<AfxFileFilter>& GetFilters() const { return m_filters; }

    OPENFILENAME m_ofn;

private:
    // One showing of the dialog (or the test hook's answer), without the question.
    INT_PTR ChooseFile();

    BOOL m_bOpenFileDialog;
    CString m_strFilter;
    CString m_strDefExt;
    CWnd* m_pParentWnd;
    std::vector<AfxFileFilter> m_filters;
    char m_szFileName[512];
};

// ---- font dialog
#define CF_SCREENFONTS 0x00000001
#define CF_PRINTERFONTS 0x00000002
#define CF_BOTH (CF_SCREENFONTS | CF_PRINTERFONTS)
#define CF_INITTOLOGFONTSTRUCT 0x00000040
#define CF_EFFECTS 0x00000100
#define CF_FORCEFONTEXIST 0x00010000
#define CF_NOSTYLESEL 0x00100000
#define CF_NOSIZESEL 0x00200000
#define CF_NOSCRIPTSEL 0x00800000
#define CF_NOVERTFONTS 0x01000000

struct CHOOSEFONT {
    DWORD lStructSize;
    HWND hwndOwner;
    LOGFONT* lpLogFont;
    INT iPointSize;   // tenths of a point
    DWORD Flags;
    COLORREF rgbColors;
};

// Two forms: with CF_NOSTYLESEL and CF_NOSIZESEL only a face is chosen (a list of faces);
// otherwise face, style and size on the given LOGFONT.
class CFontDialog : public CObject {
    DECLARE_DYNAMIC(CFontDialog)
public:
    explicit CFontDialog(LOGFONT* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);
    virtual INT_PTR DoModal();
    CString GetFaceName() const;
    int GetSize() const;   // tenths of a point
    int GetWeight() const;
    BOOL IsBold() const;
    BOOL IsItalic() const;
    BOOL IsUnderline() const;
    COLORREF GetColor() const { return m_cf.rgbColors; }
    void GetCurrentFont(LOGFONT* lplf);
    BOOL IsFaceOnly() const { return (m_cf.Flags & (CF_NOSTYLESEL | CF_NOSIZESEL)) == (CF_NOSTYLESEL | CF_NOSIZESEL); }
    // Sets the choice (the Qt dialog and the test driver); pointSizeTenths <= 0 keeps the size.
    void SetChosenFont(const CString& face, int pointSizeTenths = 0, int weight = 0, BOOL italic = FALSE);

    CHOOSEFONT m_cf;
    LOGFONT* m_plf;

private:
    std::unique_ptr<LOGFONT> m_lf;
    CWnd* m_pParentWnd;
};

// ---- colour dialog
#define CC_RGBINIT 0x00000001
#define CC_FULLOPEN 0x00000002
#define CC_ANYCOLOR 0x00000100

struct CHOOSECOLOR {
    DWORD lStructSize;
    HWND hwndOwner;
    COLORREF rgbResult;
    COLORREF* lpCustColors;
    DWORD Flags;
};

class CColorDialog : public CObject {
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    virtual INT_PTR DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF clr) { m_cc.rgbResult = clr; }
    CHOOSECOLOR m_cc;

private:
    CWnd* m_pParentWnd;
    COLORREF m_custColors[16];
};

// ---- print dialog (the printing itself belongs to the frame and view layer)
#define PD_ALLPAGES 0x00000000
#define PD_SELECTION 0x00000001
#define PD_PAGENUMS 0x00000002
#define PD_NOSELECTION 0x00000004
#define PD_NOPAGENUMS 0x00000008
#define PD_PRINTSETUP 0x00000040
#define PD_RETURNDC 0x00000100
#define PD_USEDEVMODECOPIES 0x00040000
#define PD_RETURNDEFAULT 0x00000400
#define PD_HIDEPRINTTOFILE 0x00100000

struct PRINTDLG {
    DWORD lStructSize;
    HWND hwndOwner;
    DWORD Flags;
    WORD nFromPage;
    WORD nToPage;
    WORD nMinPage;
    WORD nMaxPage;
    WORD nCopies;
};

class CPrintDialog : public CObject {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    ~CPrintDialog() override;
    virtual INT_PTR DoModal();
    int GetCopies() const { return m_pd.nCopies; }
    BOOL PrintAll() const { return !(m_pd.Flags & (PD_PAGENUMS | PD_SELECTION)); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    int GetFromPage() const { return m_pd.nFromPage; }
    int GetToPage() const { return m_pd.nToPage; }
    CString GetDeviceName() const;
    BOOL IsPrintSetupOnly() const { return m_bPrintSetupOnly; }
    // The printer the user chose (kept for the next print).
    QPrinter* GetPrinter() const { return m_printer.get(); }
    // Works on a printer shared with others (the application's print setup).
    void SetPrinter(std::shared_ptr<QPrinter> printer);
    // The device mode of the printer: its orientation goes through CDC::ResetDC.
    DEVMODE* GetDevMode();

    PRINTDLG m_pd;

private:
    BOOL m_bPrintSetupOnly;
    CWnd* m_pParentWnd;
    std::shared_ptr<QPrinter> m_printer;
    DEVMODE m_devMode;
};
