/*
 * Base for the list-box record choosers. The subclass's Fill adds rows through AddRow, each row
 * keeping a pointer to its record, and OnOK turns the selected rows into record ids. A label
 * beside the list shows how many rows are selected.
 */
#include "select/DlgSelectOnRecords.h"

#include <vector>

#include "core/VBase.h"
#include "select/SelectOnListIds.h"

namespace {
// The label beside the list that counts the rows chosen; the same in the three templates.
constexpr UINT kCountLabel = IDC_EQUIPMENT_COUNT;
// ShowCount uses one id for all three templates, so the build fails if their ids drift apart.
static_assert(kCountLabel == IDC_WHEEL_COUNT && kCountLabel == IDC_TIRE_COUNT);
} // namespace

DlgSelectOnRecords::DlgSelectOnRecords(UINT templateId, UINT listId, int firstTab, int secondTab, CWnd* parent)
    : CDialog(templateId, parent), m_nListId(listId), m_tabStops{firstTab, secondTab}
{
}

DlgSelectOnRecords::~DlgSelectOnRecords() { delete[] m_pIds; }

CListBox& DlgSelectOnRecords::List() { return *static_cast<CListBox*>(GetDlgItem(m_nListId)); }

BOOL DlgSelectOnRecords::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The tab stops are set before the first fill so the rows line up as they are added.
    List().SetTabStops(2, m_tabStops);
    Refill();
    return TRUE;
}

void DlgSelectOnRecords::AddRow(const CString& text, const VBase& record)
{
    CListBox& list = List();
    // The row keeps a pointer to the record, so each record must live until OnOK has read its id.
    list.SetItemDataPtr(list.AddString(text), const_cast<VBase*>(&record));
}

void DlgSelectOnRecords::Refill()
{
    List().ResetContent();
    Fill();
    ShowCount();
}

void DlgSelectOnRecords::ShowCount() { SetDlgItemInt(kCountLabel, (UINT)List().GetSelCount()); }

BOOL DlgSelectOnRecords::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == m_nListId) {
        switch (HIWORD(wParam)) {
        case LBN_SELCHANGE: ShowCount(); return TRUE;
        case LBN_DBLCLK: OnOK(); return TRUE;
        default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void DlgSelectOnRecords::OnOK()
{
    CListBox& list = List();
    const int count = list.GetSelCount();
    // GetSelCount gives LB_ERR on a single-selection list box, which is treated as no selection.
    std::vector<int> rows(count > 0 ? count : 0);
    if (count > 0)
        list.GetSelItems(count, rows.data());
    delete[] m_pIds;
    m_pIds = nullptr;
    if (!rows.empty()) {
        m_pIds = new WORD[rows.size()];
        for (size_t i = 0; i < rows.size(); ++i)
            m_pIds[i] = static_cast<const VBase*>(list.GetItemDataPtr(rows[i]))->GetID();
    }
    m_nCount = (int)rows.size();
    CDialog::OnOK();
}
