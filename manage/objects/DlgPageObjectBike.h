// The bike's page of the object editor: brand, model and serial number, wheel class, bike type,
// the wheel that carries the cyclo-computer's sensor, and the chainwheels ("Gearing...").
#pragma once

#include "gui/afxwin.h"
#include "ui/CKiroDialog.h"

class VBike;

class DlgPageObjectBike : public CKiroPropertyPage {
    DECLARE_DYNCREATE(DlgPageObjectBike)
public:
    DlgPageObjectBike();

    // The bike the page edits (borrowed); the sheet builder sets it before the sheet opens.
    VBike* m_pBike = nullptr;
    // Whether "Gearing..." changed the bike's chainwheels (the objects manager notes the change).
    BOOL IsGearingChanged() const { return m_bGearingChanged; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGearing();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_wheelClass;
    CListBox m_bikeType;
    BOOL m_bGearingChanged = FALSE;
};
