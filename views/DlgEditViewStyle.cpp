// The two view-style editors: the entry-summary form with its range bounds, and the gallery form
// of the yearly, monthly, weekly and weekday views.
#include <iterator>

#include "document/VEntryView.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "entryedit/EntryHrmIds.h"
#include "log/VSelectList.h"
#include "select/DlgSelectOnTime.h"
#include "select/DlgSelectOnValue.h"
#include "select/SelectGroupIds.h"
#include "ui/UiStringIds.h"
#include "views/DlgCtrlEsView.h"
#include "views/ViewStyleIds.h"

namespace view_style_editors {

// The values an entry-summary style counts into ranges, by code.
const char* const kQuantityNames[] = {"Start time", "Distance", "Exercise time", "Total time", "Gained altitude",
                                      "Consumed calories"};
// The number of quantity names; a quantity code counts as valid for the caption, the combo and
// AskBound only below this.
constexpr int kQuantities = (int)std::size(kQuantityNames);

// The unit kind of the settings each numeric quantity is shown in (-1: a time).
int UnitKind(int quantity)
{
    // AskBound passes the result to VSetup::GetUnitName; a negative result sends it to the time
    // picker instead of the number picker.
    switch (quantity) {
    case VEntryViewData::ValueDistance: return 0;
    case VEntryViewData::ValueGainedAltitude: return 1;
    case VEntryViewData::ValueCalories: return 6;
    default: return -1;
    }
}

// Sub-item 0 shows the range's 1-based position and sub-item 1 its bound, both supplied by
// OnGetDispInfo.
const ListColumnInfo kRangeColumns[] = {
    {"#", LVCFMT_LEFT, 40, "Index number"},
    {"From", LVCFMT_LEFT, 90, "Start from, including the value"},
    {nullptr, 0, -1, nullptr},
};

// The highest bound the number picker accepts; its lowest is 0.
constexpr float kMaxBound = 9999.9f;

// The name of the edit field, or the message and the focus on the field: empty, or the name of
// another style of the kind (the marked ones).
BOOL ReadStyleName(CKiroDialog& dialog, const VEntryViewList* styles, WORD id, CString& name)
{
    dialog.GetDlgItemText(IDC_STYLE_NAME, name);
    UINT message = 0;
    if (name.IsEmpty())
        message = IDS_MUST_HAVE_NAME;
    else if (styles && styles->IsNameUsed(id, name, TRUE))
        message = IDS_DUPLICATE_NAME;
    if (!message)
        return TRUE;
    // The message gets "view" as its insert. The FALSE return keeps the dialog open in both OnOK
    // handlers.
    KiroApp().MessageBox1(message, "view", MB_ICONEXCLAMATION);
    dialog.FocusItem(IDC_STYLE_NAME);
    return FALSE;
}

// "<none>" and the groups of the sport by name, each with its id; the style's group chosen.
void FillGroups(CComboBox& combo, const VSelectList* groups, int sport, WORD chosen)
{
    combo.ResetContent();
    combo.SetItemData(combo.AddString("<none>"), 0);
    combo.SetCurSel(0);
    if (!groups)
        return;
    for (POSITION pos = groups->GetHeadPosition(); pos;) {
        const VSelectGroup* group = VSelectList::GroupAt(groups->GetNext(pos));
        // Only groups of the style's sport are listed.
        if (group->GetSportType() != sport)
            continue;
        const int item = combo.AddString(group->GetName());
        combo.SetItemData(item, group->GetID());
        if (group->GetID() == chosen)
            combo.SetCurSel(item);
    }
}

WORD ChosenGroup(const CComboBox& combo)
{
    const int item = combo.GetCurSel();
    return item >= 0 ? (WORD)combo.GetItemData(item) : 0;
}

// The graph buttons 1462 + gallery; a stored gallery outside them checks "Lines".
void CheckGallery(CWnd& dialog, int gallery)
{
    // The range test keeps a stored value outside the gallery codes from naming a control id
    // beyond the 3-D bars button.
    const int button = gallery >= VEntryViewData::GalleryLines && gallery <= VEntryViewData::Gallery3DBars ? gallery : 0;
    dialog.CheckRadioButton(IDC_STYLE_LINES, IDC_STYLE_3D_BARS, IDC_STYLE_LINES + button);
}

int CheckedGallery(CWnd& dialog)
{
    const int checked = dialog.GetCheckedRadioButton(IDC_STYLE_LINES, IDC_STYLE_3D_BARS);
    // The inverse of CheckGallery: the checked id's offset from the lines button.
    // GetCheckedRadioButton gives 0 when no button is checked, and then GalleryLines is returned.
    return checked ? checked - (int)IDC_STYLE_LINES : (int)VEntryViewData::GalleryLines;
}

// The cast is unchecked, so id must name a combo box of the dialog.
CComboBox& StyleCombo(CWnd& dialog, UINT id) { return *static_cast<CComboBox*>(dialog.GetDlgItem(id)); }

} // namespace view_style_editors

