/*
 * Backs the file and layout page of the report template editor: output style, page and line
 * layout, header boxes, sort order, select group, folder and units of one template. OnSetActive
 * copies the template into the controls, and OnKillActive checks the name and custom sort and
 * writes the controls back. The style combo is the exception and sets the template's style flags
 * at once. Enabled states follow the style through ApplyStyleStates and the include-all box
 * through ApplyIncludeAll. The sort, HTML and units dialogs write into the template only on OK,
 * and new select groups come from the m_pNewSelectGroup callback.
 */
#include "report/edit/DlgPageReportFile.h"

#include <iterator>

#include "document/CKiroDoc.h"
#include "app/DlgMeasuring.h"
#include "core/KiroServices.h"
#include "gui/afxcmn.h"
#include "log/VRuleSet.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "report/edit/DlgDefaultReport.h"
#include "report/edit/DlgReportPageEscSequence.h"
#include "report/edit/DlgSortCriteria.h"
#include "report/edit/ReportPageIds.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VReportList.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNCREATE(DlgPageReportFile, CKiroPropertyPage)

namespace report_page_detail {

// Every control that only text output uses; in delimited style they are all disabled.
const UINT kTextStyleControls[] = {
    IDC_TEMPLATE_LEFT_LABEL,  IDC_TEMPLATE_LEFT,          IDC_TEMPLATE_LEFT_SPIN,    IDC_TEMPLATE_LENGTH_LABEL,
    IDC_TEMPLATE_LENGTH,      IDC_TEMPLATE_LENGTH_SPIN,   IDC_TEMPLATE_LINES_LABEL,  IDC_TEMPLATE_LINES,
    IDC_TEMPLATE_LINES_SPIN,  IDC_TEMPLATE_TOP_LABEL,     IDC_TEMPLATE_TOP,          IDC_TEMPLATE_TOP_SPIN,
    IDC_TEMPLATE_PAGE_ESCAPE, IDC_TEMPLATE_DATABASE_NAME, IDC_TEMPLATE_TEMPLATE_NAME, IDC_TEMPLATE_CREATE_TIME,
    IDC_TEMPLATE_AUTHOR,      IDC_TEMPLATE_MIN_AVG_MAX,   IDC_TEMPLATE_APPEND,       IDC_TEMPLATE_VIEW,
    IDC_TEMPLATE_HTML_SETUP};
// Select group controls: enabled only while include all entries is off, and disabled for good for
// reports with neither a sport nor a record type.
const UINT kGroupControls[] = {IDC_TEMPLATE_GROUP_LABEL, IDC_TEMPLATE_GROUPS, IDC_TEMPLATE_NEW_GROUP};

// The header boxes and their flags, as shown and stored (the min/avg/max box apart).
const struct {
    UINT id;
    int flag;
} kHeaderBoxes[] = {
    {IDC_TEMPLATE_TEMPLATE_NAME, VReport::flagTemplateName},
    {IDC_TEMPLATE_DATABASE_NAME, VReport::flagDatabaseName},
    {IDC_TEMPLATE_CREATE_TIME, VReport::flagCreateTime},
    {IDC_TEMPLATE_AUTHOR, VReport::flagAuthor},
    {IDC_TEMPLATE_GENERATION_TIME, VReport::flagGenerationTime},
};

// Linear membership test used for the type lists below and in OnInitDialog.
bool IsTypeOneOf(int type, std::initializer_list<int> types)
{
    for (int t : types)
        if (t == type)
            return true;
    return false;
}

// The short entry reports, which offer delimited text.
bool IsShortEntryReport(int type) { return IsTypeOneOf(type, {5, 8, 10, 12}); }

// The sport of the colouring rules of the types that have them; 0 for the others.
int RuleSportOf(int type)
{
    // A result of 0 tells OnHtmlSetup that the type offers no colouring rules.
    switch (type) {
    case 5: return 1;
    case 8: return 2;
    case 10: return 3;
    case 12: return 4;
    case 34: return 5;
    default: return 0;
    }
}

// Record report types map to the record kind of their select groups. Every other type gets
// groupAny, which FillSelectGroups and OnNewSelectGroup treat as sport or plain groups.
int RecordKindOf(int type)
{
    switch (type) {
    case VReport::typeFitness: return VReportList::groupFitness;
    case VReport::typeGeneralMaintenance: return VReportList::groupMaintenance;
    case VReport::typeAccounting: return VReportList::groupAccount;
    case VReport::typeGeneralNote: return VReportList::groupGeneralNote;
    default: return VReportList::groupAny;
    }
}

// Sets at most one of the three style flags, and none for paged style, so StyleOf reads the same
// style back.
void SetFlags(VReport& report, int style)
{
    report.SetFlag(VReport::flagContinuous, style == DlgPageReportFile::styleContinuous);
    report.SetFlag(VReport::flagHtml, style == DlgPageReportFile::styleHtml);
    report.SetFlag(VReport::flagDelimited, style == DlgPageReportFile::styleDelimited);
}

} // namespace report_page_detail

