/*
 * Edits the borrowed trail in two passes. OnInitDialog sets up the controls once, fills the
 * road-condition combo and applies the stationary lock. OnSetActive copies the trail's values into
 * the fields each time the page is shown, and OnKillActive writes them back without ever refusing.
 * FillRoadConditions sets m_bRoadConditions, which ApplyStationary reads, so it must run first.
 * The checkpoints and composer buttons open modal dialogs that change the trail directly.
 * OfferComposedValues only changes fields, which reach the trail when the page is left.
 */
#include "manage/objects/DlgPageObjectTrail.h"

#include <cmath>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "equipment/VTrail.h"
#include "equipment/VWeather.h"
#include "gui/afxcmn.h"
#include "log/VEntry.h"
#include "manage/objects/DlgCtrlCheckpoints.h"
#include "manage/objects/ObjectPageFields.h"
#include "manage/objects/ObjectSheetIds.h"
#include "views/DlgTrailComposer.h"

// The stationary box only re-locks controls; nothing reaches the trail until OnKillActive.
IMPLEMENT_DYNCREATE(DlgPageObjectTrail, CKiroPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageObjectTrail, CKiroPropertyPage)
    ON_BN_CLICKED(IDC_TRAIL_STATIONARY, OnStationary)
    ON_BN_CLICKED(IDC_TRAIL_CHECKPOINTS, OnCheckpoints)
    ON_BN_CLICKED(IDC_TRAIL_COMPOSER, OnComposer)
END_MESSAGE_MAP()

namespace trail_page_detail {

// What a stationary trail does not have; the spin goes with its level field.
const UINT kRouteControls[] = {
    IDC_TRAIL_MAP_REFERENCE, IDC_TRAIL_MAX_ALTITUDE, IDC_TRAIL_MIN_ALTITUDE, IDC_TRAIL_ACC_ALTITUDE,
    IDC_TRAIL_LEVEL,         IDC_TRAIL_LEVEL_SPIN,   IDC_TRAIL_LENGTH,       IDC_TRAIL_MULTIPLE_STAGE,
    IDC_TRAIL_START_IS_END,
};
// Enabled only while the trail is stationary, the opposite of kRouteControls.
const UINT kWheelControls[] = {IDC_TRAIL_FRONT_WHEEL, IDC_TRAIL_BACK_WHEEL};

// The check boxes that show one flag bit each.
struct FlagBox {
    UINT id;
    // A VTrail flag number, passed to TestFlag and SetFlag as it stands.
    int bit;
};
// flagStationary is not in this table: OnKillActive writes it on its own from
// IDC_TRAIL_STATIONARY, and only OnInitDialog shows it.
const FlagBox kFlagBoxes[] = {
    {IDC_TRAIL_FRONT_WHEEL, VTrail::flagFrontWheel},
    {IDC_TRAIL_BACK_WHEEL, VTrail::flagBackWheel},
    {IDC_TRAIL_MULTIPLE_STAGE, VTrail::flagMultipleStage},
    {IDC_TRAIL_START_IS_END, VTrail::flagStartEqualsEnd},
};

// The number of profile points of the composition's sections.
int CountComposedPoints(const VTrailTopography& topography, const VTrailSectionList& sections)
{
    // A section ID missing from the list counts nothing. For example, sections 3 and 7 with 7
    // missing and 40 points in 3 give 40.
    int count = 0;
    for (int i = 0; i < topography.GetSectionCount(); ++i)
        if (const VTrailSection* section = sections.GetByID(topography.GetSectionID(i)))
            count += section->GetPointCount();
    return count;
}

} // namespace trail_page_detail

using namespace trail_page_detail;

DlgPageObjectTrail::DlgPageObjectTrail() : CKiroPropertyPage(IDD_OBJECT_TRAIL) {}

