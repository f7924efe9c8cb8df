/*
 * Provides the report template's type-name tables, the picture choice for the template tree,
 * copying and default-taking, flag and unit bits, the remembered output-file list and
 * serialization. Serialize always writes the current layout. On a load it picks the current or the
 * older layout by the archive's revision. In both layouts the type and flags are read before
 * anything whose presence depends on a flag, such as the own units, the escape bytes and the HTML
 * body. Every change to the output-file list sets a changed marker that callers can query.
 */
#include "report/engine/VReport.h"

#include <algorithm>

#include "core/VRevisionLevel.h"

IMPLEMENT_SERIAL(VReport, VBaseName, 1)

namespace report_detail {

// Older files keep the output files first and have no folder id or usage count.
constexpr WORD kRevisionCurrentLayout = 130;
// In the current layout, files from this revision on carry the usage count; older ones leave it at
// its current value.
constexpr WORD kRevisionUsageCount = 132;
// From these revisions on the older layout holds the author and the escape bytes, and the
// last-used time.
constexpr WORD kRevisionAuthor = 101;
constexpr WORD kRevisionLastUsed = 113;

// Indexed directly by report type 0..61; its declared size ties the entry count to
// typeReportCount.
const LPCTSTR kReportTypeNames[VReport::typeReportCount] = {
    "Monthly biking report",
    "Weekly biking report",
    "Weekday biking report",
    "Summary biking report",
    "Full biking report",
    "Short biking report",
    "Race biking report",
    "Full running report",
    "Short running report",
    "Full skiing report",
    "Short skiing report",
    "Full swimming report",
    "Short swimming report",
    "Full weightlifting report",
    "Checkpoint report",
    "Fitness report",
    "General maintenance report",
    "Last maintenance report",
    "Scheduling maintenance report",
    "Accounting report",
    "Event report",
    "General note report",
    "Object report",
    "Training type report",
    "Trail report",
    "Cyclo-computer usage report",
    "Equipment usage report",
    "Tire usage report",
    "Wheel usage report",
    "Heart rate monitor usage report",
    "Goal analyse report",
    "Short training report",
    "Short user-defined sport report",
    "Full user-defined sport report",
    "Short weightlifting report",
    "Summary running report",
    "Summary skiing report",
    "Summary swimming report",
    "Monthly running report",
    "Monthly skiing report",
    "Monthly swimming report",
    "Weekly running report",
    "Weekly skiing report",
    "Weekly swimming report",
    "Weekday running report",
    "Weekday skiing report",
    "Weekday swimming report",
    "Select rule report",
    "Combined weekly report",
    "Monthly user-defined sport report",
    "Weekly user-defined sport report",
    "Weekday user-defined sport report",
    "Trail section report",
    "Trail compare report",
    "Database report",
    "Bike report",
    "Report template report",
    "Maintenance type report",
    "Pathfinder report",
    "Statistical report",
    "User-defined information report",
    "Daily report",
};

// Indexed by type minus 500, giving 28 entries for types 500..527.
const LPCTSTR kSubreportTypeNames[VReport::typeLastSubreport - VReport::typeFirstSubreport + 1] = {
    "Checkpoint subreport",
    "Hrm Zone subreport",
    "Weightlifting subreport",
    "Attachment subreport",
    "Maintenance subreport",
    "Equipment usage subreport",
    "Weekly goal subreport",
    "Goal entries subreport",
    "Goal references subreport",
    "Select group subreport",
    "Training entries subreport",
    "General notes subreport",
    "Maintenance subreport",
    "Fitness subreport",
    "Weekly goals subreport",
    "Trail section subreport",
    "Target zones subreport",
    "Database entries",
    "Database reports",
    "Report fields subreport",
    "HRM sample subreport",
    "External connections subreport",
    "Bookmark subreport",
    "Account subreport",
    "Maintenance entries subreport",
    "Weekly event subreport",
    "Entry user-defined information",
    "User-defined value usage",
};

// The template tree shows period reports (and the database report) with one picture and the
// reports that list records with another.
bool IsPeriodImageType(int type)
{
    // Type 60 is in neither group, so GetImageIndex gives it the fallback picture.
    return (type >= 0 && type <= 2) || (type >= 38 && type <= 46) || (type >= 48 && type <= 51) || type == 54;
}

bool IsListImageType(int type)
{
    return (type >= 3 && type <= 37) || type == 47 || type == 52 || type == 53 || (type >= 55 && type <= 59) ||
           type == 61;
}

// The folder part of a path ends with its last separator, of either kind; -1 when none.
int LastPathSeparator(const CString& path)
{
    // ReverseFind gives -1 for a missing character, so the maximum is -1 only when neither kind
    // occurs. Example: "a\b/c" gives 3.
    return std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
}

} // namespace report_detail

