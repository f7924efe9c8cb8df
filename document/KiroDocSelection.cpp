// The selection marks of the document's records: saving and restoring them around operations,
// the default select groups, the rule-driven groups, the event reminder, the trail changes
// carried into the training entries and the search for similar entries.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "afx/afx_msgbox.h"
#include "document/CKiroDoc.h"
#include "document/DocOpsStringIds.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "gui/afxdlg.h"
#include "select/DlgUpdateEntries.h"

namespace kirodocsel_detail {

// The profile keys of the default select groups of the diary-record kinds, by kind.
constexpr LPCTSTR kDefaultRecordGroupKeys[] = {"DefaultAccountGroup", "DefaultFitnessGroup",
                                               "DefaultMaintenanceGroup", "DefaultGeneralNoteGroup"};
// A value within this fraction of the old one is taken to have come from the trail.
constexpr float kTrailTolerance = 0.005f;
// Help contexts that are passed to the update dialog for altitude and for distance changes.
constexpr UINT kHelpAltitudeUpdate = 272;
constexpr UINT kHelpDistanceUpdate = 273;

// The names of a profile value, split at the commas and taken as they are.
std::vector<CString> GroupNamesOf(const CString& value)
{
    // Splits at every comma without trimming. An empty value gives one empty name, "a,,b" gives
    // "a", "" and "b", and a trailing comma adds an empty last name.
    std::vector<CString> names;
    std::string_view text = value.view();
    for (size_t start = 0;;) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            names.emplace_back(text.substr(start));
            return names;
        }
        names.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

// The flags are negated before comparing, so any nonzero BOOL counts as true. When both sides are
// in the same unit the value comes back unchanged. Otherwise it is multiplied by the factor toward
// the target unit.
float ConvertAltitude(float value, BOOL fromMetres, BOOL toMetres)
{
    if (!fromMetres == !toMetres)
        return value;
    return (float)(value * (toMetres ? VEntry::MetresPerFoot : VEntry::FeetPerMetre));
}

} // namespace kirodocsel_detail

using namespace kirodocsel_detail;

// The dynamic_cast yields null both for a null pointer and for another document class. Either way
// InternalError is reported with the routine's name and null is returned, so every caller must
// check the result.
CKiroDoc* CKiroDoc::DocumentOf(CDocument* document, LPCTSTR routine)
{
    auto* doc = dynamic_cast<CKiroDoc*>(document);
    if (!doc)
        InternalError(routine, "Null pointer", TRUE);
    return doc;
}

// Valid sport indexes run from 1 to kSportTypes-1. Index 0 and anything out of range give 0 rather
// than reading outside the array.
WORD CKiroDoc::GetSelectedCount(int sportType) const
{
    return sportType >= 1 && sportType < kSportTypes ? m_wSelCount[sportType] : 0;
}

// ---- saving and restoring

void CKiroDoc::ClearRestoreFlags() { std::fill(std::begin(m_bRestoreSel), std::end(m_bRestoreSel), FALSE); }

// Bit (sport-1) of the mask picks a sport, so bit 0 is sport 1. The flags are cleared first, so
// sports that are skipped or have empty lists stay unrestored. With restore FALSE the ids are
// still saved, but RestoreSelections only discards them.
void CKiroDoc::SaveSelections(WORD sportMask, BOOL restore)
{
    ClearRestoreFlags();
    for (int sport = 1; sport < kSportTypes; ++sport) {
        VEntryList* list = m_pEntryLists[sport];
        if (!(sportMask & (1u << (sport - 1))) || list->IsEmpty())
            continue;
        list->GetSelectedIDs(m_aSavedSel[sport], FALSE, 0);
        m_bRestoreSel[sport] = restore;
    }
}

// Every saved id array is emptied, restored or not. The selected count changes only for flagged
// sports. The flags themselves stay set until the next SaveSelections clears them.
void CKiroDoc::RestoreSelections()
{
    for (int sport = 1; sport < kSportTypes; ++sport) {
        if (m_bRestoreSel[sport])
            m_wSelCount[sport] = (WORD)m_pEntryLists[sport]->SelectByIDs(m_aSavedSel[sport]);
        m_aSavedSel[sport].RemoveAll();
    }
    // The selection dates and the count pane follow the biking selection only, so they are
    // refreshed only when biking was restored.
    if (m_bRestoreSel[VEntry::SportBiking]) {
        UpdateSelectionDates();
        UpdateSelectCountPane();
    }
}

