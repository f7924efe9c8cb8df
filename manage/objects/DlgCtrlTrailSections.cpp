/*
 * Runs the trail-section manager on the shared manage dialog. The base drives the list, selection,
 * editing and deleting. This class supplies new records, the editor loop, row text, sort order and
 * the in-use check. SetDocument must run before the window is created, because OnInitDialog reads
 * the setup pointer. The ids of deleted sections collect in m_deletedIds and go to the report
 * templates when the window is destroyed.
 */
#include "manage/objects/DlgCtrlTrailSections.h"

#include <cstring>
#include <memory>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "equipment/VTrailSection.h"
#include "manage/objects/DlgEditTrailSection.h"
#include "manage/objects/TrailSectionIds.h"
#include "report/engine/VReportList.h"
#include "report/other/VTrailSectionReport.h"
#include "ui/UiStringIds.h"
#include "views/DlgViewTrailMap.h"

BEGIN_MESSAGE_MAP(DlgCtrlTrailSections, CKiroManageDialog)
    ON_BN_CLICKED(IDC_SECTIONS_VIEW, OnViewSection)
    ON_NOTIFY(NM_RCLICK, IDC_SECTIONS_LIST, OnRightClick)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace trail_sections_detail {

// The order must match the rows of kSectionColumns, because RowText and CompareRows switch on
// these values; a new column needs an entry in both.
enum SectionColumn : int { sectionColName, sectionColStart, sectionColEnd, sectionColPoints, sectionColCreated, sectionColReferences };

// The all-null entry ends the table.
const ListColumnInfo kSectionColumns[] = {
    {"Name", LVCFMT_LEFT, 180, "The sections name"},
    {"Start", LVCFMT_LEFT, 100, "The start location"},
    {"End", LVCFMT_LEFT, 100, "The end location"},
    {"Points", LVCFMT_RIGHT, 60, "Number of points"},
    {"Created", LVCFMT_LEFT, 70, "Creation date"},
    {"Ref", LVCFMT_RIGHT, 40, "Reference count"},
    {nullptr, 0, 0, nullptr},
};

// The value-store items under the manager's key (no selected record is kept).
constexpr WORD itemSectionsAscending = 1;
constexpr WORD itemSectionsColumn = 2;

// Fills the name slot in the duplicate-name and in-use warnings.
constexpr const char* kSectionNoun = "trail section";

// The cast is unchecked; it relies on every record the base passes coming from m_pSections.
const VTrailSection& SectionOfRecord(const VBase& record) { return static_cast<const VTrailSection&>(record); }

} // namespace trail_sections_detail

using namespace trail_sections_detail;

const ManageSetup& DlgCtrlTrailSections::ManagerSetup()
{
    // Built once, on the first call; the dialog keeps a reference to it, so it has to outlive
    // every dialog. editCopy makes edits go through a copy that TakeEdited applies.
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_SECTIONS_LIST;
        s.columns = kSectionColumns;
        s.storeKey = kTrailSectionsKey;
        s.items = {0, itemSectionsAscending, itemSectionsColumn, LIST_WIDTH_KEY};
        s.editCopy = TRUE;
        return s;
    }();
    return setup;
}

DlgCtrlTrailSections::DlgCtrlTrailSections(CWnd* parent)
    : CKiroManageDialog(IDD_TRAIL_SECTIONS, ManagerSetup(), parent)
{
    // The base adds the ids of deleted records through this pointer.
    m_pDeletedIds = &m_deletedIds;
}

void DlgCtrlTrailSections::SetDocument(CKiroDoc* doc)
{
    // The pointers are borrowed, so doc must be non-null and must outlive the dialog.
    m_pSections = &doc->GetTrailSectionList();
    m_pMonitors = &doc->GetMonitorList();
    m_pValues = &doc->GetValueList();
    m_pReports = &doc->GetReportTemplateList();
    m_pSetup = &doc->GetSetup();
}

BOOL DlgCtrlTrailSections::OnInitDialog()
{
    // Without a setup, the attachment menu gets no base directory.
    if (m_pSetup)
        m_attachmentMenu.SetBaseDirectory(*m_pSetup);
    return CKiroManageDialog::OnInitDialog();
}

VBaseList* DlgCtrlTrailSections::GetManagedList() const { return m_pSections; }

VTrailSection* DlgCtrlTrailSections::SelectedSection() const { return static_cast<VTrailSection*>(GetSelected()); }

VBase* DlgCtrlTrailSections::NewRecord(const VBase* source)
{
    auto* section = new VTrailSection;
    // A copy takes the source's data and its attachment history; a brand-new section only gets its
    // units from the settings.
    if (source) {
        section->Assign(SectionOfRecord(*source));
        section->GetAttachments().KeepHistoryOf(SectionOfRecord(*source).GetAttachments());
    } else if (m_pSetup) {
        // Each flag is true only when the unit setting equals 1.
        section->SetDistanceUnit(m_pSetup->GetUnit(VSetup::UnitDistance) == 1);
        section->SetAltitudeUnit(m_pSetup->GetUnit(VSetup::UnitHeight) == 1);
    }
    return section;
}

