/*
 * Builds the default-properties sheet from an attributes page and a property page and moves values
 * between them and a default-property record. OnInitDialog calls LoadPages before the base call,
 * so the pages' members are filled before any page sets up its controls. The attributes page edits
 * a copy of the caller's attribute. StoreDefaultProperty copies that copy and the pages' values
 * into a record; it does nothing until the sheet has run and made the copy. A gallery sample opens
 * the sheet on a filled-in record.
 */
#include "manage/objects/DlgSheetProperty.h"

#include "core/VKiroProperty.h"
#include "ui/KiroGallerySheet.h"

IMPLEMENT_DYNAMIC(DlgSheetProperty, CKiroPropertySheet)

DlgSheetProperty::DlgSheetProperty(LPCTSTR caption, CWnd* parent, UINT selectPage)
    : CKiroPropertySheet(caption, parent, selectPage)
{
    // The order of AddPage is the tab order, and selectPage counts in it: 0 is the attributes
    // page.
    AddPage(&m_pageAttributes);
    AddPage(&m_pageProperty);
    // The pages bring their own help buttons.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // Clearing PSH_HASHELP removes the sheet's own Help button.
    m_psh.dwFlags &= ~PSH_HASHELP;
}

DlgSheetProperty::~DlgSheetProperty() = default;

BOOL DlgSheetProperty::OnInitDialog()
{
    LoadPages();
    CKiroPropertySheet::OnInitDialog();
    EnableStackedTabs(FALSE);
    if (CreateTabFont(m_tabFont))
        GetTabControl()->SetFont(&m_tabFont);
    return TRUE;
}

void DlgSheetProperty::LoadPages()
{
    // With no attribute set, the pages start from a default VAttribute. The copy is made again on
    // each call, replacing the one before.
    m_pWorkingCopy = m_pAttribute ? std::make_unique<VAttribute>(*m_pAttribute) : std::make_unique<VAttribute>();
    m_pageAttributes.m_pAttribute = m_pWorkingCopy.get();
    m_pageAttributes.m_nSelectable = m_pWorkingCopy->GetAttribute(VAttribute::kindSelectable);
    m_pageAttributes.m_nDisabled = m_pWorkingCopy->IsDisabled();
    // Without a property, the page keeps the states and priority its own members already hold.
    if (m_pProperty) {
        for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
            m_pageProperty.m_nStates[n] = m_pProperty->GetState(n);
        m_pageProperty.m_nPriority = m_pProperty->GetPriority();
    }
}

void DlgSheetProperty::StoreDefaultProperty(VDefaultProperty* record)
{
    // Stores nothing before LoadPages has made a working copy.
    if (!record || !m_pWorkingCopy)
        return;
    // Copies the whole working copy first; the two flags are then written over it, because the
    // page keeps them in its own members rather than in the copy.
    record->SetAttribute(*m_pWorkingCopy);
    record->GetAttribute().SetAttribute(m_pageAttributes.m_nSelectable, VAttribute::kindSelectable);
    record->GetAttribute().SetAttribute(m_pageAttributes.m_nDisabled, VAttribute::kindActive);
    StoreProperty(record->GetProperty());
}

void DlgSheetProperty::StoreProperty(VKiroProperty& property) const
{
    for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
        property.SetState(n, m_pageProperty.m_nStates[n]);
    property.SetPriority((WORD)m_pageProperty.m_nPriority);
}

namespace sheet_property_detail {

// The dialog gallery's sample: a winter season in two periods and switches of every state.
void RunGallerySample()
{
    VDefaultProperty record;
    record.GetAttribute().AddPeriod(VDate(1, 11, 2024), VDate(31, 12, 2024));
    record.GetAttribute().AddPeriod(VDate(1, 1, 2024), VDate(29, 2, 2024));
    for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
        record.GetProperty().SetState(n, n % 3);
    DlgSheetProperty sheet("Default object properties");
    sheet.SetProperty(&record.GetProperty());
    sheet.SetAttribute(&record.GetAttribute());
    sheet.DoModal();
}

// Registers the sample under this name when the program's statics are initialised.
const KiroGallerySheet g_gallerySample("Default-object-properties", &RunGallerySample);

} // namespace sheet_property_detail
