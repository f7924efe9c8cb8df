/*
 * Edits one fitness entry through two tables. Each decimal row ties a control to its decimals, its
 * field-switch group and a getter and setter on the entry; each integer row ties a control to its
 * group. The constructor allocates one numeric edit per decimal row, and DoDataExchange binds the
 * edits in row order. OnInitDialog loads the edits through the getters and enables each one by its
 * group's switch, and OnOK writes them all back through the setters. The four integer values
 * travel through DDX, limited to the 16-bit range, and unit labels use the units SetRecord copied
 * from the entry into m_setup.
 */
#include "manage/diary/DlgEditFitness.h"

#include <iterator>

#include "afx/afx_coll.h"
#include "core/KiroServices.h"
#include "log/VFitness.h"
#include "log/VSelectGroup.h"
#include "manage/diary/FitnessIds.h"
#include "manage/objects/ObjectPageFields.h"
#include "select/DiaryRecordEdit.h"
#include "select/DlgAddToSelectGroups.h"
#include "ui/UiStringIds.h"

// One decimal field's row; get and set are plain function pointers, so the table is a constant
// array and needs no objects.
struct DlgEditFitness::DecimalField {
    UINT id;
    int decimals;
    int group;
    float (*get)(const VFitness&);
    void (*set)(VFitness&, float);
};

namespace edit_fitness_detail {

using Field = DlgEditFitness::DecimalField;

// The size index is a template argument, so the lambdas capture nothing and convert to the
// function pointers the row needs. Every size field has one decimal and the sizes group.
template <int Size>
constexpr Field SizeField(UINT id)
{
    return {id, 1, VFitness::GroupSizes, [](const VFitness& r) { return r.GetRawSize(Size); },
            [](VFitness& r, float v) { r.SetRawSize(Size, v); }};
}

// Row i is edited by m_decimals[i], so the row order is the edit order. Cholesterol and HDL share
// one switch.
const Field kDecimalFields[] = {
    {IDC_EDIT_FITNESS_WEIGHT, 1, VFitness::GroupWeight, [](const VFitness& r) { return r.GetRawWeight(); },
     [](VFitness& r, float v) { r.SetWeight(v); }},
    {IDC_EDIT_FITNESS_VO2MAX, 2, VFitness::GroupVO2Max, [](const VFitness& r) { return r.GetVO2Max(); },
     [](VFitness& r, float v) { r.SetVO2Max(v); }},
    {IDC_EDIT_FITNESS_BODY_FAT, 2, VFitness::GroupBodyFat, [](const VFitness& r) { return r.GetBodyFat(); },
     [](VFitness& r, float v) { r.SetBodyFat(v); }},
    SizeField<VFitness::SizeChest>(IDC_EDIT_FITNESS_CHEST),
    SizeField<VFitness::SizeWaist>(IDC_EDIT_FITNESS_WAIST),
    SizeField<VFitness::SizeHip>(IDC_EDIT_FITNESS_HIPS),
    SizeField<VFitness::SizeLeftArm>(IDC_EDIT_FITNESS_LEFT_ARM),
    SizeField<VFitness::SizeRightArm>(IDC_EDIT_FITNESS_RIGHT_ARM),
    SizeField<VFitness::SizeLeftThigh>(IDC_EDIT_FITNESS_LEFT_THIGH),
    SizeField<VFitness::SizeRightThigh>(IDC_EDIT_FITNESS_RIGHT_THIGH),
    SizeField<VFitness::SizeLeftCalf>(IDC_EDIT_FITNESS_LEFT_CALF),
    SizeField<VFitness::SizeRightCalf>(IDC_EDIT_FITNESS_RIGHT_CALF),
    {IDC_EDIT_FITNESS_CHOLESTEROL, 1, VFitness::GroupCholesterol, [](const VFitness& r) { return r.GetCholesterol(); },
     [](VFitness& r, float v) { r.SetCholesterol(v); }},
    {IDC_EDIT_FITNESS_HDL, 1, VFitness::GroupCholesterol, [](const VFitness& r) { return r.GetHDLLevel(); },
     [](VFitness& r, float v) { r.SetHDLLevel(v); }},
};
// Sizes the m_decimals array in the constructor, so a new row brings its own edit.
constexpr int kDecimalFieldCount = (int)std::size(kDecimalFields);

struct IntegerField {
    UINT id;
    int group;
};
// The order must match the values array in DoDataExchange, which pairs each row with a member by
// position. The diastolic and systolic fields share one switch.
const IntegerField kIntegerFields[] = {
    {IDC_EDIT_FITNESS_RESTING_RATE, VFitness::GroupRestingRate},
    {IDC_EDIT_FITNESS_THRESHOLD, VFitness::GroupAnaerobicThreshold},
    {IDC_EDIT_FITNESS_DIASTOLIC, VFitness::GroupBloodPressure},
    {IDC_EDIT_FITNESS_SYSTOLIC, VFitness::GroupBloodPressure},
};

// Each of these labels gets the width unit name; the weight label is set on its own.
const UINT kWidthUnitLabels[] = {
    IDC_EDIT_FITNESS_CHEST_UNIT,      IDC_EDIT_FITNESS_WAIST_UNIT,       IDC_EDIT_FITNESS_HIPS_UNIT,
    IDC_EDIT_FITNESS_LEFT_ARM_UNIT,   IDC_EDIT_FITNESS_RIGHT_ARM_UNIT,   IDC_EDIT_FITNESS_LEFT_THIGH_UNIT,
    IDC_EDIT_FITNESS_RIGHT_THIGH_UNIT, IDC_EDIT_FITNESS_LEFT_CALF_UNIT, IDC_EDIT_FITNESS_RIGHT_CALF_UNIT,
};

} // namespace edit_fitness_detail