using namespace report_page_detail;

// ON_CONTROL_RANGE routes every id from ascending to custom to OnSortKind.
BEGIN_MESSAGE_MAP(DlgPageReportFile, CKiroPropertyPage)
    ON_CBN_SELCHANGE(IDC_TEMPLATE_STYLE, OnStyleChanged)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_TEMPLATE_ASCENDING, IDC_TEMPLATE_CUSTOM, OnSortKind)
    ON_BN_CLICKED(IDC_TEMPLATE_SORTING, OnSorting)
    ON_BN_CLICKED(IDC_TEMPLATE_NEW_GROUP, OnNewSelectGroup)
    ON_BN_CLICKED(IDC_TEMPLATE_ALL_ENTRIES, OnIncludeAll)
    ON_BN_CLICKED(IDC_TEMPLATE_HTML_SETUP, OnHtmlSetup)
    ON_BN_CLICKED(IDC_TEMPLATE_PAGE_ESCAPE, OnPageEscape)
    ON_BN_CLICKED(IDC_TEMPLATE_UNITS, OnUnits)
    ON_BN_CLICKED(IDC_TEMPLATE_INFO, OnInfo)
END_MESSAGE_MAP()

DlgPageReportFile::DlgPageReportFile()
    : CKiroPropertyPage(IDD_REPORT_PAGE_FILE), m_pNewSelectGroup(&CKiroDoc::AskNewSelectGroup),
      m_pEditRules(&CKiroDoc::EditRules)
{
}

// Continuous wins over HTML, and both win over delimited; with none of the flags set the style is
// paged. OnInitDialog uses the result directly as the style combo's index.
int DlgPageReportFile::StyleOf(const VReport& report)
{
    if (report.IsFlagSet(VReport::flagContinuous))
        return styleContinuous;
    if (report.IsFlagSet(VReport::flagHtml))
        return styleHtml;
    return report.IsFlagSet(VReport::flagDelimited) ? styleDelimited : stylePaged;
}

// A report that is already delimited keeps the choice even when its type is not a short entry
// report.
BOOL DlgPageReportFile::OffersDelimited(const VReport& report)
{
    return IsShortEntryReport(report.GetReportType()) || report.IsFlagSet(VReport::flagDelimited);
}

// nullptr for full reports and for reports that are not column reports, so the separator and
// leading header are only handled for plain column reports.
VColumnReport* DlgPageReportFile::PlainColumnReport() const
{
    auto* columns = dynamic_cast<VColumnReport*>(m_pReport);
    return columns && !columns->IsFullReport() ? columns : nullptr;
}

void DlgPageReportFile::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEMPLATE_STYLE, m_style);
    DDX_Control(pDX, IDC_TEMPLATE_GROUPS, m_groups);
    m_layout.Bind(pDX);
}

