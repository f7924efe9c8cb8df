/*
 * Gathers every file path the document refers to into ExtRefInfo rows: recording files of log
 * entries, attachments of entries, catalogue objects, user-defined objects and trail sections,
 * trail-section side files, and HTML report background pictures. Each row is shown with whether
 * its file exists under the database folder. Each row keeps its owner, kind and index so that the
 * path can be read again and changed or removed in the owner itself. m_rows owns the rows and the
 * list items point into them, so RefreshList rebuilds both together after every change. Changed
 * owners are collected and touched once in OnDestroy, which also saves the sort order and column
 * widths in the document's values.
 */
#include "manage/objects/DlgCtrlExternalReferences.h"

#include <algorithm>
#include <iterator>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VKiroObject.h"
#include "core/VObjectAttachment.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "equipment/VTrailSection.h"
#include "log/VEntry.h"
#include "log/VEntryList.h"
#include "manage/objects/DlgEditExternalReferences.h"
#include "manage/objects/ExternalReferenceIds.h"
#include "report/engine/VReport.h"
#include "report/engine/VReportList.h"
#include "ui/CAttachmentListCtrl.h"

namespace external_refs_detail {

// These indices follow the row order of kReferenceColumns; the sort column is saved in the
// document's values as one of them.
enum Column : int { ColumnType = 0, ColumnStatus = 1, ColumnDate = 2, ColumnPath = 3, ColumnInfo = 4 };

const ListColumnInfo kReferenceColumns[] = {
    {"Type", LVCFMT_LEFT, 80, "Type of database object"},
    {"Status", LVCFMT_LEFT, 40, "Does the file exist or not?"},
    {"Date", LVCFMT_LEFT, 70, "The objects date"},
    {"Path", LVCFMT_LEFT, 300, "The external path"},
    {"Info", LVCFMT_LEFT, 100, "Additional information"},
    {nullptr, 0, 0, nullptr},
};

// KindText looks up a row's kind here and returns an empty string for any kind outside the array.
const char* const kTypeTexts[] = {"Training (HRM)", "Training (other)", "Object",
                                  "Trail section data", "Trail section",    "Report backgrounds"};

// Item numbers under KEY_EXTERNAL_REFERENCES for the saved sort direction and sort column.
constexpr WORD kAscendingItem = 1;
constexpr WORD kColumnItem = 2;
// An inclusive range of sport numbers; CollectEntryReferences skips any sport with no entry list.
constexpr int kFirstSport = 1;
constexpr int kLastSport = 14;
// RefreshList scans object types from ObjectTypeBike up to this one, inclusive.
constexpr int kLastCatalogueType = ObjectTypeSki;

// The attachment at a position of its owner's list, or null.
POSITION AttachmentPosition(VObjectAttachmentList& attachments, int index)
{
    // The bounds check keeps FindIndex from being asked for a position that does not exist.
    // Example: with 3 attachments, index 3 or -1 gives null.
    return index >= 0 && index < attachments.GetCount() ? attachments.FindIndex(index) : nullptr;
}

} // namespace external_refs_detail

using namespace external_refs_detail;

struct DlgCtrlExternalReferences::SortContext : ListSortInfo {};

BEGIN_MESSAGE_MAP(DlgCtrlExternalReferences, CKiroDialog)
    ON_BN_CLICKED(IDC_EXTREF_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_EXTREF_REPLACE, OnFindReplace)
    ON_BN_CLICKED(IDC_EXTREF_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_EXTREF_MISSING_ONLY, OnMissingOnly)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgCtrlExternalReferences::DlgCtrlExternalReferences(CKiroDoc* document, CWnd* parent)
    : CKiroDialog(IDD_EXTERNAL_REFERENCES, parent), m_pDocument(document)
{
    // This is only a starting value; OnInitDialog replaces it with the saved direction.
    m_sort.ascending = FALSE;
}

DlgCtrlExternalReferences::~DlgCtrlExternalReferences() = default;

CString DlgCtrlExternalReferences::KindText(int kind) const
{
    return kind >= 0 && kind < (int)std::size(kTypeTexts) ? kTypeTexts[kind] : "";
}

void DlgCtrlExternalReferences::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXTREF_LIST, m_list);
    DDX_Control(pDX, IDC_EXTREF_COUNT, m_count);
}

