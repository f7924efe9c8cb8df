// The document's maintenance operations: the "$" codes of report headers and printed titles, the
// values derived from the records (date ranges, checkpoint flags, last uses, use counts), the
// empty test, the automatic maintenance entries, the pending-maintenance check and the checks
// when a database is first shown.
#include <algorithm>
#include <memory>
#include <string>

#include "afx/CTime.h"
#include "afx/afx_msgbox.h"
#include "document/CKiroDoc.h"
#include "document/DocOpsStringIds.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "gui/afxdlg.h"
#include "manage/equipment/DlgCtrlMaintenanceEntries.h"
#include "manage/equipment/DlgViewScheduleMaintenance.h"

namespace kirodocmaint_detail {

// An empty database's last entry date: earlier than any entry.
constexpr int kNoEntriesYear = 1962;
// The sports whose entries may carry checkpoint times (swimming and weight lifting never do).
constexpr int kCheckpointSports[] = {1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14};
// MaintNow uses these to count seconds since midnight: 14:05:09 gives 14*3600 + 5*60 + 9 = 50709.
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// "Options"/"AutoEvents": 0 drops a duplicate automatic entry, 1 asks, 2 and above never look.
constexpr int kAutoEventsDrop = 0;
// This is the profile default, so a setup with no "AutoEvents" value asks before keeping a
// duplicate.
constexpr int kAutoEventsAsk = 1;

// The bytes of the UTF-8 character that starts at the position (the rest of the text at most).
std::string_view CharacterAt(std::string_view text, size_t pos)
{
    // The lead byte sets the length: below 0xC0 (ASCII or a stray continuation byte) gives 1, up
    // to 0xDF gives 2, up to 0xEF gives 3, anything else gives 4. substr clips a sequence cut
    // short by the end of the text. The caller must pass pos inside the text.
    auto lead = (unsigned char)text[pos];
    size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(pos, length);
}

CString CodeError(LPCTSTR code, std::string_view character)
{
    CString text;
    // The code "$R" with the character "x" gives "Err: '$Rx'".
    text.Format("Err: '%s%s'", code, std::string(character).c_str());
    return text;
}

// The year codes: d the number of years, f the first, l the last.
CString YearCode(char kind, const VDate& first, const VDate& last, LPCTSTR code, std::string_view character)
{
    switch (kind) {
    // The count includes both end years: 2019 to 2021 gives 3.
    case 'd': return IntegerText(last.GetYear() - first.GetYear() + 1);
    case 'f': return IntegerText(first.GetYear());
    case 'l': return IntegerText(last.GetYear());
    default: return CodeError(code, character);
    }
}

// Today at the program clock's time of day, to the second.
VDateTime MaintNow()
{
    CTime now = CTime::GetCurrentTime();
    float seconds = (float)(now.GetHour() * kSecondsPerHour + now.GetMinute() * kSecondsPerMinute + now.GetSecond());
    return VDateTime(VDate::Today(), seconds);
}

} // namespace kirodocmaint_detail

using namespace kirodocmaint_detail;

// ---- "$" codes

