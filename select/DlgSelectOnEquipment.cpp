#include "select/DlgSelectOnEquipment.h"

#include "equipment/VBike.h"
#include "equipment/VEquipment.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "select/SelectOnListIds.h"

namespace {
constexpr int kNameCharacters = 30;
constexpr int kEquipmentFirstTab = 170, kEquipmentSecondTab = 220;
} // namespace

DlgSelectOnEquipment::DlgSelectOnEquipment(CWnd* parent)
    : DlgSelectOnRecords(IDD_SELECT_ON_EQUIPMENT, IDC_EQUIPMENT_LIST, kEquipmentFirstTab, kEquipmentSecondTab, parent)
{
}

CString DlgSelectOnEquipment::RowText(const VEquipment& item) const
{
    CString text = item.GetName().CharLeft(kNameCharacters);
    // The first attachment names the owner, in the list its type attaches to; an item of a
    // missing type, or attached to an object that is gone, shows none.
    const VEquipmentType* type = m_pEquipmentTypes ? m_pEquipmentTypes->GetByID(item.GetType()) : nullptr;
    const WORD ownerId = item.GetObjectID(0);
    const VBaseName* owner = nullptr;
    if (type && ownerId != 0) {
        switch (type->GetObjectKind()) {
        case VEquipmentType::kindBike: owner = m_pBikes ? m_pBikes->GetByID(ownerId) : nullptr; break;
        case VEquipmentType::kindWheel: owner = m_pWheels ? m_pWheels->GetByID(ownerId) : nullptr; break;
        // The tire list stands an "unknown tire" in for an id it lacks; only a real tire counts.
        case VEquipmentType::kindTire:
            owner = m_pTires ? static_cast<const VBaseName*>(m_pTires->FindByID(ownerId)) : nullptr;
            break;
        default: break;
        }
    }
    if (owner)
        text += "  @" + owner->GetName();
    text += item.IsActive() ? "\t+" : "\t-";
    return text;
}

void DlgSelectOnEquipment::Fill()
{
    if (!m_pEquipment)
        return;
    for (POSITION pos = m_pEquipment->GetHeadPosition(); pos;) {
        const VEquipment* item = VEquipmentList::EquipmentAt(m_pEquipment->GetNext(pos));
        AddRow(RowText(*item), *item);
    }
}