// m_strDatabaseFolder must be set before RefreshList, because AddReference resolves each path
// against that folder to test whether the file exists.
BOOL DlgCtrlExternalReferences::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_help.Attach(this, IDD_EXTERNAL_REFERENCES);
    VValueList& values = m_pDocument->GetValueList();
    m_sort.ascending = values.GetBool(KEY_EXTERNAL_REFERENCES, kAscendingItem, FALSE) ? TRUE : FALSE;
    m_sort.column = values.GetInt(KEY_EXTERNAL_REFERENCES, kColumnItem, ColumnType);
    m_list.SetupColumns(kReferenceColumns, &values, KEY_EXTERNAL_REFERENCES, LIST_WIDTH_KEY);
    m_strDatabaseFolder = m_pDocument->GetSetup().GetDatabaseDirectory();
    RefreshList();
    UpdateButtons();
    UpdateLabel();
    return TRUE;
}

// ---- the rows

void DlgCtrlExternalReferences::RefreshList()
{
    CWaitCursor wait;
    // List items hold pointers into m_rows, so the items go before the rows are freed. m_pCurrent
    // pointed into a freed row and must be reset as well.
    m_list.DeleteAllItems();
    m_rows.clear();
    m_pCurrent = nullptr;
    m_nMissing = 0;
    CollectEntryReferences();
    for (int type = ObjectTypeBike; type <= kLastCatalogueType; ++type)
        if (VKiroObjectList* objects = m_pDocument->GetObjectList(type))
            CollectObjectReferences(*objects);
    // The one list of the user-defined object types.
    CollectObjectReferences(m_pDocument->GetUserObjectList());
    CollectTrailSectionReferences();
    CollectReportReferences();
    SortRows();
}

// Every reference is tested for its file and counted in m_nMissing, even when the missing-only
// filter then drops it. A dropped row is freed when the unique_ptr goes out of scope, so m_rows
// holds only the rows that are shown.
void DlgCtrlExternalReferences::AddReference(int kind, int index, const VDate& date, const CString& path,
                                             const CString& info, CObject* owner)
{
    auto row = std::make_unique<ExtRefInfo>();
    row->kind = kind;
    row->index = index;
    row->date = date;
    row->path = path;
    row->info = info;
    row->owner = owner;
    row->exists = CAttachmentListCtrl::IsFileThere(CAttachmentListCtrl::FullPath(m_strDatabaseFolder, row->path));
    if (!row->exists)
        ++m_nMissing;
    if (m_bMissingOnly && row->exists)
        return;
    const int item = m_list.InsertItem(m_list.GetItemCount(), KindText(row->kind));
    m_list.SetItemText(item, ColumnStatus, row->exists ? "OK" : "--");
    m_list.SetItemText(item, ColumnDate, row->date.Format(m_pDocument->GetSetup().GetDateFormatString()));
    m_list.SetItemText(item, ColumnPath, row->path);
    m_list.SetItemText(item, ColumnInfo, row->info);
    // The row lives on the heap, so this address stays valid when m_rows grows.
    m_list.SetItemData(item, (DWORD_PTR)row.get());
    m_rows.push_back(std::move(row));
}

// index is the attachment's position in its owner's list; ReadPath and DeleteReference find the
// attachment again through it.
void DlgCtrlExternalReferences::CollectAttachments(const VObjectAttachmentList& attachments, int kind,
                                                   const VDate& date, const CString& info, CObject* owner)
{
    int index = 0;
    for (POSITION pos = attachments.GetHeadPosition(); pos; ++index)
        AddReference(kind, index, date, attachments.GetNext(pos)->GetFileName(), info, owner);
}

void DlgCtrlExternalReferences::CollectEntryReferences()
{
    for (int sport = kFirstSport; sport <= kLastSport; ++sport) {
        const VEntryList* entries = m_pDocument->GetEntryList(sport);
        if (!entries)
            continue;
        for (POSITION pos = entries->GetHeadPosition(); pos;) {
            VEntry* entry = VEntryList::EntryAt(entries->GetNext(pos));
            const VDate date = entry->GetDateTime();
            // A recording whose files could not be read still names them: they are the ones
            // the user has to find.
            const VHrExtMonitorData* recording = entry->GetHrmData(TRUE);
            // Only recordings flagged as keeping their samples in files contribute file names. A
            // row's index is the file's number within the recording.
            if (recording && recording->TestFlag(VHrMonitorData::flagSamplesInFilesOnly))
                for (int i = 0; i < recording->GetFileCount(); ++i)
                    AddReference(ExtRefInfo::KindHrm, i, date, recording->GetFileName(i), CString(), entry);
            CollectAttachments(entry->GetAttachments(), ExtRefInfo::KindEntryFile, date, CString(), entry);
        }
    }
}

