/*
 * Collects heart-rate limits for choosing trainings and remembers them between runs in a value
 * store. LoadSettings fills the members from the store, OnInitDialog shows them, and OnOK checks
 * the fields before it writes the zone limits and saves. The rates go through MFC data exchange
 * with a range check. The six zone limits are read by hand from the time fields or the percent
 * fields, chosen by the percent box, and the no-zones box only disables those fields.
 */
#include "select/DlgSelectOnHrm.h"

#include "core/KiroServices.h"
#include "core/VValueList.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(DlgSelectOnHrm, DlgSelectRange)

BEGIN_MESSAGE_MAP(DlgSelectOnHrm, DlgSelectRange)
    ON_BN_CLICKED(IDC_HRM_PERCENT, OnPercent)
    ON_BN_CLICKED(IDC_HRM_NO_ZONES, OnNoZones)
END_MESSAGE_MAP()

namespace select_on_hrm_detail {

// Every remembered item lives under this one key; the enum below gives the item numbers within it,
// starting at 1.
constexpr WORD kStoreKey = 102;
enum : WORD {
    itemAvgMax = 1, itemAvgMin, itemRecMax, itemRecMin, itemWithinMax, itemWithinMin, itemOverMax, itemOverMin,
    itemUnderMax, itemUnderMin, itemIrregular, itemNoZones, itemPercent
};

// The remembered items: the member each fills and its value before the first OK.
template <typename T>
struct XSetting {
    WORD item;
    T DlgSelectOnHrm::*member;
    T fallback;
};
// The fallbacks match the member initializers in the header, so a store without these items starts
// the dialog the same way as no store at all.
constexpr XSetting<int> kRateSettings[] = {{itemAvgMax, &DlgSelectOnHrm::m_nAvgMax, 299},
                                           {itemAvgMin, &DlgSelectOnHrm::m_nAvgMin, 0},
                                           {itemRecMax, &DlgSelectOnHrm::m_nRecMax, 299},
                                           {itemRecMin, &DlgSelectOnHrm::m_nRecMin, 0}};
constexpr XSetting<float> kZoneSettings[] = {{itemWithinMax, &DlgSelectOnHrm::m_fWithinMax, 100},
                                             {itemWithinMin, &DlgSelectOnHrm::m_fWithinMin, 0},
                                             {itemOverMax, &DlgSelectOnHrm::m_fOverMax, 100},
                                             {itemOverMin, &DlgSelectOnHrm::m_fOverMin, 0},
                                             {itemUnderMax, &DlgSelectOnHrm::m_fUnderMax, 100},
                                             {itemUnderMin, &DlgSelectOnHrm::m_fUnderMin, 0}};
constexpr XSetting<BOOL> kCheckSettings[] = {{itemIrregular, &DlgSelectOnHrm::m_bIrregular, FALSE},
                                             {itemNoZones, &DlgSelectOnHrm::m_bNoZones, FALSE},
                                             {itemPercent, &DlgSelectOnHrm::m_bPercent, TRUE}};

// A heart rate outside these is refused by the field itself.
constexpr int kLowestRate = -200;
constexpr int kHighestRate = 300;

// The zone rows: the word of the time message and the name of the order message.
struct XZoneRow {
    LPCTSTR word;
    LPCTSTR name;
};
constexpr XZoneRow kZoneRows[] = {{"over", "Time over"}, {"in", "Time within"}, {"under", "Time under"}};

} // namespace select_on_hrm_detail

using namespace select_on_hrm_detail;

DlgSelectOnHrm::DlgSelectOnHrm(CWnd* parent) : DlgSelectRange(IDD_SELECT_ON_HRM, parent) {}

// The order is maximum then minimum for over, within and under, matching the id tables; an index
// outside 0 to 5 runs past the array.
float* DlgSelectOnHrm::ZoneMember(int field)
{
    float* const members[kZoneFields] = {&m_fOverMax,   &m_fOverMin,  &m_fWithinMax,
                                         &m_fWithinMin, &m_fUnderMax, &m_fUnderMin};
    return members[field];
}

void DlgSelectOnHrm::LoadSettings(VValueList* store)
{
    m_pValueList = store;
    // Without a store the members keep their initial values, and because m_pValueList is now null,
    // SaveSettings writes nothing.
    if (!store)
        return;
    for (const XSetting<int>& setting : kRateSettings)
        this->*setting.member = store->GetInt(kStoreKey, setting.item, setting.fallback);
    for (const XSetting<float>& setting : kZoneSettings)
        this->*setting.member = store->GetFloat(kStoreKey, setting.item, setting.fallback);
    for (const XSetting<BOOL>& setting : kCheckSettings)
        this->*setting.member = store->GetBool(kStoreKey, setting.item, setting.fallback);
}

void DlgSelectOnHrm::SaveSettings()
{
    VValueList* store = m_pValueList;
    if (!store)
        return;
    for (const XSetting<int>& setting : kRateSettings)
        store->SetInt(kStoreKey, setting.item, this->*setting.member);
    for (const XSetting<float>& setting : kZoneSettings)
        store->SetFloat(kStoreKey, setting.item, this->*setting.member);
    for (const XSetting<BOOL>& setting : kCheckSettings)
        store->SetBool(kStoreKey, setting.item, this->*setting.member);
}

