// The statistics report's record, its run and the table of the entries each sport used. The
// period tables are in VStatGeneric.cpp.
#include "report/engine/VReportStatistics.h"

#include <algorithm>
#include <initializer_list>

#include "log/VEntryList.h"
#include "log/VEntryOptions.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "report/engine/VReportDocument.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"

// Schema 1. Serialize stores its own counts for the option words and sports, and loading checks
// them, so arrays of other lengths read without a schema change.
IMPLEMENT_SERIAL(VReportStatistics, VReport, 1)

namespace report_statistics_detail {

// A static object whose construction pairs kReportType with this class's runtime class before the
// program's main code runs.
const VReportTypeRegistration g_registration(VReportStatistics::kReportType, RUNTIME_CLASS(VReportStatistics));

// The entry options bit that keeps a built-in sport out of the used-data table.
constexpr int kHiddenSportOption = 31;
// Sports 1 to 5 are listed in the used-data table according to their entry options. Sports above 5
// are treated as user sports and listed by their icon.
constexpr int kLastBuiltInSport = 5;

// Only a count of exactly one takes the singular; zero takes "entries".
LPCTSTR EntriesWord(int count) { return count == 1 ? "entry" : "entries"; }

} // namespace report_statistics_detail

namespace rsd = report_statistics_detail;

// ---- the record

VReportStatistics::VReportStatistics() { m_nType = kReportType; }

// Only the base and the settings arrays are copied. The cached totals and the four tables start
// fresh, as in a new report.
VReportStatistics::VReportStatistics(const VReportStatistics& other) : VReport(other) { CopySettings(other); }

void VReportStatistics::CopyFrom(const VReport& other)
{
    VReport::CopyFrom(other);
    // A report of another type gives only its base part. Its settings here stay as they were.
    const auto* statistics = dynamic_cast<const VReportStatistics*>(&other);
    // The self check keeps std::copy from running onto its own source range.
    if (statistics && statistics != this)
        CopySettings(*statistics);
}

void VReportStatistics::CopySettings(const VReportStatistics& other)
{
    std::copy(std::begin(other.m_dwOptions), std::end(other.m_dwOptions), m_dwOptions);
    std::copy(std::begin(other.m_nModes), std::end(other.m_nModes), m_nModes);
    std::copy(std::begin(other.m_wGroups), std::end(other.m_wGroups), m_wGroups);
}

BOOL VReportStatistics::IsOptionSet(int bit) const
{
    if (bit < 0 || bit >= kOptionBits)
        return FALSE;
    // Word bit/32, position bit%32. For bit 37 that is word 1, position 5.
    return (m_dwOptions[bit / 32] >> (bit % 32)) & 1;
}

void VReportStatistics::SetOption(int bit, BOOL on)
{
    if (bit < 0 || bit >= kOptionBits)
        return;
    // For bit 40, mask 1<<8 in word 1. Bits outside 0-63 were ignored above.
    const DWORD mask = 1u << (bit % 32);
    if (on)
        m_dwOptions[bit / 32] |= mask;
    else
        m_dwOptions[bit / 32] &= ~mask;
}

int VReportStatistics::CountGroupRefs(int kind, WORD id) const
{
    // Only a count asked for any kind is answered; every other kind counts no references.
    if (kind != VReportList::groupAny)
        return 0;
    return (int)std::count(std::begin(m_wGroups), std::end(m_wGroups), id);
}

BOOL VReportStatistics::OnDeleteRecords(int kind, WORD id)
{
    // Only select-group ids are cleared here. Other record kinds change nothing and return FALSE.
    if (kind != kSelectGroupKind)
        return FALSE;
    BOOL changed = FALSE;
    for (WORD& group : m_wGroups)
        if (group == id) {
            // The mode stays modeGroup. In VStatGeneric::Run a group id of 0 then selects none of
            // the sport's entries, while a nonzero unknown id throws.
            group = 0;
            changed = TRUE;
        }
    return changed;
}

// Unlike OnDeleteRecords, this also puts sports in group mode back to all entries, so the cleared
// id 0 never reaches a group lookup.
void VReportStatistics::ClearObjectRefs()
{
    for (int i = 0; i < kSports; ++i) {
        m_wGroups[i] = 0;
        if (m_nModes[i] == modeGroup)
            m_nModes[i] = modeAll;
    }
}

