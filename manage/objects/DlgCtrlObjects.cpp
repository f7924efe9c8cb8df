/*
 * Connects the objects manager to a document and runs the property sheet that creates or edits one
 * catalogue object. SetDocument copies every list pointer and the three static document functions.
 * GetList then picks the list of the current type and works out the sport masks that use counting
 * reads. EditObject builds a sheet whose pages follow m_nType and narrows the list's selection to
 * the object's sport while the sheet runs, putting the old selection back afterwards. It writes
 * the attribute page's values into the object only on OK. For a trail it takes the stored
 * composition out of the section use counts before the sheet, then either counts the edited
 * composition on OK or restores a snapshot on Cancel; on OK NotifyTrailChange passes a changed
 * length or altitude on to the document.
 */
#include "manage/objects/DlgCtrlObjects.h"

#include <memory>
#include <utility>
#include <vector>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VRating.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "entryedit/DlgSheetEntry.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/VBike.h"
#include "equipment/VShoe.h"
#include "equipment/VTrail.h"
#include "equipment/VTraining.h"
#include "equipment/VUserObject.h"
#include "equipment/VWeather.h"
#include "log/VUserSport.h"
#include "manage/objects/DlgPageAttributes.h"
#include "manage/objects/DlgPageObjectBike.h"
#include "manage/objects/DlgPageObjectGeneral.h"
#include "manage/objects/DlgPageObjectSimple.h"
#include "manage/objects/DlgPageObjectTrail.h"
#include "manage/objects/DlgPageObjectTraining.h"
#include "manage/objects/DlgPageProperty.h"
#include "manage/objects/ObjectSheetIds.h"

namespace objects_manager_detail {

// A change of a trail's length or altitude up to this share of the new value is no change.
constexpr float kTrailChangeShare = 0.005f;

// The use counts of every trail section, to give them back after a cancelled sheet.
class UseCountSnapshot {
public:
    // A null section list gives an empty snapshot, so Restore does nothing; EditObject passes null
    // for every object that is not a trail.
    explicit UseCountSnapshot(VTrailSectionList* sections)
    {
        if (!sections)
            return;
        for (POSITION pos = sections->GetHeadPosition(); pos;) {
            VTrailSection* section = VTrailSectionList::SectionAt(sections->GetNext(pos));
            // Records each section with its use count as it stands when the snapshot is taken.
            m_counts.emplace_back(section, section->GetUseCount());
        }
    }
    // For each section, passes AddUse whether the count is still below the recorded one, and stops
    // only once the two are equal. For example, recorded 3 and now 1: AddUse(TRUE) runs until the
    // count reads 3.
    void Restore() const
    {
        for (const auto& [section, count] : m_counts)
            while (section->GetUseCount() != count)
                section->AddUse(section->GetUseCount() < count);
    }

private:
    std::vector<std::pair<VTrailSection*, int>> m_counts;
};

} // namespace objects_manager_detail

using namespace objects_manager_detail;

// The base receives the dialog resource and the shared ManagerSetup description (list id, columns,
// store key); every input stays null until SetDocument or the opener fills it.
DlgCtrlObjects::DlgCtrlObjects(CWnd* parent) : CKiroManageDialog(IDD_OBJECTS, ManagerSetup(), parent) {}

