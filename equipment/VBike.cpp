/*
 * Copies, reads and writes bikes, and lets the bike list find and detach the parts that bikes name
 * by id. Serialize stores the fields in one fixed order, with the chainwheel count just before the
 * sizes, and loads them back in that same order, so the two branches must change together.
 * ImportObject3x reads the 3.x layout, which has the same fields but no wheel class. FindByPart
 * and DetachPart walk the list from the head and compare the asked id with each bike's computer or
 * wheel ids.
 */
#include "equipment/VBike.h"

#include <algorithm>

#include "afx/CArchive.h"
#include "core/Import3xRecords.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VBike, VKiroObject, 1)
IMPLEMENT_SERIAL(VBikeList, VKiroObjectList, 1)

namespace bike_detail {
// The chainwheel count is a WORD, so the last index it can reach is one below.
constexpr int kMaxChainwheelIndex = 0xFFFF - 1;
}

// ---- VBike

void VBike::Copy(const VKiroObject& other)
{
    const VBike& bike = dynamic_cast<const VBike&>(other);
    VKiroObject::Copy(bike);
    m_strBrand = bike.m_strBrand;
    m_strModel = bike.m_strModel;
    m_strSerialNumber = bike.m_strSerialNumber;
    m_nBikeType = bike.m_nBikeType;
    m_nWheelClass = bike.m_nWheelClass;
    m_wFrontWheelID = bike.m_wFrontWheelID;
    m_wBackWheelID = bike.m_wBackWheelID;
    m_wComputerID = bike.m_wComputerID;
    m_bSensorPosition = bike.m_bSensorPosition;
    // Vector assignment copies the sizes, so the two bikes do not share chainwheels afterwards.
    m_chainwheels = bike.m_chainwheels;
}

WORD VBike::GetChainwheel(int index) const
{
    // A negative index fails the first test and never reaches the cast to size_t.
    return index >= 0 && index < (int)m_chainwheels.size() ? m_chainwheels[(size_t)index] : 0;
}

void VBike::SetChainwheelCount(WORD count) { m_chainwheels.resize(count, 0); }

void VBike::SetChainwheel(int index, WORD size)
{
    // The highest index, 0xFFFE, makes a count of 0xFFFF, the most the WORD count of
    // GetChainwheelCount and Serialize can hold. Example: SetChainwheel(2, 42) on a bike without
    // chainwheels leaves the sizes 0, 0, 42.
    if (index < 0 || index > bike_detail::kMaxChainwheelIndex)
        return;
    if (index >= (int)m_chainwheels.size())
        m_chainwheels.resize((size_t)index + 1, 0);
    m_chainwheels[(size_t)index] = size;
}

// The 3.x bikes had no wheel class.
void VBike::ImportObject3x(CFile& file)
{
    VKiroObject::ImportObject3x(file);
    Read3xText(file, m_strBrand);
    Read3xText(file, m_strModel);
    Read3xText(file, m_strSerialNumber);
    m_nBikeType = Read3xValue<short>(file);
    Read3x(file, m_bSensorPosition);
    Read3x(file, m_wFrontWheelID);
    Read3x(file, m_wBackWheelID);
    Read3x(file, m_wComputerID);
    // A count beyond the end of a damaged file keeps only the sizes the file holds.
    WORD count = Read3xValue<WORD>(file);
    // Each size takes two bytes, so the count is capped by the bytes left: a count of 5 with 6
    // bytes left reads 3 sizes, and with nothing left the bike gets no chainwheels.
    ULONGLONG left = Is3xDataLeft(file) ? file.GetLength() - file.GetPosition() : 0;
    m_chainwheels.assign(std::min<ULONGLONG>(count, left / sizeof(WORD)), 0);
    for (WORD& size : m_chainwheels)
        Read3x(file, size);
}

void VBike::Serialize(CArchive& ar)
{
    VKiroObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strBrand << m_strModel << m_strSerialNumber << m_nBikeType << m_bSensorPosition << m_nWheelClass
           << m_wFrontWheelID << m_wBackWheelID << m_wComputerID << GetChainwheelCount();
        ar.WriteArray(m_chainwheels.data(), m_chainwheels.size());
        return;
    }
    WORD count;
    ar >> m_strBrand >> m_strModel >> m_strSerialNumber >> m_nBikeType >> m_bSensorPosition >> m_nWheelClass >>
        m_wFrontWheelID >> m_wBackWheelID >> m_wComputerID >> count;
    // The size is taken in ULONGLONG so that the count times two cannot overflow, and it is
    // checked before the vector is sized from the count.
    ar.EnsureAvailable((ULONGLONG)count * sizeof(WORD));
    m_chainwheels.assign(count, 0);
    ar.ReadArray(m_chainwheels.data(), m_chainwheels.size());
}

void VBike::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("bike");
    VKiroObject::ExportXml(writer);
    writer.WriteShort("type", (WORD)m_nBikeType);
    writer.WriteText("brand", m_strBrand);
    writer.WriteText("model", m_strModel);
    writer.WriteText("sno", m_strSerialNumber);
    writer.WriteInt("front-sensor", m_bSensorPosition);
    writer.WriteShort("front-wheel", m_wFrontWheelID);
    writer.WriteShort("back-wheel", m_wBackWheelID);
    writer.WriteShort("computer", m_wComputerID);
    writer.EndElement();
}

// ---- VBikeList

VBikeList::VBikeList()
{
    SetRecordClass(RUNTIME_CLASS(VBike));
    SetPerSport(0);
    SetItemLabel("bike");
}

VBike* VBikeList::FindByPart(int kind, WORD id) const
{
    // Without this, an id of 0 would match the first bike that lacks such a part.
    if (id == 0)
        return nullptr;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VBike* bike = BikeAt(GetNext(pos));
        // A kind other than partComputer or partWheel matches no bike, so the search returns null.
        if (kind == partComputer && bike->GetComputerID() == id)
            return bike;
        if (kind == partWheel && (bike->GetFrontWheelID() == id || bike->GetBackWheelID() == id))
            return bike;
    }
    return nullptr;
}

void VBikeList::DetachPart(int kind, WORD id)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        VBike* bike = BikeAt(GetNext(pos));
        if (kind == partComputer && bike->GetComputerID() == id)
            bike->SetComputerID(0);
        if (kind != partWheel)
            continue;
        // A bike that has the id on both wheels loses both.
        if (bike->GetFrontWheelID() == id) {
            bike->SetFrontWheelID(0);
            bike->Touch();
        }
        if (bike->GetBackWheelID() == id) {
            bike->Touch();
            bike->SetBackWheelID(0);
        }
    }
}

void VBikeList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const { ExportXmlElement("bikes", writer, wait); }

void VBikeList::ImportList3x(CFile& file) { ImportObjects3x(file, RUNTIME_CLASS(VBike)); }
