/*
 * Shows the document's report templates in a tree built from the static category tables, with each
 * type's templates and sub-folders beneath it, and runs the create, copy, edit, delete,
 * import/export and default-template commands on them. RebuildTree clears the tree and refills it
 * through AddCategory and AddTemplates; each item's lParam points to an XReportRef owned by
 * m_staticNodes or m_templateNodes, and its text is supplied on demand by OnGetDispInfo. The
 * selection lives in m_pCurrent, m_bCurrentIsFolder and m_nCurType, which UpdateButtons and
 * UpdateStatus read and each command changes before rebuilding. m_bBusy keeps notifications sent
 * during rebuilds and removals from touching nodes or the selection. The current template's ID and
 * the expansion state are stored on destroy and restored at the next opening.
 */
#include "report/edit/DlgCtrlReportTemplates.h"

#include "document/CKiroDoc.h"
#include "document/DocFileIds.h"
#include "app/CKiroApp.h"
#include "app/OptionsIds.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "report/edit/DlgDefaultReport.h"
#include "report/edit/DlgFileTemplates.h"
#include "report/edit/DlgPageReportColumns.h"
#include "report/edit/DlgPageReportFields.h"
#include "report/edit/DlgSheetReportTemplate.h"
#include "report/edit/ReportCreateIds.h"
#include "report/edit/ReportPageIds.h"
#include "report/edit/ReportTemplateIds.h"
#include "report/edit/VReportDefinitions.h"
#include "report/engine/ReportStringIds.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"
#include "ui/DlgEditName.h"
#include "ui/KiroTreeStateSource.h"
#include "ui/UiStringIds.h"

// Items are inserted with LPSTR_TEXTCALLBACK, so the tree's texts come only through
// TVN_GETDISPINFO.
BEGIN_MESSAGE_MAP(DlgCtrlReportTemplates, CKiroDialog)
    ON_BN_CLICKED(IDC_TEMPLATES_CREATE, OnCreate)
    ON_BN_CLICKED(IDC_TEMPLATES_COPY, OnCopy)
    ON_BN_CLICKED(IDC_TEMPLATES_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_TEMPLATES_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_TEMPLATES_CREATE_REPORT, OnCreateReport)
    ON_BN_CLICKED(IDC_TEMPLATES_IMPORT_EXPORT, OnImportExport)
    ON_BN_CLICKED(IDC_TEMPLATES_DEFAULTS, OnDefaults)
    ON_BN_CLICKED(IDC_TEMPLATES_APPLY_DEFAULTS, OnApplyDefaults)
    ON_BN_CLICKED(IDC_TEMPLATES_INFO, OnInfo)
    ON_BN_CLICKED(IDC_TEMPLATES_HELP, OnHelpButton)
    ON_WM_DESTROY()
    ON_NOTIFY(TVN_SELCHANGED, IDC_TEMPLATES_TREE, OnSelChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_TEMPLATES_TREE, OnDoubleClick)
    ON_NOTIFY(TVN_GETDISPINFO, IDC_TEMPLATES_TREE, OnGetDispInfo)
    ON_NOTIFY(TVN_KEYDOWN, IDC_TEMPLATES_TREE, OnKeyDown)
    ON_NOTIFY(NM_RCLICK, IDC_TEMPLATES_TREE, OnRightClick)
END_MESSAGE_MAP()

// The static tree: a category entry has a sub-table, a type entry none; -2 ends a table.
struct DlgCtrlReportTemplates::XCategory {
    // For an entry with children, an index into kCaptions; -1 for a plain type entry; -2 ends a
    // table.
    int caption;
    // The report type whose templates are listed under the entry, or kNone for a category.
    int type;
    // Null for an entry that lists templates; AddCategory recurses into a non-null table.
    const XCategory* children;
};