void DlgCtrlExternalReferences::CollectObjectReferences(const CObList& objects)
{
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        // Elements that are not VKiroObject come back null from DYNAMIC_DOWNCAST and are skipped.
        auto* object = DYNAMIC_DOWNCAST(VKiroObject, objects.GetNext(pos));
        if (object)
            CollectAttachments(object->GetAttachments(), ExtRefInfo::KindObject, object->GetCreated(),
                               object->GetName(), object);
    }
}

void DlgCtrlExternalReferences::CollectTrailSectionReferences()
{
    const VTrailSectionList& sections = m_pDocument->GetTrailSectionList();
    for (POSITION pos = sections.GetHeadPosition(); pos;) {
        auto* section = DYNAMIC_DOWNCAST(VTrailSection, sections.GetNext(pos));
        if (!section)
            continue;
        // A side file is listed only when the section names one, always with index 0.
        if (!section->GetSideFileName().IsEmpty())
            AddReference(ExtRefInfo::KindSectionData, 0, section->GetCreated(), section->GetSideFileName(),
                         section->GetName(), section);
        CollectAttachments(section->GetAttachments(), ExtRefInfo::KindSection, section->GetCreated(),
                           section->GetName(), section);
    }
}

void DlgCtrlExternalReferences::CollectReportReferences()
{
    const VReportList& reports = m_pDocument->GetReportTemplateList();
    for (POSITION pos = reports.GetHeadPosition(); pos;) {
        auto* report = DYNAMIC_DOWNCAST(VReport, reports.GetNext(pos));
        // Only HTML reports whose background colour is below 0 are listed. DeleteReference sets
        // the colour to 0, so a report whose picture was deleted is not listed again.
        if (!report || !report->IsFlagSet(VReport::flagHtml) || report->GetHtmlBody().GetBackgroundColor() >= 0)
            continue;
        AddReference(ExtRefInfo::KindReportBackground, 0, report->GetCreated(),
                     report->GetHtmlBody().GetBackgroundPicture(), report->GetName(), report);
    }
}

// ---- order

int CALLBACK DlgCtrlExternalReferences::CompareRows(LPARAM first, LPARAM second, LPARAM info)
{
    const auto* sort = reinterpret_cast<const ListSortInfo*>(info);
    const auto& a = *reinterpret_cast<const ExtRefInfo*>(first);
    const auto& b = *reinterpret_cast<const ExtRefInfo*>(second);
    const int direction = sort->ascending ? 1 : -1;
    switch (sort->column) {
    case ColumnType: return ListOrder(a.kind, b.kind, direction);
    case ColumnStatus: return ListOrder(a.exists != 0, b.exists != 0, direction);   // missing first
    case ColumnDate: return ListOrder(a.date, b.date, direction);
    case ColumnPath: return ListOrder(a.path.str(), b.path.str(), direction);
    case ColumnInfo: return ListOrder(a.info.str(), b.info.str(), direction);
    // An unknown saved column compares all rows as equal and leaves the order unchanged.
    default: return 0;
    }
}

void DlgCtrlExternalReferences::SortRows()
{
    // The callback gets a copy of m_sort, passed as a SortContext.
    SortContext context;
    static_cast<ListSortInfo&>(context) = m_sort;
    m_list.SortItems(CompareRows, &context);
}

// ---- buttons, label, selection

std::vector<ExtRefInfo*> DlgCtrlExternalReferences::SelectedRows() const
{
    std::vector<ExtRefInfo*> rows;
    for (int item = m_list.GetNextItem(-1, LVNI_SELECTED); item >= 0; item = m_list.GetNextItem(item, LVNI_SELECTED))
        rows.push_back(reinterpret_cast<ExtRefInfo*>(m_list.GetItemData(item)));
    return rows;
}

// Edit follows the focused row (m_pCurrent), while Delete follows the whole selection. With more
// than one row selected Delete is enabled even if side-file rows are among them; OnDelete then
// skips those rows with a warning.
void DlgCtrlExternalReferences::UpdateButtons()
{
    const std::vector<ExtRefInfo*> selected = SelectedRows();
    GetDlgItem(IDC_EXTREF_EDIT)->EnableWindow(m_pCurrent != nullptr);
    // A side file is the trail section's own: it goes only by editing the section.
    const BOOL deletable = selected.size() > 1 || (selected.size() == 1 && selected[0]->kind != ExtRefInfo::KindSectionData);
    GetDlgItem(IDC_EXTREF_DELETE)->EnableWindow(deletable);
}

