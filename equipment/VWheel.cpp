/*
 * Keeps each wheel's position, class, tire, a byte of flags, spoke measurements, cog sizes and hub
 * ratios on top of the entry usage of its base. The archive holds the spoke block only for
 * user-made wheels, except in files up to revision 120, which always hold it and whose single
 * disabled byte is converted into flags after the spokes are read; files up to revision 100 lack
 * the hub. The 3.x import converts its disabled byte the same way. The list finds and clears
 * wheels by tire and finds the front or back wheel an entry used.
 */
#include "equipment/VWheel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <numbers>

#include "afx/CArchive.h"
#include "core/Import3xRecords.h"
#include "core/VRevisionLevel.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VWheel, VUsageObject, 1)
IMPLEMENT_SERIAL(VWheelList, VUsageObjectList, 1)

namespace wheel_detail {

// Files up to this revision have neither hub nor hub ratios.
constexpr WORD kRevisionWithoutHub = 100;
// Files up to this revision keep a single disabled switch and every wheel's spoke data.
constexpr WORD kRevisionOldFlags = 120;

// The cog count is a WORD, so the last index it can reach is one below.
constexpr int kMaxCogIndex = 0xFFFF - 1;

constexpr BYTE Bit(int bit) { return (BYTE)(1u << bit); }

} // namespace wheel_detail

// ---- VWheel

VWheel::VWheel(const VWheel& other) : VUsageObject(other) { CopyValues(other); }

void VWheel::CopyValues(const VWheel& other)
{
    // Copying onto itself changes nothing.
    if (this == &other)
        return;
    m_nPosition = other.m_nPosition;
    m_nClass = other.m_nClass;
    m_bFlags = other.m_bFlags;
    m_wHubId = other.m_wHubId;
    m_hubRatios.Copy(other.m_hubRatios);
    std::copy(std::begin(other.m_spokes), std::end(other.m_spokes), m_spokes);
    m_fCircumference = other.m_fCircumference;
}

// Bits outside 0 to 7 read as FALSE; bit 3 tests the mask 0x08.
BOOL VWheel::TestFlag(int bit) const { return bit >= 0 && bit < 8 && (m_bFlags & wheel_detail::Bit(bit)) != 0; }

void VWheel::SetFlag(int bit, BOOL on)
{
    if (bit < 0 || bit >= 8)
        return;
    if (on)
        m_bFlags |= wheel_detail::Bit(bit);
    else
        m_bFlags &= (BYTE)~wheel_detail::Bit(bit);
}

LPCTSTR VWheel::GetPositionName(BOOL capitalise) const
{
    static CString name;
    // The name lives in a static buffer that the next call overwrites; capitalising turns "front"
    // into "Front".
    name = m_nPosition == positionFront ? "front" : m_nPosition == positionBack ? "back" : "unknown";
    if (capitalise)
        name.SetAt(0, (char)std::toupper((unsigned char)name[0]));
    return name;
}

double VWheel::GetSpokeLength(int side) const
{
    double spokes = m_spokes[spokeCount];
    // No spokes gives 0 and keeps the division below from dividing by zero.
    if (spokes == 0)
        return 0.0;
    double radius = GetHubDiameter(side) / 2;
    // The angle in degrees is 720 times the cross count over the spoke count: 36 spokes crossed 3
    // times give 60 degrees, then turned into radians.
    double angle = 720 * m_spokes[spokeCross] / spokes * std::numbers::pi / 180;
    double x = radius * std::sin(angle);
    double y = m_spokes[spokeRim] / 2 - radius * std::cos(angle);
    double z = GetFlangeSpacing(side);
    // The length of the 3D distance from the hub hole to the rim point, less half the hole size.
    return std::sqrt(x * x + y * y + z * z) - m_spokes[spokeHole] / 2;
}

// An index outside the cogs reads as 0.
WORD VWheel::GetCog(int index) const { return index >= 0 && index < (int)m_cogs.size() ? m_cogs[(size_t)index] : 0; }

// Existing sizes stay; added cogs start at 0.
void VWheel::SetCogCount(WORD count) { m_cogs.resize(count, 0); }

void VWheel::SetCog(int index, WORD size)
{
    // Index 65534 is the highest allowed, giving 65535 cogs, the most a WORD count can hold.
    if (index < 0 || index > wheel_detail::kMaxCogIndex)
        return;
    // SetCog(5) on two cogs grows the array to six, with cogs 2 to 4 at 0.
    if (index >= (int)m_cogs.size())
        m_cogs.resize((size_t)index + 1, 0);
    m_cogs[(size_t)index] = size;
}

float VWheel::GetHubRatio(int index) const { return index >= 0 && index < GetHubRatioCount() ? m_hubRatios[index] : 0.0f; }

void VWheel::SetHubRatioCount(int count)
{
    // Removing all ratios also clears the hub id.
    if (count <= 0) {
        m_hubRatios.RemoveAll();
        m_wHubId = 0;
        return;
    }
    m_hubRatios.SetSize(count);
}

void VWheel::SetHubRatio(int index, float ratio)
{
    // SetAtGrow lengthens the array when the index is past its end.
    if (index >= 0)
        m_hubRatios.SetAtGrow(index, ratio);
}

void VWheel::UpgradeFlags(BYTE oldFlags)
{
    // Any nonzero old byte becomes only the disabled bit; every other bit is cleared first.
    m_bFlags = oldFlags != 0 ? wheel_detail::Bit(flagDisabled) : 0;
    // The cross pattern alone does not make a built wheel.
    for (int value : {spokeRim, spokeHubLeft, spokeHubRight, spokeFlangeLeft, spokeFlangeRight, spokeHole, spokeCount})
        if (m_spokes[value] != 0.0)
            SetFlag(flagUserMade, TRUE);
}