using namespace view_style_editors;

// ---- the entry-summary editor

BEGIN_MESSAGE_MAP(DlgEditEsView, CKiroDialog)
    ON_CBN_SELCHANGE(IDC_STYLE_QUANTITY, OnQuantityChanged)
    ON_BN_CLICKED(IDC_STYLE_RANGE_ADD, OnAddRange)
    ON_BN_CLICKED(IDC_STYLE_RANGE_EDIT, OnEditRange)
    ON_BN_CLICKED(IDC_STYLE_RANGE_DELETE, OnDeleteRange)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_STYLE_RANGES, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_STYLE_RANGES, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_STYLE_RANGES, OnDoubleClick)
    ON_NOTIFY(LVN_KEYDOWN, IDC_STYLE_RANGES, OnListKey)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgEditEsView::DlgEditEsView(CWnd* parent) : CKiroDialog(IDD_EDIT_SUMMARY_STYLE, parent) {}

void DlgEditEsView::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STYLE_RANGES, m_list);
}

// Cuts any earlier ": quantity" suffix before adding the current one, so repeated calls do not
// stack suffixes. Example: "Summary: Distance" becomes "Summary" and then "Summary: Total time".
void DlgEditEsView::SetCaption()
{
    CString caption;
    GetWindowText(caption);
    const int colon = caption.Find(": ");
    if (colon >= 0)
        caption = caption.Left(colon);
    if (m_nQuantity >= 0 && m_nQuantity < kQuantities)
        caption += CString(": ") + kQuantityNames[m_nQuantity];
    SetWindowText(caption);
}

BOOL DlgEditEsView::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    // m_nQuantity has to be set before SetCaption and the combo fill, which both read it. m_ranges
    // is a working copy that reaches the style only in OnOK, and only when it changed.
    m_nQuantity = m_pStyle->GetValueCode();
    m_bRangesChanged = FALSE;
    SetCaption();
    m_help.Attach(this, IDD_EDIT_SUMMARY_STYLE);
    m_pStyle->GetRanges(m_ranges);
    SetDlgItemText(IDC_STYLE_NAME, m_pStyle->GetName());
    FillGroups(StyleCombo(*this, IDC_STYLE_GROUP), m_pGroups, m_pStyle->GetSport(), m_pStyle->GetSelectGroup());
    CComboBox& quantity = StyleCombo(*this, IDC_STYLE_QUANTITY);
    for (int code = 0; code < kQuantities; ++code) {
        const int item = quantity.AddString(kQuantityNames[code]);
        quantity.SetItemData(item, code);
        if (code == m_nQuantity)
            quantity.SetCurSel(item);
    }
    // Without a setup, start times show in the 12-hour form.
    m_b24Hour = m_pSetup && m_pSetup->IsOption(VSetup::Opt24HourClock);
    // Column widths come from the value list under these keys, and OnDestroy saves them back under
    // the same keys.
    m_list.SetupColumns(kRangeColumns, m_pValues, SUMMARY_STYLE_KEY, LIST_WIDTH_KEY);
    FillRanges(-1);
    CheckGallery(*this, m_pStyle->GetGallery());
    CheckDlgButton(IDC_STYLE_IGNORE_ZERO, m_pStyle->IsIgnoreZeroValues() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_STYLE_SHOW_MEAN, m_pStyle->IsShowMean() ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void DlgEditEsView::OnDestroy()
{
    m_list.SaveColumnWidths(m_pValues, SUMMARY_STYLE_KEY, LIST_WIDTH_KEY);
    CKiroDialog::OnDestroy();
}

CString DlgEditEsView::BoundText(float bound) const
{
    // A start time is a clock time that follows the 24-hour setting. Distance passes -2 to
    // FormatNumber, altitude and calories pass -1, and every other code is formatted as a time
    // with the last flag always TRUE.
    switch (m_nQuantity) {
    case VEntryViewData::ValueStartTime: return FormatTime(bound, TRUE, m_b24Hour);
    case VEntryViewData::ValueDistance: return FormatNumber(bound, -2, FALSE);
    case VEntryViewData::ValueGainedAltitude:
    case VEntryViewData::ValueCalories: return FormatNumber(bound, -1, FALSE);
    default: return FormatTime(bound, TRUE, TRUE);
    }
}

void DlgEditEsView::FillRanges(int select)
{
    // Rebuilds every row with callback text. select is a range index to select again afterwards,
    // or -1 for none.
    m_list.DeleteAllItems();
    // The bound's index is the item data: equal bounds may repeat.
    for (int i = 0; i < (int)m_ranges.GetSize(); ++i)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)(i + 1));
    if (select >= 0)
        m_list.SelectItemByData((const void*)(INT_PTR)(select + 1));
    UpdateButtons();
}

