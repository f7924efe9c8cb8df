/*
 * Edits one cyclo-computer through member copies of its fields. LoadRecord fills the members,
 * DoDataExchange and OnInitDialog put them into the controls, OnOK validates and reads the combo
 * boxes back, and StoreRecord writes everything to the computer. Flag bits map to check boxes
 * through kFlagBoxes: every bit is read, but only bits with a box are exchanged and written. The
 * sizes dialog gets the computer itself, while the monitor chooser only yields an id. Either
 * sub-dialog can set m_bOtherChanged for the opener, and the click handlers keep dependent
 * controls enabled in step with their check boxes.
 */
#include "manage/equipment/DlgEditCycloComputer.h"

#include <iterator>

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "equipment/VComputer.h"
#include "equipment/VMonitor.h"
#include "manage/equipment/ComputerIds.h"
#include "manage/equipment/DlgComputerSizes.h"
#include "manage/equipment/DlgSelectHrm.h"
#include "ui/UiStringIds.h"

namespace edit_computer_detail {

// The check box of each flag bit; 0 for the bits without one.
constexpr UINT kFlagBoxes[16] = {
    IDC_COMPUTER_EDIT_TRIP_DISTANCE, IDC_COMPUTER_EDIT_ODOMETER,    IDC_COMPUTER_EDIT_TRIP_TIME,
    IDC_COMPUTER_EDIT_ALTIMETER,     IDC_COMPUTER_EDIT_MAX_SPEED,   IDC_COMPUTER_EDIT_AVG_SPEED,
    IDC_COMPUTER_EDIT_AVG_CADENCE,   IDC_COMPUTER_EDIT_MAX_CADENCE, IDC_COMPUTER_EDIT_CALORIES,
    0,                               0,                             0,
    IDC_COMPUTER_EDIT_DISABLED,      IDC_COMPUTER_EDIT_ENFORCE_FORMAT, IDC_COMPUTER_EDIT_CORRECT_DISTANCE,
    IDC_COMPUTER_EDIT_CORRECT_SPEED,
};

// The text is the largest reading shown in the combo box, 0.1 below the value kept as item data
// and stored as the maximum odometer.
struct OdoChoice {
    const char* text;
    int value;
};
const OdoChoice kOdoChoices[] = {
    {"499.9", 500},     {"999.9", 1000},     {"1999.9", 2000},   {"4999.9", 5000},
    {"9999.9", 10000},  {"19999.9", 20000},  {"49999.9", 50000}, {"99999.9", 100000},
};
// An odometer value this close to a choice (a fraction of the choice) selects it.
constexpr float kOdoCloseness = 0.01f;
// Brand and name together shorter than this are both shown.
constexpr int kLabelLength = 40;
constexpr COLORREF kNoMonitorColor = RGB(128, 128, 128);

} // namespace edit_computer_detail

BEGIN_MESSAGE_MAP(DlgEditCycloComputer, CKiroDialog)
    ON_BN_CLICKED(IDC_COMPUTER_EDIT_TRIP_TIME, OnTripTime)
    ON_BN_CLICKED(IDC_COMPUTER_EDIT_ODOMETER, OnOdometer)
    ON_BN_CLICKED(IDC_COMPUTER_EDIT_TRIP_DISTANCE, OnTripDistance)
    ON_BN_CLICKED(IDC_COMPUTER_EDIT_ATTACH_MONITOR, OnAttachMonitor)
    ON_BN_CLICKED(IDC_COMPUTER_EDIT_CLEAR_MONITOR, OnClearMonitor)
    ON_BN_CLICKED(IDC_COMPUTER_EDIT_SIZES, OnSizes)
END_MESSAGE_MAP()

DlgEditCycloComputer::DlgEditCycloComputer(CWnd* parent) : CKiroDialog(IDD_EDIT_CYCLO_COMPUTER, parent) {}

// A null computer leaves the defaults in place, and StoreRecord then writes nothing.
void DlgEditCycloComputer::LoadRecord(VComputer* computer)
{
    m_pComputer = computer;
    if (!computer)
        return;
    m_strName = computer->GetName();
    m_strBrand = computer->GetBrand();
    m_strModel = computer->GetModel();
    m_strSerial = computer->GetSerialNumber();
    m_strDescription = computer->GetDescription();
    for (int bit = 0; bit < (int)std::size(m_flags); ++bit)
        m_flags[bit] = computer->TestFlag(bit);
    m_nTimeFormat = computer->GetTimeFormatIndex();
    m_fMaxOdo = computer->GetMaxOdo();
    m_wMonitorId = computer->GetMonitorID();
}

void DlgEditCycloComputer::StoreRecord()
{
    if (!m_pComputer)
        return;
    m_pComputer->SetName(m_strName);
    m_pComputer->SetBrand(m_strBrand);
    m_pComputer->SetModel(m_strModel);
    m_pComputer->SetSerialNumber(m_strSerial);
    m_pComputer->SetDescription(m_strDescription);
    // Bits whose table entry is 0 (9 to 11) are skipped, so the computer keeps whatever it had in
    // them.
    for (int bit = 0; bit < (int)std::size(m_flags); ++bit)
        if (edit_computer_detail::kFlagBoxes[bit])
            m_pComputer->SetFlag(bit, m_flags[bit]);
    m_pComputer->SetTimeFormatIndex(m_nTimeFormat);
    m_pComputer->SetMaxOdo(m_fMaxOdo);
    m_pComputer->SetMonitorID(m_wMonitorId);
}

