/*
 * Lists report templates either from the database list or from a loaded template file, and lets
 * the user mark them for export to a new file or for merging into the database. m_pShown points at
 * whichever list is on view: the caller's m_pReports, or m_fileList, which the dialog owns and
 * drops again when the user returns to the database. Every action ends in Refresh, which refills
 * the rows, the count and the button states from the templates' own selected flags. The sort
 * column, its direction and the column widths are read from the value store on open and written
 * back only on OK.
 */
#include "report/edit/DlgFileTemplates.h"

#include <cstring>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "gui/afxdlgs.h"
#include "report/edit/ReportFileIds.h"
#include "report/sub/VSubReportDatabase.h"

BEGIN_MESSAGE_MAP(DlgFileTemplates, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_FILE_TEMPLATES_LIST, OnGetDispInfo)
    ON_NOTIFY(TLN_TICKING, IDC_FILE_TEMPLATES_LIST, OnTicking)
    ON_NOTIFY(TLN_TICKED, IDC_FILE_TEMPLATES_LIST, OnTicked)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_FILE_TEMPLATES_LIST, OnItemChanged)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_BN_CLICKED(IDC_FILE_TEMPLATES_EXPORT, OnExport)
    ON_BN_CLICKED(IDC_FILE_TEMPLATES_IMPORT, OnImport)
    ON_BN_CLICKED(IDC_FILE_TEMPLATES_MERGE, OnMerge)
    ON_BN_CLICKED(IDC_FILE_TEMPLATES_DATABASE, OnDatabase)
    ON_BN_CLICKED(IDC_FILE_TEMPLATES_SELECT_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_FILE_TEMPLATES_CLEAR, OnClearSelection)
END_MESSAGE_MAP()

namespace file_templates_detail {


// The sort state and the column widths in the value store.
constexpr WORD kStateKey = 1030;
// Item numbers under kStateKey for the saved sort direction and column.
enum : WORD { itemAscending = 1, itemColumn = 2 };
enum Column : int { colName, colType, colStyle, colCreated };

// The null row ends the table for SetupColumns; the column order must match the Column enum, which
// both the sort and the display text switch on.
const ListColumnInfo kColumns[] = {
    {"Template", LVCFMT_LEFT, 185, "The name of the report template"},
    {"Type", LVCFMT_LEFT, 130, "Type of report template"},
    {"Style", LVCFMT_LEFT, 65, "Report style type"},
    {"Created", LVCFMT_LEFT, 70, "Creation date"},
    {nullptr, 0, 0, nullptr},
};

// The style column sorts continuous and delimited text first, then HTML, then paged text.
const int kOutputKindRank[] = {2, 0, 1, 0};

const char kFileFilter[] = "Template files (*.ktp)|*.ktp|All files (*.*)|*.*||";
const char kFileExtension[] = "ktp";
// OFN_OVERWRITEPROMPT and OFN_CREATEPROMPT only matter when saving or opening respectively, so the
// same flags serve both the export and the import dialog.
constexpr DWORD kFileFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES;

// The path the user chose in the file dialog; empty when cancelled.
CString AskForFile(BOOL open, LPCTSTR title, CWnd* parent)
{
    // open is TRUE for import (open dialog) and FALSE for export (save dialog); kFileExtension is
    // appended when the user types a name without one.
    CFileDialog dialog(open, kFileExtension, nullptr, kFileFlags, kFileFilter, parent);
    dialog.m_ofn.lpstrTitle = title;
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

void ShowTransferred(int count, LPCTSTR direction, LPCTSTR path)
{
    // The count and the direction phrase ("exported to" or "imported from") fill the resource
    // text, so one message serves both transfers.
    const CString text = KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_TEMPLATES_TRANSFERRED, count, direction, path);
    KiroApp().MessageBoxCaptioned(text, MB_ICONINFORMATION);
}

} // namespace file_templates_detail

namespace ftd = file_templates_detail;

DlgFileTemplates::DlgFileTemplates() : CDialog(IDD_FILE_TEMPLATES) {}

DlgFileTemplates::~DlgFileTemplates() = default;

BOOL DlgFileTemplates::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pValues) {
        // Without a stored value the list starts ascending on the template name.
        m_sort.ascending = m_pValues->GetBool(ftd::kStateKey, ftd::itemAscending, TRUE);
        m_sort.column = m_pValues->GetInt(ftd::kStateKey, ftd::itemColumn, ftd::colName);
    }
    m_tips.Create(this);
    m_tips.AddTool(GetDlgItem(IDC_FILE_TEMPLATES_EXPORT), "Export the selected templates to a file");
    m_tips.AddTool(GetDlgItem(IDC_FILE_TEMPLATES_IMPORT), "Open a template file");
    m_tips.AddTool(GetDlgItem(IDC_FILE_TEMPLATES_MERGE), "Merge the selected templates to the database");
    m_tips.AddTool(GetDlgItem(IDC_FILE_TEMPLATES_DATABASE), "Switch view to the templates in the database");
    m_list.SubclassDlgItem(IDC_FILE_TEMPLATES_LIST, this);
    m_list.SetupTicks();
    m_status.SubclassDlgItem(IDC_FILE_TEMPLATES_STATUS, this);
    m_status.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    m_source.SubclassDlgItem(IDC_FILE_TEMPLATES_SOURCE, this);
    // The database list's marks are reset through SelectAll(0) before the first fill, because
    // CountMarked, Export and the buttons all work from those marks.
    if (m_pReports)
        m_pReports->SelectAll(0);
    m_pShown = m_pReports;
    m_list.SetupColumns(ftd::kColumns, m_pValues, ftd::kStateKey, LIST_WIDTH_KEY);
    // ShowDatabase also sets the source label and runs the first Refresh, so no separate fill is
    // needed here.
    ShowDatabase();
    return TRUE;
}

