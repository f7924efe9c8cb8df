/*
 * Lets the user edit a working copy of the trail's topography, an ordered list of section IDs,
 * each with a direction. The copy is edited through two list controls that take their text from
 * callbacks: the composition, whose rows carry their position, and the available sections, whose
 * rows carry a section ID. Focus changes in these lists set m_nPosition and m_wSection, which
 * decide which buttons are enabled. Every edit goes through Changed, which refills the lists,
 * recomputes the totals and re-enables the buttons. Joints are checked on Verify and again before
 * OK, and only OK copies the working copy back into the trail.
 */
#include "views/DlgTrailComposer.h"

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "equipment/TrailUnits.h"
#include "equipment/VTrail.h"
#include "views/DlgViewTrailMap.h"
#include "ui/UiStringIds.h"
#include "views/TrailComposerIds.h"

BEGIN_MESSAGE_MAP(DlgTrailComposer, CKiroDialog)
    ON_BN_CLICKED(IDC_COMPOSER_ADD, OnAddSection)
    ON_BN_CLICKED(IDC_COMPOSER_CHANGE_DIRECTION, OnChangeDirection)
    ON_BN_CLICKED(IDC_COMPOSER_MOVE_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_COMPOSER_MOVE_DOWN, OnMoveDown)
    ON_BN_CLICKED(IDC_COMPOSER_DELETE, OnDeleteSection)
    ON_BN_CLICKED(IDC_COMPOSER_VERIFY, OnVerify)
    ON_BN_CLICKED(IDC_COMPOSER_VIEW, OnView)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_COMPOSER_TRAIL, OnGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_COMPOSER_SECTIONS, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_COMPOSER_TRAIL, OnItemChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_COMPOSER_SECTIONS, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_COMPOSER_TRAIL, OnTrailDoubleClick)
    ON_NOTIFY(NM_DBLCLK, IDC_COMPOSER_SECTIONS, OnSectionDoubleClick)
    ON_NOTIFY(NM_RCLICK, IDC_COMPOSER_SECTIONS, OnSectionRightClick)
END_MESSAGE_MAP()

namespace trail_composer_detail {

// Value store key under which both lists keep their column widths, each list under its own item.
constexpr WORD kComposerKey = 1038;

// Sub-item indexes of the two lists; their order must match the rows of kTrailColumns and
// kSectionColumns below.
enum TrailColumn : int { colNumber, colName, colStart, colEnd, colDirection };
enum SectionColumn : int { colSectionName, colSectionStart, colSectionEnd, colSectionPoints };

// The all-null row ends the table.
const ListColumnInfo kTrailColumns[] = {
    {"#", LVCFMT_LEFT, 30, "The sections sequence number"},
    {"Name", LVCFMT_LEFT, 100, "The sections name"},
    {"Start", LVCFMT_LEFT, 100, "The start location"},
    {"End", LVCFMT_LEFT, 100, "The end location"},
    {"Dir", LVCFMT_LEFT, 60, "Section direction"},
    {nullptr, 0, 0, nullptr},
};

const ListColumnInfo kSectionColumns[] = {
    {"Name", LVCFMT_LEFT, 100, "The sections name"},
    {"Start", LVCFMT_LEFT, 100, "The start location"},
    {"End", LVCFMT_LEFT, 100, "The end location"},
    {"Points", LVCFMT_RIGHT, 50, "Number of points"},
    {nullptr, 0, 0, nullptr},
};

// Where a section is left and entered, by the way it is ridden.
const CString& ExitName(const VTrailSection& section, BOOL forward)
{
    // A section ridden forwards is left at its end location; one ridden in reverse is left at its
    // start.
    return forward ? section.GetEndLocation() : section.GetStartLocation();
}
const CString& EntryName(const VTrailSection& section, BOOL forward)
{
    return forward ? section.GetStartLocation() : section.GetEndLocation();
}
float ExitAltitude(const VTrailSection& section, BOOL forward)
{
    const VTrailPointArray& points = section.GetPoints();
    // Precondition: the section has at least one point, since an empty array would index -1;
    // CheckTrailJoints calls this only after checking both point counts.
    return points[forward ? points.GetSize() - 1 : 0].GetAltitude();
}
float EntryAltitude(const VTrailSection& section, BOOL forward)
{
    const VTrailPointArray& points = section.GetPoints();
    return points[forward ? 0 : points.GetSize() - 1].GetAltitude();
}

} // namespace trail_composer_detail

