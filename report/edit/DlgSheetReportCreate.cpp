/*
 * Builds a two-page "Create report" property sheet. The File page lists report templates of
 * m_nType with sortable columns, and selecting one stores it through m_ppTemplate, refills the
 * combo with that template's earlier output files, and enables the file controls when the template
 * can run. The optional Entries page lists select groups of the chosen template's sport and marks
 * entries in that sport's entry list. It saves the sport's earlier marks so that they can be
 * restored if the sport changes. On OK, the File page completes the file name and the Entries page
 * records whether all entries are used.
 */
#include "report/edit/DlgSheetReportCreate.h"

#include <cstring>

#include "afx/CFile.h"
#include "app/CKiroApp.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "entryedit/DlgPageEntrySelectGroup.h"
#include "gui/afxdlg.h"
#include "log/VEntryList.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "report/engine/VReportList.h"
#include "report/engine/VReportStatistics.h"
#include "report/other/VGroupReport.h"
#include "ui/UiStringIds.h"

namespace report_create_detail {

// Width and height, in pixels, of each image in the template and group image lists.
constexpr int kImageSize = 16;
enum TemplateColumn : int { colTemplateName, colTemplateFields, colTemplateCreated, colTemplateCount };
// Image indexes into the group-state bitmap, so an active group uses the first image and an
// inactive one the second.
enum : int { imageGroupActive, imageGroupInactive };

const ListColumnInfo kTemplateColumns[] = {
    {"Name", LVCFMT_LEFT, 220, "The report template name"},
    {"Fields", LVCFMT_RIGHT, 55, "The number of data fields in the report template"},
    {"Created", LVCFMT_RIGHT, 75, "The template's create time"},
    {"Count", LVCFMT_RIGHT, 55, "Usage count"},
    {nullptr, 0, 0, nullptr},
};

// The select-group page's columns (name, count, created; its texts), in widths of their own.
const ListColumnInfo kGroupColumns[] = {
    {"Name", LVCFMT_LEFT, 240, "The select group name"},
    {"Count", LVCFMT_LEFT, 50, "Number of training entries in the group"},
    {"Created", LVCFMT_LEFT, 80, "The creation date for the group"},
    {nullptr, 0, 0, nullptr},
};

// Filter pairs for the file dialog, each a description followed by its pattern, with a double bar
// ending the list.
const char kFileFilter[] = "Report files (*.TXT)|*.txt|HTML files (*.HTM)|*.htm|Data files (*.DAT)|*.dat|"
                           "List files (*.LIS)|*.lis|All files (*.*)|*.*||";

// Without settings, the date format passed is null.
CString DateText(const VDate& date, const VSetup* setup)
{
    return date.Format(setup ? setup->GetDateFormatString().GetString() : nullptr);
}

// Both slash and backslash count as folder separators.
BOOL IsSeparator(char c) { return c == '/' || c == '\\'; }

} // namespace report_create_detail

using namespace report_create_detail;

// ==== the File page

IMPLEMENT_DYNCREATE(DlgPageReportCreateFile, CPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageReportCreateFile, CPropertyPage)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_REPORT_CREATE_TEMPLATES, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_REPORT_CREATE_TEMPLATES, OnItemChanged)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_CBN_SELCHANGE(IDC_REPORT_CREATE_FILE, OnFileSelChange)
    ON_CBN_EDITCHANGE(IDC_REPORT_CREATE_FILE, OnFileEditChange)
    ON_BN_CLICKED(IDC_REPORT_CREATE_BROWSE, OnBrowse)
    ON_BN_CLICKED(IDC_REPORT_CREATE_CLEAR_STACK, OnClearStack)
END_MESSAGE_MAP()

DlgPageReportCreateFile::DlgPageReportCreateFile() : CPropertyPage(IDD_REPORT_CREATE_FILE) {}

void DlgPageReportCreateFile::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_CREATE_TEMPLATES, m_list);
    DDX_Control(pDX, IDC_REPORT_CREATE_FILE, m_combo);
    DDX_Control(pDX, IDC_REPORT_CREATE_STATUS, m_status);
}

