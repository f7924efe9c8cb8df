/*
 * Implements counting references to a catalogue object, repairing them, and removing the object.
 * CountUse and RepairReferences walk the per-sport entry lists in slots 1 to 14 and skip any slot
 * left null. ReplaceInEntries chooses how to replace ids from the list's concrete type. Delete
 * calls RepairReferences before it clears the list's defaults and destroys the object, so the
 * repair can still read the object's id and, for a trail, its topography. When a setup is given,
 * autosave is suspended around the whole sequence.
 */
#include "equipment/VObjectDeletion.h"

#include "core/VKiroObjectList.h"
#include "core/VSetup.h"
#include "equipment/VComputer.h"
#include "equipment/VEquipment.h"
#include "equipment/VMaintenance.h"
#include "equipment/VMonitor.h"
#include "equipment/VTrail.h"
#include "equipment/VTrailSection.h"
#include "log/VAccount.h"
#include "log/VEntryWeight.h"
#include "log/VGoal.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"

int VObjectDeletion::CountUse(int objectType, WORD id) const
{
    int count = 0;
    // Slot 0 holds no entry list of its own, so counting starts at sport 1; a null slot adds
    // nothing.
    for (int sport = 1; sport < kSportSlots; ++sport)
        if (m_pEntryLists[sport])
            count += m_pEntryLists[sport]->CountObjectUse(objectType, id, FALSE);
    return count;
}

int VObjectDeletion::ReplaceInEntries(VEntryList& entries, int objectType, WORD oldId, WORD newId)
{
    // A weight list is handled here directly because one entry can name the same training type in
    // several exercise lines. The touched flag makes such an entry count once: two lines of type 5
    // replaced by 7 add 1 to changed.
    if (auto* weight = dynamic_cast<VEntryWeightList*>(&entries)) {
        // Its entries name training types in their exercise lines and a rating of their own.
        int changed = 0;
        for (POSITION pos = weight->GetHeadPosition(); pos;) {
            auto* entry = static_cast<VEntryWeight*>(VEntryList::EntryAt(weight->GetNext(pos)));
            BOOL touched = FALSE;
            if (objectType == ObjectTypeTraining) {
                for (POSITION line = entry->GetWorkouts().GetHeadPosition(); line;) {
                    VSingleWorkout* workout = VEntryWeight::WorkoutAt(entry->GetWorkouts().GetNext(line));
                    if (workout->GetTypeId() == oldId) {
                        workout->SetTypeId(newId);
                        touched = TRUE;
                    }
                }
            } else if (objectType == ObjectTypeRating && entry->GetRating() == oldId) {
                entry->SetRating(newId);
                touched = TRUE;
            }
            changed += touched ? 1 : 0;
        }
        // Touch runs at most once per list, and only when at least one entry changed.
        if (changed > 0)
            weight->Touch();
        return changed;
    }
    // With an old id of 0, a user-sport list is left alone and 0 is returned.
    if (auto* user = dynamic_cast<VEntryUserList*>(&entries))
        return oldId != 0 ? user->ReplaceObjectIds(objectType, oldId, newId) : 0;
    // The other lists replace in their selected entries only: select them all for the while.
    CWordArray selected;
    // The ids of the selected entries are kept so that SelectByIDs can put the selection back
    // after ReplaceObjectId.
    entries.GetSelectedIDs(selected, TRUE, 1);
    const int changed = entries.ReplaceObjectId(objectType, oldId, newId);
    entries.SelectByIDs(selected);
    return changed;
}

int VObjectDeletion::RepairReferences(int objectType, const VKiroObject& object, WORD replacement)
{
    const WORD id = object.GetID();
    int changed = 0;
    // Only these entry-list replacements add to the returned count; none of the later steps
    // changes it.
    for (int sport = 1; sport < kSportSlots; ++sport)
        if (m_pEntryLists[sport])
            changed += ReplaceInEntries(*m_pEntryLists[sport], objectType, id, replacement);

    // The dynamic_cast skips the section adjustment when the object is not a VTrail.
    if (objectType == ObjectTypeTrail && m_pTrailSections)
        if (const auto* trail = dynamic_cast<const VTrail*>(&object))
            m_pTrailSections->AdjustUseCounts(trail->GetTopography(), FALSE);
    // A trail whose default road condition is the deleted one takes the replacement, which may be
    // 0.
    if (objectType == ObjectTypeRoadCondition && m_pTrails) {
        for (POSITION pos = m_pTrails->GetHeadPosition(); pos;) {
            auto* trail = static_cast<VTrail*>(VKiroObjectList::ObjectAt(m_pTrails->GetNext(pos)));
            if (trail->GetDefaultRoadCondition() == id)
                trail->SetDefaultRoadCondition(replacement);
        }
    }
    // These calls receive only the old id and never the replacement.
    if (m_pGoals)
        m_pGoals->RemoveReference(objectType, id);
    if (m_tellTemplates)
        m_tellTemplates(objectType, id);
    if (m_pEntryGroups)
        m_pEntryGroups->RemoveObjectFromRules(id, objectType);
    if (m_pEquipment)
        m_pEquipment->RemoveRuleReferences(id, objectType);

    // Bike-only references, each given only the id. Equipment is detached only when both the
    // equipment and the equipment-type lists are set.
    if (objectType == ObjectTypeBike) {
        if (m_pMaintTypes)
            m_pMaintTypes->RemoveObjectAll(id, MaintKindBike);
        if (m_pComputers)
            m_pComputers->RemoveBikeSizes(id);
        if (m_pMonitors)
            m_pMonitors->RemoveBikeCorrections(id);
        if (m_pAccounts)
            m_pAccounts->ClearBike(id);
        if (m_pEquipment && m_pEquipmentTypes)
            m_pEquipment->DetachDeletedObject(VEquipmentType::kindBike, id, *m_pEquipmentTypes);
    }
    return changed;
}

void VObjectDeletion::Delete(VKiroObjectList& list, int objectType, VKiroObject* object, WORD replacement, VSetup* setup)
{
    // Returning before autosave is touched keeps suspension and resumption paired.
    if (!object)
        return;
    if (setup)
        setup->SetAutosaveSuspended(TRUE);
    RepairReferences(objectType, *object, replacement);
    const WORD id = object->GetID();
    // Slot 0 is the one default of a list without defaults per sport.
    for (int sport = 0; sport < kSportSlots; ++sport)
        if (list.GetDefault(sport) == id)
            list.SetDefault(sport, 0);
    // Only a nonzero replacement that is found in the list gets its last use recomputed from every
    // sport's entries, which now name it.
    if (VKiroObject* other = replacement ? list.GetByID(replacement) : nullptr)
        for (int sport = 1; sport < kSportSlots; ++sport)
            if (m_pEntryLists[sport])
                other->UpdateLastUse(m_pEntryLists[sport], FALSE);
    list.Delete(object);
    if (setup)
        setup->SetAutosaveSuspended(FALSE);
}
