/*
 * Implements cyclo-computers, their per-bike circumference settings and the list that holds them.
 * A computer is saved as its usage-object base, then its own fields, then the settings array;
 * loading reads them back in the same order. The copy constructor takes only the fields in
 * CopyDefinition, while CopyValues adds the serial number, time format and monitor. ImportObject3x
 * reads one fixed 3.x record and turns its single circumference into a default setting. It also
 * moves the 3.x correction bits to the bit numbers used now.
 */
#include "equipment/VComputer.h"

#include <memory>

#include "afx/CArchive.h"
#include "core/Import3xRecords.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VComputerSize, CObject, 1)
IMPLEMENT_SERIAL(VComputer, VUsageObject, 1)
IMPLEMENT_SERIAL(VComputerList, VUsageObjectList, 1)

namespace computer_detail {

// Shifting an unsigned 1 keeps bit 15 well defined; for example, Bit(13) is 0x2000.
constexpr WORD Bit(int bit) { return (WORD)(1u << bit); }

// Bits 13, 14 and 15 together give 0xE000 for a new computer.
constexpr WORD kDefaultFlags = Bit(VComputer::flagEnforceTimeFormat) | Bit(VComputer::flagCorrectDistance) |
                               Bit(VComputer::flagCorrectOdometer);

// Indexed by the time format index; callers go through GetTimeFormatName, which clamps the index.
const char* const kTimeFormats[VComputer::TimeFormatCount] = {"hh:mm:ss", "hh:mm", "mmm"};

// The 3.x flag word keeps the display flags in its low byte and the two circumference
// corrections in these bits.
constexpr WORD k3xDisplayFlags = 0x00FF;
// ImportObject3x maps this bit to flagCorrectDistance (bit 14) and the next one to
// flagCorrectOdometer (bit 15).
constexpr WORD k3xCorrectDistance = 0x0100;
constexpr WORD k3xCorrectOdometer = 0x0200;

struct FlagElement {
    int bit;
    const char* name;
};
// Sets the order of the flag elements in the XML; the two correction flags have no element and are
// not exported.
const FlagElement kFlagElements[] = {
    {VComputer::flagTripDistance, "flag-dst"},
    {VComputer::flagOdometer, "flag-odo"},
    {VComputer::flagTripTime, "flag-time"},
    {VComputer::flagAltimeter, "flag-alt"},
    {VComputer::flagMaxSpeed, "flag-max-speed"},
    {VComputer::flagAverageSpeed, "flag-avg-speed"},
    {VComputer::flagMaxCadence, "flag-max-cadence"},
    {VComputer::flagAverageCadence, "flag-avg-cadence"},
    {VComputer::flagCalories, "flag-calories"},
    {VComputer::flagEnforceTimeFormat, "flag-time-fmt"},
    {VComputer::flagDisabled, "disabled"},
};

} // namespace computer_detail

// ---- VComputerSize

void VComputerSize::Serialize(CArchive& ar)
{
    // Bike id comes before size, and loading must read them in the same order.
    if (ar.IsStoring())
        ar << m_wBikeId << m_fSize;
    else
        ar >> m_wBikeId >> m_fSize;
}

// With this, the settings array saves and loads each element through VComputerSize::Serialize.
template <>
void SerializeElements<VComputerSize>(CArchive& ar, VComputerSize* sizes, INT_PTR count)
{
    for (INT_PTR i = 0; i < count; ++i)
        sizes[i].Serialize(ar);
}

// ---- VComputer

VComputer::VComputer() : m_wFlags(computer_detail::kDefaultFlags) {}

VComputer::VComputer(const VComputer& other) : VUsageObject(other) { CopyDefinition(other); }

void VComputer::CopyDefinition(const VComputer& other)
{
    m_strBrand = other.m_strBrand;
    m_strModel = other.m_strModel;
    m_strDescription = other.m_strDescription;
    m_wFlags = other.m_wFlags;
    m_fMaxOdo = other.m_fMaxOdo;
    m_sizes.Copy(other.m_sizes);
}

void VComputer::CopyValues(const VComputer& other)
{
    if (this == &other)
        return;
    VBaseName::CopyValues(other);
    CopyDefinition(other);
    m_strSerialNumber = other.m_strSerialNumber;
    m_nTimeFormat = other.m_nTimeFormat;
    m_wMonitorId = other.m_wMonitorId;
}

// Bits outside 0..15 read as off, so the shift never goes past the WORD.
BOOL VComputer::TestFlag(int bit) const { return bit >= 0 && bit < 16 && (m_wFlags & computer_detail::Bit(bit)) != 0; }

void VComputer::SetFlag(int bit, BOOL on)
{
    // Out-of-range bits are ignored instead of touching any flag.
    if (bit < 0 || bit >= 16)
        return;
    if (on)
        m_wFlags |= computer_detail::Bit(bit);
    else
        m_wFlags &= (WORD)~computer_detail::Bit(bit);
}

const char* VComputer::GetTimeFormatName(int index)
{
    if (index < 0 || index >= TimeFormatCount)
        index = 0;
    return computer_detail::kTimeFormats[index];
}

