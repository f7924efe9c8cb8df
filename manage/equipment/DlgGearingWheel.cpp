/*
 * Edits a copy of a wheel's cog sizes and gearing wheel size. LoadRecord copies them into m_cogs
 * and m_fWheelSize, the handlers change only that copy, and StoreRecord writes it back to the
 * wheel. LoadRecord must run before OnInitDialog, because the count, size and list controls are
 * filled from the copy. Each list row stores its index as item data and gets its text through
 * LVN_GETDISPINFO, so FillList only creates rows. Picking a row sets m_wSelected, and the size
 * field then writes into that cog.
 */
#include "manage/equipment/DlgGearingWheel.h"

#include <cstdlib>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "equipment/VWheel.h"
#include "gui/afxcmn.h"
#include "manage/equipment/GearingIds.h"

namespace gearing_wheel_detail {

// Widths are not stored.
const ListColumnInfo kColumns[] = {
    {"Cog #", LVCFMT_LEFT, 50, "The cog number"},
    {"Size", LVCFMT_LEFT, 50, "Number of teeth"},
    {nullptr, 0, -1, nullptr},
};

constexpr int kWholeDigits = 9;
constexpr int kDecimals = 1;
constexpr UINT kNumericFlags = 0xE000;

// The whole text as a number; FALSE for anything else.
BOOL ReadNumber(const CString& text, int* value)
{
    // An empty field is not a number, so the count stays as it was.
    if (text.IsEmpty())
        return FALSE;
    char* end = nullptr;
    long number = std::strtol(text.GetString(), &end, 10);
    // strtol stops at the first character that is not a digit, and end must reach the terminator,
    // so "12a" fails. "-3" parses but is refused, as is anything above 0xFFFF, the largest value a
    // WORD holds.
    if (*end != '\0' || number < 0 || number > 0xFFFF)
        return FALSE;
    *value = (int)number;
    return TRUE;
}

} // namespace gearing_wheel_detail


BEGIN_MESSAGE_MAP(DlgGearingWheel, CDialog)
    ON_EN_KILLFOCUS(IDC_COGS_COUNT, OnCountKillFocus)
    ON_EN_CHANGE(IDC_COGS_SIZE, OnSizeChanged)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_COGS_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_COGS_LIST, OnItemChanged)
END_MESSAGE_MAP()

DlgGearingWheel::DlgGearingWheel(CWnd* parent) : CDialog(IDD_WHEEL_GEARING, parent) {}

void DlgGearingWheel::LoadRecord(VWheel* wheel)
{
    m_pWheel = wheel;
    // The list is cleared first, so a null wheel leaves an empty cog list rather than the previous
    // wheel's cogs.
    m_cogs.clear();
    if (!wheel)
        return;
    for (int i = 0; i < wheel->GetCogCount(); ++i)
        m_cogs.push_back(wheel->GetCog(i));
    m_fWheelSize = wheel->GetGearingWheelSize();
}

void DlgGearingWheel::StoreRecord()
{
    if (!m_pWheel)
        return;
    m_pWheel->SetCogCount((WORD)m_cogs.size());
    for (int i = (int)m_cogs.size() - 1; i >= 0; --i)
        m_pWheel->SetCog(i, m_cogs[(size_t)i]);
    m_pWheel->SetGearingWheelSize(m_fWheelSize);
}

void DlgGearingWheel::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COGS_WHEEL_SIZE, m_wheelSize);
    DDX_Control(pDX, IDC_COGS_SIZE, m_size);
    DDX_Control(pDX, IDC_COGS_LIST, m_list);
}

