/*
 * Sets the shared monitor list up for picking one monitor and records the pick when OK is pressed.
 * The setup is built once, on first use, and every instance shares it.
 */
#include "manage/equipment/DlgSelectHrm.h"

#include "core/VBase.h"
#include "manage/equipment/MonitorIds.h"

namespace select_hrm_detail {

const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 150, "The heart rate monitors name"},
    {"Brand", LVCFMT_LEFT, 150, "The heart rate monitors brand name"},
    {"Created", LVCFMT_LEFT, 75, "The heart rate monitors creating date"},
    {nullptr, 0, -1, nullptr},
};

const ManageSetup& SelectSetup()
{
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_SELECT_HRM_LIST;
        s.columns = kColumns;
        s.countFormat = "%d monitor%s";
        s.countNamesSelection = TRUE;
        s.saveOn = ManageSaveOn::Never;
        // The monitors are the manager's to delete and edit, with the steps it takes.
        s.listCommands = FALSE;
        return s;
    }();
    return setup;
}

} // namespace select_hrm_detail

DlgSelectHrm::DlgSelectHrm(CWnd* parent) : DlgMonitorList(IDD_SELECT_HRM, select_hrm_detail::SelectSetup(), parent) {}

void DlgSelectHrm::OnOK()
{
    // The selected monitor's ID, or 0 when none is selected, is taken before the base OnOK closes
    // the dialog.
    m_wChosen = GetSelected() ? GetSelected()->GetID() : 0;
    DlgMonitorList::OnOK();
}
