/*
 * Edits the switch states and priority of one catalogue object, or of values its owner supplies,
 * through one property page. The constructor marks every switch as not set; OnInitDialog reads the
 * priority from the object when there is one and limits the spin and the edit to 1..99. Each time
 * the page is shown, OnSetActive reloads the states from the object into the boxes. Each time it
 * is left, OnKillActive reads the boxes and the priority back and writes them into the object;
 * without an object they stay in the members for the owner to read.
 */
#include "manage/objects/DlgPageProperty.h"

#include <algorithm>

#include "core/VKiroObject.h"
#include "gui/afxcmn.h"
#include "manage/objects/ObjectPageIds.h"

IMPLEMENT_DYNCREATE(DlgPageProperty, CKiroPropertyPage)

namespace property_page_detail {

// The box of each switch, in the property's order.
constexpr UINT kStateBoxes[VKiroProperty::SwitchCount] = {
    IDC_PROP_ALTITUDE, IDC_PROP_TEMPERATURE, IDC_PROP_HRM,      IDC_PROP_START_TIME,
    IDC_PROP_SLEEP,    IDC_PROP_MAX_SPEED,   IDC_PROP_CALORIES, IDC_PROP_BEST_TRAIL_TIME,
};

} // namespace property_page_detail

using namespace property_page_detail;

DlgPageProperty::DlgPageProperty() : CKiroPropertyPage(IDD_OBJECT_PROPERTIES)
{
    // Without an object or values from the owner, every box opens in the undetermined state.
    std::fill(std::begin(m_nStates), std::end(m_nStates), (int)VKiroProperty::stateNotSet);
}

void DlgPageProperty::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROP_PRIORITY, m_priorityEdit);
    for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
        DDX_Check(pDX, kStateBoxes[n], m_nStates[n]);
}

BOOL DlgPageProperty::OnInitDialog()
{
    if (m_pObject)
        m_nPriority = m_pObject->GetProperty().GetPriority();
    CKiroPropertyPage::OnInitDialog();
    m_helpButton.Attach(this, IDD_OBJECT_PROPERTIES);
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_PROP_PRIORITY_SPIN))->SetRange32(kMinPriority, kMaxPriority);
    // A priority outside the range (0 from an old record) shows, and is kept as, the lowest.
    m_priorityEdit.SetRange(kMinPriority, kMaxPriority, TRUE);
    m_priorityEdit.SetValue(m_nPriority);
    return TRUE;
}

BOOL DlgPageProperty::OnSetActive()
{
    if (m_pObject) {
        for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
            m_nStates[n] = m_pObject->GetPropertyState(n);
        // Pushes m_nStates into the check boxes; without an object the boxes keep what the owner
        // put in the members.
        UpdateData(FALSE);
    }
    return CKiroPropertyPage::OnSetActive();
}

BOOL DlgPageProperty::OnKillActive()
{
    // In MFC the base call is what reads the boxes into m_nStates; its result is not used, so the
    // page can always be left.
    CKiroPropertyPage::OnKillActive();
    // An emptied field keeps to the range too.
    m_nPriority = std::clamp(m_priorityEdit.GetValue(), kMinPriority, kMaxPriority);
    if (m_pObject) {
        for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
            m_pObject->SetPropertyState(n, m_nStates[n]);
        // The clamp above keeps the value within 1..99, so the WORD cast loses nothing; typing 150
        // stores 99, and 0 stores 1.
        m_pObject->GetProperty().SetPriority((WORD)m_nPriority);
    }
    return TRUE;
}
