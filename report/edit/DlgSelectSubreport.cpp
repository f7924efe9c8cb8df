/*
 * Specialises the generic manage dialog for the sub-report templates of one type, m_nType. The
 * base class fills, sorts and counts its list through GetManagedList, IsShown, RowText and
 * CompareRows. Creating or copying goes through NewRecord, then RunEditor, then EditSubreport,
 * which runs a two-page property sheet. Deleting is refused while a template has references or is
 * named by a stored report's field. OK closes only with a row selected, and leaves that row in
 * m_pChosen.
 */
#include "report/edit/DlgSelectSubreport.h"

#include <memory>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "report/edit/DlgPageReportColumns.h"
#include "report/edit/DlgPageReportSubreport.h"
#include "report/edit/ReportTemplateIds.h"
#include "report/engine/ReportStringIds.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"
#include "report/engine/VReportSubdata.h"
#include "ui/CKiroPropertySheet.h"

namespace select_subreport_detail {

constexpr WORD kStoreKey = 1035;
enum Column : int { colName, colType, colCount, colCreated };

const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 200, "The name of the sub-report"},
    {"Type", LVCFMT_LEFT, 100, "Type of sub-report"},
    {"Count", LVCFMT_LEFT, 80, "Usage/reference count"},
    {"Created", LVCFMT_LEFT, 80, "Creation date"},
    {nullptr, 0, 0, nullptr},
};

// Builds the base dialog's settings: the list control, its columns, the key under which the list's
// layout is stored, and the count text.
ManageSetup Setup()
{
    ManageSetup setup;
    setup.listId = IDC_SELECT_SUBREPORT_LIST;
    setup.columns = kColumns;
    setup.storeKey = kStoreKey;
    setup.items.selectedItem = 0;
    setup.items.ascendingItem = 0;
    setup.items.columnItem = 0;
    setup.countFormat = "%d sub-report templates";
    setup.countOutOf = FALSE;
    return setup;
}

// The parents that may use a sub-report's background colouring rules, and the rules' sport.
struct XRulesRelation {
    int parentType;
    int subreportType;
    int ruleSport;
};
// Each entry pairs a parent report type with a sub-report type and gives the rule sport reported
// for that pair. Any pair not listed is not allowed.
const XRulesRelation kRulesRelations[] = {{30, 507, 0}, {53, 510, 0}, {48, 510, 0}};

const VReport& ReportOf(const VBase& record) { return static_cast<const VReport&>(record); }

} // namespace select_subreport_detail

namespace ssd = select_subreport_detail;

DlgSelectSubreport::DlgSelectSubreport(CWnd* parent) : CKiroManageDialog(IDD_SELECT_SUBREPORT, ssd::Setup(), parent) {}

// A linear search in which the first entry matching both types wins. ruleSport may be null when
// only the yes/no answer is needed, and it is left unchanged on FALSE.
BOOL DlgSelectSubreport::RulesAllowed(int parentType, int subreportType, int* ruleSport)
{
    for (const ssd::XRulesRelation& relation : ssd::kRulesRelations)
        if (relation.parentType == parentType && relation.subreportType == subreportType) {
            if (ruleSport)
                *ruleSport = relation.ruleSport;
            return TRUE;
        }
    return FALSE;
}

BOOL DlgSelectSubreport::OnInitDialog()
{
    // The field's current template is handed to the base class before its initialisation fills the
    // list.
    SetSelected(m_pChosen);
    CKiroManageDialog::OnInitDialog();
    CString caption;
    GetWindowText(caption);
    // The caption gets the type's name appended, for example "Sub-reports: " followed by that
    // type's name.
    SetWindowText(caption + ": " + VReport::GetTypeNameById(m_nType));
    return TRUE;
}

VBaseList* DlgSelectSubreport::GetManagedList() const { return m_pReportList; }

BOOL DlgSelectSubreport::IsShown(const VBase& record) const { return ssd::ReportOf(record).GetReportType() == m_nType; }