// A code whose character is missing at the end of the pattern is copied as it stands.
const CString& CKiroDoc::ExpandPattern(const CString& pattern)
{
    // The result lives in a function-static string, so the returned reference is overwritten by
    // the next call; callers must copy it before expanding another pattern.
    static CString result;
    result.Empty();
    std::string_view text = pattern.view();
    size_t pos = 0;
    while (pos < text.size()) {
        // A '$' that ends the pattern has no code after it and is copied literally.
        if (text[pos] != '$' || pos + 1 >= text.size()) {
            result += text[pos++];
            continue;
        }
        char code = text[pos + 1];
        // R, Y and y take one more character that picks the variant; every other code is a single
        // character.
        bool longCode = code == 'R' || code == 'Y' || code == 'y';
        // A pattern ending in "$Y" is appended unchanged from the '$'.
        if (longCode && pos + 2 >= text.size()) {
            result += CString(text.substr(pos));
            break;
        }
        // For short codes the character read is the code itself, taken as a whole UTF-8 character,
        // so an unknown multibyte code is both shown in the error and skipped in full.
        std::string_view character = CharacterAt(text, pos + (longCode ? 2 : 1));
        // The switch compares kind only with ASCII letters, so a multibyte variant character
        // matches no case and produces an error text.
        char kind = longCode ? character[0] : 0;
        switch (code) {
        case '$': result += "$"; break;
        case 'A': result += m_pDocInfo ? m_pDocInfo->GetAuthor() : CString(); break;
        case 'N': result += GetTitle(); break;
        case 'P': result += m_pPersonal ? m_pPersonal->GetName() : CString(); break;
        case 'R':
            if (kind == 'c')
                result += IntegerText(m_revision.GetRevisionCount());
            else if (kind == 'm')
                result += m_revision.IsModified() ? "M" : " ";
            else
                result += CodeError("$R", character);
            break;
        case 'W':
            // When there is no current view option, $W expands to nothing.
            if (const VViewOption* option = m_viewOptions.GetCurrentOption())
                result += option->GetName();
            break;
        case 'Y': result += YearCode(kind, m_dateFirstEntry, m_dateLastEntry, "$Y", character); break;
        case 'y': result += YearCode(kind, m_dateFirstSelected, m_dateLastSelected, "$y", character); break;
        // Without personal data $a expands to -1.
        case 'a': result += IntegerText(m_pPersonal ? m_pPersonal->GetAge() : -1); break;
        default: result += CodeError("$", character); break;
        }
        // "$Yd" advances 2 + 1 = 3 bytes, and "$N" advances 1 + 1 = 2, because for short codes the
        // character is the code.
        pos += (longCode ? 2 : 1) + character.size();
    }
    return result;
}

// ---- derived values

void CKiroDoc::UpdateEntryDateRange()
{
    // The range starts inverted, so any entry narrows it. The first date never moves past today,
    // and with no entries the last date stays in 1962, before the first.
    m_dateFirstEntry = VDate::Today();
    m_dateLastEntry = VDate(1, 1, kNoEntriesYear);
    // Sports are indexed from 1; slot 0 of m_pEntryLists is not read.
    for (int sport = 1; sport < kSportTypes; ++sport) {
        const VEntryList* list = m_pEntryLists[sport];
        if (list->IsEmpty())
            continue;
        if (list->GetFirstDate().GetDate() < m_dateFirstEntry)
            m_dateFirstEntry = list->GetFirstDate().GetDate();
        if (list->GetLastDate().GetDate() > m_dateLastEntry)
            m_dateLastEntry = list->GetLastDate().GetDate();
    }
}

void CKiroDoc::UpdateSelectionDates()
{
    // With no biking entries or no selection, the previous selected dates are left as they were.
    if (m_bikingEntries.IsEmpty() || m_wSelCount[VEntry::SportBiking] == 0)
        return;
    const VBaseDate* first = m_bikingEntries.GetFirstSelected(TRUE);
    const VBaseDate* last = m_bikingEntries.GetFirstSelected(FALSE);
    // The dates change only when both ends are found.
    if (first && last) {
        m_dateFirstSelected = first->GetDateTime().GetDate();
        m_dateLastSelected = last->GetDateTime().GetDate();
    }
}

void CKiroDoc::UpdateCheckpointFlags()
{
    CWaitCursor wait;
    // Every flag is cleared first, so sports outside kCheckpointSports, and sports whose
    // checkpoints are gone, read FALSE.
    std::fill(std::begin(m_bHasCheckpoints), std::end(m_bHasCheckpoints), FALSE);
    for (int sport : kCheckpointSports) {
        const VEntryList* list = m_pEntryLists[sport];
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            if (VEntryList::EntryAt(list->GetNext(pos))->HasCheckPoints()) {
                // The flag array is indexed from 0 for sport 1. The scan of a sport stops at its
                // first entry with checkpoints.
                m_bHasCheckpoints[sport - 1] = TRUE;
                break;
            }
        }
    }
}