// ---- select groups

int CKiroDoc::ApplyRuleGroups()
{
    // The count is overwritten on each run. The result is therefore that of the last rule-based
    // group that had an entry list, or 0 when there is none.
    XRuleContext context = GetRuleContext();
    int count = 0;
    for (POSITION pos = m_entryGroups.GetHeadPosition(); pos;) {
        VSelectGroup* group = VSelectList::GroupAt(m_entryGroups.GetNext(pos));
        if (group->TestFlag(VSelectGroup::flagRuleBased) && GetEntryList(group->GetSportType()))
            count = group->RunRules(*GetEntryList(group->GetSportType()), context);
    }
    return count;
}

void CKiroDoc::ApplyDefaultEntryGroups()
{
    // The profile holds comma-separated names, tried in order. For each sport the first name with
    // a group of that sport wins.
    const std::vector<CString> names =
        GroupNamesOf(KiroApp().GetProfileString("Kiro", "DefaultEntryGroup", kDefaultGroupName));
    for (int sport = 1; sport < kSportTypes; ++sport) {
        VEntryList* list = m_pEntryLists[sport];
        VSelectGroup* group = nullptr;
        for (size_t i = 0; i < names.size() && !group; ++i)
            group = m_entryGroups.FindByNameAndSport(names[i], sport);
        // With a default group, its members are selected and counted. Without one, the list's own
        // count is kept.
        m_wSelCount[sport] = group ? group->SelectMembers(*list, FALSE) : (WORD)list->CountSelected(TRUE);
    }
}

// recordKind indexes the key table, from 0 to 3. Any other kind skips the profile lookup and only
// counts the current selection.
int CKiroDoc::ApplyDefaultRecordGroup(VBaseList* records, int recordKind)
{
    if (recordKind >= 0 && recordKind < (int)std::size(kDefaultRecordGroupKeys)) {
        CString value = KiroApp().GetProfileString("Kiro", kDefaultRecordGroupKeys[recordKind], kDefaultGroupName);
        for (const CString& name : GroupNamesOf(value))
            if (VSelectData* group = m_recordGroups.FindByNameAndKind(name, recordKind))
                return group->SelectMembers(*records, FALSE);
    }
    return records->CountSelected(TRUE);
}

// ---- the event reminder

BOOL CKiroDoc::CheckForEvents(CDocument* document, BOOL tellWhenNone)
{
    // Due events that are not renounced are marked selected alongside whatever was selected
    // before. They are offered, and the user's saved selection is put back at the end on every
    // path past the document check.
    CKiroDoc* doc = DocumentOf(document, "CKiroDoc::CheckForEvents");
    if (!doc)
        return FALSE;
    VEventList& events = doc->m_events;
    CWordArray userSelection;
    events.GetSelectedIDs(userSelection, TRUE, 0);
    const VDate today = VDate::Today();
    int due = 0;
    for (POSITION pos = events.GetHeadPosition(); pos;) {
        VEvent* event = VEventList::EventAt(events.GetNext(pos));
        if (event->IsDue(today) && event->GetStatus() != VEvent::StatusRenounce) {
            event->SetSelected(1);
            ++due;
        }
    }
    BOOL changed = FALSE;
    // The document is marked changed only when the offer reports a change. The "no events" message
    // appears only when nothing is due and the caller asked for it.
    if (due > 0) {
        changed = doc->OfferDueEvents();
        if (changed)
            doc->SetModifiedAndRedraw(TRUE);
    } else if (tellWhenNone) {
        KiroApp().MessageBox1(IDS_NO_COMING_EVENTS, "", MB_OK);
    }
    events.SelectByIDs(userSelection);
    return changed;
}

// ---- trail changes

void CKiroDoc::ShowUpdateCount(int count)
{
    // Only 1 gives "entry". Every other count, 0 included, gives "entries".
    CString text;
    text.Format("%d training entr%s updated.", count, count == 1 ? "y" : "ies");
    KiroApp().MessageBoxCaptioned(text, MB_OK | MB_ICONINFORMATION);
}

// Altitude changes are carried only into biking entries, whatever the trail's sport.
void CKiroDoc::UpdateAltitudeData(CDocument* document, float oldAltitude, VTrail* trail)
{
    CKiroDoc* doc = DocumentOf(document, "CKiroDoc::UpdateAltitudeData");
    if (doc && trail)
        doc->UpdateBikingTrailEntries(*trail, oldAltitude, TRUE, IDS_TRAIL_ALTITUDE_CHANGED, kHelpAltitudeUpdate);
}

