/*
 * Each unit kind has a pair of radio buttons, imperial then metric, and FirstButtonOf gives the id
 * of the pair. Calories has a pair of its own away from the others. After each click,
 * EnableConversions compares the checked buttons with the units stored in m_pSetup. It enables a
 * conversion box only when a unit it depends on changes and the caller said such records exist.
 * OnOK writes the units into m_pSetup and reports the conversions that are ticked and still
 * enabled. In own-units mode, ticking the database-units box disables every unit button.
 */
#include "app/DlgMeasuring.h"

#include "app/OptionsIds.h"

namespace measuring_detail {

// Same order as the Conversion enum, since m_bEnabled and m_bConvert are indexed by it.
const UINT kConversionBoxes[] = {IDC_MEASURE_GOALS, IDC_MEASURE_TRAILS, IDC_MEASURE_FITNESS,
                                 IDC_MEASURE_WEIGHT_TYPES};

} // namespace measuring_detail

using namespace measuring_detail;

// The first range covers twelve ids, two per unit counted from IDC_MEASURE_FIRST_UNIT; the calorie
// pair has its own range.
BEGIN_MESSAGE_MAP(DlgMeasuring, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_MEASURE_FIRST_UNIT, IDC_MEASURE_FIRST_UNIT + 11, OnClickUnit)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_MEASURE_KCAL, IDC_MEASURE_JOULE, OnClickUnit)
    ON_BN_CLICKED(IDC_MEASURE_DATABASE_UNITS, OnClickDatabaseUnits)
END_MESSAGE_MAP()

DlgMeasuring::DlgMeasuring(CWnd* parent) : CDialog(IDD_MEASURING, parent) {}

UINT DlgMeasuring::FirstButtonOf(int unit)
{
    // For example, unit 2 has its imperial button at IDC_MEASURE_FIRST_UNIT + 4 and its metric one
    // at + 5.
    return unit == VSetup::UnitCalories ? IDC_MEASURE_KCAL : IDC_MEASURE_FIRST_UNIT + 2 * (UINT)unit;
}

int DlgMeasuring::ChosenUnit(int unit) const
{
    // Only the metric button is tested, so a pair with neither button checked reads as 0.
    return IsDlgButtonChecked((int)FirstButtonOf(unit) + 1) == BST_CHECKED ? 1 : 0;
}

BOOL DlgMeasuring::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int unit = 0; unit < VSetup::UnitKinds; ++unit) {
        UINT first = FirstButtonOf(unit);
        // Any nonzero stored unit checks the metric button.
        CheckRadioButton((int)first, (int)first + 1, (int)first + (m_pSetup->GetUnit(unit) != 0 ? 1 : 0));
    }
    EnableConversions();
    if (m_bOwnUnitsMode) {
        CWnd* box = GetDlgItem(IDC_MEASURE_DATABASE_UNITS);
        box->ShowWindow(SW_SHOW);
        CheckDlgButton(IDC_MEASURE_DATABASE_UNITS, m_bUseDatabaseSettings ? BST_CHECKED : BST_UNCHECKED);
        // In own-units mode the update control stays disabled.
        GetDlgItem(IDC_MEASURE_UPDATE)->EnableWindow(FALSE);
        EnableUnits();
    }
    return TRUE;
}

void DlgMeasuring::EnableConversions()
{
    // Each conversion is offered when a unit its records use differs from the stored one.
    m_bEnabled[ConvertGoals] = UnitChanges(VSetup::UnitDistance);
    m_bEnabled[ConvertTrails] = UnitChanges(VSetup::UnitDistance) || UnitChanges(VSetup::UnitHeight);
    m_bEnabled[ConvertFitness] = UnitChanges(VSetup::UnitWidth) || UnitChanges(VSetup::UnitWeight);
    m_bEnabled[ConvertWeightTypes] = UnitChanges(VSetup::UnitWeight);
    for (int i = 0; i < Conversions; ++i) {
        // A conversion with no records in the current units is never offered.
        m_bEnabled[i] = m_bEnabled[i] && m_bDataExists[i];
        GetDlgItem((int)kConversionBoxes[i])->EnableWindow(m_bEnabled[i]);
    }
}

void DlgMeasuring::EnableUnits()
{
    // While the box is ticked, the template follows the database units and its own buttons are
    // locked.
    BOOL enable = IsDlgButtonChecked(IDC_MEASURE_DATABASE_UNITS) != BST_CHECKED;
    for (int unit = 0; unit < VSetup::UnitKinds; ++unit) {
        GetDlgItem((int)FirstButtonOf(unit))->EnableWindow(enable);
        GetDlgItem((int)FirstButtonOf(unit) + 1)->EnableWindow(enable);
    }
}

void DlgMeasuring::OnClickUnit(UINT) { EnableConversions(); }

void DlgMeasuring::OnClickDatabaseUnits() { EnableUnits(); }

void DlgMeasuring::OnOK()
{
    for (int unit = 0; unit < VSetup::UnitKinds; ++unit)
        m_pSetup->SetUnit(unit, (BYTE)ChosenUnit(unit));
    // A box ticked while its conversion was offered and then withdrawn converts nothing.
    for (int i = 0; i < Conversions; ++i)
        m_bConvert[i] = IsDlgButtonChecked((int)kConversionBoxes[i]) == BST_CHECKED && m_bEnabled[i];
    // Outside own-units mode, m_bUseDatabaseSettings keeps its value from the caller.
    if (m_bOwnUnitsMode)
        m_bUseDatabaseSettings = IsDlgButtonChecked(IDC_MEASURE_DATABASE_UNITS) == BST_CHECKED;
    CDialog::OnOK();
}
