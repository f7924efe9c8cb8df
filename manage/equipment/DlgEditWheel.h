// "Wheel information": one wheel's name, description, class, circumference, side, switches, hub
// gearing and (for a wheel the user built) spoke data. LoadRecord before the run, StoreRecord
// after OK. Three changes take effect at once: the bike loses the wheel when OK switched the
// wheel's side, the hub gearing when OK was given, and the spoke data when the spoke length
// calculator ended with OK.
#pragma once

#include "afx/afx_coll.h"
#include "amsedit/AMSEdit.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroNoteEdit.h"

class VBike;
class VWheel;
class VWheelList;

class DlgEditWheel : public CKiroDialog {
public:
    explicit DlgEditWheel(CWnd* parent = nullptr);

    // The other wheels, for the name check.
    VWheelList* m_pWheels = nullptr;

    // The wheel and the bike it is mounted on (null for none).
    void LoadRecord(VWheel* wheel, VBike* bike);
    // The edited values into the wheel, which is stamped.
    void StoreRecord();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnSide();
    afx_msg void OnUserMade();
    afx_msg void OnHubGearing();
    afx_msg void OnSpokes();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateEnabling();
    float ReadCircumference() const;

    VWheel* m_pWheel = nullptr;
    VBike* m_pBike = nullptr;
    CString m_strName;
    CString m_strDescription;
    BOOL m_bDisabled = FALSE;
    BOOL m_bUserMade = FALSE;
    int m_nClass = 0;
    int m_nPosition = 1;
    float m_fCircumference = 0;
    // The hub gearing edited in this run, written into the wheel by OK.
    BOOL m_bHubEdited = FALSE;
    WORD m_wHubId = 0;
    CArray<float> m_hubRatios;

    CComboBox m_class;
    CAMSNumericEdit m_circumference;
    CKiroNoteEdit m_description;
};