BOOL DlgPageReportCreateFile::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Tested once here. Later, short names are expanded only when the report folder existed at
    // this point.
    m_bDirectoryExists = m_pSetup && CKiroApp::IsDirectory(m_pSetup->GetReportDirectory());
    m_images.Create(IDB_REPORT_TEMPLATE_KINDS, kImageSize, 0, RGB(255, 255, 255));
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    m_list.SetupColumns(kTemplateColumns, nullptr, 0, 0);
    FillTemplates();
    FillFileStack();
    EnableControls();
    return TRUE;
}

// A group report's field count is the number of templates it holds; every other report's count is
// its number of columns.
int DlgPageReportCreateFile::ItemCount(const VReport& report)
{
    if (const auto* group = dynamic_cast<const VGroupReport*>(&report))
        return group->CountTemplates();
    return report.GetColumnCount();
}

void DlgPageReportCreateFile::FillTemplates()
{
    m_list.DeleteAllItems();
    BOOL chosenListed = FALSE;
    int row = 0;
    if (m_pReports) {
        for (POSITION pos = m_pReports->GetHeadPosition(); pos;) {
            VReport* report = VReportList::ReportAt(m_pReports->GetNext(pos));
            // Templates of other types, and those flagged as sub-folders, are not listed.
            if (report->GetReportType() != m_nType || report->IsFlagSet(VReport::flagSubFolder))
                continue;
            m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, row++, LPSTR_TEXTCALLBACK, 0, 0, report->GetImageIndex(),
                              reinterpret_cast<LPARAM>(report));
            // Tracks whether the current choice is still among the listed rows.
            chosenListed = chosenListed || report == Chosen();
        }
    }
    // Each row's lParam is its VReport pointer, which CompareTemplates reads, and m_sort holds the
    // clicked column and direction.
    m_list.SortItems(CompareTemplates, &m_sort);
    // A choice that is not listed (wrong type, or in a sub-folder) is dropped, so the page never
    // keeps a template the user cannot see.
    if (m_ppTemplate && !chosenListed)
        *m_ppTemplate = nullptr;
    if (Chosen())
        m_list.SelectItemByData(Chosen());
    CString text;
    // The count is of listed rows, not of all reports in the list.
    text.Format("%d report template(s)", row);
    m_status.SetText(text);
}

int CALLBACK DlgPageReportCreateFile::CompareTemplates(LPARAM left, LPARAM right, LPARAM infoParam)
{
    const auto* info = reinterpret_cast<const ListSortInfo*>(infoParam);
    const auto* a = reinterpret_cast<const VReport*>(left);
    const auto* b = reinterpret_cast<const VReport*>(right);
    // A direction of -1 reverses every comparison for a descending sort.
    const int direction = info->ascending ? 1 : -1;
    switch (info->column) {
    // The strcmp result is compared against zero, so the name column sorts by strcmp's sign.
    case colTemplateName: return ListOrder(std::strcmp(a->GetName(), b->GetName()), 0, direction);
    case colTemplateFields: return ListOrder(ItemCount(*a), ItemCount(*b), direction);
    case colTemplateCreated: return ListOrder(a->GetCreated(), b->GetCreated(), direction);
    case colTemplateCount: return ListOrder(a->GetUsageCount(), b->GetUsageCount(), direction);
    default: return 0;
    }
}

void DlgPageReportCreateFile::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    // lParam is the row's report pointer, as set by FillTemplates.
    const auto* report = reinterpret_cast<const VReport*>(info->item.lParam);
    if (!(info->item.mask & LVIF_TEXT) || !report)
        return;
    CString text;
    switch (info->item.iSubItem) {
    case colTemplateName: text = report->GetName(); break;
    case colTemplateFields: text.Format("%d", ItemCount(*report)); break;
    case colTemplateCreated: text = DateText(report->GetCreated(), m_pSetup); break;
    case colTemplateCount: text.Format("%u", (unsigned)report->GetUsageCount()); break;
    default: break;
    }
    // The text is passed through KeepDisplayText rather than pointed at the local CString, which
    // is freed on return.
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgPageReportCreateFile::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    m_list.TrackSelection(change);
    // Only a row becoming selected counts. Losing a selection leaves the chosen template as it
    // was.
    if (m_list.IsSelecting() || !(change->uChanged & LVIF_STATE) || !(change->uNewState & LVIS_SELECTED))
        return;
    // The choice is written straight into the caller's pointer, so the Entries page and the caller
    // see it without a separate apply step.
    if (m_ppTemplate)
        *m_ppTemplate = reinterpret_cast<VReport*>(change->lParam);
    FillFileStack();
    EnableControls();
}

