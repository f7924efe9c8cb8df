/*
 * Specializes the generic manage dialog for the database's view options. The base dialog drives
 * the list and its buttons, and this class supplies the list, the row texts, new records, the edit
 * sheet and the delete check through its overrides. The opener must set m_pOptions before the
 * dialog opens, because OnInitDialog records the option in use and selects it. The default and
 * printer roles are moved by two buttons and written straight into the list. OnOK, which a double
 * click also reaches, puts the chosen option in use.
 */
#include "views/DlgCtrlViewOptions.h"

#include <memory>

#include "document/VViewOption.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "views/ViewOptionIds.h"

namespace view_options_detail {

// Columns in the order RowText numbers them: 0 is the name, 1 the creation date and 2 the usage.
const ListColumnInfo kViewOptionColumns[] = {
    {"Name", LVCFMT_LEFT, 120, "The view option's name"},
    {"Creation date", LVCFMT_LEFT, 80, "Creation date"},
    {"Usage", LVCFMT_LEFT, 80, "Default usage"},
    {nullptr, 0, 0, nullptr},
};

// Settings for the base dialog: the list control, the columns, no saving of its own, and editCopy,
// which matches TakeEdited copying an edited copy back into its record.
ManageSetup MakeSetup()
{
    ManageSetup setup;
    setup.listId = IDC_VIEWOPT_LIST;
    setup.columns = kViewOptionColumns;
    setup.saveOn = ManageSaveOn::Never;
    setup.editCopy = TRUE;
    return setup;
}

} // namespace view_options_detail

using namespace view_options_detail;

BEGIN_MESSAGE_MAP(DlgCtrlViewOptions, CKiroManageDialog)
    ON_BN_CLICKED(IDC_VIEWOPT_DEFAULT, OnDefault)
    ON_BN_CLICKED(IDC_VIEWOPT_PRINTER, OnPrinter)
END_MESSAGE_MAP()

DlgCtrlViewOptions::DlgCtrlViewOptions(CWnd* parent) : CKiroManageDialog(IDD_VIEW_OPTIONS, MakeSetup(), parent) {}

// The base dialog works on whatever list the opener assigned to m_pOptions.
VBaseList* DlgCtrlViewOptions::GetManagedList() const { return m_pOptions; }

VViewOption* DlgCtrlViewOptions::GetChosen() const { return static_cast<VViewOption*>(GetSelected()); }

BOOL DlgCtrlViewOptions::OnInitDialog()
{
    if (m_pOptions) {
        m_wOpeningId = m_pOptions->GetCurrentId();
        SetSelected(m_pOptions->GetCurrentOption());
    }
    m_context.options = m_pOptions;
    return CKiroManageDialog::OnInitDialog();
}

// With a source the new option is a full copy of it, as when the base dialog copies a record;
// otherwise it is a fresh option.
VBase* DlgCtrlViewOptions::NewRecord(const VBase* source)
{
    auto* option = new VViewOption;
    if (source)
        option->Copy(static_cast<const VViewOption&>(*source));
    return option;
}

// Only OK in the sheet counts as an edit, but a font change seen there already sets m_bRedraw.
BOOL DlgCtrlViewOptions::RunEditor(VBase& record, BOOL)
{
    DlgSheetViewOption sheet(&static_cast<VViewOption&>(record), m_context, this);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    if (sheet.AreFontsChanged())
        m_bRedraw = TRUE;
    return TRUE;
}

void DlgCtrlViewOptions::TakeEdited(VBase& record, const VBase& copy)
{
    static_cast<VViewOption&>(record).Copy(static_cast<const VViewOption&>(copy));
}

// Example for column 2: an option holding both roles shows "View Print ", and one holding neither
// shows an empty cell.
CString DlgCtrlViewOptions::RowText(const VBase& record, int column) const
{
    const auto& option = static_cast<const VViewOption&>(record);
    switch (column) {
    case 0: return option.GetName();
    case 1: {
        // Falls back to the application's setup when the opener gave none.
        const VSetup* setup = m_pSetup ? m_pSetup : KiroApp().GetSetup();
        return option.GetCreated().Format(setup->GetDisplayDateFormat());
    }
    case 2: {
        CString usage;
        if (option.GetID() == m_pOptions->GetDefaultId())
            usage += "View ";
        if (option.GetID() == m_pOptions->GetPrinterId())
            usage += "Print ";
        return usage;
    }
    default: return CString();
    }
}

// An option that holds the default or the printer role cannot go: the user gets a warning and
// FALSE, so the role has to be moved with GiveRole first.
BOOL DlgCtrlViewOptions::ConfirmDelete(VBase& record)
{
    if (record.GetID() == m_pOptions->GetDefaultId() || record.GetID() == m_pOptions->GetPrinterId()) {
        KiroApp().MessageBox1(IDS_VIEWOPT_IN_USE, "", MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    return TRUE;
}

void DlgCtrlViewOptions::DeleteRecord(VBase& record) { m_pOptions->DeleteOption(&static_cast<VViewOption&>(record)); }

// Both role buttons are disabled while nothing is selected. Each one is checked only when the
// chosen option holds that role.
void DlgCtrlViewOptions::UpdateButtons()
{
    CKiroManageDialog::UpdateButtons();
    const VViewOption* chosen = GetChosen();
    GetDlgItem(IDC_VIEWOPT_DEFAULT)->EnableWindow(chosen != nullptr);
    GetDlgItem(IDC_VIEWOPT_PRINTER)->EnableWindow(chosen != nullptr);
    CheckDlgButton(IDC_VIEWOPT_DEFAULT,
                   chosen && chosen->GetID() == m_pOptions->GetDefaultId() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_VIEWOPT_PRINTER,
                   chosen && chosen->GetID() == m_pOptions->GetPrinterId() ? BST_CHECKED : BST_UNCHECKED);
}

// Example: option 4 holds the default role, option 7 is chosen and the default button is clicked.
// The default id becomes 7, the dialog is marked modified and the list is refilled so that the
// usage column follows. In every case UpdateButtons then resets both checks from the list.
void DlgCtrlViewOptions::GiveRole(BOOL printer)
{
    const VViewOption* chosen = GetChosen();
    if (chosen) {
        const WORD holder = printer ? m_pOptions->GetPrinterId() : m_pOptions->GetDefaultId();
        if (chosen->GetID() != holder) {
            if (printer)
                m_pOptions->SetPrinterId(chosen->GetID());
            else
                m_pOptions->SetDefaultId(chosen->GetID());
            SetModified();
            FillList();
        }
    }
    UpdateButtons();
}

void DlgCtrlViewOptions::OnDefault() { GiveRole(FALSE); }

void DlgCtrlViewOptions::OnPrinter() { GiveRole(TRUE); }

// A double click acts as OK, so it puts the clicked option in use.
void DlgCtrlViewOptions::OnRowDoubleClick(int) { OnOK(); }

// With no selection, the option in use stays as it was. Choosing the option that was in use on
// opening sets the id again but neither marks the dialog modified nor asks for a redraw.
void DlgCtrlViewOptions::OnOK()
{
    if (const VViewOption* chosen = GetChosen()) {
        m_pOptions->SetCurrentId(chosen->GetID());
        if (chosen->GetID() != m_wOpeningId) {
            SetModified();
            m_bRedraw = TRUE;
        }
    }
    CKiroManageDialog::OnOK();
}
