/*
 * Implements the two-bit switch word, the order in which object properties decide, and the storage
 * of properties and per-type defaults. A property packs its eight switch states into one WORD.
 * SetObjectType looks the type up in a fixed table, which gives IsBefore a tiebreak after the
 * priority number. Only priority and states are copied or stored, so object type and order must be
 * set again at run time. VDefaultProperty stores its object type, sport, property and active
 * periods after its revision data.
 */
#include "core/VKiroProperty.h"

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VKiroProperty, CObject, 1)
IMPLEMENT_SERIAL(VDefaultProperty, VRevision, 1)

namespace kiroproperty_detail {

// Which object kind decides first when two properties have the same priority number.
struct TypeOrder {
    int order;
    int objectType;
};
// Each pair is {order, object type}. Types 6 to 11 share order 1 with type 0, and type 4 (order 6)
// decides after type 5 (order 5).
constexpr TypeOrder kTypeOrders[] = {
    {1, 0},  {2, 1},  {3, 2},  {4, 3},  {6, 4},  {5, 5},
    {1, 6},  {1, 7},  {1, 8},  {1, 9},  {1, 10}, {1, 11},
};

// The XML names of the switches, in switch order.
constexpr const char* kSwitchElements[VKiroProperty::SwitchCount] = {
    "disable-altitude", "disable-temperature", "disable-hrm",      "disable-start-time",
    "disable-sleep-time", "disable-max-speed", "disable-calories", "show-best-trial-time",
};

// The switches that the 3.x format holds.
constexpr int k3xSwitches = 6;

bool IsSwitch(int n) { return n >= 0 && n < VKiroProperty::SwitchCount; }

} // namespace kiroproperty_detail

// ---- VKiroProperty

VKiroProperty& VKiroProperty::operator=(const VKiroProperty& other)
{
    m_wPriority = other.m_wPriority;
    m_wStates = other.m_wStates;
    return *this;
}

int VKiroProperty::GetState(int n) const
{
    if (!kiroproperty_detail::IsSwitch(n))
        return stateOff;
    // Switch n occupies bits 2n and 2n+1; for n = 3 the word is shifted by 6 and the two bits are
    // masked.
    return (m_wStates >> (2 * n)) & 3;
}

void VKiroProperty::SetState(int n, int value)
{
    if (!kiroproperty_detail::IsSwitch(n))
        return;
    WORD state = (value == stateOff || value == stateNotSet) ? (WORD)value : (WORD)stateOn;
    // Clears the two bits of switch n, then ORs in the new state; a value of 5 arrives here as 1.
    m_wStates = (WORD)((m_wStates & ~(3u << (2 * n))) | (state << (2 * n)));
}

void VKiroProperty::SetObjectType(int objectType)
{
    m_wObjectType = (WORD)objectType;
    for (const kiroproperty_detail::TypeOrder& entry : kiroproperty_detail::kTypeOrders) {
        if (entry.objectType == objectType) {
            m_nOrder = entry.order;
            return;
        }
    }
}

BOOL VKiroProperty::IsBefore(const VKiroProperty& other) const
{
    if (m_wPriority != other.m_wPriority)
        return m_wPriority < other.m_wPriority;
    // Equal priority and equal order give FALSE in both directions, so neither property precedes
    // the other.
    return m_nOrder < other.m_nOrder;
}

void VKiroProperty::Serialize(CArchive& ar)
{
    // Object type and order are not written; a loaded property keeps whatever type and order it
    // already had.
    if (ar.IsStoring())
        ar << m_wPriority << m_wStates;
    else
        ar >> m_wPriority >> m_wStates;
}

// Only the first six switches existed; the others keep their states.
void VKiroProperty::Import3x(CFile& file)
{
    Read3x(file, m_wPriority);
    for (int n = 0; n < kiroproperty_detail::k3xSwitches; ++n)
        SetState(n, Read3xValue<WORD>(file));
}

void VKiroProperty::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("property");
    writer.WriteShort("priority", m_wPriority);
    for (int n = 0; n < SwitchCount; ++n)
        writer.WriteInt(kiroproperty_detail::kSwitchElements[n], GetState(n));
    writer.EndElement();
}

// ---- VDefaultProperty

void VDefaultProperty::SetProperty(const VKiroProperty& property)
{
    m_property = property;
    Touch();
}

void VDefaultProperty::SetAttribute(const VAttribute& attribute)
{
    m_attribute = attribute;
    Touch();
}

void VDefaultProperty::Serialize(CArchive& ar)
{
    VRevision::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (WORD)m_nObjectType << (WORD)m_nSport;
    } else {
        WORD objectType, sport;
        ar >> objectType >> sport;
        m_nObjectType = objectType;
        m_nSport = sport;
    }
    // The property and the periods follow the two WORDs both when storing and when loading, so
    // reading matches writing.
    m_property.Serialize(ar);
    m_attribute.Serialize(ar);
}
