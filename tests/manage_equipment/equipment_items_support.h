// Shared set-up of the tests of free-form equipment: its types and items beside the lists of the
// other equipment managers.
#pragma once

#include "equipment/VEquipment.h"
#include "tests/manage_equipment/equipment_test_support.h"

namespace equipment_test {

class EquipmentItemsTest : public EquipmentTest {
protected:
    void TearDown() override
    {
        m_equipment.DeleteAll();
        m_types.DeleteAll();
        EquipmentTest::TearDown();
    }
    VEquipmentType* AddType(LPCTSTR name, int kind = VEquipmentType::kindBike, int maxCount = 1)
    {
        auto* type = new VEquipmentType(name);
        type->SetObjectKind(kind);
        type->SetMaxCount(maxCount);
        m_types.Insert(type);
        return type;
    }
    // The item on the objects (plain attachments, unless flags are given for the first).
    VEquipment* AddItem(LPCTSTR name, const VEquipmentType* type, std::initializer_list<const VBase*> objects = {},
                        BOOL conditional = FALSE, BOOL defaultOn = FALSE)
    {
        auto* item = new VEquipment(name);
        item->SetType(type ? type->GetID() : 0);
        for (const VBase* object : objects) {
            const int index = item->AttachObject(object->GetID());
            item->SetObjectFlag(index, VEquipment::attachConditional, conditional);
            item->SetObjectFlag(index, VEquipment::attachDefaultOn, defaultOn);
        }
        m_equipment.Insert(item);
        return item;
    }

    VEquipmentTypeList m_types;
    VEquipmentList m_equipment;
};

}   // namespace equipment_test
