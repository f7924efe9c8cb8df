/*
 * Shows the sports the caller's mask offers and returns the one the user picks. OnInitDialog adds
 * one row per offered sport, with the sport number as item data and text left to callback, so
 * OnGetDispInfo asks CellText for each cell whenever the list draws it. OnItemChanged keeps
 * m_nSport equal to the selected row's sport and enables OK only while a row is selected; a
 * double-click then ends the dialog with IDOK. m_nSportMask, m_pEntryLists and m_pSetup must be
 * set before DoModal, since OnInitDialog and CellText read them.
 */
#include "select/DlgSelectSport.h"

#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VEntryList.h"
#include "log/VUserSport.h"
#include "select/RuleEditorIds.h"
#include "select/SelectCriteriaIds.h"

IMPLEMENT_DYNAMIC(DlgSelectSport, CDialog)

BEGIN_MESSAGE_MAP(DlgSelectSport, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_SPORT_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_SPORT_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_SPORT_LIST, OnDoubleClick)
END_MESSAGE_MAP()

namespace select_sport_detail {

// The order must match the rows of kColumns, because CellText switches on the subitem index.
enum : int { colName, colCount, colCreated };
// The all-null row ends the table.
const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 140, "The name of the sport"},
    {"Count", LVCFMT_RIGHT, 50, "No. of training entries in the database"},
    {"Created", LVCFMT_LEFT, 80, "When it was created"},
    {nullptr, 0, 0, nullptr},
};
constexpr int kImageWidth = 12;
// Sports above this number are looked up as user sports through their entry list; the rest take
// their name from the string table.
constexpr int kBuiltInSports = 5;
constexpr int kLastSport = 14;

} // namespace select_sport_detail

namespace ssd = select_sport_detail;

DlgSelectSport::DlgSelectSport(CWnd* parent) : CDialog(IDD_SELECT_SPORT, parent) {}

void DlgSelectSport::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPORT_LIST, m_list);
}

BOOL DlgSelectSport::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_images.Create(IDB_OBJECT_SPORTS, ssd::kImageWidth, 1, RGB(255, 255, 255));
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    m_list.SetupColumns(ssd::kColumns, nullptr, 0, 0);
    int row = 0;
    // Bit sport - 1 of the mask decides each sport: a mask of 5 (binary 101) offers sports 1 and
    // 3, and -1 sets every bit, so all 14 pass.
    for (int sport = 1; sport <= ssd::kLastSport; ++sport) {
        if (!(m_nSportMask & (1 << (sport - 1))))
            continue;
        int image = sport;
        if (sport > ssd::kBuiltInSports) {
            // A user sport is listed only if its entry list is a VEntryUserList with an icon of 0
            // or more; without m_pEntryLists every user sport is skipped, so there can be fewer
            // rows than set bits.
            const auto* user = m_pEntryLists ? dynamic_cast<const VEntryUserList*>(m_pEntryLists[sport]) : nullptr;
            if (!user || user->GetSport().GetIcon() < 0)
                continue;
            image = user->GetSport().GetIcon();
        }
        // row only advances on insertion, so skipped sports leave no gaps; the sport number in
        // lParam is what CellText and OnItemChanged read back.
        m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, row++, LPSTR_TEXTCALLBACK, 0, 0, image, (LPARAM)sport);
    }
    // OK stays off until OnItemChanged sees a selection.
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    return TRUE;
}

CString DlgSelectSport::CellText(int sport, int column) const
{
    // The lists are indexed by sport number, so index 0 is never read.
    const VEntryList* list = m_pEntryLists ? m_pEntryLists[sport] : nullptr;
    const auto* user = sport > ssd::kBuiltInSports ? dynamic_cast<const VEntryUserList*>(list) : nullptr;
    CString text;
    switch (column) {
    case ssd::colName:
        // A sport above 5 whose list is not a user list falls back to the string table row sport -
        // 1.
        text = user ? user->GetSport().GetName() : VStringTbl::ItemText(IDS_TBL_SPORTS, sport - 1, "");
        break;
    // With no entry lists the count shows 0.
    case ssd::colCount: text.Format("%d", list ? (int)list->GetCount() : 0); break;
    case ssd::colCreated:
        if (!user)
            text = "Pre-defined";
        else
            text = user->GetSport().GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr);
        break;
    default: break;
    }
    return text;
}

void DlgSelectSport::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    if (info->item.mask & LVIF_TEXT)
        info->item.pszText = m_list.KeepDisplayText(CellText((int)info->item.lParam, info->item.iSubItem));
}

void DlgSelectSport::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // Reading the current selection instead of the notified item means a deselection sets m_nSport
    // back to 0.
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    m_nSport = row >= 0 ? (int)m_list.GetItemData(row) : 0;
    GetDlgItem(IDOK)->EnableWindow(m_nSport != 0);
}

void DlgSelectSport::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // A double-click with nothing selected leaves the dialog open.
    if (m_nSport != 0)
        EndDialog(IDOK);
}