int DlgEditEsView::ChosenRange() const
{
    if (m_list.GetSelectedCount() <= 0)
        return -1;
    // The focused item's data minus one is the range index. Data outside m_ranges gives -1, as if
    // nothing were chosen.
    const int index = (int)(INT_PTR)m_list.GetFocusedObject() - 1;
    return index >= 0 && index < (int)m_ranges.GetSize() ? index : -1;
}

void DlgEditEsView::UpdateButtons()
{
    const BOOL chosen = ChosenRange() >= 0;
    GetDlgItem(IDC_STYLE_RANGE_EDIT)->EnableWindow(chosen);
    GetDlgItem(IDC_STYLE_RANGE_DELETE)->EnableWindow(chosen);
}

void DlgEditEsView::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    // The item data is the index plus one (see FillRanges); a row whose data falls outside
    // m_ranges gets no text.
    const int index = (int)info->item.lParam - 1;
    if (!(info->item.mask & LVIF_TEXT) || index < 0 || index >= (int)m_ranges.GetSize())
        return;
    CString text;
    if (info->item.iSubItem == 0)
        text.Format("%d", index + 1);
    else
        text = BoundText(m_ranges[index]);
    // The text goes through m_list.KeepDisplayText, not straight from the local CString, which is
    // destroyed when the handler returns.
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgEditEsView::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // While the list reports a selection in progress, the button update is held back.
    if (!m_list.IsSelecting())
        UpdateButtons();
}

void DlgEditEsView::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (ChosenRange() >= 0)
        OnEditRange();
}

void DlgEditEsView::OnListKey(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // Insert adds a range at any time; Delete removes one only when a range is chosen.
    const WORD key = reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey;
    if (key == VK_INSERT)
        OnAddRange();
    else if (key == VK_DELETE && ChosenRange() >= 0)
        OnDeleteRange();
}

// bound is both the value the picker starts with and, on OK, the result; on cancel it stays
// untouched and FALSE comes back.
BOOL DlgEditEsView::AskBound(float& bound)
{
    const CString title = m_nQuantity >= 0 && m_nQuantity < kQuantities ? kQuantityNames[m_nQuantity] : "";
    const int unitKind = UnitKind(m_nQuantity);
    // Times use the time picker for a single value, as a clock time only for a quantity that is
    // not a duration.
    if (unitKind < 0) {
        DlgSelectOnTime dialog(this);
        dialog.m_pszCaption = title;
        dialog.m_bOfferField = FALSE;
        dialog.m_bSingle = TRUE;
        dialog.m_bClock = !VEntryViewData::IsDuration(m_nQuantity);
        dialog.m_b24Hour = m_b24Hour;
        dialog.m_bHaveValues = TRUE;
        dialog.m_fMin = bound;
        if (dialog.DoModal() != IDOK)
            return FALSE;
        bound = dialog.m_fMin;
        return TRUE;
    }
    // Numbers use the value picker with two decimals, the limits 0 to kMaxBound and the setup's
    // unit name when there is a setup.
    DlgSelectOnValue dialog(this);
    dialog.m_pszName = title;
    dialog.m_bAppendName = FALSE;
    dialog.m_pszUnit = m_pSetup ? m_pSetup->GetUnitName(unitKind) : nullptr;
    dialog.m_nDecimals = 2;
    dialog.m_bSingle = TRUE;
    dialog.m_fLimitLow = 0;
    dialog.m_fLimitHigh = kMaxBound;
    dialog.m_fMin = bound;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    bound = dialog.m_fMin;
    return TRUE;
}

