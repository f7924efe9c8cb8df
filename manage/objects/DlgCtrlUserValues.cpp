/*
 * Manages the document's user-defined values (VUserValue) through the generic manager dialog:
 * listing, sorting, creating, copying, editing and deleting definitions, with a box to hide
 * disabled ones. SetDocument copies the sport names and user-sport icons once, blanking free
 * slots, and these copies feed the rows, the editor and the where-used dialog. A referenced value
 * cannot be deleted; instead "Where used" lists the entries that hold it and can make them the
 * entry selection.
 */
#include "manage/objects/DlgCtrlUserValues.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VValueList.h"
#include "entryedit/EntryEditIds.h"
#include "log/VEntryList.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "log/VUserValue.h"
#include "manage/objects/DlgEditUserValue.h"
#include "manage/objects/UserDefinedIds.h"
#include "select/DlgWhereUsed.h"

IMPLEMENT_DYNAMIC(DlgCtrlUserValues, CKiroManageDialog)

BEGIN_MESSAGE_MAP(DlgCtrlUserValues, CKiroManageDialog)
    ON_BN_CLICKED(IDC_USER_VALUES_WHERE_USED, OnWhereUsed)
    ON_BN_CLICKED(IDC_USER_VALUES_HIDE_DISABLED, OnShowDisabled)
END_MESSAGE_MAP()

namespace user_values_detail {

enum Column : int { colName, colType, colSport, colReferences, colRange, colDescription };

const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 80, "The name of the information"},
    {"Type", LVCFMT_LEFT, 50, "Type of information"},
    {"Sport", LVCFMT_LEFT, 80, "Valid sport-type(s)"},
    {"Ref #", LVCFMT_RIGHT, 50, "Reference count"},
    {"Range", LVCFMT_RIGHT, 100, "Legal value range"},
    {"Description", LVCFMT_LEFT, 200, "Description text"},
    {nullptr, 0, 0, nullptr},
};

ManageSetup Setup()
{
    ManageSetup setup;
    setup.listId = IDC_USER_VALUES_LIST;
    setup.columns = kColumns;
    setup.storeKey = DlgCtrlUserValues::kStoreKey;
    setup.saveOn = ManageSaveOn::AnyEnd;
    setup.defaultSort.column = colName;
    setup.defaultSort.ascending = FALSE;
    setup.imageBitmap = IDB_ENTRY_SPORTS;
    setup.imageWidth = 12;
    setup.countFormat = "%d definition%s shown";
    setup.countNamesSelection = TRUE;
    return setup;
}

int CompareText(const CString& a, const CString& b) { return a.Compare(b); }

} // namespace user_values_detail

namespace uvd = user_values_detail;

DlgCtrlUserValues::DlgCtrlUserValues(CWnd* parent) : CKiroManageDialog(IDD_USER_VALUES, uvd::Setup(), parent) {}

void DlgCtrlUserValues::SetDocument(CKiroDoc* doc)
{
    m_pUserValues = &doc->GetUserValueList();
    m_pEntryLists = doc->GetEntryListTable();
    m_pValues = &doc->GetValueList();
    m_pSetup = &doc->GetSetup();
    m_pGroups = &doc->GetSelectList();
    // Names are indexed by sport number, 0 to LastSport.
    m_sportNames.clear();
    for (int sport = 0; sport <= VUserValue::LastSport; ++sport)
        m_sportNames.push_back(doc->GetSportName(sport));
    for (int slot = 0; slot < kUserSports; ++slot) {
        m_sportIcons[slot] = doc->GetUserSportList(slot).GetSport().GetIcon();
        // A free slot has no name, so its values are not offered it.
        if (m_sportIcons[slot] == VUserSport::NoIcon)
            m_sportNames[CKiroDoc::kFirstUserSport + slot] = CString();
    }
}

BOOL DlgCtrlUserValues::OnInitDialog()
{
    if (m_pValues)
        m_bShowDisabled = m_pValues->GetBool(kStoreKey, kShowDisabledItem, TRUE) ? TRUE : FALSE;
    CKiroManageDialog::OnInitDialog();
    // The box is inverted: checked hides disabled values.
    CheckDlgButton(IDC_USER_VALUES_HIDE_DISABLED, m_bShowDisabled ? BST_UNCHECKED : BST_CHECKED);
    return TRUE;
}

