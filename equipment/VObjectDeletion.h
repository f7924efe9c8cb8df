// Deleting a catalogue object: how many training entries use it, and the repair of every record
// that refers to it by its 16-bit id (entries of every sport, trails, trail sections, goals,
// select-group and equipment rules, equipment, maintenance types, cyclo-computers, monitors and
// account records) before the object leaves its list. The objects manager asks the user for a
// replacement in between; this part needs no window.
#pragma once

#include <functional>

#include "afx/afx_types.h"

class VAccountList;
class VComputerList;
class VEntryList;
class VEquipmentList;
class VEquipmentTypeList;
class VGoalList;
class VKiroObject;
class VKiroObjectList;
class VMaintTypeList;
class VMonitorList;
class VSelectList;
class VSetup;
class VTrailList;
class VTrailSectionList;

class VObjectDeletion {
public:
    static constexpr int kSportSlots = 15;   // index 0 none, sports 1 to 14

    // The report templates hear of the deleted id (object type, id); the report engine lives
    // above the data model.
    using TemplateNotice = std::function<void(int objectType, WORD id)>;

    // ---- what refers to objects, borrowed; a list left out has nothing to repair
    VEntryList* m_pEntryLists[kSportSlots] = {};
    VTrailList* m_pTrails = nullptr;
    VTrailSectionList* m_pTrailSections = nullptr;
    VGoalList* m_pGoals = nullptr;
    VSelectList* m_pEntryGroups = nullptr;
    VEquipmentList* m_pEquipment = nullptr;
    VEquipmentTypeList* m_pEquipmentTypes = nullptr;
    VMaintTypeList* m_pMaintTypes = nullptr;
    VComputerList* m_pComputers = nullptr;
    VMonitorList* m_pMonitors = nullptr;
    VAccountList* m_pAccounts = nullptr;
    TemplateNotice m_tellTemplates;

    // The training entries of every sport that use the object (a weight-lifting entry counts
    // each exercise line of a training type), whatever their selection flags.
    int CountUse(int objectType, WORD id) const;

    // Gives every reference to the object the replacement (0: none) or drops it, leaves the
    // entries' selection flags as they were, and returns the number of training entries changed.
    int RepairReferences(int objectType, const VKiroObject& object, WORD replacement);

    // The whole deletion once the replacement is known: the repair with autosave suspended, the
    // list's default cleared where it was the object, the replacement's last use brought up to
    // date, and the object removed from the list and destroyed.
    void Delete(VKiroObjectList& list, int objectType, VKiroObject* object, WORD replacement, VSetup* setup);

private:
    // Replaces the id in every entry of the list, whatever its flag; returns the entries changed.
    static int ReplaceInEntries(VEntryList& entries, int objectType, WORD oldId, WORD newId);
};