float VComputer::GetWheelSize(WORD bikeId) const
{
    // The first pass looks for the bike's own setting and the second for the default. With
    // settings {(0, 2100), (5, 2096)}, bike 5 gives 2096 and bike 7 gives 2100.
    for (WORD wanted : {bikeId, (WORD)0})
        for (INT_PTR i = 0; i < m_sizes.GetSize(); ++i)
            if (m_sizes[i].GetBikeID() == wanted)
                return m_sizes[i].GetSize();
    return 0.0f;
}

BOOL VComputer::HasWheelSize(WORD bikeId) const
{
    for (INT_PTR i = 0; i < m_sizes.GetSize(); ++i)
        if (m_sizes[i].GetBikeID() == bikeId)
            return TRUE;
    return FALSE;
}

BOOL VComputer::RemoveWheelSize(WORD bikeId)
{
    for (INT_PTR i = 0; i < m_sizes.GetSize(); ++i) {
        if (m_sizes[i].GetBikeID() == bikeId) {
            m_sizes.RemoveAt(i);
            return TRUE;
        }
    }
    return FALSE;
}

// The time format is saved as a WORD and read back unsigned, so a stored value is never negative
// after loading.
void VComputer::Serialize(CArchive& ar)
{
    VUsageObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strBrand << m_strModel << m_strSerialNumber << m_strDescription << m_wFlags << m_fMaxOdo
           << (WORD)m_nTimeFormat << m_wMonitorId;
    } else {
        WORD timeFormat;
        ar >> m_strBrand >> m_strModel >> m_strSerialNumber >> m_strDescription >> m_wFlags >> m_fMaxOdo >>
            timeFormat >> m_wMonitorId;
        m_nTimeFormat = timeFormat;
    }
    m_sizes.Serialize(ar);
}

void VComputer::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("cyclo-computer");
    VUsageObject::ExportXml(writer);
    writer.WriteText("brand", m_strBrand);
    writer.WriteText("model", m_strModel);
    writer.WriteText("serial-number", m_strSerialNumber);
    writer.WriteText("description", m_strDescription);
    for (const computer_detail::FlagElement& flag : computer_detail::kFlagElements)
        writer.WriteInt(flag.name, TestFlag(flag.bit) ? 1 : 0);
    writer.EndElement();
}

// The 3.x computer had no description and one circumference for every bike.
void VComputer::ImportObject3x(CFile& file)
{
    using namespace computer_detail;
    // Fields are read in the order of the 3.x record, so this order must not change.
    VBaseName::Import3x(file);
    Read3xText(file, m_strBrand);
    Read3xText(file, m_strModel);
    Read3xText(file, m_strSerialNumber);
    // Appended as the default (bike 0) setting without removing any existing setting.
    m_sizes.Add(VComputerSize(0, Read3xValue<float>(file)));
    Skip3x(file, 4);
    WORD flags = Read3xValue<WORD>(file);
    // Only the low byte is kept, which also clears the default bits 13 to 15. For example, 3.x
    // flags 0x0105 become 0x0005, then 0x4005 once the distance correction is set.
    m_wFlags = flags & k3xDisplayFlags;
    SetFlag(flagCorrectDistance, (flags & k3xCorrectDistance) != 0);
    SetFlag(flagCorrectOdometer, (flags & k3xCorrectOdometer) != 0);
    Read3x(file, m_fMaxOdo);
    // The index is not checked here; GetTimeFormatName falls back to the first format for an
    // unknown index.
    m_nTimeFormat = Read3xValue<short>(file);
    Read3x(file, m_wMonitorId);
    GetUsage().Import3x(file);
}

// ---- VComputerList

VComputerList::VComputerList() { SetRecordClass(RUNTIME_CLASS(VComputer)); }

// Walks the list from the head, so when several computers share the monitor, the first one wins.
VComputer* VComputerList::FindByMonitor(WORD monitorId) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        VComputer* computer = ComputerAt(GetNext(pos));
        if (computer->GetMonitorID() == monitorId)
            return computer;
    }
    return nullptr;
}

int VComputerList::RemoveBikeSizes(WORD bikeId)
{
    int removed = 0;
    // Each computer removes at most one setting, so the result is the number of computers changed.
    for (POSITION pos = GetHeadPosition(); pos;)
        if (ComputerAt(GetNext(pos))->RemoveWheelSize(bikeId))
            ++removed;
    return removed;
}

void VComputerList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("cyclo-computers");
    VUsageObjectList::ExportXml(writer, wait);
    writer.EndElement();
}

void VComputerList::ImportList3x(CFile& file)
{
    Import3x(file);
    short count = Read3xValue<short>(file);
    // Stops at the stored count or when the file has no data left, whichever comes first. The
    // unique_ptr frees the computer if its import throws before Insert takes it.
    for (int i = 0; i < count && Is3xDataLeft(file); ++i) {
        auto computer = std::make_unique<VComputer>();
        computer->ImportObject3x(file);
        Insert(computer.release());
    }
}
