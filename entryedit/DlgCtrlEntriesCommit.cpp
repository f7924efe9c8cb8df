// The manager's operations on single entries: the entry object of the sport, the sheet run, the
// commit of an edit or a new entry, and the records that follow the entries (wheels, tires,
// computers, equipment, select groups, objects' last use and user-defined values).
#include <algorithm>
#include <set>
#include <typeinfo>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "entryedit/DlgCtrlEntries.h"
#include "entryedit/DlgConditionalEquipment.h"
#include "entryedit/EntryEditIds.h"
#include "entryedit/DlgPageEntryAttachments.h"
#include "entryedit/DlgHrmDialogs.h"
#include "entryedit/DlgPageEntryCheckpoints.h"
#include "entryedit/DlgPageEntryComputer.h"
#include "entryedit/DlgPageEntryGeneral.h"
#include "entryedit/DlgPageEntryHrm.h"
#include "entryedit/DlgPageEntryNotes.h"
#include "entryedit/DlgPageEntryRacedata.h"
#include "entryedit/DlgPageEntrySelectGroup.h"
#include "entryedit/DlgPageEntryWeightlifting.h"
#include "entryedit/DlgPageUserValue.h"
#include "entryedit/DlgSheetEntry.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VEquipment.h"
#include "equipment/VTire.h"
#include "equipment/VTraining.h"
#include "equipment/VTrail.h"
#include "equipment/VUserObject.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "log/VEntryRunning.h"
#include "log/VEntryWeight.h"
#include "log/VHrmData.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "log/VUserValue.h"

namespace entry_commit_detail {

// The settings' unit selectors the metric flags of a fresh entry follow.
const int kUnitKinds[] = {0, 1, 2, 3, 4, 6};
// A biking entry's ODO distance may differ from its distance field by this many times the field
// before it is noted.
constexpr float kOdoDifferenceFactor = 5.0f;

} // namespace entry_commit_detail

using namespace entry_commit_detail;

// ---- the entry object

VEntry* DlgCtrlEntries::CreateEntryObject(VEntry* source, BOOL copyAll)
{
    VEntry* entry = nullptr;
    // The concrete class follows m_nSport, not the source's class. Any sport outside the five
    // built-in ones gets a VEntryUser that carries the sport number and the current user sport's
    // field flags, or 0 when there is no user sport. The caller owns the returned object;
    // EditEntry holds it in a unique_ptr.
    switch (m_nSport) {
    case VEntry::SportBiking: entry = new VEntryBiking; break;
    case VEntry::SportRunning: entry = new VEntryRunning; break;
    case VEntry::SportSkiing: entry = new VEntrySkiing; break;
    case VEntry::SportSwimming: entry = new VEntrySwimming; break;
    case VEntry::SportWeight: entry = new VEntryWeight; break;
    default: {
        auto* user = new VEntryUser;
        user->SetSportType(m_nSport);
        user->Clear();
        user->SetFieldFlags(m_pUserSport ? m_pUserSport->GetFlags() : 0);
        entry = user;
    }
    }
    // Stays FALSE when there is no source or when the copy throws. Either case leads to the unit
    // setup below.
    BOOL copied = FALSE;
    if (source) {
        try {
            if (copyAll)
                entry->CopyValues(*source);
            else
                entry->CopyDefaults(*source);
            copied = TRUE;
            // The flags are set again after the copy, so a user entry ends with the current user
            // sport's field flags whatever the copy left in them.
            if (auto* user = dynamic_cast<VEntryUser*>(entry); user && m_pUserSport)
                user->SetFieldFlags(m_pUserSport->GetFlags());
        } catch (const std::bad_cast& failure) {
            // A failed cast during the copy is reported, and the function still returns the new
            // entry, uncopied. EditEntry's typeid check then catches a copy of the wrong class.
            KiroApp().MessageBoxCaptioned(KiroApp().LogResource(LOG_ERROR, IDS_FAILED_TO, failure.what()),
                                          MB_ICONERROR);
        }
    }
    // Only an entry that copied nothing takes its metric flags from the settings, one per selector
    // in kUnitKinds. A copied entry keeps the flags the copy gave it.
    if (!copied) {
        const VSetup& setup = m_pDoc->GetSetup();
        for (int kind : kUnitKinds)
            entry->SetMetric(kind, setup.GetUnit(kind));
    }
    return entry;
}

// ---- user-defined values