using namespace edit_fitness_detail;

BEGIN_MESSAGE_MAP(DlgEditFitness, CKiroDialog)
    ON_BN_CLICKED(IDC_EDIT_FITNESS_GROUPS, OnAddToSelectGroups)
END_MESSAGE_MAP()

DlgEditFitness::DlgEditFitness(CWnd* parent)
    : CKiroDialog(IDD_EDIT_FITNESS, parent), m_decimals(new CAMSNumericEdit[kDecimalFieldCount])
{
}

DlgEditFitness::~DlgEditFitness() = default;

void DlgEditFitness::SetRecord(VFitness* record)
{
    m_pRecord = record;
    if (!record)
        return;
    m_nRestingRate = record->GetRestingRate();
    m_nThreshold = record->GetAnaerobicThreshold();
    m_nDiastolic = record->GetDiastolic();
    m_nSystolic = record->GetSystolic();
    // Every entry, a copy as well, is shown and typed in the units it is stored in.
    for (int kind : {VSetup::UnitWeight, VSetup::UnitWidth})
        m_setup.SetUnit(kind, record->GetUnitFlag(kind));
}

// With no switch array, or a group beyond its end, the group counts as off and its fields are
// disabled.
BOOL DlgEditFitness::IsGroupOn(int group) const
{
    return m_pSwitches && group < m_pSwitches->GetSize() && (*m_pSwitches)[group] != 0;
}

void DlgEditFitness::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDIT_FITNESS_DATE, m_datePicker);
    DDX_Control(pDX, IDC_EDIT_FITNESS_TIME, m_time);
    DDX_Control(pDX, IDC_EDIT_FITNESS_NOTES, m_notes);
    // Binds m_decimals[i] to row i's control, the pairing that OnInitDialog and OnOK rely on.
    for (int i = 0; i < kDecimalFieldCount; ++i)
        DDX_Control(pDX, kDecimalFields[i].id, m_decimals[i]);
    // The stored fields are 16 bits wide: a larger number would wrap round.
    int* values[] = {&m_nRestingRate, &m_nThreshold, &m_nDiastolic, &m_nSystolic};
    for (size_t i = 0; i < std::size(kIntegerFields); ++i) {
        DDX_Text(pDX, kIntegerFields[i].id, *values[i]);
        DDV_MinMaxInt(pDX, *values[i], 0, kLargestWordValue);
    }
}

