/*
 * Chooses trainings by temperature: either the entries without one, or a range for the day's
 * maximum and another for its minimum. The edit fields are bound as controls, not through DDX
 * values, so OnOK reads them, checks their order and only then writes the members; a cancel leaves
 * the members unchanged. The radio buttons only enable or disable the range controls.
 */
#include "select/DlgSelectOnTemperature.h"

#include "core/KiroServices.h"
#include "core/VSetup.h"

IMPLEMENT_DYNAMIC(DlgSelectOnTemperature, DlgSelectRange)

BEGIN_MESSAGE_MAP(DlgSelectOnTemperature, DlgSelectRange)
    ON_BN_CLICKED(IDC_TEMP_WITHIN, OnMode)
    ON_BN_CLICKED(IDC_TEMP_NOT_AVAILABLE, OnMode)
END_MESSAGE_MAP()

namespace select_on_temperature_detail {

// Everything that belongs to the two ranges: off while the entries without temperature are asked.
constexpr UINT kRangeControls[] = {
    IDC_TEMP_MAX_GROUP,      IDC_TEMP_MAX_HIGH_LABEL, IDC_TEMP_MAX_HIGH, IDC_TEMP_MAX_HIGH_UNIT, IDC_TEMP_MAX_LOW_LABEL,
    IDC_TEMP_MAX_LOW,        IDC_TEMP_MAX_LOW_UNIT,   IDC_TEMP_MIN_GROUP, IDC_TEMP_MIN_HIGH_LABEL, IDC_TEMP_MIN_HIGH,
    IDC_TEMP_MIN_HIGH_UNIT,  IDC_TEMP_MIN_LOW_LABEL,  IDC_TEMP_MIN_LOW,  IDC_TEMP_MIN_LOW_UNIT};

} // namespace select_on_temperature_detail

using namespace select_on_temperature_detail;

DlgSelectOnTemperature::DlgSelectOnTemperature(CWnd* parent) : DlgSelectRange(IDD_SELECT_ON_TEMPERATURE, parent) {}

void DlgSelectOnTemperature::DoDataExchange(CDataExchange* pDX)
{
    DlgSelectRange::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEMP_MAX_HIGH, m_maxHigh);
    DDX_Control(pDX, IDC_TEMP_MAX_LOW, m_maxLow);
    DDX_Control(pDX, IDC_TEMP_MIN_HIGH, m_minHigh);
    DDX_Control(pDX, IDC_TEMP_MIN_LOW, m_minLow);
}

BOOL DlgSelectOnTemperature::OnInitDialog()
{
    DlgSelectRange::OnInitDialog();
    const LPCTSTR unit = KiroApp().GetSetup()->GetUnitName(VSetup::UnitTemperature);
    for (UINT id : {IDC_TEMP_MAX_HIGH_UNIT, IDC_TEMP_MAX_LOW_UNIT, IDC_TEMP_MIN_HIGH_UNIT, IDC_TEMP_MIN_LOW_UNIT})
        SetDlgItemText(id, unit);
    // Temperatures below freezing are common.
    for (auto [edit, value] : {std::pair{&m_maxHigh, m_fMaxHigh}, std::pair{&m_maxLow, m_fMaxLow},
                               std::pair{&m_minHigh, m_fMinHigh}, std::pair{&m_minLow, m_fMinLow}}) {
        edit->AllowNegative();
        SetUpNumber(*edit, 1, value);
    }
    // The dialog always opens in range mode, whatever m_bWithin holds.
    CheckRadioButton(IDC_TEMP_NOT_AVAILABLE, IDC_TEMP_WITHIN, IDC_TEMP_WITHIN);
    OnMode();
    return TRUE;
}

void DlgSelectOnTemperature::OnMode()
{
    const BOOL within = IsDlgButtonChecked(IDC_TEMP_WITHIN) == BST_CHECKED;
    // Disabled fields still hold their values, so OnOK reads and checks them in the no-temperature
    // mode too.
    for (UINT id : kRangeControls)
        GetDlgItem(id)->EnableWindow(within);
}

void DlgSelectOnTemperature::OnOK()
{
    const float maxHigh = (float)m_maxHigh.GetDouble();
    const float maxLow = (float)m_maxLow.GetDouble();
    const float minHigh = (float)m_minHigh.GetDouble();
    const float minLow = (float)m_minLow.GetDouble();
    // Three checks run: each range's low against its high, then the minimum's low against the
    // maximum's high, which has its own conflict message.
    if (!CheckOrder(maxLow, maxHigh, "Maximum", IDC_TEMP_MAX_HIGH, MB_ICONINFORMATION, IDS_TEMPERATURE_RANGE) ||
        !CheckOrder(minLow, minHigh, "Minimum", IDC_TEMP_MIN_HIGH, MB_ICONINFORMATION, IDS_TEMPERATURE_RANGE) ||
        !CheckOrder(minLow, maxHigh, "", IDC_TEMP_MAX_HIGH, MB_ICONINFORMATION, IDS_TEMPERATURE_CONFLICT))
        return;
    // The mode is read from the button here because it takes no part in data exchange.
    m_bWithin = IsDlgButtonChecked(IDC_TEMP_WITHIN) == BST_CHECKED;
    m_fMaxHigh = maxHigh;
    m_fMaxLow = maxLow;
    m_fMinHigh = minHigh;
    m_fMinLow = minLow;
    EndDialog(IDOK);
}
