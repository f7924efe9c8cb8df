/*
 * Lets the user choose which objects of m_pObjects belong to the maintenance type m_pType, by
 * moving them between a free list box and a taken list box. The objects' own selection flags carry
 * the choice. OnInitDialog saves the user's marks, sets each flag from the type's object ids, and
 * records that first state for Reset. Add, Remove and Reset change flags, then rebuild both boxes
 * through Fill. OK rewrites the type's object ids from the flags, and the destructor puts the
 * saved marks back.
 */
#include "manage/equipment/DlgMaintenanceTypeAssosiations.h"

#include <vector>

#include "core/VBaseList.h"
#include "equipment/VMaintenance.h"
#include "manage/equipment/MaintTypeIds.h"

BEGIN_MESSAGE_MAP(DlgMaintenanceTypeAssosiations, CKiroDialog)
    ON_BN_CLICKED(IDC_ASSOCIATE_ADD, OnAdd)
    ON_BN_CLICKED(IDC_ASSOCIATE_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_ASSOCIATE_RESET, OnReset)
    ON_LBN_DBLCLK(IDC_ASSOCIATE_FREE, OnAdd)
    ON_LBN_DBLCLK(IDC_ASSOCIATE_TAKEN, OnRemove)
    ON_LBN_SELCHANGE(IDC_ASSOCIATE_FREE, OnSelectionChanged)
    ON_LBN_SELCHANGE(IDC_ASSOCIATE_TAKEN, OnSelectionChanged)
END_MESSAGE_MAP()

DlgMaintenanceTypeAssosiations::DlgMaintenanceTypeAssosiations(CWnd* parent)
    : CKiroDialog(IDD_MAINT_TYPE_ASSOCIATIONS, parent)
{
}

// However the dialog ended, the objects' marks are the user's again.
DlgMaintenanceTypeAssosiations::~DlgMaintenanceTypeAssosiations()
{
    // m_bMarksSaved is set only when OnInitDialog saved the marks. If that never happened, the
    // flags are left alone.
    if (m_bMarksSaved && m_pObjects)
        m_pObjects->SelectByIDs(m_savedMarks);
}

void DlgMaintenanceTypeAssosiations::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ASSOCIATE_FREE, m_free);
    DDX_Control(pDX, IDC_ASSOCIATE_TAKEN, m_taken);
    DDX_Control(pDX, IDC_ASSOCIATE_LEFT_COUNT, m_freeCount);
    DDX_Control(pDX, IDC_ASSOCIATE_RIGHT_COUNT, m_takenCount);
}

BOOL DlgMaintenanceTypeAssosiations::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_freeCount.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    m_takenCount.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    if (m_pType) {
        CString caption;
        GetWindowText(caption);
        SetWindowText(caption + ": " + m_pType->GetName());
    }
    if (m_pObjects && m_pType) {
        // The user's marks are saved before the loop overwrites every flag with the type's
        // association.
        m_pObjects->GetSelectedIDs(m_savedMarks, TRUE, 0);
        m_bMarksSaved = TRUE;
        for (POSITION pos = m_pObjects->GetHeadPosition(); pos;) {
            VBase* object = VBaseList::RecordAt(m_pObjects->GetNext(pos));
            object->SetSelected(m_pType->HasObject(object->GetID()));
        }
        // The flags as first set are kept in m_start for OnReset.
        m_pObjects->GetSelectedIDs(m_start, FALSE, 0);
    }
    Fill();
    return TRUE;
}

void DlgMaintenanceTypeAssosiations::Fill()
{
    m_free.ResetContent();
    m_taken.ResetContent();
    if (m_pObjects)
        for (POSITION pos = m_pObjects->GetHeadPosition(); pos;) {
            VBase* object = VBaseList::RecordAt(m_pObjects->GetNext(pos));
            // An object's flag decides its box. Each item keeps the object pointer so Mark can
            // reach the object.
            CListBox& box = object->IsSelected() ? m_taken : m_free;
            const int item = box.AddString(static_cast<VBaseName*>(object)->GetName());
            box.SetItemDataPtr(item, object);
        }
    const auto count = [](int n) {
        CString text;
        // A count of 1 gives "1 object". Any other count, 0 included, gives "n objects".
        text.Format("%d object%s", n, n == 1 ? "" : "s");
        return text;
    };
    m_freeCount.SetText(count(m_free.GetCount()));
    m_takenCount.SetText(count(m_taken.GetCount()));
    UpdateButtons();
}

void DlgMaintenanceTypeAssosiations::UpdateButtons()
{
    // Add and Remove are enabled only while their own box has a selection.
    GetDlgItem(IDC_ASSOCIATE_ADD)->EnableWindow(m_free.GetSelCount() > 0);
    GetDlgItem(IDC_ASSOCIATE_REMOVE)->EnableWindow(m_taken.GetSelCount() > 0);
}

void DlgMaintenanceTypeAssosiations::OnSelectionChanged() { UpdateButtons(); }

void DlgMaintenanceTypeAssosiations::Mark(CListBox& box, BOOL marked)
{
    const int count = box.GetSelCount();
    if (count <= 0)
        return;
    // GetSelItems fills in the indexes of the selected items. Fill runs only after every flag has
    // changed, because it rebuilds both boxes and drops the selection.
    std::vector<int> items((size_t)count);
    box.GetSelItems(count, items.data());
    for (int item : items)
        static_cast<VBase*>(box.GetItemDataPtr(item))->SetSelected(marked);
    Fill();
}

void DlgMaintenanceTypeAssosiations::OnAdd() { Mark(m_free, TRUE); }

void DlgMaintenanceTypeAssosiations::OnRemove() { Mark(m_taken, FALSE); }

void DlgMaintenanceTypeAssosiations::OnReset()
{
    // Reset goes back to the flags OnInitDialog set from the type, not to the user's own marks.
    if (m_pObjects)
        m_pObjects->SelectByIDs(m_start);
    Fill();
}

void DlgMaintenanceTypeAssosiations::OnOK()
{
    if (m_pObjects && m_pType) {
        // The type's ids are removed from the last one down before the flagged objects are added.
        // The type then holds the taken objects, in list order.
        while (!m_pType->GetObjectIDs().IsEmpty())
            m_pType->RemoveObject(m_pType->GetObjectIDs()[m_pType->GetObjectIDs().GetSize() - 1]);
        for (POSITION pos = m_pObjects->GetHeadPosition(); pos;) {
            const VBase* object = VBaseList::RecordAt(m_pObjects->GetNext(pos));
            if (object->IsSelected())
                m_pType->AddObject(object->GetID());
        }
    }
    CKiroDialog::OnOK();
}