VReport* DlgSelectSubreport::AllocateReport(const VReport* source)
{
    // Only types inside the sub-report range are created. Any other m_nType yields null and the
    // error message below.
    VReport* report = m_nType >= VReport::typeFirstSubreport && m_nType <= VReport::typeLastSubreport
                          ? VReportFactory::CreateReport(m_nType)
                          : nullptr;
    if (!report) {
        KiroApp().MessageBoxCaptioned("DlgSelectSubreport::AllocateReport: Unknown report-type\n", MB_ICONERROR);
        KiroApp().LogResource(LOG_ERROR, IDS_FAILED_TO_ALLOCATE, "sub-report");
        return nullptr;
    }
    if (source) {
        report->CopyFrom(*source);
        // The copy starts with its source's reference count, which is lowered step by step to zero
        // so that a fresh copy counts as unused and can be deleted.
        while (report->GetRefCount() > 0)
            report->AdjustRefCount(FALSE);
    }
    return report;
}

VBase* DlgSelectSubreport::NewRecord(const VBase* source)
{
    // Recorded so that RunEditor can tell a copy from a fresh template; the editor is always
    // called after NewRecord.
    m_bCopying = source != nullptr;
    return AllocateReport(static_cast<const VReport*>(source));
}

BOOL DlgSelectSubreport::RunEditor(VBase& record, BOOL isNew)
{
    auto& subreport = static_cast<VReport&>(record);
    // Create edits a template new for the field; a copy keeps its source's leading text.
    return EditSubreport(subreport, isNew && !m_bCopying);
}

BOOL DlgSelectSubreport::EditSubreport(VReport& subreport, BOOL newForField)
{
    std::unique_ptr<VReport> copy;
    VReport* working = &subreport;
    // A template with a nonzero ID is edited on an allocated copy, so Cancel leaves the stored
    // template unchanged. With ID 0 the record itself is edited.
    if (subreport.GetID() != 0) {
        copy.reset(AllocateReport(&subreport));
        if (!copy)
            return FALSE;
        working = copy.get();
    }
    auto* columns = dynamic_cast<VColumnReport*>(working);
    VReportSubdata* subdata = working->GetSubdata();
    // Both pages need a column report with subdata, so any other report is refused before the
    // sheet opens.
    if (!columns || !subdata)
        return FALSE;
    // The working report takes the parent's line length, left margin and HTML flag, so the pages
    // lay out columns for the report that will contain it.
    if (m_pParent) {
        working->SetLineLength(m_pParent->GetLineLength());
        working->SetLeftMargin(m_pParent->GetLeftMargin());
        working->SetFlag(VReport::flagHtml, m_pParent->IsFlagSet(VReport::flagHtml));
    }
    CString title;
    title.Format("Sub-report: %s", subreport.GetTypeName());
    CKiroPropertySheet sheet("Sub-report", this);
    DlgPageReportSubreport general;
    general.m_pDoc = m_pDoc;
    general.m_pReport = columns;
    general.m_pSubdata = subdata;
    // The maximum indent is a fifth of the parent's line length, so a length of 80 allows 16.
    // Without a parent, 4 is allowed.
    general.m_nMaxIndent = m_pParent ? m_pParent->GetLineLength() / 5 : 4;
    if (newForField)
        subdata->SetLeadingText(m_strLeadingText);
    // The rules options are offered only for a parent/sub-report pair in the table, and only then
    // does the page start from m_bUseRules.
    if (m_pParent &&
        RulesAllowed(m_pParent->GetReportType(), working->GetReportType(), &general.m_nRuleSport)) {
        general.m_bRulesAllowed = TRUE;
        general.m_bUseRules = m_bUseRules;
    }
    DlgPageReportColumns columnPage;
    columnPage.m_pColumnDefs = m_pColumnDefs;
    columnPage.m_pReport = columns;
    columnPage.m_pSubdata = subdata;
    columnPage.m_wKinds = (WORD)m_nKinds;
    // The columns page writes through this pointer while the sheet runs; the local outlives
    // DoModal because the sheet runs inside this call.
    int warned = 0;
    columnPage.m_pEmptyAccepted = &warned;
    sheet.AddPage(&general);
    sheet.AddPage(&columnPage);
    sheet.SetTitle(title);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    // After OK the edited copy's contents go back into the stored template, with the reference
    // count read beforehand passed on through SetSelectGroup.
    if (copy) {
        const WORD references = subreport.GetRefCount();
        subreport.CopyFrom(*copy);
        subreport.SetSelectGroup(references);
    }
    m_bUseRules = general.m_bUseRules;
    // Cancel returns earlier, so the caller's change flag is set only by an edit that ended with
    // OK.
    if (m_pChanged)
        *m_pChanged = 1;
    return TRUE;
}

