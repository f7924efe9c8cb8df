/*
 * Edits two odometer readings, one per tire; each field is enabled only while its box is ticked.
 * On activation it fits the fields' whole digits to the cyclo-computer's maximum ODO, shows the
 * ride's ODO range and unit, and fills each offered side from the hand-over; a side that is not
 * offered has its box disabled. On leaving it checks each ticked reading through the ride, then
 * writes the ticks and readings back to the hand-over, with -1 for an unticked side. Nothing is
 * written while a reading is refused.
 */
#include "entryedit/DlgPageEntryPuncture.h"


#include "core/VFormat.h"
#include "core/VSetup.h"
#include "entryedit/DlgPageEntryComputer.h"
#include "equipment/VComputer.h"
#include "log/VEntryBiking.h"

IMPLEMENT_DYNAMIC(DlgPageEntryPuncture, CEntryPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageEntryPuncture, CEntryPropertyPage)
    ON_BN_CLICKED(IDC_PUNCTURE_FRONT, OnFrontTicked)
    ON_BN_CLICKED(IDC_PUNCTURE_BACK, OnBackTicked)
END_MESSAGE_MAP()

namespace entry_puncture_page_detail {

// One unit index serves both the unit name and the ride's question whether that unit is metric.
constexpr int kDistanceUnit = 0;

} // namespace entry_puncture_page_detail

using namespace entry_puncture_page_detail;

DlgPageEntryPuncture::DlgPageEntryPuncture()
    : CEntryPropertyPage(IDD_ENTRY_PUNCTURE), m_frontOdo(CAMSNumericEdit::kMaxWholeDigits, 4),
      m_backOdo(CAMSNumericEdit::kMaxWholeDigits, 4)
{
}

void DlgPageEntryPuncture::DoDataExchange(CDataExchange* pDX)
{
    CEntryPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PUNCTURE_FRONT_ODO, m_frontOdo);
    DDX_Control(pDX, IDC_PUNCTURE_BACK_ODO, m_backOdo);
}

BOOL DlgPageEntryPuncture::OnInitDialog()
{
    CEntryPropertyPage::OnInitDialog();
    for (CAMSNumericEdit* field : {&m_frontOdo, &m_backOdo}) {
        // One decimal place, matching the single decimal FormatNumber uses for the range label.
        field->SetMaxDecimalPlaces(1);
        field->ModifyFlags(CAMSNumericEdit::AddDecimalAfterMaxWholeDigits | CAMSNumericEdit::PadWithZerosWhenSet |
                               CAMSNumericEdit::PadWithZerosWhenLeft,
                           0);
    }
    m_helpButton.Attach(this, IDD_ENTRY_PUNCTURE);
    return TRUE;
}

BOOL DlgPageEntryPuncture::OnSetActive()
{
    // Without a computer the fields keep the digit count they already have.
    const VComputer* computer = m_ppComputer ? *m_ppComputer : nullptr;
    if (computer) {
        const int digits = DlgPageEntryComputer::OdoWholeDigits(computer->GetMaxOdo());
        // Both fields are always given the same count, so the front field stands for both.
        if (digits != m_frontOdo.GetMaxWholeDigits()) {
            m_frontOdo.SetMaxWholeDigits(digits);
            m_backOdo.SetMaxWholeDigits(digits);
        }
    }
    const VEntryBiking& ride = *m_pHandOver->entry;
    const CString unit = VSetup::GetUnitNameFor(kDistanceUnit, ride.IsMetric(kDistanceUnit));
    CString range;
    // FALSE and TRUE give the ODO before and after the ride, the two ends of the range that
    // ReadOdo checks against.
    const CString before = FormatNumber(ride.GetOdo(FALSE), 1, FALSE);
    const CString after = FormatNumber(ride.GetOdo(TRUE), 1, FALSE);
    range.Format("ODO range: %s -> %s (%s)", before.GetString(), after.GetString(), unit.GetString());
    SetDlgItemText(IDC_PUNCTURE_RANGE, range);
    SetDlgItemText(IDC_PUNCTURE_FRONT_UNIT, unit);
    SetDlgItemText(IDC_PUNCTURE_BACK_UNIT, unit);

    // Binds each tire's hand-over values to its box, field and tick flag by reference, so one loop
    // serves both sides.
    struct Side {
        BOOL offered, punctured;
        float odo;
        UINT box;
        CAMSNumericEdit& field;
        BOOL& ticked;
    };
    const XPunctureHandOver& handOver = *m_pHandOver;
    for (const Side& side : {Side{handOver.frontOffered, handOver.frontPunctured, handOver.frontOdo, IDC_PUNCTURE_FRONT,
                                  m_frontOdo, m_bFrontTicked},
                             Side{handOver.backOffered, handOver.backPunctured, handOver.backOdo, IDC_PUNCTURE_BACK,
                                  m_backOdo, m_bBackTicked}}) {
        // A side that is offered but not punctured keeps its current box state and field value.
        if (!side.offered) {
            GetDlgItem(side.box)->EnableWindow(FALSE);
        } else if (side.punctured) {
            side.field.SetDouble(side.odo);
            CheckDlgButton(side.box, BST_CHECKED);
            side.ticked = TRUE;
        }
    }
    // Reads the boxes back into the flags and enables each field only for a ticked box, whatever
    // set the boxes.
    ApplyTicks();
    return CEntryPropertyPage::OnSetActive();
}

void DlgPageEntryPuncture::ApplyTicks()
{
    m_bFrontTicked = IsDlgButtonChecked(IDC_PUNCTURE_FRONT) == BST_CHECKED;
    m_bBackTicked = IsDlgButtonChecked(IDC_PUNCTURE_BACK) == BST_CHECKED;
    m_frontOdo.EnableWindow(m_bFrontTicked);
    m_backOdo.EnableWindow(m_bBackTicked);
}

void DlgPageEntryPuncture::OnFrontTicked() { ApplyTicks(); }
void DlgPageEntryPuncture::OnBackTicked() { ApplyTicks(); }

BOOL DlgPageEntryPuncture::ReadOdo(CAMSNumericEdit& field, float* odo) const
{
    return m_pHandOver->entry->ReadPunctureOdo((float)field.GetDouble(), odo);
}

BOOL DlgPageEntryPuncture::OnKillActive()
{
    float front = -1, back = -1;
    // Each tuple pairs a tick flag with its field and with the local that receives that field's
    // reading.
    for (auto [ticked, field, odo] : {std::tuple{m_bFrontTicked, &m_frontOdo, &front},
                                      std::tuple{m_bBackTicked, &m_backOdo, &back}}) {
        // The first refused reading stops the loop and keeps the page open, with its field
        // focused.
        if (ticked && !ReadOdo(*field, odo)) {
            AfxMessageBox(IDS_ODO_OUT_OF_RANGE, MB_ICONWARNING);
            field->SetFocus();
            return FALSE;
        }
        // An unticked side reports -1 as its reading.
        if (!ticked)
            *odo = -1;
    }
    m_pHandOver->frontPunctured = m_bFrontTicked;
    m_pHandOver->backPunctured = m_bBackTicked;
    m_pHandOver->frontOdo = front;
    m_pHandOver->backOdo = back;
    return CEntryPropertyPage::OnKillActive();
}
