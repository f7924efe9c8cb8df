/*
 * Edits a copy of a wheel's spoke geometry and shows the left and right spoke lengths computed
 * from it. OnInitDialog copies the wheel into m_work and fills the fields. OnUpdate checks the
 * spoke count against the cross pattern, writes the fields into m_work and shows the lengths
 * again. OnOK copies m_work back to the wheel. When the focus moves into a field, OnCommand looks
 * the field up in kPictures and switches the picture to the one for that field.
 */
#include "manage/equipment/DlgSpokeLengthCalculator.h"

#include <algorithm>
#include <iterator>

#include "core/KiroServices.h"
#include "gui/afxcmn.h"
#include "manage/equipment/SpokeIds.h"

namespace spoke_detail {

// The six size fields take up to nine whole digits and one decimal place.
constexpr int kDecimals = 1;
constexpr int kWholeDigits = 9;
// The spoke count moves by two for each step of its spin.
constexpr int kSpokeStep = 2;

// The picture each field shows while it has the focus.
struct FieldPicture {
    UINT field;
    UINT bitmap;
};
// The table is looked up by control ID when a field gets the focus. Each hub pair shares one
// picture, and so does each flange pair.
const FieldPicture kPictures[] = {
    {IDC_SPOKE_RIM, IDB_SPOKE_RIM},          {IDC_SPOKE_HUB_LEFT, IDB_SPOKE_HUB},
    {IDC_SPOKE_HUB_RIGHT, IDB_SPOKE_HUB},    {IDC_SPOKE_FLANGE_LEFT, IDB_SPOKE_FLANGE},
    {IDC_SPOKE_FLANGE_RIGHT, IDB_SPOKE_FLANGE}, {IDC_SPOKE_HOLE, IDB_SPOKE_HOLE},
    {IDC_SPOKE_CROSS, IDB_SPOKE_CROSS},      {IDC_SPOKE_COUNT, IDB_SPOKE_COUNT},
};

const UINT kUnitLabels[] = {IDC_SPOKE_UNIT_RIM,         IDC_SPOKE_UNIT_HUB_LEFT, IDC_SPOKE_UNIT_HUB_RIGHT,
                            IDC_SPOKE_UNIT_FLANGE_LEFT, IDC_SPOKE_UNIT_FLANGE_RIGHT, IDC_SPOKE_UNIT_HOLE,
                            IDC_SPOKE_UNIT_LEFT,        IDC_SPOKE_UNIT_RIGHT};

} // namespace spoke_detail


BEGIN_MESSAGE_MAP(DlgSpokeLengthCalculator, CKiroDialog)
    ON_BN_CLICKED(IDC_SPOKE_UPDATE, OnUpdate)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SPOKE_COUNT_SPIN, OnSpokeSpin)
END_MESSAGE_MAP()

DlgSpokeLengthCalculator::DlgSpokeLengthCalculator(CWnd* parent) : CKiroDialog(IDD_SPOKE_CALCULATOR, parent) {}

void DlgSpokeLengthCalculator::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPOKE_RIM, m_rim);
    DDX_Control(pDX, IDC_SPOKE_HUB_LEFT, m_hubLeft);
    DDX_Control(pDX, IDC_SPOKE_HUB_RIGHT, m_hubRight);
    DDX_Control(pDX, IDC_SPOKE_FLANGE_LEFT, m_flangeLeft);
    DDX_Control(pDX, IDC_SPOKE_FLANGE_RIGHT, m_flangeRight);
    DDX_Control(pDX, IDC_SPOKE_HOLE, m_hole);
    DDX_Control(pDX, IDC_SPOKE_CROSS, m_cross);
    DDX_Control(pDX, IDC_SPOKE_COUNT, m_spokes);
}

BOOL DlgSpokeLengthCalculator::OnInitDialog()
{
    // Only the six millimetre fields get digit limits. The cross and count fields are range edits
    // with their own bounds.
    for (CAMSNumericEdit* edit : {&m_rim, &m_hubLeft, &m_hubRight, &m_flangeLeft, &m_flangeRight, &m_hole}) {
        edit->SetMaxWholeDigits(spoke_detail::kWholeDigits);
        edit->SetMaxDecimalPlaces(spoke_detail::kDecimals);
    }
    CKiroDialog::OnInitDialog();
    // Without a wheel the caption stays as it is and the fields start from a default-constructed
    // VWheel.
    if (m_pWheel) {
        CString caption;
        GetWindowText(caption);
        SetWindowText(caption + ": " + m_pWheel->GetName());
        m_work.CopyValues(*m_pWheel);
    }
    for (UINT label : spoke_detail::kUnitLabels)
        SetDlgItemText(label, "mm");
    m_rim.SetDouble(m_work.GetRimDiameter());
    m_hubLeft.SetDouble(m_work.GetHubDiameter(VWheel::LeftSide));
    // !VWheel::LeftSide selects the right side here and throughout the file.
    m_hubRight.SetDouble(m_work.GetHubDiameter(!VWheel::LeftSide));
    m_flangeLeft.SetDouble(m_work.GetFlangeSpacing(VWheel::LeftSide));
    m_flangeRight.SetDouble(m_work.GetFlangeSpacing(!VWheel::LeftSide));
    m_hole.SetDouble(m_work.GetSpokeHoleDiameter());
    // A stored value outside a range leaves its field at the minimum.
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPOKE_CROSS_SPIN))->SetRange32(0, kMaxCross);
    m_cross.SetRange(0, kMaxCross, TRUE);
    m_cross.SetValue((int)m_work.GetCrossPattern());
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPOKE_COUNT_SPIN))->SetRange32(kMinSpokes, kMaxSpokes);
    m_spokes.SetRange(kMinSpokes, kMaxSpokes, TRUE);
    m_spokes.SetValue((int)m_work.GetSpokeCount());
    // The rim picture shows until another field takes the focus.
    ShowPicture(IDB_SPOKE_RIM);
    ShowSpokeLengths();
    return TRUE;
}