namespace report_templates_detail {

using XCategory = DlgCtrlReportTemplates::XCategory;

// Stands for "no report type": category nodes carry it, and m_nCurType holds it when nothing
// creatable is selected.
constexpr int kNone = 903;
// Allowed by AllocateReport besides 0 to kLastReportType, and drawn with kImageGroup.
constexpr int kGroupType = 901;
// The one type for which Create report stays disabled.
constexpr int kPathfinderType = 58;
// Types 0 to this are counted in the status line and accepted by AllocateReport.
constexpr int kLastReportType = 61;
// kStateKey with kCurrentItem keeps the current template's ID in the value list between openings;
// 0 means none.
constexpr WORD kStateKey = 1020;
constexpr WORD kCurrentItem = 1;
constexpr WORD kFlagsKey = 2;
// When this flag is set, the note about an empty template list is not shown.
constexpr WORD kNoDirectoryNoted = 1;
// Indexes into the IDB_REPORT_TEMPLATE_KINDS image strip.
constexpr int kImageCategory = 1;
constexpr int kImageGroup = 3;
constexpr int kImageFolder = 15;
// Sport types 6 to 14 map to m_userSportNames[0] to [8]: sport 8, for example, takes index 2.
constexpr int kFirstUserSport = 6;
constexpr int kUserSports = 9;
constexpr int kHelpContext = 0x20000 + 305;

const char* const kCaptions[] = {
    "Training entry reports", "Bicycle entry reports", "Running entry reports", "Skiing entry reports",
    "Swimming entry reports", "Maintenance reports",   "Object reports",        "Usage reports",
    "User-defined sport entry reports", "Weightlifting reports", "Group report", "Misc. reports",
};

// TYPE makes a leaf with no caption, END the -2 terminator that AddCategory stops at.
#define TYPE(t) {-1, t, nullptr}
#define END {-2, 0, nullptr}
const XCategory kBiking[] = {TYPE(4), TYPE(5), TYPE(0), TYPE(1), TYPE(2), TYPE(3), TYPE(6), END};
const XCategory kRunning[] = {TYPE(7), TYPE(8), TYPE(38), TYPE(41), TYPE(44), TYPE(35), END};
const XCategory kSkiing[] = {TYPE(9), TYPE(10), TYPE(39), TYPE(42), TYPE(45), TYPE(36), END};
const XCategory kSwimming[] = {TYPE(11), TYPE(12), TYPE(40), TYPE(43), TYPE(46), TYPE(37), END};
const XCategory kWeightlifting[] = {TYPE(13), TYPE(34), END};
const XCategory kUserSport[] = {TYPE(33), TYPE(32), TYPE(49), TYPE(50), TYPE(51), END};
// Category tables nest: the training entries hold per-sport categories, each of them a table of
// its own.
const XCategory kTraining[] = {
    TYPE(59),          {1, kNone, kBiking},     {2, kNone, kRunning}, {3, kNone, kSkiing},
    {4, kNone, kSwimming}, {9, kNone, kWeightlifting}, {8, kNone, kUserSport}, TYPE(31), TYPE(14), END};
const XCategory kMaintenance[] = {TYPE(16), TYPE(17), TYPE(18), TYPE(57), END};
const XCategory kObjects[] = {TYPE(22), TYPE(23), TYPE(24), TYPE(53), TYPE(52), TYPE(55), END};
const XCategory kUsage[] = {TYPE(25), TYPE(26), TYPE(29), TYPE(27), TYPE(28), END};
const XCategory kMisc[] = {TYPE(60), TYPE(54), TYPE(56), TYPE(58), END};
// The group entry has no children, so AddCategory treats it as a type and lists the group
// templates under it.
const XCategory kRoot[] = {
    {0, kNone, kTraining}, {5, kNone, kMaintenance}, {6, kNone, kObjects}, {7, kNone, kUsage},
    TYPE(61), TYPE(48), TYPE(15), TYPE(19), TYPE(20), TYPE(21), TYPE(30), TYPE(47),
    {11, kNone, kMisc},    {10, kGroupType, nullptr}, END};
#undef TYPE
#undef END

// For these types OnCreate makes the user pick one of the document's user-defined sports.
bool IsUserSportType(int type) { return type == 32 || type == 33 || (type >= 49 && type <= 51); }

void ReportFailure(LPCTSTR text) { InternalError("Templates", text, TRUE); }

} // namespace report_templates_detail

namespace rtd = report_templates_detail;

DlgCtrlReportTemplates::DlgCtrlReportTemplates(CWnd* parent) : CKiroDialog(IDD_REPORT_TEMPLATES, parent) {}

DlgCtrlReportTemplates::~DlgCtrlReportTemplates() = default;

// Null when m_pDoc is not a CKiroDoc; the list, setup and value pointers then stay null, and the
// commands that check them return early.
CKiroDoc* DlgCtrlReportTemplates::Doc() const { return dynamic_cast<CKiroDoc*>(m_pDoc); }

BOOL DlgCtrlReportTemplates::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_tree.SubclassDlgItem(IDC_TEMPLATES_TREE, this);
    m_status.SubclassDlgItem(IDC_TEMPLATES_STATUS, this);
    // The info button's bitmaps are loaded only when the control exists in the dialog resource.
    if (m_info.SubclassDlgItem(IDC_TEMPLATES_INFO, this)) {
        m_info.LoadBitmaps(IDB_INFO_UP, IDB_INFO_DOWN, IDB_INFO_FOCUS);
        m_info.SizeToContent();
    }
    try {
        m_images.Create(IDB_REPORT_TEMPLATE_KINDS, 16, 1, RGB(255, 255, 255));
        m_tree.SetImageList(&m_images, TVSIL_NORMAL);
    } catch (CResourceException* missing) {
        // Without the images the tree shows no pictures, but the dialog still opens.
        missing->Delete();   // a tree without pictures rather than no dialog
    }
    if (CKiroDoc* doc = Doc()) {
        m_pReports = &doc->GetReportTemplateList();
        m_pSetup = &doc->GetSetup();
        m_pValues = &doc->GetValueList();
        // A user sport is offered only when its icon is not -1; every other name stays empty, and
        // ChooseUserSport skips the empty ones.
        for (int i = 0; i < rtd::kUserSports; ++i)
            if (doc->GetUserSportList(i).GetSport().GetIcon() != -1)
                m_userSportNames[i] = doc->GetUserSportList(i).GetSport().GetName();
    }
    // The stored ID makes the last template current again; RebuildTree then selects it, or clears
    // the selection when no entry with that ID is placed.
    if (m_pValues && m_pReports)
        if (WORD id = m_pValues->GetWord(rtd::kStateKey, rtd::kCurrentItem, 0))
            if ((m_pCurrent = m_pReports->FindReportById(id)) != nullptr)
                m_nCurType = m_pCurrent->GetReportType();
    // With FALSE the still-empty tree is not saved over the stored expansion state before
    // AddCategory reads that state.
    RebuildTree(FALSE);
    m_status.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    UpdateStatus();
    // Shown only for an empty list, and only until the value list's flag says the note was seen.
    if (m_pReports && m_pReports->IsEmpty() && m_pValues &&
        !m_pValues->GetBool(rtd::kFlagsKey, rtd::kNoDirectoryNoted, FALSE))
        KiroApp().MessageBoxCaptioned(CString(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_NO_REPORT_DIRECTORY)),
                                      MB_ICONINFORMATION);
    // A folder that was set and is gone; an unset one is the note's business.
    if (m_pSetup && !m_pSetup->GetReportDirectory().IsEmpty() && !CKiroApp::IsDirectory(m_pSetup->GetReportDirectory()))
        KiroApp().MessageBox1(IDS_REPORT_DIR_MISSING, m_pSetup->GetReportDirectory(), MB_ICONWARNING);
    return TRUE;
}

