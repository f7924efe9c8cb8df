/*
 * Edits which training entries one piece of equipment was used on, in one of two modes chosen by
 * whichever of SetObject or SetMonitor ran last: a bit set of biking entry ids, or the monitor id
 * held by the entries of every sport list. OnInitDialog turns the stored usage into one int flag
 * per entry id for each sport index. Add, Delete and Delete all change only these flags, and
 * FillList rebuilds every row from them each time. OnOK writes the flags back to the bit set or to
 * the entries. In monitor mode, both OK and Cancel give the entries back their saved selection
 * flags.
 */
#include "manage/equipment/DlgEditUsage.h"

#include <algorithm>

#include "calendar/CalendarIds.h"
#include "core/KiroServices.h"
#include "core/VBitArray.h"
#include "core/VSetup.h"
#include "equipment/VBike.h"
#include "equipment/VMonitor.h"
#include "equipment/VUsageObject.h"
#include "equipment/VTrail.h"
#include "log/VEntry.h"
#include "log/VEntryList.h"
#include "log/VUserSport.h"
#include "manage/equipment/EquipmentRows.h"
#include "manage/equipment/UsageIds.h"
#include "ui/UiStringIds.h"

namespace edit_usage_detail {

// Column indexes of the two layouts, in the order of kObjectColumns and kMonitorColumns; RowText
// and CompareRows switch on them.
enum ObjectColumn : int { objDate, objBike, objTrail };
enum MonitorColumn : int { monDate, monZones, monOver, monIn, monUnder, monTotal };

const ListColumnInfo kObjectColumns[] = {
    {"Date", LVCFMT_LEFT, 120, "Training date and time"},
    {"Bike", LVCFMT_LEFT, 90, "Used bike"},
    {"Trail", LVCFMT_LEFT, 210, "Used trail"},
    {nullptr, 0, -1, nullptr},
};

const ListColumnInfo kMonitorColumns[] = {
    {"Date", LVCFMT_LEFT, 130, "Training date and time"},
    {"Zones", LVCFMT_LEFT, 50, "No. of target zones in use"},
    {"Over", LVCFMT_LEFT, 55, "Total time used over target zone"},
    {"In", LVCFMT_LEFT, 55, "Total time used within target zone"},
    {"Under", LVCFMT_LEFT, 55, "Total time used under target zone"},
    {"Total", LVCFMT_LEFT, 60, "Total HRM time"},
    {nullptr, 0, -1, nullptr},
};

// The sports' pictures: 23 images of 12 pixels.
constexpr int kImageWidth = 12;
// In monitor mode, sport indexes above this take their picture from the user sport of their list
// when that list is a VEntryUserList; all other rows use the entry's sport type as the image
// index.
constexpr int kBuiltInSports = 5;

// Seconds for a monitor duration column: over, within or under the target zones, and the HRM total
// for any other column. RowText and CompareRows handle the date and zone columns before calling
// this, so in practice the default case serves monTotal.
float ColumnSeconds(const VEntry& entry, int column)
{
    switch (column) {
    case monOver: return entry.GetTimeOverZones();
    case monIn: return entry.GetTimeWithinZones();
    case monUnder: return entry.GetTimeUnderZones();
    default: return entry.GetHrmTotalTime();
    }
}

} // namespace edit_usage_detail


// The list's sort state plus the mode, passed to the static CompareRows through its LPARAM;
// FillList builds a fresh one before each sort.
struct DlgEditUsage::SortContext : ListSortInfo {
    BOOL monitor = FALSE;
};

DlgEditUsage::DlgEditUsage(CWnd* parent) : DlgUsageList(IDD_EDIT_USAGE, parent) {}

DlgEditUsage::~DlgEditUsage() = default;

// Puts the dialog in object mode: clearing m_pMonitor makes IsMonitorMode false. SetMonitor clears
// m_pUsage in turn, so the last of the two calls decides the mode.
void DlgEditUsage::SetObject(VBitArray* usage, VEntryList* bikingEntries, VBikeList* bikes, VTrailList* trails)
{
    m_pUsage = usage;
    m_pBikingEntries = bikingEntries;
    m_pBikes = bikes;
    m_pTrails = trails;
    m_pMonitor = nullptr;
}

