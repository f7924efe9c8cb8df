/*
 * Charts the sum of the account records for each account class. OnInitDialog copies the class list
 * into m_classes and restores the chart type from the value store. Fill then computes one sum per
 * class, and Draw puts sum i and the name of class i on point i. The chart-type buttons and Select
 * only recompute and redraw; OK stores the chart type.
 */
#include "views/DlgViewAccountClass.h"

#include "core/VValueList.h"
#include "log/VAccount.h"
#include "select/DlgSelectDiaryRecords.h"
#include "views/StatViewIds.h"
#include "views/ViewIds.h"

namespace view_accounting_detail {

constexpr WORD kAccountingItemGallery = 1;

} // namespace view_accounting_detail

using namespace view_accounting_detail;

BEGIN_MESSAGE_MAP(DlgViewAccountClass, DlgViewRecords)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_GALLERY_LINES, IDC_GALLERY_3D_BARS, OnGallery)
    ON_BN_CLICKED(IDC_ACCOUNTING_SELECT, OnSelect)
END_MESSAGE_MAP()

DlgViewAccountClass::DlgViewAccountClass(CWnd* parent) : DlgViewRecords(IDD_VIEW_ACCOUNTING, parent) {}

BOOL DlgViewAccountClass::OnInitDialog()
{
    DlgViewRecords::OnInitDialog();
    for (POSITION pos = m_pClasses ? m_pClasses->GetHeadPosition() : nullptr; pos;)
        m_classes.push_back(VAccountClassList::ClassAt(m_pClasses->GetNext(pos)));
    // The stored chart type defaults to 2, and ValidGallery corrects a value stored out of range.
    m_nGallery = m_pValues ? m_pValues->GetInt(kStoreKey, kAccountingItemGallery, 2) : 2;
    m_nGallery = ValidGallery(m_nGallery);
    CheckGalleryButton(m_nGallery);
    m_graph.SetSeriesCount(1);
    m_graph.SetPointCount((short)m_classes.size());
    m_graph.SetChartSetting(46, 1);
    Fill();
    Draw();
    return TRUE;
}

void DlgViewAccountClass::OnOK()
{
    if (m_pValues)
        m_pValues->SetInt(kStoreKey, kAccountingItemGallery, m_nGallery);
    EndDialog(IDOK);
}

void DlgViewAccountClass::Fill()
{
    m_sums.clear();
    // Without an account list each class sums to 0, so m_sums always matches m_classes in length
    // and order.
    for (const VAccountClass* accountClass : m_classes)
        m_sums.push_back(m_pAccounts ? m_pAccounts->SumByClass(accountClass->GetID(), TRUE) : 0);
}

void DlgViewAccountClass::Draw()
{
    // Without classes there is nothing to put a point on.
    if (m_classes.empty()) {
        m_graph.SetAction(CHART_BLANK);
        return;
    }
    m_graph.SetAction(CHART_HOLD);
    m_graph.SetGraphType(GalleryGraphType(m_nGallery));
    // Both loops restart at point 1 and walk in class order, which keeps each value and its label
    // on the same point.
    m_graph.SetCurrentPoint(1);
    for (float sum : m_sums)
        m_graph.SetDataValue(sum);
    m_graph.SetCurrentPoint(1);
    for (const VAccountClass* accountClass : m_classes)
        m_graph.SetPointLabel(accountClass->GetName());
    m_graph.SetAction(CHART_DRAW);
}

void DlgViewAccountClass::OnGallery(UINT id)
{
    // The chart type is the button's offset from IDC_GALLERY_LINES, which relies on the button IDs
    // being consecutive.
    m_nGallery = ValidGallery((int)(id - IDC_GALLERY_LINES));
    Draw();
}

void DlgViewAccountClass::OnSelect()
{
    DlgSelectAccountRecords selector(this);
    selector.m_pClasses = m_pClasses;
    selector.m_pAccounts = m_pAccounts;
    // If the selector does not succeed, the sums are neither refilled nor redrawn.
    if (!RunSelector(selector))
        return;
    Fill();
    Draw();
}