BOOL DlgCtrlTrailSections::RunEditor(VBase& record, BOOL)
{
    auto& section = static_cast<VTrailSection&>(record);
    // A fresh editor is opened each round on the same section, and the name is checked on that
    // section after OK.
    for (;;) {
        DlgEditTrailSection editor(this);
        editor.m_pSection = &section;
        editor.m_pSections = m_pSections;
        editor.m_pMonitors = m_pMonitors;
        editor.m_pSetup = m_pSetup;
        editor.m_pValues = m_pValues;
        // Cancel ends the loop with FALSE in any round, even after a duplicate warning.
        if (editor.DoModal() != IDOK)
            return FALSE;
        // The copy of a stored section has that section's id, which the test leaves out.
        if (!m_pSections || !m_pSections->IsNameTaken(section, FALSE))
            return TRUE;
        // After the warning the loop opens the editor again.
        KiroApp().MessageBox1(IDS_DUPLICATE_NAME, kSectionNoun, MB_ICONWARNING);
    }
}

void DlgCtrlTrailSections::TakeEdited(VBase& record, const VBase& copy)
{
    auto& section = static_cast<VTrailSection&>(record);
    // Assign brings over the copy's data; the next line then carries over the copy's attachment
    // history.
    section.Assign(SectionOfRecord(copy));
    // An edit leaves the attachments as old and as often opened as they were.
    section.GetAttachments().KeepHistoryOf(SectionOfRecord(copy).GetAttachments());
}

CString DlgCtrlTrailSections::RowText(const VBase& record, int column) const
{
    const VTrailSection& section = SectionOfRecord(record);
    CString text;
    switch (column) {
    case sectionColName: return section.GetName();
    case sectionColStart: return section.GetStartLocation();
    case sectionColEnd: return section.GetEndLocation();
    case sectionColPoints: text.Format("%d", section.GetPointCount()); return text;
    case sectionColCreated:
        // With no setup, Format gets a null format.
        return section.GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr);
    case sectionColReferences: text.Format("%d", section.GetUseCount()); return text;
    default: return text;
    }
}

int DlgCtrlTrailSections::CompareRows(const VBase& first, const VBase& second, int column) const
{
    const VTrailSection& a = SectionOfRecord(first);
    const VTrailSection& b = SectionOfRecord(second);
    switch (column) {
    // strcmp compares bytes, so names sort case-sensitively.
    case sectionColName: return std::strcmp(a.GetName(), b.GetName());
    case sectionColStart: return std::strcmp(a.GetStartLocation(), b.GetStartLocation());
    case sectionColEnd: return std::strcmp(a.GetEndLocation(), b.GetEndLocation());
    case sectionColPoints: return ListOrder(a.GetPointCount(), b.GetPointCount(), 1);
    case sectionColCreated: return ListOrder(a.GetCreated(), b.GetCreated(), 1);
    case sectionColReferences: return ListOrder(a.GetUseCount(), b.GetUseCount(), 1);
    // An unknown column counts as equal and leaves that order untouched.
    default: return 0;
    }
}

BOOL DlgCtrlTrailSections::ConfirmDelete(VBase& record)
{
    const VTrailSection& section = SectionOfRecord(record);
    // A use count of zero or below allows the delete.
    if (section.GetUseCount() < 1)
        return TRUE;
    KiroApp().MessageBox2(IDS_IN_USE, kSectionNoun, section.GetName(), MB_ICONWARNING);
    return FALSE;
}

CString DlgCtrlTrailSections::CountText() const
{
    CString text;
    text.Format("%d trail section(s)", GetRecordCount());
    return text;
}

void DlgCtrlTrailSections::UpdateButtons()
{
    CKiroManageDialog::UpdateButtons();
    // Runs after the base's update, so only the View state changes here; View is enabled only
    // while a row is selected.
    if (CWnd* view = GetDlgItem(IDC_SECTIONS_VIEW))
        view->EnableWindow(GetSelected() != nullptr);
}

void DlgCtrlTrailSections::OnViewSection()
{
    VTrailSection* section = SelectedSection();
    if (!section)
        return;
    // Builds a walk that holds just the selected section, so the map shows it alone.
    VTrailTopography walk;
    walk.AddSection(section->GetID(), 1, -1);
    DlgViewTrailMap view(this);
    view.SetTrail(&walk, m_pSections);
    view.SetSetup(m_pSetup);
    view.DoModal();
}

void DlgCtrlTrailSections::OnRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // The menu's own choice opens the file: its items share ids with the dialog's buttons.
    if (VTrailSection* section = SelectedSection())
        m_attachmentMenu.ChooseAndOpen(section->GetAttachments(), this);
}

void DlgCtrlTrailSections::ReportDeletions()
{
    // The list is cleared even when nothing is sent, so a second call reports nothing twice.
    if (m_pReports && m_deletedIds.GetSize() > 0)
        m_pReports->OnDeleteRecords(VTrailSectionReport::kSectionRecordKind, m_deletedIds);
    m_deletedIds.RemoveAll();
}

void DlgCtrlTrailSections::OnDestroy()
{
    // Runs on WM_DESTROY, so the ids are reported however the dialog closes, and before the base
    // tears down.
    ReportDeletions();
    CKiroManageDialog::OnDestroy();
}
