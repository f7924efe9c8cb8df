// The trail section editor: the section's name, locations, side file, units and its profile
// points, with the point operations (add, update, delete, start from 0, reverse), the units
// converting every point, the side-file browse, the point imports of "&Import  >>>" (a delimited
// file, or a monitor recording read through the monitor's plug-in), the map of the profile and
// the attachments. It works on the section it is given (the manager's working copy); OK stores
// the fields and marks the profile changed, so that the next save writes it.
#pragma once

#include "afx/afx_coll.h"
#include "amsedit/AMSEdit.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class VMonitorList;
class VSetup;
class VTrailSection;
class VTrailSectionList;
class VValueList;

class DlgEditTrailSection : public CKiroDialog {
public:
    explicit DlgEditTrailSection(CWnd* parent = nullptr);

    // ---- inputs, borrowed
    VTrailSection* m_pSection = nullptr;
    VTrailSectionList* m_pSections = nullptr;
    VMonitorList* m_pMonitors = nullptr;
    VSetup* m_pSetup = nullptr;
    VValueList* m_pValues = nullptr;

    // A unit was changed, a point updated or points deleted (what Cancel asks about).
    BOOL IsModified() const { return m_bModified; }
    BOOL IsUpdating() const { return m_bUpdateMode; }

    BOOL OnInitDialog() override;

    // The commands of "&Import  >>>" besides the monitors' ones.
    void ImportFile();
    // The recording of the monitor with the id, read through its plug-in.
    void ImportRecording(WORD monitorId);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnAddPoint();
    afx_msg void OnEditPoint();
    afx_msg void OnDeletePoints();
    afx_msg void OnStartFromZero();
    afx_msg void OnReverse();
    afx_msg void OnImport();
    afx_msg void OnView();
    afx_msg void OnAttachments();
    afx_msg void OnBrowse();
    afx_msg void OnDistanceUnit();
    afx_msg void OnHeightUnit();
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListKey(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillPoints();
    void UpdateCountLabel();
    void UpdateButtons();
    // The section's unit names in the labels and its units chosen in the lists.
    void ShowUnits();
    // After an import or a read: the units, the list, the buttons.
    void ShowProfile();
    int SelectedPointCount() const;
    // The unit list's choice (item data 1 metric, 0 imperial), -1 for none.
    int ChosenUnit(UINT listId) const;
    void SetUpdateMode(BOOL on);

    BOOL m_bModified = FALSE;
    int m_nSelected = -1;
    BOOL m_bUpdateMode = FALSE;
    // The import pop-up's monitor items: command id to monitor id.
    CMap<UINT, UINT, WORD, WORD> m_monitorCommands;

    CKiroListCtrl m_points;
    CAMSNumericEdit m_distance;
    CAMSNumericEdit m_altitude;
    CLabel m_distanceUnit;
    CLabel m_altitudeUnit;
    CLabel m_count;
    CComboBox m_distanceUnits;
    CComboBox m_heightUnits;
    CKiroHelpButton m_helpButton;
};
