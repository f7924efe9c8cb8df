/*
 * Keeps the per-database settings and turns them into stored, imported and exported forms. Option
 * bits live in two DWORDs addressed as bit / 32 and bit % 32, units take one byte each, and two
 * date format strings are derived from the date order, the separators, the month style and the
 * leading-zero and century options. The constructor, SetOption, SetDateFormat, SetDateSeparator,
 * Serialize and Import3x all end by calling BuildDateFormats, so the derived strings follow those
 * inputs. Serialize learns the revision of the file being loaded from VRevisionLevel and supplies
 * what older revisions lack; Import3x maps the 3.x flag word onto option bits through a table.
 */
#include "core/VSetup.h"

#include "afx/CArchive.h"
#include "afx/afx_text.h"
#include "core/Import3x.h"
#include "core/VRevisionLevel.h"
#include "core/VXmlWriter.h"
#include "win/win_folders.h"

IMPLEMENT_SERIAL(VSetup, VRevision, 1)

namespace vsetup_detail {

// Database revisions at which the stored settings changed.
constexpr WORD kRevisionWarnings = 131;        // the warnings map is stored from here on
constexpr WORD kRevisionDelimitedOutput = 133; // the fourth report output kind appears

// Bits of the 3.x flag word and the option each one became.
struct Option3x {
    int bit3x;
    int option;
};
// Order does not matter: Import3x sets each option whose 3.x bit is on. For example, 3.x bit 18
// set gives OptAutosave, bit 1 of m_options[0].
constexpr Option3x kOptions3x[] = {
    {2, VSetup::OptBackup},
    {18, VSetup::OptAutosave},
    {8, VSetup::OptConfirmDeleteEntries},
    {12, VSetup::OptCheckScheduleOnLoad},
    {13, VSetup::OptCheckScheduleOnAdd},
    {14, VSetup::OptCheckScheduleOnSave},
    {17, VSetup::OptCheckDuplicateFitness},
    {16, VSetup::OptShowReferenceCount},
    {15, VSetup::OptAutoAccounting},
    {9, VSetup::OptGenerateMaintenance},
    {19, VSetup::Opt24HourClock},
};

// The constructor sets these in option words that start at zero. For example, OptRunSelectRules =
// 36 becomes bit 4 of m_options[1].
constexpr int kDefaultOptions[] = {
    VSetup::OptConfirmDeleteEntries, VSetup::OptCheckScheduleOnAdd, VSetup::OptCheckDuplicateFitness,
    VSetup::OptShowReferenceCount,   VSetup::OptUniqueTemplates,    VSetup::OptRunSelectRules,
};

struct UnitNames {
    const char* metric;
    const char* metricPlural;
    const char* imperial;
    const char* imperialPlural;
};
// The rows follow the order of the Unit enum, because GetUnitNameFor indexes this table by kind.
constexpr UnitNames kUnitNames[VSetup::UnitKinds] = {
    {"km", "km", "miles", "miles"},
    {"meter", "meters", "feet", "feet"},
    {"km/h", "km/h", "mph", "mph"},
    {"deg. C", "deg. C", "deg. F", "deg. F"},
    {"kg", "kg", "pound", "pound"},
    {"cm", "cm", "inch", "inch"},
    {"Joule", "Joule", "kCal", "kCal"},
};

// A separator is the low byte of its setting, a Windows-1252 character.
CString SeparatorText(int setting)
{
    // Only the low byte of the setting is used: a setting of 0x12D keeps 0x2D, which is then
    // converted to UTF-8.
    char byte = (char)(setting & 0xFF);
    return AfxCp1252ToUtf8(&byte, 1);
}

// Appends a part, preceded by the separator when some part was written before it.
void AppendDatePart(CString& format, const CString& separator, const char* part)
{
    // The format must be empty before its first part. If the leading part is missing, for example
    // no day in day-month-year order, no separator is put in front.
    if (!format.IsEmpty())
        format += separator;
    format += part;
}

} // namespace vsetup_detail

