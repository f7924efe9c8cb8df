// The pattern every dialog command of the document runs through (the rows of the commands and
// what follows a dialog), the counting and logging of command use, the data flags and the two
// status panes the document writes.
#include <algorithm>
#include <iterator>

#include "document/CKiroDoc.h"
#include "app/CMainFrame.h"
#include "app/OptionsIds.h"
#include "core/KiroServices.h"
#include "report/engine/VReport.h"
#include "gui/afxbars.h"
#include "res/ui/KiroResourceIds.h"

namespace kirodoccmd_detail {

using Row = CKiroDoc::XCommandRow;
using XDeletion = CKiroDoc::XDeletion;

// The value store counts command uses under this first key, with the command id second.
constexpr WORD kCommandUseKey = 1;
// Passed as the sport to SaveSelections by both of RunCommand's selection-saving steps, the view
// step and the save-all step.
constexpr WORD kAllSports = 0xFFFF;
// What the report templates and the rules call deleted wheels: the record kind and the object code.
constexpr int kDeletedWheels = 3;
// Each object code goes with its record kind in kCommandRows: ApplyDeletion gives the kind to the
// report templates and the object code to the rule removals.
constexpr int kWheelObjectCode = 104;
// ... and deleted tires.
constexpr int kDeletedTires = 4;
constexpr int kTireObjectCode = 103;
// ... deleted cyclo-computers.
constexpr int kDeletedComputers = 0;
constexpr int kComputerObjectCode = 106;
// ... deleted heart-rate monitors.
constexpr int kDeletedMonitors = 2;
constexpr int kMonitorObjectCode = 105;
// ... and deleted equipment; the equipment's own rules never name equipment.
constexpr int kDeletedEquipment = 1;
// Used only with targetRecordsNoEquipment, so ApplyDeletion skips m_equipment.RemoveRuleReferences
// for these ids and still removes them from the entry groups' rules.
constexpr int kEquipmentObjectCode = 107;
// What the report templates call deleted user-defined values.
constexpr int kDeletedUserValues = 15;
// What the report templates call deleted goals.
constexpr int kDeletedGoals = 10;
// Both kinds are used only with targetObjects, so ApplyDeletion passes each deleted id to
// m_reports.OnDeleteObject one by one.
constexpr int kAccountClassObjects = VReport::kDeletedAccountClasses;
constexpr int kMaintTypeObjects = VReport::kDeletedMaintTypes;

// One row per command that runs a dialog, in the order of the menu. A command of a later dialog
// joins with its handler.
const Row kCommandRows[] = {
    {ID_FILE_DATABASE_INFO, Row::stepNoLog | Row::stepRedraw, {}},
    {ID_FILE_PERSONAL_INFO, Row::stepNoLog | Row::stepRedraw, {}},
    {ID_OPTIONS_GENERAL, Row::stepRedraw, {}},
    {ID_OPTIONS_ENTRY, Row::stepRedraw, {}},
    {ID_OPTIONS_MEASURING, 0, {}},
    {ID_DATA_TRAINING_ENTRIES, Row::stepKeepBikingSelection | Row::stepRedraw | Row::stepCheck, {}},
    {ID_VIEW_YEARLY, Row::stepViewSelections, {}},
    {ID_VIEW_MONTHLY, Row::stepViewSelections, {}},
    {ID_VIEW_WEEKLY, Row::stepViewSelections, {}},
    {ID_VIEW_WEEKDAY, Row::stepViewSelections, {}},
    {ID_VIEW_ENTRY_SUMMARY, Row::stepNoLog | Row::stepViewSelections, {}},
    {ID_VIEW_TRAINING_TIME, 0, {}},
    {ID_VIEW_HR_VS_SPEED, Row::stepViewSelections, {}},
    {ID_VIEW_TARGET_ZONE_DATA, Row::stepViewSelections, {}},
    {ID_VIEW_AVERAGE_SPEED, Row::stepViewSelections, {}},
    {ID_VIEW_SUMMARY_BY_BIKE, Row::stepViewSelections, {}},
    {ID_VIEW_CHECKPOINT_TIMES, Row::stepViewSelections, {}},
    {ID_VIEW_ACCOUNT_RECORDS, 0, {}},
    {ID_VIEW_FITNESS_DATA, 0, {}},
    {ID_MANAGE_OBJECTS, Row::stepCheck, {}},
    {ID_MANAGE_EXTERNAL_REFERENCES, Row::stepNoLog, {}},
    {ID_MANAGE_HOLIDAYS, Row::stepRedraw, {}},
    {ID_DATA_EVENTS, Row::stepRedraw | Row::stepCheck, {}},
    {ID_MANAGE_ACCOUNT_CLASSES, Row::stepCheck, {{XDeletion::targetObjects, kAccountClassObjects, 0}}},
    {ID_DATA_GENERAL_NOTES, Row::stepRedraw | Row::stepCheck, {}},
    {ID_DATA_ACCOUNT_RECORDS, Row::stepRedraw | Row::stepCheck, {{XDeletion::targetObjects, kAccountClassObjects, 0}}},
    {ID_DATA_FITNESS, Row::stepRedraw | Row::stepCheck, {}},
    {ID_OPTIONS_FITNESS, 0, {}},
    {ID_DATA_DAILY_FEELING, Row::stepRedraw, {}},
    {ID_MANAGE_FEELING_DESCRIPTIONS, Row::stepNoLog, {}},
    {ID_MANAGE_REPORT_TEMPLATES, Row::stepTemplateMarks | Row::stepCheck, {}},
    {ID_MANAGE_GOALS, Row::stepNoLog | Row::stepCheck, {{XDeletion::targetTemplateRecords, kDeletedGoals, 0}}},
    {ID_MANAGE_TRAIL_SECTIONS, Row::stepCheck, {}},
    {ID_MANAGE_COMPUTERS, Row::stepKeepBikingSelection | Row::stepRules | Row::stepCheck,
     {{XDeletion::targetRecords, kDeletedComputers, kComputerObjectCode}}},
    {ID_MANAGE_MONITORS, Row::stepSaveAllSelections | Row::stepRules | Row::stepCheck,
     {{XDeletion::targetRecords, kDeletedMonitors, kMonitorObjectCode}}},
    {ID_MANAGE_USER_SPORTS, Row::stepRedraw, {}},
    {ID_MANAGE_USER_VALUES, Row::stepDeletionAlways | Row::stepCheck,
     {{XDeletion::targetTemplateRecords, kDeletedUserValues, 0}}},
    {ID_MANAGE_MAINT_TYPES, Row::stepCheck, {{XDeletion::targetObjects, kMaintTypeObjects, 0}}},
    // Types deleted through "&Types..." are gone even when the log is cancelled.
    {ID_DATA_MAINT_ENTRIES, Row::stepDeletionAlways | Row::stepRedraw | Row::stepCheck,
     {{XDeletion::targetObjects, kMaintTypeObjects, 0}}},
    // The calendar marks a new date schedule at once.
    {ID_DATA_MAINT_SCHEDULING, Row::stepRedraw | Row::stepCheck, {}},
    {ID_MANAGE_WHEELS, Row::stepKeepBikingSelection | Row::stepRules | Row::stepCheck,
     {{XDeletion::targetRecords, kDeletedWheels, kWheelObjectCode}}},
    {ID_MANAGE_TIRES, Row::stepKeepBikingSelection | Row::stepRules | Row::stepCheck,
     {{XDeletion::targetRecords, kDeletedTires, kTireObjectCode}}},
    {ID_MANAGE_BIKE_ATTACHMENTS, Row::stepKeepBikingSelection | Row::stepCheck,
     {{XDeletion::targetRecords, kDeletedTires, kTireObjectCode},
      {XDeletion::targetRecords, kDeletedWheels, kWheelObjectCode}}},
    {ID_MANAGE_EQUIPMENT, Row::stepKeepBikingSelection | Row::stepRules | Row::stepCheck,
     {{XDeletion::targetRecordsNoEquipment, kDeletedEquipment, kEquipmentObjectCode}}},
    {ID_MANAGE_EQUIPMENT_ATTACHMENTS, 0, {}},
    {ID_TOOLS_PATHFINDER, Row::stepNoLog, {}},
    {ID_TOOLS_GEARING_CALCULATOR, Row::stepNoLog, {}},
};

} // namespace kirodoccmd_detail