BOOL DlgPageReportFile::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    // The box's own label is saved, because delimited style relabels it and ApplyStyleStates puts
    // this text back.
    GetDlgItemText(IDC_TEMPLATE_PAGE_NUMBERS, m_strPageNumbers);
    m_help.Attach(this, GetTemplateId());
    // The info button gets its bitmaps only when the dialog has that control.
    if (m_info.SubclassDlgItem(IDC_TEMPLATE_INFO, this)) {
        m_info.LoadBitmaps(IDB_INFO_UP, IDB_INFO_DOWN, IDB_INFO_FOCUS);
        m_info.SizeToContent();
    }

    m_folder.CreateFromCombo(IDC_TEMPLATE_FOLDER, this);
    m_folder.SetItemData(m_folder.AddString("<none>"), 0);
    if (m_pReport && m_pReport->GetFolderId() == 0)
        m_folder.SelectString("<none>");
    m_nFolders = m_pReport ? AddSubFolders(0, CString()) : 0;
    if (m_nFolders == 0) {
        GetDlgItem(IDC_TEMPLATE_FOLDER_LABEL)->EnableWindow(FALSE);
        m_folder.EnableWindow(FALSE);
    }
    // The drop-down is at least 200 wide: twice the larger of its own width and 100.
    m_groups.SetDroppedWidth(2 * std::max(m_groups.GetDroppedWidth(), 100));

    const int type = m_pReport ? m_pReport->GetReportType() : VReport::typeNone;
    // Custom sort is offered only when the sheet allows a sort order and the type is one of these.
    if (m_bSortOrder && IsTypeOneOf(type, {5, 8, 10, 12, 4, 7, 9, 11}))
        GetDlgItem(IDC_TEMPLATE_CUSTOM)->EnableWindow(TRUE);

    // The fourth style, delimited, is only listed when OffersDelimited holds; item i carries style
    // i as data.
    const int styles = m_pReport && OffersDelimited(*m_pReport) ? 4 : 3;
    for (int i = 0; i < styles; ++i)
        m_style.SetItemData(m_style.AddString(ReportLayoutEdits::kStyleNames[i]), (DWORD_PTR)i);
    if (m_pReport)
        m_style.SetCurSel(StyleOf(*m_pReport));

    m_layout.SetUp(this);

    const bool recordReport = IsTypeOneOf(type, {VReport::typeFitness, VReport::typeGeneralMaintenance,
                                             VReport::typeAccounting, VReport::typeGeneralNote});
    // Reports with a sport or a record type get select groups. For record reports the all entries
    // box is disabled and m_bIncludeAll cleared.
    if (m_nSport != 0 || recordReport) {
        FillSelectGroups();
        ApplyIncludeAll();
        if (recordReport) {
            m_bIncludeAll = FALSE;
            GetDlgItem(IDC_TEMPLATE_ALL_ENTRIES)->EnableWindow(FALSE);
        }
    } else {
        for (UINT id : kGroupControls)
            GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(IDC_TEMPLATE_ALL_ENTRIES)->EnableWindow(FALSE);
    }
    // Min/avg/max and the sort order controls follow what the sheet allows.
    GetDlgItem(IDC_TEMPLATE_MIN_AVG_MAX)->EnableWindow(m_bMinAvgMax);
    for (UINT id : {IDC_TEMPLATE_SORT_GROUP, IDC_TEMPLATE_ASCENDING, IDC_TEMPLATE_DESCENDING})
        GetDlgItem(id)->EnableWindow(m_bSortOrder);
    ShowUnitsLabel();
    return TRUE;
}

