/*
 * Lists the tires of m_pTires for the DlgSelectOnRecords base. Each row holds the name and, after
 * a tab, the enabled state, and is tied to its tire.
 */
#include "select/DlgSelectOnTire.h"

#include "equipment/VTire.h"
#include "select/SelectOnListIds.h"

namespace {
constexpr int kTireFirstTab = 190, kTireSecondTab = 210;
} // namespace

DlgSelectOnTire::DlgSelectOnTire(CWnd* parent)
    : DlgSelectOnRecords(IDD_SELECT_ON_TIRE, IDC_TIRE_LIST, kTireFirstTab, kTireSecondTab, parent)
{
}

void DlgSelectOnTire::Fill()
{
    // With no tire list, no rows are added.
    if (!m_pTires)
        return;
    for (POSITION pos = m_pTires->GetHeadPosition(); pos;) {
        const VTire* tire = VTireList::TireAt(m_pTires->GetNext(pos));
        AddRow(tire->GetName() + "\t" + (tire->IsEnabled() ? "Enabled" : "Disabled"), *tire);
    }
}