BOOL DlgFileTemplates::PreTranslateMessage(MSG* pMsg)
{
    m_tips.RelayEvent(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL DlgFileTemplates::CannotMerge(const VReport& report) const
{
    // False whenever the database list is on view, so only file templates can be refused; all of
    // the pointers are checked because the caller may leave any of them unset.
    return m_fileList && m_pShown == m_fileList.get() && m_pSetup && m_pReports &&
           m_pSetup->IsOption(VSetup::OptUniqueTemplates) && m_pReports->IsNameTaken(report, TRUE);
}

int DlgFileTemplates::ImageOf(const VReport& report) const
{
    if (CannotMerge(report))
        return imageNoMerge;
    return report.IsSelected() ? imageMarked : imageUnmarked;
}

void DlgFileTemplates::FillList()
{
    CWaitCursor wait;
    m_list.DeleteAllItems();
    int row = 0;
    if (m_pShown) {
        for (POSITION pos = m_pShown->GetHeadPosition(); pos;) {
            VReport* report = VReportList::ReportAt(m_pShown->GetNext(pos));
            // Templates that VTemplateFile does not list get no row, and CountMarked and MarkAll
            // apply the same test, so hidden templates never count as marked.
            if (!VTemplateFile::IsListed(*report))
                continue;
            m_list.InsertRecord(row++, report, ImageOf(*report));
        }
    }
    // Rows are inserted in list order and then sorted once with the current sort state.
    m_list.SortItems(CompareTemplates, &m_sort);
}

int DlgFileTemplates::CountMarked() const
{
    int marked = 0;
    if (m_pShown)
        for (POSITION pos = m_pShown->GetHeadPosition(); pos;) {
            const VReport* report = VReportList::ReportAt(m_pShown->GetNext(pos));
            if (report->IsSelected() && VTemplateFile::IsListed(*report))
                ++marked;
        }
    return marked;
}

void DlgFileTemplates::UpdateStatus()
{
    CString text;
    // Singular for exactly one row, e.g. "1 template", otherwise "3 templates"; ", 2 marked" is
    // added only when something is marked.
    text.Format(m_list.GetItemCount() == 1 ? "%d template" : "%d templates", m_list.GetItemCount());
    if (const int marked = CountMarked()) {
        CString more;
        more.Format(", %d marked", marked);
        text += more;
    }
    m_status.SetText(text);
}

void DlgFileTemplates::Refresh()
{
    FillList();
    UpdateStatus();
    EnableButtons();
}

void DlgFileTemplates::EnableButtons()
{
    const BOOL marked = CountMarked() > 0;
    GetDlgItem(IDC_FILE_TEMPLATES_EXPORT)->EnableWindow(marked);
    // Merging needs a loaded file as well as marks; the database button is only live while a
    // file's templates are shown.
    GetDlgItem(IDC_FILE_TEMPLATES_MERGE)->EnableWindow(m_fileList && marked);
    GetDlgItem(IDC_FILE_TEMPLATES_DATABASE)->EnableWindow(m_pShown != m_pReports);
    GetDlgItem(IDC_FILE_TEMPLATES_SELECT_ALL)->EnableWindow(m_list.GetItemCount() > 0);
    GetDlgItem(IDC_FILE_TEMPLATES_CLEAR)->EnableWindow(marked);
}

int CALLBACK DlgFileTemplates::CompareTemplates(LPARAM left, LPARAM right, LPARAM infoParam)
{
    const auto* info = reinterpret_cast<const ListSortInfo*>(infoParam);
    const auto* a = reinterpret_cast<const VReport*>(left);
    const auto* b = reinterpret_cast<const VReport*>(right);
    const int direction = info->ascending ? 1 : -1;
    switch (info->column) {
    // strcmp's result is passed against 0 so the name and type cases give ListOrder the same
    // two-value form as the style and date cases; direction -1 flips the order.
    case ftd::colName: return ListOrder(std::strcmp(a->GetName(), b->GetName()), 0, direction);
    case ftd::colType: return ListOrder(std::strcmp(a->GetTypeName(), b->GetTypeName()), 0, direction);
    case ftd::colStyle:
        // The style column orders by kOutputKindRank rather than by the shown style name; the
        // output kind is used directly as the table index.
        return ListOrder(ftd::kOutputKindRank[a->GetOutputKind()], ftd::kOutputKindRank[b->GetOutputKind()], direction);
    case ftd::colCreated: return ListOrder(a->GetCreated(), b->GetCreated(), direction);
    default: return 0;
    }
}

void DlgFileTemplates::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    const auto* report = reinterpret_cast<const VReport*>(info->item.lParam);
    // Rows are inserted with callback text, so every cell is asked for here; requests without
    // LVIF_TEXT or without a template are left untouched.
    if (!(info->item.mask & LVIF_TEXT) || !report)
        return;
    CString text;
    switch (info->item.iSubItem) {
    case ftd::colName: text = report->GetName(); break;
    case ftd::colType: text = report->GetTypeName(); break;
    case ftd::colStyle: text = VSubReportDbReports::OutputKindName(report->GetOutputKind()); break;
    case ftd::colCreated:
        // With no settings object the date is formatted with a null format string.
        text = report->GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr);
        break;
    default: break;
    }
    // pszText is read after this handler returns, so the local CString is not handed over
    // directly; the pointer comes from KeepDisplayText instead.
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgFileTemplates::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(pNMHDR));
}