VSetup::VSetup()
{
    // Every unit starts metric (1), because m_units has no default member initializer.
    for (BYTE& unit : m_units)
        unit = 1;
    // The default report folder is the mapped root of drive C with a trailing slash.
    m_strReportDirectory = AfxMapWindowsPath("C:\\") + "/";
    // There is one extension per output kind, index 0 to 3, matching OutputKinds. The fourth, csv,
    // is also the one Serialize adds for older files.
    for (const char* extension : {"txt", "txt", "htm", "csv"})
        m_extensions.Add(extension);
    for (int option : vsetup_detail::kDefaultOptions)
        m_options[option / 32] |= 1u << (option % 32);
    // The date inputs have their defaults by this point, so the derived strings match them.
    BuildDateFormats();
}

// operator= copies neither m_strDatabaseDirectory nor m_bAutosaveSuspended, so a copy keeps their
// defaults.
VSetup::VSetup(const VSetup& other) : VRevision(other) { *this = other; }

VSetup& VSetup::operator=(const VSetup& other)
{
    if (this == &other)
        return *this;
    std::copy(std::begin(other.m_units), std::end(other.m_units), m_units);
    m_options[0] = other.m_options[0];
    m_options[1] = other.m_options[1];
    m_strReportDirectory = other.m_strReportDirectory;
    m_extensions.Copy(other.m_extensions);
    m_nTemplateStackSize = other.m_nTemplateStackSize;
    m_nBackupLevel = other.m_nBackupLevel;
    m_nAutosaveInterval = other.m_nAutosaveInterval;
    m_nScheduleDeleteDays = other.m_nScheduleDeleteDays;
    m_nReserved = other.m_nReserved;
    m_nDateOrder = other.m_nDateOrder;
    m_nMonthStyle = other.m_nMonthStyle;
    m_nWeekStart = other.m_nWeekStart;
    m_nSeparator[0] = other.m_nSeparator[0];
    m_nSeparator[1] = other.m_nSeparator[1];
    m_strDateFormat = other.m_strDateFormat;
    m_strDisplayFormat = other.m_strDisplayFormat;
    // The map is cleared and then refilled entry by entry, so keys that only this object held do
    // not survive.
    m_warnings.RemoveAll();
    int key, value;
    for (POSITION pos = other.m_warnings.GetStartPosition(); pos;) {
        other.m_warnings.GetNextAssoc(pos, key, value);
        m_warnings.SetAt(key, value);
    }
    return *this;
}

// ---- options and units

BOOL VSetup::IsOption(int bit) const
{
    // Bits outside 0 to 63 read as off instead of indexing past the two words.
    if (bit < 0 || bit > 63)
        return FALSE;
    // For example, bit 34 (Opt24HourClock) tests bit 2 of m_options[1].
    return (m_options[bit / 32] >> (bit % 32)) & 1u;
}

void VSetup::SetOption(int bit, BOOL on)
{
    if (bit >= 0 && bit <= 63) {
        DWORD mask = 1u << (bit % 32);
        if (on)
            m_options[bit / 32] |= mask;
        else
            m_options[bit / 32] &= ~mask;
    }
    // The formats are rebuilt on every call, because OptDayLeadingZero and OptCentury feed them.
    BuildDateFormats();
}

// A kind out of range reads as metric (1).
int VSetup::GetUnit(int kind) const { return kind >= 0 && kind < UnitKinds ? m_units[kind] : 1; }

void VSetup::SetUnit(int kind, BYTE metric)
{
    if (kind >= 0 && kind < UnitKinds)
        m_units[kind] = metric;
}

// Any nonzero metric value gives the metric names; a kind outside the table gives "?".
LPCTSTR VSetup::GetUnitNameFor(int kind, BOOL metric, BOOL plural)
{
    if (kind < 0 || kind >= UnitKinds)
        return "?";
    const vsetup_detail::UnitNames& names = vsetup_detail::kUnitNames[kind];
    if (metric)
        return plural ? names.metricPlural : names.metric;
    return plural ? names.imperialPlural : names.imperial;
}

// ---- date formats