void DlgPageReportCreateFile::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_sort.Click(reinterpret_cast<const NMHEADER*>(header)->iItem);
    m_list.SortItems(CompareTemplates, &m_sort);
}

// Rebuilds the combo's drop-down from the chosen template's stored output files. Entries that
// GetOutputFile fails to return are skipped.
void DlgPageReportCreateFile::FillFileStack()
{
    // The edit keeps what the user typed; only the list is the template's.
    CString typed;
    // ResetContent also clears the combo's edit text, so the typed name is read first and put back
    // afterwards.
    m_combo.GetWindowText(typed);
    m_combo.ResetContent();
    if (const VReport* report = Chosen()) {
        CString name;
        for (int n = 0; n < report->GetOutputFileCount(); ++n)
            if (report->GetOutputFile(n, name))
                m_combo.AddString(name);
    }
    m_combo.SetWindowText(typed);
    CString text;
    text.Format("%d file(s)", m_combo.GetCount());
    SetDlgItemText(IDC_REPORT_CREATE_FILE_COUNT, text);
    // A new list resets this flag, so View stays off until the user picks or types a name.
    m_bNameGiven = FALSE;
}

BOOL DlgPageReportCreateFile::IsUsable() const
{
    const VReport* report = Chosen();
    if (!report)
        return FALSE;
    const int type = report->GetReportType();
    // These two need no data items of their own; their flag 1 makes them ready to run.
    if (type == VReportStatistics::kReportType || type == VReport::typeGroup)
        return report->IsFlagSet(VReport::flagViewFile);
    // Any other template needs at least one column (or, for a group, one contained template) to be
    // usable.
    return ItemCount(*report) > 0;
}

void DlgPageReportCreateFile::EnableControls()
{
    const BOOL usable = IsUsable();
    m_combo.EnableWindow(usable);
    GetDlgItem(IDC_REPORT_CREATE_BROWSE)->EnableWindow(usable);
    // Clear is also off when the template has no stored output files.
    GetDlgItem(IDC_REPORT_CREATE_CLEAR_STACK)->EnableWindow(usable && m_combo.GetCount() > 0);
    // View starts checked only when the template is usable and its view flag is set.
    CheckDlgButton(IDC_REPORT_CREATE_VIEW,
                   usable && Chosen()->IsFlagSet(VReport::flagViewFile) ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_REPORT_CREATE_VIEW)->EnableWindow(m_bNameGiven);
}

void DlgPageReportCreateFile::OnFileSelChange()
{
    m_bNameGiven = TRUE;
    GetDlgItem(IDC_REPORT_CREATE_VIEW)->EnableWindow(TRUE);
}

// Expands a two-character name into the report folder: "r1" with folder "D:\rep\" gives
// "D:\rep\r1". Names of any other length, names starting with a separator, and drive names like
// "C:" are left alone.
BOOL DlgPageReportCreateFile::ExpandShortName(const CString& typed, const CString& directory, CString& expanded)
{
    if (typed.CharCount() != 2 || IsSeparator(typed[0]) || typed.CharMid(1, 1) == ":")
        return FALSE;
    expanded = directory;
    // The settings keep the folder with its separator; one that lacks it still gets a file in it.
    if (!expanded.IsEmpty() && !IsSeparator(expanded[expanded.GetLength() - 1]))
        expanded += "/";
    // Because only exactly two characters trigger this, the expansion happens once, when the
    // second character is typed, and typing then goes on after the folder.
    expanded += typed;
    return TRUE;
}

void DlgPageReportCreateFile::OnFileEditChange() { HandleTypedName(); }

