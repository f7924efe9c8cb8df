// "Maintenance entry": one maintenance entry's date and time, object (its kind, then one object
// of that kind), the maintenance types done (a list of the types of the kind and the General
// ones, marked with Space or a double click; with associations on only those of the chosen
// object), the odometer reading (for a new bike entry offered from the bike's last ride), the
// cost, the time it took, a description and its select groups. The types' selection flags are
// the marks while it runs. With automatic accounting the cost of a new entry may become an
// account record ("Add accou&nt record"), which the caller makes.
//
// The caller sets the inputs, marks the entry's select groups (kind 2), runs it and after OK
// reads m_fAmount and m_bAddAccount; IsChanged tells whatever the result whether a type or a
// select group was made in it.
#pragma once

#include <memory>
#include <vector>

#include "amsedit/AMSEdit.h"
#include "core/VDate.h"
#include "manage/equipment/MaintObjectLists.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CKiroNoteEdit.h"
#include "ui/CLabel.h"
#include "ui/CTimeEdit.h"
#include "ui/KiroDateTimeCtrl.h"

class VAccountClass;
class VBase;
class VBaseList;
class VAccountClassList;
class VEntryBikingList;
class VMaintEntry;
class VMaintEntryList;
class VMaintType;
class VMaintTypeList;
class VSelectList;
class VSetup;
class VValueList;

class DlgEditMaintenanceEntry : public CKiroDialog {
public:
    static constexpr int kKinds = kMaintObjectKinds;

    explicit DlgEditMaintenanceEntry(CWnd* parent = nullptr);
    ~DlgEditMaintenanceEntry() override;

    // ---- inputs, borrowed for the run
    VMaintEntry* m_pEntry = nullptr;
    VSelectList* m_pGroups = nullptr;
    // The objects of each kind (bikes, wheels, tires, cyclo-computers, monitors, skis,
    // equipment at their kind's index); none for General.
    VBaseList* m_pObjectLists[kKinds] = {};
    VEntryBikingList* m_pRides = nullptr;
    VMaintTypeList* m_pTypes = nullptr;
    VMaintEntryList* m_pEntries = nullptr;
    VAccountClassList* m_pAccountClasses = nullptr;
    VValueList* m_pValues = nullptr;
    VSetup* m_pSetup = nullptr;
    // The calendar opens an entry on its day: the date stays.
    BOOL m_bDateLocked = FALSE;

    // In: the cost shown; out after OK: the cost typed.
    float m_fAmount = 0;
    // Out after OK: "Add accou&nt record" was ticked (never with a cost of 0).
    BOOL m_bAddAccount = FALSE;

    // A type or a select group was made while the editor ran.
    BOOL IsChanged() const { return m_bChanged; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnKindChanged();
    afx_msg void OnObjectChanged();
    afx_msg void OnOdoFocus();
    afx_msg void OnDateKillFocus(NMHDR* header, LRESULT* result);
    afx_msg void OnCreateType();
    afx_msg void OnAddToSelectGroups();
    afx_msg void OnTypesDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnTypesDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnTypesKeyDown(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // One row of the type list: the type, its account class (null for none) and, for a type
    // that shows distances on a chosen bike, how far the bike went since the type was last done.
    struct XUsableType {
        VMaintType* type = nullptr;
        VAccountClass* accountClass = nullptr;
        float distance = 0;
    };

    VBaseList* ObjectsOfKind(int kind) const;
    // The text of an object in the object box.
    CString ObjectText(VBase& object) const;
    BOOL IsObjectListed(VBase& object) const;
    void FillObjects();
    // Offers the types of the working kind; at the start the entry's types are marked first.
    void FillTypes(BOOL initial);
    BOOL IsTypeOffered(const VMaintType& type) const;
    CString TypeText(const XUsableType& row, int column) const;
    void ToggleFocusedType();
    int CountMarkedTypes() const;
    void UpdateAccountControls();
    void UpdateTypeControls();
    void UpdateTypesCount();
    void UpdateGroupsCount();
    void TakeObjectChoice();
    BOOL IsMetric() const;

    KiroDateTimeCtrl m_datePicker;
    CTimeEdit m_time;
    CTimeEdit m_usedTime;
    CComboBox m_kinds;
    CComboBox m_objects;
    CKiroListCtrl m_types;
    CLabel m_typesCount;
    CLabel m_associations;
    CAMSNumericEdit m_odo;
    CAMSNumericEdit m_cost;
    CKiroNoteEdit m_description;
    CKiroHelpButton m_help;
    CImageList m_images;

    std::vector<XUsableType> m_rows;
    int m_nKind = 1;
    VBase* m_pObject = nullptr;
    VDateTime m_dateTime;
    BOOL m_bEntryExists = FALSE;
    BOOL m_bOdoFilling = FALSE;
    BOOL m_bDateHandling = FALSE;
    BOOL m_bDistanceTypes = FALSE;
    BOOL m_bChanged = FALSE;
};
