// The object tables of the entry summary report: one sport's selected entries totalled per
// catalogue object (bike, shoe, ski, trail, training type, rating), one group of tables per
// calendar year and one for all years, and the notes on the object types the template restricts.
#include <algorithm>
#include <unordered_map>

#include "core/VKiroObject.h"
#include "core/VKiroObjectList.h"
#include "core/VStringTblIds.h"
#include "log/VEntryList.h"
#include "report/engine/VEntrySummaryReport.h"

namespace summary_objects_detail {

// The first year and the years after it that hold a selected entry.
class SelectedYears {
public:
    // Holds one flag per year from firstYear to lastYear. A reversed range, such as the defaults 0
    // and -1 used when there is no list, gives no flags, so Add ignores every year and Has is
    // always false. For example, 2019 to 2021 gives three flags.
    SelectedYears(int firstYear, int lastYear)
        : m_nFirst(firstYear), m_years((size_t)std::max(lastYear - firstYear + 1, 0))
    {
    }
    void Add(int year)
    {
        // The lower bound is checked first, so the index is never negative; years outside the
        // range are dropped.
        if (year >= m_nFirst && year - m_nFirst < (int)m_years.size())
            m_years[(size_t)(year - m_nFirst)] = true;
    }
    bool Has(int year) const
    {
        return year >= m_nFirst && year - m_nFirst < (int)m_years.size() && m_years[(size_t)(year - m_nFirst)];
    }

private:
    int m_nFirst;
    std::vector<bool> m_years;
};

} // namespace summary_objects_detail

namespace sod = summary_objects_detail;

// The selection is restored whether or not writing succeeds. If writing throws, the lists get back
// the selection saved by SelectObjects before the exception is rethrown.
void VEntrySummaryReport::WriteObjectReport()
{
    SelectObjects();
    try {
        WriteObjectSummaries();
    } catch (...) {
        RestoreObjectSelection();
        throw;
    }
    RestoreObjectSelection();
}

// For each slot of the template, the list's current selection is saved in list order and then
// replaced by the template's ids. A slot with no list, or whose ids select nothing (SelectByIDs
// returns 0), counts as all objects; WriteObjectNotes reads this.
void VEntrySummaryReport::SelectObjects()
{
    const int slots = GetObjectSlotCount();
    for (int slot = 0; slot < slots; ++slot) {
        // The flag is cleared first, so only a slot that really selected by ids counts as
        // restricted.
        m_bAllObjects[slot] = 0;
        std::vector<BYTE>& saved = m_savedSelection[slot];
        saved.clear();
        VKiroObjectList* objects = m_pObjectLists[slot];
        if (!objects) {
            m_bAllObjects[slot] = 1;
            continue;
        }
        for (POSITION pos = objects->GetHeadPosition(); pos;)
            saved.push_back(VBaseList::RecordAt(objects->GetNext(pos))->IsSelected());
        if (objects->SelectByIDs(m_objectIds[slot]) == 0) {
            objects->SelectAll(1);
            m_bAllObjects[slot] = 1;
        }
    }
}

void VEntrySummaryReport::RestoreObjectSelection()
{
    // The loop covers all kObjectSlots, not only the template's count, so every saved vector ends
    // up empty.
    for (int slot = 0; slot < kObjectSlots; ++slot) {
        std::vector<BYTE>& saved = m_savedSelection[slot];
        VKiroObjectList* objects = m_pObjectLists[slot];
        // The flags are put back only when the list still has as many objects as were saved.
        // Otherwise the selection is left as it is, and the saved flags are discarded either way.
        if (objects && (size_t)objects->GetCount() == saved.size()) {
            size_t i = 0;
            for (POSITION pos = objects->GetHeadPosition(); pos;)
                VBaseList::RecordAt(objects->GetNext(pos))->SetSelected(saved[i++]);
        }
        saved.clear();
    }
}

// The span of years comes from the whole list, and only years that hold a selected entry get a
// group of tables. For example, selected entries in 2019 and 2021 but none in 2020 give the 2019
// and 2021 groups, then the all-years group because more than one year was written.
void VEntrySummaryReport::WriteObjectSummaries()
{
    const int slots = GetObjectSlotCount();
    int firstYear = 0, lastYear = -1;
    if (m_pEntryList) {
        // Every entry, selected or not, sets the range of years looked at.
        firstYear = m_pEntryList->GetLimitDate(TRUE, FALSE).GetYear();
        lastYear = m_pEntryList->GetLimitDate(FALSE, FALSE).GetYear();
    }
    // A list element that is not a training entry throws codeMissingObject with notASummaryEntry.
    const XEntriesByYear entries(m_pEntryList, notASummaryEntry);
    sod::SelectedYears selected(firstYear, lastYear);
    for (const VEntry* entry : entries.GetSelected())
        selected.Add(entry->GetDateTime().GetYear());
    int years = 0;
    for (int year = firstYear; year <= lastYear; ++year) {
        if (!selected.Has(year))
            continue;
        WritePeriodHeading("Summary", year);
        for (int slot = 0; slot < slots; ++slot)
            WriteObjectTable(slot, year, entries);
        ++years;
    }
    if (years > 1) {
        WritePeriodHeading("Summary", kAllYears);
        for (int slot = 0; slot < slots; ++slot)
            WriteObjectTable(slot, kAllYears, entries);
    }
    WriteObjectNotes();
}