using namespace kirodoccmd_detail;

// ---- the pattern

const CKiroDoc::XCommandRow* CKiroDoc::FindCommandRow(UINT commandId)
{
    // A linear search that returns the first row with the id; ids are expected to appear only
    // once.
    auto row = std::find_if(std::begin(kCommandRows), std::end(kCommandRows),
                            [commandId](const Row& r) { return r.id == commandId; });
    return row == std::end(kCommandRows) ? nullptr : row;
}

// Entry point for the handlers: looks up the command's row and runs the dialog inside that row's
// steps.
INT_PTR CKiroDoc::RunCommand(UINT commandId, XCommandRun& run, const std::function<void()>& runDialog)
{
    const XCommandRow* row = FindCommandRow(commandId);
    ASSERT(row);
    // An id missing from kCommandRows trips the ASSERT in debug builds; otherwise it runs with a
    // row of no steps, so it is still logged and only SetModified follows a change.
    return RunCommand(row ? *row : XCommandRow{commandId, 0, {}}, run, runDialog);
}

// The order matters: selections and marks are captured before runDialog and put back after it,
// because the dialog may change or reorder the lists they refer to.
INT_PTR CKiroDoc::RunCommand(const XCommandRow& row, XCommandRun& run, const std::function<void()>& runDialog)
{
    const auto has = [&row](UINT step) { return (row.steps & step) != 0; };
    // Logged and counted before the dialog runs, so a cancelled dialog counts as a use too.
    if (!has(Row::stepNoLog))
        LogCommand(row.id);
    CWordArray biking;
    // The biking selection is read before the dialog, and put back only when the dialog reports
    // changed entries.
    if (has(Row::stepKeepBikingSelection))
        m_bikingEntries.GetSelectedIDs(biking, FALSE, 0);
    // The views flag the sports whose selections they change.
    if (has(Row::stepViewSelections))
        SaveSelections(kAllSports, FALSE);
    // Saved with TRUE, unlike the view step, and put back only when the dialog reports a change.
    if (has(Row::stepSaveAllSelections))
        SaveSelections(kAllSports, TRUE);
    CWordArray templateMarks;
    if (has(Row::stepTemplateMarks))
        m_reports.GetSelectedIDs(templateMarks, TRUE, 0);

    runDialog();

    if (has(Row::stepTemplateMarks))
        m_reports.SelectByIDs(templateMarks);

    if (run.bModified) {
        if (has(Row::stepSaveAllSelections))
            RestoreSelections();
        // A row without stepRedraw can still get a redraw when the dialog sets run.bRedraw, as the
        // goals dialog does.
        if (has(Row::stepRedraw) || run.bRedraw)
            SetModifiedAndRedraw(TRUE);
        else
            SetModified();
    }
    // run.deleted[i] pairs with row.deletions[i]. For "bike attachments", index 0 holds the
    // deleted tires and index 1 the wheels. With stepDeletionAlways, deletions apply even after a
    // cancel that left nothing modified.
    if (run.bModified || has(Row::stepDeletionAlways))
        for (size_t i = 0; i < std::size(row.deletions); ++i)
            ApplyDeletion(row.deletions[i], run.deleted[i]);
    // Rules are applied again only after the entries changed, and after the biking selection is
    // back in place.
    if (run.bEntriesChanged) {
        if (has(Row::stepKeepBikingSelection))
            RestoreSportSelection(VEntry::SportBiking, biking);
        if (has(Row::stepRules))
            ApplyRuleGroups();
    }
    // View selections are restored on every result, not only after a change.
    if (has(Row::stepViewSelections))
        RestoreSelections();
    // The internal settings check runs last, after every other step.
    if (has(Row::stepCheck))
        CheckInternalSetting();
    // Returns whatever result the handler's dialog stored in run.
    return run.result;
}

