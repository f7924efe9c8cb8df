/*
 * Gives each sport's option record its defaults and stores it, reads it from a 3.x file or writes
 * it to XML, and keeps the list of these records. The flags sit in one 32-bit word, and TestFlag
 * and SetFlag ignore bits outside 0 to 31. The 3.x import reads single-byte switches in a fixed
 * order, interleaved with the date-source byte and the ODO-after word, so the tables below must
 * follow the file's byte order exactly. Both the list's loading and its 3.x import empty the list
 * first, so records are never doubled.
 */
#include "log/VEntryOptions.h"

#include <memory>

#include "afx/CArchive.h"
#include "core/Import3xRecords.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VEntryOptions, VBase, 1)
IMPLEMENT_SERIAL(VEntryOptionList, VBaseList, 1)

namespace entryoptions_detail {

// Bits 0 to 31 only; callers check the range before shifting.
constexpr DWORD Bit(int bit) { return 1u << bit; }

constexpr DWORD kDefaultFlags = Bit(VEntryOptions::FlagProtectCheckpoints) | Bit(VEntryOptions::FlagTimeRequired) |
                                Bit(VEntryOptions::FlagCheckTemperature) | Bit(VEntryOptions::FlagCheckOdometer) |
                                Bit(VEntryOptions::FlagCheckOverlappingOdometer) |
                                Bit(VEntryOptions::FlagCheckFutureDate) | Bit(VEntryOptions::FlagCheckHrmTime) |
                                Bit(VEntryOptions::FlagCheckHrmAgainstTraining);

constexpr int kFirstBuiltInSport = 1;
constexpr int kLastBuiltInSport = 5;

// What the XML export says of each built-in sport.
struct SportDescription {
    const char* name;
    int objectType;   // the object kind of the sport's equipment; 999 none
    int useDistance;
    int useObject;
    int useTrail;
    int useTraining;
    int useRating;
    int useHrm;
    int useResults;
};

// Indexed by sport type minus kFirstBuiltInSport, so the rows must stay in sport order 1 to 5.
const SportDescription kSportDescriptions[] = {
    {"Biking", 0, 1, 1, 1, 1, 1, 1, 1},
    {"Running", 6, 1, 1, 1, 1, 1, 1, 1},
    {"Skiing", 7, 1, 1, 1, 1, 1, 1, 1},
    {"Swimming", 999, 1, 1, 0, 1, 1, 1, 1},
    {"Weightlifting", 999, 0, 0, 0, 0, 1, 1, 1},
};

void WriteSportDescription(VXmlWriter& writer, const SportDescription& sport)
{
    writer.WriteString("name", sport.name);
    writer.WriteInt("object-type", sport.objectType);
    writer.WriteInt("use-dst", sport.useDistance);
    writer.WriteInt("use-object", sport.useObject);
    writer.WriteInt("use-trail", sport.useTrail);
    writer.WriteInt("use-training", sport.useTraining);
    writer.WriteInt("use-rating", sport.useRating);
    writer.WriteInt("use-hrm", sport.useHrm);
    writer.WriteInt("use-results", sport.useResults);
}

// The 3.x record's single-byte switches in file order, around its date-source byte and its
// ODO-after word.
constexpr int kSwitchesBeforeDate[] = {VEntryOptions::FlagCheckTemperature,
                                       VEntryOptions::FlagCheckOdometer,
                                       VEntryOptions::FlagCheckOverlappingOdometer,
                                       VEntryOptions::FlagCheckDuplicate,
                                       VEntryOptions::FlagCheckFutureDate,
                                       VEntryOptions::FlagCheckHrmTime,
                                       -1};   // a byte the program no longer uses
constexpr int kSwitchesBeforeOdoMode[] = {VEntryOptions::FlagFillOdometer, VEntryOptions::FlagShowEquipmentUsage,
                                          VEntryOptions::FlagProtectCheckpoints};
constexpr int kSwitchesAfterOdoMode[] = {VEntryOptions::FlagUseRoadCondition, VEntryOptions::FlagUseWeather,
                                         VEntryOptions::FlagCheckHrmAgainstTraining,
                                         VEntryOptions::FlagAddToDefaultGroups, VEntryOptions::FlagTimeRequired};
// The 3.x ODO-after mode counted from 4.
constexpr WORD kOdoMode3xBase = 4;

} // namespace entryoptions_detail

// ---- VEntryOptions

VEntryOptions::VEntryOptions() { SetDefaultFlags(); }

VEntryOptions::VEntryOptions(int sportType)
{
    SetID((WORD)sportType);
    SetDefaultFlags();
}

VEntryOptions::VEntryOptions(const VEntryOptions& other)
    : VBase(other),
      m_dwFlags(other.m_dwFlags),
      m_wDateSource(other.m_wDateSource),
      m_wOdoAfterMode(other.m_wOdoAfterMode)
{
    SetID(other.GetID());
}

VEntryOptions& VEntryOptions::operator=(const VEntryOptions& other)
{
    SetID(other.GetID());
    m_dwFlags = other.m_dwFlags;
    m_wDateSource = other.m_wDateSource;
    m_wOdoAfterMode = other.m_wOdoAfterMode;
    return *this;
}