using namespace trail_composer_detail;

// previous holds the last section that was found, so a position whose ID the list lacks is stepped
// over and its two neighbours are checked against each other. Messages number the joint as
// position and position + 1, the 1-based numbers of the row before and of the current row.
BOOL CheckTrailJoints(const VTrailTopography& topography, const VTrailSectionList& sections,
                      const XJointCheck& report)
{
    const VTrailSection* previous = nullptr;
    BOOL previousForward = TRUE;
    for (int position = 0; position < topography.GetSectionCount(); ++position) {
        const VTrailSection* current = sections.GetByID(topography.GetSectionID(position));
        if (!current)
            continue;
        const BOOL forward = topography.GetSectionDirection(position) != 0;
        if (previous) {
            // Names are compared as CString equality, so a difference in case alone is a mismatch.
            // A mismatch the callback accepts lets the altitude check of the same joint still run.
            if (ExitName(*previous, previousForward) != EntryName(*current, forward) &&
                !report.acceptNameMismatch(position, position + 1))
                return FALSE;
            // A section without points has no altitude to compare.
            if (previous->GetPointCount() > 0 && current->GetPointCount() > 0) {
                // The earlier section's exit altitude is scaled by the factor between the two
                // sections' altitude units, so the step is measured in the current section's unit.
                const double exit = ExitAltitude(*previous, previousForward) *
                                    trail_units::AltitudeFactor(previous->IsAltitudeMetric(), current->IsAltitudeMetric());
                const double step = exit - EntryAltitude(*current, forward);
                // The test is written as the negation of an open band, so a step of exactly
                // ±kJointTolerance fails, and so does a NaN step. For example, exit 100 and entry
                // 98.5 give a step of 1.5, which passes; an entry of 103 gives -3, which fails.
                if (!(step > -DlgTrailComposer::kJointTolerance && step < DlgTrailComposer::kJointTolerance)) {
                    // An altitude step reports the current section's entry location and stops the
                    // whole check with FALSE.
                    report.altitudeStep(EntryName(*current, forward), position, position + 1);
                    return FALSE;
                }
            }
        }
        previous = current;
        previousForward = forward;
    }
    return TRUE;
}

DlgTrailComposer::DlgTrailComposer(CWnd* parent) : CKiroDialog(IDD_TRAIL_COMPOSER, parent) {}

void DlgTrailComposer::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPOSER_TRAIL, m_trailList);
    DDX_Control(pDX, IDC_COMPOSER_SECTIONS, m_sectionList);
}

BOOL DlgTrailComposer::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    // The reset is needed because the fill and button steps below read these fields; -1 means no
    // composition row is chosen.
    m_bChanged = FALSE;
    m_nPosition = -1;
    if (m_pTrail) {
        CString caption;
        GetWindowText(caption);
        // The trail's name is appended to the caption the dialog template provides.
        SetWindowText(caption + m_pTrail->GetName());
        // The dialog works on a copy, so the trail is untouched until OK. Without a trail the
        // composition starts empty.
        m_composition.Assign(m_pTrail->GetTopography());
    }
    m_helpButton.Attach(this, IDD_TRAIL_COMPOSER);
    // Column widths are restored from the value store; SaveColumnWidths writes them back under the
    // same key and items.
    m_trailList.SetupColumns(kTrailColumns, m_pValues, kComposerKey, LIST_WIDTH_KEY);
    m_sectionList.SetupColumns(kSectionColumns, m_pValues, kComposerKey, LIST_WIDTH_KEY_SECOND);
    // The lists are filled before UpdateButtons because FillComposedList may reset m_nPosition and
    // FillSectionList always clears m_wSection.
    FillComposedList();
    FillSectionList();
    ShowTotals();
    UpdateButtons();
    if (m_pSetup)
        m_attachmentMenu.SetBaseDirectory(*m_pSetup);
    return TRUE;
}