BOOL DlgEditFitness::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_notes.SetNoteFont();
    m_datePicker.SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    m_time.SetFormat("hh:mm");
    // The time edit accepts up to 24 hours on a 24-hour clock and up to 12 otherwise.
    const BOOL clock24 = m_setup.IsOption(VSetup::Opt24HourClock);
    m_time.SetMaxHours(clock24 ? 24.0f : 12.0f);
    m_time.Set12Hour(!clock24);
    if (m_pRecord) {
        m_datePicker.SetDate(m_pRecord->GetDateTime().GetDate());
        m_time.SetTime((float)m_pRecord->GetDateTime().GetTime());
        m_notes.SetWindowText(m_pRecord->GetNotes());
    }
    SetDlgItemText(IDC_EDIT_FITNESS_WEIGHT_UNIT, m_setup.GetUnitName(VSetup::UnitWeight));
    for (UINT label : kWidthUnitLabels)
        SetDlgItemText(label, m_setup.GetUnitName(VSetup::UnitWidth));
    for (int i = 0; i < kDecimalFieldCount; ++i) {
        const DecimalField& field = kDecimalFields[i];
        SetUpDecimalField(m_decimals[i], field.decimals);
        // The value is loaded before the field is enabled or disabled, so a disabled field still
        // shows the entry's value; with no entry it shows 0.
        m_decimals[i].SetDouble(m_pRecord ? field.get(*m_pRecord) : 0.0);
        m_decimals[i].EnableWindow(IsGroupOn(field.group));
    }
    for (const IntegerField& field : kIntegerFields)
        if (CWnd* edit = GetDlgItem(field.id))
            edit->EnableWindow(IsGroupOn(field.group));
    if (m_bDateFixed) {
        m_time.EnableWindow(FALSE);
        // The time is disabled next to the date, and LockDate's result becomes OnInitDialog's
        // return value.
        return diary_record_edit::LockDate(*this, m_datePicker);
    }
    return TRUE;
}

void DlgEditFitness::OnAddToSelectGroups()
{
    if (DlgAddToSelectGroups::Run(this, m_pGroups, VSelectData::kindFitness))
        m_bGroupsChanged = TRUE;
}

void DlgEditFitness::OnOK()
{
    // With no entry OK does nothing. A failed UpdateData, such as an integer outside 0 to
    // kLargestWordValue, keeps the dialog open.
    if (!m_pRecord || !UpdateData(TRUE))
        return;
    const VDate date(m_datePicker.GetDate());
    if (!diary_record_edit::ConfirmDate(date, m_datePicker, MB_ICONWARNING))
        return;
    float seconds = 0;
    // An unreadable time keeps the dialog open with the whole text selected for retyping.
    if (!m_time.GetTime(&seconds)) {
        KiroApp().MessageBox1(IDS_ERROR_READING_TIME, "", MB_OK | MB_ICONWARNING);
        m_time.SetFocus();
        m_time.SetSel(0, -1);
        return;
    }
    CString notes;
    m_notes.GetWindowText(notes);
    // Empty notes are always questioned here; the mask removes the don't-tell-again bit from the
    // answer before it is compared with IDNO.
    if (notes.IsEmpty() &&
        (KiroApp().ConfirmNoText(IDD_EDIT_FITNESS, "notes", TRUE) & ~(int)MB_DONT_TELL_AGAIN) == IDNO) {
        m_notes.SetFocus();
        return;
    }
    // The edit shows no seconds: an imported time keeps them unless the user types a new one,
    // and a locked entry keeps its day and time whatever the edit shows.
    if (!m_bDateFixed)
        m_pRecord->SetDateTime(
            VDateTime(date, m_time.IsUntouched() ? m_pRecord->GetDateTime().GetTime() : seconds));
    // The DDV check in UpdateData has kept these values within 0 to kLargestWordValue before the
    // casts.
    m_pRecord->SetRestingRate((WORD)m_nRestingRate);
    m_pRecord->SetAnaerobicThreshold((WORD)m_nThreshold);
    m_pRecord->SetDiastolic((WORD)m_nDiastolic);
    m_pRecord->SetSystolic((WORD)m_nSystolic);
    // Every decimal row is written, disabled ones too, from what its edit holds.
    for (int i = 0; i < kDecimalFieldCount; ++i)
        kDecimalFields[i].set(*m_pRecord, (float)m_decimals[i].GetDouble());
    m_pRecord->SetNotes(notes);
    EndDialog(IDOK);
}