void VReportStatistics::Serialize(CArchive& ar)
{
    VReport::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (int)kOptionWords;
        // Words are written highest index first, after their count. Loading reads them in the same
        // order.
        for (int word = kOptionWords - 1; word >= 0; --word)
            ar << m_dwOptions[word];
        ar << (int)kSports;
        for (int i = 0; i < kSports; ++i)
            ar << m_nModes[i] << m_wGroups[i];
        return;
    }
    int count;
    ar >> count;
    // The count is checked before any word is read. A negative count or one above 2 throws
    // badIndex instead of writing past the array.
    if (count < 0 || count > kOptionWords)
        ar.ThrowException(CArchiveException::badIndex);
    // Words the file lacks stay clear. A file with count 1 fills only word 0, so bits 32-63 are
    // off.
    std::fill(std::begin(m_dwOptions), std::end(m_dwOptions), 0);
    for (int word = count - 1; word >= 0; --word)
        ar >> m_dwOptions[word];
    ar >> count;
    if (count < 0 || count > kSports)
        ar.ThrowException(CArchiveException::badIndex);
    // Sports the file lacks get all entries and group 0. A file with count 10 leaves sports 11-14
    // at these defaults.
    std::fill(std::begin(m_nModes), std::end(m_nModes), (int)modeAll);
    std::fill(std::begin(m_wGroups), std::end(m_wGroups), 0);
    for (int i = 0; i < count; ++i)
        ar >> m_nModes[i] >> m_wGroups[i];
}

// ---- the run

BOOL VReportStatistics::Run(LPCTSTR fileName)
{
    // The base Run must succeed before anything is written. A missing document or a failed base
    // run writes nothing.
    if (!m_pDocument || !VReport::Run(fileName))
        return FALSE;
    // Cached totals from an earlier run are dropped, so each run sums the selection it makes now.
    for (auto& totals : m_sportTotals)
        totals.reset();
    try {
        // Yearly, monthly, weekly, weekday in that order. A separator follows only a table whose
        // Attach returned nonzero, meaning it wrote a block.
        for (VStatGeneric* table : std::initializer_list<VStatGeneric*>{&m_yearly, &m_monthly, &m_weekly, &m_weekday})
            if (table->Attach(*this))
                WriteSeparator();
        WriteUsedData();
    } catch (...) {
        // On any exception the output is closed with TRUE before the exception goes on. A complete
        // run closes with FALSE.
        Close(TRUE);
        throw;
    }
    Close(FALSE);
    return TRUE;
}

const VEntrySummary& VReportStatistics::SportTotals(int sport, const VEntryList& entries)
{
    // SportIndex maps an out-of-range sport to slot 0 after its assert.
    std::unique_ptr<VEntrySummary>& totals = m_sportTotals[SportIndex(sport)];
    // Built once per run by the first table to ask, right after that table selected the sport's
    // entries. Later tables reuse it, which holds only because each table selects by the same mode
    // and group.
    if (!totals) {
        totals = std::make_unique<VEntrySummary>();
        totals->Clear();
        totals->EnableStatistics(FALSE);
        totals->AddSelected(entries);
    }
    return *totals;
}

void VReportStatistics::WriteSeparator()
{
    if (IsHtmlOutput()) {
        Write("<P><HR><P>\n");
        return;
    }
    // A rule of '=' across the writable width: line length minus left margin.
    WriteTextString(CString('=', m_wLineLength - m_wLeftMargin), 0, FALSE);
    NewLine(1);
}

BOOL VReportStatistics::WritePadded(const CString& text, int width, char fill, int alignment)
{
    width = std::max(width, 0);
    // A text longer than the width is cut to its first width characters. A width of 0 or less
    // writes nothing.
    const CString field = text.CharCount() > width ? text.CharLeft(width) : text;
    const int room = width - field.CharCount();
    int before = 0;
    // Left alignment puts no blanks before the text. Right puts all the room before it, so nothing
    // is left to fill. Centre puts half the room, rounded down, before it.
    if (alignment == padRight)
        before = room;
    else if (alignment == padCenter)
        before = room / 2;
    CString padded = CString(' ', before) + field;
    const int written = before + field.CharCount();
    // One position left takes the blank alone, so that the field keeps its width.
    BOOL filled = FALSE;
    // Example: "Sport" at width 10, left aligned, is written as "Sport" plus a blank plus four
    // fill characters, and returns TRUE. At written 9, only the blank is added and the result is
    // FALSE.
    if (written < width) {
        padded += ' ';
        filled = written + 1 < width;
        padded += CString(fill, width - written - 1);
    }
    Write(padded);
    return filled;
}