CString VEntrySummaryReport::ObjectTypeName(int objectType)
{
    // A type with no item in the string table gives an empty name.
    VStringTbl names(IDS_TBL_OBJECT_KIND_NAMES);
    LPCTSTR item = names.GetItem(objectType);
    CString name = item ? item : "";
    name.MakeLower();
    return name;
}

void VEntrySummaryReport::WriteObjectHeading(int objectType)
{
    CString heading;
    heading.Format("Summary for all %s objects.", ObjectTypeName(objectType).GetString());
    if (IsHtmlOutput())
        Write("<H2 CLASS=kiro>" + HtmlEscape(heading) + "</H2>");
    else
        Write(heading);
    NewLine(2);
}

// Each table lists the selected objects of the slot's list whose sport is the list's sport or 0.
// An element that is not a catalogue object throws codeMissingObject with notAnObject.
void VEntrySummaryReport::WriteObjectTable(int slot, int year, const XEntriesByYear& entries)
{
    const int objectType = GetObjectTypes()[slot];
    const int sport = m_pEntryList ? m_pEntryList->GetSportType() : 0;
    WriteObjectHeading(objectType);
    m_bRepeatHeadings = 1;
    WriteHeadings(nullptr);

    // The objects the table may list, in the order of the template's flag 7, each with its
    // totals.
    std::vector<VKiroObject*> objects;
    VKiroObjectList* list = m_pObjectLists[slot];
    const BOOL ascending = IsFlagSet(flagAscending);
    for (POSITION pos = !list ? nullptr : ascending ? list->GetHeadPosition() : list->GetTailPosition(); pos;) {
        auto* object = dynamic_cast<VKiroObject*>(ascending ? list->GetNext(pos) : list->GetPrev(pos));
        if (!object)
            throw VReportException(VReportException::codeMissingObject, notAnObject);
        if ((object->GetSport() == sport || object->GetSport() == 0) && object->IsSelected())
            objects.push_back(object);
    }
    std::vector<VEntrySummary> totals(objects.size());
    std::vector<int> counts(objects.size());
    // emplace keeps the first object for each id, so a later object with a duplicate id never
    // receives entries.
    std::unordered_map<WORD, size_t> rowOfId;
    for (size_t i = 0; i < objects.size(); ++i) {
        ResetSummary(totals[i]);
        totals[i].EnableStatistics(FALSE);
        totals[i].SetSportType(sport);
        rowOfId.emplace(objects[i]->GetID(), i);
    }
    // An entry whose object id for this type matches no listed object is counted in no row, and
    // therefore not in the total either.
    const auto take = [&](VEntry& entry) {
        auto row = rowOfId.find(entry.GetObjectId(objectType));
        if (row == rowOfId.end())
            return;
        totals[row->second].Add(entry);
        ++counts[row->second];
    };
    if (!objects.empty()) {
        if (year == kAllYears) {
            for (VEntry* entry : entries.GetSelected())
                take(*entry);
        } else {
            // The entries are in date order: the year's end is where a later one comes.
            entries.ForEachOfYear(year, true, take);
        }
    }

    VEntrySummary total;
    ResetSummary(total);
    total.EnableStatistics(FALSE);
    total.SetSportType(sport);
    // In a year's table, an object with no entries is skipped if it was created after that year.
    // For example, a shoe created in 2021 is left out of the 2020 table unless 2020 entries use
    // it. The all-years table lists every object.
    for (size_t i = 0; i < objects.size(); ++i) {
        // An object without entries in the year is listed once it exists.
        if (counts[i] == 0 && year != kAllYears && objects[i]->GetCreated().GetYear() > year)
            continue;
        WriteSummaryRow(totals[i], objects[i]);
        // The total is the sum of the listed rows, not of all the year's entries.
        total.Add(totals[i]);
    }
    WriteSeparatorLine('-', TRUE, TRUE);
    // Setting the selected flag marks this as the total row, which WriteSummaryCell reads to show
    // the year in the period columns.
    total.SetSelected(1);
    WriteSummaryRow(total, nullptr);
    WriteSeparatorLine('=', TRUE, TRUE);
    NewLine(2);
    m_bRepeatHeadings = 0;
    if (IsHtmlOutput())
        Write("</TABLE>\n");
}

void VEntrySummaryReport::WriteObjectNotes()
{
    const int slots = GetObjectSlotCount();
    // When no slot is restricted, nothing at all is written.
    BOOL restricted = FALSE;
    for (int slot = 0; slot < slots; ++slot)
        restricted = restricted || !m_bAllObjects[slot];
    if (!restricted)
        return;
    const BOOL html = IsHtmlOutput();
    NeedLines(6);
    Write(html ? "<STRONG>Notes:</STRONG>" : "Notes:");
    NewLine(1);
    for (int slot = 0; slot < slots; ++slot) {
        if (m_bAllObjects[slot])
            continue;
        CString note;
        note.Format("  Not all %ss are included in the report", ObjectTypeName(GetObjectTypes()[slot]).GetString());
        Write(HtmlEscape(note));
        if (html)
            Write("<BR>");
        NewLine(1);
    }
}
