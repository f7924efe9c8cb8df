// CDocument and the document templates: the document's life cycle, its file through an archive
// (saved through a safe file), the save prompt, and the template's "New" and "Open".
#include "afx/CFile.h"
#include "gui/afxapp.h"
#include "gui/afxdlg.h"
#include "gui/afxdlgs.h"
#include "gui/afximpl.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

namespace {

// Default texts for the ids this file loads: the untitled name, the open and save failures, and
// the save dialog's title and all-files filter name.
const AfxStringEntry kDocumentStrings[] = {
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
};
// Framework strings of this layer, registered as the program's (ids its own table leaves free).
const AfxStringTableRegistrar g_documentStrings(AfxGetInstanceHandle(), kDocumentStrings);

// The file name part of a path.
CString FileNameOf(const CString& path)
{
    // Only '/' separates folders: "/a/b.hrm" gives "b.hrm", and a path without a slash is returned
    // whole.
    int slash = path.ReverseFind('/');
    return slash < 0 ? path : path.Mid(slash + 1);
}

// Runs a document's OnNewDocument or OnOpenDocument: an exception counts as a failure (the
// document has reported what went wrong).
template <class F>
BOOL RunDocumentStep(F step)
{
    // Every exception is swallowed. A CException is deleted, a std::exception's text is traced,
    // and the step then counts as FALSE.
    try {
        return step();
    } catch (CException* e) {
        e->Delete();
    } catch (const std::exception& e) {
        TRACE("document step failed: %s\n", e.what());
    } catch (...) {
        TRACE("document step failed\n");
    }
    return FALSE;
}

}   // namespace

// ---- CDocument

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Views that outlive the document lose their back pointer here, and the template drops the
    // document, so neither keeps a pointer to freed memory.
    for (POSITION pos = m_viewList.GetHeadPosition(); pos;)
        static_cast<CView*>(m_viewList.GetNext(pos))->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    // A null title becomes empty, and each frame showing one of the views refreshes its title
    // once.
    m_strTitle = lpszTitle ? lpszTitle : "";
    for (CFrameWnd* frame : ViewFrames())
        frame->OnUpdateFrameTitle(TRUE);
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    // The path is made absolute first and the title becomes its file part. With bAddToMRU, the
    // recent-file list gets the full path.
    m_strPathName = AfxFullPath(lpszPathName);
    SetTitle(FileNameOf(m_strPathName));
    CWinApp* app = AfxGetApp();
    if (bAddToMRU && app)
        app->AddToRecentFileList(m_strPathName);
}

BOOL CDocument::IsModified() { return m_bModified; }

void CDocument::SetModifiedFlag(BOOL bModified) { m_bModified = bModified; }

void CDocument::AddView(CView* pView)
{
    // A null view or one already attached is ignored, so a view is never listed twice.
    if (!pView || m_viewList.Find(pView))
        return;
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    POSITION pos = m_viewList.Find(pView);
    // An unknown view is ignored. Removing the last view of an auto-deleting document deletes the
    // document within this call, so the caller must not use it afterwards.
    if (!pos)
        return;
    m_viewList.RemoveAt(pos);
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }

CView* CDocument::GetNextView(POSITION& rPosition) const { return static_cast<CView*>(m_viewList.GetNext(rPosition)); }

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* view = GetNextView(pos);
        // The sender is skipped so that the view which made the change is not told about it.
        if (view != pSender)
            view->OnUpdate(pSender, lHint, pHint);
    }
}

std::vector<CFrameWnd*> CDocument::ViewFrames() const
{
    std::vector<CFrameWnd*> frames;
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CFrameWnd* frame = GetNextView(pos)->GetParentFrame();
        // Views without a parent frame are skipped. A frame holding several views appears once, in
        // the order of its first view.
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    return frames;
}