// Must run before the dialog opens, because GetList, use counting and the sheet all read these
// pointers.
void DlgCtrlObjects::SetDocument(CKiroDoc* doc)
{
    m_pBikes = &doc->GetBikeList();
    m_pTrails = &doc->GetTrailList();
    m_pTrainings = &doc->GetTrainingList();
    m_pRatings = &doc->GetRatingList();
    m_pWeather = &doc->GetWeatherList();
    m_pRoadConditions = &doc->GetRoadConditionList();
    m_pShoes = &doc->GetShoeList();
    m_pSkis = &doc->GetSkiList();
    m_pUserObjects = &doc->GetUserObjectList();
    // Slot 0 is never filled and keeps its null initializer; sports 1 to 14 fill slots 1 to 14.
    for (int sport = 1; sport < kSportSlots; ++sport)
        m_pEntryLists[sport] = doc->GetEntryList(sport);
    m_pEntryOptions = &doc->GetEntryOptionList();
    m_pEquipment = &doc->GetEquipmentList();
    m_pGoals = &doc->GetGoalList();
    m_pReports = &doc->GetReportTemplateList();
    m_pComputers = &doc->GetComputerList();
    m_pEntryGroups = &doc->GetSelectList();
    m_pTrailSections = &doc->GetTrailSectionList();
    m_pAccounts = &doc->GetAccountList();
    m_pMonitors = &doc->GetMonitorList();
    m_pMaintTypes = &doc->GetMaintTypeList();
    m_pDefaultProperties = &doc->GetDefaultPropertyList();
    m_pValues = &doc->GetValueList();
    m_pPersonal = doc->GetPersonalInfo();
    m_pSetup = &doc->GetSetup();
    // The document functions are stored as plain function pointers. NotifyTrailChange and
    // AfterStore call them with m_pDocument as the first argument.
    m_pfnUpdateAltitudeData = &CKiroDoc::UpdateAltitudeData;
    m_pfnUpdateDistanceData = &CKiroDoc::UpdateDistanceData;
    m_pfnAutomaticEvents = &CKiroDoc::OnAutomaticEvents;
    m_pDocument = doc;
}

// OnInitDialog then skips reading type and sport from the value store, and SaveState writes
// nothing back.
void DlgCtrlObjects::PresetType(int objectType, int sport)
{
    m_nType = objectType;
    m_nSport = sport;
    m_bPresetType = TRUE;
}

// Called before each use of the list, so the masks always follow the current m_nType and m_nSport.
VKiroObjectList* DlgCtrlObjects::GetList()
{
    VKiroObjectList* list = ListOfType(m_nType);
    WORD mask = 0;
    // Masks hold one bit per sport, with bit n standing for sport n, as CountUse tests it. Here
    // 0x0002 is sport 1's bit, 0x000E covers sports 1 to 3, and ratings take every bit.
    switch (m_nType) {
    case ObjectTypeBike: mask = 0x0002; break;
    case ObjectTypeRating: mask = 0xFFFF; break;
    case ObjectTypeWeather: mask = 0x000E; break;
    case ObjectTypeShoe: mask = 0x0004; break;
    case ObjectTypeSki: mask = 0x0008; break;
    default: break;
    }
    const int type = m_nType;
    m_bPerSport = !(type == ObjectTypeBike || type == ObjectTypeRating || type == ObjectTypeWeather ||
                    type == ObjectTypeShoe || type == ObjectTypeSki);
    // For a per-sport type only the current sport counts: sport 3 gives mask 0x0008.
    if (m_bPerSport)
        mask = (WORD)(1u << m_nSport);
    m_wUseMask = mask;
    // Zero when there is no setup or the option is off; Refill then marks every object with 0.
    m_wUseCountMask = m_pSetup && m_pSetup->IsOption(VSetup::OptShowReferenceCount) ? mask : 0;
    // Without a list: a log entry and an error box, and, once the window exists, the dialog ends
    // as cancelled.
    if (!list) {
        KiroApp().LogResource(LOG_ERROR, IDS_LIST_NOT_FOUND, "object");
        InternalError("GetList", "List not found", TRUE);
        if (GetSafeHwnd())
            EndDialog(IDCANCEL);
    }
    return list;
}

VEntryList* DlgCtrlObjects::GetTrainingList(int sport)
{
    // Slot 0 and sports above 14 are refused with a log entry; a valid slot may still hold null.
    if (sport < 1 || sport >= kSportSlots) {
        KiroApp().LogResource(LOG_ERROR, IDS_LIST_NOT_FOUND, "training");
        return nullptr;
    }
    return m_pEntryLists[sport];
}

CString DlgCtrlObjects::TypeText() const
{
    // User types take their name from the user object list; every other type looks up the kinds
    // string table, giving an empty text when the table has no item for it.
    if (m_nType >= ObjectTypeFirstUser && m_nType <= ObjectTypeLastUser && m_pUserObjects)
        return m_pUserObjects->GetTypeName(m_nType);
    VStringTbl types(IDS_TBL_OBJECT_KINDS);
    LPCTSTR text = types.GetItem(m_nType);
    return text ? CString(text) : CString();
}

