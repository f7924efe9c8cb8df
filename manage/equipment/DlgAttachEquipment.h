// "Equipment attachments": the equipment on the left, and on the right the bikes, wheels or tires
// the selected item's type attaches to. "&Attach" puts the item on the selected object, plainly
// or conditionally (the rider confirms each new ride whether a conditional item was used, with
// a preset answer); "C&lear attachment" takes it off. A type's maximum count limits the plain
// attachments of its items to one object, and the attachments of an item that may go on several
// objects. The sort orders, the view-all boxes and the selected item are kept for next time.
//
// The opener sets the lists below, runs it and reads IsModified.
#pragma once

#include <memory>
#include <vector>

#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class CKiroDoc;
class VBaseName;
class VBikeList;
class VEquipment;
class VEquipmentList;
class VEquipmentType;
class VEquipmentTypeList;
class VSetup;
class VTireList;
class VValueList;
class VWheelList;

class DlgAttachEquipment : public CKiroDialog {
public:
    explicit DlgAttachEquipment(CWnd* parent = nullptr);
    ~DlgAttachEquipment() override;

    // ---- inputs, borrowed for the run; the document serves the equipment editor of a double
    // click.
    CKiroDoc* m_pDocument = nullptr;
    VEquipmentList* m_pEquipment = nullptr;
    VEquipmentTypeList* m_pTypes = nullptr;
    VBikeList* m_pBikes = nullptr;
    VWheelList* m_pWheels = nullptr;
    VTireList* m_pTires = nullptr;
    VValueList* m_pValues = nullptr;
    VSetup* m_pSetup = nullptr;

    void SetDocument(CKiroDoc* doc);

    BOOL IsModified() const { return m_bModified; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnAttach();
    afx_msg void OnClear();
    afx_msg void OnConditional();
    afx_msg void OnDefaultOn();
    afx_msg void OnViewAllEquipment();
    afx_msg void OnViewAllObjects();
    DECLARE_MESSAGE_MAP()

private:
    // An object of the attached-to list and the object that carries it: a wheel's bike, a
    // tire's wheel; none for a bike.
    struct XRefAtch {
        VBaseName* object = nullptr;
        VBaseName* parent = nullptr;
    };

    void FillEquipment();
    void FillAttached();
    void UpdateConditional();
    void UpdateButtons();
    void OnEquipmentChanged();
    void OnObjectChanged();
    // The selected object's place in the selected item's attachments; -1 when it is not there.
    int FindIndex() const;
    // Whether a box's state differs from the attachment's stored bit (-1 reads 0).
    BOOL BoxesDiffer() const;
    void SetKindViewAll(BOOL viewAll);
    BOOL KindViewAll() const;
    static int CALLBACK CompareEquipment(LPARAM first, LPARAM second, LPARAM info);
    static int CALLBACK CompareObjects(LPARAM first, LPARAM second, LPARAM info);

    CKiroListCtrl m_equipment;
    CKiroListCtrl m_objects;
    CLabel m_equipmentCount;
    CLabel m_objectCount;
    CImageList m_images;
    std::vector<std::unique_ptr<XRefAtch>> m_rows;

    VEquipment* m_pItem = nullptr;
    VEquipmentType* m_pType = nullptr;
    VBaseName* m_pObject = nullptr;
    int m_nIndex = -1;
    BOOL m_bConditional = FALSE;
    BOOL m_bDefaultOn = TRUE;
    BOOL m_bViewAllKinds[3] = {TRUE, TRUE, TRUE};
    BOOL m_bViewAllEquipment = FALSE;
    ListSortInfo m_equipmentSort;
    ListSortInfo m_objectSort;
    BOOL m_bModified = FALSE;
};