BOOL DlgTrailComposer::CheckJoints()
{
    // Without a section list there is nothing to compare, so the composition counts as valid.
    if (!m_pSections)
        return TRUE;
    XJointCheck report;
    // A Yes answer accepts the name mismatch and lets the check continue; No ends it with FALSE.
    report.acceptNameMismatch = [](int previous, int current) {
        return AfxMessageBox(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_JOINT_NAME, previous, current),
                             MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    report.altitudeStep = [](const CString& location, int previous, int current) {
        AfxMessageBox(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_JOINT_ALTITUDE, location.GetString(), previous, current),
                      MB_ICONWARNING);
    };
    return CheckTrailJoints(m_composition, *m_pSections, report);
}

void DlgTrailComposer::ShowTotals()
{
    // In the trail's own units, so that the climb's distance limit and the index agree.
    const BOOL km = !m_pTrail || m_pTrail->IsMetricLength();
    const BOOL metres = !m_pTrail || m_pTrail->IsAltitudeMetric();
    float length = 0;
    float gain = 0;
    if (m_pSections) {
        length = m_composition.GetLength(km, *m_pSections);
        gain = m_composition.GetAltitudeGain(length, km, metres, TRUE, *m_pSections);
    }
    // A zero length gives an index of 0 rather than a division by zero.
    double climbIndex = length > 0 ? gain / length : 0;
    // When the altitude unit does not match the length unit, the gain is converted so that the
    // index is metres per kilometre or feet per mile.
    if (km && !metres)
        climbIndex *= trail_units::kMetresPerFoot;
    else if (!km && metres)
        climbIndex *= trail_units::kFeetPerMetre;
    SetDlgItemText(IDC_COMPOSER_LENGTH, FormatNumber(length, -2, FALSE));
    SetDlgItemText(IDC_COMPOSER_GAIN, FormatNumber(gain, -1, FALSE));
    SetDlgItemText(IDC_COMPOSER_CLIMB_INDEX, FormatNumber((float)climbIndex, -4, FALSE));
}

void DlgTrailComposer::FillComposedList()
{
    m_trailList.DeleteAllItems();
    // The text comes from OnGetDispInfo; lParam is the row's position in the composition, which
    // TrailText uses to index m_composition.
    for (int position = 0; position < m_composition.GetSectionCount(); ++position)
        m_trailList.InsertItem(LVIF_TEXT | LVIF_PARAM, position, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)position);
    // The previously chosen position is reselected; if no row carries it any more (after deleting
    // the last row, say), nothing stays chosen.
    if (m_nPosition >= 0 && m_trailList.SelectItemByData((const void*)(INT_PTR)m_nPosition) < 0)
        m_nPosition = -1;
}

void DlgTrailComposer::FillSectionList()
{
    m_sectionList.DeleteAllItems();
    int row = 0;
    if (m_pSections) {
        // GetNext advances pos, and row counts the rows inserted.
        for (POSITION pos = m_pSections->GetHeadPosition(); pos; ++row) {
            const VTrailSection* section = VTrailSectionList::SectionAt(m_pSections->GetNext(pos));
            // lParam carries the section ID, which OnGetDispInfo and OnItemChanged read back as a
            // WORD.
            m_sectionList.InsertItem(LVIF_TEXT | LVIF_PARAM, row, LPSTR_TEXTCALLBACK, 0, 0, 0,
                                     (LPARAM)section->GetID());
        }
    }
    // Refilling drops the section choice, so Add stays disabled until a section is focused again.
    m_wSection = 0;
}