BOOL DlgGearingWheel::OnInitDialog()
{
    // The limits are set before CDialog::OnInitDialog, which runs DoDataExchange and attaches
    // m_wheelSize to its control.
    m_wheelSize.SetMaxWholeDigits(gearing_wheel_detail::kWholeDigits);
    m_wheelSize.SetMaxDecimalPlaces(gearing_wheel_detail::kDecimals);
    m_wheelSize.ModifyFlags(gearing_wheel_detail::kNumericFlags, 0);
    CDialog::OnInitDialog();
    SetDlgItemInt(IDC_COGS_COUNT, (UINT)m_cogs.size(), FALSE);
    // The spin button and the size field share the same teeth range, kMinTeeth to kMaxTeeth.
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_COGS_SIZE_SPIN))->SetRange32(kMinTeeth, kMaxTeeth);
    m_size.SetRange(kMinTeeth, kMaxTeeth);
    m_wheelSize.SetDouble(m_fWheelSize);
    m_list.SetupColumns(gearing_wheel_detail::kColumns, nullptr, 0, LIST_WIDTH_KEY);
    FillList();
    return TRUE;
}

void DlgGearingWheel::FillList()
{
    m_list.DeleteAllItems();
    for (int row = 0; row < (int)m_cogs.size(); ++row)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, row, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)row);
    // The picked cog is selected again by its row index after the rows are rebuilt.
    if (m_wSelected < kNoCog)
        m_list.SelectItemByData((const void*)(INT_PTR)m_wSelected);
}

void DlgGearingWheel::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const int row = (int)info->item.lParam;
    if (!(info->item.mask & LVIF_TEXT) || row < 0 || row >= (int)m_cogs.size())
        return;
    CString text;
    // Column 0 shows the cog number counted from 1, and column 1 shows the teeth. Row 2 with 14
    // teeth shows "3" and "14".
    text.Format("%d", info->item.iSubItem == 0 ? row + 1 : (int)m_cogs[(size_t)row]);
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgGearingWheel::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // Nothing happens while a selection is in progress or nothing is selected. Otherwise the
    // focused row becomes the cog that the size field edits.
    if (m_list.IsSelecting() || m_list.GetSelectedCount() == 0)
        return;
    const int row = m_list.GetFocusItem();
    if (row < 0 || row >= (int)m_cogs.size())
        return;
    m_wSelected = (WORD)row;
    m_size.SetValue(m_cogs[(size_t)row]);
}

void DlgGearingWheel::OnCountKillFocus()
{
    if (!AfxLeaveCheckDue(GetDlgItem(IDC_COGS_COUNT)))
        return;
    CString text;
    GetDlgItemText(IDC_COGS_COUNT, text);
    int count = 0;
    if (!gearing_wheel_detail::ReadNumber(text, &count))
        return;
    const int present = (int)m_cogs.size();
    // Lowering the count drops cogs from the end, so novice users must confirm it. If they answer
    // No, the field gets the old count back.
    if (count < present && KiroApp().GetSetup()->IsOption(VSetup::OptNoviceUser) &&
        KiroApp().MessageBox1(IDS_COUNT_LOWERED, "cog wheels", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        SetDlgItemInt(IDC_COGS_COUNT, (UINT)present, FALSE);
        return;
    }
    if (count == present)
        return;
    // resize keeps the first cogs and gives each new cog 0 teeth. For example, raising 5 cogs to 7
    // adds two rows of size 0.
    m_cogs.resize((size_t)count, 0);
    FillList();
}

void DlgGearingWheel::OnSizeChanged()
{
    // No cog is written until a row has been picked. Nothing is written either when the picked row
    // was dropped by a lower count.
    if (m_wSelected >= m_cogs.size())
        return;
    const int size = m_size.GetValue();
    // A negative value from the field is ignored. An unchanged size skips the redraw of the row.
    if (size < 0 || m_cogs[m_wSelected] == (WORD)size)
        return;
    m_cogs[m_wSelected] = (WORD)size;
    m_list.Update(m_wSelected);
}

void DlgGearingWheel::OnOK()
{
    // The wheel size is read from its field only on OK. After Cancel, m_fWheelSize is still what
    // LoadRecord set.
    m_fWheelSize = (float)m_wheelSize.GetDouble();
    CDialog::OnOK();
}