// ---- the tree

HTREEITEM DlgCtrlReportTemplates::InsertNode(std::unique_ptr<XReportRef> node, HTREEITEM parent, int image,
                                             BOOL templateNode)
{
    // (nothing)
    node->m_nB = node->nType;
    node->m_nC = node->nKey;
    UINT state = 0;
    // Bold marks a marked template; folders are never bold.
    if (node->pReport && !node->bFolder && node->pReport->IsSelected())
        state |= TVIS_BOLD;
    // The node's pointer goes into lParam before the push_back below moves it; the vector keeps
    // the node alive for as long as the item exists.
    const HTREEITEM item = m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE,
                                             LPSTR_TEXTCALLBACK, image, image, state, TVIS_BOLD,
                                             (LPARAM)node.get(), parent, TVI_LAST);
    (templateNode ? m_templateNodes : m_staticNodes).push_back(std::move(node));
    return item;
}

// Adds the templates of one type whose folder is folderId (0 at the top) and recurses into each
// sub-folder with its ID; the whole list is walked on every call.
void DlgCtrlReportTemplates::AddTemplates(int type, WORD folderId, HTREEITEM parent)
{
    if (!m_pReports)
        return;
    for (POSITION pos = m_pReports->GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(m_pReports->GetNext(pos));
        if (report->GetReportType() != type || report->GetFolderId() != folderId)
            continue;
        auto node = std::make_unique<XReportRef>();
        node->pReport = report;
        node->nType = type;
        const BOOL folder = report->IsFlagSet(VReport::flagSubFolder);
        node->bFolder = folder;
        // A folder's tree-state key is its ID shifted up 16 bits (ID 5 gives 327680), which keeps
        // it apart from the category captions 0 to 11 and from the -1 of plain entries.
        node->nKey = folder ? (int)report->GetID() << 16 : -1;
        // The key is copied here because the node is moved into InsertNode on the next line.
        const int key = node->nKey;
        const HTREEITEM item =
            InsertNode(std::move(node), parent, folder ? rtd::kImageFolder : report->GetImageIndex(), TRUE);
        if (folder) {
            // The children are inserted before Expand, so that the item has something to expand.
            AddTemplates(type, report->GetID(), item);
            if (m_pReports->GetTreeState().GetState(key, type, 0) & TVIS_EXPANDED)
                m_tree.Expand(item, TVE_EXPAND);
        }
        // The current template is matched by ID and its pointer replaced with the list's entry;
        // setting m_bCurrentPlaced tells RebuildTree that it was found.
        if (m_pCurrent && report->GetID() == m_pCurrent->GetID()) {
            m_pCurrent = report;
            m_bCurrentIsFolder = folder;
            m_nCurType = type;
            m_tree.SelectItem(item);
            m_tree.SelectSetFirstVisible(item);
            m_bCurrentPlaced = TRUE;
        }
    }
}

// Category states are keyed by (caption, kNone) and type states by (-1, type), the same keys that
// SaveTreeState writes back.
void DlgCtrlReportTemplates::AddCategory(const XCategory* entries, HTREEITEM parent)
{
    for (const XCategory* entry = entries; entry->caption != -2; ++entry) {
        auto node = std::make_unique<XReportRef>();
        node->nType = entry->type;
        if (entry->children) {
            node->nKey = entry->caption;
            const HTREEITEM item = InsertNode(std::move(node), parent, rtd::kImageCategory, FALSE);
            AddCategory(entry->children, item);
            if (m_pReports && (m_pReports->GetTreeState().GetState(entry->caption, rtd::kNone, 0) & TVIS_EXPANDED))
                m_tree.Expand(item, TVE_EXPAND);
        } else {
            const HTREEITEM item = InsertNode(std::move(node), parent,
                                              entry->type == rtd::kGroupType ? rtd::kImageGroup : rtd::kImageCategory,
                                              FALSE);
            // Only the top-level templates (folder 0) go here; their sub-folders add the rest.
            AddTemplates(entry->type, 0, item);
            if (m_pReports && (m_pReports->GetTreeState().GetState(-1, entry->type, 0) & TVIS_EXPANDED))
                m_tree.Expand(item, TVE_EXPAND);
        }
    }
}