void DlgPageReportCreateFile::HandleTypedName()
{
    CString typed;
    m_combo.GetWindowText(typed);
    // Clearing the text does not reset the flag; only FillFileStack does.
    if (!typed.IsEmpty())
        m_bNameGiven = TRUE;
    CString expanded;
    // m_pSetup is dereferenced only after m_bDirectoryExists, which can be TRUE only with a setup.
    if (m_bDirectoryExists && ExpandShortName(typed, m_pSetup->GetReportDirectory(), expanded)) {
        m_combo.SetWindowText(expanded);
        // The caret goes to the end so that typing continues after the expanded name.
        m_combo.SetEditSel(expanded.GetLength(), expanded.GetLength());
    }
    GetDlgItem(IDC_REPORT_CREATE_VIEW)->EnableWindow(m_bNameGiven);
}

void DlgPageReportCreateFile::OnBrowse()
{
    const VReport* report = Chosen();
    if (!report || !m_pSetup)
        return;
    // The dialog adds the output kind's default extension when the user types a name without one.
    const CString extension = m_pSetup->GetFileExtension(report->GetOutputKind());
    // The report writes the chosen file: a template that appends adds to it, any other replaces it
    // and is asked about first.
    DWORD flags = OFN_HIDEREADONLY | OFN_CREATEPROMPT | OFN_LONGNAMES;
    if (!report->IsFlagSet(VReport::flagAppend))
        flags |= OFN_OVERWRITEPROMPT;
    CFileDialog dialog(FALSE, extension, nullptr, flags, kFileFilter, this);
    dialog.m_ofn.lpstrTitle = "Report file browser";
    const CString folder = m_pSetup->GetReportDirectory();
    // The folder string is held in a local that outlives DoModal, because the dialog keeps only
    // the pointer.
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return;
    m_combo.SetWindowText(dialog.GetPathName());
    // A browsed path is treated like a typed one, so the name counts as given and the View box is
    // enabled.
    HandleTypedName();
}

// Deletes the template's stored output files themselves, not just the combo's entries.
void DlgPageReportCreateFile::OnClearStack()
{
    if (VReport* report = Chosen())
        report->ClearOutputFiles();
    FillFileStack();
    EnableControls();
}

// Refuses to leave the page without a chosen template, or without a file name unless the template
// type is a group. Focus goes to the control that needs input.
BOOL DlgPageReportCreateFile::OnKillActive()
{
    if (!Chosen()) {
        KiroApp().MessageBox1(IDS_REPORT_CREATE_AT_LEAST_ONE, "report template", MB_ICONWARNING);
        m_list.SetFocus();
        return FALSE;
    }
    CString name;
    m_combo.GetWindowText(name);
    if (name.IsEmpty() && m_nType != VReport::typeGroup) {
        KiroApp().MessageBox1(IDS_ARGUMENT_MISSING, "filename", MB_ICONWARNING);
        m_combo.SetFocus();
        return FALSE;
    }
    // The raw name and the View state are kept for the caller; OnOK completes the name later.
    m_strFile = name;
    m_bViewFile = IsDlgButtonChecked(IDC_REPORT_CREATE_VIEW) == BST_CHECKED;
    return CPropertyPage::OnKillActive();
}

// Adds the output kind's extension when the option is set and the file part has no dot: with
// extension "txt", "C:/my.dir/out" becomes "C:/my.dir/out.txt", while "out.csv" is kept. An
// existing non-empty file that is not a folder is returned as its full path. Otherwise a warning
// is logged and the name is returned as built, empty included.
CString DlgPageReportCreateFile::CompleteFileName(const CString& name, const VSetup& setup, int outputKind)
{
    CString file = name;
    // The extension goes to a file name without one: a dot in a folder's name does not count.
    if (setup.IsOption(VSetup::OptAddDefaultExtension) && !file.IsEmpty() &&
        AfxPathFileName(AfxPathNormalize(file)).Find('.') < 0) {
        const CString& extension = setup.GetFileExtension(outputKind);
        if (!extension.IsEmpty())
            file += "." + extension;
    }
    CFileStatus status;
    if (!file.IsEmpty() && CFile::GetStatus(file, status) && !(status.m_attribute & CFile::directory) &&
        status.m_size > 0)
        return status.m_szFullName;
    KiroApp().LogResource(LOG_WARNING, IDS_REPORT_CREATE_NO_OBJECT, "file");
    return file;
}