void DlgCtrlUserValues::SaveState()
{
    CKiroManageDialog::SaveState();
    // The show-disabled flag is stored next to the base class's state.
    if (m_pValues)
        m_pValues->SetBool(kStoreKey, kShowDisabledItem, m_bShowDisabled);
}

VUserValue& DlgCtrlUserValues::ValueOf(VBase& record) { return static_cast<VUserValue&>(record); }

const VUserValue& DlgCtrlUserValues::ValueOf(const VBase& record) { return static_cast<const VUserValue&>(record); }

VBaseList* DlgCtrlUserValues::GetManagedList() const { return m_pUserValues; }

VBase* DlgCtrlUserValues::NewRecord(const VBase* source)
{
    // A copy starts as a full copy of its source; only a brand-new value is remembered for
    // OnInserted.
    VUserValue* value = source ? new VUserValue(ValueOf(*source)) : new VUserValue;
    if (!source)
        m_pCreated = value;
    return value;
}

void DlgCtrlUserValues::OnInserted(VBase& record)
{
    // A new value is selected; the source of a copy stays so.
    if (&record == m_pCreated)
        SetSelected(&record);
    m_pCreated = nullptr;
}

BOOL DlgCtrlUserValues::EditValue(VUserValue& value)
{
    DlgEditUserValue editor(this);
    editor.m_pValue = &value;
    editor.m_pValues = m_pUserValues;
    editor.m_sportNames = m_sportNames;
    editor.m_pEntryLists = m_pEntryLists;
    const WORD type = value.GetValueType();
    // Numeric types get what entries already recorded: whether any value exists, and the highest
    // and lowest seen.
    if (type == VUserTypedValue::typeInteger || type == VUserTypedValue::typeFloat) {
        const VUserValueRecords::Range range = VUserValueRecords::Scan(m_pEntryLists, value);
        editor.m_bRecorded = range.bAny;
        editor.m_fHighest = range.highest;
        editor.m_fLowest = range.lowest;
    }
    const BOOL accepted = editor.DoModal() == IDOK;
    // A cancelled new value is forgotten, so OnInserted selects nothing.
    if (!accepted && &value == m_pCreated)
        m_pCreated = nullptr;
    return accepted;
}

CString DlgCtrlUserValues::RowText(const VBase& record, int column) const
{
    const VUserValue& value = ValueOf(record);
    CString text;
    switch (column) {
    case uvd::colName: return value.GetName();
    case uvd::colType: return value.GetTypeName();
    case uvd::colSport:
        // Names every sport using the value, comma-separated in sport order; a sport number past
        // the name table adds an empty name.
        for (int sport = VUserValue::FirstSport; sport <= VUserValue::LastSport; ++sport) {
            if (!value.IsUsedBySport(sport))
                continue;
            if (!text.IsEmpty())
                text += ", ";
            text += sport < (int)m_sportNames.size() ? m_sportNames[sport] : CString();
        }
        return text;
    case uvd::colReferences: text.Format("%d", value.GetRefCount()); return text;
    case uvd::colRange:
        // Without the limits option the range reads "n/a".
        if (!value.TestOption(VUserValue::optLimits))
            return "n/a";
        switch (value.GetValueType()) {
        case VUserTypedValue::typePercent: return "0 - 100%";
        case VUserTypedValue::typeInteger:
            // Integer limits are truncated to int, e.g. 0 and 250 give "0 - 250".
            text.Format("%d - %d", (int)value.GetMinimum(), (int)value.GetMaximum());
            return text;
        case VUserTypedValue::typeFloat:
            // Float limits pass the value's decimals, negated, as FormatNumber's precision.
            text = FormatNumber((float)value.GetMinimum(), -value.GetDecimals(), FALSE);
            text += " - ";
            text += FormatNumber((float)value.GetMaximum(), -value.GetDecimals(), FALSE);
            return text;
        default: return text;
        }
    case uvd::colDescription: return value.GetDescription();
    default: return text;
    }
}