int DlgCtrlEntries::AddDefaultUserValues(VEntry* entry)
{
    // Defaults are added only to a new entry (ID 0). A stored entry gets nothing, and the result
    // is 0.
    if (entry->GetID() != 0)
        return 0;
    int added = 0;
    VUserValueList& values = m_pDoc->GetUserValueList();
    for (POSITION pos = values.GetHeadPosition(); pos;) {
        VUserValue* value = VUserValueList::ValueAt(values.GetNext(pos));
        // A value is added only if it is used by this sport, marked required and not disabled.
        if (!value->IsUsedBySport(m_nSport) || !value->TestOption(VUserValue::optRequired) ||
            value->TestOption(VUserValue::optDisabled))
            continue;
        VUserValRef reference;
        reference.SetId(value->GetID());
        // The reference still waits for the user's confirmation.
        reference.SetUnset(TRUE);
        // The start value is the definition's default when optDefault is set, and otherwise 0.
        // Either way it goes through the definition's FromDouble.
        reference.SetValue(value->FromDouble(value->TestOption(VUserValue::optDefault) ? value->GetDefaultValue() : 0));
        entry->GetUserValues().Add(reference);
        ++added;
    }
    // The result is the number of references appended to the entry.
    return added;
}

int DlgCtrlEntries::CountUsedUserValues(VEntry* entry)
{
    // Stored entries count 0, so only a new entry can have OK held back by RunEntrySheet.
    if (entry->GetID() != 0)
        return 0;
    int count = 0;
    const auto& references = entry->GetUserValues();
    for (INT_PTR i = 0; i < references.GetSize(); ++i) {
        // A reference whose definition is no longer in the list yields null and is not counted.
        const VUserValue* value = m_pDoc->GetUserValueList().GetByID(references[i].GetId());
        // Counts references the user has not confirmed yet whose definition is required. Any
        // nonzero count makes RunEntrySheet disable OK.
        if (references[i].IsUnset() && value && value->TestOption(VUserValue::optRequired))
            ++count;
    }
    return count;
}

void DlgCtrlEntries::CountUserValueUse(VEntry* entry, int amount)
{
    // amount is signed. EditEntry takes the entry's uses off with -1 before the sheet and adds
    // them back with +1 after, so the values the entry holds at the end are counted once.
    m_pDoc->GetUserValueList().CountEntryUses(*entry, amount);
}

void DlgCtrlEntries::CopyLastWeightZones(VEntry* entry)
{
    VEntryList& list = *m_pDoc->GetEntryList(VEntry::SportWeight);
    // Walks the weight-lifting list from its tail, whatever the sport of the given entry. The
    // first entry found with at least one zone supplies them all. If none has zones, nothing is
    // added.
    for (POSITION pos = list.GetTailPosition(); pos;) {
        const VEntry* last = VEntryList::EntryAt(list.GetPrev(pos));
        const VHrmArray& zones = last->GetZones();
        if (zones.GetSize() == 0)
            continue;
        for (INT_PTR i = 0; i < zones.GetSize(); ++i) {
            const auto* zone = static_cast<const VHrmData*>(zones[i]);
            auto* copy = new VHrmData;
            // Only the lower and upper limits are carried over, each into a new VHrmData that the
            // entry's zone array receives.
            copy->SetLimits(zone->GetLimit(FALSE), zone->GetLimit(TRUE));
            entry->GetZones().Add(copy);
        }
        return;
    }
}

// ---- the sheet