void DlgEditCycloComputer::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTER_EDIT_DESCRIPTION, m_description);
    DDX_Control(pDX, IDC_COMPUTER_EDIT_MONITOR, m_monitorLabel);
    DDX_Control(pDX, IDC_COMPUTER_EDIT_TIME_FORMAT, m_timeFormat);
    DDX_Control(pDX, IDC_COMPUTER_EDIT_MAX_ODO, m_maxOdo);
    DDX_Text(pDX, IDC_COMPUTER_EDIT_NAME, m_strName);
    DDX_Text(pDX, IDC_COMPUTER_EDIT_BRAND, m_strBrand);
    DDX_Text(pDX, IDC_COMPUTER_EDIT_MODEL, m_strModel);
    DDX_Text(pDX, IDC_COMPUTER_EDIT_SERIAL, m_strSerial);
    // Only bits with a check box are exchanged, since a 0 entry names no control.
    for (int bit = 0; bit < (int)std::size(m_flags); ++bit)
        if (edit_computer_detail::kFlagBoxes[bit])
            DDX_Check(pDX, edit_computer_detail::kFlagBoxes[bit], m_flags[bit]);
}

BOOL DlgEditCycloComputer::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_description.SetNoteFont();
    m_description.SetWindowText(m_strDescription);
    m_helpButton.Attach(this, IDD_EDIT_CYCLO_COMPUTER);
    SetDlgItemText(IDC_COMPUTER_EDIT_UNIT, m_pSetup ? m_pSetup->GetUnitName(0) : "");
    for (int i = 0; i < VComputer::TimeFormatCount; ++i)
        m_timeFormat.InsertString(i, VComputer::GetTimeFormatName(i));
    // An index outside the list leaves nothing selected; OnOK then keeps the loaded format because
    // GetCurSel is negative.
    m_timeFormat.SetCurSel(m_nTimeFormat);
    for (const edit_computer_detail::OdoChoice& choice : edit_computer_detail::kOdoChoices) {
        const int item = m_maxOdo.AddString(choice.text);
        m_maxOdo.SetItemData(item, (DWORD_PTR)choice.value);
        // The item is chosen within 1% of a choice: a loaded 9950 is 50 off 10000, which is 0.5%,
        // so "9999.9" is selected. Without any match nothing is selected and OnOK keeps the loaded
        // value. The index AddString returns is used, so the item data lands on the right row
        // whatever order the box keeps.
        if (!DiffersByMore((float)choice.value, m_fMaxOdo, edit_computer_detail::kOdoCloseness))
            m_maxOdo.SetCurSel(item);
    }
    m_monitorLabel.SetFontItalic(TRUE);
    UpdateMonitorLabel();
    UpdateControls();
    UpdateSizeCount();
    // The check boxes already hold the loaded flags here, so these calls give the dependent
    // controls their starting state. OnOdometer runs after UpdateControls, so the odometer box
    // decides whether correct-speed starts enabled.
    OnTripTime();
    OnOdometer();
    return TRUE;
}

void DlgEditCycloComputer::UpdateMonitorLabel()
{
    // Id 0 means no monitor. An id missing from the list shows the same grey "(No attachments)"
    // text.
    const VMonitor* monitor = m_pMonitors && m_wMonitorId ? m_pMonitors->GetByID(m_wMonitorId) : nullptr;
    if (!monitor) {
        m_monitorLabel.SetTextColor(edit_computer_detail::kNoMonitorColor).SetText("(No attachments)");
        return;
    }
    CString text = monitor->GetName();
    // Brand and name are shown together only when short: a brand of 10 characters and a name of 25
    // make 35, under 40, so the label reads "Brand: Name"; longer pairs show the name alone.
    if (monitor->GetName().GetLength() + monitor->GetBrand().GetLength() < edit_computer_detail::kLabelLength)
        text = monitor->GetBrand() + ": " + monitor->GetName();
    m_monitorLabel.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT)).SetText(text);
}

void DlgEditCycloComputer::UpdateControls()
{
    GetDlgItem(IDC_COMPUTER_EDIT_ATTACH_MONITOR)->EnableWindow(m_pMonitors && !m_pMonitors->IsEmpty());
    GetDlgItem(IDC_COMPUTER_EDIT_CLEAR_MONITOR)->EnableWindow(m_wMonitorId != 0);
    // Both correction boxes stay disabled until the computer has at least one wheel size.
    const BOOL hasSizes = m_pComputer && m_pComputer->GetWheelSizes().GetSize() > 0;
    GetDlgItem(IDC_COMPUTER_EDIT_CORRECT_DISTANCE)->EnableWindow(hasSizes);
    GetDlgItem(IDC_COMPUTER_EDIT_CORRECT_SPEED)->EnableWindow(hasSizes);
}