BOOL DlgCtrlObjects::AreCheckpointsAllowed(int sport)
{
    // The built-in sports from biking to skiing always allow checkpoints; user sports ask their
    // definition.
    if (sport >= VEntry::SportBiking && sport <= VEntry::SportSkiing)
        return TRUE;
    if (sport < CKiroDoc::kFirstUserSport || sport >= kSportSlots)
        return FALSE;
    // A missing list or one that is not a user list casts to null and gives FALSE.
    auto* entries = dynamic_cast<VEntryUserList*>(GetTrainingList(sport));
    return entries && entries->GetSport().TestFlag(VUserSport::fieldCheckpoints);
}

void DlgCtrlObjects::CarryComposition(VKiroObject& to, const VKiroObject& from)
{
    auto* target = dynamic_cast<VTrail*>(&to);
    auto* source = dynamic_cast<const VTrail*>(&from);
    // Copies only the topography, only between two distinct trails; any other pair is left as it
    // is.
    if (target && source && target != source)
        target->GetTopography().Assign(source->GetTopography());
}

INT_PTR DlgCtrlObjects::EditObject(VKiroObject* object, int edit)
{
    // All pages live on the stack for the whole call whether or not they are added, so they
    // outlast DoModal; bikePage is read after the sheet whatever the type.
    DlgSheetEntry sheet("Object", GetSafeHwnd() ? this : nullptr, 0);
    DlgPageObjectGeneral generalPage;
    DlgPageObjectBike bikePage;
    DlgPageObjectTrail trailPage;
    DlgPageObjectTraining trainingPage;
    DlgPageObjectWeightlifting weightPage;
    DlgPageObjectRating ratingPage;
    DlgPageObjectWeather weatherPage;
    DlgPageObjectRoad roadPage;
    DlgPageObjectShoe shoePage;
    DlgPageObjectSki skiPage;
    DlgPageAttributes attributesPage;
    DlgPageProperty propertyPage;

    // A null object is logged and counted as cancelled before the list or its selection is
    // touched.
    if (!object) {
        KiroApp().LogResource(LOG_ERROR, IDS_INVALID_DATA_POINTER, static_cast<const void*>(nullptr));
        return IDCANCEL;
    }
    VKiroObjectList* list = GetList();
    if (!list)
        return IDCANCEL;
    // The name check looks at the objects of the edited object's sport only.
    CWordArray selection;
    // Saves the selected IDs so SelectByIDs at the end can restore what SelectBySport replaces.
    list->GetSelectedIDs(selection, FALSE, 0);
    list->SelectBySport(object->GetSport());

    const CString typeText = TypeText();
    generalPage.m_pObject = object;
    generalPage.m_pList = list;
    generalPage.m_strTypeText = typeText;
    generalPage.m_pSetup = m_pSetup;
    generalPage.m_bShowPriority = list->IsPriorityOrder();
    sheet.AddPage(&generalPage);
    CString title = edit ? "Edit " : "New ";
    CString lower = typeText;
    lower.MakeLower();
    sheet.SetTitle(title + lower);

    // Stays null for every other type and decides the use-count and notification steps below.
    VTrail* trail = nullptr;
    float oldAltitude = 0;
    float oldLength = 0;
    switch (m_nType) {
    case ObjectTypeBike:
        bikePage.m_pBike = dynamic_cast<VBike*>(object);
        sheet.AddPage(&bikePage);
        break;
    case ObjectTypeTrail:
        trail = dynamic_cast<VTrail*>(object);
        trailPage.m_pTrail = trail;
        trailPage.m_pRoadConditions = m_pRoadConditions;
        trailPage.m_pSections = m_pTrailSections;
        trailPage.m_pValues = m_pValues;
        trailPage.m_pSetup = m_pSetup;
        trailPage.m_bCheckpointsAllowed = AreCheckpointsAllowed(object->GetSport());
        sheet.AddPage(&trailPage);
        break;
    case ObjectTypeTraining:
        // Weight training has a page of its own instead of the training page.
        if (m_nSport == VEntry::SportWeight) {
            weightPage.m_pType = dynamic_cast<VWeightTraining*>(object);
            sheet.AddPage(&weightPage);
        } else {
            trainingPage.m_pTraining = dynamic_cast<VTraining*>(object);
            trainingPage.m_pPersonal = m_pPersonal;
            trainingPage.m_pValues = m_pValues;
            trainingPage.m_pSetup = m_pSetup;
            sheet.AddPage(&trainingPage);
        }
        break;
    case ObjectTypeRating:
        ratingPage.m_pObject = dynamic_cast<VRating*>(object);
        sheet.AddPage(&ratingPage);
        break;
    case ObjectTypeWeather:
        weatherPage.m_pObject = dynamic_cast<VWeather*>(object);
        sheet.AddPage(&weatherPage);
        break;
    case ObjectTypeRoadCondition:
        roadPage.m_pObject = dynamic_cast<VRoadCondition*>(object);
        sheet.AddPage(&roadPage);
        break;
    case ObjectTypeShoe:
        shoePage.m_pObject = dynamic_cast<VShoe*>(object);
        sheet.AddPage(&shoePage);
        break;
    case ObjectTypeSki:
        skiPage.m_pObject = dynamic_cast<VSki*>(object);
        sheet.AddPage(&skiPage);
        break;
    default:
        break;   // the user types have no page of their own
    }

    // A stored trail's composition stops counting while it is edited; OK counts the one the
    // trail then holds, Cancel gives every section its count back.
    const UseCountSnapshot useCounts(trail ? m_pTrailSections : nullptr);
    // The old raw values are kept for NotifyTrailChange. A new trail (edit 0) is not counted yet,
    // so nothing is taken out of the counts.
    if (trail) {
        oldAltitude = trail->GetRawAccAltitude();
        oldLength = trail->GetRawLength();
        if (edit && m_pTrailSections)
            m_pTrailSections->AdjustUseCounts(trail->GetTopography(), FALSE);
    }

    // The attribute page works on a copy of the active periods, so Cancel leaves the object's own
    // periods untouched.
    auto periods = std::make_unique<VAttribute>(object->GetActivePeriods());
    attributesPage.m_pAttribute = periods.get();
    attributesPage.m_nSelectable = periods->GetAttribute(VAttribute::kindSelectable);
    attributesPage.m_nDisabled = periods->IsDisabled();
    sheet.AddPage(&attributesPage);
    propertyPage.m_pObject = object;
    sheet.AddPage(&propertyPage);

    const INT_PTR result = sheet.DoModal();
    if (result == IDOK) {
        // The copy is stored first, then the page's selectable and disabled values overwrite those
        // two kinds.
        object->SetAttribute(*periods);
        object->GetActivePeriods().SetAttribute(attributesPage.m_nSelectable, VAttribute::kindSelectable);
        object->GetActivePeriods().SetAttribute(attributesPage.m_nDisabled, VAttribute::kindActive);
    }
    // OK counts the composition the trail now holds. Cancel restores the snapshot, which also
    // undoes the removal made before the sheet.
    if (trail) {
        if (result == IDOK) {
            if (m_pTrailSections)
                m_pTrailSections->AdjustUseCounts(trail->GetTopography(), TRUE);
            NotifyTrailChange(*trail, oldAltitude, oldLength);
        } else {
            useCounts.Restore();
        }
    }
    // Read after every run, OK or not; AfterStore acts on it only when the edit is stored.
    m_bGearingChanged = bikePage.IsGearingChanged();
    if (m_bGearingChanged)
        m_bChanged = TRUE;
    // Puts back the selection saved before SelectBySport.
    list->SelectByIDs(selection);
    return result;
}

void DlgCtrlObjects::NotifyTrailChange(VTrail& trail, float oldAltitude, float oldLength)
{
    // The shown count is 0 while the settings hide the counts: the entries are counted here.
    if (trail.GetID() == 0 || CountUse(trail, m_wUseMask) <= 0)
        return;
    // A change must exceed 0.5 % of the new value: with a new length of 20, an old length of 19.95
    // is no change, while 19.8 is.
    if (m_pfnUpdateAltitudeData && DiffersByMore(trail.GetRawAccAltitude(), oldAltitude, kTrailChangeShare))
        m_pfnUpdateAltitudeData(m_pDocument, oldAltitude, &trail);
    if (m_pfnUpdateDistanceData && DiffersByMore(trail.GetRawLength(), oldLength, kTrailChangeShare))
        m_pfnUpdateDistanceData(m_pDocument, oldLength, &trail);
}