void DlgSpokeLengthCalculator::ShowSpokeLengths()
{
    CString text;
    text.Format("%5.1f", m_work.GetSpokeLength(VWheel::LeftSide));
    SetDlgItemText(IDC_SPOKE_LEFT, text);
    text.Format("%5.1f", m_work.GetSpokeLength(!VWheel::LeftSide));
    SetDlgItemText(IDC_SPOKE_RIGHT, text);
}

// The control keeps the handle of the bitmap it shows, so the dialog keeps the bitmap.
void DlgSpokeLengthCalculator::ShowPicture(UINT bitmap)
{
    auto* frame = static_cast<CStatic*>(GetDlgItem(IDC_SPOKE_PICTURE));
    if (!frame)
        return;
    // The old bitmap is detached from the control before it is deleted, so the control never holds
    // a deleted handle. If loading fails, the frame stays empty.
    frame->SetBitmap(nullptr);
    m_picture.DeleteObject();
    if (m_picture.LoadBitmap(bitmap))
        frame->SetBitmap(m_picture);
}

BOOL DlgSpokeLengthCalculator::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // EN_SETFOCUS arrives as a command with the field's ID in the low word. The message still goes
    // on to the base, so normal command handling is kept. Fields not in the table leave the
    // current picture as it is.
    if (HIWORD(wParam) == EN_SETFOCUS) {
        const UINT field = LOWORD(wParam);
        auto found = std::find_if(std::begin(spoke_detail::kPictures), std::end(spoke_detail::kPictures),
                                  [field](const spoke_detail::FieldPicture& p) { return p.field == field; });
        if (found != std::end(spoke_detail::kPictures))
            ShowPicture(found->bitmap);
    }
    return CKiroDialog::OnCommand(wParam, lParam);
}

void DlgSpokeLengthCalculator::OnSpokeSpin(NMHDR* header, LRESULT* result)
{
    const auto* spin = reinterpret_cast<const NMUPDOWN*>(header);
    // Each spin step moves the count by two, so 36 with one step up becomes 38.
    m_spokes.SetValue(m_spokes.GetValue() + spoke_detail::kSpokeStep * spin->iDelta);
    *result = 0;
}

void DlgSpokeLengthCalculator::OnUpdate()
{
    const int cross = m_cross.GetValue();
    const int spokes = m_spokes.GetValue();
    // A spoke count below the cross number is refused before anything is stored. For example,
    // cross 6 with 4 spokes shows the error, focuses the cross field, and leaves m_work and the
    // shown lengths as they were.
    if (spokes < cross) {
        KiroApp().MessageBox1(IDS_SPOKES_CROSS_MISMATCH, "", MB_OK | MB_ICONERROR);
        FocusItem(IDC_SPOKE_CROSS);
        return;
    }
    m_work.SetRimDiameter(m_rim.GetDouble());
    m_work.SetHubDiameter(VWheel::LeftSide, m_hubLeft.GetDouble());
    m_work.SetHubDiameter(!VWheel::LeftSide, m_hubRight.GetDouble());
    m_work.SetFlangeSpacing(VWheel::LeftSide, m_flangeLeft.GetDouble());
    m_work.SetFlangeSpacing(!VWheel::LeftSide, m_flangeRight.GetDouble());
    m_work.SetSpokeHoleDiameter(m_hole.GetDouble());
    m_work.SetCrossPattern(cross);
    m_work.SetSpokeCount(spokes);
    ShowSpokeLengths();
}

void DlgSpokeLengthCalculator::OnOK()
{
    // Without a wheel, OK only closes the dialog and IsChanged stays FALSE.
    if (m_pWheel) {
        m_pWheel->CopyValues(m_work);
        m_bChanged = TRUE;
    }
    CKiroDialog::OnOK();
}
