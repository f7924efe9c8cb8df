// "Default object properties": the active periods and the entry-field properties that new
// objects of one type and sport start with. The owner sets the record's property and attribute,
// runs the sheet and, after OK, stores the pages' values into the record; the pages edit a
// working copy of the attribute, so Cancel leaves the record as it was.
#pragma once

#include <memory>

#include "manage/objects/DlgPageAttributes.h"
#include "manage/objects/DlgPageProperty.h"
#include "ui/CKiroPropertySheet.h"

class VAttribute;
class VDefaultProperty;
class VKiroProperty;

class DlgSheetProperty : public CKiroPropertySheet {
    DECLARE_DYNAMIC(DlgSheetProperty)
public:
    explicit DlgSheetProperty(LPCTSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~DlgSheetProperty() override;

    // What the sheet shows (borrowed).
    void SetProperty(const VKiroProperty* property) { m_pProperty = property; }
    void SetAttribute(VAttribute* attribute) { m_pAttribute = attribute; }

    BOOL OnInitDialog() override;
    // After OK: the periods, the two flags, the switches and the priority into the record, which
    // is stamped.
    void StoreDefaultProperty(VDefaultProperty* record);

private:
    // Hands the pages their values and a working copy of the attribute.
    void LoadPages();
    void StoreProperty(VKiroProperty& property) const;

    const VKiroProperty* m_pProperty = nullptr;
    VAttribute* m_pAttribute = nullptr;
    std::unique_ptr<VAttribute> m_pWorkingCopy;
    DlgPageAttributes m_pageAttributes;
    DlgPageProperty m_pageProperty;
    CFont m_tabFont;
};
