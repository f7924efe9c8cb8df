// "General": the first page of the entry sheet for every sport but weight lifting. It edits the
// date, the catalogue objects, the times, the distance and the other plain values of the entry,
// takes distance, altitude and road condition from the chosen trail, shows the average speed,
// and checks everything when it is left, where it writes the values into the entry.
#pragma once

#include "amsedit/AMSEdit.h"
#include "entryedit/DlgSheetEntry.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CTimeEdit.h"
#include "ui/CToolTipWnd.h"
#include "ui/KiroDateTimeCtrl.h"
#include "ui/VObjectComboBox.h"

class CKiroDoc;
class VEntry;
class VEntryOptions;
class VKiroObject;
class VKiroObjectList;
class VTrail;
class VUserSport;

class DlgPageEntryGeneral : public CEntryPropertyPage {
    DECLARE_DYNAMIC(DlgPageEntryGeneral)
public:
    DlgPageEntryGeneral();
    ~DlgPageEntryGeneral() override;

    // Set by the sheet before the run.
    CKiroDoc* m_pDoc = nullptr;
    int m_nSport = 1;
    VUserSport* m_pUserSport = nullptr;   // sports 6-14
    VEntry* m_pEntry = nullptr;
    XEntrySheetValues* m_pShared = nullptr;

    // Read by the sheet after OK (biking).
    int m_nUpdateWheelUsage = 1;
    int m_nUpdateTireUsage = 1;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnDateChange(NMHDR* header, LRESULT* result);
    afx_msg void OnObjectFocus();
    afx_msg void OnTrailFocus();
    afx_msg void OnTrainingFocus();
    afx_msg void OnRatingFocus();
    afx_msg void OnRoadFocus();
    afx_msg void OnWeatherFocus();
    afx_msg void OnObjectChange();
    afx_msg void OnTrailChange();
    afx_msg void OnTrainingChange();
    afx_msg void OnRatingChange();
    afx_msg void OnRoadChange();
    afx_msg void OnWeatherChange();
    afx_msg void OnExerciseLeft();
    afx_msg void OnTotalFocus();
    afx_msg void OnDistanceChange();
    afx_msg void OnDistanceLeft();
    afx_msg void OnNoTemperature();
    afx_msg void OnReverse();
    afx_msg void OnObjects();
    DECLARE_MESSAGE_MAP()

private:
    // Whether the sport's entries use a field (a built-in sport: the one the page offers it for).
    BOOL Uses(int userField) const;
    BOOL UsesDistance() const { return Uses(0); }
    BOOL UsesTrail() const;
    BOOL UsesObject() const;
    int ObjectKind() const;
    VKiroObjectList* ObjectList() const;

    void FillObjectCombos();
    VKiroObject* FillObjectCombo(VObjectComboBox& combo, VKiroObjectList& list, WORD currentId, int kind, int sport,
                                 int objectType = -1);
    static VKiroObject* Selected(VObjectComboBox& combo);
    // Whether the properties of the chosen objects resolve state n to "disabled".
    BOOL IsDisabledByObjects(int state) const;
    void SetProperty(int kind, VKiroObject* object);
    void UpdateFieldStates();
    void UpdateRoadAndWeather();
    void ShowTrailMark();
    BOOL CheckTargetZones(BOOL ask);
    void ApplyTrail(BOOL distanceToo);
    float GetTrailAltitude() const;
    void UpdateAverageSpeed();
    void SetDistanceField(float distance);
    void SetExerciseFormat();
    void Enable(std::initializer_list<UINT> ids, BOOL on);
    BOOL IsChecked(UINT id) const { return IsDlgButtonChecked((int)id) == BST_CHECKED; }
    // A refusal: the message's answer was not Yes, or a plain message; the focus goes to the field.
    BOOL Refuse(UINT id);

    VEntryOptions* m_pOptions = nullptr;
    VDateTime m_dateTime;
    VKiroObject* m_pObject = nullptr;
    VTrail* m_pTrail = nullptr;
    VKiroObject* m_pTraining = nullptr;
    VKiroObject* m_pRating = nullptr;
    VKiroObject* m_pRoad = nullptr;
    VKiroObject* m_pWeather = nullptr;
    int m_nObjectKind = 0;
    BOOL m_bCaloriesEnabled = FALSE;
    BOOL m_bAltitudeShown = FALSE;
    BOOL m_bAltitudeEnabled = FALSE;
    BOOL m_bSettingDistance = FALSE;
    BOOL m_bSettingDate = FALSE;
    BOOL m_bDistanceFollowsTrail = TRUE;
    BOOL m_bRoadDefault = TRUE;
    BOOL m_bWeatherDefault = TRUE;
    BOOL m_bDistanceShown = FALSE;

    KiroDateTimeCtrl m_date;
    VObjectComboBox m_object, m_trail, m_training, m_rating, m_road, m_weather;
    CTimeEdit m_start, m_sleep, m_exercise, m_total;
    CAMSNumericEdit m_distance, m_calories, m_altitude, m_maxTemp, m_minTemp;
    CKiroHelpButton m_helpButton;
    CToolTipWnd m_tooltip;
};