BOOL DlgCtrlEntries::RunEntrySheet(VEntry* entry, int copyMode)
{
    // State the pages share during this run: whether OK is allowed, the chosen computer, whether
    // HRM zones or objects changed, and the refresh callback.
    XEntrySheetValues shared;
    // The puncture hand-over is reset on every run so nothing from an earlier sheet leaks in. Its
    // entry is null for non-biking entries, and that null is what leaves out the computer and
    // puncture pages.
    m_puncture = XPunctureHandOver{};
    m_puncture.entry = dynamic_cast<VEntryBiking*>(entry);
    const VEntryOptions* options = m_pDoc->GetEntryOptionList().GetByID((WORD)m_nSport);
    const BOOL isNew = entry->GetID() == 0;
    // The default date applies only to new entries whose sport options ask for it. The date comes
    // from the selected date or from today; the entry's time of day is kept.
    if (isNew && options && options->TestFlag(VEntryOptions::FlagDefaultDate)) {
        const VDate date =
            options->GetDateSource() == VEntryOptions::DateSelected ? m_selectedDate : VDate::Today();
        entry->SetDateTime(VDateTime(date, entry->GetDateTime().GetTime()));
    }
    // For a sport named "Biking" a new entry gets the title "New biking training".
    CString title = isNew ? "New " : "Edit ";
    CString sport = m_pDoc->GetSportName(m_nSport);
    sport.MakeLower();
    title += sport + " training";

    // The sheet is parented to this control only when the control has a window.
    DlgSheetEntry sheet(title, GetSafeHwnd() ? this : nullptr);
    // PSH_NOAPPLYNOW removes the Apply button, so the only way out is OK or Cancel.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // The sheet reads OK permission through this pointer. The user value page gets the same
    // pointer below and can change it while the sheet is open.
    sheet.m_pOkAllowed = &shared.okAllowed;
    DlgPageEntryGeneral general;
    general.m_pDoc = m_pDoc;
    general.m_nSport = m_nSport;
    general.m_pUserSport = m_pUserSport;
    general.m_pEntry = entry;
    general.m_pShared = &shared;
    general.SetCopyMode(copyMode);
    // Weight lifting has its Workouts page in place of General.
    DlgPageEntryWeightlifting workouts;
    // A weight entry gets the Workouts page. The general page is then never added, and its wheel
    // and tire answers stay unused.
    if (auto* weight = dynamic_cast<VEntryWeight*>(entry)) {
        workouts.m_pDoc = m_pDoc;
        workouts.m_pEntry = weight;
        workouts.m_pShared = &shared;
        workouts.SetCopyMode(copyMode);
        sheet.AddPage(&workouts);
    } else {
        sheet.AddPage(&general);
    }
    DlgPageEntryComputer computerPage;
    // The computer page is added only for biking entries.
    if (m_puncture.entry) {
        computerPage.m_pDoc = m_pDoc;
        computerPage.m_pEntry = m_puncture.entry;
        computerPage.m_pShared = &shared;
        computerPage.SetCopyMode(copyMode);
        sheet.AddPage(&computerPage);
    }
    DlgPageEntryPuncture puncturePage;
    // The puncture page is added only for a new biking entry and only when at least one tire
    // exists. It writes into m_puncture and reads the computer the other pages chose.
    if (m_puncture.entry && isNew && m_pDoc->GetTireList().GetCount() > 0) {
        puncturePage.m_pHandOver = &m_puncture;
        puncturePage.m_ppComputer = &shared.computer;
        puncturePage.SetCopyMode(copyMode);
        sheet.AddPage(&puncturePage);
    }
    DlgPageEntryHrm hrmPage;
    // The HRM page needs at least one monitor. A user sport must also have the fieldHrm flag; a
    // built-in sport must be numbered below SportFirstUser.
    if (m_pDoc->GetMonitorList().GetCount() > 0 &&
        (m_pUserSport ? m_pUserSport->TestFlag(VUserSport::fieldHrm) : m_nSport < VEntry::SportFirstUser)) {
        hrmPage.m_pDoc = m_pDoc;
        hrmPage.m_nSport = m_nSport;
        hrmPage.m_pEntry = entry;
        hrmPage.m_pShared = &shared;
        hrmPage.SetCopyMode(copyMode);
        sheet.AddPage(&hrmPage);
    }
    // The flag is set after the pages got the entry but before DoModal, so every page sees it when
    // it opens.
    if (isNew)
        entry->SetFlag(VEntry::FlagNoHrmData, TRUE);
    DlgPageEntryNotes notes;
    notes.m_pEntry = entry;
    notes.SetCopyMode(copyMode);
    sheet.AddPage(&notes);
    DlgPageEntryCheckpoints checkpoints;
    // Checkpoints are offered for user sports with fieldCheckpoints and for built-in sports
    // numbered up to SportSkiing.
    if (m_pUserSport ? m_pUserSport->TestFlag(VUserSport::fieldCheckpoints) : m_nSport <= VEntry::SportSkiing) {
        checkpoints.m_pDoc = m_pDoc;
        checkpoints.m_nSport = m_nSport;
        checkpoints.m_pEntry = entry;
        checkpoints.SetCopyMode(copyMode);
        sheet.AddPage(&checkpoints);
    }

    // Select groups: the sheet shows the groups of the entry, or the default ones of a new entry.
    VSelectList& groups = m_pDoc->GetSelectList();
    // Selection is document-wide state that UpdateSelectGroups reads later. It is cleared first so
    // that only the groups chosen for this entry end up selected.
    groups.SelectAll(FALSE);
    const BOOL defaults = isNew && options && options->TestFlag(VEntryOptions::FlagAddToDefaultGroups);
    for (POSITION pos = groups.GetHeadPosition(); pos;) {
        VSelectGroup* group = VSelectList::GroupAt(groups.GetNext(pos));
        // Rule-based groups are never offered, because UpdateSelectGroups sets their membership
        // from the rules.
        if (group->GetSportType() != m_nSport || group->TestFlag(VSelectGroup::flagRuleBased))
            continue;
        // A new entry with the default-groups option starts in the default groups. A stored entry
        // starts in the groups that hold its ID. A new entry without the option starts in none.
        if (defaults ? group->TestFlag(VSelectGroup::flagDefault) : (!isNew && group->IsMember(entry->GetID())))
            group->SetSelected(TRUE);
    }
    DlgPageEntrySelectGroup groupPage;
    groupPage.m_pGroups = &groups;
    groupPage.m_pValues = &m_pDoc->GetValueList();
    groupPage.m_pSetup = &m_pDoc->GetSetup();
    groupPage.m_pEntry = entry;
    // The page writes m_bApplySelectGroups. UpdateSelectGroups reads it to decide whether to first
    // remove the entry from this sport's groups.
    groupPage.m_pApply = &m_bApplySelectGroups;
    groupPage.m_pModified = &m_bModified;
    groupPage.SetCopyMode(copyMode);
    sheet.AddPage(&groupPage);
    DlgPageUserValue userValuePage;
    // The user value page is added only when at least one definition is used by this sport.
    if (m_pDoc->GetUserValueList().GetSportCount(m_nSport) > 0) {
        userValuePage.m_nSport = m_nSport;
        userValuePage.m_pDefinitions = &m_pDoc->GetUserValueList();
        userValuePage.m_pReferences = &entry->GetUserValues();
        userValuePage.m_bStored = !isNew;
        userValuePage.m_pStore = &m_pDoc->GetValueList();
        userValuePage.m_pOkAllowed = &shared.okAllowed;
        sheet.AddPage(&userValuePage);
        // OK starts disabled while required values are unconfirmed. The page re-enables it through
        // the pointer it shares with the sheet.
        if (CountUsedUserValues(entry) > 0)
            shared.okAllowed = FALSE;
    }
    DlgPageEntryRacedata racePage;
    // Race data is offered for the built-in sports from SportBiking to SportSwimming and for user
    // sports with fieldResults.
    if ((m_nSport >= VEntry::SportBiking && m_nSport <= VEntry::SportSwimming) ||
        (m_pUserSport && m_pUserSport->TestFlag(VUserSport::fieldResults))) {
        racePage.m_pEntry = entry;
        racePage.SetCopyMode(copyMode);
        sheet.AddPage(&racePage);
    }
    DlgPageEntryAttachments attachmentsPage;
    // This may add nothing when the database has no folder yet.
    AddAttachmentsPage(sheet, attachmentsPage, entry, copyMode);

    const int objectType = m_pUserSport ? m_pUserSport->GetObjectType() : 0;
    // A stored user-sport entry's object reference is taken off its type count while the sheet
    // runs. Example: count 3 becomes 2; Cancel restores 3, and OK adds 1 back for whatever object
    // the entry holds then.
    const BOOL countsObject = m_pUserSport && !isNew && entry->GetObjectId(objectType);
    if (countsObject)
        m_pDoc->GetUserObjectList().AdjustTypeRefCount(objectType, -1);

    // The rows hold the objects of the last fill, and the list behind the sheet may be painted
    // while it is open: it is filled again before anything can read an object "Objects..."
    // deleted. What was deleted stays deleted after Cancel too.
    shared.objectsChanged = [this] {
        // The callback may run after the control's window is gone, so the refresh happens only
        // while a window exists.
        if (GetSafeHwnd())
            Refresh();
    };
    const BOOL accepted = sheet.DoModal() == IDOK;
    // Objects edited through the sheet mark the document modified even when the entry itself is
    // cancelled.
    if (shared.objectsEdited)
        m_bModified = TRUE;
    // Both flags are cleared so that a cancelled or non-biking run leaves no wheel or tire update
    // pending. An accepted biking run sets them again below.
    m_bUpdateWheelUsage = m_bUpdateTireUsage = FALSE;
    if (!accepted) {
        if (countsObject)
            m_pDoc->GetUserObjectList().AdjustTypeRefCount(objectType, 1);
        return FALSE;
    }

    entry->SetCount(1);
    if (m_pUserSport && entry->GetObjectId(objectType))
        m_pDoc->GetUserObjectList().AdjustTypeRefCount(objectType, 1);
    // With no computer chosen, the entry is flagged as having none. Nothing here clears the flag
    // when a computer is chosen.
    if (!shared.computer)
        entry->SetFlag(VEntry::FlagNoComputer, TRUE);
    if (auto* ride = dynamic_cast<VEntryBiking*>(entry)) {
        if (!ride->TestFlag(VEntry::FlagNoComputer)) {
            // These notices are only informational; the entry is committed anyway.
            if (ride->GetOdo(FALSE) == 0 && ride->GetOdo(TRUE) == 0)
                KiroApp().MessageBox1(IDS_BOTH_ODO_ZERO, "", MB_ICONINFORMATION);
            const float distance = ride->GetRawDistance();
            // The ODO distance is taken in the units of selector 0, the same selector the raw
            // distance follows.
            const float odoDistance = ride->GetOdoDistance(ride->IsMetric(0));
            if (DiffersByMore(distance, odoDistance, kOdoDifferenceFactor))
                KiroApp().MessageBox1(IDS_ODO_DISTANCE_DIFFERS, "", MB_ICONINFORMATION);
        }
        if (general.m_nUpdateWheelUsage || general.m_nUpdateTireUsage) {
            m_bUpdateWheelUsage = general.m_nUpdateWheelUsage;
            m_bUpdateTireUsage = general.m_nUpdateTireUsage;
            // Only a new ride fills in missing puncture odometer readings (0 or less), taking the
            // ride's GetOdo(TRUE) value for front and back alike.
            if (isNew) {
                if (m_puncture.frontOdo <= 0)
                    m_puncture.frontOdo = ride->GetOdo(TRUE);
                if (m_puncture.backOdo <= 0)
                    m_puncture.backOdo = ride->GetOdo(TRUE);
            }
        }
    }
    // The zones are checked against the training for new entries, or when the HRM page changed
    // them.
    CheckZoneGoals(entry, options, isNew || shared.hrmChanged);
    return TRUE;
}