// Adds, depth first, the folders of the template's type whose parent is parentId, each under its
// path joined by '/'. A folder Summer under the top-level folder Year appears as "Year/Summer".
// Returns the count over all levels. The template itself is skipped, so it cannot become its own
// folder.
int DlgPageReportFile::AddSubFolders(WORD parentId, const CString& parentPath)
{
    if (!m_pReportList)
        return 0;
    int count = 0;
    for (POSITION pos = m_pReportList->GetHeadPosition(); pos;) {
        const VReport* folder = VReportList::ReportAt(m_pReportList->GetNext(pos));
        if (!folder || folder->GetReportType() != m_pReport->GetReportType() ||
            !folder->IsFlagSet(VReport::flagSubFolder) || folder->GetFolderId() != parentId || folder == m_pReport)
            continue;
        CString path = folder->GetName();
        if (parentId != 0)
            path.Format("%s/%s", (LPCTSTR)parentPath, (LPCTSTR)folder->GetName());
        m_folder.SetItemData(m_folder.AddString(path), folder->GetID());
        ++count;
        // The template's current folder is selected when it is reached.
        if (folder->GetID() == m_pReport->GetFolderId())
            m_folder.SelectString(path);
        // A damaged list that names a folder its own parent would never end.
        if (folder->GetID() != 0 && folder->GetID() != parentId)
            count += AddSubFolders(folder->GetID(), path);
    }
    return count;
}

void DlgPageReportFile::FillSelectGroups()
{
    m_groups.ResetContent();
    const int type = m_pReport ? m_pReport->GetReportType() : VReport::typeNone;
    m_nRecordKind = RecordKindOf(type);
    m_groups.SetItemData(
        m_groups.AddString(m_nRecordKind == VReportList::groupAny ? "<none, use current selection>" : "<none>"), 0);
    if (!m_pSelectList)
        return;
    for (POSITION pos = m_pSelectList->GetHeadPosition(); pos;) {
        auto* group = dynamic_cast<VSelectGroup*>(m_pSelectList->GetNext(pos));
        if (!group)
            continue;
        bool offered;
        if (m_nSport != 0) {
            offered = group->GetSportType() == m_nSport;
        } else {
            const auto* records = dynamic_cast<const VSelectData*>(group);
            offered = records && records->GetRecordKind() == m_nRecordKind;
        }
        if (offered)
            m_groups.SetItemData(m_groups.AddString(group->GetName()), group->GetID());
    }
}

// Selects the entry whose data equals id; when none matches, the selection is left as it is.
void DlgPageReportFile::SelectGroup(WORD id)
{
    for (int i = m_groups.GetCount() - 1; i >= 0; --i) {
        if ((WORD)m_groups.GetItemData(i) == id) {
            m_groups.SetCurSel(i);
            return;
        }
    }
}

void DlgPageReportFile::ApplyIncludeAll()
{
    // Reads the check box rather than the template flag, so the state follows the click.
    m_bIncludeAll = IsDlgButtonChecked(IDC_TEMPLATE_ALL_ENTRIES) == BST_CHECKED;
    for (UINT id : kGroupControls)
        GetDlgItem(id)->EnableWindow(!m_bIncludeAll);
}

void DlgPageReportFile::OnIncludeAll() { ApplyIncludeAll(); }