// Only the fields with their own control classes are bound; the check boxes are read through
// IsDlgButtonChecked.
void DlgPageObjectTrail::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRAIL_MAX_ALTITUDE, m_maxAltitude);
    DDX_Control(pDX, IDC_TRAIL_MIN_ALTITUDE, m_minAltitude);
    DDX_Control(pDX, IDC_TRAIL_ACC_ALTITUDE, m_accAltitude);
    DDX_Control(pDX, IDC_TRAIL_LENGTH, m_length);
    DDX_Control(pDX, IDC_TRAIL_LEVEL, m_level);
    DDX_Control(pDX, IDC_TRAIL_ROAD_CONDITION, m_roadCondition);
}

BOOL DlgPageObjectTrail::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    CRect combo;
    // The drop-down list is three times the closed width so long names fit; a 120-pixel combo gets
    // a 360-pixel list.
    m_roadCondition.GetWindowRect(&combo);
    m_roadCondition.SetDroppedWidth(combo.Width() * 3);
    // The spin and the edit share the range 1 to 9, so the spin cannot step past what the edit
    // takes.
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_TRAIL_LEVEL_SPIN))->SetRange(kMinLevel, kMaxLevel);
    m_level.SetRange(kMinLevel, kMaxLevel);
    for (CAMSNumericEdit* altitude : {&m_maxAltitude, &m_minAltitude, &m_accAltitude})
        SetUpDecimalField(*altitude, 1);
    SetUpDecimalField(m_length, 2);
    // Without a trail the controls are still set up, but the combo stays empty and ApplyStationary
    // is never run.
    if (!m_pTrail)
        return TRUE;
    m_level.SetValue(m_pTrail->GetLevel());

    // The unit labels follow the trail's own unit flags, not the setup, because OnSetActive shows
    // the stored values unconverted.
    const BOOL metres = m_pTrail->IsAltitudeMetric();
    for (UINT id : {IDC_TRAIL_MAX_UNIT, IDC_TRAIL_MIN_UNIT, IDC_TRAIL_ACC_UNIT})
        SetDlgItemText(id, VSetup::GetUnitNameFor(VSetup::UnitHeight, metres));
    SetDlgItemText(IDC_TRAIL_LENGTH_UNIT, VSetup::GetUnitNameFor(VSetup::UnitDistance, m_pTrail->IsMetricLength()));

    // Only a bike can stand still on a trainer.
    if (m_pTrail->GetSport() == VEntry::SportBiking) {
        // For any other sport the box is cleared and locked, so OnKillActive always stores
        // flagStationary as off.
        CheckDlgButton(IDC_TRAIL_STATIONARY, m_pTrail->IsStationary() ? BST_CHECKED : BST_UNCHECKED);
    } else {
        CheckDlgButton(IDC_TRAIL_STATIONARY, BST_UNCHECKED);
        GetDlgItem(IDC_TRAIL_STATIONARY)->EnableWindow(FALSE);
    }
    CheckDlgButton(IDC_TRAIL_START_IS_END, m_pTrail->IsStartEqualsEnd() ? BST_CHECKED : BST_UNCHECKED);
    // Must run before ApplyStationary, which reads the m_bRoadConditions set here.
    FillRoadConditions();
    GetDlgItem(IDC_TRAIL_COMPOSER)->EnableWindow(m_pSections && !m_pSections->IsEmpty());
    ApplyStationary();
    return TRUE;
}

void DlgPageObjectTrail::FillRoadConditions()
{
    const WORD sport = m_pTrail->GetSport();
    // Conditions are offered only if the list exists and holds at least one for the trail's sport.
    m_bRoadConditions = m_pRoadConditions && m_pRoadConditions->CountBySport(sport) > 0;
    if (m_bRoadConditions) {
        const WORD current = m_pTrail->GetDefaultRoadCondition();
        int none = m_roadCondition.AddNone("<none>");
        if (current == 0)
            m_roadCondition.SetCurSel(none);
        for (POSITION pos = m_pRoadConditions->GetHeadPosition(); pos;) {
            VKiroObject* road = VKiroObjectList::ObjectAt(m_pRoadConditions->GetNext(pos));
            // Conditions of other sports are skipped, so the combo rows and the list positions do
            // not line up.
            if (road->GetSport() != sport)
                continue;
            int index = m_roadCondition.AddObject(*road, *m_pRoadConditions);
            if (index >= 0 && road->GetID() == current)
                m_roadCondition.SetCurSel(index);
        }
    }
    m_roadCondition.EnableWindow(m_bRoadConditions);
    GetDlgItem(IDC_TRAIL_ROAD_LABEL)->EnableWindow(m_bRoadConditions);
}

