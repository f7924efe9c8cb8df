/*
 * Implements the bike page of the object editor. Wheel class and bike type are loaded into their
 * lists once, in OnInitDialog. Brand, model, serial number and the sensor buttons are reloaded
 * from m_pBike each time the page becomes active, and all fields are written back each time it is
 * left, so edits survive switching pages. Without a bike every handler does nothing.
 */
#include "manage/objects/DlgPageObjectBike.h"

#include "core/VStringTblIds.h"
#include "equipment/VBike.h"
#include "manage/equipment/DlgBikeGearing.h"
#include "manage/objects/ObjectPageIds.h"
#include "ui/StringTableItems.h"

IMPLEMENT_DYNCREATE(DlgPageObjectBike, CKiroPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageObjectBike, CKiroPropertyPage)
    ON_BN_CLICKED(IDC_OBJECT_GEARING, OnGearing)
END_MESSAGE_MAP()

DlgPageObjectBike::DlgPageObjectBike() : CKiroPropertyPage(IDD_OBJECT_BIKE) {}

void DlgPageObjectBike::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OBJECT_WHEEL_CLASS, m_wheelClass);
    DDX_Control(pDX, IDC_OBJECT_BIKE_TYPE, m_bikeType);
}

BOOL DlgPageObjectBike::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    FillFromStringTable(m_wheelClass, IDS_TBL_WHEEL_CLASSES);
    // The lists are filled from their string tables first, so the selection indexes below can
    // refer to their rows.
    FillFromStringTable(m_bikeType, IDS_TBL_BIKE_TYPES);
    // A value beyond the table selects nothing, and leaving the page keeps it.
    if (m_pBike) {
        m_wheelClass.SetCurSel(m_pBike->GetWheelClass());
        m_bikeType.SetCurSel(m_pBike->GetBikeType());
    }
    return TRUE;
}

BOOL DlgPageObjectBike::OnSetActive()
{
    CKiroPropertyPage::OnSetActive();
    if (!m_pBike)
        return TRUE;
    SetDlgItemText(IDC_OBJECT_BRAND, m_pBike->GetBrand());
    SetDlgItemText(IDC_OBJECT_MODEL, m_pBike->GetModel());
    SetDlgItemText(IDC_OBJECT_SERIAL, m_pBike->GetSerialNumber());
    CheckRadioButton(IDC_OBJECT_FRONT_WHEEL, IDC_OBJECT_BACK_WHEEL,
                     m_pBike->HasFrontSensor() ? IDC_OBJECT_FRONT_WHEEL : IDC_OBJECT_BACK_WHEEL);
    return TRUE;
}

BOOL DlgPageObjectBike::OnKillActive()
{
    CKiroPropertyPage::OnKillActive();
    if (!m_pBike)
        return TRUE;
    CString text;
    GetDlgItemText(IDC_OBJECT_BRAND, text);
    m_pBike->SetBrand(text);
    GetDlgItemText(IDC_OBJECT_MODEL, text);
    m_pBike->SetModel(text);
    GetDlgItemText(IDC_OBJECT_SERIAL, text);
    m_pBike->SetSerialNumber(text);
    // A list with no selection returns a negative index, which leaves the bike's wheel class or
    // bike type as it was.
    if (int wheelClass = m_wheelClass.GetCurSel(); wheelClass >= 0)
        m_pBike->SetWheelClass(wheelClass);
    if (int bikeType = m_bikeType.GetCurSel(); bikeType >= 0)
        m_pBike->SetBikeType(bikeType);
    // A front-wheel button that is not checked counts as the back wheel.
    m_pBike->SetFrontSensor(IsDlgButtonChecked(IDC_OBJECT_FRONT_WHEEL) ? VBike::sensorFrontWheel : VBike::sensorBackWheel);
    return TRUE;
}

void DlgPageObjectBike::OnGearing()
{
    if (!m_pBike)
        return;
    DlgBikeGearing gearing(this);
    gearing.SetBike(m_pBike);
    // DlgBikeGearing works on the bike itself, so its changes are already in m_pBike when it
    // closes.
    gearing.DoModal();
    // The flag only ever turns on, so a change made by one run of Gearing stays noted even if a
    // later run changes nothing.
    if (gearing.IsModified())
        m_bGearingChanged = TRUE;
}
