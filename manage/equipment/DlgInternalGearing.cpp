/*
 * Edits the gear ratios of an internal hub, held in the public m_wHubId and m_ratios, which the
 * caller fills before DoModal and reads afterwards. The handlers change those two members
 * directly. The combo box lists "<user-defined>" with item data 0, then each hub of the hub list
 * with its id. Choosing a listed hub replaces the ratios with the ones LoadHub reads from the hub
 * list. Each list row stores its index and gets its text through LVN_GETDISPINFO. Picking a row
 * sets m_nSelected, and leaving the ratio field writes its value into that gear. The count field
 * grows or shrinks m_ratios.
 */
#include "manage/equipment/DlgInternalGearing.h"

#include <cstdlib>

#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VFileDataList.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "gui/afxcmn.h"
#include "manage/equipment/GearingIds.h"

namespace hub_gearing_detail {

// Widths are not stored.
const ListColumnInfo kColumns[] = {
    {"#", LVCFMT_LEFT, 40, "Gear number"},
    {"Index", LVCFMT_RIGHT, 100, "Gear index value"},
    {nullptr, 0, -1, nullptr},
};

// Fields of a line of the hub list.
enum HubField : int { fieldId, fieldName, fieldGears, fieldFirstRatio };

constexpr int kWholeDigits = 9;
// As many decimals as the list shows: passing through the field keeps a ratio as it is.
constexpr int kRatioDecimals = 4;
constexpr UINT kNumericFlags = 0xE000;

// The whole text as a count; FALSE for anything else.
BOOL ReadCount(const CString& text, int* value)
{
    // Only text made entirely of digits, from 0 to 1000, passes. OnCountKillFocus then also limits
    // the count to kMinGears through kMaxGears.
    if (text.IsEmpty())
        return FALSE;
    char* end = nullptr;
    long number = std::strtol(text.GetString(), &end, 10);
    if (*end != '\0' || number < 0 || number > 1000)
        return FALSE;
    *value = (int)number;
    return TRUE;
}

} // namespace hub_gearing_detail


BEGIN_MESSAGE_MAP(DlgInternalGearing, CDialog)
    ON_EN_KILLFOCUS(IDC_HUB_COUNT, OnCountKillFocus)
    ON_EN_KILLFOCUS(IDC_HUB_RATIO, OnRatioKillFocus)
    ON_BN_CLICKED(IDC_HUB_CLEAR, OnClear)
    ON_CBN_SELCHANGE(IDC_HUB_TYPE, OnHubChanged)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_HUB_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_HUB_LIST, OnItemChanged)
END_MESSAGE_MAP()

DlgInternalGearing::DlgInternalGearing(CWnd* parent) : CDialog(IDD_HUB_GEARING, parent) {}

// When the caller sets m_pHubs, that list is used in place of the application's hub list.
VFileDataList& DlgInternalGearing::Hubs() const { return m_pHubs ? *m_pHubs : KiroGetHubList(); }

void DlgInternalGearing::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HUB_TYPE, m_hubs);
    DDX_Control(pDX, IDC_HUB_COUNT, m_count);
    DDX_Control(pDX, IDC_HUB_RATIO, m_ratio);
    DDX_Control(pDX, IDC_HUB_LIST, m_list);
}

BOOL DlgInternalGearing::OnInitDialog()
{
    // The limits are set before CDialog::OnInitDialog runs DoDataExchange and attaches m_ratio to
    // its control.
    m_ratio.SetMaxWholeDigits(hub_gearing_detail::kWholeDigits);
    m_ratio.SetMaxDecimalPlaces(hub_gearing_detail::kRatioDecimals);
    m_ratio.ModifyFlags(hub_gearing_detail::kNumericFlags, 0);
    CDialog::OnInitDialog();
    m_help.Attach(this, IDD_HUB_GEARING);
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_HUB_COUNT_SPIN))->SetRange32(kMinGears, kMaxGears);
    m_count.SetRange(kMinGears, kMaxGears);
    // The count field starts from the number of ratios the caller passed in.
    SetDlgItemInt(IDC_HUB_COUNT, (UINT)m_ratios.GetSize(), FALSE);
    FillHubs();
    m_list.SetupColumns(hub_gearing_detail::kColumns, nullptr, 0, LIST_WIDTH_KEY);
    FillList();
    return TRUE;
}

void DlgInternalGearing::FillHubs()
{
    VFileDataList& hubs = Hubs();
    // A hub id not found in the list is reported, and the hub is then treated as user-defined. Its
    // ratios are kept.
    if (m_wHubId != 0 && hubs.FindID(m_wHubId) < 0) {
        KiroApp().MessageBox1(IDS_HUB_NOT_LISTED, "", MB_OK | MB_ICONINFORMATION);
        m_wHubId = 0;
    }
    m_hubs.ResetContent();
    // Item data 0 marks "<user-defined>". It is selected first, and a listed hub whose id matches
    // m_wHubId takes the selection over.
    int item = m_hubs.AddString("<user-defined>");
    m_hubs.SetItemData(item, 0);
    m_hubs.SetCurSel(item);
    for (int line = 0; line < hubs.GetLineCount(); ++line) {
        const int id = hubs.GetIntAt(line, hub_gearing_detail::fieldId);
        item = m_hubs.AddString(hubs.GetFieldAt(line, hub_gearing_detail::fieldName));
        m_hubs.SetItemData(item, (DWORD_PTR)id);
        if (id == m_wHubId)
            m_hubs.SetCurSel(item);
    }
}