void VEntryOptions::SetDefaultFlags()
{
    m_dwFlags = entryoptions_detail::kDefaultFlags;
    m_wDateSource = DateToday;
    m_wOdoAfterMode = OdoFromDistance;
}

BOOL VEntryOptions::TestFlag(int bit) const
{
    // Out-of-range bits read as FALSE instead of shifting a 32-bit value by 32 or more.
    return bit >= 0 && bit < 32 && (m_dwFlags & entryoptions_detail::Bit(bit)) != 0;
}

void VEntryOptions::SetFlag(int bit, BOOL on)
{
    if (bit < 0 || bit >= 32)
        return;
    if (on)
        m_dwFlags |= entryoptions_detail::Bit(bit);
    else
        m_dwFlags &= ~entryoptions_detail::Bit(bit);
}

void VEntryOptions::Serialize(CArchive& ar)
{
    VBase::Serialize(ar);
    // Stored and loaded in the same order: flags, date source, ODO-after mode.
    if (ar.IsStoring())
        ar << m_dwFlags << m_wDateSource << m_wOdoAfterMode;
    else
        ar >> m_dwFlags >> m_wDateSource >> m_wOdoAfterMode;
}

// The 3.x record kept each option in a byte of its own; bits 15 and up keep their defaults.
void VEntryOptions::Import3x(CFile& file)
{
    using namespace entryoptions_detail;
    VBase::Import3x(file);
    auto readSwitch = [&](int bit) {
        BYTE value = Read3xValue<BYTE>(file);
        // A switch marked -1 still has its byte consumed, which keeps the later fields aligned.
        if (bit >= 0)
            SetFlag(bit, value != 0);
    };
    for (int bit : kSwitchesBeforeDate)
        readSwitch(bit);
    BYTE dateSource = Read3xValue<BYTE>(file);
    // A byte of 1 gives DateToday with the default date on and 2 gives DateSelected; a byte of 0
    // switches the default date off.
    m_wDateSource = (WORD)(dateSource - 1);
    SetFlag(FlagDefaultDate, dateSource != 0);
    for (int bit : kSwitchesBeforeOdoMode)
        readSwitch(bit);
    // The 3.x word counts from 4, so 4 becomes OdoFromDistance, 5 OdoEstimated and 6
    // OdoNotApplied.
    m_wOdoAfterMode = (WORD)(Read3xValue<WORD>(file) - kOdoMode3xBase);
    for (int bit : kSwitchesAfterOdoMode)
        readSwitch(bit);
}

void VEntryOptions::ExportXml(VXmlWriter& writer) const
{
    using namespace entryoptions_detail;
    // A disabled sport writes nothing at all.
    if (TestFlag(FlagDisabled))
        return;
    writer.BeginElement("sport");
    VRevision::ExportXml(writer);
    // The export sets this number through SetSportType beforehand; it is not stored, so a freshly
    // loaded record writes 0.
    writer.WriteInt("id", m_nExportSportType);
    writer.WriteString("user-defined", "no");
    writer.WriteInt("icon", 0);
    int sport = GetID();
    // User sports get no description row and write only the common fields and the two switches.
    if (sport >= kFirstBuiltInSport && sport <= kLastBuiltInSport)
        WriteSportDescription(writer, kSportDescriptions[sport - kFirstBuiltInSport]);
    writer.WriteInt("use-roadcond", TestFlag(FlagUseRoadCondition));
    writer.WriteInt("use-weather", TestFlag(FlagUseWeather));
    writer.EndElement();
}

// ---- VEntryOptionList

VEntryOptionList::VEntryOptionList()
{
    SetRecordClass(RUNTIME_CLASS(VEntryOptions));
}

void VEntryOptionList::CreateOptions(int sportType)
{
    using namespace entryoptions_detail;
    if (sportType == 0) {
        // Sport 0 does not check for existing records, so calling it on a filled list would add
        // duplicates.
        for (int sport = kFirstBuiltInSport; sport <= kLastBuiltInSport; ++sport)
            AddTail(new VEntryOptions(sport));
        return;
    }
    // Other sports get a record only when none exists, so repeated calls add nothing.
    if (!GetByID((WORD)sportType))
        AddTail(new VEntryOptions(sportType));
}

void VEntryOptionList::Serialize(CArchive& ar)
{
    // Emptying before the base load keeps the file's records from being appended to the defaults
    // CreateOptions may have added.
    if (ar.IsLoading())
        DeleteAll();
    VBaseList::Serialize(ar);
}

void VEntryOptionList::Import3x(CFile& file)
{
    DeleteAll();
    VBaseList::Import3x(file);
    short count = Read3xValue<short>(file);
    // A negative count reads nothing, and the loop also stops early when the file runs out of
    // data.
    for (short i = 0; i < count && Is3xDataLeft(file); ++i) {
        // The record is owned by the unique_ptr until it is appended, so a throwing read does not
        // leak it.
        auto options = std::make_unique<VEntryOptions>();
        options->Import3x(file);
        AddTail(options.release());
    }
}