const CString& VSetup::MakeDateFormat(int flags) const
{
    using vsetup_detail::AppendDatePart;
    // The result is returned by reference to this one string, so a caller must copy it before the
    // next call; BuildDateFormats assigns each result at once.
    static CString shared;
    const char* day = IsOption(OptDayLeadingZero) ? "%D" : "%d";
    const char* year = IsOption(OptCentury) ? "%Y" : "%y";
    CString separator1 = vsetup_detail::SeparatorText(m_nSeparator[0]);
    CString separator2 = vsetup_detail::SeparatorText(m_nSeparator[1]);
    // Month names carry a leading blank after a day or a year.
    const char* month = nullptr;
    // The month form used when the month follows another part. For example, DateDay |
    // DateMonthName | DateYear in day-month-year order, with both separators '.' and neither zero
    // nor century, gives "%d. %B.%y".
    const char* monthAfterPart = nullptr;
    if (flags & DateMonthNumber)
        month = monthAfterPart = "%M";
    else if (flags & DateMonthName)
        month = "%B", monthAfterPart = " %B";
    else if (flags & DateMonthAbbreviated)
        month = "%b", monthAfterPart = " %b";

    CString format;
    // An order outside the three known values leaves the format empty.
    switch (m_nDateOrder) {
    case OrderMonthDayYear:
        // In month-day-year order the month comes first, so its plain form without the leading
        // blank is used.
        if (month)
            format = month;
        if (flags & DateDay)
            AppendDatePart(format, separator1, day);
        if (flags & DateYear)
            AppendDatePart(format, separator2, year);
        break;
    case OrderDayMonthYear:
        if (flags & DateDay)
            format = day;
        if (month)
            AppendDatePart(format, separator1, monthAfterPart);
        if (flags & DateYear)
            AppendDatePart(format, separator2, year);
        break;
    case OrderYearMonthDay:
        if (flags & DateYear)
            format = year;
        if (month)
            AppendDatePart(format, separator1, monthAfterPart);
        if (flags & DateDay)
            AppendDatePart(format, separator2, day);
        break;
    default:
        break;
    }
    shared = format;
    return shared;
}

void VSetup::BuildDateFormats()
{
    // The stored format always uses the month number. The display format follows m_nMonthStyle: 0
    // uses the name, 1 the abbreviation, 2 the number.
    m_strDateFormat = MakeDateFormat(DateDay | DateMonthNumber | DateYear);
    int displayFlags = 0;
    switch (m_nMonthStyle) {
    case 0: displayFlags = DateDay | DateMonthName | DateYear; break;
    case 1: displayFlags = DateDay | DateMonthAbbreviated | DateYear; break;
    case 2: displayFlags = DateDay | DateMonthNumber | DateYear; break;
    // Any other month style gives flags 0, and MakeDateFormat then returns an empty display
    // format.
    default: break;
    }
    m_strDisplayFormat = MakeDateFormat(displayFlags);
}

void VSetup::SetDateFormat(int order)
{
    m_nDateOrder = order;
    BuildDateFormats();
}

// Only indexes 0 and 1 exist; any other index reads as 0.
int VSetup::GetDateSeparator(int index) const { return index == 0 || index == 1 ? m_nSeparator[index] : 0; }

void VSetup::SetDateSeparator(int index, int character)
{
    if (index == 0 || index == 1)
        m_nSeparator[index] = character;
    BuildDateFormats();
}

// ---- extensions, warnings and folders

const CString& VSetup::GetFileExtension(int kind) const
{
    // A kind below 0 or past the array's size gives an empty string.
    static CString shared;
    shared = kind >= 0 && kind < m_extensions.GetSize() ? m_extensions[kind] : CString();
    return shared;
}

void VSetup::SetFileExtension(int kind, LPCTSTR extension)
{
    // SetAtGrow extends the array when it holds fewer than kind + 1 entries.
    if (kind >= 0 && kind < OutputKinds)
        m_extensions.SetAtGrow(kind, extension);
}

int VSetup::GetWarning(int dialog) const
{
    // Lookup leaves value untouched when the key is absent, so 0 is returned.
    int value = 0;
    m_warnings.Lookup(dialog, value);
    return value;
}

void VSetup::SetWarning(int dialog, int value) { m_warnings.SetAt(dialog, value); }

void VSetup::SetDatabaseDirectory(LPCTSTR path)
{
    // Stored paths of the Windows program use backslashes; both separators count.
    CString text(path);
    // The position of the last slash or backslash. For example, "D:/data/log.db" keeps "D:/data/".
    size_t end = text.str().find_last_of("/\\");
    if (end != std::string::npos)
        m_strDatabaseDirectory = text.Left((int)end + 1);
}

