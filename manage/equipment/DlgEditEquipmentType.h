// "Equipment type information": a type's name, the kind of object its items attach to (bike,
// wheel or tire), the most items of it one object may carry (1 to 100) and a description.
// LoadRecord before the run, StoreRecord after OK. A new kind, agreed to on OK, detaches the
// items of the type: their attachment ids name objects of the old kind.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroNoteEdit.h"
#include "ui/CRangeEdit.h"

class VEquipmentList;
class VEquipmentType;
class VEquipmentTypeList;

class DlgEditEquipmentType : public CKiroDialog {
public:
    explicit DlgEditEquipmentType(CWnd* parent = nullptr);

    // The other types, for the name check.
    VEquipmentTypeList* m_pTypes = nullptr;
    // The items, whose attachments a change of kind clears (none without the list).
    VEquipmentList* m_pEquipment = nullptr;

    void LoadRecord(VEquipmentType* type);
    void StoreRecord();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    VEquipmentType* m_pType = nullptr;
    CString m_strName;
    CString m_strDescription;
    // No kind chosen until a type is loaded.
    int m_nKind = 999;
    int m_nMaxCount = 1;
    BOOL m_bDetach = FALSE;

    CComboBox m_kind;
    CRangeEdit m_maxCount;
    CKiroNoteEdit m_description;
};
