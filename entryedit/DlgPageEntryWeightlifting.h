// "Workouts": the first page of the entry sheet for weight lifting, in place of General. It edits
// the entry's date, rating and times and its list of exercise lines (training type, weight, sets,
// repetitions, set time). Lines change in the entry's own list at once: the sheet works on a copy
// or on an entry not yet added, so Cancel loses them with it.
#pragma once

#include <memory>

#include "amsedit/AMSEdit.h"
#include "entryedit/DlgSheetEntry.h"
#include "entryedit/EntryWorkoutsIds.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CRangeEdit.h"
#include "ui/CTimeEdit.h"
#include "ui/KiroDateTimeCtrl.h"

class CKiroDoc;
class VEntryOptions;
class VEntryWeight;
class VKiroObject;
class VKiroObjectList;
class VSingleWorkout;
class VWeightTraining;

class DlgPageEntryWeightlifting : public CEntryPropertyPage {
    DECLARE_DYNAMIC(DlgPageEntryWeightlifting)
public:
    DlgPageEntryWeightlifting();
    ~DlgPageEntryWeightlifting() override;

    // Set by the sheet before the run.
    CKiroDoc* m_pDoc = nullptr;
    VEntryWeight* m_pEntry = nullptr;
    XEntrySheetValues* m_pShared = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnRatingChange();
    afx_msg void OnTrainingChange();
    afx_msg void OnAddToEnd();
    afx_msg void OnAddToTop();
    afx_msg void OnReplace();
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // Property states of the chosen objects.
    enum : int { stateStartTime = 3, stateSleep = 4, stateCalories = 6 };
    // The behaviour the numeric fields add to the kit's defaults.
    static constexpr UINT kFieldFlags = 0xE000;

    VKiroObject* FillObjectCombo(CComboBox& combo, VKiroObjectList& list, WORD currentId, int sport);
    BOOL IsDisabledByObjects(int state) const;
    BOOL Option(int bit) const;
    void ApplyFieldRules();
    void ApplyTrainingRules();
    void UpdateButtons();
    // The fields into the workout being edited (a new one when there is none).
    BOOL ReadWorkout();
    void Add(BOOL atTop);
    void Move(int step);
    void Refill();
    void Enable(std::initializer_list<UINT> ids, BOOL on);
    BOOL Refuse(UINT id);

    VEntryOptions* m_pOptions = nullptr;
    VDateTime m_dateTime;
    VKiroObject* m_pRating = nullptr;
    VWeightTraining* m_pTraining = nullptr;
    VSingleWorkout* m_pSelected = nullptr;
    VSingleWorkout* m_pEditing = nullptr;
    // A workout prepared by an add that failed, owned until it is added.
    std::unique_ptr<VSingleWorkout> m_pFree;
    BOOL m_bCaloriesEnabled = TRUE;
    BOOL m_bWeightMetric = TRUE;
    BOOL m_bWeightsInUse = FALSE;

    KiroDateTimeCtrl m_date;
    CComboBox m_rating, m_training;
    CAMSNumericEdit m_weight, m_calories;
    CRangeEdit m_sets, m_reps;
    CSpinButtonCtrl m_setsSpin, m_repsSpin;
    CTimeEdit m_setTime, m_start, m_sleep, m_exercise, m_total;
    CKiroListCtrl m_list;
    CKiroHelpButton m_helpButton;
};
