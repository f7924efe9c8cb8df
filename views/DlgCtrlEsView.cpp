/*
 * Holds the helpers that name view kinds and sports and map gallery value buttons, and the
 * view-style manager built on CKiroManageDialog. The manager lists only the styles whose kind
 * matches m_pTemplate, creates new ones seeded from it, and hands each style to DlgEditEsView or
 * DlgEditViewGallery according to its class. SetDocument supplies the document's lists before
 * DoModal. On close, m_wStyleId and IsShow tell the opener which style to show.
 */
#include "views/DlgCtrlEsView.h"

#include <memory>

#include "document/CKiroDoc.h"
#include "document/VEntryView.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VUserSport.h"
#include "select/SelectCriteriaIds.h"
#include "views/ViewStyleIds.h"

namespace view_styles {

namespace {

// Indexed by kind - 1, so kind 1 is the entry summary view.
const char* const kKindNames[] = {"Entry summary view", "Yearly view", "Monthly view", "Weekly view", "Weekday view"};

// The value codes of the gallery form's buttons 1455 to 1461.
const int kButtonCodes[] = {
    VEntryViewData::ValueDistance,     VEntryViewData::ValueOdoDistance, VEntryViewData::ValueExerciseTime,
    VEntryViewData::ValueTotalTime,    VEntryViewData::ValueGainedAltitude, VEntryViewData::ValueCalories,
    VEntryViewData::ValueTrainings,
};

// The masks of the built-in sports 1 to 5; user sports start from the times, calories and
// trainings and add distance and gained altitude when they record them.
const WORD kSportMasks[] = {0xFFFF, 0x7D, 0x7D, 0x6D, 0x6C};
constexpr WORD kUserSportMask = 0x6C;
constexpr WORD kDistanceBit = 0x01;
constexpr WORD kAltitudeBit = 0x10;

const VUserSport* UserSportOf(int sport, const UserSports& userSports)
{
    // The first user sport maps to 0 and the next eight to 1 to 8; anything outside that range, or
    // an empty slot, gives null.
    const int index = sport - CKiroDoc::kFirstUserSport;
    return index >= 0 && index < kUserSports ? userSports[index] : nullptr;
}

} // namespace

CString KindName(int kind)
{
    // Kind 2 gives "Yearly view"; 0 or 6 gives "?".
    return kind >= 1 && kind <= (int)std::size(kKindNames) ? CString(kKindNames[kind - 1]) : CString("?");
}

CString SportName(int sport, const UserSports& userSports)
{
    // Built-in sports read string-table row sport - 1. A missing row gives an empty name, and so
    // does an unknown sport.
    if (sport >= 1 && sport < CKiroDoc::kFirstUserSport) {
        VStringTbl sports(IDS_TBL_SPORTS);
        LPCTSTR name = sports.GetItem(sport - 1);
        return name ? CString(name) : CString();
    }
    const VUserSport* user = UserSportOf(sport, userSports);
    return user ? user->GetName() : CString();
}

WORD QuantityMask(int sport, const UserSports& userSports)
{
    // Sports 1 to 5 take the table. A user sport recording distance and altitude gets 0x6C | 0x01
    // | 0x10 = 0x7D, and an unknown sport gets 0, which enables no button.
    if (sport >= 1 && sport <= (int)std::size(kSportMasks))
        return kSportMasks[sport - 1];
    const VUserSport* user = UserSportOf(sport, userSports);
    if (!user)
        return 0;
    WORD mask = kUserSportMask;
    if (user->TestFlag(VUserSport::fieldDistance))
        mask |= kDistanceBit;
    if (user->TestFlag(VUserSport::fieldAltitude))
        mask |= kAltitudeBit;
    return mask;
}

int ButtonValueCode(int index) { return index >= 0 && index < (int)std::size(kButtonCodes) ? kButtonCodes[index] : -1; }

int ValueCodeButton(int code)
{
    for (int i = 0; i < (int)std::size(kButtonCodes); ++i)
        if (kButtonCodes[i] == code)
            return i;
    return -1;
}

} // namespace view_styles

using namespace view_styles;

