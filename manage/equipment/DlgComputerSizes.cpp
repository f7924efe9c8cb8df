/*
 * Implements the size-list hooks over one computer's wheel-size array. Each row's index is the
 * size's position in that array, and the "<any bike>" placeholder stands for bike id 0. Adding a
 * setting for a bike that already has one is refused, and so is moving a setting onto such a bike.
 * Every accepted change goes straight into the array.
 */
#include "manage/equipment/DlgComputerSizes.h"

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "equipment/VComputer.h"
#include "manage/equipment/ComputerIds.h"
#include "manage/equipment/DlgCycloComputerCorrection.h"

namespace computer_sizes_detail {

const ListColumnInfo kColumns[] = {
    {"Bike", LVCFMT_LEFT, 200, "The name of the bike"},
    {"Size", LVCFMT_LEFT, 70, "Cyclo-computer circumference in mm."},
    {nullptr, 0, -1, nullptr},
};

} // namespace computer_sizes_detail


BEGIN_MESSAGE_MAP(DlgComputerSizes, DlgBikeSizeList)
    ON_BN_CLICKED(IDC_SIZES_CORRECTION, OnCorrection)
END_MESSAGE_MAP()

DlgComputerSizes::DlgComputerSizes(CWnd* parent)
    : DlgBikeSizeList(IDD_COMPUTER_SIZES, IDC_SIZES_SIZE, computer_sizes_detail::kColumns, parent), m_anyBike("<any bike>")
{
}

BOOL DlgComputerSizes::OnInitDialog()
{
    DlgBikeSizeList::OnInitDialog();
    m_helpButton.Attach(this, IDD_COMPUTER_SIZES);
    if (m_pComputer) {
        CString caption;
        GetWindowText(caption);
        CString text;
        // The caption becomes the computer's name, a colon and the template caption.
        text.Format("%s: %s", m_pComputer->GetName().GetString(), caption.GetString());
        SetWindowText(text);
    }
    return TRUE;
}

void DlgComputerSizes::GetRows(std::vector<SizeRow>& rows) const
{
    if (!m_pComputer)
        return;
    const CArray<VComputerSize>& sizes = m_pComputer->GetWheelSizes();
    for (INT_PTR i = 0; i < sizes.GetSize(); ++i)
        rows.push_back({sizes[i].GetBikeID(), sizes[i].GetSize(), (int)i});
}

CString DlgComputerSizes::SizeText(float size) const { return FormatNumber(size, -1, FALSE); }

void DlgComputerSizes::TellTaken(WORD bikeId) const
{
    KiroApp().MessageBox1(IDS_COMPUTER_SIZE_TAKEN, BikeName(bikeId), MB_OK | MB_ICONWARNING);
}

BOOL DlgComputerSizes::AddSize(WORD bikeId, float size)
{
    if (!m_pComputer)
        return FALSE;
    // With settings for bikes 0 and 3, adding one for bike 3 shows the message, returns FALSE and
    // adds nothing.
    if (FindRow(bikeId) >= 0) {
        TellTaken(bikeId);
        return FALSE;
    }
    m_pComputer->GetWheelSizes().Add(VComputerSize(bikeId, size));
    return TRUE;
}

// A bike keeps one setting: an update onto a bike that has another is refused as an addition is,
// or the second setting would never be used.
BOOL DlgComputerSizes::UpdateSize(const SizeRow& row, WORD chosenBikeId, float size)
{
    if (!m_pComputer)
        return FALSE;
    // Keeping the row's own bike is always allowed.
    if (chosenBikeId != row.bikeId && FindRow(chosenBikeId) >= 0) {
        TellTaken(chosenBikeId);
        return FALSE;
    }
    CArray<VComputerSize>& sizes = m_pComputer->GetWheelSizes();
    const VComputerSize edited(chosenBikeId, size);
    // Only a real difference marks a change. TRUE comes back either way, so the edit ends.
    if (row.index < sizes.GetSize() && sizes[row.index] != edited) {
        sizes[row.index] = edited;
        SetChanged();
    }
    return TRUE;
}

void DlgComputerSizes::RemoveSize(const SizeRow& row)
{
    // An index past the array end removes nothing.
    if (m_pComputer && row.index < m_pComputer->GetWheelSizes().GetSize())
        m_pComputer->GetWheelSizes().RemoveAt(row.index);
}

void DlgComputerSizes::OnCorrection()
{
    DlgCycloComputerCorrection correction(this);
    correction.m_pSetup = m_pSetup;
    // Starts from the size typed in; an accepted result only fills the edit and reaches the record
    // through "&Add" or "&Update".
    correction.m_fCurrent = (float)SizeEdit().GetDouble();
    if (correction.DoModal() == IDOK)
        SizeEdit().SetDouble(correction.GetCorrectSetting());
}
