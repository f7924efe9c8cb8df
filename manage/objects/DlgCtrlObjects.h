// "Objects": the manager of the catalogue objects that training entries refer to, one object
// type (and, for the types held per sport, one sport) at a time. Its opener sets the inputs below
// before the run and reads the changed flag afterwards. Every object is created and edited in
// one sheet whose pages follow the object's type (EditObject); for a trail the sheet also keeps
// the trail sections' use counts and tells the document when the trail's length or altitude
// changed.
#pragma once

#include "ui/CKiroDialog.h"

class CDocument;
class CKiroDoc;
class VAccountList;
class VBikeList;
class VComputerList;
class VEntryList;
class VEntryOptionList;
class VEquipmentList;
class VGoalList;
class VKiroObject;
class VKiroObjectList;
class VMaintTypeList;
class VMonitorList;
class VPersonal;
class VRatingList;
class VReportList;
class VRoadConditionList;
class VSelectList;
class VSetup;
class VShoeList;
class VSkiList;
class VTrail;
class VTrailList;
class VTrailSectionList;
class VTrainingList;
class VUserObjectList;
class VValueList;
class VWeatherList;

class DlgCtrlObjects : public CKiroDialog {
public:
    static constexpr int kSportSlots = 15;   // index 0 none, sports 1 to 14

    // The document's notification after a trail's accumulated altitude or length changed: the
    // document, the old value (in the trail's units) and the trail.
    using TrailChanged = void (*)(CDocument* document, float oldValue, VTrail* trail);

    explicit DlgCtrlObjects(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run
    VBikeList* m_pBikes = nullptr;
    VTrailList* m_pTrails = nullptr;
    VTrainingList* m_pTrainings = nullptr;
    VRatingList* m_pRatings = nullptr;
    VWeatherList* m_pWeather = nullptr;
    VRoadConditionList* m_pRoadConditions = nullptr;
    VShoeList* m_pShoes = nullptr;
    VSkiList* m_pSkis = nullptr;
    VUserObjectList* m_pUserObjects = nullptr;
    VEntryList* m_pEntryLists[kSportSlots] = {};
    VEntryOptionList* m_pEntryOptions = nullptr;
    // What deleting an object repairs.
    VEquipmentList* m_pEquipment = nullptr;
    VGoalList* m_pGoals = nullptr;
    VReportList* m_pReports = nullptr;
    VComputerList* m_pComputers = nullptr;
    VSelectList* m_pEntryGroups = nullptr;
    VTrailSectionList* m_pTrailSections = nullptr;
    VAccountList* m_pAccounts = nullptr;
    VMonitorList* m_pMonitors = nullptr;
    VMaintTypeList* m_pMaintTypes = nullptr;
    CObList* m_pDefaultProperties = nullptr;
    VValueList* m_pValues = nullptr;
    VPersonal* m_pPersonal = nullptr;   // may be absent
    VSetup* m_pSetup = nullptr;
    TrailChanged m_pfnUpdateAltitudeData = nullptr;
    TrailChanged m_pfnUpdateDistanceData = nullptr;
    CDocument* m_pDocument = nullptr;

    // Every input from the document, with its two trail notifications.
    void SetDocument(CKiroDoc* doc);

    // Fixes the object type and sport before the run; the value store then keeps them.
    void PresetType(int objectType, int sport);
    int GetObjectType() const { return m_nType; }
    int GetSport() const { return m_nSport; }

    // The object list of the current type; it also settles the per-sport flag and the use-count
    // sport mask. Without one: the log entry, the internal-error box, and null (the dialog, when
    // it runs, closes as cancelled).
    VKiroObjectList* GetList();
    // The training-entry list of sport 1 to 14; null (and a log entry) for any other.
    VEntryList* GetTrainingList(int sport);
    BOOL IsPerSport() const { return m_bPerSport; }
    WORD GetUseCountMask() const { return m_wUseCountMask; }

    // Runs the object sheet on the object (edit: 1 for a working copy of a stored object, 0 for
    // an object not yet stored); IDOK or IDCANCEL (also without an object).
    INT_PTR EditObject(VKiroObject* object, int edit);

    // The working copy of a trail carries the composition of the trail it is made from (the
    // objects' Copy leaves it out); nothing for other objects.
    static void CarryComposition(VKiroObject& to, const VKiroObject& from);

    BOOL IsChanged() const { return m_bChanged; }

private:
    // The type text of the sheet and its messages: the user's name of a user type, else the
    // type's plural name.
    CString TypeText() const;
    // The user sport's checkpoints flag decides for sports 6 to 14.
    BOOL AreCheckpointsAllowed(int sport);
    // After OK: the document offers to carry a changed length or altitude of a trail that
    // entries use into them.
    void NotifyTrailChange(VTrail& trail, float oldAltitude, float oldLength);

    int m_nType = 0;
    int m_nSport = 1;
    BOOL m_bPresetType = FALSE;
    BOOL m_bPerSport = FALSE;
    WORD m_wUseCountMask = 0;
    BOOL m_bChanged = FALSE;
};