CString DlgSelectSubreport::RowText(const VBase& record, int column) const
{
    const VReport& report = ssd::ReportOf(record);
    CString text;
    switch (column) {
    case ssd::colName: return report.GetName();
    case ssd::colType: return report.GetTypeName();
    case ssd::colCount: text.Format("%d", report.GetRefCount()); return text;
    case ssd::colCreated:
        // Without settings, the creation date is formatted with the pattern "%D.%M.%Y".
        return report.GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString() : CString("%D.%M.%Y"));
    }
    return text;
}

int DlgSelectSubreport::CompareRows(const VBase& first, const VBase& second, int column) const
{
    const VReport& a = ssd::ReportOf(first);
    const VReport& b = ssd::ReportOf(second);
    switch (column) {
    case ssd::colName: return ListOrder(a.GetName(), b.GetName(), 1);
    case ssd::colCount: return ListOrder(a.GetRefCount(), b.GetRefCount(), 1);
    case ssd::colCreated: return ListOrder(a.GetCreated(), b.GetCreated(), 1);
    // Every shown row has the dialog's type, so the Type column compares all rows as equal.
    default: return 0;   // every row has the dialog's type
    }
}

BOOL DlgSelectSubreport::IsNamedByStoredField(const VReport& subreport) const
{
    if (!m_pReportList)
        return FALSE;
    // Every report in the list is scanned: the IDs that its sub-report fields name are collected,
    // and one match with this template's ID is enough.
    for (POSITION pos = m_pReportList->GetHeadPosition(); pos;) {
        CWordArray ids;
        VReportList::SubreportFieldsOf(*VReportList::ReportAt(m_pReportList->GetNext(pos)), ids);
        for (INT_PTR i = 0; i < ids.GetSize(); ++i)
            if (ids[i] == subreport.GetID())
                return TRUE;
    }
    return FALSE;
}

void DlgSelectSubreport::UpdateButtons()
{
    CKiroManageDialog::UpdateButtons();
    const auto* chosen = static_cast<const VReport*>(GetSelected());
    GetDlgItem(IDOK)->EnableWindow(chosen != nullptr);
    // Delete is enabled only for a selected template with no references that no stored report's
    // field names, which is the same test ConfirmDelete repeats.
    GetDlgItem(IDC_MANAGE_DELETE)
        ->EnableWindow(chosen && chosen->GetRefCount() == 0 && !IsNamedByStoredField(*chosen));
}

BOOL DlgSelectSubreport::ConfirmDelete(VBase& record)
{
    const auto& report = static_cast<const VReport&>(record);
    if (report.GetRefCount() != 0 || IsNamedByStoredField(report))
        return FALSE;
    // The question is asked only when the setup has the novice-user option. With no setup, or
    // without that option, an unreferenced template is deleted without asking.
    return !m_pSetup || !m_pSetup->IsOption(VSetup::OptNoviceUser) || CKiroManageDialog::ConfirmDelete(record);
}

// A newly inserted template becomes the selection, so OK after creating it picks it.
void DlgSelectSubreport::OnInserted(VBase& record) { SetSelected(&record); }

// A double click on any column chooses the row, exactly as the OK button does.
void DlgSelectSubreport::OnRowDoubleClick(int) { OnOK(); }

CString DlgSelectSubreport::CountText() const
{
    CString text;
    text.Format("%d sub-report templates", GetShownCount());
    return text;
}

void DlgSelectSubreport::OnOK()
{
    // With no row selected the dialog stays open, and m_pChosen is left null.
    m_pChosen = static_cast<VReport*>(GetSelected());
    if (!m_pChosen)
        return;
    CKiroManageDialog::OnOK();
}