void DlgCtrlReportTemplates::SaveTreeState()
{
    // The tree must still have its window, since the state is read from the items.
    if (m_pReports && m_tree.GetSafeHwnd())
        m_pReports->GetTreeState().SaveTree(CKiroTreeStateSource(m_tree));
}

// With saveState the current expansion is stored first, so the rebuilt tree opens the same items.
void DlgCtrlReportTemplates::RebuildTree(BOOL saveState)
{
    if (saveState)
        SaveTreeState();
    CWaitCursor wait;
    // DeleteAllItems and SelectItem send notifications; m_bBusy keeps the handlers away from nodes
    // that are about to be freed, and the vectors are cleared only after the items are gone.
    m_bBusy = 1;
    m_tree.DeleteAllItems();
    m_staticNodes.clear();
    m_templateNodes.clear();
    m_bCurrentPlaced = FALSE;
    AddCategory(rtd::kRoot, TVI_ROOT);
    // The current template is no longer in the list, so the selection is cleared; the type is kept
    // only while CreateSubFolder asks for it.
    if (!m_bCurrentPlaced) {
        m_pCurrent = nullptr;
        m_bCurrentIsFolder = FALSE;
        m_nCurType = m_bKeepTypeWithoutTemplate ? m_nCurType : rtd::kNone;
    }
    UpdateButtons();
    m_bBusy = 0;
}

void DlgCtrlReportTemplates::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    // Only text is supplied; the images were fixed when the item was inserted.
    if (m_bBusy || !(info->item.mask & TVIF_TEXT))
        return;
    const auto* node = reinterpret_cast<const XReportRef*>(info->item.lParam);
    if (!node)
        return;
    CString text;
    if (node->pReport) {
        const int sport = node->pReport->GetSportType();
        // A user-sport template is shown with its sport's name: "Sport name: template name".
        if (!node->bFolder && sport >= rtd::kFirstUserSport && sport < rtd::kFirstUserSport + rtd::kUserSports)
            text.Format("%s: %s", m_userSportNames[sport - rtd::kFirstUserSport].GetString(),
                        node->pReport->GetName().GetString());
        else
            text = node->pReport->GetName();
    } else if (node->nKey >= 0 && node->nType == rtd::kNone) {
        // Only category nodes have a key of 0 or more together with type kNone, so the key indexes
        // kCaptions.
        text = rtd::kCaptions[node->nKey];
    } else {
        // Type items and the group entry show the name of their report type.
        text = VReport::GetTypeNameById(node->nType);
    }
    // The tree reads pszText after this handler returns, so the text goes into a ring of
    // kTextBuffers strings and stays valid until that many further requests.
    CString& kept = m_texts[m_nNextText];
    m_nNextText = (m_nNextText + 1) % kTextBuffers;
    kept = text;
    info->item.pszText = const_cast<LPTSTR>(kept.GetString());
}

void DlgCtrlReportTemplates::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_bBusy)
        return;
    const auto* view = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    const auto* node = reinterpret_cast<const XReportRef*>(view->itemNew.lParam);
    // A category gives no report and kNone; a type item gives no report but its type, which is
    // enough to enable Create.
    m_pCurrent = node ? node->pReport : nullptr;
    m_bCurrentIsFolder = node && node->bFolder;
    m_nCurType = node ? node->nType : rtd::kNone;
    UpdateStatus();
    UpdateButtons();
}

void DlgCtrlReportTemplates::UpdateStatus()
{
    if (!m_pReports)
        return;
    int count = 0;
    // Only types 0 to kLastReportType are counted, so group templates are left out of the total.
    for (int type = 0; type <= rtd::kLastReportType; ++type)
        count += m_pReports->GetTypeCount(type);
    CString text;
    // An example result: "3 report templates, "Weekly" selected. 2 marked."
    text.Format("%d report template%s", count, count == 1 ? "" : "s");
    if (m_pCurrent)
        text += (m_bCurrentIsFolder ? ", folder \"" : ", \"") + m_pCurrent->GetName() + "\" selected.";
    if (const int marked = m_pReports->CountSelected(1)) {
        CString more;
        more.Format(" %d marked.", marked);
        text += more;
    }
    m_status.SetText(text);
}

