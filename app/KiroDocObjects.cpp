// "&Objects..." and "Trail &sections...": the managers of the catalogue objects and of the trail
// sections on the document's lists.
#include "app/CKiroDoc.h"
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