// Runs the dialog modally on one usage object and touches the object only when OK stored its
// rides. The returned pair tells the caller whether the usage changed and whether the entry
// selection flags changed.
DlgEditUsage::XObjectRun DlgEditUsage::RunOnObject(CWnd* parent, VUsageObject& object, VSetup* setup, SelectEntriesFn select,
                                                   CDocument* document, VEntryList* bikingEntries, VBikeList* bikes,
                                                   VTrailList* trails)
{
    DlgEditUsage usage(parent);
    usage.m_pSetup = setup;
    usage.m_strCaption = object.GetName();
    usage.m_pfnSelectEntries = select;
    usage.m_pDocument = document;
    usage.SetObject(&object.GetUsage(), bikingEntries, bikes, trails);
    usage.DoModal();
    if (usage.IsStored())
        object.Touch();
    return {usage.IsStored(), usage.IsSelectionUsed()};
}

// Copies all kSportSlots list pointers and clears m_pUsage, so OnOK writes monitor ids and leaves
// no bit set to fill.
void DlgEditUsage::SetMonitor(VMonitor* monitor, VEntryList* const (&entryLists)[kSportSlots])
{
    m_pMonitor = monitor;
    std::copy(std::begin(entryLists), std::end(entryLists), m_pEntryLists);
    m_pUsage = nullptr;
}

// Example: in monitor mode, sport 3 gives m_pEntryLists[3], and sport 0 or 15 gives null. In
// object mode only VEntry::SportBiking gives a list.
VEntryList* DlgEditUsage::ListOf(int sport) const
{
    if (IsMonitorMode())
        return sport > 0 && sport < kSportSlots ? m_pEntryLists[sport] : nullptr;
    return sport == VEntry::SportBiking ? m_pBikingEntries : nullptr;
}

BOOL DlgEditUsage::OnInitDialog()
{
    DlgUsageList::OnInitDialog();
    try {
        m_images.Create(IDB_CALENDAR_SPORTS, edit_usage_detail::kImageWidth, 1, RGB(255, 255, 255));
        m_list.SetImageList(&m_images, LVSIL_SMALL);
    } catch (CResourceException* missing) {
        missing->Delete();   // rows without pictures rather than no dialog
    }
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);

    // One empty flag vector per sport index, so m_flags[sport] exists for every slot even when
    // that slot's list is null.
    m_flags.assign(kSportSlots, {});
    if (IsMonitorMode()) {
        m_duration.SetFormat(m_pMonitor->GetTimeFormat(FALSE));
        for (int sport = 1; sport < kSportSlots; ++sport) {
            VEntryList* list = ListOf(sport);
            if (!list)
                continue;
            // Keeps each list's selected ids in m_savedSelections[sport]. m_bSelectionsSaved then
            // lets RestoreSelections put them back exactly once, on OK or Cancel.
            list->GetSelectedIDs(m_savedSelections[sport], TRUE, 0);
            // Sized to last id + 1 so an entry id indexes the vector directly: a last id of 7
            // gives 8 flags, with index 0 unused. An entry is flagged when it holds this monitor's
            // id.
            m_flags[(size_t)sport].assign((size_t)list->GetLastID() + 1, 0);
            for (POSITION pos = list->GetHeadPosition(); pos;) {
                const VEntry* entry = VEntryList::EntryAt(list->GetNext(pos));
                if (entry->GetMonitorId() == m_pMonitor->GetID())
                    FlagOf(sport, entry->GetID()) = 1;
            }
        }
        m_bSelectionsSaved = TRUE;
    } else if (VEntryList* list = ListOf(VEntry::SportBiking)) {
        std::vector<int>& flags = m_flags[VEntry::SportBiking];
        // Object mode takes its flags from the bit set. Id 0 is skipped and stays 0, and a null
        // m_pUsage leaves every flag 0.
        flags.assign((size_t)list->GetLastID() + 1, 0);
        // A wider counter: a 16-bit one never passes a last id of 65535.
        for (size_t id = 1; id < flags.size(); ++id)
            flags[id] = m_pUsage && m_pUsage->IsSet((WORD)id) ? 1 : 0;
    }
    // The column layout follows the mode; the user's widths are kept under LIST_WIDTH_KEY.
    m_list.SetupColumns(IsMonitorMode() ? edit_usage_detail::kMonitorColumns : edit_usage_detail::kObjectColumns, nullptr, 0, LIST_WIDTH_KEY);
    FillList();
    UpdateButtons();
    return TRUE;
}