void DlgEditCycloComputer::UpdateSizeCount()
{
    const int count = m_pComputer ? (int)m_pComputer->GetWheelSizes().GetSize() : 0;
    CString text;
    // Gives "1 size set" for one and "3 sizes set" for three.
    text.Format("%d size%s set", count, count == 1 ? "" : "s");
    SetDlgItemText(IDC_COMPUTER_EDIT_SIZE_COUNT, text);
}

void DlgEditCycloComputer::OnTripTime()
{
    const BOOL on = IsDlgButtonChecked(IDC_COMPUTER_EDIT_TRIP_TIME) == BST_CHECKED;
    for (UINT id : {IDC_COMPUTER_EDIT_FORMAT_LABEL, IDC_COMPUTER_EDIT_TIME_FORMAT, IDC_COMPUTER_EDIT_ENFORCE_FORMAT})
        GetDlgItem(id)->EnableWindow(on);
}

void DlgEditCycloComputer::OnOdometer()
{
    const BOOL on = IsDlgButtonChecked(IDC_COMPUTER_EDIT_ODOMETER) == BST_CHECKED;
    for (UINT id : {IDC_COMPUTER_EDIT_ODO_LABEL, IDC_COMPUTER_EDIT_MAX_ODO, IDC_COMPUTER_EDIT_UNIT,
                    IDC_COMPUTER_EDIT_CORRECT_SPEED})
        GetDlgItem(id)->EnableWindow(on);
}

void DlgEditCycloComputer::OnTripDistance()
{
    GetDlgItem(IDC_COMPUTER_EDIT_CORRECT_DISTANCE)
        ->EnableWindow(IsDlgButtonChecked(IDC_COMPUTER_EDIT_TRIP_DISTANCE) == BST_CHECKED);
}

void DlgEditCycloComputer::OnAttachMonitor()
{
    DlgSelectHrm chooser(this);
    chooser.m_pMonitors = m_pMonitors;
    chooser.m_pBikes = m_pBikes;
    chooser.m_pSetup = m_pSetup;
    // The monitor id changes only on OK. A monitor created in the chooser has changed the data
    // even after Cancel, so IsCreated is checked either way.
    if (chooser.DoModal() == IDOK) {
        m_wMonitorId = chooser.GetChosenID();
        UpdateMonitorLabel();
        UpdateControls();
    }
    if (chooser.IsCreated())
        m_bOtherChanged = TRUE;
}

void DlgEditCycloComputer::OnClearMonitor()
{
    m_wMonitorId = 0;
    UpdateMonitorLabel();
    UpdateControls();
}

void DlgEditCycloComputer::OnSizes()
{
    DlgComputerSizes sizes(this);
    sizes.m_pComputer = m_pComputer;
    sizes.m_pBikes = m_pBikes;
    sizes.m_pSetup = m_pSetup;
    sizes.DoModal();
    // The sizes dialog worked on the computer itself, so a change is flagged for the opener
    // whatever button then closes this editor.
    if (sizes.IsChanged())
        m_bOtherChanged = m_bSizesChanged = TRUE;
    UpdateSizeCount();
}

void DlgEditCycloComputer::OnOK()
{
    CString name;
    GetDlgItemText(IDC_COMPUTER_EDIT_NAME, name);
    // The name comes straight from the control, because m_strName still holds the loaded value at
    // this point.
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "cyclo-computer", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_COMPUTER_EDIT_NAME);
        return;
    }
    CString description;
    m_description.GetWindowText(description);
    // The MB_DONT_TELL_AGAIN bit is masked off so that a "no" with that bit set still keeps the
    // dialog open.
    if (description.IsEmpty() &&
        (KiroApp().ConfirmNoText(IDD_EDIT_CYCLO_COMPUTER, "description", FALSE) & ~(int)MB_DONT_TELL_AGAIN) == IDNO) {
        m_description.SetFocus();
        return;
    }
    if (IsDlgButtonChecked(IDC_COMPUTER_EDIT_CORRECT_DISTANCE) == BST_CHECKED ||
        IsDlgButtonChecked(IDC_COMPUTER_EDIT_CORRECT_SPEED) == BST_CHECKED) {
        // With correction on and no sizes, the user must accept a warning whose default is No.
        // Then an information box must be confirmed with OK. Either refusal returns and keeps the
        // dialog open.
        if ((!m_pComputer || m_pComputer->GetWheelSizes().GetSize() == 0) &&
            KiroApp().MessageBox1(IDS_COMPUTER_ZERO_SIZE, "", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return;
        if (KiroApp().MessageBox1(IDS_COMPUTER_CORRECTS, "", MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
            return;
    }
    // No selection in either combo box keeps the value loaded from the computer.
    if (m_timeFormat.GetCurSel() >= 0)
        m_nTimeFormat = m_timeFormat.GetCurSel();
    if (m_maxOdo.GetCurSel() >= 0)
        m_fMaxOdo = (float)m_maxOdo.GetItemData(m_maxOdo.GetCurSel());
    // The description edit has no DDX, so its text is copied here.
    m_strDescription = description;
    CKiroDialog::OnOK();
}