namespace view_styles_detail {

enum StyleColumn : int { styleColumnName, styleColumnKind, styleColumnSport };

const ListColumnInfo kStyleColumns[] = {
    {"Name", LVCFMT_LEFT, 95, "The view styles name"},
    {"View type", LVCFMT_LEFT, 115, "The view type name"},
    {"Sport", LVCFMT_LEFT, 90, "Which sport to view"},
    {nullptr, 0, -1, nullptr},
};

ManageSetup StyleManagerSetup()
{
    ManageSetup setup;
    setup.listId = IDC_VIEW_STYLES_LIST;
    setup.columns = kStyleColumns;
    setup.storeKey = VIEW_STYLES_KEY;
    setup.items.selectedItem = 0;   // the opener names the current style
    setup.saveOn = ManageSaveOn::AnyEnd;
    setup.defaultSort = ListSortInfo{0, FALSE};
    setup.imageBitmap = IDB_OBJECT_SPORTS;
    setup.countFormat = "%d view%s";
    setup.countOutOf = FALSE;   // the other kinds' styles are no part of this list
    setup.editCopy = TRUE;
    return setup;
}

} // namespace view_styles_detail

using namespace view_styles_detail;

// ---- the manager

DlgCtrlEsView::DlgCtrlEsView(CWnd* parent) : CKiroManageDialog(IDD_VIEW_STYLES, StyleManagerSetup(), parent) {}

DlgCtrlEsView::~DlgCtrlEsView() = default;

void DlgCtrlEsView::SetDocument(CKiroDoc* doc)
{
    // These pointers are borrowed from the document; each user-sport slot points at its list's
    // sport.
    m_pStyles = &doc->GetEntryViewList();
    m_pGroups = &doc->GetSelectList();
    m_pValues = &doc->GetValueList();
    m_pSetup = &doc->GetSetup();
    for (int i = 0; i < kUserSports; ++i)
        m_userSports[i] = &doc->GetUserSportList(i).GetSport();
}

int DlgCtrlEsView::TemplateKind() const { return m_pTemplate ? m_pTemplate->GetViewType() : VEntryViewData::ViewNone; }

BOOL DlgCtrlEsView::OnInitDialog()
{
    // The opener's style is remembered so OnEdited and OnOK can tell whether the view must be
    // shown anew. The selection is set before the base initialisation runs.
    m_wCallerId = m_wStyleId;
    m_bShow = FALSE;
    SetSelected(m_pStyles && m_wStyleId ? m_pStyles->FindView(m_wStyleId) : nullptr);
    CKiroManageDialog::OnInitDialog();
    CString caption;
    GetWindowText(caption);
    SetWindowText(caption + ": " + KindName(TemplateKind()));
    m_help.Attach(this, IDD_VIEW_STYLES);
    return TRUE;
}

VBaseList* DlgCtrlEsView::GetManagedList() const { return m_pStyles; }

BOOL DlgCtrlEsView::IsShown(const VBase& record) const
{
    return static_cast<const VEntryViewData&>(record).GetViewType() == TemplateKind();
}

int DlgCtrlEsView::RowImage(const VBase& record) const
{
    const int sport = static_cast<const VEntryViewData&>(record).GetSport();
    // Built-in sports use their number as the image index. A user sport uses its icon, or 0 when
    // it has no slot.
    if (sport < CKiroDoc::kFirstUserSport)
        return sport;
    const int index = sport - CKiroDoc::kFirstUserSport;
    return index < kUserSports && m_userSports[index] ? m_userSports[index]->GetIcon() : 0;
}

CString DlgCtrlEsView::RowText(const VBase& record, int column) const
{
    const auto& style = static_cast<const VEntryViewData&>(record);
    switch (column) {
    case styleColumnKind: return KindName(style.GetViewType());
    case styleColumnSport: return SportName(style.GetSport(), m_userSports);
    default: return style.GetName();
    }
}

