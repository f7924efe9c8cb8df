/*
 * Manages the nine user-sport slots of a document as rows of a generic manager dialog. Each row
 * (XSlot) points at the definition kept by its slot's entry list, and only slots with an icon are
 * shown. Create edits the first free slot's definition in place. Copy and Edit start from a
 * working copy owned by a new row, and a copy is moved into the first free slot before its editor
 * opens. InsertRecord, TakeEdited and DeleteRecord then carry the change into the document's
 * catalogue lists, entry options, entries, select groups, report templates and objects.
 * SetDocument must come first, since GetManagedList returns no list without a document and every
 * row's pointer is bound there.
 */
#include "manage/objects/DlgCtrlUserDefinedSport.h"

#include <vector>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VDate.h"
#include "core/VKiroObject.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VValueList.h"
#include "entryedit/DlgCtrlEntries.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/VWeather.h"
#include "equipment/VTrail.h"
#include "equipment/VTraining.h"
#include "equipment/VUserObject.h"
#include "log/VEntryOptions.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "log/VUserValue.h"
#include "manage/objects/DlgEditUserDefinedSport.h"
#include "manage/objects/UserDefinedIds.h"
#include "report/engine/VReport.h"
#include "report/engine/VReportList.h"

IMPLEMENT_DYNAMIC(DlgCtrlUserDefinedSport, CKiroManageDialog)

// A row of the manager: one slot. An edit's working copy owns the definition it edits.
class DlgCtrlUserDefinedSport::XSlot : public VBase {
public:
    // Index 0 to 8 into the document's user-sport lists, -1 until the constructor or NewRecord
    // sets it; the sport number is kFirstSport plus this, so slot 2 is sport 8.
    int nSlot = -1;
    // Either the slot's own definition in the document or, for rows made from a source, the
    // working copy below.
    VUserSport* pSport = nullptr;
    // Set only for rows made from a source record; RunEditor empties it once a copy has been moved
    // into a free slot.
    std::unique_ptr<VUserSport> copy;
};

