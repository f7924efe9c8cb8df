/*
 * Holds the display settings of one view option, and the list of options. A new option starts from
 * SetDefaults. Per-sport arrays are indexed by sport number minus one, and out-of-range sports
 * fall back or are ignored. Serialize stores counts before the per-sport and font arrays, so a
 * load checks them against capacity, reads only what was stored and converts older files by
 * revision. The 3.x import reads a fixed layout of five sports. The list keeps default, printer
 * and current ids; current is never stored, starts at the default, and falls back to the default
 * or the first option.
 */
#include "document/VViewOption.h"

#include <algorithm>
#include <memory>

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/Import3xRecords.h"
#include "core/VRevisionLevel.h"

IMPLEMENT_SERIAL(VViewOption, VBaseName, 1)
IMPLEMENT_SERIAL(VViewOptionList, VBaseNameList, 1)

namespace viewoption_detail {

// Files up to this revision had no "nothing" value kind: their 4 meant what 5 means now.
constexpr WORD kRevisionOldValueKinds = 100;
// Files before this revision had no summary-line switch; the line was always drawn.
constexpr WORD kRevisionSummaryLine = 122;
constexpr int kOldNothingKind = 4;

// Bits not named here, such as FlagSelectedOnly, start cleared.
constexpr DWORD kDefaultFlags = (1u << VViewOption::FlagRedHolidays) | (1u << VViewOption::FlagMarkBirthday) |
                                (1u << VViewOption::FlagMarkAccounts) | (1u << VViewOption::FlagMarkMaintenance) |
                                (1u << VViewOption::FlagViewEntries) | (1u << VViewOption::FlagMarkFitness) |
                                (1u << VViewOption::FlagMarkEvents) | (1u << VViewOption::FlagMarkNotes) |
                                (1u << VViewOption::FlagMarkGoals) | (1u << VViewOption::FlagSummaryLine) |
                                (1u << VViewOption::FlagEditEntries);

// Colours of the five built-in sports; the editor gives the user sports theirs.
constexpr COLORREF kSportColours[] = {RGB(0, 0, 255), RGB(0, 128, 0), RGB(128, 0, 128), RGB(0, 0, 0), RGB(128, 128, 0)};

struct DefaultFont {
    LONG height;
    LONG weight;
    BYTE italic;
    const char* face;
};
// "Ariel" is the face name new databases have always stored.
constexpr DefaultFont kDefaultFonts[VViewOption::kFonts] = {
    {-20, FW_NORMAL, 0, "Times New Roman"},
    {-16, FW_BOLD, 0, "Times"},
    {-16, FW_NORMAL, 1, "Ariel"},
    {-10, FW_NORMAL, 0, "Times"},
};

LOGFONT MakeDefaultFont(const DefaultFont& font)
{
    // The record starts zeroed, so unset fields are 0, and copying at most LF_FACESIZE - 1
    // characters leaves the face name terminated.
    LOGFONT lf = {};
    lf.lfHeight = font.height;
    lf.lfWeight = font.weight;
    lf.lfItalic = font.italic;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfClipPrecision = 1;   // character clipping
    std::strncpy(lf.lfFaceName, font.face, LF_FACESIZE - 1);
    return lf;
}

// The 60-byte Windows font record, field by field; the face name keeps its stored bytes.
void SerializeLogFont(CArchive& ar, LOGFONT& lf)
{
    // The loading branch must read the fields in exactly the storing order; all LF_FACESIZE bytes
    // of the name are written and read.
    if (ar.IsStoring()) {
        ar << lf.lfHeight << lf.lfWidth << lf.lfEscapement << lf.lfOrientation << lf.lfWeight;
        ar << lf.lfItalic << lf.lfUnderline << lf.lfStrikeOut << lf.lfCharSet << lf.lfOutPrecision
           << lf.lfClipPrecision << lf.lfQuality << lf.lfPitchAndFamily;
        ar.Write(lf.lfFaceName, LF_FACESIZE);
    } else {
        ar >> lf.lfHeight >> lf.lfWidth >> lf.lfEscapement >> lf.lfOrientation >> lf.lfWeight;
        ar >> lf.lfItalic >> lf.lfUnderline >> lf.lfStrikeOut >> lf.lfCharSet >> lf.lfOutPrecision >>
            lf.lfClipPrecision >> lf.lfQuality >> lf.lfPitchAndFamily;
        ar.ReadExact(lf.lfFaceName, LF_FACESIZE);
    }
}

// A stored element count: the program writes its full capacity, so more is a damaged file.
WORD ReadStoredCount(CArchive& ar, int capacity)
{
    WORD count;
    ar >> count;
    // The check comes before any array is indexed, and the exception leaves Serialize. A smaller
    // count leaves the later elements with what they held.
    if (count > capacity)
        ar.ThrowException(CArchiveException::badIndex);
    return count;
}

} // namespace viewoption_detail