void DlgTrailComposer::UpdateButtons()
{
    const int count = m_composition.GetSectionCount();
    const BOOL chosen = m_nPosition >= 0;
    // Move up needs a row after the first, and Move down a row before the last. With 3 rows and
    // position 2, only Move up is enabled. OK is enabled only once something has changed.
    GetDlgItem(IDC_COMPOSER_ADD)->EnableWindow(m_wSection != 0);
    GetDlgItem(IDC_COMPOSER_CHANGE_DIRECTION)->EnableWindow(chosen);
    GetDlgItem(IDC_COMPOSER_DELETE)->EnableWindow(chosen);
    GetDlgItem(IDC_COMPOSER_MOVE_UP)->EnableWindow(m_nPosition > 0);
    GetDlgItem(IDC_COMPOSER_MOVE_DOWN)->EnableWindow(chosen && m_nPosition < count - 1);
    GetDlgItem(IDC_COMPOSER_VIEW)->EnableWindow(count > 0);
    GetDlgItem(IDOK)->EnableWindow(m_bChanged);
}

void DlgTrailComposer::Changed(BOOL sectionsToo)
{
    m_bChanged = TRUE;
    FillComposedList();
    if (sectionsToo)
        FillSectionList();
    ShowTotals();
    UpdateButtons();
}

CString DlgTrailComposer::TrailText(int position, int column) const
{
    CString text;
    // The number column is 1-based and needs no section.
    if (column == colNumber) {
        text.Format("%d", position + 1);
        return text;
    }
    const VTrailSection* section = m_pSections ? m_pSections->GetByID(m_composition.GetSectionID(position)) : nullptr;
    const BOOL forward = m_composition.GetSectionDirection(position) != 0;
    switch (column) {
    // When the ID is missing from the section list, the text columns stay empty but the direction
    // column is still shown.
    case colName: return section ? section->GetName() : text;
    case colStart: return section ? EntryName(*section, forward) : text;
    case colEnd: return section ? ExitName(*section, forward) : text;
    // default serves colDirection.
    default: return forward ? "Forward" : "Reverse";
    }
}

CString DlgTrailComposer::SectionText(const VTrailSection& section, int column) const
{
    switch (column) {
    case colSectionStart: return section.GetStartLocation();
    case colSectionEnd: return section.GetEndLocation();
    case colSectionPoints: {
        CString points;
        points.Format("%d", section.GetPointCount());
        return points;
    }
    default: return section.GetName();
    }
}

void DlgTrailComposer::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    // Only text requests are answered; any other field the list asks for stays untouched.
    if (!(info->item.mask & LVIF_TEXT))
        return;
    if (header->idFrom == IDC_COMPOSER_TRAIL) {
        // The returned pointer must outlive this handler, so the text is handed to the list's
        // KeepDisplayText instead of pointing into a temporary CString.
        info->item.pszText = m_trailList.KeepDisplayText(TrailText((int)info->item.lParam, info->item.iSubItem));
    } else if (const VTrailSection* section = m_pSections ? m_pSections->GetByID((WORD)info->item.lParam) : nullptr) {
        info->item.pszText = m_sectionList.KeepDisplayText(SectionText(*section, info->item.iSubItem));
    }
}

void DlgTrailComposer::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    CKiroListCtrl& list = header->idFrom == IDC_COMPOSER_TRAIL ? m_trailList : m_sectionList;
    list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // While the list reports a selection change still in progress, the state is left alone; only
    // the final focused row is used.
    if (list.IsSelecting())
        return;
    const int focus = list.GetFocusItem();
    if (&list == &m_trailList)
        m_nPosition = focus >= 0 ? (int)list.GetItemData(focus) : -1;
    else
        m_wSection = focus >= 0 ? (WORD)list.GetItemData(focus) : WORD(0);
    UpdateButtons();
}