namespace user_sports_detail {

// Columns in the order of kColumns; IsSortable returns FALSE for each, so rows keep slot order.
enum Column : int { colName, colObject, colCreated, colModified, colCount };

// The all-null row ends the table.
const ListColumnInfo kColumns[] = {
    {"Sport name", LVCFMT_LEFT, 100, "The name of the sport type"},
    {"Object name", LVCFMT_LEFT, 90, "The user-defined object type used by the sport"},
    {"Created", LVCFMT_LEFT, 70, "Creation date"},
    {"Modified", LVCFMT_LEFT, 70, "Modification date"},
    {"Count", LVCFMT_LEFT, 55, "No. of entries in the database"},
    {nullptr, 0, 0, nullptr},
};

ManageSetup Setup()
{
    ManageSetup setup;
    setup.listId = IDC_USER_SPORTS_LIST;
    setup.columns = kColumns;
    setup.storeKey = DlgCtrlUserDefinedSport::kStoreKey;
    // Only the widths are kept, and only through "Close".
    setup.items.selectedItem = 0;
    setup.items.ascendingItem = 0;
    setup.items.columnItem = 0;
    setup.saveOn = ManageSaveOn::Close;
    // An edit works on a copy: what the entries lose is asked only after OK.
    setup.editCopy = TRUE;
    setup.imageBitmap = IDB_ENTRY_SPORTS;
    setup.imageWidth = 12;
    return setup;
}

// The report types that belong to one user sport: the short and the full report.
constexpr int kShortUserReport = 32;
constexpr int kFullUserReport = 33;

// A field an edit may turn off, with what clearing it in the entries means.
struct FieldQuestion {
    int bit;
    UINT question;   // 20121 (references) or 20155 (data)
    int objectKind;  // the reference kind to clear; 0 for data
    int nameItem;    // the item of table 24005 that names the kind; 0 for data
    const char* dataName;
};
// Walked in this order by ClearUnusedFields after the object-type question: a field with an
// objectKind clears references of that kind, one with objectKind 0 clears results or checkpoints
// entry by entry.
const FieldQuestion kFieldQuestions[] = {
    {VUserSport::fieldTraining, IDS_USER_SPORT_FIELD_UNUSED, ObjectTypeTraining, ObjectTypeTraining, nullptr},
    {VUserSport::fieldTrail, IDS_USER_SPORT_FIELD_UNUSED, ObjectTypeTrail, ObjectTypeTrail, nullptr},
    {VUserSport::fieldRoadCondition, IDS_USER_SPORT_FIELD_UNUSED, ObjectTypeRoadCondition, ObjectTypeRoadCondition,
     nullptr},
    {VUserSport::fieldResults, IDS_USER_SPORT_DATA_UNUSED, 0, 0, "Result"},
    {VUserSport::fieldCheckpoints, IDS_USER_SPORT_DATA_UNUSED, 0, 0, "Checkpoint"},
};

// TRUE only for a field the old definition used and the new one drops; a field newly turned on
// asks nothing.
BOOL TurnedOff(const VUserSport& oldSport, const VUserSport& newSport, int bit)
{
    return oldSport.TestFlag(bit) && !newSport.TestFlag(bit);
}

// No is the default button, so Enter keeps the entries' data; the caller acts only on IDYES.
int AskYesNo(UINT question, const CString& insert1, const CString& insert2)
{
    return KiroApp().MessageBox2(question, insert1, insert2, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

} // namespace user_sports_detail

namespace usd = user_sports_detail;

// One row per slot, with ids 1 to 9; the array owns each row and m_pSlots only points to them,
// which is why the destructor empties the list without deleting.
DlgCtrlUserDefinedSport::DlgCtrlUserDefinedSport(CWnd* parent)
    : CKiroManageDialog(IDD_USER_SPORTS, usd::Setup(), parent), m_pSlots(std::make_unique<VBaseList>())
{
    for (int slot = 0; slot < kSlots; ++slot) {
        m_slots[slot] = std::make_unique<XSlot>();
        m_slots[slot]->SetID((WORD)(slot + 1));
        m_slots[slot]->nSlot = slot;
        m_pSlots->AddTail(m_slots[slot].get());
    }
}

// The rows belong to the array, not to the list.
DlgCtrlUserDefinedSport::~DlgCtrlUserDefinedSport() { m_pSlots->RemoveAll(); }

// Each row is pointed at the definition in its slot, so IsShown, RowText and RowImage read the
// document's current state.
void DlgCtrlUserDefinedSport::SetDocument(CKiroDoc* doc)
{
    m_pDoc = doc;
    m_pValues = &doc->GetValueList();
    m_pSetup = &doc->GetSetup();
    for (int slot = 0; slot < kSlots; ++slot)
        m_slots[slot]->pSport = &SlotList(slot).GetSport();
}

BOOL DlgCtrlUserDefinedSport::OnInitDialog()
{
    CKiroManageDialog::OnInitDialog();
    m_helpButton.Attach(this, IDD_USER_SPORTS);
    return TRUE;
}

VEntryUserList& DlgCtrlUserDefinedSport::SlotList(int slot) const { return m_pDoc->GetUserSportList(slot); }

// The lowest slot whose definition has no icon; -1 without a document or when all nine are used,
// which disables Create (CanCreate) and Copy (UpdateButtons).
int DlgCtrlUserDefinedSport::FirstFreeSlot() const
{
    if (!m_pDoc)
        return -1;
    for (int slot = 0; slot < kSlots; ++slot)
        if (SlotList(slot).GetSport().GetIcon() == VUserSport::NoIcon)
            return slot;
    return -1;
}

// Every record of m_pSlots and every record NewRecord returns is an XSlot, so the cast holds for
// records from this manager.
DlgCtrlUserDefinedSport::XSlot& DlgCtrlUserDefinedSport::SlotOf(VBase& record) { return static_cast<XSlot&>(record); }

const DlgCtrlUserDefinedSport::XSlot& DlgCtrlUserDefinedSport::SlotOf(const VBase& record)
{
    return static_cast<const XSlot&>(record);
}

VBaseList* DlgCtrlUserDefinedSport::GetManagedList() const { return m_pDoc ? m_pSlots.get() : nullptr; }

// Free slots stay in the list but are hidden; a slot counts as used only while its icon is set.
BOOL DlgCtrlUserDefinedSport::IsShown(const VBase& record) const
{
    return SlotOf(record).pSport->GetIcon() != VUserSport::NoIcon;
}

// The icon is returned as the row's image index.
int DlgCtrlUserDefinedSport::RowImage(const VBase& record) const { return SlotOf(record).pSport->GetIcon(); }

CString DlgCtrlUserDefinedSport::RowText(const VBase& record, int column) const
{
    const XSlot& row = SlotOf(record);
    const VUserSport& sport = *row.pSport;
    // One date format serves both date columns.
    const LPCTSTR dateFormat = m_pDoc->GetSetup().GetDateFormatString().GetString();
    CString text;
    switch (column) {
    case usd::colName: return sport.GetName();
    case usd::colObject:
        return sport.GetObjectType() == VUserSport::NoObjectType
                   ? CString()
                   : m_pDoc->GetUserObjectList().GetTypeName(sport.GetObjectType());
    case usd::colCreated: return sport.GetCreated().Format(dateFormat);
    case usd::colModified: return sport.GetUpdated().Format(dateFormat);
    // The entry count of the slot's list, read live on each call.
    case usd::colCount: text.Format("%d", (int)SlotList(row.nSlot).GetCount()); return text;
    default: return text;
    }
}

// Counts used slots, not shown rows; e.g. slots 0 and 3 used with one selected gives "2
// user-defined sport(s), " then the selected sport's name and " selected".
CString DlgCtrlUserDefinedSport::CountText() const
{
    int used = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        used += SlotList(slot).GetSport().GetIcon() != VUserSport::NoIcon ? 1 : 0;
    CString text;
    text.Format("%d user-defined sport(s)", used);
    if (const VBase* selected = GetSelected())
        text += ", " + SlotOf(*selected).pSport->GetName() + " selected";
    return text;
}

void DlgCtrlUserDefinedSport::UpdateButtons()
{
    CKiroManageDialog::UpdateButtons();
    // Copy needs both a selection and a free slot to receive the copy.
    if (CWnd* copy = GetDlgItem(IDC_MANAGE_COPY))
        copy->EnableWindow(GetSelected() && FirstFreeSlot() >= 0);
}

// ---- the editor

BOOL DlgCtrlUserDefinedSport::EditSport(VUserSport& sport)
{
    // Before the editor opens it gets the taken names and unavailable icons: the built-in names
    // from IDS_TBL_SPORTS items 0 to kFirstSport-2, then each used slot's name and icon.
    DlgEditUserDefinedSport editor(this);
    editor.m_pSport = &sport;
    editor.m_pUserObjects = &m_pDoc->GetUserObjectList();
    for (int builtIn = 0; builtIn < kFirstSport - 1; ++builtIn)
        editor.m_takenNames.push_back(VStringTbl::ItemText(IDS_TBL_SPORTS, builtIn, ""));
    // A sport in a free slot (new or a copy) may take no used name; an edited one keeps its own.
    const BOOL free = sport.GetIcon() == VUserSport::NoIcon;
    for (int slot = 0; slot < kSlots; ++slot) {
        const VUserSport& other = SlotList(slot).GetSport();
        // Unused slots take nothing; an edited sport skips the slot whose name equals its own, so
        // it may keep both its name and its icon.
        if (other.GetIcon() == VUserSport::NoIcon || (!free && other.NameEquals(sport)))
            continue;
        editor.m_takenNames.push_back(other.GetName());
        // Icons outside the editor's range of kIcons from kFirstIcon mark nothing.
        const int icon = other.GetIcon() - DlgEditUserDefinedSport::kFirstIcon;
        if (icon >= 0 && icon < DlgEditUserDefinedSport::kIcons)
            editor.m_bIconAvailable[icon] = FALSE;
    }
    return editor.DoModal() == IDOK;
}

// Create runs the editor on the first free slot itself; Copy and Edit on a working copy of the
// selected sport, which a copy then moves into the free slot.
VBase* DlgCtrlUserDefinedSport::NewRecord(const VBase* source)
{
    // The caller takes ownership of the returned row.
    auto row = std::make_unique<XSlot>();
    if (source) {
        const XSlot& from = SlotOf(*source);
        // The working copy is owned by the row; nSlot stays the source's until RunEditor moves a
        // copy.
        row->copy = std::make_unique<VUserSport>(*from.pSport);
        row->pSport = row->copy.get();
        row->nSlot = from.nSlot;
        return row.release();
    }
    row->nSlot = FirstFreeSlot();
    // nullptr when all nine slots are used.
    if (row->nSlot < 0)
        return nullptr;
    // Create edits the free slot's definition itself, with no working copy.
    row->pSport = &SlotList(row->nSlot).GetSport();
    return row.release();
}

BOOL DlgCtrlUserDefinedSport::RunEditor(VBase& record, BOOL isNew)
{
    XSlot& row = SlotOf(record);
    if (!isNew) {
        // An edit: the working copy, then the one change that entries cannot follow.
        if (!EditSport(*row.pSport))
            return FALSE;
        // The slot's definition is still the unedited one here; TakeEdited overwrites it only
        // later.
        const VUserSport& old = SlotList(row.nSlot).GetSport();
        // The object type is fixed only once the slot has entries and both versions use an object;
        // e.g. entries present, old type 8, new type 9 shows the warning with both type names and
        // returns FALSE.
        if (SlotList(row.nSlot).GetCount() > 0 && old.TestFlag(VUserSport::fieldObject) &&
            row.pSport->TestFlag(VUserSport::fieldObject) && old.GetObjectType() != row.pSport->GetObjectType()) {
            const VUserObjectList& types = m_pDoc->GetUserObjectList();
            KiroApp().MessageBox2(IDS_USER_SPORT_TYPE_FIXED, types.GetTypeName(old.GetObjectType()),
                                  types.GetTypeName(row.pSport->GetObjectType()), MB_ICONWARNING);
            return FALSE;
        }
        return TRUE;
    }
    // Copy: the working copy overwrites the first free slot's definition, and from here the row
    // stands for that slot like a created one.
    if (row.copy) {
        const int free = FirstFreeSlot();
        // The free slot is looked up again at this point; FALSE if none is left.
        if (free < 0)
            return FALSE;
        VUserSport& target = SlotList(free).GetSport();
        target = *row.copy;
        row.copy.reset();
        row.pSport = &target;
        row.nSlot = free;
    }
    // A free slot stays free however the editor ends, unless it ends with OK.
    row.pSport->SetIcon(VUserSport::NoIcon);
    if (EditSport(*row.pSport))
        return TRUE;
    // A cancelled edit clears any icon again so the slot stays hidden and free; the rest of what
    // was written to the definition, a copy's data included, stays there.
    row.pSport->SetIcon(VUserSport::NoIcon);
    return FALSE;
}

// A new sport: the slot's row takes the place of the free slot's row.
void DlgCtrlUserDefinedSport::InsertRecord(VBase& record)
{
    // Takes ownership of the row NewRecord made; it replaces the slot's old row, which is
    // destroyed by the final move.
    std::unique_ptr<XSlot> row(&SlotOf(record));
    const int slot = row->nSlot;
    // Slot 0 is sport 6, slot 8 is sport 14.
    const int sport = kFirstSport + slot;
    VUserSport& definition = *row->pSport;
    // No old definition: the sport only joins the catalogue lists the new one uses.
    UpdateObjectListSports(nullptr, &definition, sport);
    definition.SetCreated(VDate::Today());
    // The options must exist before UpdateEntryOptions, which does nothing when it finds none.
    m_pDoc->GetEntryOptionList().CreateOptions(sport);
    UpdateEntryOptions(definition, sport);
    // The new row keeps the slot's id, 1 to 9.
    row->SetID(m_slots[slot]->GetID());
    // The list is switched to the new row before the move destroys the old one, so the list never
    // points at a freed row.
    if (POSITION pos = m_pSlots->Find(m_slots[slot].get()))
        m_pSlots->SetAt(pos, row.get());
    m_slots[slot] = std::move(row);
}

void DlgCtrlUserDefinedSport::TakeEdited(VBase& record, const VBase& copy)
{
    // record is the slot's row, copy the row holding the edited working copy.
    XSlot& row = SlotOf(record);
    const VUserSport& edited = *SlotOf(copy).pSport;
    VUserSport& old = *row.pSport;
    const int sport = kFirstSport + row.nSlot;
    VSetup& setup = m_pDoc->GetSetup();
    // Autosave stays off while entries, catalogue lists and the definition change, and is turned
    // back on at the end.
    setup.SetAutosaveSuspended(TRUE);
    // Without entries there is nothing to clear, so no question is asked.
    if (SlotList(row.nSlot).GetCount() > 0)
        ClearUnusedFields(old, edited, row.nSlot);
    // Runs before the assignment, while old still holds the previous field flags.
    UpdateObjectListSports(&old, &edited, sport);
    old = edited;
    old.Touch();
    setup.SetAutosaveSuspended(FALSE);
}

void DlgCtrlUserDefinedSport::ClearUnusedFields(const VUserSport& oldSport, const VUserSport& newSport, int slot)
{
    VEntryUserList& entries = SlotList(slot);
    // The new name, lower-cased, is the second insert of each question.
    CString name = newSport.GetName();
    name.MakeLower();
    // The references are cleared while the old definition still holds; each entry keeps its
    // own copy of the field flags.
    if (usd::TurnedOff(oldSport, newSport, VUserSport::fieldObject) &&
        usd::AskYesNo(IDS_USER_SPORT_FIELD_UNUSED, m_pDoc->GetUserObjectList().GetTypeName(oldSport.GetObjectType()),
                      name) == IDYES)
        entries.ReplaceObjectIds(oldSport.GetObjectType(), 0, 0);
    // Each field turned off asks once; No leaves that field's data in the entries.
    for (const usd::FieldQuestion& field : usd::kFieldQuestions) {
        if (!usd::TurnedOff(oldSport, newSport, field.bit))
            continue;
        // A data field names itself by dataName; a reference field takes its kind's name from
        // IDS_TBL_OBJECT_KINDS.
        const CString what =
            field.dataName ? CString(field.dataName) : VStringTbl::ItemText(IDS_TBL_OBJECT_KINDS, field.nameItem, "");
        if (usd::AskYesNo(field.question, what, name) != IDYES)
            continue;
        // Reference kinds are handed to the list's ReplaceObjectIds with zeros, as for the object
        // type above.
        if (field.objectKind) {
            entries.ReplaceObjectIds(field.objectKind, 0, 0);
            continue;
        }
        for (POSITION pos = entries.GetHeadPosition(); pos;) {
            VEntry* entry = VEntryList::EntryAt(entries.GetNext(pos));
            // Results also lose the race-result flag; checkpoints are deleted outright.
            if (field.bit == VUserSport::fieldResults) {
                entry->SetResult(nullptr);
                entry->SetFlag(VEntry::FlagRaceResult, FALSE);
            } else {
                entry->DeleteCheckpoints();
            }
        }
        // The list is touched once per cleared data field, after every entry has changed.
        entries.Touch();
    }
}

void DlgCtrlUserDefinedSport::UpdateObjectListSports(const VUserSport* oldSport, const VUserSport* newSport, int sport)
{
    // The three lists and their field bits pair up by index.
    VKiroObjectList* lists[] = {&m_pDoc->GetTrainingList(), &m_pDoc->GetTrailList(), &m_pDoc->GetRoadConditionList()};
    const int bits[] = {VUserSport::fieldTraining, VUserSport::fieldTrail, VUserSport::fieldRoadCondition};
    for (int i = 0; i < 3; ++i) {
        // Removal runs before joining, so a list both versions use ends with the sport set: FALSE,
        // then TRUE.
        if (oldSport && oldSport->TestFlag(bits[i]))
            lists[i]->SetSport(sport, FALSE);
        if (newSport && newSport->TestFlag(bits[i]))
            lists[i]->SetSport(sport, TRUE);
    }
}

void DlgCtrlUserDefinedSport::UpdateEntryOptions(const VUserSport& sport, int sportNumber)
{
    // Looked up by sport number, e.g. slot 1 is id 7.
    VEntryOptions* options = m_pDoc->GetEntryOptionList().GetByID((WORD)sportNumber);
    if (!options)
        return;
    options->SetFlag(VEntryOptions::FlagAltitude, sport.TestFlag(VUserSport::fieldAltitude));
    options->SetFlag(VEntryOptions::FlagUseRoadCondition, sport.TestFlag(VUserSport::fieldRoadCondition));
    options->SetFlag(VEntryOptions::FlagUseWeather, sport.TestFlag(VUserSport::fieldWeather));
}

// ---- delete

BOOL DlgCtrlUserDefinedSport::ConfirmDelete(VBase& record)
{
    const XSlot& row = SlotOf(record);
    // A sport without entries is deleted without asking; otherwise the question defaults to No.
    if (SlotList(row.nSlot).GetCount() == 0)
        return TRUE;
    return KiroApp().MessageBox1(IDS_USER_SPORT_DELETE, row.pSport->GetName(),
                                 MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2) == IDYES;
}

void DlgCtrlUserDefinedSport::DeleteSportObjects(int objectType, int sport)
{
    CWordArray ids;
    // DeleteBySport fills ids with the deleted objects' ids, each of which the report templates
    // then hear of.
    m_pDoc->GetObjectList(objectType)->DeleteBySport((WORD)sport, &ids);
    // The sections of the trails gone are free again, as after the objects manager's delete.
    if (objectType == ObjectTypeTrail && !ids.IsEmpty())
        m_pDoc->GetTrailSectionList().RecountUseCounts(m_pDoc->GetTrailList());
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        m_pDoc->GetReportTemplateList().OnDeleteObject(objectType, ids[i]);
}

void DlgCtrlUserDefinedSport::DeleteRecord(VBase& record)
{
    const XSlot& row = SlotOf(record);
    VEntryUserList& entries = SlotList(row.nSlot);
    VUserSport& definition = entries.GetSport();
    const int sport = kFirstSport + row.nSlot;
    VSetup& setup = m_pDoc->GetSetup();
    // Autosave stays off for the whole delete and is turned back on before focus returns.
    setup.SetAutosaveSuspended(TRUE);

    // The entries go as the entry manager deletes them: their values and objects count less.
    while (!entries.IsEmpty()) {
        // The head is taken each time, since DeleteEntry removes it; its counts are released
        // against the definition first.
        VEntry* entry = VEntryList::EntryAt(entries.GetHead());
        DlgCtrlEntries::ReleaseEntryCounts(*m_pDoc, *entry, &definition);
        entries.DeleteEntry(entry);
    }
    // Per-sport value counts are rebuilt once, after all entries are gone.
    m_pDoc->GetUserValueList().CountPerSport();

    // The groups go as the entry selection deletes them, so nothing names them any more.
    VSelectList& groups = m_pDoc->GetSelectList();
    // Groups are gathered first and deleted in a second pass, so the list is not changed while it
    // is walked.
    std::vector<VSelectGroup*> sportGroups;
    for (POSITION pos = groups.GetHeadPosition(); pos;) {
        VSelectGroup* group = VSelectList::GroupAt(groups.GetNext(pos));
        if (group->GetSportType() == sport)
            sportGroups.push_back(group);
    }
    for (VSelectGroup* group : sportGroups) {
        // References to the group are removed before the group itself.
        m_pDoc->RemoveSelectGroupReferences(group->GetID(), sport);
        groups.Delete(group);
    }

    VReportList& templates = m_pDoc->GetReportTemplateList();
    std::vector<VReport*> sportTemplates;
    for (POSITION pos = templates.GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(templates.GetNext(pos));
        const int type = report->GetReportType();
        // Only the short and full user reports of this sport number go.
        if ((type == usd::kShortUserReport || type == usd::kFullUserReport) && report->GetSportType() == sport)
            sportTemplates.push_back(report);
    }
    for (VReport* report : sportTemplates)
        templates.Delete(report);

    // Runs after the entries are gone, while the definition still holds its flags and object type.
    if (definition.TestFlag(VUserSport::fieldObject)) {
        const int type = definition.GetObjectType();
        BOOL shared = FALSE;
        for (int slot = 0; slot < kSlots; ++slot) {
            const VUserSport& other = SlotList(slot).GetSport();
            // Shared when another slot's definition, told apart by name, also uses the type; then
            // the type keeps its name.
            shared = shared || (other.NameDiffers(definition) && other.UsesObjectType(type));
        }
        CWordArray ids;
        m_pDoc->GetUserObjectList().DeleteBySport((WORD)sport, &ids);
        // With no other user the type name is emptied.
        if (!shared)
            m_pDoc->GetUserObjectList().SetTypeName(type, CString());
        for (INT_PTR i = 0; i < ids.GetSize(); ++i)
            m_pDoc->GetReportTemplateList().OnDeleteObject(type, ids[i]);
    }
    const std::pair<int, int> catalogues[] = {{VUserSport::fieldTraining, ObjectTypeTraining},
                                              {VUserSport::fieldTrail, ObjectTypeTrail},
                                              {VUserSport::fieldRoadCondition, ObjectTypeRoadCondition}};
    // Each catalogue list the sport used loses the sport's objects.
    for (const auto& [bit, objectType] : catalogues)
        if (definition.TestFlag(bit))
            DeleteSportObjects(objectType, sport);

    // The slot is free again; the rest of the definition waits for the next sport made there.
    definition.SetIcon(VUserSport::NoIcon);
    definition.SetName(CString());
    setup.SetAutosaveSuspended(FALSE);
    // Focus returns to the list after the delete.
    GotoDlgCtrl(&GetList());
}
