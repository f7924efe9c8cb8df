// "Bike, wheel and tire attachment": bikes, wheels and tires side by side. The user picks a bike,
// the wheel for the chosen side and the tire for that wheel, and confirms each pair with "Update
// bike" and "Update wheel"; an unconfirmed pair is offered again before the choice moves on. The
// wheel list shows the chosen side's wheels that fit the bike's wheel class, the tire list the
// tires whose type fits it. The wheel and tire managers open from here.
//
// The opener sets the lists and services below, runs it and reads IsModified, the two deleted-ids
// arrays and AreEntriesChanged.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CLabel.h"
#include "ui/KiroDocServices.h"

class CDocument;
class CKiroDoc;
class VBike;
class VBikeList;
class VComputerList;
class VEntryBikingList;
class VEquipmentList;
class VEquipmentTypeList;
class VMaintTypeList;
class VMonitorList;
class VSetup;
class VTire;
class VTireList;
class VTireTypeList;
class VTrailList;
class VValueList;
class VWheel;
class VWheelList;

class DlgAttachBike : public CKiroDialog {
public:
    explicit DlgAttachBike(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the last ones only go on to the two managers)
    VBikeList* m_pBikes = nullptr;
    VWheelList* m_pWheels = nullptr;
    VTireList* m_pTires = nullptr;
    VTireTypeList* m_pTireTypes = nullptr;
    VMonitorList* m_pMonitors = nullptr;
    VValueList* m_pValues = nullptr;
    VEntryBikingList* m_pBikingEntries = nullptr;
    VTrailList* m_pTrails = nullptr;
    VSetup* m_pSetup = nullptr;
    VComputerList* m_pComputers = nullptr;
    VMaintTypeList* m_pMaintTypes = nullptr;
    VEquipmentList* m_pEquipment = nullptr;
    VEquipmentTypeList* m_pEquipmentTypes = nullptr;
    CWordArray* m_pDeletedWheels = nullptr;
    CWordArray* m_pDeletedTires = nullptr;
    SelectEntriesFn m_pfnSelectEntries = nullptr;
    AutomaticEventsFn m_pfnAutomaticEvents = nullptr;
    CDocument* m_pDocument = nullptr;

    // Every input from the document but the deleted-ids arrays.
    void SetDocument(CKiroDoc* doc);

    BOOL IsModified() const { return m_bModified; }
    BOOL AreEntriesChanged() const { return m_bEntriesChanged; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnBikeChosen();
    afx_msg void OnWheelChosen();
    afx_msg void OnTireChosen();
    afx_msg void OnFront() { SetSide(TRUE); }
    afx_msg void OnBack() { SetSide(FALSE); }
    afx_msg void OnAllBikes();
    afx_msg void OnAllWheels();
    afx_msg void OnAllTires();
    afx_msg void OnUpdateBike();
    afx_msg void OnClearBike();
    afx_msg void OnUpdateWheel();
    afx_msg void OnClearWheel();
    afx_msg void OnManageWheels();
    afx_msg void OnManageTires();
    DECLARE_MESSAGE_MAP()

private:
    enum InfoKind : int { infoBike, infoWheel, infoTire };

    void FillBikes();
    void FillWheels();
    void FillTires();
    void SelectBike(VBike* bike);
    void SelectWheel(VWheel* wheel);
    void SetSide(BOOL front);
    void SetInfoKind(int kind);
    void UpdateButtons();
    void CheckMonitorCorrection();
    // The id of the bike's wheel on the chosen side, and setting it.
    WORD SideWheelId(const VBike& bike) const;
    void SetSideWheelId(VBike& bike, WORD id);
    // Selects the item that carries the record in the list box (none for null or an unlisted one).
    static void SelectItem(CListBox& box, const void* record);
    // The record the list box's selected item carries, null for none.
    static void* ChosenItem(const CListBox& box);
    // After a manager ran: the wheel and the tire found again by id (none once deleted).
    void FindSelectionAgain(WORD wheelId, WORD tireId);

    CListBox m_bikes;
    CListBox m_wheels;
    CListBox m_tires;
    CLabel m_bikeCount;
    CLabel m_wheelCount;
    CLabel m_tireCount;
    CKiroHelpButton m_help;

    VBike* m_pBike = nullptr;
    VWheel* m_pWheel = nullptr;
    VTire* m_pTire = nullptr;
    BOOL m_bFront = TRUE;
    int m_nClassFilter = 0;
    BOOL m_bBikePending = FALSE;
    BOOL m_bWheelPending = FALSE;
    BOOL m_bAllBikes = FALSE;
    BOOL m_bAllWheels = FALSE;
    BOOL m_bAllTires = FALSE;
    int m_nInfoKind = infoBike;
    BOOL m_bModified = FALSE;
    BOOL m_bEntriesChanged = FALSE;
};
