// "&Select training entries...": the training entry selection, which the managers also open
// through their callback; and the choice of equipment items for the services that work on them.
#include <algorithm>
#include <iterator>

#include "document/CKiroDoc.h"
#include "equipment/VEquipment.h"
#include "report/engine/VReportStatistics.h"
#include "select/DlgCtrlEntryRules.h"
#include "select/DlgSelectEntries.h"
#include "select/DlgSelectGroup.h"
#include "select/DlgSelectOnEquipment.h"

// Returns -1 when the pointer is not a CKiroDoc, otherwise the dialog's DoModal result. The sport
// passed in is preset, and lockSport is handed to the dialog as is. The dialog starts in non-AND
// mode.
int CKiroDoc::SelectEntries(CDocument* document, int sportType, BOOL lockSport)
{
    CKiroDoc* doc = DocumentOf(document, "SelectEntries");
    if (!doc)
        return -1;
    DlgSelectEntries dialog;
    dialog.m_pDoc = doc;
    dialog.m_nSport = sportType;
    dialog.m_bLockSport = lockSport;
    dialog.m_bAndMode = FALSE;
    // The document's per-sport selected counts go into the dialog. They are copied back right
    // after DoModal whatever the result, so a cancelled dialog still leaves the dialog's counts in
    // the document.
    std::copy(std::begin(doc->m_wSelCount), std::end(doc->m_wSelCount), dialog.m_aCounts);
    const int result = (int)dialog.DoModal();
    std::copy(std::begin(dialog.m_aCounts), std::end(dialog.m_aCounts), doc->m_wSelCount);
    // The selection dates are recomputed before the status pane is refreshed. The document is
    // marked changed only when the dialog reports a change.
    doc->UpdateSelectionDates();
    if (dialog.m_bModified)
        doc->SetModifiedAndRedraw(FALSE);
    doc->UpdateSelectCountPane();
    return result;
}

// Returns -1 for a non-CKiroDoc document or null rules, 1 when EditCopy returns true and 0
// otherwise.
int CKiroDoc::EditRules(CDocument* document, VRuleSetList* rules, int kind, int presetSport, LPCTSTR captionSuffix)
{
    CKiroDoc* doc = DocumentOf(document, "EditRules");
    if (!doc || !rules)
        return -1;
    return DlgCtrlEntryRules::EditCopy(*doc, *rules, kind, presetSport, captionSuffix) ? 1 : 0;
}

// Sums the uses from goals, reports and view options. The reports term adds whatever
// IsSelectGroupInUse returns for any report group, so zero means none of the three refers to the
// group.
int CKiroDoc::CountSelectGroupUse(WORD groupId, int sport)
{
    return m_goals.CountBySelectGroup(groupId) + m_reports.IsSelectGroupInUse(groupId, VReportList::groupAny) +
           m_viewOptions.CountGroupUse(groupId, sport);
}

// Removes the group id from every holder: goals, reports (as a group, as a rule object and as a
// statistics record), view options, equipment rules and entry-group rules. It also resets the
// default group of any sport slot that still points at it.
void CKiroDoc::RemoveSelectGroupReferences(WORD groupId, int sport)
{
    m_goals.ClearSelectGroup(groupId);
    m_reports.OnDeleteSelectGroup(groupId);
    m_reports.OnDeleteObject(VRule::refSelectGroup, groupId);
    CWordArray ids;
    ids.Add(groupId);
    m_reports.OnDeleteRecords(VReportStatistics::kSelectGroupKind, ids);
    m_viewOptions.ClearGroupUse(groupId, sport);
    m_equipment.RemoveRuleReferences(groupId, VRule::refSelectGroup);
    m_entryGroups.RemoveObjectFromRules(groupId, VRule::refSelectGroup);
    // A slot holding the removed id is reset to 0, which leaves that sport with no default group.
    for (int slot = 0; slot < VSelectList::SportSlots; ++slot)
        if (m_entryGroups.GetSportGroup(slot) == groupId)
            m_entryGroups.SetSportGroup(slot, 0);
}

// The output arguments are written only on IDOK. On cancel or a bad document they keep their
// values and FALSE is returned.
BOOL CKiroDoc::AskNewSelectGroup(CDocument* document, BOOL allowRules, CString& name, CString& notes, BOOL& ruleBased)
{
    if (!DocumentOf(document, "AskNewSelectGroup"))
        return FALSE;
    DlgSelectGroup dialog;
    dialog.m_bAllowRules = allowRules;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    name = dialog.m_strName;
    notes = dialog.m_strNotes;
    ruleBased = dialog.m_bRuleBased;
    return TRUE;
}

// Returns -1 for a bad document and 0 on cancel. Otherwise it returns the number of ids the dialog
// reports, which counts ids that match no item too.
int CKiroDoc::SelectNamedObject(CDocument* document)
{
    CKiroDoc* doc = DocumentOf(document, "SelectNamedObject");
    if (!doc)
        return -1;
    VEquipmentList& equipment = doc->GetEquipmentList();
    DlgSelectOnEquipment dialog;
    dialog.m_pEquipment = &equipment;
    dialog.m_pEquipmentTypes = &doc->GetEquipmentTypeList();
    dialog.m_pBikes = &doc->GetBikeList();
    dialog.m_pWheels = &doc->GetWheelList();
    dialog.m_pTires = &doc->GetTireList();
    if (dialog.DoModal() != IDOK)
        return 0;
    // Every item is deselected first, so afterwards only the chosen items are selected. An id with
    // no item is skipped.
    equipment.SelectAll(0);
    for (int i = 0; i < dialog.m_nCount; ++i)
        if (VEquipment* item = equipment.GetByID(dialog.m_pIds[i]))
            item->SetSelected(1);
    return dialog.m_nCount;
}

// Opens the selection for biking with the sport unlocked. The views are redrawn only when it
// closes with IDOK.
void CKiroDoc::OnSelectEntries()
{
    if (SelectEntries(this, VEntry::SportBiking, FALSE) == IDOK)
        UpdateAllViews(nullptr);
}

// The command is available only while the document has entries.
void CKiroDoc::OnUpdateSelectEntries(CCmdUI* pCmdUI) { pCmdUI->Enable(HasEntries()); }