int DlgCtrlUserValues::CompareRows(const VBase& first, const VBase& second, int column) const
{
    const VUserValue& a = ValueOf(first);
    const VUserValue& b = ValueOf(second);
    switch (column) {
    case uvd::colName: return uvd::CompareText(a.GetName(), b.GetName());
    case uvd::colType: return uvd::CompareText(a.GetTypeName(), b.GetTypeName());
    case uvd::colReferences: return ListOrder(a.GetRefCount(), b.GetRefCount(), 1);
    case uvd::colDescription: return uvd::CompareText(a.GetDescription(), b.GetDescription());
    default: return 0;   // the sports compare equal
    }
}

// Range is the one unsortable column; Sport sorts, but every row compares equal there.
BOOL DlgCtrlUserValues::IsSortable(int column) const { return column != uvd::colRange; }

BOOL DlgCtrlUserValues::IsShown(const VBase& record) const
{
    // A row is hidden only while the box hides disabled values and the value has optDisabled.
    return m_bShowDisabled || !ValueOf(record).TestOption(VUserValue::optDisabled);
}

// One sport's picture for a value of one sport; the neutral picture for several or none.
int DlgCtrlUserValues::RowImage(const VBase& record) const
{
    const VUserValue& value = ValueOf(record);
    // A value of several sports or none gets image 0.
    if (value.CountSports() != 1)
        return 0;
    for (int sport = VUserValue::FirstSport; sport <= VUserValue::LastSport; ++sport)
        if (value.IsUsedBySport(sport))
            return sport < CKiroDoc::kFirstUserSport ? sport : m_sportIcons[sport - CKiroDoc::kFirstUserSport];
    return 0;
}

// Entries refer to a value by its id: a used value stays.
BOOL DlgCtrlUserValues::ConfirmDelete(VBase& record)
{
    // The base class's confirmation is asked only when the reference count is 0 or less.
    return ValueOf(record).GetRefCount() <= 0 && CKiroManageDialog::ConfirmDelete(record);
}

void DlgCtrlUserValues::UpdateButtons()
{
    CKiroManageDialog::UpdateButtons();
    const VBase* selected = GetSelected();
    const int uses = selected ? ValueOf(*selected).GetRefCount() : 0;
    // Delete and Where used exclude each other: an unreferenced value can be deleted, a referenced
    // one inspected.
    GetDlgItem(IDC_MANAGE_DELETE)->EnableWindow(selected && uses == 0);
    GetDlgItem(IDC_USER_VALUES_WHERE_USED)->EnableWindow(selected && uses > 0);
}

void DlgCtrlUserValues::OnShowDisabled()
{
    // Unchecked means show disabled values.
    m_bShowDisabled = IsDlgButtonChecked(IDC_USER_VALUES_HIDE_DISABLED) != BST_CHECKED;
    FillList();
    UpdateButtons();
}

void DlgCtrlUserValues::OnWhereUsed()
{
    VBase* selected = GetSelected();
    if (!selected)
        return;
    VUserValue& value = ValueOf(*selected);
    CObList entries;
    // Collects the entries that refer to the value's id.
    VUserValueRecords::CollectEntries(m_pEntryLists, value.GetID(), entries);
    DlgWhereUsed dialog(this);
    dialog.m_pEntries = &entries;
    dialog.m_pValues = m_pValues;
    dialog.m_pGroups = m_pGroups;
    dialog.m_pSetup = m_pSetup;
    dialog.m_pValue = &value;
    for (int slot = 0; slot < kUserSports; ++slot)
        dialog.m_aSportImages[slot] = m_sportIcons[slot];
    dialog.m_strTitle.Format("User-defined information: %s", value.GetName().GetString());
    dialog.DoModal();
    // A group made in the dialog marks the document modified even if no selection follows.
    if (dialog.m_bGroupCreated)
        SetModified();
    if (!dialog.m_bSelectRequested)
        return;
    // First every entry of every sport is deselected, then only the collected entries are
    // selected.
    for (int sport = VUserValue::FirstSport; sport <= VUserValue::LastSport; ++sport)
        if (VEntryList* list = m_pEntryLists ? m_pEntryLists[sport] : nullptr)
            for (POSITION pos = list->GetHeadPosition(); pos;)
                VEntryList::EntryAt(list->GetNext(pos))->SetSelected(0);
    for (POSITION pos = entries.GetHeadPosition(); pos;)
        static_cast<VEntry*>(entries.GetNext(pos))->SetSelected(1);
    // The caller can read from this flag that the entry selection was replaced.
    m_bSelectionChanged = TRUE;
}