// ---- VViewOption

VViewOption::VViewOption() { SetDefaults(); }

VViewOption::VViewOption(LPCTSTR name) : VBaseName(name) { SetDefaults(); }

void VViewOption::SetDefaults()
{
    // Value kinds, select groups, bar height and notes are not set here, and only the first five
    // colours are.
    m_dwFlags = viewoption_detail::kDefaultFlags;
    m_viewDate = VDate::Today();
    std::copy(std::begin(viewoption_detail::kSportColours), std::end(viewoption_detail::kSportColours), m_colours);
    for (int i = 0; i < kFonts; ++i)
        m_fonts[i] = viewoption_detail::MakeDefaultFont(viewoption_detail::kDefaultFonts[i]);
}

// Sports are numbered from 1: sport 1 gives index 0, while sport 0 or one past kSports gives -1,
// which the getters turn into a fallback and the setters ignore.
int VViewOption::SportIndex(int sport) { return sport >= 1 && sport <= kSports ? sport - 1 : -1; }

// Bits outside 0 to 31 read as clear and SetFlag ignores them, so no shift ever reaches 32.
BOOL VViewOption::IsFlag(int bit) const { return bit >= 0 && bit < 32 && (m_dwFlags & (1u << bit)) != 0; }

void VViewOption::SetFlag(int bit, BOOL on)
{
    if (bit < 0 || bit >= 32)
        return;
    if (on)
        m_dwFlags |= 1u << bit;
    else
        m_dwFlags &= ~(1u << bit);
}

int VViewOption::GetValueKind(int sport) const
{
    int i = SportIndex(sport);
    return i < 0 ? ValueExerciseTime : m_nValueKind[i];
}

void VViewOption::SetValueKind(int sport, int kind)
{
    if (int i = SportIndex(sport); i >= 0)
        m_nValueKind[i] = kind;
}

WORD VViewOption::GetSelectGroup(int sport) const
{
    int i = SportIndex(sport);
    return i < 0 ? 0 : m_wSelectGroup[i];
}

void VViewOption::SetSelectGroup(int sport, WORD groupId)
{
    if (int i = SportIndex(sport); i >= 0)
        m_wSelectGroup[i] = groupId;
}

COLORREF VViewOption::GetColour(int sport) const
{
    int i = SportIndex(sport);
    return i < 0 ? 0 : m_colours[i];
}

void VViewOption::SetColour(int sport, COLORREF colour)
{
    if (int i = SportIndex(sport); i >= 0)
        m_colours[i] = colour;
}

VTimeParser& VViewOption::GetTimeFormat(int sport)
{
    // Debug builds assert on a bad sport; otherwise it is clamped, so sport 0 yields the first
    // format and any sport past kSports the last.
    ASSERT(SportIndex(sport) >= 0);
    return m_timeFormats[std::clamp(sport, 1, kSports) - 1];
}

// The name and every setting are copied, with each per-sport array copied for all kSports sports.
void VViewOption::Copy(const VViewOption& other)
{
    SetName(other.GetName());
    m_dwFlags = other.m_dwFlags;
    m_viewDate = other.m_viewDate;
    m_strNotes = other.m_strNotes;
    m_nBarHeight = other.m_nBarHeight;
    for (int i = 0; i < kSports; ++i) {
        m_wSelectGroup[i] = other.m_wSelectGroup[i];
        m_nValueKind[i] = other.m_nValueKind[i];
        m_timeFormats[i] = other.m_timeFormats[i];
        m_colours[i] = other.m_colours[i];
    }
    std::copy(std::begin(other.m_fonts), std::end(other.m_fonts), m_fonts);
}

void VViewOption::Serialize(CArchive& ar)
{
    VBaseName::Serialize(ar);
    if (ar.IsStoring()) {
        // The sport and font counts go in before their arrays so a loader can check them; value
        // kinds are narrowed to WORD.
        ar << m_dwFlags << m_viewDate << m_nBarHeight << (WORD)kSports;
        for (WORD group : m_wSelectGroup)
            ar << group;
        for (int kind : m_nValueKind)
            ar << (WORD)kind;
        ar << (WORD)kFonts;
        for (LOGFONT& font : m_fonts)
            viewoption_detail::SerializeLogFont(ar, font);
        ar << m_strNotes;
        for (const VTimeParser& format : m_timeFormats)
            ar << format.GetFormatCode();
        for (COLORREF colour : m_colours)
            ar << colour;
        return;
    }

    // The file's revision is needed before the fields, to convert old value kinds and the
    // summary-line switch.
    WORD revision = VRevisionLevel::GetRevision(ar);
    ar >> m_dwFlags >> m_viewDate >> m_nBarHeight;
    WORD sports = viewoption_detail::ReadStoredCount(ar, kSports);
    for (int i = 0; i < sports; ++i)
        ar >> m_wSelectGroup[i];
    for (int i = 0; i < sports; ++i) {
        WORD kind;
        ar >> kind;
        // A kind of 4 becomes ValueNothing in a revision-100 file but stays 4 in a revision-101
        // file.
        bool oldNothing = revision <= viewoption_detail::kRevisionOldValueKinds && kind == viewoption_detail::kOldNothingKind;
        m_nValueKind[i] = oldNothing ? (int)ValueNothing : (int)kind;
    }
    WORD fonts = viewoption_detail::ReadStoredCount(ar, kFonts);
    for (int i = 0; i < fonts; ++i)
        viewoption_detail::SerializeLogFont(ar, m_fonts[i]);
    ar >> m_strNotes;
    // Time formats and colours have no count of their own; they use the sport count read above.
    for (int i = 0; i < sports; ++i) {
        WORD code;
        ar >> code;
        m_timeFormats[i].SetFormatCode(code);
    }
    for (int i = 0; i < sports; ++i)
        ar >> m_colours[i];
    // Such files get the summary line switched on, whatever their flag word held.
    if (revision < viewoption_detail::kRevisionSummaryLine)
        SetFlag(FlagSummaryLine, TRUE);
}

