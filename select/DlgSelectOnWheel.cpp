/*
 * Lists the wheels of m_pWheels of one position, front or back, for the DlgSelectOnRecords base.
 * Each row shows the name, the bike carrying the wheel if one is found, and the enabled state. The
 * radio buttons change m_bFront and refill the list.
 */
#include "select/DlgSelectOnWheel.h"

#include "equipment/VBike.h"
#include "equipment/VWheel.h"
#include "select/SelectOnListIds.h"

namespace {
constexpr int kWheelFirstTab = 190, kWheelSecondTab = 210;
} // namespace

BEGIN_MESSAGE_MAP(DlgSelectOnWheel, DlgSelectOnRecords)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SELECT_WHEEL_FRONT, IDC_SELECT_WHEEL_BACK, OnPosition)
END_MESSAGE_MAP()

DlgSelectOnWheel::DlgSelectOnWheel(CWnd* parent)
    : DlgSelectOnRecords(IDD_SELECT_ON_WHEEL, IDC_WHEEL_LIST, kWheelFirstTab, kWheelSecondTab, parent)
{
}

BOOL DlgSelectOnWheel::OnInitDialog()
{
    DlgSelectOnRecords::OnInitDialog();
    // The radio button shown matches m_bFront as given by the caller.
    CheckRadioButton(IDC_SELECT_WHEEL_FRONT, IDC_SELECT_WHEEL_BACK, m_bFront ? IDC_SELECT_WHEEL_FRONT : IDC_SELECT_WHEEL_BACK);
    return TRUE;
}

void DlgSelectOnWheel::Fill()
{
    if (!m_pWheels)
        return;
    for (POSITION pos = m_pWheels->GetHeadPosition(); pos;) {
        const VWheel* wheel = VWheelList::WheelAt(m_pWheels->GetNext(pos));
        // The negations reduce both BOOLs to 0 or 1, so any nonzero IsFront counts as front.
        // Wheels of the other position are skipped.
        if (!wheel->IsFront() != !m_bFront)
            continue;
        CString text = wheel->GetName();
        // The bike suffix appears only when a bike list was given and a bike in it carries this
        // wheel's ID.
        if (const VBike* bike = m_pBikes ? m_pBikes->FindByPart(VBikeList::partWheel, wheel->GetID()) : nullptr)
            text += "  @" + bike->GetName();
        text += wheel->TestFlag(VWheel::flagDisabled) ? "\tDisabled" : "\tEnabled";
        AddRow(text, *wheel);
    }
}

void DlgSelectOnWheel::OnPosition(UINT id)
{
    // The clicked button's ID picks the position, and Refill rebuilds the rows through Fill.
    m_bFront = id == IDC_SELECT_WHEEL_FRONT;
    Refill();
}
