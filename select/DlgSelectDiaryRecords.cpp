/*
 * Four record selection dialogs built on DlgSelectRecords: account records, fitness records,
 * general notes and maintenance entries, each with its own template, value store key and selection
 * kind. Each OnInitDialog points m_pRecords at its list before the base initialization. Each
 * "select on" command runs a criterion dialog, turns the answer into a predicate and hands it to
 * Selection(), either directly or through groups, then calls UpdateCounts. The fitness dialog
 * offers only the values that some record holds, through a pop-up menu whose command ids index
 * kFitnessValues.
 */
#include "select/DlgSelectDiaryRecords.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "equipment/VMaintenance.h"
#include "log/VAccount.h"
#include "log/VFitness.h"
#include "log/VGeneralNote.h"
#include "log/VRecordSelection.h"
#include "select/DlgSelectOnString.h"
#include "select/DlgSelectOnTwoValues.h"
#include "select/DlgSelectOnValue.h"

namespace diary_selectors_detail {

// The account, fitness, maintenance and note selectors' value store keys.
constexpr WORD kAccountKey = 1023;
constexpr WORD kFitnessKey = 1026;
constexpr WORD kMaintenanceKey = 1027;
constexpr WORD kNotesKey = 1031;

// The members of the ids chosen in a DlgSelectOnString over a list's names.
std::vector<WORD> ChosenIds(const DlgSelectOnString& dialog, const std::vector<WORD>& ids)
{
    std::vector<WORD> chosen;
    for (int i = 0; i < dialog.m_nCount; ++i)
        if (dialog.m_pIndexes[i] >= 0 && dialog.m_pIndexes[i] < (int)ids.size())
            chosen.push_back(ids[dialog.m_pIndexes[i]]);
    return chosen;
}

bool Contains(const std::vector<WORD>& ids, WORD id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The fitness values a selection is offered on, in the order of the pop-up's commands (which is
// the order of VFitnessList::PresentValue): the item of the value names (24019), the dialog's
// decimals, and for the values measured in pairs the title and the two names.
struct XFitnessValue {
    int nameItem;
    int decimals;
    LPCTSTR title;   // null: one value
    LPCTSTR name1;
    LPCTSTR name2;
    int size1;       // body sizes of a pair, compared in the settings' width unit
    int size2;
};
// Row k serves pop-up value k, the command id minus ID_FITNESS_VALUE_FIRST, and must line up with
// VFitnessList's present values. A non-null title sends the row to the two-value dialog.
const XFitnessValue kFitnessValues[] = {
    {0, 0, nullptr, nullptr, nullptr, 0, 0},   // resting rate
    {1, 2, nullptr, nullptr, nullptr, 0, 0},   // weight
    {2, 0, nullptr, nullptr, nullptr, 0, 0},   // anaerobic threshold
    {3, 2, nullptr, nullptr, nullptr, 0, 0},   // VO2 max
    {4, 2, nullptr, nullptr, nullptr, 0, 0},   // body fat
    {5, 0, "blood pressure", "Diastolic", "Systolic", 0, 0},
    {7, 1, "arm sizes", "Right arm", "Left arm", VFitness::SizeRightArm, VFitness::SizeLeftArm},
    {8, 1, "thigh sizes", "Right thigh", "Left thigh", VFitness::SizeRightThigh, VFitness::SizeLeftThigh},
    {9, 1, "calf sizes", "Right calf", "Left calf", VFitness::SizeRightCalf, VFitness::SizeLeftCalf},
    {10, 1, nullptr, nullptr, nullptr, 0, 0},   // chest
    {11, 1, nullptr, nullptr, nullptr, 0, 0},   // waist
    {12, 1, nullptr, nullptr, nullptr, 0, 0},   // hip
};
constexpr int kFitnessValueCount = (int)std::size(kFitnessValues);
// This checks only the count; the order of the rows is not checked.
static_assert(kFitnessValueCount == VFitnessList::PresentUnused);

CString FitnessName(int value) { return VStringTbl::ItemText(IDS_TBL_FITNESS_VALUES, kFitnessValues[value].nameItem, ""); }

// The single value of a record that the selection on value k compares.
float SingleValue(const VFitness& record, int value)
{
    switch (value) {
    case VFitnessList::PresentRestingRate: return record.GetRestingRate();
    case VFitnessList::PresentWeight: return record.GetWeight(TRUE);
    case VFitnessList::PresentAnaerobicThreshold: return record.GetAnaerobicThreshold();
    case VFitnessList::PresentVO2Max: return record.GetVO2Max();
    case VFitnessList::PresentBodyFat: return record.GetBodyFat();
    case VFitnessList::PresentChest: return record.GetRawSize(VFitness::SizeChest);
    case VFitnessList::PresentWaist: return record.GetRawSize(VFitness::SizeWaist);
    case VFitnessList::PresentHip: return record.GetRawSize(VFitness::SizeHip);
    default: return 0;
    }
}

} // namespace diary_selectors_detail

namespace dsd = diary_selectors_detail;

// ---- account records

IMPLEMENT_DYNAMIC(DlgSelectAccountRecords, DlgSelectRecords)

BEGIN_MESSAGE_MAP(DlgSelectAccountRecords, DlgSelectRecords)
    ON_BN_CLICKED(IDC_RECORDS_ON_CLASS, OnSelectOnClass)
    ON_BN_CLICKED(IDC_RECORDS_ON_AMOUNT, OnSelectOnAmount)
    ON_BN_CLICKED(IDC_RECORDS_ON_TEXT, OnSelectOnText)
END_MESSAGE_MAP()

DlgSelectAccountRecords::DlgSelectAccountRecords(CWnd* parent)
    : DlgSelectRecords(IDD_SELECT_ACCOUNTS, dsd::kAccountKey, VSelectData::kindAccount, parent)
{
}

BOOL DlgSelectAccountRecords::OnInitDialog()
{
    m_pRecords = m_pAccounts;
    return DlgSelectRecords::OnInitDialog();
}

// NamesOf gives the class names and their ids in the same order; a record is taken when its class
// id is among the chosen ones, combined through groups.
void DlgSelectAccountRecords::OnSelectOnClass()
{
    const XNames classes = NamesOf(*m_pClasses);
    DlgSelectOnString dialog(this);
    dialog.m_ppStrings = classes.pointers.data();
    dialog.m_pszName = "account class";
    dialog.m_bSelectOnPrefix = TRUE;
    if (dialog.DoModal() != IDOK)
        return;
    const std::vector<WORD> chosen = dsd::ChosenIds(dialog, classes.ids);
    Selection().CombineRecordsThroughGroups(
        [&chosen](VBase& record) { return dsd::Contains(chosen, static_cast<VAccount&>(record).GetClassID()); });
    UpdateCounts();
}

// Both bounds count: 100 to 100 takes the records of exactly 100.
void DlgSelectAccountRecords::OnSelectOnAmount()
{
    DlgSelectOnValue dialog(this);
    dialog.m_pszName = "Amount";
    dialog.m_pszUnit = "Kr";
    dialog.m_bPrefillMax = TRUE;
    if (dialog.DoModal() != IDOK)
        return;
    // The bounds are captured by value, so the predicate does not depend on the dialog after it
    // closes.
    const float low = dialog.m_fMin, high = dialog.m_fMax;
    Selection().CombineRecordsDirect([low, high](VBase& record) {
        const float amount = static_cast<VAccount&>(record).GetAmount();
        return amount >= low && amount <= high;
    });
    UpdateCounts();
}

void DlgSelectAccountRecords::OnSelectOnText()
{
    SelectOnText([](const VBase& record) { return static_cast<const VAccount&>(record).GetDescription(); });
}

// ---- fitness records

IMPLEMENT_DYNAMIC(DlgSelectFitnessRecords, DlgSelectRecords)

BEGIN_MESSAGE_MAP(DlgSelectFitnessRecords, DlgSelectRecords)
    ON_BN_CLICKED(IDC_RECORDS_ON_FITNESS, OnSelectOn)
    ON_COMMAND_RANGE(ID_FITNESS_VALUE_FIRST, ID_FITNESS_VALUE_LAST, OnSelectValue)
END_MESSAGE_MAP()

DlgSelectFitnessRecords::DlgSelectFitnessRecords(CWnd* parent)
    : DlgSelectRecords(IDD_SELECT_FITNESS, dsd::kFitnessKey, VSelectData::kindFitness, parent)
{
}

void DlgSelectFitnessRecords::DoDataExchange(CDataExchange* pDX)
{
    DlgSelectRecords::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RECORDS_ON_FITNESS, m_selectOn);
}