void DlgPageReportCreateFile::OnOK()
{
    // Without a chosen template or settings, the name stays as it was typed.
    if (const VReport* report = Chosen(); report && m_pSetup)
        m_strFile = CompleteFileName(m_strFile, *m_pSetup, report->GetOutputKind());
    CPropertyPage::OnOK();
}

// ==== the Entries page

IMPLEMENT_DYNCREATE(DlgPageReportCreateEntries, CPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageReportCreateEntries, CPropertyPage)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_REPORT_CREATE_GROUPS, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_REPORT_CREATE_GROUPS, OnItemChanged)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_BN_CLICKED(IDC_REPORT_CREATE_SELECT, OnSelectEntries)
    ON_BN_CLICKED(IDC_REPORT_CREATE_SELECT_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_REPORT_CREATE_TEMPLATE_DEFAULT, OnTemplateDefault)
END_MESSAGE_MAP()

DlgPageReportCreateEntries::DlgPageReportCreateEntries() : CPropertyPage(IDD_REPORT_CREATE_ENTRIES) {}

void DlgPageReportCreateEntries::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_CREATE_GROUPS, m_list);
    DDX_Control(pDX, IDC_REPORT_CREATE_STATUS, m_status);
}

BOOL DlgPageReportCreateEntries::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_images.Create(IDB_REPORT_GROUP_STATES, kImageSize, 0, RGB(255, 255, 255));
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    m_list.SetupColumns(kGroupColumns, nullptr, 0, 0);
    // The status text is underlined and drawn in the highlight-text colour.
    m_status.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    return TRUE;
}

// Only sports 1 to 14 have an entry list here. Any other sport, or no lists at all, yields null,
// and the callers then skip marking.
VEntryList* DlgPageReportCreateEntries::SportEntries() const
{
    return m_pEntryLists && m_nSport > 0 && m_nSport < 15 ? m_pEntryLists[m_nSport] : nullptr;
}

BOOL DlgPageReportCreateEntries::OnSetActive()
{
    const VReport* report = Chosen();
    // A user-sport template knows which of the user sports it reports on; the caller's sport
    // names only the first of them.
    const int templateSport = report ? report->GetSportType() : 0;
    // The template's own sport wins; a template whose sport is 0 uses the caller's sport.
    m_nSport = templateSport ? templateSport : m_nCallerSport;
    // Runs before the groups are filled, so switching sports restores the old sport's marks and
    // saves the new one's.
    SaveMarks();
    {
        CWaitCursor wait;
        FillGroups();
    }
    UpdateButtons();
    UpdateStatus();
    // The template's default group is applied on first showing and whenever the template has
    // changed. A group picked for the same template survives a return to the page.
    if (report && !(m_pGroup && report->GetID() == m_wDefaultApplied)) {
        ApplyTemplateDefault();
        m_wDefaultApplied = report->GetID();
    }
    return CPropertyPage::OnSetActive();
}

// Does nothing when the sport has not changed or there is no array for saved IDs. Otherwise it may
// restore the earlier sport's marks, saves the new sport's current marks (or clears the array when
// that sport has no list), and starts it as unchanged.
void DlgPageReportCreateEntries::SaveMarks()
{
    if (m_nSport == m_nSavedSport || !m_pSavedIds)
        return;
    // The earlier sport gets back what it had before this page changed it.
    if (m_bMarksChanged && m_nSavedSport > 0 && m_pEntryLists && m_pEntryLists[m_nSavedSport])
        m_pEntryLists[m_nSavedSport]->SelectByIDs(*m_pSavedIds);
    if (VEntryList* entries = SportEntries())
        entries->GetSelectedIDs(*m_pSavedIds, FALSE, 0);
    else
        m_pSavedIds->RemoveAll();
    m_nSavedSport = m_nSport;
    m_bMarksChanged = FALSE;
}