void DlgCtrlEntries::AddAttachmentsPage(DlgSheetEntry& sheet, DlgPageEntryAttachments& page, VEntry* entry,
                                        int copyMode)
{
    // Paths are kept relative to the database folder, which a database never saved lacks.
    if (m_pDoc->GetSetup().GetDatabaseDirectory().IsEmpty())
        return;
    // The page keeps pointers into the entry and the settings, so both must outlive the sheet.
    page.m_pAttachments = &entry->GetAttachments();
    page.m_pSetup = &m_pDoc->GetSetup();
    page.SetCopyMode(copyMode);
    sheet.AddPage(&page);
}

void DlgCtrlEntries::CheckZoneGoals(VEntry* entry, const VEntryOptions* options, BOOL zonesChanged)
{
    const WORD trainingId = entry->GetObjectId(ObjectTypeTraining);
    // The check needs all of the following: the option, a positive HRM total time, a training
    // object on the entry, and changed zones.
    if (!options || !options->TestFlag(VEntryOptions::FlagCheckHrmAgainstTraining) || entry->GetHrmTotalTime() <= 0 ||
        trainingId == 0 || !zonesChanged)
        return;
    // The object is cast without a check, on the assumption that the training list holds only
    // VTraining objects.
    auto* training = static_cast<VTraining*>(m_pDoc->GetTrainingList().FindByID(trainingId));
    // A missing training, or one whose zone goals are disabled, shows no dialog.
    if (!training || training->IsZoneGoalDisabled())
        return;
    DlgHrmChecker checker(GetSafeHwnd() ? this : nullptr);
    checker.m_pEntry = entry;
    checker.m_pTraining = training;
    checker.DoModal();
}