// m_present holds one flag per fitness value; m_bAnyPresent is their OR, bounded by both the table
// and the array size, and is ready before the base initialization runs.
BOOL DlgSelectFitnessRecords::OnInitDialog()
{
    m_pRecords = m_pFitness;
    m_pFitness->FindPresentValues(m_present);
    m_bAnyPresent = FALSE;
    for (int value = 0; value < dsd::kFitnessValueCount && value < m_present.GetSize(); ++value)
        m_bAnyPresent = m_bAnyPresent || m_present[value];
    const BOOL result = DlgSelectRecords::OnInitDialog();
    m_selectOn.SetTextColor(RGB(255, 0, 0));
    return result;
}

// The select-on button is enabled only when some record holds at least one value.
void DlgSelectFitnessRecords::UpdateGroupButtons()
{
    DlgSelectRecords::UpdateGroupButtons();
    GetDlgItem(IDC_RECORDS_ON_FITNESS)->EnableWindow(m_bAnyPresent);
}

// Only the values some record holds are offered.
void DlgSelectFitnessRecords::OnSelectOn()
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_GROUP_POPUP))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    // The template's first item is removed; each present value is appended with id
    // ID_FITNESS_VALUE_FIRST + value, so blood pressure (row 5) comes back to OnSelectValue as 5.
    // The menu opens at the button's top right corner.
    popup->DeleteMenu(0, MF_BYPOSITION);
    for (int value = 0; value < dsd::kFitnessValueCount && value < m_present.GetSize(); ++value) {
        if (!m_present[value])
            continue;
        CString name = dsd::FitnessName(value);
        name.MakeLower();
        CString text;
        text.Format("Select on %s...", name.GetString());
        popup->AppendMenu(MF_STRING, ID_FITNESS_VALUE_FIRST + value, text);
    }
    CRect button;
    GetDlgItem(IDC_RECORDS_ON_FITNESS)->GetWindowRect(&button);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, button.right, button.top, this);
}