void DlgEditUsage::FillList()
{
    // The items are deleted before m_rows is cleared, because each item's data is a raw pointer
    // into m_rows and the list asks for its text later through LPSTR_TEXTCALLBACK.
    m_list.DeleteAllItems();
    m_rows.clear();
    XUsageRef* kept = nullptr;
    for (int sport = 1; sport < kSportSlots; ++sport) {
        VEntryList* list = ListOf(sport);
        if (!list)
            continue;
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            VEntry* entry = VEntryList::EntryAt(list->GetNext(pos));
            // An entry whose id lies past the end of its flag vector counts as unused and is not
            // shown.
            if (entry->GetID() >= m_flags[(size_t)sport].size() || !FlagOf(sport, entry->GetID()))
                continue;
            auto row = std::make_unique<XUsageRef>();
            row->entry = entry;
            int image = entry->GetSportType();
            if (IsMonitorMode()) {
                if (sport > edit_usage_detail::kBuiltInSports)
                    if (auto* user = dynamic_cast<VEntryUserList*>(list))
                        image = user->GetSport().GetIcon();
            } else {
                // The bike and trail are looked up once per fill; a null list or an unknown id
                // leaves the pointer null and the cell empty.
                row->bike = m_pBikes ? m_pBikes->GetByID(entry->GetObjectId(ObjectTypeBike)) : nullptr;
                row->trail = m_pTrails ? m_pTrails->GetByID(entry->GetObjectId(ObjectTypeTrail)) : nullptr;
            }
            // Remembers the kept entry's row so it can be selected again once the rows are sorted.
            if (sport == m_nKeptSport && entry->GetID() == m_wKeptId)
                kept = row.get();
            m_list.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE, (int)m_rows.size(), LPSTR_TEXTCALLBACK, 0, 0,
                              image, (LPARAM)row.get());
            m_rows.push_back(std::move(row));
        }
    }
    // Copies the ListSortInfo part of m_sort and adds the mode, since the static CompareRows reads
    // both through its context.
    SortContext context;
    static_cast<ListSortInfo&>(context) = m_sort;
    context.monitor = IsMonitorMode();
    m_list.SortItems(CompareRows, &context);
    // When the kept entry is no longer shown or can't be selected, its id is dropped so a later
    // fill does not look for it.
    if (!kept || m_list.SelectItemByData(kept) < 0)
        m_wKeptId = 0;
    UpdateStatusLine();
}

void DlgEditUsage::UpdateStatusLine()
{
    CString text;
    text.Format(m_rows.size() == 1 ? "%d entry in list" : "%d entries in list", (int)m_rows.size());
    m_status.SetText(text);
}

void DlgEditUsage::UpdateButtons()
{
    BOOL entries = FALSE;
    // Add is enabled when any sport's list has entries, Delete when rows are selected, and Delete
    // all when any row is shown.
    for (int sport = 1; sport < kSportSlots; ++sport)
        if (VEntryList* list = ListOf(sport))
            entries = entries || !list->IsEmpty();
    GetDlgItem(IDC_USAGE_ADD)->EnableWindow(entries);
    GetDlgItem(IDC_USAGE_DELETE)->EnableWindow(m_list.GetSelectedCount() > 0);
    GetDlgItem(IDC_USAGE_DELETE_ALL)->EnableWindow(!m_rows.empty());
}