void DlgCtrlExternalReferences::UpdateLabel()
{
    CString text;
    text.Format("%d reference(s), %d missing", (int)m_rows.size(), m_nMissing);
    m_count.SetText(text);
}

void DlgCtrlExternalReferences::ShowChange()
{
    // The rebuild resets m_pCurrent, so UpdateButtons then disables Edit until a row is focused
    // again.
    RefreshList();
    UpdateButtons();
    UpdateLabel();
}

// The list's notifications are handled here rather than in the message map. A header click is
// consumed even when it names no sort column.
BOOL DlgCtrlExternalReferences::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    int sortColumn = -1;
    if (m_list.IsHeaderClick(header, &sortColumn)) {
        if (sortColumn >= 0) {
            m_sort.Click(sortColumn);
            SortRows();
        }
        *pResult = 0;
        return TRUE;
    }
    if (m_list.GetSafeHwnd() && header->hwndFrom == m_list.GetSafeHwnd()) {
        if (header->code == LVN_ITEMCHANGED) {
            m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
            // While a selection change is still in progress, m_pCurrent and the buttons are left
            // alone until it ends.
            if (!m_list.IsSelecting()) {
                m_pCurrent = m_list.GetSelectedCount() > 0 ? static_cast<ExtRefInfo*>(m_list.GetFocusedObject())
                                                           : nullptr;
                UpdateButtons();
            }
            *pResult = 0;
            return TRUE;
        }
        if (header->code == NM_DBLCLK) {
            if (m_pCurrent)
                OnEdit();
            *pResult = 0;
            return TRUE;
        }
    }
    return CKiroDialog::OnNotify(wParam, lParam, pResult);
}

// ---- changing references

CString DlgCtrlExternalReferences::ReplacePrefix(const CString& path, const CString& oldPath, const CString& newPath)
{
    // Keeps the characters of path after oldPath's length and puts newPath in front. Example: path
    // "D:\old\a.gpx", oldPath "D:\old" and newPath "E:\new" give "E:\new\a.gpx". ApplyReplacement
    // checks that path really starts with oldPath.
    return newPath + path.CharMid(oldPath.CharCount());
}

void DlgCtrlExternalReferences::RecordChange(const ExtRefInfo& reference)
{
    // Each owner is recorded once, however many of its references change, so OnDestroy touches it
    // once.
    if (std::find(m_changedOwners.begin(), m_changedOwners.end(), reference.owner) == m_changedOwners.end())
        m_changedOwners.push_back(reference.owner);
}

// Only the three attachment kinds have a list. Any other kind, or an owner that is not of the
// expected class, gives null.
VObjectAttachmentList* DlgCtrlExternalReferences::AttachmentsOf(const ExtRefInfo& reference)
{
    CObject* owner = reference.owner;
    switch (reference.kind) {
    case ExtRefInfo::KindEntryFile:
        if (auto* entry = DYNAMIC_DOWNCAST(VEntry, owner))
            return &entry->GetAttachments();
        return nullptr;
    case ExtRefInfo::KindObject:
        if (auto* object = DYNAMIC_DOWNCAST(VKiroObject, owner))
            return &object->GetAttachments();
        return nullptr;
    case ExtRefInfo::KindSection:
        if (auto* section = DYNAMIC_DOWNCAST(VTrailSection, owner))
            return &section->GetAttachments();
        return nullptr;
    default: return nullptr;
    }
}

// Reads the path afresh from the owner instead of the row's copy. Returns 0 on success or a Fail
// code, which OnDelete shows to the user.
int DlgCtrlExternalReferences::ReadPath(const ExtRefInfo& reference, CString& path) const
{
    CObject* owner = reference.owner;
    switch (reference.kind) {
    case ExtRefInfo::KindHrm: {
        auto* entry = DYNAMIC_DOWNCAST(VEntry, owner);
        if (!entry)
            return FailWrongOwner;
        const VHrExtMonitorData* recording = entry->GetHrmData(TRUE);
        if (!recording)
            return FailNoRecording;
        path = recording->GetFileName(reference.index);
        return 0;
    }
    case ExtRefInfo::KindEntryFile:
    case ExtRefInfo::KindObject:
    case ExtRefInfo::KindSection: {
        VObjectAttachmentList* attachments = AttachmentsOf(reference);
        POSITION pos = attachments ? AttachmentPosition(*attachments, reference.index) : nullptr;
        if (!pos)
            return FailWrongOwner;
        path = attachments->GetAt(pos)->GetFileName();
        return 0;
    }
    case ExtRefInfo::KindSectionData: {
        auto* section = DYNAMIC_DOWNCAST(VTrailSection, owner);
        if (!section)
            return FailWrongOwner;
        path = section->GetSideFileName();
        return 0;
    }
    case ExtRefInfo::KindReportBackground: {
        auto* report = DYNAMIC_DOWNCAST(VReport, owner);
        if (!report)
            return FailWrongOwner;
        path = report->GetHtmlBody().GetBackgroundPicture();
        return 0;
    }
    default: return FailUnknownKind;
    }
}