void DlgEditEsView::StoreBound(float bound, int edited)
{
    if (bound < 0)
        return;   // refused without a word: a range cannot start below nothing
    // An edit removes the old bound and then inserts the new one in order, so a changed value can
    // move to another row.
    if (edited >= 0)
        m_ranges.RemoveAt(edited);
    // Finds the first bound greater than the new one, which keeps the list ascending and puts an
    // equal bound after its twins. Example: ranges 5, 10, 10, 20 with bound 10 stop at place 3,
    // giving 5, 10, 10, 10, 20, and row 3 is selected.
    int place = 0;
    while (place < (int)m_ranges.GetSize() && !(m_ranges[place] > bound))
        ++place;
    m_ranges.InsertAt(place, bound);
    m_bRangesChanged = TRUE;
    FillRanges(place);
}

void DlgEditEsView::OnAddRange()
{
    // A new range starts the picker at 0.
    float bound = 0;
    if (AskBound(bound))
        StoreBound(bound, -1);
}

void DlgEditEsView::OnEditRange()
{
    const int chosen = ChosenRange();
    if (chosen < 0)
        return;
    float bound = m_ranges[chosen];
    if (AskBound(bound))
        StoreBound(bound, chosen);
}

void DlgEditEsView::OnDeleteRange()
{
    const int chosen = ChosenRange();
    if (chosen < 0)
        return;
    // The rows are rebuilt without a selection, so the edit and delete buttons turn off.
    m_ranges.RemoveAt(chosen);
    m_bRangesChanged = TRUE;
    FillRanges(-1);
}

void DlgEditEsView::OnQuantityChanged()
{
    CComboBox& combo = StyleCombo(*this, IDC_STYLE_QUANTITY);
    const int item = combo.GetCurSel();
    if (item < 0)
        return;
    const int quantity = (int)combo.GetItemData(item);
    if (quantity == m_nQuantity)
        return;
    // Ranges survive only a switch between two durations. Any other switch asks first when ranges
    // exist, and a No puts the combo back on the previous quantity.
    const BOOL keep = VEntryViewData::IsDuration(quantity) && VEntryViewData::IsDuration(m_nQuantity);
    if (!keep && m_ranges.GetSize() > 0) {
        if (KiroApp().MessageBox1(IDS_RANGES_MUST_GO, "", MB_YESNO | MB_ICONQUESTION) != IDYES) {
            for (int i = 0; i < combo.GetCount(); ++i)
                if ((int)combo.GetItemData(i) == m_nQuantity)
                    combo.SetCurSel(i);
            return;
        }
        m_ranges.RemoveAll();
        m_bRangesChanged = TRUE;
    }
    m_nQuantity = quantity;
    SetCaption();
    FillRanges(-1);
}

void DlgEditEsView::OnOK()
{
    CString name;
    // Nothing is written to the style until the name passes its check.
    if (!ReadStyleName(*this, m_pStyles, m_pStyle->GetID(), name))
        return;
    m_pStyle->SetName(name);
    m_pStyle->SetSelectGroup(ChosenGroup(StyleCombo(*this, IDC_STYLE_GROUP)));
    CComboBox& quantity = StyleCombo(*this, IDC_STYLE_QUANTITY);
    // The value code is written only while an item is selected.
    if (quantity.GetCurSel() >= 0)
        m_pStyle->SetValueCode((int)quantity.GetItemData(quantity.GetCurSel()));
    m_pStyle->SetIgnoreZeroValues(IsDlgButtonChecked(IDC_STYLE_IGNORE_ZERO) == BST_CHECKED);
    m_pStyle->SetShowMean(IsDlgButtonChecked(IDC_STYLE_SHOW_MEAN) == BST_CHECKED);
    m_pStyle->SetGallery(CheckedGallery(*this));
    // An untouched range list leaves the style's own ranges as they were.
    if (m_bRangesChanged)
        m_pStyle->SetRanges(m_ranges);
    EndDialog(IDOK);
}