// The template is shown again on every activation; without a template only the base runs.
BOOL DlgPageReportFile::OnSetActive()
{
    CKiroPropertyPage::OnSetActive();
    if (!m_pReport)
        return TRUE;
    SetDlgItemText(IDC_TEMPLATE_NAME, m_pReport->GetName());
    for (const auto& box : kHeaderBoxes)
        CheckDlgButton(box.id, m_pReport->IsFlagSet(box.flag));
    CheckDlgButton(IDC_TEMPLATE_PAGE_NUMBERS, m_pReport->IsFlagSet(VReport::flagPageNumbers));
    CheckDlgButton(IDC_TEMPLATE_MIN_AVG_MAX, m_pReport->IsFlagSet(VReport::flagMinAvgMax));
    ApplyStyleStates();
    m_layout.Show(*m_pReport);
    CheckDlgButton(IDC_TEMPLATE_APPEND, m_pReport->IsFlagSet(VReport::flagAppend));
    CheckDlgButton(IDC_TEMPLATE_VIEW, m_pReport->IsFlagSet(VReport::flagViewFile));
    // Custom sort wins over ascending; with neither flag set, descending is checked.
    UINT sortKind = IDC_TEMPLATE_DESCENDING;
    if (m_pReport->IsFlagSet(VReport::flagSortCriteria))
        sortKind = IDC_TEMPLATE_CUSTOM;
    else if (m_pReport->IsFlagSet(VReport::flagAscending))
        sortKind = IDC_TEMPLATE_ASCENDING;
    CheckRadioButton(IDC_TEMPLATE_ASCENDING, IDC_TEMPLATE_CUSTOM, sortKind);
    GetDlgItem(IDC_TEMPLATE_SORTING)->EnableWindow(sortKind == IDC_TEMPLATE_CUSTOM);
    m_bIncludeAll = m_pReport->IsFlagSet(VReport::flagAllEntries);
    // The group controls are only disabled here; a cleared flag leaves them as OnInitDialog set
    // them.
    if (m_bIncludeAll) {
        CheckDlgButton(IDC_TEMPLATE_ALL_ENTRIES, BST_CHECKED);
        for (UINT id : kGroupControls)
            GetDlgItem(id)->EnableWindow(FALSE);
    }
    SelectGroup(m_pReport->GetSelectGroup());
    if (const VColumnReport* columns = PlainColumnReport())
        SetDlgItemText(IDC_TEMPLATE_SEPARATOR, columns->GetSeparator());
    // Info is off for id 0, since OnInfo looks the template up by its id in the document's list.
    GetDlgItem(IDC_TEMPLATE_INFO)->EnableWindow(m_pReport->GetID() != 0);
    return TRUE;
}

// Delimited style disables every text-only control, shows the separator and turns the page numbers
// box into a leading header box. That box is checked from the plain column report, and left
// unchecked for other reports. The other styles restore the label and the page numbers check.
// Paged controls and page escape need paged style, line controls need any style but HTML, and HTML
// setup shows only for HTML.
void DlgPageReportFile::ApplyStyleStates()
{
    const int style = StyleOf(*m_pReport);
    if (style == styleDelimited) {
        for (UINT id : kTextStyleControls)
            GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(IDC_TEMPLATE_HTML_SETUP)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_TEMPLATE_SEPARATOR_LABEL)->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_TEMPLATE_SEPARATOR)->ShowWindow(SW_SHOW);
        SetDlgItemText(IDC_TEMPLATE_PAGE_NUMBERS, "Write leading header");
        const VColumnReport* columns = PlainColumnReport();
        CheckDlgButton(IDC_TEMPLATE_PAGE_NUMBERS, columns && columns->GetLeadingHeader());
        GetDlgItem(IDC_TEMPLATE_PAGE_NUMBERS)->EnableWindow(TRUE);
        return;
    }
    for (UINT id : kTextStyleControls)
        GetDlgItem(id)->EnableWindow(id != IDC_TEMPLATE_MIN_AVG_MAX || m_bMinAvgMax);
    GetDlgItem(IDC_TEMPLATE_SEPARATOR_LABEL)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_TEMPLATE_SEPARATOR)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDC_TEMPLATE_PAGE_NUMBERS, m_strPageNumbers);
    CheckDlgButton(IDC_TEMPLATE_PAGE_NUMBERS, m_pReport->IsFlagSet(VReport::flagPageNumbers));
    for (UINT id : ReportLayoutEdits::kPagedControls)
        GetDlgItem(id)->EnableWindow(style == stylePaged);
    GetDlgItem(IDC_TEMPLATE_PAGE_ESCAPE)->EnableWindow(style == stylePaged);
    for (UINT id : ReportLayoutEdits::kLineControls)
        GetDlgItem(id)->EnableWindow(style != styleHtml);
    GetDlgItem(IDC_TEMPLATE_HTML_SETUP)->ShowWindow(style == styleHtml ? SW_SHOW : SW_HIDE);
}