BOOL DlgCtrlExternalReferences::ApplyReplacement(const ExtRefInfo& reference, const CString& oldPath,
                                                 const CString& newPath, BOOL replaceWhole)
{
    CString path;
    // A reference whose current path does not start with oldPath is left alone and not counted.
    // Example: oldPath "D:\old" does not touch "C:\x\a.gpx".
    if (ReadPath(reference, path) != 0 || path.Left(oldPath.GetLength()) != oldPath)
        return FALSE;
    const CString changed = replaceWhole ? newPath : ReplacePrefix(path, oldPath, newPath);
    CObject* owner = reference.owner;
    // The static_casts below rely on ReadPath having already checked each owner's class with
    // DYNAMIC_DOWNCAST.
    switch (reference.kind) {
    case ExtRefInfo::KindHrm:
        static_cast<VEntry*>(owner)->GetHrmData(TRUE)->SetFileName(reference.index, changed);
        m_bHrmFilesChanged = TRUE;
        break;
    case ExtRefInfo::KindEntryFile:
    case ExtRefInfo::KindObject:
    case ExtRefInfo::KindSection: {
        VObjectAttachmentList& attachments = *AttachmentsOf(reference);
        attachments.GetAt(AttachmentPosition(attachments, reference.index))->SetFileName(changed);
        break;
    }
    case ExtRefInfo::KindSectionData: static_cast<VTrailSection*>(owner)->SetSideFileName(changed); break;
    case ExtRefInfo::KindReportBackground:
        // The picture is used again, whatever colour was chosen meanwhile.
        static_cast<VReport*>(owner)->GetHtmlBody().SetBackgroundPicture(changed);
        break;
    default: return FALSE;
    }
    RecordChange(reference);
    return TRUE;
}

int DlgCtrlExternalReferences::ReplaceInList(const CString& oldPath, const CString& newPath, BOOL selectedOnly)
{
    // With selectedOnly FALSE the replacement covers every row in m_rows, which under the
    // missing-only filter means only the shown missing files. The count returned is the number of
    // references actually changed.
    std::vector<ExtRefInfo*> rows = SelectedRows();
    if (!selectedOnly) {
        rows.clear();
        for (const auto& row : m_rows)
            rows.push_back(row.get());
    }
    int changed = 0;
    for (ExtRefInfo* row : rows)
        if (ApplyReplacement(*row, oldPath, newPath, FALSE))
            ++changed;
    return changed;
}

int DlgCtrlExternalReferences::DeleteReference(const ExtRefInfo& reference)
{
    CString path;
    // ReadPath first checks that the owner and position are still valid, so the removal below
    // works on a reference that exists.
    if (int failure = ReadPath(reference, path))
        return failure;
    CObject* owner = reference.owner;
    switch (reference.kind) {
    case ExtRefInfo::KindHrm: {
        auto* entry = static_cast<VEntry*>(owner);
        VHrExtMonitorData* recording = entry->GetHrmData(TRUE);
        // The later file names of the recording move up one place. When the last one goes, the
        // entry's recording flag is cleared.
        recording->RemoveFileName(reference.index);
        if (recording->GetFileCount() == 0)
            entry->SetFlag(VEntry::FlagHrmRecording, FALSE);
        m_bHrmFilesChanged = TRUE;
        break;
    }
    case ExtRefInfo::KindEntryFile:
    case ExtRefInfo::KindObject:
    case ExtRefInfo::KindSection: {
        VObjectAttachmentList& attachments = *AttachmentsOf(reference);
        POSITION pos = AttachmentPosition(attachments, reference.index);
        // The attachment object is freed and then its node is removed.
        delete attachments.GetAt(pos);
        attachments.RemoveAt(pos);
        break;
    }
    case ExtRefInfo::KindReportBackground: {
        VHtmlBody& body = static_cast<VReport*>(owner)->GetHtmlBody();
        body.SetBackgroundPicture(CString());
        body.SetBackgroundColor(0);
        break;
    }
    // Side-file rows end up here with FailUnknownKind, but OnDelete skips them before calling.
    default: return FailUnknownKind;
    }
    RecordChange(reference);
    return 0;
}