BOOL CKiroDoc::HasCheckpoints(int sportType) const
{
    // An out-of-range sport returns FALSE instead of indexing the array.
    return sportType >= 1 && sportType < kSportTypes && m_bHasCheckpoints[sportType - 1];
}

void CKiroDoc::UpdateObjectLastUse()
{
    m_bikes.UpdateLastUse(&m_bikingEntries, TRUE);
    m_shoes.UpdateLastUse(&m_runningEntries, TRUE);
    m_skis.UpdateLastUse(&m_skiingEntries, TRUE);
    // These serve several sports: the first list one of them uses starts it afresh.
    VKiroObjectList* shared[] = {&m_trails, &m_trainings, &m_roadConditions, &m_ratings, &m_weather};
    for (VKiroObjectList* objects : shared) {
        // TRUE is passed until one call returns nonzero; after that, later sports get FALSE.
        BOOL first = TRUE;
        for (int sport = 1; sport < kSportTypes; ++sport)
            if (objects->UpdateLastUse(m_pEntryLists[sport], first))
                first = FALSE;
    }
}

void CKiroDoc::UpdateUserValueUseCounts()
{
    for (int sport = 1; sport < kSportTypes; ++sport) {
        const VEntryList* list = m_pEntryLists[sport];
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            const VEntry* entry = VEntryList::EntryAt(list->GetNext(pos));
            const auto& references = entry->GetUserValues();
            // Each reference adds one, so an entry referencing a value twice counts twice, and
            // unknown ids are skipped. The counts are only increased here.
            for (INT_PTR i = references.GetSize() - 1; i >= 0; --i)
                if (VUserValue* value = m_userValues.GetByID(references[i].GetId()))
                    value->AddRefCount(1);
        }
    }
}

BOOL CKiroDoc::IsEmpty() const
{
    const VBaseList* lists[] = {
        &m_bikes,        &m_ratings,        &m_trails,          &m_trainings,      &m_roadConditions,
        &m_weather,      &m_userObjects,    &m_trailSections,   &m_computers,      &m_equipmentTypes,
        &m_equipment,    &m_tireTypes,      &m_tires,           &m_wheels,         &m_monitors,
        &m_maintEntries, &m_maintSchedules, &m_fitness,         &m_goals,          &m_events,
        &m_generalNotes, &m_accountClasses, &m_accounts,        &m_reports,        &m_entryViews,
        &m_holidays,     &m_dailyFeelings,
    };
    for (const VBaseList* list : lists)
        if (!list->IsEmpty())
            return FALSE;
    for (int sport = 1; sport < kSportTypes; ++sport)
        if (!m_pEntryLists[sport]->IsEmpty())
            return FALSE;
    // With two built-in types and two types present, the database counts as empty; a third type,
    // personal data or document info makes it non-empty.
    return m_maintTypes.GetCount() <= m_nBuiltInMaintTypes && !m_pPersonal && !m_pDocInfo;
}

// ---- maintenance

XRuleContext CKiroDoc::GetRuleContext()
{
    XRuleContext context;
    context.computers = &m_computers;
    context.equipment = &m_equipment;
    context.monitors = &m_monitors;
    context.wheels = &m_wheels;
    context.selectGroups = &m_entryGroups;
    context.ratings = &m_ratings;
    context.trails = &m_trails;
    context.bikes = &m_bikes;
    context.tires = &m_tires;
    context.tireTypes = &m_tireTypes;
    return context;
}

XEquipmentLists CKiroDoc::GetEquipmentContext()
{
    XEquipmentLists lists;
    lists.equipment = &m_equipment;
    lists.types = &m_equipmentTypes;
    lists.computers = &m_computers;
    lists.wheels = &m_wheels;
    lists.preWarning = 1;
    return lists;
}