// Every bound counts; sizes measured in pairs are compared in the settings' width unit, the
// others as stored, the weight in kg.
void DlgSelectFitnessRecords::OnSelectValue(UINT id)
{
    // ON_COMMAND_RANGE may span more ids than the table has rows; these return without selecting.
    const int value = (int)(id - ID_FITNESS_VALUE_FIRST);
    if (value < 0 || value >= dsd::kFitnessValueCount)
        return;
    const dsd::XFitnessValue& row = dsd::kFitnessValues[value];
    const CString name = dsd::FitnessName(value);
    if (!row.title) {
        DlgSelectOnValue dialog(this);
        dialog.m_pszName = name;
        dialog.m_nDecimals = row.decimals;
        dialog.m_fLimitLow = 0.0f;
        dialog.m_fLimitHigh = 999.9f;
        if (dialog.DoModal() != IDOK)
            return;
        float low = dialog.m_fMin, high = dialog.m_fMax;
        // Whole beats per minute: the bounds are cut to whole numbers.
        if (value == VFitnessList::PresentRestingRate || value == VFitnessList::PresentAnaerobicThreshold) {
            // The cast truncates toward zero: 62.9 becomes 62. The lower limit of 0 keeps the
            // bounds from going negative.
            low = (float)(int)low;
            high = (float)(int)high;
        }
        Selection().CombineRecordsThroughGroups([value, low, high](VBase& record) {
            const float v = dsd::SingleValue(static_cast<VFitness&>(record), value);
            return v >= low && v <= high;
        });
    } else {
        // Blood pressure has no unit and compares diastolic and systolic values; the body sizes
        // are read with GetSize in the settings' width unit, the same unit the dialog shows. A
        // record is taken only when both of its values lie within their bounds.
        const BOOL pressure = value == VFitnessList::PresentBloodPressure;
        const BOOL metric = Settings().GetUnit(VSetup::UnitWidth);
        DlgSelectOnTwoValues dialog(this);
        dialog.m_pszCaption = row.title;
        dialog.m_pszName1 = row.name1;
        dialog.m_pszName2 = row.name2;
        dialog.m_pszUnit = pressure ? nullptr : Settings().GetUnitName(VSetup::UnitWidth);
        dialog.m_nDecimals = row.decimals;
        if (dialog.DoModal() != IDOK)
            return;
        const float min1 = dialog.m_fMin1, max1 = dialog.m_fMax1, min2 = dialog.m_fMin2, max2 = dialog.m_fMax2;
        Selection().CombineRecordsThroughGroups([=](VBase& base) {
            const VFitness& record = static_cast<VFitness&>(base);
            const float first = pressure ? record.GetDiastolic() : record.GetSize(row.size1, metric);
            const float second = pressure ? record.GetSystolic() : record.GetSize(row.size2, metric);
            return first >= min1 && first <= max1 && second >= min2 && second <= max2;
        });
    }
    UpdateCounts();
}