void DlgPageReportFile::OnStyleChanged()
{
    // With no selection (CB_ERR) nothing changes.
    const int item = m_style.GetCurSel();
    if (!m_pReport || item == CB_ERR)
        return;
    // The template takes the style at once: the other pages and dialogs follow it.
    SetFlags(*m_pReport, (int)m_style.GetItemData(item));
    ApplyStyleStates();
}

void DlgPageReportFile::OnSortKind(UINT id) { GetDlgItem(IDC_TEMPLATE_SORTING)->EnableWindow(id == IDC_TEMPLATE_CUSTOM); }

// Every check returns FALSE, keeping the page active, before any other control is stored. The name
// is set on the template first, so IsNameTaken sees the new name.
BOOL DlgPageReportFile::OnKillActive()
{
    if (!m_pReport)
        return CKiroPropertyPage::OnKillActive();
    CString name;
    GetDlgItemText(IDC_TEMPLATE_NAME, name);
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "report template", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_TEMPLATE_NAME);
        return FALSE;
    }
    m_pReport->SetName(name);
    if (m_pReportList && m_pReportList->IsNameTaken(*m_pReport, FALSE)) {
        KiroApp().MessageBox1(IDS_TEMPLATE_NAME_TAKEN, "", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_TEMPLATE_NAME);
        return FALSE;
    }
    const BOOL custom = IsDlgButtonChecked(IDC_TEMPLATE_CUSTOM) == BST_CHECKED;
    // Custom sort without any criteria is refused.
    if (custom) {
        const VSortCriteriaArray* criteria = m_pReport->GetSortCriteria();
        if (!criteria || criteria->GetSize() == 0) {
            KiroApp().MessageBox1(IDS_NO_CUSTOM_SORT, "", MB_OK | MB_ICONWARNING);
            return FALSE;
        }
    }
    for (const auto& box : kHeaderBoxes)
        m_pReport->SetFlag(box.flag, IsDlgButtonChecked(box.id));
    // The min/avg/max flag keeps its value when the sheet does not allow it.
    if (m_bMinAvgMax)
        m_pReport->SetFlag(VReport::flagMinAvgMax, IsDlgButtonChecked(IDC_TEMPLATE_MIN_AVG_MAX));
    // Page layout and the page numbers flag are stored only for paged style, and line layout for
    // every style but HTML. In delimited style the page numbers box means the leading header
    // instead.
    const int style = StyleOf(*m_pReport);
    if (style == styleDelimited) {
        if (VColumnReport* columns = PlainColumnReport())
            columns->SetLeadingHeader(IsDlgButtonChecked(IDC_TEMPLATE_PAGE_NUMBERS));
    } else if (style == stylePaged) {
        m_layout.StorePage(*m_pReport);
        m_pReport->SetFlag(VReport::flagPageNumbers, IsDlgButtonChecked(IDC_TEMPLATE_PAGE_NUMBERS));
    }
    if (style != styleHtml) {
        m_layout.StoreLine(*m_pReport);
    }
    // Append is always cleared for HTML.
    m_pReport->SetFlag(VReport::flagAppend, style != styleHtml && IsDlgButtonChecked(IDC_TEMPLATE_APPEND));
    m_pReport->SetFlag(VReport::flagViewFile, IsDlgButtonChecked(IDC_TEMPLATE_VIEW));
    // Choosing custom clears ascending; any other choice turns custom off but keeps the criteria.
    if (custom) {
        m_pReport->SetFlag(VReport::flagSortCriteria, TRUE);
        m_pReport->SetFlag(VReport::flagAscending, FALSE);
    } else {
        m_pReport->SetFlag(VReport::flagAscending, IsDlgButtonChecked(IDC_TEMPLATE_ASCENDING));
        m_pReport->SetFlag(VReport::flagSortCriteria, FALSE);
    }
    m_pReport->SetFlag(VReport::flagAllEntries, m_bIncludeAll);
    const int group = m_groups.GetCurSel();
    m_pReport->SetSelectGroup(group == CB_ERR ? 0 : (WORD)m_groups.GetItemData(group));
    if (VColumnReport* columns = PlainColumnReport(); columns && style == styleDelimited) {
        CString separator;
        GetDlgItemText(IDC_TEMPLATE_SEPARATOR, separator);
        columns->SetSeparator(separator);
    }
    if (HTREEITEM folder = m_folder.GetCurSel()) {
        const WORD id = (WORD)m_folder.GetItemData(folder);
        m_pReport->SetFolderId(m_pReportList && m_pReportList->FindReportById(id) ? id : 0);
    }
    return CKiroPropertyPage::OnKillActive();
}