// A template the database has under its name already cannot be marked for the merge.
void DlgFileTemplates::OnTicking(NMHDR* pNMHDR, LRESULT* pResult)
{
    // A nonzero result refuses the tick; a row without a template is let through.
    const auto* report = reinterpret_cast<const VReport*>(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->lParam);
    *pResult = report && CannotMerge(*report) ? 1 : 0;
}

void DlgFileTemplates::OnTicked(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    UpdateStatus();
    EnableButtons();
}

void DlgFileTemplates::OnHeaderClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* click = reinterpret_cast<NMHEADER*>(pNMHDR);
    // Only clicks with the left mouse button (iButton 0) change the sort; the new state is stored
    // only on OK.
    if (click->iButton != 0)
        return;
    m_sort.Click(click->iItem);
    m_list.SortItems(CompareTemplates, &m_sort);
}

void DlgFileTemplates::MarkAll(BYTE mark)
{
    if (m_pShown)
        for (POSITION pos = m_pShown->GetHeadPosition(); pos;) {
            VReport* report = VReportList::ReportAt(m_pShown->GetNext(pos));
            // Marking skips unlisted templates and those CannotMerge refuses, so Select all never
            // ticks a row that the tick handler would have refused; clearing sets every template
            // to 0.
            report->SetSelected(mark && VTemplateFile::IsListed(*report) && !CannotMerge(*report) ? mark : 0);
        }
    Refresh();
}

void DlgFileTemplates::OnSelectAll() { MarkAll(1); }

void DlgFileTemplates::OnClearSelection() { MarkAll(0); }

void DlgFileTemplates::OnExport()
{
    const CString path = ftd::AskForFile(FALSE, "Export report templates", this);
    if (path.IsEmpty() || !m_pShown)
        return;
    const int count = VTemplateFile::Export(*m_pShown, path);
    // A negative count from Export means nothing was written and no message is shown; the list is
    // refreshed either way.
    if (count >= 0)
        ftd::ShowTransferred(count, "exported to", path);
    // The sub-report templates written are unmarked now.
    Refresh();
}

void DlgFileTemplates::OnImport()
{
    const CString path = ftd::AskForFile(TRUE, "Import report templates", this);
    if (path.IsEmpty())
        return;
    // A file that cannot be read leaves the dialog as it was.
    auto loaded = std::make_unique<XFileList>();
    const int count = VTemplateFile::Import(path, *loaded);
    if (count < 0)
        return;
    m_source.SetText(path);
    ftd::ShowTransferred(count, "imported from", path);
    // Replacing m_fileList deletes the previously loaded templates through XFileList's destructor,
    // and m_merged starts afresh for the new file.
    m_fileList = std::move(loaded);
    m_merged.clear();
    m_pShown = m_fileList.get();
    Refresh();
}

void DlgFileTemplates::OnMerge()
{
    if (!m_fileList || !m_pReports)
        return;
    // m_merged is carried across repeated merges of the same file and cleared on each import and
    // on returning to the database; the changed flag is set only when Merge reports at least one
    // template.
    if (VTemplateFile::Merge(*m_fileList, *m_pReports, m_merged) > 0 && m_pChanged)
        *m_pChanged = 1;
    Refresh();
}

void DlgFileTemplates::ShowDatabase()
{
    // Dropping the file list deletes its templates, so m_pShown must be pointed back at the
    // database list before anything reads it again.
    m_fileList.reset();
    m_merged.clear();
    m_pShown = m_pReports;
    m_source.SetText("Current database");
    Refresh();
}

void DlgFileTemplates::OnDatabase() { ShowDatabase(); }

void DlgFileTemplates::OnOK()
{
    // Sort state and widths are saved only here, so Cancel keeps the previously stored layout.
    if (m_pValues) {
        m_pValues->SetBool(ftd::kStateKey, ftd::itemAscending, m_sort.ascending);
        m_pValues->SetInt(ftd::kStateKey, ftd::itemColumn, m_sort.column);
        m_list.SaveColumnWidths(m_pValues, ftd::kStateKey, LIST_WIDTH_KEY);
    }
    CDialog::OnOK();
}
