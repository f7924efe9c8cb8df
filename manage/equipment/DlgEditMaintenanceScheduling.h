// "Edit maintenance scheduling": one maintenance schedule's name, object, maintenance type, start,
// scheduling type with its interval, growth and limit, pre-warning and value-override rules.
//
// The opener hands it the document's lists (SetDocument does it all), loads the schedule, runs
// it, stores only after IDOK, and reads AreTypesChanged whatever the result:
//
//     DlgEditMaintenanceScheduling editor(this);
//     editor.SetDocument(document);
//     editor.LoadSchedule(schedule);          // a new schedule has id 0
//     if (editor.DoModal() == IDOK)
//         editor.StoreSchedule();             // the schedule changes only here
//     if (editor.AreTypesChanged())
//         ...                                 // a maintenance type was made from here; it stays
//
// A new schedule is shown and stored in the document's distance unit; a stored one keeps its
// own. The override rules are edited on a working list that the schedule takes over only in
// StoreSchedule, so Cancel keeps its rules whatever was done to them here.
#pragma once

#include "core/VDate.h"
#include "core/VSetup.h"
#include "log/VRuleSet.h"
#include "ui/CKiroDialog.h"
#include "ui/CLabel.h"
#include "ui/CRangeEdit.h"
#include "ui/CTimeEdit.h"
#include "ui/KiroDateTimeCtrl.h"
#include "amsedit/AMSEdit.h"

class CKiroDoc;
class VAccountClassList;
class VBaseList;
class VMaintSchedule;
class VMaintTypeList;

class DlgEditMaintenanceScheduling : public CKiroDialog {
public:
    // The maintenance object kinds, 0 (General, which schedules do not use) to 7.
    static constexpr int kKinds = 8;

    explicit DlgEditMaintenanceScheduling(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run
    // For the rule policy editor; without it the rules cannot be edited.
    CKiroDoc* m_pDocument = nullptr;
    VAccountClassList* m_pAccountClasses = nullptr;
    // "Create new maintenance type..." inserts into it.
    VMaintTypeList* m_pMaintTypes = nullptr;
    // The objects of each kind, by kind (bikes, wheels, tires, cyclo-computers, heart rate
    // monitors, skis, equipment); none for General.
    VBaseList* m_pObjectLists[kKinds] = {};
    // Every input from the document; the settings are copied.
    void SetDocument(CKiroDoc* doc);
    // The settings are the editor's own copy; set it before LoadSchedule.
    void SetSetup(const VSetup& setup) { m_setup = setup; }

    // Takes the schedule into the working state; after the inputs, before DoModal.
    void LoadSchedule(VMaintSchedule* schedule);
    // Writes the working state into the schedule; only after IDOK.
    void StoreSchedule();
    // A maintenance type was created (or its associations changed) from this dialog.
    BOOL AreTypesChanged() const { return m_bTypesChanged; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnObjectKindChanged();
    afx_msg void OnObjectChanged();
    afx_msg void OnMaintTypeChanged();
    afx_msg void OnSchedulingChanged();
    afx_msg void OnDateChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnNameChanged();
    afx_msg void OnPreWarning();
    afx_msg void OnEveryDistanceLeft();
    afx_msg void OnEveryTimeLeft();
    afx_msg void OnNewMaintType();
    afx_msg void OnReset();
    afx_msg void OnViewIntervals();
    afx_msg void OnEditRules();
    afx_msg void OnDeleteRules();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsNew() const;
    BOOL IsMetric() const;
    void FillObjects();
    void FillMaintTypes();
    void FillSchedulingTypes();
    void UpdateIntervalControls();
    void UpdatePreWarning();
    void UpdateRuleButtons();
    void ShowProgress();
    CString ObjectText(const VBase& object, int kind) const;
    BOOL IsObjectUsable(VBase& object, int kind) const;
    int RulePresetSport() const;
    void FocusControl(UINT id);
    // The message with its insert, and the focus on the field at fault.
    void Refuse(UINT message, LPCTSTR what, UINT focus);
    void ClearRules();

    VMaintSchedule* m_pSchedule = nullptr;
    VSetup m_setup;
    CString m_strName;
    int m_nObjectKind = 1;
    int m_nType = 0;
    WORD m_wObjectId = 0;
    WORD m_wMaintTypeId = 0;
    float m_fEvery = 0;
    float m_fUntilEvery = 0;
    float m_fIncrease = 0;
    // The interval of "At date, repeat" as typed.
    CString m_strDays;
    // The stored pre-warning, in the shown unit.
    float m_fWarning = 0;
    BOOL m_bProtected = FALSE;
    BOOL m_bPreWarning = FALSE;
    VDateTime m_start;
    VDateTime m_startLoaded;
    VRuleSetList m_rules{VRuleSetList::kindOverride};
    BOOL m_bRulesChanged = FALSE;
    BOOL m_bRulesDeleted = FALSE;
    BOOL m_bResetRequested = FALSE;
    BOOL m_bTypesChanged = FALSE;
    // The until-every box takes the first every value the user leaves.
    BOOL m_bAutoFill = TRUE;
    int m_nRepetitions = 12;
    int m_nWarning = 1;

    CEdit m_name;
    CComboBox m_objectKinds;
    CComboBox m_objects;
    CComboBox m_maintTypes;
    CComboBox m_schedulingTypes;
    KiroDateTimeCtrl m_date;
    CAMSNumericEdit m_everyDistance{9, 1};
    CAMSNumericEdit m_untilDistance{9, 1};
    CAMSNumericEdit m_increase{9, 1};
    CTimeEdit m_everyTime;
    CTimeEdit m_untilTime;
    CRangeEdit m_repeat;
    CSpinButtonCtrl m_repeatSpin;
    CRangeEdit m_warning;
    CSpinButtonCtrl m_warningSpin;
    CLabel m_nextLabel, m_next, m_missingLabel, m_missing;
};