void DlgEditEsView::OnCancel()
{
    // Only a novice user with changed ranges is asked; a No keeps the dialog open.
    if (m_bRangesChanged && m_pSetup && m_pSetup->IsOption(VSetup::OptNoviceUser) &&
        KiroApp().MessageBox1(IDS_CANCEL_CHANGES, "range", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CKiroDialog::OnCancel();
}

// ---- the gallery editor

DlgEditViewGallery::DlgEditViewGallery(CWnd* parent) : CKiroDialog(IDD_EDIT_GALLERY_STYLE, parent) {}

BOOL DlgEditViewGallery::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    CString caption;
    GetWindowText(caption);
    // Puts the view kind's name in front of the caption from the dialog template.
    SetWindowText(view_styles::KindName(m_pStyle->GetViewType()) + " " + caption);
    SetDlgItemText(IDC_STYLE_NAME, m_pStyle->GetName());
    CComboBox& groups = StyleCombo(*this, IDC_STYLE_GROUP);
    FillGroups(groups, m_pGroups, m_pStyle->GetSport(), m_pStyle->GetSelectGroup());
    CRect box;
    groups.GetWindowRect(&box);
    // The drop-down list opens twice as wide as the combo.
    groups.SetDroppedWidth(box.Width() * 2);
    // Bit i of m_wQuantityMask enables the i-th button counted from IDC_STYLE_DISTANCE to
    // IDC_STYLE_TRAININGS. Example: mask 0b101 enables the first and the third.
    for (int i = 0; i <= (int)(IDC_STYLE_TRAININGS - IDC_STYLE_DISTANCE); ++i)
        GetDlgItem(IDC_STYLE_DISTANCE + i)->EnableWindow((m_wQuantityMask >> i) & 1);
    // A value code with no button (a negative result) leaves all buttons unchecked, and OnOK then
    // keeps the stored code.
    const int button = view_styles::ValueCodeButton(m_pStyle->GetValueCode());
    if (button >= 0)
        CheckRadioButton(IDC_STYLE_DISTANCE, IDC_STYLE_TRAININGS, IDC_STYLE_DISTANCE + button);
    // With the gallery switched off, the stored gallery is neither shown nor written back in OnOK.
    if (m_bGalleryEnabled) {
        CheckGallery(*this, m_pStyle->GetGallery());
    } else {
        for (UINT id : {IDC_STYLE_GALLERY_FRAME, IDC_STYLE_LINES, IDC_STYLE_BARS, IDC_STYLE_3D_BARS})
            GetDlgItem(id)->EnableWindow(FALSE);
    }
    // A disabled show-yearly box appears unchecked, and OnOK then leaves IsShowYearly as stored.
    CheckDlgButton(IDC_STYLE_SHOW_YEARLY, m_bShowYearlyEnabled && m_pStyle->IsShowYearly() ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_STYLE_SHOW_YEARLY)->EnableWindow(m_bShowYearlyEnabled);
    return TRUE;
}

void DlgEditViewGallery::OnOK()
{
    CString name;
    if (!ReadStyleName(*this, m_pStyles, m_pStyle->GetID(), name))
        return;
    m_pStyle->SetName(name);
    m_pStyle->SetSelectGroup(ChosenGroup(StyleCombo(*this, IDC_STYLE_GROUP)));
    const int checked = GetCheckedRadioButton(IDC_STYLE_DISTANCE, IDC_STYLE_TRAININGS);
    if (checked)
        m_pStyle->SetValueCode(view_styles::ButtonValueCode(checked - IDC_STYLE_DISTANCE));
    if (m_bGalleryEnabled)
        m_pStyle->SetGallery(CheckedGallery(*this));
    if (m_bShowYearlyEnabled)
        m_pStyle->SetShowYearly(IsDlgButtonChecked(IDC_STYLE_SHOW_YEARLY) == BST_CHECKED);
    EndDialog(IDOK);
}