void DlgSelectOnHrm::DoDataExchange(CDataExchange* pDX)
{
    DlgSelectRange::DoDataExchange(pDX);
    for (int field = 0; field < kZoneFields; ++field) {
        DDX_Control(pDX, kHrmTimeIds[field], m_times[field]);
        DDX_Control(pDX, kHrmPercentIds[field], m_percents[field]);
    }
    DDX_Check(pDX, IDC_HRM_NO_ZONES, m_bNoZones);
    DDX_Check(pDX, IDC_HRM_IRREGULAR, m_bIrregular);
    DDX_Check(pDX, IDC_HRM_PERCENT, m_bPercent);
    // A value outside -200 to 300 makes DDV fail, so UpdateData(TRUE) in OnOK returns FALSE and
    // the dialog stays open.
    for (auto [id, value] : {std::pair{IDC_HRM_AVG_MAX, &m_nAvgMax}, std::pair{IDC_HRM_AVG_MIN, &m_nAvgMin},
                             std::pair{IDC_HRM_REC_MAX, &m_nRecMax}, std::pair{IDC_HRM_REC_MIN, &m_nRecMin}}) {
        DDX_Text(pDX, id, *value);
        DDV_MinMaxInt(pDX, *value, kLowestRate, kHighestRate);
    }
}

BOOL DlgSelectOnHrm::OnInitDialog()
{
    DlgSelectRange::OnInitDialog();
    for (int field = 0; field < kZoneFields; ++field) {
        // Only the mode in force gets the stored values: in percent mode the time fields stay
        // unset, otherwise the percent fields show 0, so toggling the box never converts a limit.
        SetUpNumber(m_percents[field], 1, m_bPercent ? *ZoneMember(field) : 0);
        if (!m_bPercent)
            m_times[field].SetTime(*ZoneMember(field));
    }
    // Runs both handlers once so that visibility and enabling match the boxes DoDataExchange has
    // just set.
    OnPercent();
    OnNoZones();
    return TRUE;
}

// The member follows the box only on OK, so that a cancel leaves it as given.
void DlgSelectOnHrm::OnPercent()
{
    const BOOL percent = IsDlgButtonChecked(IDC_HRM_PERCENT) == BST_CHECKED;
    for (int field = 0; field < kZoneFields; ++field) {
        GetDlgItem(kHrmTimeIds[field])->ShowWindow(percent ? SW_HIDE : SW_SHOW);
        GetDlgItem(kHrmPercentIds[field])->ShowWindow(percent ? SW_SHOW : SW_HIDE);
        GetDlgItem(kHrmPercentLabels[field])->ShowWindow(percent ? SW_SHOW : SW_HIDE);
    }
}

void DlgSelectOnHrm::OnNoZones()
{
    // TRUE when the no-zones box is clear; checking the box disables all eighteen zone controls.
    const BOOL check = IsDlgButtonChecked(IDC_HRM_NO_ZONES) != BST_CHECKED;
    for (int field = 0; field < kZoneFields; ++field)
        for (UINT id : {kHrmTimeIds[field], kHrmPercentIds[field], kHrmPercentLabels[field]})
            GetDlgItem(id)->EnableWindow(check);
}

// Reads the percent fields or the time fields according to m_bPercent, which must already hold the
// box's state from UpdateData. Percent values are taken as they are. Only an unreadable time stops
// the read, and the message names its row: field 3, the within minimum, is row 3 / 2 = 1, "in".
BOOL DlgSelectOnHrm::ReadZones(float (&values)[kZoneFields])
{
    for (int field = 0; field < kZoneFields; ++field) {
        if (m_bPercent) {
            values[field] = (float)m_percents[field].GetDouble();
        } else if (!m_times[field].GetTime(&values[field])) {
            KiroApp().MessageBox1(IDS_ERROR_READING_ZONE_TIME, kZoneRows[field / 2].word, MB_OK);
            FocusItem(kHrmTimeIds[field]);
            return FALSE;
        }
    }
    return TRUE;
}

void DlgSelectOnHrm::OnOK()
{
    // A refused OK leaves the members as the caller gave them.
    int* const exchanged[] = {&m_nAvgMax, &m_nAvgMin, &m_nRecMax, &m_nRecMin, &m_bNoZones, &m_bIrregular, &m_bPercent};
    // UpdateData(TRUE) writes these members before the later checks run, so the copies taken here
    // let refuse undo it.
    int kept[std::size(exchanged)];
    for (size_t i = 0; i < std::size(exchanged); ++i)
        kept[i] = *exchanged[i];
    auto refuse = [&] {
        for (size_t i = 0; i < std::size(exchanged); ++i)
            *exchanged[i] = kept[i];
    };
    if (!UpdateData(TRUE))
        return refuse();
    if (!CheckOrder(m_nAvgMin, m_nAvgMax, "Average heart rate", IDC_HRM_AVG_MAX, MB_ICONWARNING) ||
        !CheckOrder(m_nRecMin, m_nRecMax, "Recovery rate", IDC_HRM_REC_MAX, MB_ICONWARNING))
        return refuse();
    // The zone members are written only after every check passes, so they need no restoring.
    float zones[kZoneFields];
    if (!ReadZones(zones))
        return refuse();
    for (int row = 0; row < kZoneFields / 2; ++row) {
        // The focus goes to the row's maximum as it is shown.
        const UINT maxId = m_bPercent ? kHrmPercentIds[2 * row] : kHrmTimeIds[2 * row];
        // For row 0 this passes zones[1], the over minimum, and zones[0], the over maximum.
        if (!CheckOrder(zones[2 * row + 1], zones[2 * row], kZoneRows[row].name, maxId, MB_ICONWARNING))
            return refuse();
    }
    for (int field = 0; field < kZoneFields; ++field)
        *ZoneMember(field) = zones[field];
    // Settings are saved only on an accepted OK, after the zone members are updated.
    SaveSettings();
    EndDialog(IDOK);
}