// ---- construction and copying

VReport::VReport()
{
    // One escape byte and six empty output-file places, as the header's default promises.
    m_pageEscape.Add(kDefaultPageEscape);
    m_outputFiles.SetSize(kDefaultOutputFileCount);
}

VReport::VReport(int type) : m_nType(type) { m_outputFiles.SetSize(kDefaultOutputFileCount); }

// The author, the last-used time, the output files and every run field start fresh and are not
// taken from the other template.
VReport::VReport(const VReport& other)
    : VBaseName(other),
      m_htmlBody(other.m_htmlBody),
      m_wOwnUnits(other.m_wOwnUnits),
      m_dwUsageCount(other.m_dwUsageCount),
      m_wFolderId(other.m_wFolderId),
      m_wGroup(other.m_wGroup),
      m_wLinesPerPage(other.m_wLinesPerPage),
      m_wTopMargin(other.m_wTopMargin),
      m_wLineLength(other.m_wLineLength),
      m_wLeftMargin(other.m_wLeftMargin),
      m_nType(other.m_nType),
      m_dwFlags(other.m_dwFlags),
      m_strNotes(other.m_strNotes)
{
    m_pageEscape.Copy(other.m_pageEscape);
}

void VReport::CopyFrom(const VReport& other)
{
    // The type, the last-used time and the output files stay as they are.
    CopyValues(other);
    m_wFolderId = other.m_wFolderId;
    m_htmlBody = other.m_htmlBody;
    m_pageEscape.Copy(other.m_pageEscape);
    m_strAuthor = other.m_strAuthor;
    m_wLinesPerPage = other.m_wLinesPerPage;
    m_wTopMargin = other.m_wTopMargin;
    m_wLineLength = other.m_wLineLength;
    m_wLeftMargin = other.m_wLeftMargin;
    m_dwFlags = other.m_dwFlags;
    m_wOwnUnits = other.m_wOwnUnits;
    m_dwUsageCount = other.m_dwUsageCount;
    m_wGroup = other.m_wGroup;
    m_strNotes = other.m_strNotes;
}

void VReport::CopyDefaults(const VReport& defaults)
{
    m_pageEscape.Copy(defaults.m_pageEscape);
    m_wLinesPerPage = defaults.m_wLinesPerPage;
    m_wTopMargin = defaults.m_wTopMargin;
    m_wLineLength = defaults.m_wLineLength;
    m_wLeftMargin = defaults.m_wLeftMargin;
    m_dwFlags = defaults.m_dwFlags;
    // The test reads the flags just copied from the defaults, so the HTML settings follow only
    // when the default template is an HTML one.
    if (IsFlagSet(flagHtml))
        m_htmlBody = defaults.m_htmlBody;
}

// ---- settings

void VReport::SetFlag(int bit, BOOL on)
{
    // The bit is taken as 0..31, the width of the DWORD flag word.
    if (on)
        m_dwFlags |= 1u << bit;
    else
        m_dwFlags &= ~(1u << bit);
}

// The first set flag wins: with both delimited and HTML set, the kind is delimited.
int VReport::GetOutputKind() const
{
    if (IsFlagSet(flagDelimited))
        return outputDelimited;
    if (IsFlagSet(flagContinuous))
        return outputContinuous;
    if (IsFlagSet(flagHtml))
        return outputHtml;
    return outputPaged;
}

void VReport::SetOwnUnitMetric(int n, BOOL metric)
{
    // n must be below 16, the width of the WORD.
    if (metric)
        m_wOwnUnits |= (WORD)(1u << n);
    else
        m_wOwnUnits &= (WORD) ~(1u << n);
}