// ---- edit of a stored entry

BOOL DlgCtrlEntries::EditEntry(VEntry* entry)
{
    // The sheet works on a copy, so Cancel leaves the entry as it was.
    std::unique_ptr<VEntry> copy(CreateEntryObject(entry, TRUE));
    // The copy's class follows m_nSport, so a mismatch with the entry's class shows up here. It is
    // reported and the entry stays untouched; the unique_ptr frees the copy.
    if (!copy || typeid(*copy) != typeid(*entry)) {
        KiroApp().MessageBoxCaptioned(KiroApp().LogResource(LOG_ERROR, IDS_FAILED_TO, "copy the training entry"),
                                      MB_ICONERROR);
        return FALSE;
    }
    // With the stored ID on the copy, the sheet treats it as an existing entry rather than a new
    // one.
    copy->SetID(entry->GetID());
    // Which attachment of the copy stands for which of the entry.
    std::map<VObjectAttachment*, VObjectAttachment*> origins;
    // Attachments are paired by position, and the walk stops at the end of the shorter list.
    for (POSITION mine = entry->GetAttachments().GetHeadPosition(), theirs = copy->GetAttachments().GetHeadPosition();
         mine && theirs;) {
        VObjectAttachment* copied = copy->GetAttachments().GetNext(theirs);
        VObjectAttachment* original = entry->GetAttachments().GetNext(mine);
        // The sheet shows when each was created.
        copied->CopyRevision(*original);
        origins[copied] = original;
    }

    CountUserValueUse(entry, -1);
    const BOOL accepted = RunEntrySheet(copy.get(), 0);
    // Opening a file is no edit of the entry: the count stays after Cancel too.
    for (POSITION pos = copy->GetAttachments().GetHeadPosition(); pos;) {
        VObjectAttachment* shown = copy->GetAttachments().GetNext(pos);
        if (auto origin = origins.find(shown); origin != origins.end())
            origin->second->AddOpenCount(shown->GetOpenCount());
    }
    if (accepted) {
        const WORD id = entry->GetID();
        auto* ride = dynamic_cast<VEntryBiking*>(entry);
        // The bike and both tire IDs are captured before the commit so that equipment changes can
        // be detected afterwards.
        WORD oldBike = 0, oldTires[2] = {};
        if (ride) {
            oldBike = ride->GetBikeID();
            oldTires[0] = ride->GetTireId(TRUE);
            oldTires[1] = ride->GetTireId(FALSE);
            // The wheels that held the ride give it up before the ride's own wheels take it.
            if (m_bUpdateWheelUsage)
                m_pDoc->GetWheelList().ClearUsage(id);
        }
        // The IDs of wheels that list this ride are collected in wheel-list order. The same walk
        // after the commit makes the vector comparison meaningful.
        std::vector<WORD> oldWheels;
        for (POSITION pos = m_pDoc->GetWheelList().GetHeadPosition(); pos;) {
            VUsageObject* wheel = VUsageObjectList::UsageAt(m_pDoc->GetWheelList().GetNext(pos));
            if (wheel->IsUsedBy(id))
                oldWheels.push_back(wheel->GetID());
        }
        // The objects the entry used before count for their last use as well as the new ones.
        RememberObjectIds(entry);
        CommitEdit(*entry, *copy, origins);
        RememberObjectIds(entry);
        UpdateObjectsLastUse();
        // The commit may have changed the date, so the entry is moved to its place in the list.
        GetList()->RepositionEntry(entry);
        // existing is TRUE so that rule-based groups drop the entry and apply their rules to it
        // again.
        UpdateSelectGroups(entry, TRUE);
        if (ride) {
            UpdateComputerUsage(entry);
            UpdateWheelAndTireUsage(entry, TRUE);
            std::vector<WORD> newWheels;
            for (POSITION pos = m_pDoc->GetWheelList().GetHeadPosition(); pos;) {
                VUsageObject* wheel = VUsageObjectList::UsageAt(m_pDoc->GetWheelList().GetNext(pos));
                if (wheel->IsUsedBy(id))
                    newWheels.push_back(wheel->GetID());
            }
            // The equipment counts as changed if the bike, the set of wheels or either tire
            // differs.
            const BOOL equipmentChanged = oldBike != ride->GetBikeID() || oldWheels != newWheels ||
                                          oldTires[0] != ride->GetTireId(TRUE) || oldTires[1] != ride->GetTireId(FALSE);
            if (equipmentChanged) {
                // The rebuild drops the conditional items confirmed before: they are asked again.
                m_pDoc->GetEquipmentList().UnmarkEntry(*ride, &m_pDoc->GetEquipmentTypeList());
                MarkEquipment(*ride);
            }
            // i is 0 for the front tire and 1 for the back, matching the order of oldTires.
            for (int i = 0; i < 2; ++i) {
                const BOOL front = i == 0;
                const WORD oldTire = oldTires[i];
                // A slot is skipped when it had no tire or when its tire did not change.
                if (!oldTire || oldTire == ride->GetTireId(front))
                    continue;
                VTire* tire = m_pDoc->GetTireList().GetByID(oldTire);
                // A missing tire, or a negative puncture reading for this ride, means there is
                // nothing to remove.
                if (!tire || tire->GetPunctureOdo(id) < 0)
                    continue;
                // Users without the novice option lose the old puncture without being asked.
                // Novice users are asked, and only Yes removes it.
                const BOOL remove = !m_pDoc->GetSetup().IsOption(VSetup::OptNoviceUser) ||
                                    KiroApp().MessageBox1(IDS_DELETE_OLD_PUNCTURE, front ? "Front" : "Back",
                                                          MB_YESNO | MB_ICONQUESTION) == IDYES;
                if (remove)
                    tire->RemovePuncture(id);
            }
            ShowStatistics(entry);
        }
        // The document is marked modified only when the edit was accepted.
        m_bModified = TRUE;
    }
    CountUserValueUse(entry, 1);
    return accepted;
}