void CKiroDoc::UpdateDistanceData(CDocument* document, float oldLength, VTrail* trail)
{
    CKiroDoc* doc = DocumentOf(document, "CKiroDoc::UpdateDistanceData");
    if (!doc || !trail)
        return;
    // The trail's sport picks the list. Sports other than biking, running and skiing are left
    // untouched.
    switch (trail->GetSport()) {
    case VEntry::SportBiking:
        doc->UpdateBikingTrailEntries(*trail, oldLength, FALSE, IDS_TRAIL_DISTANCE_CHANGED, kHelpDistanceUpdate);
        break;
    case VEntry::SportRunning:
        doc->UpdateSportTrailEntries(doc->m_runningEntries, *trail, oldLength, IDS_UPDATE_RUNNING_ENTRIES);
        break;
    case VEntry::SportSkiing:
        doc->UpdateSportTrailEntries(doc->m_skiingEntries, *trail, oldLength, IDS_UPDATE_SKI_ENTRIES);
        break;
    default: break;
    }
}

// The biking entries of the trail are selected while the user chooses which to update (and may
// change that selection); the user's own selection comes back afterwards.
void CKiroDoc::UpdateBikingTrailEntries(VTrail& trail, float oldValue, BOOL altitude, UINT messageId,
                                        UINT helpContext)
{
    VSelectGroup usingTrail(m_bikingEntries.GetLastID());
    usingTrail.AddEntriesUsingObject(m_bikingEntries, ObjectTypeTrail, trail.GetID());
    CWordArray userSelection;
    m_bikingEntries.GetSelectedIDs(userSelection, FALSE, 0);
    // The biking selection is replaced by the entries using the trail, so the dialog opens with
    // exactly those selected.
    m_wSelCount[VEntry::SportBiking] = usingTrail.SelectMembers(m_bikingEntries, FALSE);

    TrailUpdateScope scope = AskBikingTrailUpdate(messageId, helpContext);
    if (scope != scopeNone) {
        int count;
        {
            // The wait cursor is shown only for distance updates. Leaving the block ends it before
            // the result message appears.
            std::optional<CWaitCursor> wait;
            if (!altitude)
                wait.emplace();
            count = UpdateTrailEntries(m_bikingEntries, trail, oldValue, altitude, scope);
        }
        if (count > 0) {
            ShowUpdateCount(count);
            SetModifiedFlag(TRUE);
        }
    }
    // The user's own selection and its count come back in every case, cancel included.
    m_wSelCount[VEntry::SportBiking] = (WORD)m_bikingEntries.SelectByIDs(userSelection);
}

// The entries of the trail are selected as the dialog opens; "Relevant" takes those of them that
// are still selected when it closes.
CKiroDoc::TrailUpdateScope CKiroDoc::AskBikingTrailUpdate(UINT messageId, UINT helpContext)
{
    // Cancel gives scopeNone and IDC_UPDATE_SELECTED gives scopeSelected. Any other choice gives
    // scopeSelectedRelevant. The SelectEntries callback lets the user change the selection while
    // the dialog is open.
    CString text;
    text.LoadString(messageId);
    DlgUpdateEntries dialog;
    dialog.m_pstrText = &text;
    dialog.m_nHelpId = helpContext;
    dialog.m_pfnSelect = &CKiroDoc::SelectEntries;
    dialog.m_pDoc = this;
    if (dialog.DoModal() != IDOK)
        return scopeNone;
    return dialog.m_nChoice == IDC_UPDATE_SELECTED ? scopeSelected : scopeSelectedRelevant;
}

