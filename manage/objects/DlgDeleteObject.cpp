/*
 * Deletes an objects manager's object and, when training entries use it, shows the dialog that
 * lets the user pick a replacement. DeleteObject counts the uses through a VObjectDeletion filled
 * from the manager's lists and refuses under enforced integrity. Otherwise it marks the valid
 * candidates as selected in the shared object list before showing the dialog. The dialog counts
 * those marks to decide whether Replace is enabled, and the chooser it opens is limited to
 * selected objects and given the object's sport. Afterwards the whole list is selected again, and
 * Delete repairs the references with the chosen id, or 0 for none.
 */
#include "manage/objects/DlgDeleteObject.h"

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VKiroObjectList.h"
#include "core/VSetup.h"
#include "equipment/VObjectDeletion.h"
#include "equipment/VUserObject.h"
#include "manage/objects/DlgCtrlObjects.h"
#include "manage/objects/ObjectTypeText.h"
#include "report/engine/VReportList.h"
#include "select/DlgSelectOnObject.h"

BEGIN_MESSAGE_MAP(DlgDeleteObject, CDialog)
    ON_BN_CLICKED(IDC_DELETE_OBJECT_REPLACE, OnReplace)
END_MESSAGE_MAP()

namespace delete_object_detail {

// The user objects of the four user types share one list: a user object is replaced only by one
// of its own type.
BOOL IsSameKind(const VKiroObject& candidate, const VKiroObject& object)
{
    // An object of a built-in type (below ObjectTypeFirstUser) accepts any candidate, since its
    // list holds only its own type. A user object accepts only candidates whose type number is the
    // same as its own.
    return object.GetObjectType() < ObjectTypeFirstUser || candidate.GetObjectType() == object.GetObjectType();
}

// Selects the objects that may take the object's place, itself excluded.
void SelectCandidates(VKiroObjectList& list, const VKiroObject& object)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        VKiroObject* candidate = VKiroObjectList::ObjectAt(list.GetNext(pos));
        // Every object of the list is overwritten here, not just the candidates, so DeleteObject
        // must restore the selection after the dialog.
        candidate->SetSelected(candidate != &object && IsSameKind(*candidate, object) ? 1 : 0);
    }
}

// Copies the manager's list pointers into a fresh deletion so it can count and repair references.
// Entry-list slot 0 is skipped and keeps its default. The equipment types come only from a
// CKiroDoc document. Report templates are told of the deletion only when the manager has a report
// list.
VObjectDeletion ManagerReferences(DlgCtrlObjects& manager)
{
    VObjectDeletion deletion;
    for (int sport = 1; sport < VObjectDeletion::kSportSlots; ++sport)
        deletion.m_pEntryLists[sport] = manager.m_pEntryLists[sport];
    deletion.m_pTrails = manager.m_pTrails;
    deletion.m_pTrailSections = manager.m_pTrailSections;
    deletion.m_pGoals = manager.m_pGoals;
    deletion.m_pEntryGroups = manager.m_pEntryGroups;
    deletion.m_pEquipment = manager.m_pEquipment;
    if (auto* doc = dynamic_cast<CKiroDoc*>(manager.m_pDocument))
        deletion.m_pEquipmentTypes = &doc->GetEquipmentTypeList();
    deletion.m_pMaintTypes = manager.m_pMaintTypes;
    deletion.m_pComputers = manager.m_pComputers;
    deletion.m_pMonitors = manager.m_pMonitors;
    deletion.m_pAccounts = manager.m_pAccounts;
    if (VReportList* reports = manager.m_pReports)
        deletion.m_tellTemplates = [reports](int objectType, WORD id) { reports->OnDeleteObject(objectType, id); };
    return deletion;
}

} // namespace delete_object_detail

using namespace delete_object_detail;

DlgDeleteObject::DlgDeleteObject(CWnd* parent) : CDialog(IDD_DELETE_OBJECT, parent) {}