void DlgCtrlEntries::CommitEdit(VEntry& entry, VEntry& copy,
                                const std::map<VObjectAttachment*, VObjectAttachment*>& origins)
{
    // What the entry held of its lists goes first, so that it ends with exactly the copy's.
    entry.DeleteCheckpoints();
    if (auto* weight = dynamic_cast<VEntryWeight*>(&entry))
        weight->DeleteWorkouts();
    VObjectAttachmentList& attachments = entry.GetAttachments();
    // The original attachments are kept aside before RemoveAll so they can be reused or deleted.
    // CopyValues then fills the list with new attachments.
    std::vector<VObjectAttachment*> originals;
    for (POSITION pos = attachments.GetHeadPosition(); pos;)
        originals.push_back(attachments.GetNext(pos));
    attachments.RemoveAll();
    // Without this, an entry whose copy has no result could keep its old result.
    if (!copy.GetResult())
        entry.SetResult(nullptr);
    entry.CopyValues(copy);
    // An attachment that was there before keeps its creation date and open count.
    POSITION mine = attachments.GetHeadPosition();
    // Walks the new attachments and the copy's attachments side by side. Example: the entry had A
    // and B, and the user deleted A and added C. The new B is replaced by the original B with its
    // new name, the new C stays, and A is deleted below.
    for (POSITION theirs = copy.GetAttachments().GetHeadPosition(); mine && theirs;) {
        POSITION at = mine;
        VObjectAttachment* made = attachments.GetNext(mine);
        auto origin = origins.find(copy.GetAttachments().GetNext(theirs));
        if (origin == origins.end())
            continue;
        VObjectAttachment* original = origin->second;
        original->SetFileName(made->GetFileName());
        original->SetDescription(made->GetDescription());
        attachments.SetAt(at, original);
        // The reused original is taken off the deletion list.
        originals.erase(std::remove(originals.begin(), originals.end(), original), originals.end());
        delete made;
    }
    for (VObjectAttachment* gone : originals)
        delete gone;
    entry.Touch();
}

