// The equipment managers of the Manage menu on the document's lists.
#include "document/CKiroDoc.h"
#include "manage/equipment/DlgAttachBike.h"
#include "manage/equipment/DlgCtrlCycloComputers.h"
#include "manage/equipment/DlgCtrlHeartRateMonitor.h"
#include "manage/equipment/DlgAttachEquipment.h"
#include "manage/equipment/DlgCtrlEquipment.h"
#include "manage/equipment/DlgCtrlMaintenanceEntries.h"
#include "manage/equipment/DlgCtrlMaintenanceScheduling.h"
#include "manage/equipment/DlgCtrlMaintenanceTypes.h"
#include "manage/equipment/DlgCtrlTire.h"
#include "manage/equipment/DlgCtrlWheel.h"
#include "res/ui/KiroResourceIds.h"

// Each Manage and Data menu handler builds its manager dialog and runs it through RunCommand,
// whose callback gives the dialog the document and, where the dialog takes one, a slot of
// run.deleted for the ids it removes. The callback then shows the dialog modally and copies its
// result and its modified and entries-changed flags into run for RunCommand to act on.
// EditMaintenanceEntry edits one maintenance entry from the calendar through the entry manager
// without showing the manager. The two update handlers enable the attachment commands only when
// there is something to attach and something to attach it to.
void CKiroDoc::OnManageComputers()
{
    DlgCtrlCycloComputers dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_COMPUTERS, run, [&] {
        dialog.SetDocument(this);
        // The dialog writes the ids it deletes into the first array of run.deleted; the pointer
        // stays valid because run is declared before RunCommand and the lambda captures it by
        // reference.
        dialog.m_pDeletedIds = &run.deleted[0];
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
        run.bEntriesChanged = dialog.AreEntriesChanged();
    });
}

void CKiroDoc::OnManageMonitors()
{
    DlgCtrlHeartRateMonitor dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_MONITORS, run, [&] {
        dialog.SetDocument(this);
        dialog.m_pDeletedIds = &run.deleted[0];
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
        run.bEntriesChanged = dialog.AreEntriesChanged();
    });
}

void CKiroDoc::OnManageMaintTypes()
{
    DlgCtrlMaintenanceTypes dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_MAINT_TYPES, run, [&] {
        dialog.SetDocument(this);
        dialog.m_pDeletedIds = &run.deleted[0];
        run.result = dialog.DoModal();
        // The maintenance types manager reports no entries-changed flag, so only run.bModified is
        // set.
        run.bModified = dialog.IsModified();
    });
}

void CKiroDoc::OnDataMaintEntries()
{
    DlgCtrlMaintenanceEntries dialog;
    XCommandRun run;
    RunCommand(ID_DATA_MAINT_ENTRIES, run, [&] {
        dialog.SetDocument(this);
        // This dialog fills the same first slot, but through a field that takes type ids.
        dialog.m_pDeletedTypeIds = &run.deleted[0];
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
    });
}

void CKiroDoc::OnDataMaintScheduling()
{
    DlgCtrlMaintenanceScheduling dialog;
    XCommandRun run;
    RunCommand(ID_DATA_MAINT_SCHEDULING, run, [&] {
        dialog.SetDocument(this);
        // Scheduling gets no deleted-id slot and reports only whether it modified anything.
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
    });
}

BOOL CKiroDoc::EditMaintenanceEntry(WORD entryId)
{
    // The cast yields null both for an unknown id and for a record that is not a maintenance
    // entry; either case returns FALSE without opening anything.
    auto* entry = dynamic_cast<VMaintEntry*>(m_maintEntries.FindByID(entryId));
    if (!entry)
        return FALSE;
    DlgCtrlMaintenanceEntries manager;
    manager.SetDocument(this);
    // When EditFromCalendar returns FALSE, the document is neither marked modified nor redrawn.
    if (!manager.EditFromCalendar(*entry))
        return FALSE;
    SetModified();
    // A null sender means no view is skipped, so every view is redrawn.
    UpdateAllViews(nullptr);
    return TRUE;
}

void CKiroDoc::OnManageWheels()
{
    DlgCtrlWheel dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_WHEELS, run, [&] {
        dialog.SetDocument(this);
        dialog.m_pDeletedIds = &run.deleted[0];
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
        run.bEntriesChanged = dialog.AreEntriesChanged();
    });
}

void CKiroDoc::OnManageTires()
{
    DlgCtrlTire dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_TIRES, run, [&] {
        dialog.SetDocument(this);
        dialog.m_pDeletedIds = &run.deleted[0];
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
        run.bEntriesChanged = dialog.AreEntriesChanged();
    });
}

void CKiroDoc::OnManageBikeAttachments()
{
    DlgAttachBike dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_BIKE_ATTACHMENTS, run, [&] {
        dialog.SetDocument(this);
        // This dialog uses two slots, tires in deleted[0] and wheels in deleted[1], so run.deleted
        // must hold at least two arrays.
        dialog.m_pDeletedTires = &run.deleted[0];
        dialog.m_pDeletedWheels = &run.deleted[1];
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
        run.bEntriesChanged = dialog.AreEntriesChanged();
    });
}

// There is nothing to mount until bikes, wheels and tires each exist.
void CKiroDoc::OnUpdateBikeAttachments(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bikes.IsEmpty() && !m_wheels.IsEmpty() && !m_tires.IsEmpty());
}

void CKiroDoc::OnManageEquipment()
{
    DlgCtrlEquipment dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_EQUIPMENT, run, [&] {
        dialog.SetDocument(this);
        dialog.m_pDeletedIds = &run.deleted[0];
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
        run.bEntriesChanged = dialog.AreEntriesChanged();
    });
}

void CKiroDoc::OnManageEquipmentAttachments()
{
    DlgAttachEquipment dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_EQUIPMENT_ATTACHMENTS, run, [&] {
        dialog.SetDocument(this);
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
    });
}

// Equipment needs something to go on.
void CKiroDoc::OnUpdateEquipmentAttachments(CCmdUI* pCmdUI)
{
    // For example, equipment plus tires alone enables the command, while equipment with no bikes,
    // wheels or tires disables it.
    pCmdUI->Enable(!m_equipment.IsEmpty() && (!m_bikes.IsEmpty() || !m_wheels.IsEmpty() || !m_tires.IsEmpty()));
}