void DlgTrailComposer::OnAddSection()
{
    if (m_wSection == 0)
        return;
    // A new section is added in the forward direction (1).
    m_composition.AddSection(m_wSection, 1, -1);
    // TRUE also refills the section list, which clears m_wSection, so the same section must be
    // focused again before it can be added again.
    Changed(TRUE);
}

void DlgTrailComposer::OnChangeDirection()
{
    if (m_nPosition < 0)
        return;
    // The direction is toggled between 0 and 1.
    m_composition.SetSectionDirection(m_nPosition, m_composition.GetSectionDirection(m_nPosition) ? 0 : 1);
    Changed(FALSE);
}

// The highlight stays on the row number: the moved section leaves it.
void DlgTrailComposer::OnMoveUp()
{
    // MoveSection reports whether anything moved; at either end of the list nothing moves, and the
    // changed flag stays as it was.
    if (m_composition.MoveSection(m_nPosition, TRUE))
        Changed(FALSE);
}

void DlgTrailComposer::OnMoveDown()
{
    if (m_composition.MoveSection(m_nPosition, FALSE))
        Changed(FALSE);
}

void DlgTrailComposer::OnDeleteSection()
{
    // Deleting refills both lists, so the chosen row is rechecked and the section choice is
    // cleared.
    if (m_composition.RemoveSection(m_nPosition))
        Changed(TRUE);
}

void DlgTrailComposer::OnTrailDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // Double-clicking a composition row removes it, mirroring a double-click on a section, which
    // adds it.
    if (m_nPosition >= 0)
        OnDeleteSection();
}

void DlgTrailComposer::OnSectionDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_wSection != 0)
        OnAddSection();
}

void DlgTrailComposer::OnSectionRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // The menu opens the file itself: the dialog's own buttons use ids of the menu's range.
    if (VTrailSection* section = m_pSections ? m_pSections->GetByID(m_wSection) : nullptr)
        m_attachmentMenu.ChooseAndOpen(section->GetAttachments(), this);
}

void DlgTrailComposer::OnVerify()
{
    // Only success is announced here; failures were already shown by the callbacks of CheckJoints.
    if (CheckJoints())
        KiroApp().MessageBox1(IDS_CHECKED_NO_ERROR, "Trail sections", MB_ICONINFORMATION);
}

void DlgTrailComposer::OnView()
{
    DlgViewTrailMap view(this);
    // The map shows the working copy, including unsaved edits, not the stored trail.
    view.SetTrail(&m_composition, m_pSections);
    view.SetSetup(m_pSetup);
    view.DoModal();
}

void DlgTrailComposer::SaveColumnWidths()
{
    m_trailList.SaveColumnWidths(m_pValues, kComposerKey, LIST_WIDTH_KEY);
    m_sectionList.SaveColumnWidths(m_pValues, kComposerKey, LIST_WIDTH_KEY_SECOND);
}

void DlgTrailComposer::OnOK()
{
    // A failed or declined joint check keeps the dialog open, and nothing is stored.
    if (!CheckJoints())
        return;
    SaveColumnWidths();
    if (m_pTrail) {
        m_pTrail->GetTopography().Assign(m_composition);
        // The composed flag follows the result: it is set for a non-empty composition and cleared
        // for an empty one.
        m_pTrail->SetFlag(VTrail::flagComposed, m_composition.GetSectionCount() > 0);
    }
    CKiroDialog::OnOK();
}

void DlgTrailComposer::OnCancel()
{
    // Confirmation is asked only when something changed; a No keeps the dialog open. Column widths
    // are saved whenever the dialog closes.
    if (m_bChanged && KiroApp().MessageBox1(IDS_COMPOSITION_CANCEL, "", MB_YESNO) != IDYES)
        return;
    SaveColumnWidths();
    CKiroDialog::OnCancel();
}