// ---- a new entry

WORD DlgCtrlEntries::AddEntry(VEntry* entry)
{
    // The totals are taken before the entry is added, so that ShowAddNotices can compare against
    // them.
    const XRideTotals before = RideTotals(entry);
    // The list assigns the ID, which the group and usage updates below need.
    const WORD id = GetList()->AddEntry(entry);
    UpdateSelectGroups(entry, FALSE);
    m_bModified = TRUE;
    if (auto* ride = dynamic_cast<VEntryBiking*>(entry)) {
        // Wheels and tires are updated before equipment marking, because MarkEntry reads the wheel
        // list.
        UpdateWheelAndTireUsage(entry, TRUE);
        UpdateComputerUsage(entry);
        MarkEquipment(*ride);
    }
    ShowAddNotices(entry, before);
    return id;
}

// ---- what follows the entries

void DlgCtrlEntries::UpdateWheelAndTireUsage(VEntry* entry, BOOL after)
{
    auto* ride = dynamic_cast<VEntryBiking*>(entry);
    if (!ride)
        return;
    // With after FALSE, the usage is undone as the pending flags say: the wheels drop the ride and
    // both tire IDs go to 0.
    if (!after) {
        if (m_bUpdateWheelUsage)
            m_pDoc->GetWheelList().ClearUsage(ride->GetID());
        if (m_bUpdateTireUsage) {
            ride->SetTireId(0, TRUE);
            ride->SetTireId(0, FALSE);
        }
        return;
    }
    auto* trail = dynamic_cast<VTrail*>(m_pDoc->FindObject(ObjectTypeTrail, ride->GetTrailId()));
    VBike* bike = m_pDoc->GetBikeList().GetByID(ride->GetBikeID());
    // Without both the trail and the bike, no wheel, tire or puncture is recorded.
    if (!trail || !bike)
        return;
    for (BOOL front : {TRUE, FALSE}) {
        // The trail's flags decide which wheels the ride counts for, front first and then back.
        if (!trail->TestFlag(front ? VTrail::flagFrontWheel : VTrail::flagBackWheel))
            continue;
        VWheel* wheel = m_pDoc->GetWheelList().GetByID(front ? bike->GetFrontWheelID() : bike->GetBackWheelID());
        if (!wheel)
            continue;
        if (m_bUpdateWheelUsage)
            wheel->SetUsage(ride->GetID(), TRUE);
        if (m_bUpdateTireUsage)
            ride->SetTireId(wheel->GetTireID(), front);
        // Punctures from the hand-over go to the tire on the wheel, whatever the update flags say.
        // The recorded reading is the matching front or back odometer value.
        if (front ? m_puncture.frontPunctured : m_puncture.backPunctured)
            if (VTire* tire = m_pDoc->GetTireList().GetByID(wheel->GetTireID()))
                tire->AddPuncture(ride->GetID(), front ? m_puncture.frontOdo : m_puncture.backOdo);
    }
}