// How a deletion is applied depends on its target. Objects are reported to the templates one id at
// a time, and template records as one array. Records are reported as one array, then each id is
// also removed from the equipment rules and the entry-group rules.
void CKiroDoc::ApplyDeletion(const XDeletion& deletion, const CWordArray& ids)
{
    switch (deletion.target) {
    case XDeletion::targetNone: return;
    case XDeletion::targetObjects:
        for (INT_PTR i = 0; i < ids.GetSize(); ++i)
            m_reports.OnDeleteObject(deletion.kind, ids[i]);
        return;
    case XDeletion::targetTemplateRecords: m_reports.OnDeleteRecords(deletion.kind, ids); return;
    case XDeletion::targetRecords:
    case XDeletion::targetRecordsNoEquipment:
        m_reports.OnDeleteRecords(deletion.kind, ids);
        for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
            // Only targetRecords touches the equipment rules; targetRecordsNoEquipment skips that
            // step for equipment.
            if (deletion.target == XDeletion::targetRecords)
                m_equipment.RemoveRuleReferences(ids[i], deletion.objectCode);
            m_entryGroups.RemoveObjectFromRules(ids[i], deletion.objectCode);
        }
        return;
    }
}

// ---- command use

void CKiroDoc::CountCommand(UINT commandId) { m_values.IncrementCount(kCommandUseKey, (WORD)commandId); }

