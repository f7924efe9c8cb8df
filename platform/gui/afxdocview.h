// Documents, views and document templates. A document is data with a path, a title and a
// modified flag; it reads and writes itself through Serialize on an archive (written through a
// safe file: the old file stays when a save fails). A view draws its document in a frame window
// and prints it page by page through the same drawing. A multiple-document template makes the
// document, its child frame and its view for "New" and "Open".
#pragma once

#include <memory>
#include <vector>

#include "afx/CArchive.h"
#include "afx/afx_coll.h"
#include "gui/afxmenu.h"
#include "gui/afxwnd.h"

class CDocTemplate;
class CDocument;
class CView;
class CFrameWnd;
class CPrintDialog;
class QPrinter;

// The framework's command ids of the File menu.
#define ID_FILE_NEW 0xE100            // 57600
#define ID_FILE_OPEN 0xE101           // 57601
#define ID_FILE_CLOSE 0xE102          // 57602
#define ID_FILE_SAVE 0xE103           // 57603
#define ID_FILE_SAVE_AS 0xE104        // 57604
#define ID_FILE_PAGE_SETUP 0xE105
#define ID_FILE_PRINT_SETUP 0xE106    // 57606
#define ID_FILE_PRINT 0xE107          // 57607
#define ID_FILE_PRINT_DIRECT 0xE108
#define ID_FILE_PRINT_PREVIEW 0xE109  // 57609
#define ID_FILE_MRU_FILE1 0xE110      // 57616
#define ID_FILE_MRU_FILE16 0xE11F     // 57631
#define ID_EDIT_CLEAR 0xE120
#define ID_EDIT_COPY 0xE122
#define ID_EDIT_CUT 0xE123
#define ID_EDIT_PASTE 0xE125
#define ID_EDIT_SELECT_ALL 0xE12A
#define ID_EDIT_UNDO 0xE12B
#define ID_APP_ABOUT 0xE140           // 57664
#define ID_APP_EXIT 0xE141            // 57665
#define ID_HELP_INDEX 0xE142
#define ID_HELP_FINDER 0xE143         // 57667
#define ID_HELP_USING 0xE144
#define ID_CONTEXT_HELP 0xE145
#define AFX_IDW_PANE_FIRST 0xE900

// What a frame needs to make its view and connect it to the document.
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    // ---- path, title, modified flag
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // The title becomes the file name; with bAddToMRU the path joins the recent-file list.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL bModified = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // ---- views
    virtual void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    // Each view but the sender gets OnUpdate.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // ---- life cycle (the framework calls these)
    virtual BOOL OnNewDocument();
    // Reads the file with Serialize through an archive whose m_pDocument is this document
    // (Serialize may put something else there). A failure is reported and ends with FALSE.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Writes through a temporary file beside the target that replaces it only when complete.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Closes the document's frames (with its views) and deletes the document when it is
    // auto-deleting.
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    virtual void Serialize(CArchive& ar) override;
    // "Save changes to %1?" for a modified document: FALSE when the user cancels or the save fails.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual void PreCloseFrame(CFrameWnd* pFrame);
    virtual void OnChangedViewList();
    // Save, or Save As when the document has no path or lpszPathName is null.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    afx_msg void OnFileClose();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

    BOOL m_bAutoDelete = TRUE;
    BOOL m_bEmbedded = FALSE;
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;

    DECLARE_MESSAGE_MAP()

protected:
    BOOL m_bModified = FALSE;
    CPtrList m_viewList;
    // Frame windows of the views, each once.
    std::vector<CFrameWnd*> ViewFrames() const;
    friend class CDocTemplate;
};

// The printing job of a view: page range, the current page and the drawing rectangle.
class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage);
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const;
    UINT GetMaxPage() const;
    // The pages to print: the dialog's range when the user chose one, else min to max.
    UINT GetFromPage() const;
    UINT GetToPage() const;
    UINT GetOffsetPage() const { return m_nOffsetPage; }

    CPrintDialog* m_pPD;          // the print dialog and its printer (landscape through ResetDC)
    BOOL m_bDirect = FALSE;       // print without the print dialog
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CString m_strPageDesc;
    LPVOID m_lpUserData = nullptr;
    CRect m_rectDraw;             // the page's printable area in logical units
    UINT m_nOffsetPage = 0;
};

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    // Printing: the default prepares with the print dialog, prints each page through OnDraw.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Runs the print dialog (not for previews and direct prints); FALSE when it was cancelled.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintPreview();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

protected:
    QWidget* CreateWidget(LPCTSTR lpszClassName, DWORD dwStyle, DWORD dwExStyle, QWidget* parent) override;
    // Prints the pages of pInfo on the printer (the print command and the preview share it).
    void PrintPages(QPrinter* printer, CPrintInfo* pInfo);
    CDocument* m_pDocument = nullptr;
    friend class CDocument;
};

// A view with scroll bars over a drawing of a given total size.
#define AFX_SIZEDEFAULT CSize(0, 0)
class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView();
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = AFX_SIZEDEFAULT,
                        const SIZE& sizeLine = AFX_SIZEDEFAULT);
    CSize GetTotalSize() const { return m_totalLog; }
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;
    // The scroll position in logical units.
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    void ScrollToPosition(POINT pt);
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

    // Fits the scroll bars to the total size and the window.
    void UpdateBars();

protected:
    QWidget* CreateWidget(LPCTSTR lpszClassName, DWORD dwStyle, DWORD dwExStyle, QWidget* parent) override;
    int m_nMapMode = MM_TEXT;
    CSize m_totalLog;
    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;
};

// The document string fields of a template's resource string ("\nDoc\nNew\nFilter\n.ext\n...").
class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    ~CDocTemplate() override;
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // New (null path) or open: the document, its frame and its view; null when it failed (an
    // exception from the document's OnNewDocument/OnOpenDocument counts as a failure).
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // The document of this template that has the path open, if any.
    CDocument* FindDocument(LPCTSTR lpszPathName) const;

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    HMENU m_hMenuShared = nullptr;
    HACCEL m_hAccelTable = nullptr;

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
    CString m_strDocStrings;
};

class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    // Loads the shared menu and accelerators of the resource id.
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;
    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& rPos) const override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* pDocument) override;

    CPtrList m_docList;
    UINT m_nUntitledCount = 0;

protected:
    // The shared menu the template loaded itself (a derived template may put its own in place).
    std::unique_ptr<class CMenu> m_pOwnMenu;
};

// Framework strings of the document and view layer.
enum : UINT {
    AFX_IDS_UNTITLED = 0xF020,              // "Untitled"
    AFX_IDP_FAILED_TO_OPEN_DOC = 0xF021,    // "Failed to open document."
    AFX_IDP_FAILED_TO_SAVE_DOC = 0xF022,    // "Failed to save document."
    AFX_IDS_OPENFILE = 0xF023,              // "Open"
    AFX_IDS_SAVEFILE = 0xF024,              // "Save As"
    AFX_IDS_ALLFILTER = 0xF025,             // "All Files (*.*)"
};