// ---- general notes

IMPLEMENT_DYNAMIC(DlgSelectGeneralNotes, DlgSelectRecords)

BEGIN_MESSAGE_MAP(DlgSelectGeneralNotes, DlgSelectRecords)
    ON_BN_CLICKED(IDC_RECORDS_ON_TEXT, OnSelectOnText)
    ON_BN_CLICKED(IDC_RECORDS_ON_TYPE, OnSelectOnType)
END_MESSAGE_MAP()

DlgSelectGeneralNotes::DlgSelectGeneralNotes(CWnd* parent)
    : DlgSelectRecords(IDD_SELECT_NOTES, dsd::kNotesKey, VSelectData::kindGeneralNote, parent)
{
}

BOOL DlgSelectGeneralNotes::OnInitDialog()
{
    m_pRecords = m_pNotes;
    return DlgSelectRecords::OnInitDialog();
}

void DlgSelectGeneralNotes::OnSelectOnText()
{
    SelectOnText([](const VBase& record) { return static_cast<const VGeneralNote&>(record).GetText(); });
}

// The chosen indexes are positions in the IDS_TBL_NOTE_TYPES table and are compared directly with
// GetType, so a note's type must equal its position in that table. Notes are combined directly,
// not through groups.
void DlgSelectGeneralNotes::OnSelectOnType()
{
    DlgSelectOnString dialog(this);
    dialog.m_nStringTable = IDS_TBL_NOTE_TYPES;
    dialog.m_pszName = "type";
    dialog.m_bSelectOnPrefix = TRUE;
    if (dialog.DoModal() != IDOK)
        return;
    const std::vector<int> types(dialog.m_pIndexes, dialog.m_pIndexes + dialog.m_nCount);
    Selection().CombineRecordsDirect([&types](VBase& record) {
        return std::find(types.begin(), types.end(), static_cast<VGeneralNote&>(record).GetType()) != types.end();
    });
    UpdateCounts();
}

// ---- maintenance entries

IMPLEMENT_DYNAMIC(DlgSelectMaintenanceEntries, DlgSelectRecords)

BEGIN_MESSAGE_MAP(DlgSelectMaintenanceEntries, DlgSelectRecords)
    ON_BN_CLICKED(IDC_RECORDS_ON_TYPE, OnSelectOnType)
END_MESSAGE_MAP()

DlgSelectMaintenanceEntries::DlgSelectMaintenanceEntries(CWnd* parent)
    : DlgSelectRecords(IDD_SELECT_MAINTENANCE, dsd::kMaintenanceKey, VSelectData::kindMaintenance, parent)
{
}

BOOL DlgSelectMaintenanceEntries::OnInitDialog()
{
    m_pRecords = m_pEntries;
    return DlgSelectRecords::OnInitDialog();
}

// An entry is taken when it has at least one of the chosen maintenance types; choosing none takes
// no entry.
void DlgSelectMaintenanceEntries::OnSelectOnType()
{
    const XNames types = NamesOf(*m_pTypes);
    DlgSelectOnString dialog(this);
    dialog.m_ppStrings = types.pointers.data();
    dialog.m_pszName = "maintenance types";
    dialog.m_bSelectOnPrefix = TRUE;
    if (dialog.DoModal() != IDOK)
        return;
    const std::vector<WORD> chosen = dsd::ChosenIds(dialog, types.ids);
    Selection().CombineRecordsThroughGroups([&chosen](VBase& record) {
        const VMaintEntry& entry = static_cast<VMaintEntry&>(record);
        return std::any_of(chosen.begin(), chosen.end(), [&entry](WORD type) { return entry.HasType(type) != FALSE; });
    });
    UpdateCounts();
}