void CKiroDoc::UpdateSportTrailEntries(VEntryList& entries, VTrail& trail, float oldLength, UINT questionId)
{
    // No is the default button, and any answer but Yes leaves the entries unchanged.
    if (KiroApp().MessageBox1(questionId, "", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    int count;
    {
        CWaitCursor wait;
        // scopeRelevant ignores the selection and tests every entry of the list.
        count = UpdateTrailEntries(entries, trail, oldLength, FALSE, scopeRelevant);
    }
    if (count > 0) {
        ShowUpdateCount(count);
        SetModifiedFlag(TRUE);
    }
}

// Lengths and altitudes are compared in the trail's units and stored in the entry's.
int CKiroDoc::UpdateTrailEntries(VEntryList& entries, const VTrail& trail, float oldValue, BOOL altitude,
                                 TrailUpdateScope scope)
{
    // scopeSelected rewrites every selected entry without a test. scopeSelectedRelevant rewrites
    // selected entries that pass the test, and scopeRelevant rewrites any entry that passes. With
    // an old length of 40 and the 0.005 fraction, an entry of 40.1 passes and one of 41 does not.
    const BOOL trailKm = trail.IsMetricLength();
    const BOOL trailMetres = trail.IsAltitudeMetric();
    int count = 0;
    for (POSITION pos = entries.GetHeadPosition(); pos;) {
        VEntry* entry = VEntryList::EntryAt(entries.GetNext(pos));
        if (scope != scopeRelevant && !entry->IsSelected())
            continue;
        // The altitude gained over the entry's distance, for a trail made of sections.
        float expected = 0;
        // The expected gain is taken over the entry's distance in the trail's units. The trail is
        // walked backwards when the entry has the reverse flag. It is computed even under
        // scopeSelected, because the new value needs it.
        if (altitude && trail.IsComposed())
            expected = trail.GetTopography().GetAltitudeGain(entry->GetDistance(trailKm), trailKm, trailMetres,
                                                             !entry->TestFlag(VEntry::FlagReverseTrail),
                                                             m_trailSections);
        if (scope != scopeSelected) {
            if (entry->GetObjectId(ObjectTypeTrail) != trail.GetID())
                continue;
            float current = altitude ? entry->GetAltitude(trailMetres) : entry->GetDistance(trailKm);
            // For an altitude on a composed trail, the entry passes when it differs from the
            // expected gain by more than the tolerance. In all other cases it passes when it is
            // close to the old value.
            BOOL fromTrail = altitude && trail.IsComposed() ? DiffersByMore(current, expected, kTrailTolerance)
                                                            : !DiffersByMore(current, oldValue, kTrailTolerance);
            if (!fromTrail)
                continue;
        }
        ++count;
        // Altitudes are written in the entry's own height unit, and distances in its own distance
        // unit, whatever units the trail uses.
        if (altitude) {
            const BOOL entryMetres = entry->IsMetric(VSetup::UnitHeight);
            float value = trail.IsComposed() ? ConvertAltitude(expected, trailMetres, entryMetres)
                                             : trail.GetAccAltitude(entryMetres);
            entry->SetAltitude(value);
        } else {
            entry->SetDistance(trail.GetLength(entry->IsMetric(VSetup::UnitDistance)));
        }
        // Each rewritten entry is touched and counted.
        entry->Touch();
    }
    return count;
}

// ---- similar entries

int CKiroDoc::FindSimilaryEntries(CDocument* document, VEntry* entry, const XSimilarEntryCriteria* criteria,
                                  CObList* result)
{
    // Returns -1 for a bad document. Otherwise matches are appended to result and its whole count
    // is returned, including anything it already held. Only biking, running and skiing entries are
    // searched.
    CKiroDoc* doc = DocumentOf(document, "CKiroDoc::FindSimilaryEntries");
    if (!doc)
        return -1;
    const int sport = entry->GetSportType();
    if (sport != VEntry::SportBiking && sport != VEntry::SportRunning && sport != VEntry::SportSkiing)
        return (int)result->GetCount();
    const WORD trailId = entry->GetObjectId(ObjectTypeTrail);
    const float time = entry->GetExerciseTime();
    const float height = entry->GetAltitude(TRUE);
    VEntryList* list = doc->m_pEntryLists[sport];
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        VEntry* candidate = VEntryList::EntryAt(list->GetNext(pos));
        if (candidate->TestFlag(VEntry::FlagDroppedOut) && !criteria->includeDroppedOut)
            continue;
        // Candidates need the same trail and an exercise time within timeTolerance relative to the
        // reference. For example, 60 with 0.1 accepts 54 to 66. The reference entry itself passes
        // these tests when it is in the list.
        if (candidate->GetObjectId(ObjectTypeTrail) != trailId ||
            !(std::fabs(candidate->GetExerciseTime() - time) / time <= criteria->timeTolerance))
            continue;
        // The altitude test is applied only when its tolerance and the reference height are both
        // positive. Heights are compared in metres, relative to the reference.
        if (criteria->altitudeTolerance > 0 && height > 0 &&
            !(std::fabs(candidate->GetAltitude(TRUE) - height) / height <= criteria->altitudeTolerance))
            continue;
        result->AddTail(candidate);
    }
    return (int)result->GetCount();
}
