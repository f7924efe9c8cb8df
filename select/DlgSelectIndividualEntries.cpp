/*
 * Lists the entries of m_pEntries as tab-separated rows: the date, a star when the entry has
 * checkpoints, and the names of two objects. Rows are filtered by m_nShow against each entry's
 * selected flag and ordered by m_bAscending. Each row carries its VEntry pointer as item data, so
 * OnOK can turn the highlighted rows back into entries. Fill rebuilds the rows whenever the order
 * changes, UpdateCount shows the row and highlight counts, and with m_bSingle only the caret row
 * stays highlighted. On OK the ids go to m_pIds, the count to m_nCount and the first pick to
 * m_pFirst.
 */
#include "select/DlgSelectIndividualEntries.h"

#include <algorithm>
#include <vector>

#include "core/VKiroObjectList.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VEntryList.h"

namespace individual_detail {

// Tab stops of the date, checkpoint mark and the two object columns, in dialog units.
int kTabStops[] = {70, 78, 230};
// Longer first object names are cut to the first characters and an ellipsis.
constexpr int kLongName = 42;
// A name of 42 characters or more becomes its first 38 plus "...", so a 50-character name shows as
// 41 characters, while a 41-character name shows whole.
constexpr int kCutName = 38;
// The second object name is cut to 20 characters with no ellipsis.
constexpr int kSecondName = 20;
const LPCTSTR kShowing[] = {"selected entries", "nonselected entries", "all entries"};

} // namespace individual_detail

using namespace individual_detail;

IMPLEMENT_DYNAMIC(DlgSelectIndividualEntries, CDialog)

BEGIN_MESSAGE_MAP(DlgSelectIndividualEntries, CDialog)
    ON_LBN_SELCHANGE(IDC_INDIVIDUAL_LIST, OnSelectionChange)
    ON_LBN_DBLCLK(IDC_INDIVIDUAL_LIST, OnDoubleClick)
    ON_BN_CLICKED(IDC_INDIVIDUAL_ASCENDING, OnAscending)
    ON_BN_CLICKED(IDC_INDIVIDUAL_DESCENDING, OnDescending)
END_MESSAGE_MAP()

DlgSelectIndividualEntries::DlgSelectIndividualEntries(CWnd* parent) : CDialog(IDD_SELECT_INDIVIDUAL, parent) {}

BOOL DlgSelectIndividualEntries::OnInitDialog()
{
    CDialog::OnInitDialog();
    // If m_nShow is outside the enum, the template's text is left in place, and Fill lists every
    // entry because neither filter matches.
    if (m_nShow >= showSelected && m_nShow <= showAll)
        SetDlgItemText(IDC_INDIVIDUAL_SHOWING, kShowing[m_nShow]);
    VStringTbl kinds(IDS_TBL_OBJECT_KINDS);
    auto kindName = [&kinds](int kind) {
        // kNoKind gives an empty header, as does a kind the string table has no text for.
        LPCTSTR name = kind != kNoKind ? kinds.GetItem(kind) : nullptr;
        return CString(name ? name : "");
    };
    SetDlgItemText(IDC_INDIVIDUAL_HEADER1, kindName(m_nKind1));
    SetDlgItemText(IDC_INDIVIDUAL_HEADER2, kindName(m_nKind2));
    CheckRadioButton(IDC_INDIVIDUAL_ASCENDING, IDC_INDIVIDUAL_DESCENDING,
                     m_bAscending ? IDC_INDIVIDUAL_ASCENDING : IDC_INDIVIDUAL_DESCENDING);
    List().SetTabStops((int)std::size(kTabStops), kTabStops);
    Fill();
    return TRUE;
}