void DlgPageObjectTrail::ApplyStationary()
{
    const BOOL stationary = IsDlgButtonChecked(IDC_TRAIL_STATIONARY) == BST_CHECKED;
    for (UINT id : kRouteControls)
        GetDlgItem(id)->EnableWindow(!stationary);
    for (UINT id : kWheelControls)
        GetDlgItem(id)->EnableWindow(stationary);
    // The road label enabled in FillRoadConditions is left untouched here.
    m_roadCondition.EnableWindow(!stationary && m_bRoadConditions);
    GetDlgItem(IDC_TRAIL_CHECKPOINTS)->EnableWindow(!stationary && m_bCheckpointsAllowed);
}

void DlgPageObjectTrail::OnStationary() { ApplyStationary(); }

// The values are reloaded on every activation, so after OnKillActive has zeroed the route values
// they show as 0.
BOOL DlgPageObjectTrail::OnSetActive()
{
    CKiroPropertyPage::OnSetActive();
    if (!m_pTrail)
        return TRUE;
    SetDlgItemText(IDC_TRAIL_MAP_REFERENCE, m_pTrail->GetMapReference());
    for (const FlagBox& box : kFlagBoxes)
        CheckDlgButton(box.id, m_pTrail->TestFlag(box.bit) ? BST_CHECKED : BST_UNCHECKED);
    m_maxAltitude.SetDouble(m_pTrail->GetMaxAltitude());
    m_minAltitude.SetDouble(m_pTrail->GetMinAltitude());
    m_accAltitude.SetDouble(m_pTrail->GetRawAccAltitude());
    m_length.SetDouble(m_pTrail->GetRawLength());
    m_level.SetValue(m_pTrail->GetLevel());
    return TRUE;
}