void CKiroDoc::LogCommand(UINT commandId)
{
    // The count is stored under kCommandUseKey with the command id cut to a WORD.
    CountCommand(commandId);
    // The prompt is the menu text's status-bar line, before its tooltip.
    CString prompt;
    prompt.LoadString(commandId);
    // For a string resource "Edit events\nEvents", the log gets "Edit events". A text without a
    // newline is logged whole.
    int tooltip = prompt.Find('\n');
    if (tooltip >= 0)
        prompt = prompt.Left(tooltip);
    KiroApp().LogResource(LOG_INFORMATION, IDS_COMMAND_USED, (LPCTSTR)prompt);
}

// ---- data flags

void CKiroDoc::UpdateDataFlags()
{
    // m_bUserSports becomes TRUE as soon as any user entry list is not empty. It decides whether
    // the loops below go on past the built-in sports.
    m_bUserSports = FALSE;
    for (const VEntryUserList& list : m_userEntries)
        m_bUserSports = m_bUserSports || !list.IsEmpty();
    // The weight-lifting entries have neither recordings nor results.
    const int lastSport = m_bUserSports ? kSportTypes - 1 : kBuiltInSports - 1;
    // Stops at the first entry that passes the test, skipping the weight list.
    auto anyEntry = [&](auto test) {
        for (int sport = VEntry::SportBiking; sport <= lastSport; ++sport) {
            if (sport == VEntry::SportWeight)
                continue;
            const VEntryList& list = *m_pEntryLists[sport];
            for (POSITION pos = list.GetHeadPosition(); pos;)
                if (test(*VEntryList::EntryAt(list.GetNext(pos))))
                    return TRUE;
        }
        return FALSE;
    };
    m_bHasHrmData = FALSE;
    // The weight list is skipped here as well; each list answers for itself through HasHrmData.
    for (int sport = VEntry::SportBiking; sport <= lastSport; ++sport)
        m_bHasHrmData = m_bHasHrmData || (sport != VEntry::SportWeight && m_pEntryLists[sport]->HasHrmData());
    // TRUE when at least one entry in the scanned sports has a result.
    m_bHasResults = anyEntry([](const VEntry& entry) { return entry.GetResult() != nullptr; });
}

BOOL CKiroDoc::HasEntries() const
{
    // Looks at the lists from index 1 to kSportTypes-1. Unlike UpdateDataFlags, this one counts
    // the weight entries and all user-sport lists.
    return std::any_of(m_pEntryLists + 1, m_pEntryLists + kSportTypes,
                       [](const VEntryList* list) { return !list->IsEmpty(); });
}

// ---- status panes

void CKiroDoc::SetStatusPane(UINT indicatorId, LPCTSTR text)
{
    CWnd* mainWindow = AfxGetMainWnd();
    const int index = CMainFrame::GetPaneIndex(indicatorId);
    // Does nothing when there is no main window or the frame has no pane for the indicator.
    if (!mainWindow || index < 0)
        return;
    // Finds the status bar among all descendants of the main window by its standard id; a window
    // that is no CStatusBar is left alone.
    if (auto* bar = dynamic_cast<CStatusBar*>(mainWindow->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE)))
        bar->SetPaneText(index, text);
}

void CKiroDoc::UpdateSelectCountPane()
{
    CString text;
    // Shows the two counts in this order, e.g. 12 and 40 as "12/40".
    text.Format("%d/%d", (int)m_bikingEntries.GetCount(), (int)m_wSelCount[VEntry::SportBiking]);
    SetStatusPane(ID_INDICATOR_SELCOUNT, text);
}

// "RW !" once at least one autosave has been written, as counted by Autosave; otherwise "RW ".
void CKiroDoc::UpdateModePane() { SetStatusPane(ID_INDICATOR_REC, m_nAutosaveCount > 0 ? "RW !" : "RW "); }

// Save is enabled only while the document has unsaved changes.
void CKiroDoc::OnUpdateFileSave(CCmdUI* pCmdUI) { pCmdUI->Enable(IsModified()); }