// Compares the current marks of the sport with the saved IDs element by element, in order. A
// different length, or any differing ID, counts as changed.
void DlgPageReportCreateEntries::UpdateMarksChanged()
{
    VEntryList* entries = SportEntries();
    if (!entries || !m_pSavedIds)
        return;
    CWordArray marked;
    entries->GetSelectedIDs(marked, FALSE, 0);
    BOOL differ = marked.GetSize() != m_pSavedIds->GetSize();
    for (INT_PTR i = 0; !differ && i < marked.GetSize(); ++i)
        differ = marked[i] != (*m_pSavedIds)[i];
    m_bMarksChanged = differ;
}

// Lists the select groups of m_nSport, with images showing whether each is active, and drops the
// chosen group when it is not among them.
void DlgPageReportCreateEntries::FillGroups()
{
    m_list.DeleteAllItems();
    BOOL chosenListed = FALSE;
    int row = 0;
    if (m_pSelectList) {
        for (POSITION pos = m_pSelectList->GetHeadPosition(); pos;) {
            VSelectGroup* group = VSelectList::GroupAt(m_pSelectList->GetNext(pos));
            if (group->GetSportType() != m_nSport)
                continue;
            const int image = group->TestFlag(VSelectGroup::flagActive) ? imageGroupActive : imageGroupInactive;
            m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, row++, LPSTR_TEXTCALLBACK, 0, 0, image,
                              reinterpret_cast<LPARAM>(group));
            chosenListed = chosenListed || group == m_pGroup;
        }
    }
    // Sorting and cell texts use the select-group page's shared comparison and text helpers, with
    // m_sort holding this page's column and direction.
    m_list.SortItems(DlgPageEntrySelectGroup::CompareSelectGroups, &m_sort);
    if (!chosenListed)
        m_pGroup = nullptr;
    if (m_pGroup)
        m_list.SelectItemByData(m_pGroup);
}

void DlgPageReportCreateEntries::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* group = reinterpret_cast<const VSelectGroup*>(info->item.lParam);
    if (!(info->item.mask & LVIF_TEXT) || !group)
        return;
    info->item.pszText =
        m_list.KeepDisplayText(DlgPageEntrySelectGroup::SelectGroupText(*group, info->item.iSubItem, m_pSetup));
}

void DlgPageReportCreateEntries::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_sort.Click(reinterpret_cast<const NMHEADER*>(header)->iItem);
    m_list.SortItems(DlgPageEntrySelectGroup::CompareSelectGroups, &m_sort);
}

void DlgPageReportCreateEntries::UpdateStatus()
{
    const VEntryList* entries = SportEntries();
    int count = 0;
    // With "select all" checked, the count is every entry of the sport; otherwise it is the
    // entries currently marked.
    if (entries)
        count = IsDlgButtonChecked(IDC_REPORT_CREATE_SELECT_ALL) == BST_CHECKED ? (int)entries->GetCount()
                                                                               : entries->CountSelected(TRUE);
    CString text;
    text.Format("%d selected", count);
    m_status.SetText(text);
}

void DlgPageReportCreateEntries::UpdateButtons()
{
    // With "select all" checked, the select button and the group list are disabled, since every
    // entry is used anyway.
    const BOOL all = IsDlgButtonChecked(IDC_REPORT_CREATE_SELECT_ALL) == BST_CHECKED;
    GetDlgItem(IDC_REPORT_CREATE_SELECT)->EnableWindow(!all);
    m_list.EnableWindow(!all);
    const VReport* report = Chosen();
    // Using the template's default group is offered only when a group is chosen and it differs
    // from the template's own.
    GetDlgItem(IDC_REPORT_CREATE_TEMPLATE_DEFAULT)
        ->EnableWindow(report && m_pGroup && m_pGroup->GetID() != report->GetSelectGroup());
}

void DlgPageReportCreateEntries::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    m_list.TrackSelection(change);
    if (m_list.IsSelecting() || !(change->uChanged & LVIF_STATE) || !(change->uNewState & LVIS_SELECTED))
        return;
    // Only a row becoming selected counts, and its lParam is the group pointer stored by
    // FillGroups.
    m_pGroup = reinterpret_cast<VSelectGroup*>(change->lParam);
    // Picking a group marks that group's members in the sport's entry list.
    if (VEntryList* entries = SportEntries())
        m_pGroup->SelectMembers(*entries, FALSE);
    m_bChosenByUser = TRUE;
    // The marks are compared with the saved ones, so OnOK and SaveMarks know whether the sport's
    // marks need restoring.
    UpdateMarksChanged();
    UpdateButtons();
    UpdateStatus();
}