CString DlgEditUsage::RowText(const void* data, int column) const
{
    const XUsageRef& row = *static_cast<const XUsageRef*>(data);
    const VEntry& entry = *row.entry;
    if (column == 0) {
        // The date column always uses a 24-hour hh:mm clock.
        VClockParser clock("hh:mm");
        clock.Set24Hour(TRUE);
        return EntryDateText(entry, m_pSetup, clock, "  ");
    }
    CString text;
    if (!IsMonitorMode()) {
        if (column == edit_usage_detail::objBike && row.bike)
            text = row.bike->GetName();
        else if (column == edit_usage_detail::objTrail && row.trail)
            text = row.trail->GetName();
        return text;
    }
    if (column == edit_usage_detail::monZones) {
        text.Format("%d", (int)entry.GetZones().GetSize());
        return text;
    }
    // Copies m_duration so this const method can set the seconds on a parser of its own; the copy
    // keeps the monitor's time format set in OnInitDialog.
    VTimeParser duration = m_duration;
    duration.SetSeconds(edit_usage_detail::ColumnSeconds(entry, column));
    return duration.Format();
}

int CALLBACK DlgEditUsage::CompareRows(LPARAM first, LPARAM second, LPARAM info)
{
    const auto* context = reinterpret_cast<const SortContext*>(info);
    const auto* a = reinterpret_cast<const XUsageRef*>(first);
    const auto* b = reinterpret_cast<const XUsageRef*>(second);
    const int direction = context->ascending ? 1 : -1;
    const int column = context->column;
    if (column == 0)
        return ListOrder(a->entry->GetDateTime(), b->entry->GetDateTime(), direction);
    if (!context->monitor) {
        // Object mode sorts column 1 by bike name and any other column by trail name, with a
        // missing bike or trail sorting as an empty name. The result of the name comparison is
        // then passed to ListOrder against 0, which applies the direction.
        LPCTSTR nameA = column == edit_usage_detail::objBike ? (a->bike ? a->bike->GetName().GetString() : "")
                                          : (a->trail ? a->trail->GetName().GetString() : "");
        LPCTSTR nameB = column == edit_usage_detail::objBike ? (b->bike ? b->bike->GetName().GetString() : "")
                                          : (b->trail ? b->trail->GetName().GetString() : "");
        return ListOrder(equipment_rows::CompareNames(nameA, nameB), 0, direction);
    }
    if (column == edit_usage_detail::monZones)
        return ListOrder(a->entry->GetZones().GetSize(), b->entry->GetZones().GetSize(), direction);
    return ListOrder(edit_usage_detail::ColumnSeconds(*a->entry, column), edit_usage_detail::ColumnSeconds(*b->entry, column), direction);
}

void DlgEditUsage::KeepRow(const void* row)
{
    const VEntry& entry = *static_cast<const XUsageRef*>(row)->entry;
    // Recorded by sport type and id. FillList matches these against each row's list index and id.
    m_nKeptSport = entry.GetSportType();
    m_wKeptId = entry.GetID();
}

// ---- commands

void DlgEditUsage::OnAdd()
{
    // Returns without change when there is no selection service or when it did not end with IDOK.
    if (!m_pfnSelectEntries || m_pfnSelectEntries(m_pDocument, VEntry::SportBiking, !IsMonitorMode()) != IDOK)
        return;
    // From here on the entries' selection flags have changed, which the caller reads through
    // IsSelectionUsed.
    m_bSelectionUsed = TRUE;
    for (int sport = 1; sport < kSportSlots; ++sport) {
        VEntryList* list = ListOf(sport);
        if (!list)
            continue;
        // The selection may have run over entries added since the flags were made.
        std::vector<int>& flags = m_flags[(size_t)sport];
        // Grows the flags so that an entry with an id past the old last id can be flagged; flags
        // already set stay as they are.
        if (flags.size() < (size_t)list->GetLastID() + 1)
            flags.resize((size_t)list->GetLastID() + 1, 0);
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            const VEntry* entry = VEntryList::EntryAt(list->GetNext(pos));
            // Every selected entry is flagged and flags already set remain, so adding never
            // removes a ride.
            if (entry->IsSelected())
                flags[entry->GetID()] = 1;
        }
    }
    FillList();
    UpdateButtons();
}