void DlgCtrlEntries::MarkEquipment(VEntryBiking& ride)
{
    VEquipmentList& equipment = m_pDoc->GetEquipmentList();
    VEquipmentTypeList& types = m_pDoc->GetEquipmentTypeList();
    // A zero from MarkEntry ends the update here, without the dialog.
    if (equipment.MarkEntry(ride, &types, &m_pDoc->GetWheelList()) == 0)
        return;
    // The items' marks are the dialog's "used"; the user's own marks come back after.
    CWordArray userMarks;
    // The dialog uses the items' selection flags, so the user's own selection is saved first.
    equipment.GetSelectedIDs(userMarks, FALSE, 0);
    CObList& collected = equipment.GetConditionalItems();
    DlgConditionalEquipment dialog(GetSafeHwnd() ? this : nullptr);
    dialog.m_pItems = &collected;
    dialog.m_pTypes = &types;
    dialog.m_wBikeId = ride.GetBikeID();
    dialog.m_pSetup = &m_pDoc->GetSetup();
    // On OK, each selected conditional item records the ride and joins the marked IDs. Cancel
    // records nothing.
    if (dialog.DoModal() == IDOK) {
        for (POSITION pos = collected.GetHeadPosition(); pos;) {
            VEquipment* item = VEquipmentList::EquipmentAt(collected.GetNext(pos));
            if (!item->IsSelected())
                continue;
            item->SetUsage(ride.GetID(), TRUE);
            equipment.GetMarkedIDs().Add(item->GetID());
        }
    }
    // The user's selection is restored whether or not the dialog was accepted.
    equipment.SelectByIDs(userMarks);
}

void DlgCtrlEntries::UpdateComputerUsage(VEntry* entry)
{
    auto* ride = dynamic_cast<VEntryBiking*>(entry);
    if (!ride)
        return;
    VComputerList& computers = m_pDoc->GetComputerList();
    // A ride without a computer clears any computer usage recorded for its ID.
    if (ride->TestFlag(VEntry::FlagNoComputer)) {
        computers.ClearUsage(ride->GetID());
        return;
    }
    // Otherwise the bike's computer records the ride. A bike that is not found changes nothing.
    if (VBike* bike = m_pDoc->GetBikeList().GetByID(ride->GetBikeID()))
        computers.SetUsedBy(ride->GetID(), bike->GetComputerID());
}

void DlgCtrlEntries::UpdateSelectGroups(VEntry* entry, BOOL existing)
{
    VSelectList& groups = m_pDoc->GetSelectList();
    const WORD id = entry->GetID();
    // When the page asks for it, the entry first leaves every group of this sport, so only the
    // groups selected in the sheet hold it afterwards.
    if (m_bApplySelectGroups)
        groups.RemoveEntryFromGroups(id, m_nSport);
    const XRuleContext context = m_pDoc->GetRuleContext();
    for (POSITION pos = groups.GetHeadPosition(); pos;) {
        VSelectGroup* group = VSelectList::GroupAt(groups.GetNext(pos));
        if (group->GetSportType() != m_nSport)
            continue;
        if (group->TestFlag(VSelectGroup::flagRuleBased)) {
            // A stored entry is taken out of a rule-based group before the rules run again, so an
            // entry that no longer matches ends outside it.
            if (existing && group->IsMember(id))
                group->ClearMember(id);
            group->ApplyRulesTo(*entry, context);
        } else if (group->IsSelected()) {
            group->SetMember(TRUE, id);
            NoteChangedGroup(group);
        }
    }
}

void DlgCtrlEntries::NoteChangedGroup(VSelectGroup* group)
{
    const WORD id = group->GetID();
    // Each group ID is noted once, in the order the groups were first touched.
    if (std::find(m_touchedGroups.begin(), m_touchedGroups.end(), id) == m_touchedGroups.end())
        m_touchedGroups.push_back(id);
}

void DlgCtrlEntries::RememberObjectIds(VEntry* entry)
{
    // Every object kind with a nonzero ID on the entry is noted, and each kind and ID pair only
    // once.
    for (int kind = 0; kind < kObjectKinds; ++kind)
        if (WORD id = entry->GetObjectId(kind))
            if (std::find(m_lastUseObjects.begin(), m_lastUseObjects.end(), std::make_pair(kind, id)) ==
                m_lastUseObjects.end())
                m_lastUseObjects.emplace_back(kind, id);
    // Cleared again by UpdateObjectsLastUse, which consumes the list.
    m_bRemembered = TRUE;
}

void DlgCtrlEntries::UpdateObjectsLastUse()
{
    for (auto [kind, id] : m_lastUseObjects) {
        VKiroObject* object = m_pDoc->FindObject(kind, id);
        if (!object)
            continue;
        BOOL reset = TRUE;
        // Sports 1 through kSportTypes-1 are scanned, and sports without a list are skipped. The
        // first list found gets reset TRUE and every later one FALSE.
        for (int sport = 1; sport < kSportTypes; ++sport) {
            VEntryList* list = m_pDoc->GetEntryList(sport);
            if (!list)
                continue;
            object->UpdateLastUse(list, reset);
            reset = FALSE;
        }
    }
    // The list is emptied, so each edit or add remembers its objects afresh.
    m_lastUseObjects.clear();
    m_bRemembered = FALSE;
}