// ---- commands

void DlgCtrlExternalReferences::OnEdit()
{
    if (!m_pCurrent)
        return;
    // The editor starts with both paths set to the focused row's path. Closing with the path
    // unchanged does nothing, and OK replaces the whole path.
    DlgEditExternalReferences edit(this);
    edit.m_strOldPath = edit.m_strNewPath = m_pCurrent->path;
    edit.m_bShowBrowse = TRUE;
    if (edit.DoModal() != IDOK || edit.m_strOldPath == edit.m_strNewPath)
        return;
    if (ApplyReplacement(*m_pCurrent, edit.m_strOldPath, edit.m_strNewPath, TRUE)) {
        m_bChanged = TRUE;
        ShowChange();
    }
}

// Unlike OnEdit, this replaces only the leading oldPath part of each path. The selected-only
// option is offered only when rows are selected.
void DlgCtrlExternalReferences::OnFindReplace()
{
    DlgEditExternalReferences edit(this);
    if (m_pCurrent)
        edit.m_strOldPath = m_pCurrent->path;
    edit.m_bShowSelectedOnly = !SelectedRows().empty();
    if (edit.DoModal() != IDOK || edit.m_strOldPath == edit.m_strNewPath)
        return;
    if (ReplaceInList(edit.m_strOldPath, edit.m_strNewPath, edit.m_bSelectedOnly) > 0) {
        m_bChanged = TRUE;
        ShowChange();
    }
}

void DlgCtrlExternalReferences::OnDelete()
{
    std::vector<ExtRefInfo*> rows = SelectedRows();
    // From the last position of each owner back, so that each row's position still names the
    // reference it shows when its turn comes.
    std::stable_sort(rows.begin(), rows.end(), [](const ExtRefInfo* a, const ExtRefInfo* b) { return a->index > b->index; });
    // The side-file warning is shown at most once per Delete command.
    BOOL sectionDataTold = FALSE;
    int deleted = 0;
    for (const ExtRefInfo* row : rows) {
        if (row->kind == ExtRefInfo::KindSectionData) {
            if (!sectionDataTold)
                KiroApp().MessageBox1(IDS_SECTION_DATA_NOT_DELETED, "", MB_OK | MB_ICONWARNING);
            sectionDataTold = TRUE;
            continue;
        }
        // A failure names the row's kind and the Fail code, then the remaining rows are still
        // processed.
        if (const int failure = DeleteReference(*row)) {
            CString format;
            format.LoadString(IDS_INVALID_DATA);
            CString text;
            text.Format(format, KindText(row->kind).GetString(), failure);
            AfxMessageBox(text, MB_OK);
            continue;
        }
        ++deleted;
    }
    if (deleted > 0) {
        m_bChanged = TRUE;
        ShowChange();
    }
}

void DlgCtrlExternalReferences::OnMissingOnly()
{
    // Filtered rows are never stored, so switching the filter needs a full rebuild.
    m_bMissingOnly = IsDlgButtonChecked(IDC_EXTREF_MISSING_ONLY) == BST_CHECKED;
    ShowChange();
}

void DlgCtrlExternalReferences::OnDestroy()
{
    // Every changed owner once: its changed date and count, however the dialog was closed.
    for (CObject* owner : m_changedOwners)
        if (auto* record = dynamic_cast<VRevision*>(owner))
            record->Touch();
    m_changedOwners.clear();
    // Sort direction and column are always saved. Column widths are saved only while the list
    // window still exists.
    VValueList& values = m_pDocument->GetValueList();
    values.SetBool(KEY_EXTERNAL_REFERENCES, kAscendingItem, m_sort.ascending);
    values.SetInt(KEY_EXTERNAL_REFERENCES, kColumnItem, m_sort.column);
    if (m_list.GetSafeHwnd())
        m_list.SaveColumnWidths(&values, KEY_EXTERNAL_REFERENCES, LIST_WIDTH_KEY);
    CKiroDialog::OnDestroy();
}