void DlgEditUsage::OnDelete()
{
    // Each selected row clears the flag of its entry. In monitor mode the sport index comes from
    // the entry's sport type and is range-checked, so an out-of-range type or id changes nothing.
    for (POSITION pos = m_list.GetFirstSelectedItemPosition(); pos;) {
        const auto* row = reinterpret_cast<const XUsageRef*>(m_list.GetItemData(m_list.GetNextSelectedItem(pos)));
        const VEntry& entry = *row->entry;
        const int sport = IsMonitorMode() ? entry.GetSportType() : VEntry::SportBiking;
        if (sport > 0 && sport < kSportSlots && entry.GetID() < m_flags[(size_t)sport].size())
            FlagOf(sport, entry.GetID()) = 0;
        // A deleted kept entry is forgotten so the refill does not try to select it.
        if (sport == m_nKeptSport && entry.GetID() == m_wKeptId)
            m_wKeptId = 0;
    }
    FillList();
    UpdateButtons();
}

void DlgEditUsage::OnDeleteAll()
{
    // Confirmation is asked only with the novice-user option; any answer but Yes keeps all flags.
    if (m_pSetup && m_pSetup->IsOption(VSetup::OptNoviceUser) &&
        KiroApp().MessageBox1(IDS_CONFIRM_DELETE, "entry references", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Clears every flag of every sport but keeps the vectors' sizes, so ids still index them.
    for (std::vector<int>& flags : m_flags)
        std::fill(flags.begin(), flags.end(), 0);
    FillList();
    UpdateButtons();
}

void DlgEditUsage::RestoreSelections()
{
    // Does nothing in object mode or on a second call, so both OK and Cancel can call it.
    if (!m_bSelectionsSaved)
        return;
    for (int sport = 1; sport < kSportSlots; ++sport)
        if (VEntryList* list = ListOf(sport))
            list->SelectByIDs(m_savedSelections[sport]);
    m_bSelectionsSaved = FALSE;
}

void DlgEditUsage::OnOK()
{
    if (IsMonitorMode()) {
        const WORD monitorId = m_pMonitor->GetID();
        for (int sport = 1; sport < kSportSlots; ++sport) {
            VEntryList* list = ListOf(sport);
            if (!list)
                continue;
            const std::vector<int>& flags = m_flags[(size_t)sport];
            // Used entries get this monitor's id. An unused entry loses its id only when it holds
            // this monitor's, so entries of other monitors are left alone.
            for (POSITION pos = list->GetHeadPosition(); pos;) {
                VEntry* entry = VEntryList::EntryAt(list->GetNext(pos));
                const BOOL used = entry->GetID() < flags.size() && flags[entry->GetID()];
                if (used)
                    entry->SetMonitorId(monitorId);
                else if (entry->GetMonitorId() == monitorId)
                    entry->SetMonitorId(0);
            }
        }
        RestoreSelections();
    } else if (m_pUsage) {
        // The bit set is rebuilt from scratch: it is cleared, then one bit is set per flagged id
        // from 1 up, so id 0 is never set.
        m_pUsage->ClearAll();
        const std::vector<int>& flags = m_flags[VEntry::SportBiking];
        for (size_t id = 1; id < flags.size(); ++id)
            if (flags[id])
                m_pUsage->SetAt((WORD)id, TRUE);
    }
    // Set before the base OnOK closes the dialog, so IsStored is true only after a run that ended
    // with OK.
    m_bStored = TRUE;
    DlgUsageList::OnOK();
}

void DlgEditUsage::OnCancel()
{
    // Cancel writes no usage but still gives the entries back their selection flags.
    RestoreSelections();
    DlgUsageList::OnCancel();
}