// For sub-report types the group word serves as the reference count.
WORD VReport::GetRefCount() const { return m_nType >= typeFirstSubreport ? m_wGroup : 0; }

WORD VReport::AdjustRefCount(BOOL increment)
{
    if (m_nType < typeFirstSubreport)
        return 0;
    if (increment)
        ++m_wGroup;
    else if (m_wGroup > 0)
        --m_wGroup;
    return m_wGroup;
}

LPCTSTR VReport::GetTypeNameById(int type)
{
    if (type >= 0 && type < typeReportCount)
        return report_detail::kReportTypeNames[type];
    if (type == typeGroup)
        return "Group report";
    // Example: type 505 reads entry 5, "Equipment usage subreport".
    if (type >= typeFirstSubreport && type <= typeLastSubreport)
        return report_detail::kSubreportTypeNames[type - typeFirstSubreport];
    return "Unknown report type";
}

int VReport::GetImageIndex() const
{
    // Pictures: delimited 15 or 16; period HTML 10, text 4 or 5; list HTML 11 or 12, text 6..9;
    // group 13; others 10 or 4. Example: a text list template with ascending and append set gives
    // 6+1+2 = 9.
    const int ascending = IsFlagSet(flagAscending) ? 1 : 0;
    const int append = IsFlagSet(flagAppend) ? 1 : 0;
    const BOOL html = IsFlagSet(flagHtml);
    if (IsFlagSet(flagDelimited))
        return 15 + ascending;
    if (report_detail::IsPeriodImageType(m_nType))
        return html ? 10 : 4 + append;
    if (report_detail::IsListImageType(m_nType))
        return html ? 11 + ascending : 6 + ascending + 2 * append;
    if (m_nType == typeGroup)
        return 13;
    return html ? 10 : 4;
}