int DlgCtrlEsView::CompareRows(const VBase& first, const VBase& second, int column) const
{
    const auto& a = static_cast<const VEntryViewData&>(first);
    const auto& b = static_cast<const VEntryViewData&>(second);
    switch (column) {
    case styleColumnKind: return ListOrder(a.GetValueCode(), b.GetValueCode(), 1);
    // Rows sort by sport number, not by the shown name; names compare case-sensitively with
    // strcmp.
    case styleColumnSport: return ListOrder(a.GetSport(), b.GetSport(), 1);
    default: return strcmp(a.GetName(), b.GetName());
    }
}

VBase* DlgCtrlEsView::NewRecord(const VBase* source)
{
    const int kind = TemplateKind();
    std::unique_ptr<VEntryViewData> style;
    // The class follows the template's kind, not the source's. Yearly to weekday share
    // VEntryViewGallery, and any other kind gives null.
    if (kind == VEntryViewData::ViewEntrySummary)
        style = std::make_unique<VEntrySummaryView>();
    else if (kind >= VEntryViewData::ViewYearly && kind <= VEntryViewData::ViewWeekday)
        style = std::make_unique<VEntryViewGallery>();
    else
        return nullptr;
    // Template settings come first, then a copy of the source overwrites whatever Copy carries;
    // the caller owns the returned record.
    style->CopySettings(*m_pTemplate);
    if (source)
        style->Copy(static_cast<const VEntryViewData&>(*source));
    return style.release();
}

BOOL DlgCtrlEsView::RunEditor(VBase& record, BOOL)
{
    auto& style = static_cast<VEntryViewData&>(record);
    const int kind = style.GetViewType();
    // Marks the styles of the same kind in the list before either editor opens.
    m_pStyles->SelectOfType(kind);
    // The record's class, not its view type, picks the editor; a record of neither class returns
    // FALSE, as a cancel would.
    if (auto* summary = dynamic_cast<VEntrySummaryView*>(&style)) {
        DlgEditEsView editor(this);
        editor.m_pStyles = m_pStyles;
        editor.m_pGroups = m_pGroups;
        editor.m_pStyle = summary;
        editor.m_pValues = m_pValues;
        editor.m_pSetup = m_pSetup;
        return editor.DoModal() == IDOK;
    }
    auto* gallery = dynamic_cast<VEntryViewGallery*>(&style);
    if (!gallery)
        return FALSE;
    DlgEditViewGallery editor(this);
    editor.m_pStyles = m_pStyles;
    editor.m_pGroups = m_pGroups;
    editor.m_pStyle = gallery;
    editor.m_wQuantityMask = QuantityMask(style.GetSport(), m_userSports);
    // Gallery layout is off for yearly styles; the yearly-show switch is on only for monthly and
    // weekday styles.
    editor.m_bGalleryEnabled = kind != VEntryViewData::ViewYearly;
    editor.m_bShowYearlyEnabled = kind == VEntryViewData::ViewMonthly || kind == VEntryViewData::ViewWeekday;
    return editor.DoModal() == IDOK;
}

void DlgCtrlEsView::TakeEdited(VBase& record, const VBase& copy)
{
    static_cast<VEntryViewData&>(record).Copy(static_cast<const VEntryViewData&>(copy));
}

void DlgCtrlEsView::OnEdited(VBase& record)
{
    // Editing the style the view already shows also asks for it to be shown anew.
    if (record.GetID() == m_wCallerId)
        m_bShow = TRUE;
}

BOOL DlgCtrlEsView::ConfirmDelete(VBase& record)
{
    // Deleting asks for confirmation only when the novice-user option is set. Without settings or
    // that option, the style goes without a question.
    return !m_pSetup || !m_pSetup->IsOption(VSetup::OptNoviceUser) || CKiroManageDialog::ConfirmDelete(record);
}

void DlgCtrlEsView::OnOK()
{
    const auto* current = static_cast<const VEntryViewData*>(GetSelected());
    // Only a selected style of the listed kind becomes the result. With caller style 7 and style 9
    // chosen, m_wStyleId becomes 9 and m_bShow TRUE; choosing 7 leaves m_bShow as the edits set
    // it.
    if (current && current->GetViewType() == TemplateKind()) {
        m_wStyleId = current->GetID();
        if (m_wStyleId != m_wCallerId)
            m_bShow = TRUE;
    }
    CKiroManageDialog::OnOK();
}