BOOL DlgPageObjectTrail::OnKillActive()
{
    CKiroPropertyPage::OnKillActive();
    if (!m_pTrail)
        return TRUE;
    CString reference;
    GetDlgItemText(IDC_TRAIL_MAP_REFERENCE, reference);
    m_pTrail->SetMapReference(reference);
    // This tests the list pointer, not m_bRoadConditions. A row without an object stores 0; with
    // no selection the stored default stays.
    if (m_pRoadConditions && m_roadCondition.GetCurSel() >= 0) {
        const VKiroObject* road = m_roadCondition.ObjectAt(m_roadCondition.GetCurSel());
        m_pTrail->SetDefaultRoadCondition(road ? road->GetID() : WORD(0));
    }
    // The question is asked only when the box turns a not-yet-stationary trail stationary. Because
    // flagStationary is stored below, leaving the page again does not ask a second time. The
    // default button is No.
    const BOOL stationary = IsDlgButtonChecked(IDC_TRAIL_STATIONARY) == BST_CHECKED;
    BOOL clear = FALSE;
    if (stationary && !m_pTrail->IsStationary())
        clear = KiroApp().MessageBox1(IDS_TRAIL_MADE_STATIONARY, "", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    // A Yes zeroes all four values whatever the fields hold.
    m_pTrail->SetMaxAltitude(clear ? 0.0f : (float)m_maxAltitude.GetDouble());
    m_pTrail->SetMinAltitude(clear ? 0.0f : (float)m_minAltitude.GetDouble());
    m_pTrail->SetAccAltitude(clear ? 0.0f : (float)m_accAltitude.GetDouble());
    m_pTrail->SetLength(clear ? 0.0f : (float)m_length.GetDouble());
    // An empty field keeps the level (SetLevel ignores what lies outside the range).
    m_pTrail->SetLevel((WORD)m_level.GetValue());
    m_pTrail->SetFlag(VTrail::flagStationary, stationary);
    // The wheel boxes are written even while they are locked, so they keep whatever check they
    // had.
    for (const FlagBox& box : kFlagBoxes)
        m_pTrail->SetFlag(box.bit, IsDlgButtonChecked(box.id) == BST_CHECKED);
    return TRUE;
}

void DlgPageObjectTrail::OnCheckpoints()
{
    if (!m_pTrail)
        return;
    // This is a local copy, so the setup itself keeps its units. Only distance and height are
    // switched to the trail's units for the dialog.
    VSetup units = m_pSetup ? *m_pSetup : *KiroApp().GetSetup();
    units.SetUnit(VSetup::UnitDistance, (BYTE)m_pTrail->IsMetricLength());
    units.SetUnit(VSetup::UnitHeight, (BYTE)m_pTrail->IsAltitudeMetric());
    DlgCtrlCheckpoints checkpoints(this);
    checkpoints.m_pCheckPoints = &m_pTrail->GetCheckPoints();
    checkpoints.m_pSetup = &units;
    // This uses the length field, not the stored length, so an edit not yet saved is used.
    checkpoints.m_fTrailLength = (float)m_length.GetDouble();
    checkpoints.m_strTrailName = m_pTrail->GetName();
    checkpoints.DoModal();
}

void DlgPageObjectTrail::OnComposer()
{
    if (!m_pTrail || !m_pSections)
        return;
    DlgTrailComposer composer(this);
    composer.m_pTrail = m_pTrail;
    composer.m_pSections = m_pSections;
    composer.m_pValues = m_pValues;
    composer.m_pSetup = m_pSetup;
    // The offer is made only after OK with a change and at least one section in the new
    // topography.
    if (composer.DoModal() == IDOK && composer.IsChanged() && m_pTrail->GetTopography().GetSectionCount() > 0)
        OfferComposedValues();
}

void DlgPageObjectTrail::OfferComposedValues()
{
    // In the trail's own units, which the fields show.
    const BOOL km = m_pTrail->IsMetricLength();
    const BOOL metres = m_pTrail->IsAltitudeMetric();
    const VTrailTopography& topography = m_pTrail->GetTopography();
    // Sections without points know no altitude.
    const BOOL hasProfile = CountComposedPoints(topography, *m_pSections) > 0;
    // This is computed once, and the gain computation reuses it rather than the length field.
    const float length = topography.GetLength(km, *m_pSections);
    struct Row {
        const char* what;
        BOOL known;
        float computed;
        CAMSNumericEdit& field;
    };
    const Row rows[] = {
        {"max. altitude", hasProfile, topography.GetAltitudeLimit(metres, TRUE, *m_pSections), m_maxAltitude},
        {"min. altitude", hasProfile, topography.GetAltitudeLimit(metres, FALSE, *m_pSections), m_minAltitude},
        {"distance", TRUE, length, m_length},
        {"gained altitude", TRUE, topography.GetAltitudeGain(length, km, metres, TRUE, *m_pSections), m_accAltitude},
    };
    for (const Row& row : rows) {
        if (!row.known)
            continue;
        const double field = row.field.GetDouble();
        // A value is asked about only if it differs from the field by more than 0.2% of the
        // computed value. With 12.5 km computed, 12.52 stays (0.02 ≤ 0.025) and 12.6 is asked
        // about. A computed 0 asks about any nonzero field.
        if (std::fabs(row.computed - field) <= std::fabs(row.computed * kComposedTolerance))
            continue;
        if (KiroApp().MessageBox1(IDS_TAKE_SECTION_DATA, row.what, MB_YESNO | MB_ICONQUESTION) == IDYES)
            row.field.SetDouble(row.computed);
    }
}