// Edits a copy of the criteria. The sort info flag is taken on any OK, while the template's
// criteria are replaced only when the dialog reports a change. Needs the document to be a CKiroDoc
// and the template to have criteria.
void DlgPageReportFile::OnSorting()
{
    auto* doc = dynamic_cast<CKiroDoc*>(m_pDoc);
    VSortCriteriaArray* criteria = m_pReport ? m_pReport->GetSortCriteria() : nullptr;
    if (!doc || !criteria)
        return;
    DlgSortCriteria dialog(this);
    dialog.m_aCriteria.Copy(*criteria);
    dialog.m_pValueList = &doc->GetValueList();
    dialog.m_bShowSortInfo = m_pReport->IsFlagSet(VReport::flagSortInfo);
    if (dialog.DoModal() != IDOK)
        return;
    m_pReport->SetFlag(VReport::flagSortInfo, dialog.m_bShowSortInfo);
    if (dialog.m_bChanged)
        criteria->Copy(dialog.m_aCriteria);
}

// The callback asks for name, notes and whether the group is rule based; its second argument is
// true only for sports 1 to 5. Record reports get a record group, others a rule-based or a plain
// group. The group takes the sport and goes into the select list; the sheet is told, and the
// refilled combo selects it.
void DlgPageReportFile::OnNewSelectGroup()
{
    if (!m_pSelectList || !m_pNewSelectGroup || !m_pReport)
        return;
    CString name;
    CString notes;
    BOOL ruleBased = FALSE;
    if (!m_pNewSelectGroup(m_pDoc, m_nSport >= 1 && m_nSport <= 5, name, notes, ruleBased))
        return;
    VSelectGroup* group;
    if (m_nRecordKind != VReportList::groupAny)
        group = new VSelectData(m_nRecordKind);
    else if (ruleBased)
        group = new VSelectGroup((int)VRuleSetList::kindSelection);
    else
        group = new VSelectGroup;
    group->SetSportType(m_nSport);
    group->SetName(name);
    group->SetDescription(notes);
    m_pSelectList->Insert(group);
    if (m_pSelectListChanged)
        *m_pSelectListChanged = 1;
    FillSelectGroups();
    SelectGroup(group->GetID());
}

