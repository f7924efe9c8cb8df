/*
 * Lists one tire's punctures and lets the user add, edit and delete them, writing each change
 * straight into the tire's puncture array. Each list row carries its puncture's array index as
 * item data, so FillList rebuilds every row after any change to keep those indexes matching the
 * array. EditPuncture is the shared step behind Add and Edit: it finds the ride, or lets the user
 * choose one, then runs the puncture editor and copies its answers back. The tire and the biking
 * entries must be set before the dialog runs.
 */
#include "manage/equipment/DlgCtrlTirePunctures.h"

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VTimeParser.h"
#include "equipment/VBike.h"
#include "equipment/VTire.h"
#include "equipment/VTrail.h"
#include "log/VEntryBiking.h"
#include "manage/equipment/DlgPunctureEntry.h"
#include "manage/equipment/EquipmentRows.h"
#include "manage/equipment/TireIds.h"
#include "select/DlgSelectIndividualEntries.h"
#include "ui/UiStringIds.h"

namespace tire_punctures_detail {

enum Column : int { colNumber, colDate, colOdo };

// The null title ends the table, and FillList stops its column loop there.
const ListColumnInfo kColumns[] = {
    {"#", LVCFMT_LEFT, 30, "Just a sequence number"},
    {"Date", LVCFMT_LEFT, 140, "The training date and time"},
    {"Odo", LVCFMT_RIGHT, 60, "Odo distance at puncture"},
    {nullptr, 0, -1, nullptr},
};

} // namespace tire_punctures_detail


BEGIN_MESSAGE_MAP(DlgCtrlTirePunctures, CKiroDialog)
    ON_BN_CLICKED(IDC_PUNCTURES_ADD, OnAdd)
    ON_BN_CLICKED(IDC_PUNCTURES_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_PUNCTURES_DELETE, OnDelete)
END_MESSAGE_MAP()

DlgCtrlTirePunctures::DlgCtrlTirePunctures(CWnd* parent) : CKiroDialog(IDD_TIRE_PUNCTURES, parent) {}

void DlgCtrlTirePunctures::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PUNCTURES_LIST, m_list);
}

BOOL DlgCtrlTirePunctures::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    if (m_pTire) {
        CString caption;
        GetWindowText(caption);
        SetWindowText(caption + ": " + m_pTire->GetName());
    }
    m_list.SetupColumns(tire_punctures_detail::kColumns, nullptr, 0, 0);
    FillList();
    UpdateButtons();
    return TRUE;
}

// index is the puncture's position in the tire's array, so the first puncture's row shows "1".
CString DlgCtrlTirePunctures::RowText(int index, int column) const
{
    const VFailure& puncture = m_pTire->GetPunctures()[index];
    CString text;
    switch (column) {
    case tire_punctures_detail::colNumber: text.Format("%d", index + 1); return text;
    case tire_punctures_detail::colDate: {
        // With no entry list, or a ride that is not found, the date cell stays empty.
        const VEntry* ride = m_pBikingEntries ? m_pBikingEntries->GetByID(puncture.GetEntryID()) : nullptr;
        if (!ride)
            return text;
        VClockParser clock("hh:mm");
        clock.Set24Hour(m_pSetup && m_pSetup->IsOption(VSetup::Opt24HourClock));
        return EntryDateText(*ride, m_pSetup, clock, " ");
    }
    case tire_punctures_detail::colOdo: return FormatNumber(puncture.GetOdo(), -1, FALSE);
    default: return text;
    }
}

void DlgCtrlTirePunctures::FillList()
{
    m_list.DeleteAllItems();
    if (!m_pTire)
        return;
    for (INT_PTR i = 0; i < m_pTire->GetPunctures().GetSize(); ++i) {
        // Column 0 is inserted with the item, and the item data is the array index i; the other
        // cells follow until the end marker.
        const int item = m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, (int)i, RowText((int)i, 0), 0, 0, 0, (LPARAM)i);
        for (int column = 1; tire_punctures_detail::kColumns[column].title; ++column)
            m_list.SetItemText(item, column, RowText((int)i, column));
    }
}

int DlgCtrlTirePunctures::FocusedPuncture() const
{
    const int item = m_list.GetNextItem(-1, LVNI_FOCUSED);
    if (item < 0 || !m_pTire)
        return -1;
    // An index past the array's end counts as no puncture.
    const int index = (int)m_list.GetItemData(item);
    return index < m_pTire->GetPunctures().GetSize() ? index : -1;
}

void DlgCtrlTirePunctures::UpdateButtons()
{
    const BOOL focused = FocusedPuncture() >= 0;
    GetDlgItem(IDC_PUNCTURES_EDIT)->EnableWindow(focused);
    GetDlgItem(IDC_PUNCTURES_DELETE)->EnableWindow(focused);
}