void DlgCtrlReportTemplates::UpdateButtons()
{
    // Create needs only a type; Copy and Info need a template, not a folder; Edit and Delete
    // accept either.
    const BOOL type = m_nCurType != rtd::kNone;
    const BOOL isTemplate = m_pCurrent && !m_bCurrentIsFolder;
    GetDlgItem(IDC_TEMPLATES_CREATE)->EnableWindow(type);
    GetDlgItem(IDC_TEMPLATES_COPY)->EnableWindow(isTemplate);
    GetDlgItem(IDC_TEMPLATES_EDIT)->EnableWindow(m_pCurrent != nullptr);
    GetDlgItem(IDC_TEMPLATES_DELETE)->EnableWindow(m_pCurrent != nullptr);
    // Create report needs at least one template of the current type.
    GetDlgItem(IDC_TEMPLATES_CREATE_REPORT)
        ->EnableWindow(type && m_pReports && m_pReports->GetTypeCount(m_nCurType) > 0 &&
                       m_nCurType != rtd::kPathfinderType);
    GetDlgItem(IDC_TEMPLATES_INFO)->EnableWindow(isTemplate);
    // Applying the defaults needs a default template and at least one marked template.
    GetDlgItem(IDC_TEMPLATES_APPLY_DEFAULTS)
        ->EnableWindow(m_pReports && m_pReports->GetDefaultReport() && m_pReports->CountSelected(1) > 0);
}

// ---- the factory and the editor

VReport* DlgCtrlReportTemplates::AllocateReport(const VReport* source)
{
    // Returns a new report that the caller owns, copied from source or, without a source, of the
    // current type; null after a reported failure.
    const int type = source ? source->GetReportType() : m_nCurType;
    const bool creatable = (type >= 0 && type <= rtd::kLastReportType) || type == rtd::kGroupType;
    VReport* report = creatable ? VReportFactory::CreateReport(type) : nullptr;
    if (!report) {
        rtd::ReportFailure(KiroApp().LogResource(LOG_ERROR, IDS_UNKNOWN_OBJECT_TYPE, type));
        return nullptr;
    }
    CKiroDoc* doc = Doc();
    if (!doc) {
        rtd::ReportFailure(KiroApp().LogResource(LOG_FATAL, IDS_DYNAMIC_CAST_ERROR, "CKiroDoc"));
        // The caller gets null, so the report made above is deleted here.
        delete report;
        return nullptr;
    }
    if (source) {
        report->CopyFrom(*source);
    } else if (const VReport* defaults = m_pReports ? m_pReports->GetDefaultReport() : nullptr) {
        report->CopyDefaults(*defaults);
        report->SetOutputFileCount(m_pSetup ? m_pSetup->GetTemplateStackSize() : VReport::kDefaultOutputFileCount);
    }
    // The author is set on copies as well, from the document info or else from the personal info.
    if (doc->GetDocInfo())
        report->SetAuthor(doc->GetDocInfo()->GetAuthor());
    else if (doc->GetPersonalInfo())
        report->SetAuthor(doc->GetPersonalInfo()->GetName());
    return report;
}

// EditReport throws an int on bad data; it becomes a message and FALSE, so the caller discards its
// working report.
BOOL DlgCtrlReportTemplates::RunEditor(VReport* report)
{
    try {
        return EditReport(report);
    } catch (int failure) {
        const CString text = KiroApp().LogResource(LOG_ERROR, IDS_INVALID_DATA, "report type-casting", failure);
        KiroApp().MessageBoxCaptioned(text, MB_ICONERROR);
        return FALSE;
    }
}

// ---- the commands

void DlgCtrlReportTemplates::InsertAndShow(VReport* report)
{
    // The list takes ownership; m_pCurrent is set first, so that the rebuild selects the new
    // entry.
    report->SetSelected(0);
    m_pReports->Insert(report);
    m_bModified = 1;
    m_pCurrent = report;
    RebuildTree(TRUE);
    UpdateStatus();
}

// Sets the report's sport type to one of the named user sports: the only one without asking, or
// the user's choice among several; FALSE when none exists or nothing valid is chosen.
BOOL DlgCtrlReportTemplates::ChooseUserSport(VReport& report)
{
    std::vector<CString> names;
    std::vector<int> sports;
    for (int i = 0; i < rtd::kUserSports; ++i)
        if (!m_userSportNames[i].IsEmpty()) {
            names.push_back(m_userSportNames[i]);
            sports.push_back(rtd::kFirstUserSport + i);
        }
    int chosen = -1;
    if (names.empty()) {
        KiroApp().MessageBox1(IDS_USER_SPORT_NEEDED, report.GetTypeName(), MB_ICONWARNING);
        return FALSE;
    }
    if (names.size() == 1) {
        chosen = 0;
    } else {
        std::vector<const char*> texts;
        for (const CString& name : names)
            texts.push_back(name.GetString());
        // SelectOnStrings takes a null-terminated list; the pointers point into names, which
        // outlives the call.
        texts.push_back(nullptr);
        chosen = CKiroDoc::SelectOnStrings(m_pDoc, texts.data(), "Select a userdefined sport");
    }
    // A choice outside the offered range, such as a cancel's negative value, leaves the sport
    // unset.
    if (chosen < 0 || chosen >= (int)sports.size())
        return FALSE;
    report.SetSportType(sports[chosen]);
    return TRUE;
}