CString DlgSelectIndividualEntries::RowText(VEntry& entry) const
{
    CString text = entry.GetDateTime().Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr);
    text += entry.HasCheckPoints() ? "\t*\t" : "\t\t";
    auto objectName = [&entry](VKiroObjectList* list, int kind) -> CString {
        // An object missing from its list, or a kind of kNoKind, shows as "unknown".
        VKiroObject* object = kind != kNoKind ? list->GetByID(entry.GetObjectId(kind)) : nullptr;
        return object ? CString(object->GetName()) : CString("unknown");
    };
    if (m_pList1) {
        CString name = objectName(m_pList1, m_nKind1);
        text += name.CharCount() < kLongName ? name : name.CharLeft(kCutName) + "...";
    }
    text += "\t";
    if (m_pList2)
        text += objectName(m_pList2, m_nKind2).CharLeft(kSecondName);
    return text;
}

void DlgSelectIndividualEntries::Fill()
{
    CListBox& list = List();
    list.ResetContent();
    if (m_pEntries) {
        // Descending order walks the list backwards from its tail with GetPrev, so the rows come
        // in reverse list order without copying the list.
        POSITION pos = m_bAscending ? m_pEntries->GetHeadPosition() : m_pEntries->GetTailPosition();
        while (pos) {
            VEntry* entry = VEntryList::EntryAt(m_bAscending ? m_pEntries->GetNext(pos) : m_pEntries->GetPrev(pos));
            if ((m_nShow == showSelected && !entry->IsSelected()) || (m_nShow == showNotSelected && entry->IsSelected()))
                continue;
            int row = list.AddString(RowText(*entry));
            list.SetItemDataPtr(row, entry);
        }
    }
    UpdateCount();
}

void DlgSelectIndividualEntries::UpdateCount()
{
    CListBox& list = List();
    const int rows = list.GetCount();
    CString text;
    text.Format("%d entr%s, %d selected", rows, rows == 1 ? "y" : "ies", list.GetSelCount());
    SetDlgItemText(IDC_INDIVIDUAL_COUNT, text);
}

void DlgSelectIndividualEntries::OnSelectionChange()
{
    // Clears every highlighted row except the caret row, so clicking a second row drops the first
    // one.
    if (m_bSingle) {
        CListBox& list = List();
        const int caret = list.GetCurSel();
        for (int row = 0; row < list.GetCount(); ++row)
            if (row != caret && list.GetSel(row) > 0)
                list.SetSel(row, FALSE);
    }
    UpdateCount();
}

void DlgSelectIndividualEntries::SetOrder(BOOL ascending)
{
    // The ! operators compare truth values, so any nonzero BOOL counts as TRUE. An unchanged order
    // skips the refill, which would otherwise reset the list and drop the user's highlights.
    if (!m_bAscending == !ascending)
        return;
    m_bAscending = ascending;
    Fill();
}

void DlgSelectIndividualEntries::OnAscending() { SetOrder(TRUE); }

void DlgSelectIndividualEntries::OnDescending() { SetOrder(FALSE); }

void DlgSelectIndividualEntries::OnDoubleClick() { OnOK(); }

// The picks go out in list order, whatever order the list shows.
void DlgSelectIndividualEntries::OnOK()
{
    CListBox& list = List();
    m_pIds.RemoveAll();
    m_pFirst = nullptr;
    std::vector<VEntry*> picked;
    for (int row = 0; row < list.GetCount(); ++row)
        if (list.GetSel(row) > 0)
            picked.push_back(static_cast<VEntry*>(list.GetItemDataPtr(row)));
    // In a descending view, the rows are reversed back so that m_pIds holds list order. For
    // example, highlighted rows showing the 3rd and then the 1st entry give the 1st entry's id
    // first, and m_pFirst becomes the 1st entry.
    if (!m_bAscending)
        std::reverse(picked.begin(), picked.end());
    for (VEntry* entry : picked)
        m_pIds.Add(entry->GetID());
    m_nCount = (int)picked.size();
    m_pFirst = picked.empty() ? nullptr : picked.front();
    CDialog::OnOK();
}
