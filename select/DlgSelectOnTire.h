// "Select on tire": the user picks tires; each row shows whether the tire is enabled.
#pragma once

#include "select/DlgSelectOnRecords.h"

class VTireList;

class DlgSelectOnTire : public DlgSelectOnRecords {
public:
    explicit DlgSelectOnTire(CWnd* parent = nullptr);

    // Input: the tires offered.
    VTireList* m_pTires = nullptr;

protected:
    void Fill() override;
};
