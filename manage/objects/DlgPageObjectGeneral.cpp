/*
 * Implements the General page. OnInitDialog sets up the priority fields, when they are to be
 * shown, and the revision labels. OnSetActive loads name, colour and description from m_pObject.
 * OnKillActive checks the name and writes everything back, and returning FALSE there keeps the
 * user on the page while the name is empty or already used. Without an object, activating and
 * leaving the page do only what the base page does.
 */
#include "manage/objects/DlgPageObjectGeneral.h"

#include "core/KiroServices.h"
#include "core/VKiroObjectList.h"
#include "core/VSetup.h"
#include "gui/afxcmn.h"
#include "manage/objects/ObjectSheetIds.h"
#include "select/SelectGroupIds.h"

IMPLEMENT_DYNCREATE(DlgPageObjectGeneral, CKiroPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageObjectGeneral, CKiroPropertyPage)
    ON_EN_CHANGE(IDC_GENERAL_DESCRIPTION, OnDescriptionChanged)
END_MESSAGE_MAP()

namespace general_page_detail {

const UINT kPriorityControls[] = {IDC_GENERAL_PRIORITY_LABEL, IDC_GENERAL_PRIORITY, IDC_GENERAL_PRIORITY_SPIN,
                                  IDC_GENERAL_PRIORITY_RANGE};
const UINT kRevisionLabels[] = {IDC_GENERAL_CREATED, IDC_GENERAL_CHANGED, IDC_GENERAL_REVISIONS};

} // namespace general_page_detail

using namespace general_page_detail;

DlgPageObjectGeneral::DlgPageObjectGeneral() : CKiroPropertyPage(IDD_OBJECT_GENERAL) {}

void DlgPageObjectGeneral::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GENERAL_COLOR, m_color);
    DDX_Control(pDX, IDC_GENERAL_DESCRIPTION, m_description);
    DDX_Control(pDX, IDC_GENERAL_PRIORITY, m_priority);
    DDX_Control(pDX, IDC_GENERAL_CHARACTERS, m_characters);
    // The three revision labels are bound in the order of kRevisionLabels, one per element of
    // m_revisions.
    for (int i = 0; i < 3; ++i)
        DDX_Control(pDX, kRevisionLabels[i], m_revisions[i]);
}

BOOL DlgPageObjectGeneral::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    m_description.SetNoteFont();
    if (m_bShowPriority) {
        for (UINT id : kPriorityControls)
            GetDlgItem(id)->ShowWindow(SW_SHOW);
        // The spin, the range label and the field all get the same priority bounds, 1 to 100.
        static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_GENERAL_PRIORITY_SPIN))->SetRange(kMinPriority, kMaxPriority);
        CString range;
        range.Format("(%d - %d)", kMinPriority, kMaxPriority);
        SetDlgItemText(IDC_GENERAL_PRIORITY_RANGE, range);
        m_priority.SetRange(kMinPriority, kMaxPriority);
        if (m_pObject)
            m_priority.SetValue(m_pObject->GetPriority());
    }
    if (m_pObject) {
        // The date format comes from the sheet's setup when one is given, and from the
        // application's setup otherwise.
        const CString& format = m_pSetup ? m_pSetup->GetDisplayDateFormat() : KiroApp().GetSetup()->GetDisplayDateFormat();
        ShowRevision(IDC_GENERAL_CREATED, m_pObject->GetCreated().Format(format));
        ShowRevision(IDC_GENERAL_CHANGED, m_pObject->GetUpdated().Format(format));
        CString count;
        count.Format("%d", m_pObject->GetRevisionCount());
        ShowRevision(IDC_GENERAL_REVISIONS, count);
    }
    return TRUE;
}

void DlgPageObjectGeneral::ShowRevision(UINT id, const CString& text)
{
    // The label is found by its position in kRevisionLabels; an id that is not in the table
    // changes nothing.
    for (int i = 0; i < 3; ++i)
        if (kRevisionLabels[i] == id)
            m_revisions[i].SetFontBold(TRUE).SetText(text);
}

BOOL DlgPageObjectGeneral::OnSetActive()
{
    CKiroPropertyPage::OnSetActive();
    if (!m_pObject)
        return TRUE;
    SetDlgItemText(IDC_GENERAL_NAME, m_pObject->GetName());
    // A colour the picker does not offer leaves it without a selection.
    m_color.SetCurSel(-1);
    m_color.SelectColor(m_pObject->GetColor());
    m_description.SetWindowText(m_pObject->GetDescription());
    // The character count is refreshed at once for the loaded description.
    OnDescriptionChanged();
    // A start of -1 leaves no text selected in the description.
    m_description.SetSel(-1, 0);
    return TRUE;
}

void DlgPageObjectGeneral::OnDescriptionChanged()
{
    CString text;
    m_description.GetWindowText(text);
    CString count;
    count.Format("%d", text.CharCount());
    m_characters.SetText(count);
}

BOOL DlgPageObjectGeneral::CheckName(const CString& name)
{
    UINT message = 0;
    // An empty name's message names the type, and a duplicate's message names the duplicate
    // itself.
    CString insert = m_strTypeText;
    if (name.IsEmpty()) {
        message = IDS_MUST_HAVE_NAME;
    } else if (m_pList && m_pList->IsNameUsed(m_pObject->GetID(), name, TRUE)) {
        message = IDS_NAME_NOT_UNIQUE;
        insert = name;
    }
    if (message == 0)
        return TRUE;
    KiroApp().MessageBox1(message, insert, MB_ICONWARNING);
    FocusItem(IDC_GENERAL_NAME);
    return FALSE;
}

BOOL DlgPageObjectGeneral::OnKillActive()
{
    if (!m_pObject)
        return CKiroPropertyPage::OnKillActive();
    CString name;
    GetDlgItemText(IDC_GENERAL_NAME, name);
    if (!CheckName(name))
        return FALSE;
    m_pObject->SetName(name);
    // An emptied field keeps the priority.
    if (m_bShowPriority && m_priority.GetValue() >= kMinPriority)
        m_pObject->SetPriority(m_priority.GetValue());
    // Without a selection the picker answers black.
    m_pObject->SetColor(m_color.GetCurSel() < 0 ? 0 : m_color.GetSelectedColor());
    CString description;
    m_description.GetWindowText(description);
    m_pObject->SetDescription(description);
    return CKiroPropertyPage::OnKillActive();
}