CString VReport::FormatInt(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// ---- output files

BOOL VReport::GetOutputFile(int n, CString& name) const
{
    // An out-of-range index returns before the name is touched.
    if (n < 0 || n >= GetOutputFileCount())
        return FALSE;
    name = m_outputFiles[n];
    return !name.IsEmpty();
}

void VReport::PushOutputFile(const CString& name)
{
    const int count = GetOutputFileCount();
    int found = 0;
    // found ends as count when the name is not in the list.
    while (found < count && m_outputFiles[found] != name)
        ++found;
    // A name already at the front changes nothing and leaves the changed marker unset.
    if (count == 0 || found == 0)
        return;
    // The entries above the name's old place (or all but the last) move down one place.
    for (int i = std::min(found, count - 1); i > 0; --i)
        m_outputFiles[i] = m_outputFiles[i - 1];
    m_outputFiles[0] = name;
    m_bOutputFilesChanged = 1;
}

int VReport::ClearOutputFiles()
{
    for (INT_PTR i = 0; i < m_outputFiles.GetSize(); ++i)
        m_outputFiles[i].Empty();
    // Set even when every entry was already empty.
    m_bOutputFilesChanged = 1;
    return GetOutputFileCount();
}

void VReport::SetOutputFileCount(int n)
{
    // A negative count becomes 0 and empties the list.
    m_outputFiles.SetSize(std::max(n, 0));
    m_bOutputFilesChanged = 1;
}

int VReport::ReplaceOutputFolder(const CString& oldFolder, const CString& newFolder)
{
    int replaced = 0;
    for (INT_PTR i = 0; i < m_outputFiles.GetSize(); ++i) {
        CString& path = m_outputFiles[i];
        const int separator = report_detail::LastPathSeparator(path);
        // The folder part includes its separator, so oldFolder must end with one to match.
        // Example: "C:\Out\a.htm" has its separator at 6, and Left(7) is "C:\Out\".
        if (separator < 0 || path.Left(separator + 1).CompareNoCase(oldFolder) != 0)
            continue;
        // newFolder is joined directly to the file name, so it needs its own trailing separator.
        path = newFolder + path.Mid(separator + 1);
        ++replaced;
    }
    if (replaced > 0)
        m_bOutputFilesChanged = 1;
    return replaced;
}

// ---- storage

BOOL VReport::StoresPageEscape() const
{
    // Escape bytes are stored unless the flags say HTML or continuous, and always for the default
    // template.
    return (!IsFlagSet(flagHtml) && !IsFlagSet(flagContinuous)) || m_nType == typeDefault;
}

void VReport::Serialize(CArchive& ar)
{
    VBaseName::Serialize(ar);
    const WORD revision = VRevisionLevel::GetRevision(ar);
    // A store always writes the current layout, whatever the revision.
    if (ar.IsStoring() || revision >= report_detail::kRevisionCurrentLayout)
        SerializeCurrentLayout(ar, revision);
    else
        LoadOlderLayout(ar, revision);
}

void VReport::SerializeCurrentLayout(CArchive& ar, WORD revision)
{
    SerializeTypeAndFlags(ar);
    // A sub-folder entry stores only its folder id, group word and notes; every other field keeps
    // its value on load.
    if (IsFlagSet(flagSubFolder)) {
        AfxExchange(ar, m_wFolderId);
        AfxExchange(ar, m_wGroup);
        AfxExchange(ar, m_strNotes);
        return;
    }
    m_outputFiles.Serialize(ar);
    AfxExchange(ar, m_wFolderId);
    SerializeOwnUnits(ar);
    SerializeGroupAndLayout(ar);
    AfxExchange(ar, m_strAuthor);
    m_lastUsed.Serialize(ar);
    AfxExchange(ar, m_strNotes);
    if (ar.IsStoring() || revision >= report_detail::kRevisionUsageCount)
        AfxExchange(ar, m_dwUsageCount);
    // StoresPageEscape reads flags that SerializeTypeAndFlags has already loaded, so this call
    // must stay last.
    SerializePageFormat(ar, StoresPageEscape());
}

void VReport::LoadOlderLayout(CArchive& ar, WORD revision)
{
    // In the older layout the output files come first, the notes come before the group and page
    // layout, and there is no folder id or usage count.
    m_outputFiles.Serialize(ar);
    SerializeTypeAndFlags(ar);
    SerializeOwnUnits(ar);
    ar >> m_strNotes;
    SerializeGroupAndLayout(ar);
    if (revision >= report_detail::kRevisionAuthor)
        ar >> m_strAuthor;
    if (revision >= report_detail::kRevisionLastUsed)
        m_lastUsed.Serialize(ar);
    // Files below revision 101 hold no escape bytes, whatever the flags say.
    SerializePageFormat(ar, revision >= report_detail::kRevisionAuthor && StoresPageEscape());
}

void VReport::SerializeTypeAndFlags(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The type is stored as a WORD, and every id up to 903 fits.
        ar << (WORD)m_nType << m_dwFlags;
    } else {
        WORD type;
        ar >> type >> m_dwFlags;
        m_nType = type;
    }
}

void VReport::SerializeOwnUnits(CArchive& ar)
{
    // Present only with flag 15, so the flags must already be loaded.
    if (IsFlagSet(flagOwnUnits))
        AfxExchange(ar, m_wOwnUnits);
}

void VReport::SerializeGroupAndLayout(CArchive& ar)
{
    // The five words are exchanged in this fixed order in both layouts.
    for (WORD* word : {&m_wGroup, &m_wLinesPerPage, &m_wTopMargin, &m_wLineLength, &m_wLeftMargin})
        AfxExchange(ar, *word);
    if (ar.IsLoading()) {
        // Example: a stored line length of 300 becomes 256, and 10 lines per page become 40.
        m_wLinesPerPage = kLinesPerPageRange.Clamp(m_wLinesPerPage);
        m_wTopMargin = kTopMarginRange.Clamp(m_wTopMargin);
        m_wLineLength = kLineLengthRange.Clamp(m_wLineLength);
        m_wLeftMargin = kLeftMarginRange.Clamp(m_wLeftMargin);
    }
}

void VReport::SerializePageFormat(CArchive& ar, BOOL hasEscape)
{
    if (hasEscape)
        m_pageEscape.Serialize(ar);
    // The HTML body is in the file only when flag 2 is set.
    if (IsFlagSet(flagHtml))
        m_htmlBody.Serialize(ar);
}