// The last view gone: an auto-deleting document closes.
void CDocument::OnChangedViewList()
{
    // The document may be deleted inside OnCloseDocument, so nothing after that call touches its
    // members.
    if (m_viewList.IsEmpty() && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    for (CFrameWnd* frame : ViewFrames())
        frame->OnUpdateFrameTitle(TRUE);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    // The path is cleared but the title is not, so a title set before (as by SetDefaultTitle)
    // stays.
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFile file;
    CFileException fileError;
    // An open failure is reported before the contents are touched, so the document keeps its
    // previous data.
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fileError)) {
        ReportSaveLoadException(lpszPathName, &fileError, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag();   // modified while it is being read
    // Only CException* is caught here. Any other exception leaves this method with the contents
    // partly read.
    try {
        CWaitCursor wait;
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        ar.m_strFileName = lpszPathName;
        Serialize(ar);
        ar.Close();
        file.Close();
    } catch (CException* e) {
        // A failed read aborts the file and drops the partly loaded contents before the message is
        // shown.
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    // The flag is cleared only after a complete read and close.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    CSafeFile file;
    CFileException fileError;
    if (!file.Open(lpszPathName, CFile::modeCreate | CFile::modeReadWrite, &fileError)) {
        ReportSaveLoadException(lpszPathName, &fileError, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    try {
        CWaitCursor wait;
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        ar.m_strFileName = lpszPathName;
        Serialize(ar);
        ar.Close();
        file.Close();   // replaces the old file only now
    } catch (CException* e) {
        file.Abort();   // the old file stays
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    // Reached only after Close has replaced the file. Every failure path returns before this, so
    // the modified flag is left as it was.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR, CException*, BOOL, UINT nIDPDefault)
{
    // The path, the exception and the save flag are ignored: only the default message for
    // nIDPDefault is shown.
    AfxMessageBox(nIDPDefault, MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument()
{
    // The frames go first; the document must not close itself again when their views go.
    BOOL autoDelete = m_bAutoDelete;
    // Each frame's destruction removes its view. With the flag left set, the last removal would
    // reach OnChangedViewList and delete the document in the middle of this loop.
    m_bAutoDelete = FALSE;
    while (!m_viewList.IsEmpty()) {
        CView* view = static_cast<CView*>(m_viewList.GetHead());
        if (CFrameWnd* frame = view->GetParentFrame()) {
            PreCloseFrame(frame);
            frame->DestroyWindow();
        } else {
            view->DestroyWindow();
        }
        // A view still at the head after its window is gone is removed here, so every pass
        // shortens the list and the loop ends.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == view)
            RemoveView(view);   // a view that outlived its window
    }
    m_bAutoDelete = autoDelete;
    // The contents are dropped even for a document that stays alive. An auto-deleting one then
    // deletes itself, so callers must not touch it afterwards.
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::SaveModified()
{
    // An unmodified document may close without a question.
    if (!IsModified())
        return TRUE;
    // The prompt names the file part of the path, else the title, else the "Untitled" string.
    CString name = m_strPathName.IsEmpty() ? m_strTitle : FileNameOf(m_strPathName);
    if (name.IsEmpty())
        name.LoadString(AFX_IDS_UNTITLED);
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, name);
    // Cancel stops the close. Yes allows it only if the save succeeds, and any other answer (No)
    // allows it without saving.
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL: return FALSE;
    case IDYES: return DoFileSave();
    default: return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    // The question is asked only when pFrame is the last frame showing this document.
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CFrameWnd* frame = GetNextView(pos)->GetParentFrame();
        if (frame && frame != pFrame)
            return TRUE;   // another frame still shows the document
    }
    return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString newName = lpszPathName ? lpszPathName : "";
    if (newName.IsEmpty()) {
        CString filterName, filterExt;
        if (m_pDocTemplate) {
            m_pDocTemplate->GetDocString(filterName, CDocTemplate::filterName);
            m_pDocTemplate->GetDocString(filterExt, CDocTemplate::filterExt);
        }
        CString filter, allFiles;
        allFiles.LoadString(AFX_IDS_ALLFILTER);
        // The template's filter comes first only when it has both a name and an extension. With
        // "Text (*.txt)" and ".txt", the filter is "Text (*.txt)|*.txt|All Files (*.*)|*.*||".
        if (!filterName.IsEmpty() && !filterExt.IsEmpty())
            filter = filterName + "|*" + filterExt + "|";
        filter += allFiles + "|*.*||";
        CString defaultName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        CString title;
        title.LoadString(AFX_IDS_SAVEFILE);
        // The extension's first character, the dot in ".txt", is dropped, so the dialog's default
        // extension is "txt". The suggested name is the path, or the title for an untitled
        // document.
        CFileDialog dlg(FALSE, filterExt.IsEmpty() ? nullptr : filterExt.Mid(1).GetString(), defaultName,
                        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, AfxGetMainWnd());
        // lpstrTitle points into title, which lives until this block ends, after DoModal.
        dlg.m_ofn.lpstrTitle = title;
        if (dlg.DoModal() != IDOK)
            return FALSE;
        newName = dlg.GetPathName();
    }
    CWaitCursor wait;
    if (!OnSaveDocument(newName))
        return FALSE;
    // With bReplace FALSE a copy is saved, and the path and title stay as they were.
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

// Save in place, or Save As for a document without a path or with a read-only file.
BOOL CDocument::DoFileSave()
{
    CFileStatus status;
    // A path whose status cannot be read counts as writable, so it is saved in place.
    bool readOnly = !m_strPathName.IsEmpty() && CFile::GetStatus(m_strPathName, status) &&
                    (status.m_attribute & CFile::readOnly);
    if (m_strPathName.IsEmpty() || readOnly)
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

void CDocument::OnFileClose()
{
    // Cancel in the save question leaves the document open.
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(nullptr); }

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Commands the document's own map does not handle go on to its template.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- CDocTemplate

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
    // The doc string holds '\n'-separated fields that GetDocString picks by index.
    m_strDocStrings.LoadString(nIDResource);
}

CDocTemplate::~CDocTemplate() = default;

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    rString.Empty();
    CString rest = m_strDocStrings;
    // Skips index fields. For "Text\nDoc\nTxt", index 1 gives "Doc" and index 2 gives "Txt", the
    // last field running to the end. Index 3 runs out of newlines and returns FALSE with rString
    // empty.
    for (int i = 0; i < (int)index; ++i) {
        int nl = rest.Find('\n');
        if (nl < 0)
            return FALSE;
        rest = rest.Mid(nl + 1);
    }
    int nl = rest.Find('\n');
    rString = nl < 0 ? rest : rest.Left(nl);
    return TRUE;
}

// The base class only sets the back pointer. CMultiDocTemplate keeps the list.
void CDocTemplate::AddDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = nullptr; }

CDocument* CDocTemplate::CreateNewDocument()
{
    // A class that cannot be created, or whose object is not a CDocument, gives nullptr, and the
    // wrong object is deleted.
    CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* doc = dynamic_cast<CDocument*>(object);
    if (!doc) {
        delete object;
        return nullptr;
    }
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    CCreateContext context;
    // The context carries the view class, the document and this template so that LoadFrame can
    // create the view and attach it to pDoc.
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = pOther;
    CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    // A frame whose window could not be made has deleted itself.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

BOOL CDocTemplate::SaveAllModified()
{
    for (POSITION pos = GetFirstDocPosition(); pos;) {
        // The loop stops at the first Cancel. Documents before it may already have been saved.
        if (!GetNextDoc(pos)->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // Each pass takes the current first document. An auto-deleting one leaves the list through its
    // destructor; any other is removed below, or it would stay first and the loop would not end.
    while (POSITION pos = GetFirstDocPosition()) {
        CDocument* doc = GetNextDoc(pos);
        // The flag is read before the close, because an auto-deleting document is deleted inside
        // OnCloseDocument.
        BOOL autoDelete = doc->m_bAutoDelete;
        doc->OnCloseDocument();
        if (!autoDelete)
            RemoveDocument(doc);   // it stays alive but leaves the template's list
    }
}

CDocument* CDocTemplate::FindDocument(LPCTSTR lpszPathName) const
{
    // Paths are compared in full form. Untitled documents, with an empty path, never match.
    CString path = AfxFullPath(lpszPathName);
    for (POSITION pos = GetFirstDocPosition(); pos;) {
        CDocument* doc = GetNextDoc(pos);
        if (!doc->GetPathName().IsEmpty() && doc->GetPathName() == path)
            return doc;
    }
    return nullptr;
}

// ---- CMultiDocTemplate

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pOwnMenu(std::make_unique<CMenu>())
{
    // Without a menu resource, the template keeps no menu of its own and m_hMenuShared is not set
    // here.
    if (m_pOwnMenu->LoadMenu(nIDResource))
        m_hMenuShared = m_pOwnMenu->m_hMenu;
    else
        m_pOwnMenu.reset();
    m_hAccelTable = AfxLoadAccelerators(nIDResource);
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // Documents still alive lose their back pointer, so their destructors do not call into the
    // destroyed template.
    while (!m_docList.IsEmpty())
        static_cast<CDocument*>(m_docList.RemoveHead())->m_pDocTemplate = nullptr;
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const { return m_docList.GetHeadPosition(); }

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const { return static_cast<CDocument*>(m_docList.GetNext(rPos)); }

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    // Adding the same document twice lists it once.
    if (!m_docList.Find(pDoc))
        m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    if (POSITION pos = m_docList.Find(pDoc))
        m_docList.RemoveAt(pos);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString title;
    if (GetDocString(title, docName) && !title.IsEmpty()) {
        CString number;
        // The counter rises for each untitled document: a docName of "Sheet" gives "Sheet1", then
        // "Sheet2". Without a docName, the title is the untitled string with no number.
        number.Format("%u", ++m_nUntitledCount);
        title += number;
    } else {
        title.LoadString(AFX_IDS_UNTITLED);
    }
    pDocument->SetTitle(title);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* doc = CreateNewDocument();
    if (!doc)
        return nullptr;
    // While the frame is made, losing its view must not delete the document.
    BOOL autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE;
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    // The flag is restored at once, so the later loss of the last view closes the document as
    // usual.
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
        // No frame means no view was kept, so the document is deleted directly.
        delete doc;
        return nullptr;
    }
    BOOL ok;
    // A null path makes a new document under a default title. A path reads the file under a wait
    // cursor.
    if (!lpszPathName) {
        SetDefaultTitle(doc);
        ok = RunDocumentStep([doc] { return doc->OnNewDocument(); });
    } else {
        CWaitCursor wait;
        ok = RunDocumentStep([doc, lpszPathName] { return doc->OnOpenDocument(lpszPathName); });
    }
    if (!ok) {
        // Its view goes with the frame, and the document with its last view.
        doc->m_bAutoDelete = FALSE;
        frame->DestroyWindow();
        // With auto-delete off, destroying the frame leaves the document alive, so this delete is
        // its only deletion.
        delete doc;
        return nullptr;
    }
    // The path, and the title taken from it, are set only after a successful read.
    if (lpszPathName)
        doc->SetPathName(lpszPathName);
    // Last, the frame gets its initial update and is shown when bMakeVisible is set.
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
