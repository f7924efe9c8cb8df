/*
 * Lists the caller's font array, one row per area, and edits it in place. Each row's item data
 * points at its LOGFONT; OnChange runs the font dialog on the focused row, and OnReset copies the
 * fonts of a fresh VViewOption. Both set m_bChanged and refill the list, so changes reach the
 * caller's array at once rather than at OK.
 */
#include "views/DlgChangeFonts.h"

#include <cstring>

#include "document/VViewOption.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "gui/afxdlgs.h"
#include "views/ViewOptionIds.h"

namespace change_fonts_detail {

// The null entry ends the column table.
const ListColumnInfo kFontColumns[] = {
    {"Area", LVCFMT_LEFT, 100, "The area where the font is used"},
    {"Face", LVCFMT_LEFT, 130, "The name of the font used"},
    {"Size", LVCFMT_LEFT, 50, "The size of the font"},
    {nullptr, 0, 0, nullptr},
};

BOOL SameFont(const LOGFONT& a, const LOGFONT& b)
{
    // Width, character set and the other LOGFONT fields are not compared, so a choice that differs
    // only there counts as no change.
    return a.lfHeight == b.lfHeight && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
           a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut &&
           std::strncmp(a.lfFaceName, b.lfFaceName, sizeof a.lfFaceName) == 0;
}

} // namespace change_fonts_detail

using namespace change_fonts_detail;

BEGIN_MESSAGE_MAP(DlgChangeFonts, CKiroDialog)
    ON_BN_CLICKED(IDC_FONTS_CHANGE, OnChange)
    ON_BN_CLICKED(IDC_FONTS_RESET, OnReset)
END_MESSAGE_MAP()

DlgChangeFonts::DlgChangeFonts(LOGFONT* fonts, CWnd* parent) : CKiroDialog(IDD_CHANGE_FONTS, parent), m_pFonts(fonts) {}

void DlgChangeFonts::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FONTS_LIST, m_list);
}

BOOL DlgChangeFonts::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_list.SetupColumns(kFontColumns, nullptr, 0, 0);
    FillList();
    UpdateButtons();
    return TRUE;
}

void DlgChangeFonts::FillList()
{
    m_list.DeleteAllItems();
    VStringTbl areas(IDS_TBL_PAGE_PARTS);
    for (int i = 0; i < kFonts; ++i) {
        const LOGFONT& font = m_pFonts[i];
        const LPCTSTR area = areas.GetItem(i);
        const int row = m_list.InsertItem(i, area ? area : "");
        m_list.SetItemData(row, (DWORD_PTR)&m_pFonts[i]);
        m_list.SetItemText(row, 1, font.lfFaceName);
        CString size;
        // An lfHeight of -13 shows as 13; a positive height would show with a minus sign.
        size.Format("%d", (int)-font.lfHeight);
        m_list.SetItemText(row, 2, size);
    }
    // Refilling drops the focus, so this turns Change off until a row is focused again.
    UpdateButtons();
}

void DlgChangeFonts::UpdateButtons()
{
    // Follows the focused row, not the selection: the same row OnChange edits.
    GetDlgItem(IDC_FONTS_CHANGE)->EnableWindow(m_list.GetNextItem(-1, LVNI_FOCUSED) >= 0);
}

BOOL DlgChangeFonts::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (m_list.GetSafeHwnd() && header->hwndFrom == m_list.GetSafeHwnd()) {
        if (header->code == LVN_ITEMCHANGED) {
            m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
            UpdateButtons();
        } else if (header->code == NM_DBLCLK) {
            // A double-click edits the focused row; with none, it does nothing.
            OnChange();
        }
    }
    return CKiroDialog::OnNotify(wParam, lParam, pResult);
}

void DlgChangeFonts::OnChange()
{
    const int row = m_list.GetNextItem(-1, LVNI_FOCUSED);
    if (row < 0)
        return;
    auto* font = reinterpret_cast<LOGFONT*>(m_list.GetItemData(row));
    // Screen fonts, without the effects choices.
    CFontDialog dialog(font, CF_SCREENFONTS, nullptr, this);
    if (dialog.DoModal() != IDOK)
        return;
    LOGFONT chosen;
    dialog.GetCurrentFont(&chosen);
    if (SameFont(chosen, *font))
        return;
    *font = chosen;
    m_bChanged = TRUE;
    FillList();
}

void DlgChangeFonts::OnReset()
{
    const VViewOption fresh;
    // Sets m_bChanged even when the fonts already were the defaults.
    for (int i = 0; i < kFonts; ++i)
        m_pFonts[i] = fresh.GetFonts()[i];
    m_bChanged = TRUE;
    FillList();
}