void VWheel::Serialize(CArchive& ar)
{
    using namespace wheel_detail;
    VUsageObject::Serialize(ar);
    // The revision of the archive decides which parts a load expects.
    const WORD revision = VRevisionLevel::GetRevision(ar);
    if (ar.IsStoring()) {
        ar << m_strDescription << m_nPosition << m_nClass << m_wTireId << m_bFlags;
        // Loading reads the flags just before, so it knows whether this block follows.
        if (TestFlag(flagUserMade))
            ar.WriteArray(m_spokes, spokeValues);
        ar << GetCogCount();
        ar.WriteArray(m_cogs.data(), m_cogs.size());
        ar << m_fGearingWheelSize << m_fCircumference << m_wHubId;
        m_hubRatios.Serialize(ar);
        return;
    }
    WORD cogCount;
    ar >> m_strDescription >> m_nPosition >> m_nClass >> m_wTireId >> m_bFlags;
    // Files up to revision 120 always hold the spokes; a newer wheel without the user-made flag
    // gets all zeros.
    if (revision <= kRevisionOldFlags || TestFlag(flagUserMade))
        ar.ReadArray(m_spokes, spokeValues);
    else
        std::fill(std::begin(m_spokes), std::end(m_spokes), 0.0);
    ar >> cogCount;
    // Called with the byte size of the cogs, 20 bytes for 10 cogs, before the vector is sized.
    ar.EnsureAvailable((ULONGLONG)cogCount * sizeof(WORD));
    m_cogs.assign(cogCount, 0);
    ar.ReadArray(m_cogs.data(), m_cogs.size());
    ar >> m_fGearingWheelSize >> m_fCircumference;
    // Files up to revision 100 end here, and hub id and ratios keep the values they held.
    if (revision > kRevisionWithoutHub) {
        ar >> m_wHubId;
        m_hubRatios.Serialize(ar);
    }
    // The upgrade comes last because it reads the spoke values loaded above.
    if (revision <= kRevisionOldFlags)
        UpgradeFlags(m_bFlags);
}

// The usage is not exported.
void VWheel::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("wheel");
    VBaseName::ExportXml(writer);
    writer.WriteText("description", m_strDescription);
    writer.WriteInt("front", m_nPosition);
    writer.WriteInt("class", m_nClass);
    writer.WriteShort("tire", m_wTireId);
    writer.WriteFloat("size", m_fCircumference);
    writer.WriteInt("disabled", TestFlag(flagDisabled) ? 1 : 0);
    writer.WriteInt("user-made", TestFlag(flagUserMade) ? 1 : 0);
    writer.EndElement();
}

// The 3.x wheels had no class and no hub.
void VWheel::ImportObject3x(CFile& file)
{
    VBaseName::Import3x(file);
    Read3xText(file, m_strDescription);
    m_nPosition = Read3xValue<short>(file);
    Read3x(file, m_wTireId);
    BYTE disabled = Read3xValue<BYTE>(file);
    for (double& value : m_spokes)
        Read3x(file, value);
    // A count beyond the end of a damaged file keeps only the sizes the file holds.
    WORD count = Read3xValue<WORD>(file);
    // With a count of 12 and 10 bytes left, only 5 cogs are read.
    ULONGLONG left = Is3xDataLeft(file) ? file.GetLength() - file.GetPosition() : 0;
    m_cogs.assign(std::min<ULONGLONG>(count, left / sizeof(WORD)), 0);
    for (WORD& size : m_cogs)
        Read3x(file, size);
    Read3x(file, m_fGearingWheelSize);
    Read3x(file, m_fCircumference);
    GetUsage().Import3x(file);
    // Last, after the spokes, which the upgrade tests to set the user-made flag.
    UpgradeFlags(disabled);
}

// ---- VWheelList

VWheelList::VWheelList() { SetRecordClass(RUNTIME_CLASS(VWheel)); }

VWheel* VWheelList::FindByTire(WORD tireId) const
{
    // Tire id 0 stands for no tire, so it never matches a wheel.
    if (tireId == 0)
        return nullptr;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VWheel* wheel = WheelAt(GetNext(pos));
        if (wheel->GetTireID() == tireId)
            return wheel;
    }
    return nullptr;
}

int VWheelList::ClearTire(WORD tireId)
{
    if (tireId == 0)
        return 0;
    int cleared = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VWheel* wheel = WheelAt(GetNext(pos));
        if (wheel->GetTireID() == tireId) {
            // Each wheel on that tire drops to no tire; the count says how many did.
            wheel->SetTireID(0);
            ++cleared;
        }
    }
    return cleared;
}

VWheel* VWheelList::FindUsedByEntry(BOOL front, WORD entryId) const
{
    // Only wheels at that position count, and the first one in list order is returned.
    const int position = front ? VWheel::positionFront : VWheel::positionBack;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VWheel* wheel = WheelAt(GetNext(pos));
        if (wheel->GetPosition() == position && wheel->IsUsedBy(entryId))
            return wheel;
    }
    return nullptr;
}

void VWheelList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("wheels");
    VUsageObjectList::ExportXml(writer, wait);
    writer.EndElement();
}

void VWheelList::ImportList3x(CFile& file)
{
    Import3x(file);
    short count = Read3xValue<short>(file);
    // A negative count reads nothing, and the loop stops when the file has no data left.
    for (int i = 0; i < count && Is3xDataLeft(file); ++i) {
        // The wheel is owned here until AddTail, so a throwing import frees it.
        auto wheel = std::make_unique<VWheel>();
        wheel->ImportObject3x(file);
        AddTail(wheel.release());
    }
}
