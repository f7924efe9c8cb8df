/*
 * Shows the fitness switch groups as a multi-select list whose item data holds each group's index,
 * preselecting the switches that are nonzero, and on OK writes each item's selection back into the
 * borrowed switch array.
 */
#include "manage/diary/DlgFitnessOption.h"

#include "afx/afx_coll.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VFitness.h"
#include "manage/diary/FitnessIds.h"

DlgFitnessOption::DlgFitnessOption(CWnd* parent) : CDialog(IDD_FITNESS_OPTIONS, parent) {}

CListBox& DlgFitnessOption::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_FITNESS_OPTION_LIST)); }

BOOL DlgFitnessOption::OnInitDialog()
{
    CDialog::OnInitDialog();
    VStringTbl texts(IDS_TBL_FITNESS_SWITCHES);
    // The loop ends at the first index the string table has no text for.
    for (int group = 0; LPCTSTR text = texts.GetItem(group); ++group) {
        // The list box sorts the texts; the item data keeps the switch.
        const int item = List().AddString(text);
        List().SetItemData(item, (DWORD_PTR)group);
        const BOOL on = m_pSwitches && group < m_pSwitches->GetSize() && (*m_pSwitches)[group] != 0;
        List().SetSel(item, on);
    }
    return TRUE;
}

void DlgFitnessOption::OnOK()
{
    if (m_pSwitches) {
        // The array grows to at least VFitness::UsedGroups, and past that for any item's group
        // beyond its end, so every item has a switch to write.
        if (m_pSwitches->GetSize() < VFitness::UsedGroups)
            m_pSwitches->SetSize(VFitness::UsedGroups);
        for (int item = 0; item < List().GetCount(); ++item) {
            const INT_PTR group = (INT_PTR)List().GetItemData(item);
            if (group >= m_pSwitches->GetSize())
                m_pSwitches->SetSize(group + 1);
            (*m_pSwitches)[group] = List().GetSel(item) > 0 ? 1 : 0;
        }
    }
    CDialog::OnOK();
}
