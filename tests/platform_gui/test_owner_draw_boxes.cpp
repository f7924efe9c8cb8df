// Owner-drawn list and combo boxes: the parent hears of every item that goes (WM_DELETEITEM), a
// sorted box without strings asks where a new item goes (WM_COMPAREITEM), and a combo box learns
// its drop-down list window (WM_CTLCOLORLISTBOX), which its rows are drawn into.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "tests/platform_gui/test_resources.h"

namespace {

enum : UINT { IDC_DATA_LIST = 1701, IDC_DATA_COMBO = 1702 };

// Items whose data are the numbers the box compares; deletions are logged.
template <typename Base>
class CDataBox : public Base {
public:
    std::vector<ULONG_PTR> deleted;
    int compares = 0;
    void DeleteItem(LPDELETEITEMSTRUCT dis) override { deleted.push_back(dis->itemData); }
    int CompareItem(LPCOMPAREITEMSTRUCT cis) override
    {
        ++compares;
        return cis->itemData1 < cis->itemData2 ? -1 : cis->itemData1 > cis->itemData2 ? 1 : 0;
    }
};

class CDataBoxDlg : public CDialog {
public:
    CDataBoxDlg() : CDialog(IDD_TEST_CHILD) {}
    CDataBox<CListBox> m_list;
    CDataBox<CComboBox> m_combo;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        CRect r(0, 0, 120, 80);
        m_list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_SORT, r, this, IDC_DATA_LIST);
        m_combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, r, this, IDC_DATA_COMBO);
        for (ULONG_PTR data : {30, 10, 20}) {
            m_list.AddString(reinterpret_cast<LPCTSTR>(data));
            m_combo.AddString(reinterpret_cast<LPCTSTR>(data));
        }
        return TRUE;
    }
};

std::vector<ULONG_PTR> DataOf(CListBox& box)
{
    std::vector<ULONG_PTR> data;
    for (int i = 0; i < box.GetCount(); ++i)
        data.push_back(box.GetItemData(i));
    return data;
}

TEST(OwnerDrawBoxes, ASortedBoxWithoutStringsAsksTheProgramWhereAnItemGoes)
{
    AfxTestDriver driver;
    CDataBoxDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CHILD));
    EXPECT_EQ(DataOf(dlg.m_list), (std::vector<ULONG_PTR>{10, 20, 30}));
    EXPECT_GT(dlg.m_list.compares, 0);
    // Not sorted: the combo keeps the order of adding and asks nothing.
    EXPECT_EQ(dlg.m_combo.GetItemData(0), 30u);
    EXPECT_EQ(dlg.m_combo.compares, 0);
    dlg.DestroyWindow();
}

TEST(OwnerDrawBoxes, EveryItemThatGoesIsReportedOnce)
{
    AfxTestDriver driver;
    CDataBoxDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CHILD));
    dlg.m_list.DeleteString(1);
    dlg.m_combo.DeleteString(0);
    EXPECT_EQ(dlg.m_list.deleted, std::vector<ULONG_PTR>{20});
    EXPECT_EQ(dlg.m_combo.deleted, std::vector<ULONG_PTR>{30});
    dlg.m_list.ResetContent();
    EXPECT_EQ(dlg.m_list.deleted, (std::vector<ULONG_PTR>{20, 10, 30}));
    // The items still there when the dialog's window goes.
    dlg.DestroyWindow();
    AfxPumpPostedMessages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dlg.m_list.deleted.size(), 3u);
    EXPECT_EQ(dlg.m_combo.deleted, (std::vector<ULONG_PTR>{30, 10, 20}));
}

// The combo box of the owner-drawn test dialog learns its drop-down list window.
class CListWindowCombo : public CComboBox {
public:
    HWND list = nullptr;
    std::vector<CWnd*> drawnInto;
    afx_msg HBRUSH OnCtlColor(CDC*, CWnd* pWnd, UINT nCtlColor)
    {
        if (nCtlColor == CTLCOLOR_LISTBOX)
            list = pWnd->m_hWnd;
        return nullptr;
    }
    void DrawItem(LPDRAWITEMSTRUCT dis) override { drawnInto.push_back(CDC::FromHandle(dis->hDC)->GetWindow()); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListWindowCombo, CComboBox)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class CDropDownDlg : public CDialog {
public:
    CDropDownDlg() : CDialog(IDD_TEST_OWNERDRAW) {}
    CListWindowCombo m_combo;
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_combo.SubclassDlgItem(IDC_DRAWN_COMBO, this);
        for (const char* s : {"one", "two"})
            m_combo.AddString(s);
        return TRUE;
    }
};

TEST(OwnerDrawBoxes, TheDropDownListIsAWindowThatRowsAreDrawnInto)
{
    AfxTestDriver driver;
    CDropDownDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_OWNERDRAW));
    dlg.ShowWindow(SW_SHOW);
    dlg.m_combo.drawnInto.clear();
    driver.Act(&dlg).DropDown(IDC_DRAWN_COMBO);
    ASSERT_NE(dlg.m_combo.list, nullptr);
    CWnd* list = CWnd::FromHandle(dlg.m_combo.list);
    EXPECT_EQ(list->GetWindow(GW_OWNER), &dlg.m_combo);
    CRect rect;
    list->GetWindowRect(&rect);
    EXPECT_FALSE(rect.IsRectEmpty());
    list->GetWidget()->grab();
    EXPECT_NE(std::find(dlg.m_combo.drawnInto.begin(), dlg.m_combo.drawnInto.end(), list), dlg.m_combo.drawnInto.end());
    // The selection field is drawn into the box itself.
    dlg.m_combo.drawnInto.clear();
    dlg.m_combo.GetWidget()->grab();
    ASSERT_FALSE(dlg.m_combo.drawnInto.empty());
    EXPECT_EQ(dlg.m_combo.drawnInto[0], &dlg.m_combo);
    dlg.DestroyWindow();
}

}   // namespace