void CKiroDoc::OnAutomaticEvents(CDocument* document, int event, VBase* object, int objectKind, LPCTSTR text)
{
    // A document that is not a CKiroDoc, or one with automatic maintenance generation off, gets no
    // entry.
    auto* doc = dynamic_cast<CKiroDoc*>(document);
    if (!doc || !doc->m_setup.IsOption(VSetup::OptGenerateMaintenance))
        return;
    // Computer-data events use the computer type; every other event uses the gearing type.
    WORD typeId = event == eventComputerData ? doc->m_wComputerMaintType : doc->m_wGearingMaintType;
    const VMaintType* type = doc->m_maintTypes.GetByID(typeId);

    auto entry = std::make_unique<VMaintEntry>();
    entry->SetTypeID(typeId, 0);
    // An explicit object kind wins, then the type's kind, then the general kind when the id names
    // no type.
    entry->SetObjectKind(objectKind != 0 ? objectKind : type ? type->GetObjectKind() : MaintKindGeneral);
    entry->SetDateTime(MaintNow());
    entry->SetObjectID(object ? object->GetID() : 0);
    entry->SetDescription(text ? text : "Auto-generated maintenance entry");

    int checking = (int)KiroApp().GetProfileInt("Options", "AutoEvents", kAutoEventsAsk);
    if (checking == kAutoEventsDrop || checking == kAutoEventsAsk) {
        bool duplicate = false;
        // The scan stops at the first match.
        for (POSITION pos = doc->m_maintEntries.GetHeadPosition(); pos && !duplicate;) {
            const VMaintEntry* other = VMaintEntryList::EntryAt(doc->m_maintEntries.GetNext(pos));
            // A bike and a wheel may share an id: the kind tells the objects apart.
            duplicate = other->GetTypeID(0) == typeId && other->GetObjectKind() == entry->GetObjectKind() &&
                        other->GetObjectID() == entry->GetObjectID() && other->GetDateTime() == entry->GetDateTime();
        }
        // In ask mode only an explicit Yes keeps the duplicate, and No is the default button; in
        // drop mode it is discarded silently. On return the unique_ptr frees the entry.
        if (duplicate && (checking == kAutoEventsDrop ||
                          KiroApp().MessageBox1(IDS_DUPLICATE_MAINT_ENTRY, "",
                                                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES))
            return;
    }
    // From here the list owns the entry.
    doc->m_maintEntries.Insert(entry.release());
}

void CKiroDoc::ComputeScheduleDue()
{
    XRuleContext rules = GetRuleContext();
    XEquipmentLists equipment = GetEquipmentContext();
    // Only biking gets the equipment lists; the other sports are checked with none, and only when
    // they have entries.
    m_maintSchedules.CheckAll(m_bikingEntries, rules, &equipment);
    for (int sport = VEntry::SportRunning; sport < kSportTypes; ++sport)
        if (!m_pEntryLists[sport]->IsEmpty())
            m_maintSchedules.CheckAll(*m_pEntryLists[sport], rules, nullptr);
}

// Whether the due schedule watches the referenced object: an equipment reference names an
// object attached to the watched equipment item (used by the entry, when one is given).
BOOL CKiroDoc::ScheduleMatches(const VMaintSchedule& schedule, const XMaintObjectRef& reference, WORD entryId) const
{
    // Non-equipment references match only on the same kind and id.
    if (reference.objectKind != MaintKindEquipment)
        return schedule.GetObjectKind() == reference.objectKind && schedule.GetObjectID() == reference.objectId;
    if (schedule.GetObjectKind() != MaintKindEquipment)
        return FALSE;
    const VEquipment* item = m_equipment.GetByID(schedule.GetObjectID());
    // An entryId of 0 accepts the item whatever entry uses it.
    return item && item->FindObject(reference.objectId) >= 0 && (entryId == 0 || item->IsUsedBy(entryId));
}

int CKiroDoc::CountPendingMaintenance(int count, const XMaintObjectRef* references, WORD entryId)
{
    // Due states are reset first so that nothing carries over from an earlier call.
    m_maintSchedules.ResetAll();
    ComputeScheduleDue();
    // Without references the total due count is returned and the selection is left untouched.
    if (count <= 0 || !references)
        return m_maintSchedules.GetDueCount();

    // The selection marks the schedules that match, so the user's own marks are kept aside.
    CWordArray userSelection;
    m_maintSchedules.GetSelectedIDs(userSelection, TRUE, 0);
    int matched = 0;
    for (int i = 0; i < count; ++i) {
        // References with object id 0 are skipped.
        if (references[i].objectId == 0)
            continue;
        for (POSITION pos = m_maintSchedules.GetHeadPosition(); pos;) {
            VMaintSchedule* schedule = VMaintScheduleList::ScheduleAt(m_maintSchedules.GetNext(pos));
            // A schedule already selected is not counted again, so one matched by two references
            // counts once.
            if (!schedule->IsSelected() && schedule->IsDue() && ScheduleMatches(*schedule, references[i], entryId)) {
                schedule->SetSelected(1);
                ++matched;
            }
        }
    }
    // Only when something matched do the unmatched schedules lose their due state, so the offer
    // that follows shows just the matches; with no match every due schedule stays due.
    if (matched > 0) {
        for (POSITION pos = m_maintSchedules.GetHeadPosition(); pos;) {
            VMaintSchedule* schedule = VMaintScheduleList::ScheduleAt(m_maintSchedules.GetNext(pos));
            if (!schedule->IsSelected())
                schedule->ResetDue();
        }
    }
    // The user's selection is put back. The count returned is the number of matched schedules: two
    // references matching three schedules give 3.
    m_maintSchedules.SelectByIDs(userSelection);
    return matched;
}

void CKiroDoc::CheckMaintenanceList(CDocument* document, int count, const XMaintObjectRef* references,
                                    BOOL reportNone, const VDateTime* time, WORD entryId)
{
    auto* doc = dynamic_cast<CKiroDoc*>(document);
    if (!doc)
        return;
    if (doc->CountPendingMaintenance(count, references, entryId) > 0) {
        if (doc->OfferDueSchedules(time))
            doc->SetModifiedAndRedraw(TRUE);
    } else if (reportNone) {
        KiroApp().MessageBox1(IDS_NO_RECORDS_FOUND, "pending schedule maintenances", MB_ICONWARNING);
    }
}

// A schedule restarts from the moment its maintenance was logged, else from now. It is marked
// done here once: the entry logged for it leaves the schedules alone.
BOOL CKiroDoc::OfferDueSchedules(const VDateTime* time)
{
    // The log is not shown: it lends its entry editor and its accounting to each schedule.
    DlgCtrlMaintenanceEntries entries;
    entries.SetDocument(this);
    // Clearing the marks before the viewer opens means only what the user marks now is handled.
    m_maintSchedules.ClearMarks();
    DlgViewScheduleMaintenance viewer;
    viewer.SetDocument(this);
    // Cancel handles nothing and returns FALSE.
    if (viewer.DoModal() != IDOK)
        return FALSE;
    // This is the restart time when no entry is added.
    VDateTime done = MaintNow();
    BOOL handled = FALSE;
    for (POSITION pos = m_maintSchedules.GetHeadPosition(); pos;) {
        VMaintSchedule* schedule = VMaintScheduleList::ScheduleAt(m_maintSchedules.GetNext(pos));
        if (!schedule->IsDue() || !schedule->IsMarked())
            continue;
        if (viewer.IsAddingRecords())
            if (const VMaintEntry* entry = entries.AddFromSchedule(*schedule, time))
                done = entry->GetDateTime();
        // Each handled schedule is marked done before it restarts from the chosen time.
        schedule->MarkDone();
        schedule->Restart(done);
        handled = TRUE;
    }
    // Recorded: the marks have served.
    m_maintSchedules.ClearMarks();
    return handled;
}

void CKiroDoc::RunStartupChecks()
{
    if (m_setup.IsOption(VSetup::OptCheckScheduleOnLoad))
        CheckMaintenanceList(this, 0, nullptr, FALSE, nullptr, 0);
    else
        ComputeScheduleDue();
    // Events are checked whichever branch ran.
    CheckForEvents(this, FALSE);
}

void CKiroDoc::CheckInternalSetting()
{
    // The values are saved only when the profile switch is nonzero.
    if (KiroApp().GetProfileInt("Kiro", "InternalSetting", 0) != 0 && m_values.IsModified())
        SetModified();
}