void DlgInternalGearing::FillList()
{
    m_list.DeleteAllItems();
    for (int row = 0; row < (int)m_ratios.GetSize(); ++row)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, row, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)row);
    // When no row carries the picked index, m_nSelected becomes kNoGearShown, a negative value.
    // The ratio field is then disabled until another row is picked.
    if (m_nSelected >= 0 && m_list.SelectItemByData((const void*)(INT_PTR)m_nSelected) < 0)
        m_nSelected = kNoGearShown;
    m_ratio.EnableWindow(m_nSelected >= 0);
}

void DlgInternalGearing::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const int row = (int)info->item.lParam;
    if (!(info->item.mask & LVIF_TEXT) || row < 0 || row >= (int)m_ratios.GetSize())
        return;
    CString text;
    if (info->item.iSubItem == 0)
        text.Format("%d", row + 1);
    else
        text = FormatNumber(m_ratios[row], -4, FALSE);
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgInternalGearing::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_list.IsSelecting() || m_list.GetSelectedCount() == 0)
        return;
    const int row = m_list.GetFocusItem();
    if (row < 0 || row >= (int)m_ratios.GetSize())
        return;
    m_nSelected = row;
    m_ratio.SetDouble(m_ratios[row]);
    m_ratio.EnableWindow(TRUE);
}

void DlgInternalGearing::OnCountKillFocus()
{
    if (!AfxLeaveCheckDue(GetDlgItem(IDC_HUB_COUNT)))
        return;
    CString text;
    GetDlgItemText(IDC_HUB_COUNT, text);
    int count = 0;
    // A count outside the range is the field's to refuse: it gives the last count back.
    if (!hub_gearing_detail::ReadCount(text, &count) || count < kMinGears || count > kMaxGears)
        return;
    const int present = (int)m_ratios.GetSize();
    // A lower count drops gears from the end, so novice users must confirm it. If they answer No,
    // the old count goes back into the field.
    if (count < present && KiroApp().GetSetup()->IsOption(VSetup::OptNoviceUser) &&
        KiroApp().MessageBox1(IDS_COUNT_LOWERED, "internal gears", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        SetDlgItemInt(IDC_HUB_COUNT, (UINT)present, FALSE);
        return;
    }
    if (count == present)
        return;
    // SetSize keeps the first ratios, and the loop sets each added gear to 0. For example, raising
    // 3 gears to 5 gives gears 4 and 5 the ratio 0.
    m_ratios.SetSize(count);
    for (int i = present; i < count; ++i)
        m_ratios[i] = 0;
    FillList();
}

void DlgInternalGearing::OnRatioKillFocus()
{
    // Only a gear that still has a row takes the field's value. With m_nSelected at -1 or
    // kNoGearShown, leaving the field changes nothing.
    if (m_nSelected < 0 || m_nSelected >= (int)m_ratios.GetSize())
        return;
    m_ratios[m_nSelected] = (float)m_ratio.GetDouble();
    // The list is rebuilt so the row shows the new ratio.
    FillList();
}

void DlgInternalGearing::OnClear()
{
    // Clearing empties m_ratios and the list. m_wHubId and the count field stay as they are.
    m_ratios.RemoveAll();
    FillList();
}

void DlgInternalGearing::OnHubChanged()
{
    const int item = m_hubs.GetCurSel();
    // The item data is the hub id, and "<user-defined>" carries 0. Choosing it, or the hub already
    // loaded, keeps the current ratios.
    const WORD hubId = item >= 0 ? (WORD)m_hubs.GetItemData(item) : 0;
    if (hubId == 0 || hubId == m_wHubId)
        return;
    // LoadHub reads before m_wHubId changes. The selection is reset to -1 because all the gear
    // rows are new.
    LoadHub(hubId);
    m_wHubId = hubId;
    m_nSelected = -1;
    SetDlgItemInt(IDC_HUB_COUNT, (UINT)m_ratios.GetSize(), FALSE);
    FillList();
}

void DlgInternalGearing::LoadHub(WORD hubId)
{
    VFileDataList& hubs = Hubs();
    // Reports an error only once the hub list has become invalid after a read, and tells the
    // caller to stop. Any ratios read before that stay in m_ratios.
    auto failed = [&hubs] {
        if (!hubs.IsValid())
            KiroApp().MessageBoxCaptioned(KiroApp().LogResource(LOG_ERROR, IDS_FAILED_TO, "add gearing data"),
                                          MB_OK | MB_ICONERROR);
        return !hubs.IsValid();
    };
    // The old ratios are dropped before reading, so a failed read leaves the list empty or
    // partial.
    m_ratios.RemoveAll();
    const int gears = hubs.GetIntByID(hubId, hub_gearing_detail::fieldGears);
    if (failed())
        return;
    // The ratios sit in fields from fieldFirstRatio on, one per gear. At most kMaxGears are taken,
    // so a line naming 40 gears gives 30 ratios.
    for (int gear = 0; gear < gears && gear < kMaxGears; ++gear) {
        const float ratio = (float)hubs.GetFloatByID(hubId, hub_gearing_detail::fieldFirstRatio + gear);
        if (failed())
            return;
        m_ratios.Add(ratio);
    }
}