void DlgCtrlReportTemplates::OnCreate()
{
    if (m_nCurType == rtd::kNone || !m_pReports)
        return;
    KiroApp().LogResource(LOG_INFORMATION, IDS_COMMAND_USED, "Create template");
    // The unique_ptr deletes the report on every early return; only InsertAndShow takes it over.
    std::unique_ptr<VReport> report(AllocateReport(nullptr));
    if (!report)
        return;
    // The new template goes into the current folder, or into the folder of the current template,
    // or stays at the top level.
    if (m_pCurrent)
        report->SetFolderId(m_bCurrentIsFolder ? m_pCurrent->GetID() : m_pCurrent->GetFolderId());
    if (rtd::IsUserSportType(m_nCurType) && !ChooseUserSport(*report))
        return;
    if (!RunEditor(report.get()))
        return;
    InsertAndShow(report.release());
}

void DlgCtrlReportTemplates::OnCopy()
{
    if (!m_pCurrent || m_bCurrentIsFolder)
        return;
    KiroApp().LogResource(LOG_INFORMATION, IDS_COMMAND_LOG, "Copy template", (LPCTSTR)m_pCurrent->GetName());
    std::unique_ptr<VReport> copy(AllocateReport(m_pCurrent));
    if (!copy)
        return;
    // Autosave stays off while the reference counts are raised and then, on a cancel, recounted.
    m_pSetup->SetAutosaveSuspended(TRUE);
    CWordArray subreports;
    VReportList::SubreportFieldsOf(*copy, subreports);
    // The copy refers to the same sub-reports, so their counts are raised before the editor runs.
    for (INT_PTR i = 0; i < subreports.GetSize(); ++i)
        if (VReport* subreport = m_pReports->FindReportById(subreports[i]))
            subreport->AdjustRefCount(TRUE);
    if (RunEditor(copy.get())) {
        InsertAndShow(copy.release());
    } else {
        // The editor may have recounted already: one recount gives the stored reports' counts, and
        // no sub-report is deleted on this path.
        m_pReports->RecountSubreportRefs();
    }
    m_pSetup->SetAutosaveSuspended(FALSE);
}

// Loops until the name is not used by another entry of the folder's type, templates included; a
// new folder (ID 0) is compared with every entry, an existing one with all entries but those
// holding its ID.
BOOL DlgCtrlReportTemplates::EditSubFolder(VReport& folder, BOOL* nameChanged)
{
    DlgEditName dialog(this);
    dialog.m_strKind = "Report sub-folder";
    dialog.m_bWarnEmptyDescription = FALSE;
    dialog.m_strName = folder.GetName();
    dialog.m_strDescription = folder.GetNotes();
    for (;;) {
        if (dialog.DoModal() != IDOK)
            return FALSE;
        BOOL taken = FALSE;
        for (POSITION pos = m_pReports->GetHeadPosition(); pos && !taken;) {
            const VReport* other = VReportList::ReportAt(m_pReports->GetNext(pos));
            taken = other != &folder && (folder.GetID() == 0 || other->GetID() != folder.GetID()) &&
                    other->GetReportType() == folder.GetReportType() && other->GetName() == dialog.m_strName;
        }
        if (!taken)
            break;
        KiroApp().MessageBoxCaptioned(CString(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_TEMPLATE_NAME_TAKEN)),
                                      MB_ICONWARNING);
    }
    // Compared before SetName, while the folder still has its old name.
    if (nameChanged)
        *nameChanged = dialog.m_strName != folder.GetName();
    folder.SetName(dialog.m_strName);
    folder.SetNotes(dialog.m_strDescription);
    return TRUE;
}

void DlgCtrlReportTemplates::CreateSubFolder()
{
    if (m_nCurType == rtd::kNone || !m_pReports)
        return;
    // The folder goes under the current folder when one is selected, and otherwise to the top
    // level of the current type.
    auto folder = std::make_unique<VReport>(m_nCurType);
    folder->SetFlag(VReport::flagSubFolder, TRUE);
    if (m_pCurrent && m_bCurrentIsFolder)
        folder->SetFolderId(m_pCurrent->GetID());
    if (!EditSubFolder(*folder, nullptr))
        return;
    KiroApp().LogResource(LOG_INFORMATION, IDS_COMMAND_LOG, "Create sub-folder", (LPCTSTR)folder->GetName());
    const int type = m_nCurType;
    VReport* current = m_pCurrent;
    folder->SetSelected(0);
    m_pReports->Insert(folder.release());
    m_bModified = 1;
    // The selection is put back for the rebuild, and m_bKeepTypeWithoutTemplate keeps the type
    // when no template is current, so that F9 or Insert can follow at once.
    m_pCurrent = current;
    m_nCurType = type;
    m_bKeepTypeWithoutTemplate = TRUE;
    RebuildTree(TRUE);
    m_bKeepTypeWithoutTemplate = FALSE;
    UpdateStatus();
}