// The dialog edits a copy of the HTML body and also gets the default report's body. Rules are
// offered only for column reports in HTML style whose type has a rule sport.
void DlgPageReportFile::OnHtmlSetup()
{
    if (!m_pReport)
        return;
    DlgHtmlSetup dialog(this);
    dialog.m_pDoc = m_pDoc;
    dialog.m_pEditRules = m_pEditRules;
    dialog.m_body = m_pReport->GetHtmlBody();
    if (m_pReportList)
        if (const VReport* defaults = m_pReportList->GetDefaultReport())
            dialog.m_pDefault = &defaults->GetHtmlBody();
    auto* columns = dynamic_cast<VColumnReport*>(m_pReport);
    const int ruleSport = RuleSportOf(m_pReport->GetReportType());
    const BOOL rules = columns && ruleSport != 0 && m_pReport->IsFlagSet(VReport::flagHtml);
    if (rules) {
        dialog.SetRules(columns->GetRuleSets());
        dialog.m_nRuleSport = ruleSport;
        dialog.m_bShowInfo = m_pReport->IsFlagSet(VReport::flagHtmlInfo);
        dialog.m_bRulesAllowed = TRUE;
    }
    if (dialog.DoModal() != IDOK)
        return;
    m_pReport->GetHtmlBody() = dialog.m_body;
    // With no rules returned, existing rules are removed together with their colour and info
    // flags. Returned rules are stored when there were none, which also turns colouring on, or
    // when the dialog changed them; otherwise the returned set is deleted.
    if (!rules)
        return;
    m_pReport->SetFlag(VReport::flagHtmlInfo, dialog.m_bShowInfo);
    const BOOL had = columns->GetRuleSets() != nullptr;
    VRuleSetList* result = dialog.TakeRules();
    if (!result) {
        if (had) {
            columns->SetRuleSets(nullptr);
            m_pReport->SetFlag(VReport::flagColorRules, FALSE);
            m_pReport->SetFlag(VReport::flagHtmlInfo, FALSE);
        }
    } else if (!had || dialog.m_bRulesChanged) {
        columns->SetRuleSets(result);
        if (!had)
            m_pReport->SetFlag(VReport::flagColorRules, TRUE);
    } else {
        delete result;
    }
}

void DlgPageReportFile::OnPageEscape()
{
    if (!m_pReport)
        return;
    // The dialog gets the template's page escape by address, and the result of DoModal is not
    // used.
    DlgReportPageEscSequence dialog(this);
    dialog.m_pEscape = &m_pReport->GetPageEscape();
    dialog.DoModal();
}

void DlgPageReportFile::OnUnits()
{
    if (!m_pReport)
        return;
    auto* doc = dynamic_cast<CKiroDoc*>(m_pDoc);
    // Starts from a copy of the document's setup, or the application's without a document, with
    // the template's own metric choices loaded. On OK it stores whether database units are used
    // and, for own units, each unit's metric flag from the copy (nonzero means metric).
    const VSetup* base = doc ? &doc->GetSetup() : KiroApp().GetSetup();
    VSetup setup;
    if (base)
        setup = *base;
    for (int unit = 0; unit < VSetup::UnitKinds; ++unit)
        setup.SetUnit(unit, m_pReport->IsOwnUnitMetric(unit) ? 1 : 0);
    DlgMeasuring dialog(this);
    dialog.m_pSetup = &setup;
    dialog.m_bOwnUnitsMode = TRUE;
    dialog.m_bUseDatabaseSettings = !m_pReport->IsFlagSet(VReport::flagOwnUnits);
    if (dialog.DoModal() != IDOK)
        return;
    m_pReport->SetFlag(VReport::flagOwnUnits, !dialog.m_bUseDatabaseSettings);
    if (!dialog.m_bUseDatabaseSettings)
        for (int unit = 0; unit < VSetup::UnitKinds; ++unit)
            m_pReport->SetOwnUnitMetric(unit, setup.GetUnit(unit) != 0);
    ShowUnitsLabel();
}

void DlgPageReportFile::ShowUnitsLabel()
{
    const BOOL own = m_pReport && m_pReport->IsFlagSet(VReport::flagOwnUnits);
    SetDlgItemText(IDC_TEMPLATE_UNITS_LABEL, own ? "Using local units" : "Using database units");
}

// Shows the template stored in the document's list under m_pReport's id; nothing happens without a
// CKiroDoc or such a stored template.
void DlgPageReportFile::OnInfo()
{
    auto* doc = dynamic_cast<CKiroDoc*>(m_pDoc);
    if (!doc || !m_pReport)
        return;
    const VReport* stored = doc->GetReportTemplateList().FindReportById(m_pReport->GetID());
    if (!stored)
        return;
    DlgReportInfo dialog(this);
    dialog.m_pReport = stored;
    dialog.m_pSetup = &doc->GetSetup();
    dialog.DoModal();
}
