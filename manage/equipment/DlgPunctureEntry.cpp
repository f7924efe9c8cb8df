/*
 * Asks which tires of a ride got a puncture and at what odometer reading, working on the
 * XPunctureHandOver that m_pPuncture points to. OnInitDialog shows the ride's odometer range and
 * unit, disables a side that is not offered, and ticks and fills a side already punctured.
 * OnTicked enables an odometer field only while its box is ticked. OK checks each ticked reading
 * with the ride's ReadPunctureOdo, and writes the flags and readings back only when every check
 * passes.
 */
#include "manage/equipment/DlgPunctureEntry.h"

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "log/VEntryBiking.h"
#include "manage/equipment/TireIds.h"

namespace puncture_entry_detail {

constexpr int kWholeDigits = 9;
constexpr int kDecimals = 1;
constexpr UINT kNumericFlags = 0xE000;

} // namespace puncture_entry_detail


BEGIN_MESSAGE_MAP(DlgPunctureEntry, CKiroDialog)
    ON_BN_CLICKED(IDC_PUNCTURE_FRONT, OnTicked)
    ON_BN_CLICKED(IDC_PUNCTURE_BACK, OnTicked)
END_MESSAGE_MAP()

DlgPunctureEntry::DlgPunctureEntry(CWnd* parent) : CKiroDialog(IDD_PUNCTURE_ENTRY, parent) {}

void DlgPunctureEntry::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PUNCTURE_FRONT_ODO, m_frontOdo);
    DDX_Control(pDX, IDC_PUNCTURE_BACK_ODO, m_backOdo);
}

BOOL DlgPunctureEntry::OnInitDialog()
{
    // Both fields get their digit limits before CKiroDialog::OnInitDialog runs data exchange on
    // them.
    for (CAMSNumericEdit* field : {&m_frontOdo, &m_backOdo}) {
        field->SetMaxWholeDigits(puncture_entry_detail::kWholeDigits);
        field->SetMaxDecimalPlaces(puncture_entry_detail::kDecimals);
        field->ModifyFlags(puncture_entry_detail::kNumericFlags, 0);
    }
    CKiroDialog::OnInitDialog();
    // m_pPuncture must point to the hand-over before DoModal.
    const XPunctureHandOver& puncture = *m_pPuncture;
    const VEntryBiking* ride = puncture.entry;
    // A missing ride, or one with id 0, gets no range or unit texts.
    if (ride && ride->GetID() != 0) {
        const CString unit = VSetup::GetUnitNameFor(VSetup::UnitDistance, ride->IsMetric(VSetup::UnitDistance));
        const CString before = FormatNumber(ride->GetOdo(FALSE), -1, FALSE);
        const CString after = FormatNumber(ride->GetOdo(TRUE), -1, FALSE);
        CString range;
        range.Format("ODO range: %s -> %s (%s)", before.GetString(), after.GetString(), unit.GetString());
        SetDlgItemText(IDC_PUNCTURE_RANGE, range);
        SetDlgItemText(IDC_PUNCTURE_FRONT_UNIT, unit);
        SetDlgItemText(IDC_PUNCTURE_BACK_UNIT, unit);
    }
    const struct {
        BOOL allowed, checked;
        float odo;
        UINT box;
        CAMSNumericEdit& field;
    } sides[] = {{puncture.frontOffered, puncture.frontPunctured, puncture.frontOdo, IDC_PUNCTURE_FRONT, m_frontOdo},
                 {puncture.backOffered, puncture.backPunctured, puncture.backOdo, IDC_PUNCTURE_BACK, m_backOdo}};
    for (const auto& side : sides) {
        // A side that is not offered has its box disabled and stays unticked. An offered side that
        // is punctured shows its reading and starts ticked.
        if (!side.allowed) {
            GetDlgItem(side.box)->EnableWindow(FALSE);
        } else if (side.checked) {
            side.field.SetDouble(side.odo);
            CheckDlgButton(side.box, BST_CHECKED);
        }
    }
    // Called once so the fields start out enabled to match the boxes.
    OnTicked();
    return TRUE;
}

void DlgPunctureEntry::OnTicked()
{
    m_frontOdo.EnableWindow(IsDlgButtonChecked(IDC_PUNCTURE_FRONT) == BST_CHECKED);
    m_backOdo.EnableWindow(IsDlgButtonChecked(IDC_PUNCTURE_BACK) == BST_CHECKED);
}

void DlgPunctureEntry::OnOK()
{
    XPunctureHandOver& puncture = *m_pPuncture;
    const BOOL front = IsDlgButtonChecked(IDC_PUNCTURE_FRONT) == BST_CHECKED;
    const BOOL back = IsDlgButtonChecked(IDC_PUNCTURE_BACK) == BST_CHECKED;
    // A side left unticked reports -1 as its reading.
    float odo[2] = {-1.0f, -1.0f};
    const struct {
        BOOL checked;
        CAMSNumericEdit& field;
    } sides[] = {{front, m_frontOdo}, {back, m_backOdo}};
    for (int i = 0; i < 2; ++i) {
        if (!sides[i].checked)
            continue;
        // ReadPunctureOdo takes the field's value and gives back the reading to store. If it
        // returns FALSE, the dialog stays open on that field and nothing is written.
        if (!puncture.entry->ReadPunctureOdo((float)sides[i].field.GetDouble(), &odo[i])) {
            KiroApp().MessageBox1(IDS_ODO_OUT_OF_RANGE, "", MB_OK | MB_ICONWARNING);
            sides[i].field.SetFocus();
            return;
        }
    }
    // The flags and readings are written together, only after every ticked side has passed its
    // check.
    puncture.frontPunctured = front;
    puncture.backPunctured = back;
    puncture.frontOdo = odo[0];
    puncture.backOdo = odo[1];
    CKiroDialog::OnOK();
}
