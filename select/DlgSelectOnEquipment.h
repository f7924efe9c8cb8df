// "Select on equipment": the user picks equipment items; each row shows the item, the object it is
// attached to and whether it is active.
#pragma once

#include "select/DlgSelectOnRecords.h"

class VBikeList;
class VEquipment;
class VEquipmentList;
class VEquipmentTypeList;
class VTireList;
class VWheelList;

class DlgSelectOnEquipment : public DlgSelectOnRecords {
public:
    explicit DlgSelectOnEquipment(CWnd* parent = nullptr);

    // Inputs: the items offered, their types and the objects they attach to.
    VEquipmentList* m_pEquipment = nullptr;
    VEquipmentTypeList* m_pEquipmentTypes = nullptr;
    VBikeList* m_pBikes = nullptr;
    VWheelList* m_pWheels = nullptr;
    VTireList* m_pTires = nullptr;

    // An item's row: its name cut to 30 characters, "  @" and the object it is attached to (when
    // its type and that object exist), then "\t+" when active, "\t-" otherwise.
    CString RowText(const VEquipment& item) const;

protected:
    void Fill() override;
};