void DlgPageReportCreateEntries::OnSelectEntries()
{
    const VReport* report = Chosen();
    if (!m_pSelectEntries || !report)
        return;
    // The caller's selection dialog edits the marks of the sport's entries directly, and only IDOK
    // counts as a change.
    if (m_pSelectEntries(m_pDocument, m_nSport, TRUE) == IDOK) {
        m_bChosenByUser = TRUE;
        UpdateMarksChanged();
        UpdateStatus();
    }
}

// The checkbox itself holds the state, so toggling it only refreshes the enabled controls and the
// count.
void DlgPageReportCreateEntries::OnSelectAll()
{
    UpdateButtons();
    UpdateStatus();
}

void DlgPageReportCreateEntries::OnTemplateDefault() { ApplyTemplateDefault(); }

// Marks the members of the chosen template's default select group and selects that group's row.
// Nothing happens when the group or the sport's entry list is missing.
void DlgPageReportCreateEntries::ApplyTemplateDefault()
{
    const VReport* report = Chosen();
    if (!report || !m_pSelectList)
        return;
    CWaitCursor wait;
    VSelectGroup* group = m_pSelectList->GetByID(report->GetSelectGroup());
    VEntryList* entries = SportEntries();
    if (!group || !entries)
        return;
    group->SelectMembers(*entries, FALSE);
    // Unlike a group picked by the user, this choice is flagged as the template's default.
    m_bChosenByUser = FALSE;
    UpdateMarksChanged();
    m_pGroup = group;
    m_list.SelectItemByData(group);
    UpdateButtons();
    UpdateStatus();
}

void DlgPageReportCreateEntries::OnOK()
{
    // A template of another sport was chosen after this page last showed: the sport it left
    // marked gets its marks back, and the saved ids become the new sport's.
    const VReport* report = Chosen();
    // A template of sport 0 keeps the current sport, and so does one whose sport is already the
    // saved one.
    if (report && report->GetSportType() && report->GetSportType() != m_nSavedSport) {
        m_nSport = report->GetSportType();
        SaveMarks();
        m_pGroup = nullptr;
    }
    m_bSelectAll = IsDlgButtonChecked(IDC_REPORT_CREATE_SELECT_ALL) == BST_CHECKED;
    // Using all entries marks every entry of the sport, counts as the user's own choice, and
    // clears the group.
    if (m_bSelectAll) {
        if (VEntryList* entries = SportEntries())
            entries->SelectAll(TRUE);
        m_bChosenByUser = TRUE;
        m_bMarksChanged = TRUE;
        m_pGroup = nullptr;
    }
    CPropertyPage::OnOK();
}

// ==== the sheet

IMPLEMENT_DYNAMIC(DlgSheetReportCreate, CKiroPropertySheet)

DlgSheetReportCreate::DlgSheetReportCreate(BOOL withEntries, CWnd* parent, UINT firstPage)
    : CKiroPropertySheet("Create report", parent, firstPage)
{
    AddPage(&m_pageFile);
    // Without entries, the sheet shows only the File page.
    if (withEntries)
        AddPage(&m_pageEntries);
    // The sheet has no Apply button, and its help flag is cleared.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
}

BOOL DlgSheetReportCreate::OnInitDialog()
{
    // Stacked tabs are turned off before the base class's initialisation runs.
    EnableStackedTabs(FALSE);
    const BOOL result = CKiroPropertySheet::OnInitDialog();
    // A negative report type leaves the caption as "Create report"; otherwise the type's name is
    // appended.
    if (m_nReportType >= 0) {
        CString caption;
        GetWindowText(caption);
        SetWindowText(caption + ": " + VReport::GetTypeNameById(m_nReportType));
    }
    // The tab font is set only when CreateTabFont succeeds; m_fontTab is a member, so it outlives
    // the tab control's use of it.
    if (CreateTabFont(m_fontTab))
        GetTabControl()->SetFont(&m_fontTab);
    return result;
}