// ---- stored forms

void VSetup::Serialize(CArchive& ar)
{
    VRevision::Serialize(ar);
    // These are ten pointers in stored order, so storing and loading walk the same sequence.
    // Changing this list changes the file layout in both directions.
    int* numbers[] = {&m_nTemplateStackSize, &m_nBackupLevel, &m_nAutosaveInterval, &m_nScheduleDeleteDays,
                      &m_nReserved,          &m_nDateOrder,   &m_nMonthStyle,       &m_nWeekStart,
                      &m_nSeparator[0],      &m_nSeparator[1]};
    if (ar.IsStoring()) {
        for (BYTE unit : m_units)
            ar << unit;
        ar << m_options[0] << m_options[1] << m_strReportDirectory;
        for (int* number : numbers)
            ar << *number;
        m_extensions.Serialize(ar);
        m_warnings.Serialize(ar);
    } else {
        // With no carrier this throws before any setting of this class is read.
        WORD revision = VRevisionLevel::GetRevision(ar);
        for (BYTE& unit : m_units)
            ar >> unit;
        ar >> m_options[0] >> m_options[1] >> m_strReportDirectory;
        for (int* number : numbers)
            ar >> *number;
        m_extensions.RemoveAll();
        m_extensions.Serialize(ar);
        // Files before revision 133 hold three extensions, so csv fills the fourth output kind.
        if (revision < vsetup_detail::kRevisionDelimitedOutput)
            m_extensions.Add("csv");
        m_warnings.RemoveAll();
        // Files before revision 131 hold no map, so it stays empty and GetWarning gives 0.
        if (revision >= vsetup_detail::kRevisionWarnings)
            m_warnings.Serialize(ar);
    }
    // The derived formats are never stored; they are rebuilt from the loaded order, separators and
    // options.
    BuildDateFormats();
}

void VSetup::Import3x(CFile& file)
{
    VRevision::Import3x(file);
    // A 3.x file holds the first five unit selectors in order, then the flag word, then the width
    // unit; the calories unit keeps its current value.
    for (int kind = UnitDistance; kind <= UnitWeight; ++kind)
        Read3x(file, m_units[kind]);
    DWORD flags3x = Read3xValue<DWORD>(file);
    // Every option without a table entry ends up cleared, including OptDayLeadingZero and
    // OptCentury.
    m_options[0] = m_options[1] = 0;
    for (const vsetup_detail::Option3x& mapping : vsetup_detail::kOptions3x)
        if ((flags3x >> mapping.bit3x) & 1u)
            m_options[mapping.option / 32] |= 1u << (mapping.option % 32);
    Read3x(file, m_units[UnitWidth]);
    // These two numbers are 16-bit words in 3.x files and are widened into ints here.
    m_nBackupLevel = Read3xValue<WORD>(file);
    m_nAutosaveInterval = Read3xValue<WORD>(file);
    BuildDateFormats();
}

void VSetup::ExportXml(VXmlWriter& writer) const
{
    // The names follow the order of the Unit enum, which indexes them.
    static const char* const kUnitElements[UnitKinds] = {"distance", "height", "speed", "temperature",
                                                         "weight",   "width",  "calories"};
    writer.WriteComment("setup-data");
    writer.BeginElement("setup");
    for (int kind = 0; kind < UnitKinds; ++kind)
        writer.WriteInt(kUnitElements[kind], m_units[kind]);
    // Of the options, only these four are exported: three as 0 or 1 and the hour format as "24" or
    // "12".
    writer.WriteInt("day-leading-zero", IsOption(OptDayLeadingZero));
    writer.WriteInt("century", IsOption(OptCentury));
    writer.WriteString("hour-format", IsOption(Opt24HourClock) ? "24" : "12");
    writer.WriteInt("best-trail-time", IsOption(OptBestTrailTime));
    writer.WriteInt("date-format", m_nDateOrder);
    writer.WriteInt("month-format", m_nMonthStyle);
    writer.WriteInt("week-start-at", m_nWeekStart);
    writer.EndElement();
}