void VViewOption::ImportObject3x(CFile& file)
{
    // The 3.x layout has exactly five sports and no fonts, bar height or time formats, so those
    // keep their current values. Value kinds are taken as stored, without the revision conversion.
    VBaseName::Import3x(file);
    Read3x(file, m_dwFlags);
    Read3x(file, m_viewDate);
    for (int i = 0; i < 5; ++i)
        m_nValueKind[i] = Read3xValue<short>(file);
    // The switches that 3.x kept as separate truth values, in their stored order.
    for (int bit : {FlagMarkAccounts, FlagMarkFitness, FlagMarkMaintenance, FlagViewEntries, FlagMarkEvents,
                    FlagMarkNotes, FlagMarkGoals, FlagSelectedOnly})
        SetFlag(bit, Read3xValue<BYTE>(file) != 0);
    for (int i = 0; i < 5; ++i)
        Read3x(file, m_wSelectGroup[i]);
    m_strNotes = Read3xString(file);
    for (int i = 0; i < 5; ++i)
        Read3x(file, m_colours[i]);
}

// ---- VViewOptionList

VViewOptionList::VViewOptionList()
{
    SetRecordClass(RUNTIME_CLASS(VViewOption));
}

WORD VViewOptionList::GetCurrentId() const
{
    // For example, current 0 and default 7 give 7; both 0 give the head option's id, and an empty
    // list gives 0.
    if (m_wCurrentId != 0)
        return m_wCurrentId;
    if (m_wDefaultId != 0)
        return m_wDefaultId;
    return IsEmpty() ? 0 : RecordAt(GetHead())->GetID();
}

void VViewOptionList::DeleteOption(VViewOption* option)
{
    // All three ids are cleared before Delete, so none of them names the removed option
    // afterwards.
    if (option->GetID() == m_wDefaultId)
        m_wDefaultId = 0;
    if (option->GetID() == m_wPrinterId)
        m_wPrinterId = 0;
    // The calendar then shows the default option rather than an option that is gone.
    if (option->GetID() == m_wCurrentId)
        m_wCurrentId = 0;
    Delete(option);
}

int VViewOptionList::CountGroupUse(WORD groupId, int sport) const
{
    // With a sport out of range every option reports group 0, so in that case only a groupId of 0
    // is counted.
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (OptionAt(GetNext(pos))->GetSelectGroup(sport) == groupId)
            ++count;
    return count;
}

int VViewOptionList::ClearGroupUse(WORD groupId, int sport)
{
    // Returns how many options were changed; their group for that sport becomes 0.
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VViewOption* option = OptionAt(GetNext(pos));
        if (option->GetSelectGroup(sport) == groupId) {
            option->SetSelectGroup(sport, 0);
            ++count;
        }
    }
    return count;
}

void VViewOptionList::Serialize(CArchive& ar)
{
    VBaseNameList::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_wDefaultId << m_wPrinterId;
    } else {
        ar >> m_wDefaultId >> m_wPrinterId;
        // The current id is not stored, so each load starts it at the default.
        m_wCurrentId = m_wDefaultId;
    }
}

void VViewOptionList::ImportList3x(CFile& file)
{
    Import3x(file);
    Read3x(file, m_wDefaultId);
    Read3x(file, m_wPrinterId);
    m_wCurrentId = m_wDefaultId;
    short count = Read3xValue<short>(file);
    // The loop ends at the stored count or when the file runs out of data; a negative count reads
    // nothing.
    for (int i = 0; i < count && Is3xDataLeft(file); ++i) {
        // The unique_ptr frees the option if its import throws; once the option is read, Insert is
        // given the pointer.
        auto option = std::make_unique<VViewOption>();
        option->ImportObject3x(file);
        Insert(option.release());
    }
}