void DlgCtrlReportTemplates::OnEdit()
{
    if (!m_pCurrent)
        return;
    VReport* report = m_pCurrent;
    // Folders are renamed in place; only a changed name moves them, so only then is the tree
    // rebuilt.
    if (m_bCurrentIsFolder) {
        KiroApp().LogResource(LOG_INFORMATION, IDS_COMMAND_LOG, "Edit sub-folder", (LPCTSTR)report->GetName());
        BOOL renamed = FALSE;
        if (!EditSubFolder(*report, &renamed))
            return;
        m_bModified = 1;
        if (renamed) {
            RebuildTree(TRUE);
            UpdateStatus();
        }
        return;
    }
    KiroApp().LogResource(LOG_INFORMATION, IDS_COMMAND_LOG, "Edit template", (LPCTSTR)report->GetName());
    // The template is edited on a copy, so that a cancel leaves it unchanged.
    std::unique_ptr<VReport> working(AllocateReport(report));
    if (!working)
        return;
    // The copy takes the original's ID, as the entry it stands for.
    working->SetID(report->GetID());
    if (!RunEditor(working.get()))
        return;
    const BOOL moved = working->GetName() != report->GetName() || working->GetFolderId() != report->GetFolderId();
    // CopyFrom overwrites the template's fields, so the reference count is read first and handed
    // back through SetSelectGroup for counted sub-reports.
    const WORD references = report->GetRefCount();
    report->CopyFrom(*working);
    if (VReportList::IsCountedSubreport(report))
        report->SetSelectGroup(references);
    report->Touch();
    // Reposition runs after the edit, with the edited name and folder in place.
    m_pReports->Reposition(report);
    m_bModified = 1;
    // Only a new name or folder changes the item's place; otherwise the text callback shows the
    // new text.
    if (moved) {
        RebuildTree(TRUE);
        UpdateStatus();
    }
}