BOOL DlgDeleteObject::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString question;
    // The plural "s" is left off only when the count is exactly 1, so 0 and 2 both read
    // "trainings".
    question.Format("The object '%s'\nis in use by %d training%s.\nIs it OK to delete it?",
                    m_pObject ? m_pObject->GetName().GetString() : "", m_nCount, m_nCount == 1 ? "" : "s");
    SetDlgItemText(IDC_DELETE_OBJECT_QUESTION, question);
    int others = 0;
    // Counts the candidates SelectCandidates marked. A sportless object (sport 0) takes candidates
    // of any sport, while others need the same sport. With no such candidate, Replace stays
    // disabled.
    if (m_pList && m_pObject)
        for (POSITION pos = m_pList->GetHeadPosition(); pos;) {
            const VKiroObject* candidate = VKiroObjectList::ObjectAt(m_pList->GetNext(pos));
            if (candidate->IsSelected() &&
                (m_pObject->GetSport() == 0 || candidate->GetSport() == m_pObject->GetSport()))
                ++others;
        }
    GetDlgItem(IDC_DELETE_OBJECT_REPLACE)->EnableWindow(others > 0);
    return TRUE;
}

void DlgDeleteObject::OnReplace()
{
    if (!m_pList || !m_pObject)
        return;
    DlgSelectOnObject chooser(this);
    chooser.m_pList = m_pList;
    chooser.m_strName = m_strListName;
    chooser.m_nSport = m_pObject->GetSport();
    chooser.m_nAttribute = VAttribute::kindSelectable;
    chooser.m_bSelectedOnly = TRUE;
    chooser.m_pSetup = m_pSetup;
    chooser.m_pValueList = m_pValues;
    // A cancelled or empty choice leaves any earlier replacement in place. Only the first chosen
    // id is used.
    if (chooser.DoModal() != IDOK || chooser.m_nCount < 1)
        return;
    const VKiroObject* replacement = m_pList->GetByID(chooser.m_pIds[0]);
    if (!replacement)
        return;
    m_wReplacement = replacement->GetID();
    SetDlgItemText(IDC_DELETE_OBJECT_REPLACEMENT, replacement->GetName());
}

BOOL DlgDeleteObject::DeleteObject(DlgCtrlObjects& manager, VKiroObject& object)
{
    VKiroObjectList* list = manager.GetList();
    if (!list)
        return FALSE;
    const int type = manager.GetObjectType();
    VObjectDeletion deletion = ManagerReferences(manager);
    const int count = deletion.CountUse(type, object.GetID());
    WORD replacement = 0;
    if (count > 0) {
        // Under enforced integrity an object in use is never deleted; the user only gets the error
        // message.
        if (manager.m_pSetup && manager.m_pSetup->IsOption(VSetup::OptEnforceIntegrity)) {
            CString typeText = ObjectTypeSingular(type, manager.m_pUserObjects);
            typeText.MakeLower();
            KiroApp().MessageBox2(IDS_DELETE_OBJECT_INTEGRITY, typeText, object.GetName(), MB_OK | MB_ICONERROR);
            return FALSE;
        }
        SelectCandidates(*list, object);
        // A manager with no window yet is not used as the parent.
        DlgDeleteObject dialog(manager.GetSafeHwnd() ? &manager : nullptr);
        dialog.m_pList = list;
        dialog.m_pObject = &object;
        dialog.m_nCount = count;
        dialog.m_strListName = type >= ObjectTypeFirstUser && manager.m_pUserObjects
                                   ? manager.m_pUserObjects->GetTypeName(type)
                                   : list->GetItemLabel();
        dialog.m_pSetup = manager.m_pSetup;
        dialog.m_pValues = manager.m_pValues;
        const INT_PTR result = dialog.DoModal();
        // Runs whether the dialog was confirmed or cancelled, so the candidate marks never outlive
        // the question.
        list->SelectAll(1);
        if (result != IDOK)
            return FALSE;
        replacement = dialog.m_wReplacement;
    }
    // Reached at once for an unused object, with replacement 0, or after OK, where 0 means the
    // user picked none.
    deletion.Delete(*list, type, &object, replacement, manager.m_pSetup);
    return TRUE;
}