// ---- the entries used

// Ready for the output kind: in HTML the group's name is escaped and strong.
CString VReportStatistics::UsedDataText(int sport, const VEntryList& entries)
{
    const BOOL html = IsHtmlOutput();
    CString text;
    switch (GetSportMode(sport)) {
    case modeAll:
        // The count is of every entry in the sport's list, not of those selected.
        text.Format("%s (%d %s)", "All entries", (int)entries.GetCount(), rsd::EntriesWord((int)entries.GetCount()));
        break;
    case modeNone:
        text = "None";
        break;
    case modeGroup:
        // The group name and member count come from the document's select list. An id that finds
        // no group reads "Unknown select group".
        if (const VSelectGroup* group = m_pDocument->GetSelectList().GetByID(GetSportGroup(sport))) {
            if (html)
                text.Format("Select group: <STRONG>%s</STRONG> (%d %s)", HtmlEscape(group->GetName()).GetString(),
                            (int)group->GetMemberCount(), rsd::EntriesWord((int)group->GetMemberCount()));
            else
                text.Format("%s %s (%d %s)", "Select group: ", group->GetName().GetString(),
                            (int)group->GetMemberCount(), rsd::EntriesWord((int)group->GetMemberCount()));
        } else {
            text = "Unknown select group";
        }
        break;
    default:
        // A mode outside the three gives an empty value.
        break;
    }
    return text;
}

void VReportStatistics::WriteUsedData()
{
    const BOOL html = IsHtmlOutput();
    int nameWidth = 0;
    for (int sport = 1; sport <= kSports; ++sport)
        nameWidth = std::max(nameWidth, m_pDocument->GetSportName(sport).CharCount());
    // Two extra characters on the longest sport name over all 14 sports, including sports that are
    // not listed.
    nameWidth += 2;
    const int valueWidth = std::max(1, m_wLineLength - m_wLeftMargin - nameWidth - 2);
    if (html) {
        Write("<TABLE BORDER=1 COLS=2 WIDTH=100%>\n"
              "<TR BGCOLOR=\"GOLD\"><TH WIDTH=50%>Sport</TH><TH WIDTH=50%>Used data</TH></TR>\n");
    } else {
        NeedLines(6);
        // The heading spans the name column plus the ": " of the rows, 14 characters in the
        // example above.
        WritePadded("Sport", nameWidth + 2, ' ', padLeft);
        WritePadded("Used data", valueWidth, ' ', padRight);
        NewLine(1);
    }
    for (int sport = 1; sport <= kSports; ++sport) {
        const VEntryList* entries = m_pDocument->GetEntryList(sport);
        if (!entries)
            throw VReportException(VReportException::codeMissingObject, missingUsedDataList, sport);
        BOOL listed;
        if (sport <= rsd::kLastBuiltInSport) {
            const VEntryOptions* options = m_pDocument->GetEntryOptionList().GetByID((WORD)sport);
            // A built-in sport without an options record is not listed; neither is one whose bit
            // 31 is set.
            listed = options && !options->TestFlag(rsd::kHiddenSportOption);
        } else {
            const auto* users = dynamic_cast<const VEntryUserList*>(entries);
            // A user sport is listed only when its list is a user list and its icon is not
            // negative.
            listed = users && users->GetSport().GetIcon() >= 0;
        }
        if (!listed)
            continue;
        const CString name = m_pDocument->GetSportName(sport);
        const CString value = UsedDataText(sport, *entries);
        if (html) {
            // Only the name is escaped here. UsedDataText already escaped the group name and added
            // its own markup.
            Write("<TR><TD>" + HtmlEscape(name) + "</TD><TD>" + value + "</TD></TR>\n");
        } else {
            WritePadded(name, nameWidth, '.', padLeft);
            Write(": ");
            WritePadded(value, valueWidth, ' ', padRight);
            NewLine(1);
        }
    }
    if (html)
        Write("</TABLE>\n");
    else
        NewLine(1);
}
