// "Objects": the manager of the catalogue objects that training entries refer to, one object
// type (and, for the types held per sport, one sport) at a time. Its opener sets the inputs below
// before the run and reads the changed flag afterwards. Every object is created and edited in
// one sheet whose pages follow the object's type (EditObject); for a trail the sheet also keeps
// the trail sections' use counts and tells the document when the trail's length or altitude
// changed.
//
// The type chooser offers one row per object type, and per sport for the types held per sport;
// the list shows the chosen list's objects of that sport with their use counts. Besides the
// usual create, copy, edit and delete it keeps each list's default object, the default
// properties of new objects (and applies them to existing ones), the objects' attachments and
// the names of the user-defined object types.
#pragma once

#include <vector>

#include "core/VKiroObject.h"
#include "gui/afxcmn.h"
#include "ui/CAttachmentMenu.h"
#include "ui/CColorButton.h"
#include "ui/CKiroManageDialog.h"
#include "ui/CLabel.h"
#include "ui/KiroDocServices.h"

class CDocument;
class CKiroDoc;
class VAccountList;
class VBase;
class VDefaultProperty;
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

class DlgCtrlObjects : public CKiroManageDialog {
public:
    static constexpr int kSportSlots = 15;   // index 0 none, sports 1 to 14

    // The document's notification after a trail's accumulated altitude or length changed: the
    // document, the old value (in the trail's units) and the trail.
    using TrailChanged = void (*)(CDocument* document, float oldValue, VTrail* trail);
    // The document's automatic maintenance entries: the document, the event (1: gearing data
    // changed), the object, its object kind and a text (null: the default one).
    using AutomaticEvents = AutomaticEventsFn;
    static constexpr int kGearingEvent = 1;

    // One row of the type chooser: its text and (object type << 16) | sport.
    struct TypeRow {
        CString text;
        DWORD data = 0;
        int Type() const { return (int)(data >> 16); }
        int Sport() const { return (int)(data & 0xFFFF); }
    };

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
    CObList* m_pDefaultProperties = nullptr;
    // (the value store, the settings and the maintenance types are the base's m_pValues,
    // m_pSetup and m_pMaintTypes)
    VPersonal* m_pPersonal = nullptr;   // may be absent
    TrailChanged m_pfnUpdateAltitudeData = nullptr;
    TrailChanged m_pfnUpdateDistanceData = nullptr;
    AutomaticEvents m_pfnAutomaticEvents = nullptr;
    CDocument* m_pDocument = nullptr;

    // Every input from the document, with its three notifications.
    void SetDocument(CKiroDoc* doc);

    // Fixes the object type and sport before the run; the value store then neither gives nor
    // keeps them.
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

    BOOL IsChanged() const { return m_bChanged || IsModified(); }

    // The type chooser's rows for the database's sports and user types.
    std::vector<TypeRow> BuildTypeRows();
    // The row of the type and sport (rows without a sport match by type; a user type's row by
    // type alone only when no row has both); -1 for none.
    static int FindTypeRow(const std::vector<TypeRow>& rows, int objectType, int sport);
    // The default-property record of the current type and sport; null for none.
    VDefaultProperty* FindDefaultProperty() const;
    // A new object of the current type and sport, a copy of the source when one is given (a
    // type mismatch is shown and the object stays as made).
    VKiroObject* CreateObject(const VKiroObject* source);

    BOOL OnInitDialog() override;

protected:
    // ---- the manage-dialog base's parts
    VBaseList* GetManagedList() const override;
    // Without a source: a new object with the default properties of its type and sport.
    VBase* NewRecord(const VBase* source) override;
    // As NewRecord, with the stored object's attachments as they are, not new ones.
    VBase* NewWorkingCopy(const VBase& record) override;
    // An edit runs on the working copy, which the stored object takes at once after OK (a type
    // mismatch counts as a cancelled edit); TakeEdited has nothing left to do.
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    void TakeEdited(VBase&, const VBase&) override {}
    BOOL IsShown(const VBase& record) const override;
    int RowImage(const VBase& record) const override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    // The deletion asks and repairs by itself (DlgDeleteObject), so the base's own question and
    // removal never run.
    BOOL ConfirmDelete(VBase& record) override;
    void OnInserted(VBase& record) override;
    void OnEdited(VBase& record) override;
    CString CountText() const override;
    // The base fills the list again after its commands and then updates the buttons: the
    // default object's label and indent go with them.
    void UpdateButtons() override;
    void SaveState() override;

    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnTypeChanged();
    afx_msg void OnRightClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListCustomDraw(NMHDR* header, LRESULT* result);
    afx_msg void OnUseAsDefault();
    afx_msg void OnClearDefault();
    afx_msg void OnDefaultProperty();
    afx_msg void OnApplyDefaultProperty();
    afx_msg void OnAttachments();
    afx_msg void OnUserObjects();
    afx_msg void OnUsePriority();
    afx_msg void OnUsePropertyFilters();
    afx_msg void OnHelpButton();
    DECLARE_MESSAGE_MAP()

private:
    enum Column : int { colName, colPriority, colCreated, colStatus, colCount, colLastUsed, colAttachments };

    // How the manage-dialog base runs this manager.
    static const ManageSetup& ManagerSetup();
    // The list of a type without the side effects of GetList; null for none.
    VKiroObjectList* ListOfType(int objectType) const;
    VKiroObject* SelectedObject() const { return static_cast<VKiroObject*>(GetSelected()); }
    // The current pair from the type chooser's rows (the first row when none matches).
    void SettleType(const std::vector<TypeRow>& rows);
    void FillTypeCombo();
    void BuildColumns();
    // The use counts when due, the rows, the default object's label and indent, the buttons.
    void Refill();
    void ShowDefaultObject();
    // The column a shown column stands for.
    int LogicalColumn(int shown) const { return shown > 0 && !m_bPriorityShown ? shown + 1 : shown; }
    CString CellText(const VKiroObject& object, int column) const;
    // Copies the edited values into the target; FALSE (and 26013 shown) on a type mismatch.
    static BOOL CopyObject(VKiroObject& target, const VKiroObject& source);
    // The object's use by the entries of every sport of the mask.
    int CountUse(const VKiroObject& object, WORD mask) const;
    // After a stored create, copy or edit: the document hears of a changed gearing.
    void AfterStore(VKiroObject& object);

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
    // The sports whose entries use objects of the type, and the same when the settings show the
    // counts (0 otherwise).
    WORD m_wUseMask = 0;
    WORD m_wUseCountMask = 0;
    BOOL m_bChanged = FALSE;
    // The bike sheet's gearing dialog changed the chainwheels (the document hears of it when the
    // edit is stored).
    BOOL m_bGearingChanged = FALSE;
    BOOL m_bPropertyFilter = FALSE;
    BOOL m_bRecount = TRUE;
    BOOL m_bPriorityShown = FALSE;

    CComboBox m_types;
    CLabel m_defaultLabel;
    CColorButton m_applyButton;
    CAttachmentMenu m_attachmentMenu;
};