BOOL DlgCtrlTirePunctures::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == IDC_PUNCTURES_LIST) {
        if (header->code == LVN_ITEMCHANGED) {
            UpdateButtons();
        } else if (header->code == LVN_KEYDOWN) {
            const WORD key = reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey;
            if (key == VK_INSERT)
                OnAdd();
            else if (key == VK_DELETE && FocusedPuncture() >= 0)
                OnDelete();
        }
    }
    return CKiroDialog::OnNotify(wParam, lParam, pResult);
}

BOOL DlgCtrlTirePunctures::EditPuncture(VFailure& puncture)
{
    if (!m_pTire || !m_pBikingEntries)
        return FALSE;
    VEntryBiking* ride = nullptr;
    // A puncture already tied to a ride keeps it; only one without a ride (entry id 0, as for a
    // new one) goes through the ride choice.
    if (puncture.GetEntryID() != 0) {
        ride = m_pBikingEntries->GetByID(puncture.GetEntryID());
    } else {
        // The choice shows the rides of this tire; the user's own marks come back afterwards.
        CWordArray userSelection;
        // Saved before every mark is cleared, so the rides of this tire are the only selected ones
        // the choice shows.
        m_pBikingEntries->GetSelectedIDs(userSelection, TRUE, 0);
        m_pBikingEntries->SelectAll(FALSE);
        for (POSITION pos = m_pBikingEntries->GetHeadPosition(); pos;) {
            VEntryBiking* entry = VEntryBikingList::BikingAt(m_pBikingEntries->GetNext(pos));
            if (entry->GetTireId(TRUE) == m_pTire->GetID() || entry->GetTireId(FALSE) == m_pTire->GetID())
                entry->SetSelected(TRUE);
        }
        DlgSelectIndividualEntries choice(this);
        choice.m_pEntries = m_pBikingEntries;
        choice.m_nSport = VEntry::SportBiking;
        choice.m_pSetup = m_pSetup;
        choice.m_pList1 = m_pBikes;
        choice.m_nKind1 = ObjectTypeBike;
        choice.m_pList2 = m_pTrails;
        choice.m_nKind2 = ObjectTypeTrail;
        choice.m_nShow = DlgSelectIndividualEntries::showSelected;
        choice.m_bSingle = TRUE;
        const INT_PTR result = choice.DoModal();
        // Cleared and restored on OK and cancel alike, before the result is checked.
        m_pBikingEntries->SelectAll(FALSE);
        m_pBikingEntries->SelectByIDs(userSelection);
        if (result != IDOK || !choice.m_pFirst)
            return FALSE;
        ride = dynamic_cast<VEntryBiking*>(choice.m_pFirst);
    }
    if (!ride)
        return FALSE;
    XPunctureHandOver exchange;
    exchange.entry = ride;
    // Each side is offered, and marked punctured, only where this tire is the ride's front or back
    // tire; both readings start from the puncture's current odo.
    exchange.frontOffered = exchange.frontPunctured = ride->GetTireId(TRUE) == m_pTire->GetID();
    exchange.backOffered = exchange.backPunctured = ride->GetTireId(FALSE) == m_pTire->GetID();
    exchange.frontOdo = exchange.backOdo = puncture.GetOdo();
    DlgPunctureEntry editor(this);
    editor.m_pPuncture = &exchange;
    if (editor.DoModal() != IDOK)
        return FALSE;
    puncture.SetEntryID(ride->GetID());
    // When both sides stay marked, the back reading is set last and is the one kept.
    if (exchange.frontPunctured)
        puncture.SetOdo(exchange.frontOdo);
    if (exchange.backPunctured)
        puncture.SetOdo(exchange.backOdo);
    return TRUE;
}

void DlgCtrlTirePunctures::OnAdd()
{
    VFailure puncture;
    if (!EditPuncture(puncture))
        return;
    // Reached only after the editor ended with OK, so a cancelled add leaves the tire unchanged.
    m_pTire->GetPunctures().Add(puncture);
    FillList();
    UpdateButtons();
    m_bModified = TRUE;
}

// By the row's index, never by its ride: of two punctures in one ride, the one chosen changes.
void DlgCtrlTirePunctures::OnEdit()
{
    const int index = FocusedPuncture();
    if (index < 0)
        return;
    // Edited as a copy and written back only on OK, so a cancel leaves the stored puncture as it
    // was.
    VFailure puncture = m_pTire->GetPunctures()[index];
    if (!EditPuncture(puncture))
        return;
    m_pTire->GetPunctures()[index] = puncture;
    FillList();
    UpdateButtons();
    m_bModified = TRUE;
}

void DlgCtrlTirePunctures::OnDelete()
{
    const int index = FocusedPuncture();
    if (index < 0)
        return;
    // Only users with the novice option are asked; for everyone else the puncture goes at once.
    if (m_pSetup && m_pSetup->IsOption(VSetup::OptNoviceUser) &&
        KiroApp().MessageBox1(IDS_DELETE_SELECTED, "puncture", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // RemoveAt shifts the later indexes down by one, which is why the list is rebuilt right after.
    m_pTire->GetPunctures().RemoveAt(index);
    FillList();
    UpdateButtons();
    m_bModified = TRUE;
}