void DlgCtrlReportTemplates::OnDelete()
{
    if (!m_pCurrent || !m_pReports)
        return;
    VReport* report = m_pCurrent;
    HTREEITEM item = m_tree.GetSelectedItem();
    // The selected item is used only when it belongs to the current entry; otherwise RemoveItem
    // rebuilds the whole tree.
    if (item && reinterpret_cast<const XReportRef*>(m_tree.GetItemData(item))->pReport != report)
        item = nullptr;
    m_pSetup->SetAutosaveSuspended(TRUE);
    BOOL removed = FALSE;
    if (m_bCurrentIsFolder) {
        // A folder is deleted only when it is empty; a template only after a confirmation that
        // defaults to No.
        if (m_pReports->CountInFolder(report->GetReportType(), report->GetID()) == 0) {
            KiroApp().LogResource(LOG_INFORMATION, IDS_COMMAND_LOG, "Delete sub-folder", (LPCTSTR)report->GetName());
            removed = m_pReports->Delete(report);
        } else {
            KiroApp().MessageBox1(IDS_FOLDER_NOT_EMPTY, report->GetName(), MB_ICONWARNING);
        }
    } else if (KiroApp().MessageBox1(IDS_CONFIRM_DELETE, "report template",
                                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
        KiroApp().LogResource(LOG_INFORMATION, IDS_COMMAND_LOG, "Delete template", (LPCTSTR)report->GetName());
        removed = m_pReports->Delete(report);
    }
    if (removed) {
        m_pCurrent = nullptr;
        m_bCurrentIsFolder = FALSE;
        m_bModified = 1;
        // The item is removed only after Delete has succeeded.
        RemoveItem(item);
        UpdateStatus();
        UpdateButtons();
    }
    m_pSetup->SetAutosaveSuspended(FALSE);
}

// The removed entry's item goes and its parent (its type or sub-folder) becomes the current
// entry, so that the next template can be created at once; without an item the tree is built anew.
void DlgCtrlReportTemplates::RemoveItem(HTREEITEM item)
{
    if (!item) {
        RebuildTree(TRUE);
        return;
    }
    const auto* node = reinterpret_cast<const XReportRef*>(m_tree.GetItemData(item));
    const HTREEITEM parent = m_tree.GetParentItem(item);
    m_bBusy = 1;
    m_tree.DeleteItem(item);
    // The node is freed only after DeleteItem, with m_bBusy covering the notifications that
    // DeleteItem sends.
    std::erase_if(m_templateNodes, [node](const std::unique_ptr<XReportRef>& kept) { return kept.get() == node; });
    m_bBusy = 0;
    const auto* parentNode = parent ? reinterpret_cast<const XReportRef*>(m_tree.GetItemData(parent)) : nullptr;
    // A top-level item has no parent, and the cleared selection stays.
    if (!parentNode)
        return;
    m_bBusy = 1;
    // m_bBusy keeps OnSelChanged from running, so the three fields below are set directly from the
    // parent's node.
    m_tree.SelectItem(parent);
    m_bBusy = 0;
    m_pCurrent = parentNode->pReport;
    m_bCurrentIsFolder = parentNode->bFolder;
    m_nCurType = parentNode->nType;
}

void DlgCtrlReportTemplates::OnCreateReport()
{
    // Passes the current type and the template's ID, or 0 when a type item or folder-less
    // selection has no template.
    if (m_pfnCreateReport)
        m_pfnCreateReport(m_pDoc, m_nCurType, m_pCurrent ? m_pCurrent->GetID() : 0);
}

void DlgCtrlReportTemplates::OnImportExport()
{
    if (!m_pReports)
        return;
    CWordArray marked;
    // The marks are saved by ID and set again afterwards, whatever the import or export did to
    // them.
    m_pReports->GetSelectedIDs(marked, FALSE, 0);
    int changed = 0;
    DlgFileTemplates dialog;
    dialog.m_pReports = m_pReports;
    dialog.m_pValues = m_pValues;
    dialog.m_pSetup = m_pSetup;
    dialog.m_pChanged = &changed;
    dialog.DoModal();
    m_pReports->SelectByIDs(marked);
    if (changed) {
        RebuildTree(TRUE);
        UpdateStatus();
        m_bModified = 1;
    }
}

void DlgCtrlReportTemplates::OnDefaults()
{
    if (!m_pReports)
        return;
    // The dialog works on a copy, so that Cancel leaves the default template, or its absence.
    VReport* stored = m_pReports->GetDefaultReport();
    // A new default template starts from the constructor's values.
    auto edited = std::make_unique<VReport>(VReport::typeDefault);
    if (stored)
        edited->CopyFrom(*stored);
    DlgDefaultReport dialog(this);
    dialog.m_pReport = edited.get();
    if (dialog.DoModal() != IDOK)
        return;
    if (stored) {
        stored->CopyFrom(*edited);
    } else {
        // It is no template to apply, so it is never counted among the marked ones.
        edited->SetSelected(0);
        m_pReports->Insert(edited.release());
    }
    m_bModified = 1;
    UpdateButtons();
}

void DlgCtrlReportTemplates::OnApplyDefaults()
{
    const VReport* defaults = m_pReports ? m_pReports->GetDefaultReport() : nullptr;
    if (!defaults)
        return;
    DlgApplyReportDefaults dialog(this);
    dialog.m_pDefault = defaults;
    if (dialog.DoModal() != IDOK)
        return;
    // The count of templates changed; 0 means nothing to report or rebuild.
    const int updated = ApplyReportDefaults(*defaults, dialog.m_choice, *m_pReports);
    if (updated == 0)
        return;
    CString count;
    count.Format("%d", updated);
    KiroApp().MessageBox1(IDS_TEMPLATES_UPDATED, count, MB_ICONINFORMATION);
    // Only a change of sort order can change the order of the items, so only then is the tree
    // rebuilt.
    if (dialog.m_choice.sortOrder) {
        RebuildTree(TRUE);
        UpdateStatus();
    }
    m_bModified = 1;
}

void DlgCtrlReportTemplates::OnInfo()
{
    if (!m_pCurrent || m_bCurrentIsFolder)
        return;
    DlgReportInfo dialog(this);
    dialog.m_pReport = m_pCurrent;
    dialog.m_pSetup = m_pSetup;
    dialog.DoModal();
}

void DlgCtrlReportTemplates::OnHelpButton() { WinHelp(rtd::kHelpContext, HELP_CONTEXT); }

// Marks or unmarks the current template, and bolds the selected item to match.
void DlgCtrlReportTemplates::ToggleMark()
{
    if (!m_pCurrent || m_bCurrentIsFolder)
        return;
    m_pCurrent->SetSelected(m_pCurrent->IsSelected() ? 0 : 1);
    if (HTREEITEM item = m_tree.GetSelectedItem())
        m_tree.SetItemState(item, m_pCurrent->IsSelected() ? TVIS_BOLD : 0, TVIS_BOLD);
    UpdateStatus();
    UpdateButtons();
}

void DlgCtrlReportTemplates::OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // Space marks, Insert creates, Delete deletes and F9 makes a sub-folder; *pResult is 1 only
    // when the key did something.
    switch (reinterpret_cast<NMTVKEYDOWN*>(pNMHDR)->wVKey) {
    case VK_SPACE:
        if (m_pCurrent && !m_bCurrentIsFolder) {
            ToggleMark();
            *pResult = 1;
        }
        break;
    case VK_INSERT:
        if (m_nCurType != rtd::kNone) {
            OnCreate();
            *pResult = 1;
        }
        break;
    case VK_DELETE:
        if (m_pCurrent) {
            OnDelete();
            *pResult = 1;
        }
        break;
    case VK_F9:
        if (m_nCurType != rtd::kNone) {
            CreateSubFolder();
            *pResult = 1;
        }
        break;
    default: break;
    }
}

void DlgCtrlReportTemplates::OnDoubleClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // A double click on a template or folder edits it; on a type item it creates a new template of
    // that type.
    if (m_pCurrent)
        OnEdit();
    else if (m_nCurType != rtd::kNone)
        OnCreate();
}

// Right clicks are taken with no action.
void DlgCtrlReportTemplates::OnRightClick(NMHDR*, LRESULT* pResult) { *pResult = 0; }

void DlgCtrlReportTemplates::OnDestroy()
{
    // The current template's ID (0 for none) is what OnInitDialog reads at the next opening.
    if (m_pValues)
        m_pValues->SetWord(rtd::kStateKey, rtd::kCurrentItem, m_pCurrent ? m_pCurrent->GetID() : 0);
    // m_bBusy is set before the window goes, and the tree state is saved while the items still
    // exist.
    m_bBusy = 1;
    SaveTreeState();
    CKiroDialog::OnDestroy();
}
