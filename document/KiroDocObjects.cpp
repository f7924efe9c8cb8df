// "&Objects...", "Trail &sections..." and "&External references...": the managers of the
// catalogue objects and of the trail sections on the document's lists, and the references to
// files outside the database.
#include "document/CKiroDoc.h"
#include "gui/afxwin.h"
#include "manage/objects/DlgCtrlExternalReferences.h"
#include "manage/objects/DlgCtrlObjects.h"
#include "manage/objects/DlgCtrlTrailSections.h"
#include "res/ui/KiroResourceIds.h"

void CKiroDoc::OnManageObjects()
{
    DlgCtrlObjects dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_OBJECTS, run, [&] {
        dialog.SetDocument(this);
        run.result = dialog.DoModal();
        run.bModified = dialog.IsChanged();
    });
}

void CKiroDoc::OnManageTrailSections()
{
    DlgCtrlTrailSections dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_TRAIL_SECTIONS, run, [&] {
        dialog.SetDocument(this);
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
    });
}

void CKiroDoc::OnExternalReferences()
{
    DlgCtrlExternalReferences dialog(this);
    XCommandRun run;
    RunCommand(ID_MANAGE_EXTERNAL_REFERENCES, run, [&] {
        run.result = dialog.DoModal();
        run.bModified = dialog.IsChanged();
    });
    // The recordings read their monitor files when the database is opened.
    if (dialog.AreHrmFilesChanged())
        SaveAndReopen();
}

void CKiroDoc::SaveAndReopen()
{
    const CString path = GetPathName();
    if (path.IsEmpty() ||
        AfxMessageBox("The database should be saved and reopened again", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // A save that failed has told why; the changes stay in memory, still to be saved.
    if (!OnSaveDocument(path))
        return;
    DeleteContents();
    // The views let go of the records just deleted: the open pumps messages while it reads, and
    // a calendar painted then must not reach them.
    UpdateAllViews(nullptr);
    if (OnOpenDocument(path))
        SetModifiedFlag(FALSE);
    UpdateAllViews(nullptr);
}
