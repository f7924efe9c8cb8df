/*
 * Supplies the DlgBikeSizeList hooks for a monitor's correction sizes, one per bike. Every add,
 * change or removal goes straight into m_pMonitor through SetCorrection, and a size of -1 removes
 * a bike's size. The current-size field is separate: it is filled from the monitor when the dialog
 * opens and is stored back only on OK, after it is checked to be above 0.
 */
#include "manage/equipment/DlgMonitorCorrectionSizes.h"

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "entryedit/EntryHrmIds.h"
#include "equipment/VBike.h"
#include "equipment/VMonitor.h"
#include "manage/equipment/ComputerIds.h"
#include "manage/equipment/MonitorIds.h"

namespace monitor_corrections_detail {

const ListColumnInfo kColumns[] = {
    {"Bike", LVCFMT_LEFT, 200, "The name of the bike"},
    {"Value", LVCFMT_RIGHT, 70, "Correction value"},
    {nullptr, 0, -1, nullptr},
};

} // namespace monitor_corrections_detail

DlgMonitorCorrectionSizes::DlgMonitorCorrectionSizes(CWnd* parent)
    : DlgBikeSizeList(IDD_MONITOR_CORRECTIONS, IDC_MONITOR_CORR_SIZE, monitor_corrections_detail::kColumns, parent)
{
}

void DlgMonitorCorrectionSizes::DoDataExchange(CDataExchange* pDX)
{
    DlgBikeSizeList::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MONITOR_CORR_CURRENT, m_current);
}

BOOL DlgMonitorCorrectionSizes::OnInitDialog()
{
    SetupSizeEdit(m_current);
    DlgBikeSizeList::OnInitDialog();
    if (m_pMonitor) {
        CString caption;
        GetWindowText(caption);
        CString text;
        // The caption becomes the monitor's name, a colon, then the template's caption.
        text.Format("%s: %s", m_pMonitor->GetName().GetString(), caption.GetString());
        SetWindowText(text);
        m_current.SetDouble(m_pMonitor->GetCurrentSize());
        // If the monitor has no current size yet, focus goes to that field so it is filled in
        // first.
        if (m_pMonitor->GetCurrentSize() <= 0)
            FocusItem(IDC_MONITOR_CORR_CURRENT);
    }
    return TRUE;
}

// One row per bike of the list, in its order, whose size is above 0.
void DlgMonitorCorrectionSizes::GetRows(std::vector<SizeRow>& rows) const
{
    if (!m_pMonitor || !m_pBikes)
        return;
    int index = 0;
    // index counts every bike, listed or not, so each row keeps its place in the bike list. For
    // example, bikes 0, 1 and 2 with sizes 0, 2100 and 2096 give rows with index 1 and 2.
    for (POSITION pos = m_pBikes->GetHeadPosition(); pos; ++index) {
        const VBase* bike = VBaseList::RecordAt(m_pBikes->GetNext(pos));
        const float size = m_pMonitor->GetCorrection(bike->GetID(), TRUE);
        if (size > 0)
            rows.push_back({bike->GetID(), size, index});
    }
}

CString DlgMonitorCorrectionSizes::SizeText(float size) const { return FormatNumber(size, 1, FALSE); }

BOOL DlgMonitorCorrectionSizes::CanAdd() const
{
    // CB_GETCURSEL returns -1 when no bike is chosen. SendDlgItemMessage is not const, hence the
    // const_cast.
    const int item = const_cast<DlgMonitorCorrectionSizes*>(this)->SendDlgItemMessage(IDC_BIKE_SIZES_BIKE, CB_GETCURSEL);
    return item >= 0;
}

BOOL DlgMonitorCorrectionSizes::AddSize(WORD bikeId, float size)
{
    if (!m_pMonitor || !bikeId)
        return FALSE;
    // A bike that already has a size above 0 is refused with a warning, so each bike keeps at most
    // one size.
    if (m_pMonitor->GetCorrection(bikeId, TRUE) > 0) {
        KiroApp().MessageBox1(IDS_COMPUTER_SIZE_TAKEN, BikeName(bikeId), MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    m_pMonitor->SetCorrection(bikeId, size);
    return TRUE;
}

// The row keeps its bike: the box only shows it.
BOOL DlgMonitorCorrectionSizes::UpdateSize(const SizeRow& row, WORD, float size)
{
    if (!m_pMonitor)
        return FALSE;
    m_pMonitor->SetCorrection(row.bikeId, size);
    SetChanged();
    return TRUE;
}

void DlgMonitorCorrectionSizes::RemoveSize(const SizeRow& row)
{
    if (m_pMonitor)
        m_pMonitor->SetCorrection(row.bikeId, -1);
}

void DlgMonitorCorrectionSizes::OnOK()
{
    const float current = (float)m_current.GetDouble();
    // A current size of 0 or less keeps the dialog open, with focus on the field.
    if (current <= 0) {
        KiroApp().MessageBox1(IDS_ILLEGAL_NEGATIVE, "size", MB_OK | MB_ICONERROR);
        FocusItem(IDC_MONITOR_CORR_CURRENT);
        return;
    }
    if (m_pMonitor)
        m_pMonitor->SetCurrentSize(current);
    DlgBikeSizeList::OnOK();
}
