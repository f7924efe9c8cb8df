/*
 * Weather types and road condition types each hold a fixed array of floats, and copying, archive
 * serialization, 3.x import and XML export all walk that array through shared template helpers, so
 * the array order is the stored and exported order. Weather types get their object type and sport
 * 0 in SetUp, road conditions get their object type in each constructor. The two lists name their
 * record class, the sports they serve and the label of their items, and import 3.x records of
 * their own class.
 */
#include "equipment/VWeather.h"

#include <algorithm>
#include <iterator>

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VWeather, VKiroObject, 1)
IMPLEMENT_SERIAL(VRoadCondition, VKiroObject, 1)
IMPLEMENT_SERIAL(VWeatherList, VKiroObjectList, 1)
IMPLEMENT_SERIAL(VRoadConditionList, VKiroObjectList, 1)

namespace weather_detail {

// Names pair with the values by index: "wind" is written with m_fValues[1].
constexpr const char* kWeatherElements[] = {"rain", "wind", "humidity"};
constexpr const char* kRoadConditionElements[] = {"asphalt", "gravel", "rock", "dirt", "surface-factor"};

constexpr int kSportBiking = 1;
constexpr int kSportRunning = 2;

// The numbers of both kinds are stored, read and exported one after the other.
template <size_t N>
void SerializeValues(CArchive& ar, float (&values)[N])
{
    // The same loop stores or loads, so both directions always use the array order.
    for (float& value : values) {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
}

template <size_t N>
void ImportValues3x(CFile& file, float (&values)[N])
{
    for (float& value : values)
        Read3x(file, value);
}

// One N for both arrays makes a name table of another length fail to compile.
template <size_t N>
void ExportValues(VXmlWriter& writer, const char* const (&names)[N], const float (&values)[N])
{
    for (size_t i = 0; i < N; ++i)
        writer.WriteFloat(names[i], values[i]);
}

} // namespace weather_detail

// ---- VWeather

void VWeather::SetUp()
{
    // Every constructor but the copy runs this, so a weather type built with a sport still ends
    // with sport 0.
    SetObjectType(ObjectTypeWeather);
    SetSport(0);
}

void VWeather::Copy(const VKiroObject& other)
{
    // The reference dynamic_cast throws before the base copy, so a wrong type leaves this object
    // unchanged.
    const VWeather& weather = dynamic_cast<const VWeather&>(other);
    VKiroObject::Copy(weather);
    // The values are copied after the base part, element by element.
    std::copy(std::begin(weather.m_fValues), std::end(weather.m_fValues), m_fValues);
}

void VWeather::ImportObject3x(CFile& file)
{
    VKiroObject::ImportObject3x(file);
    // Set after the base import so an imported weather type, like a new one, belongs to no sport.
    SetSport(0);
    // The 3.x values follow the base record in the same order as the array.
    weather_detail::ImportValues3x(file, m_fValues);
}

void VWeather::Serialize(CArchive& ar)
{
    VKiroObject::Serialize(ar);
    weather_detail::SerializeValues(ar, m_fValues);
}

void VWeather::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("weather-type");
    VKiroObject::ExportXml(writer);
    weather_detail::ExportValues(writer, weather_detail::kWeatherElements, m_fValues);
    writer.EndElement();
}

// ---- VRoadCondition

void VRoadCondition::Copy(const VKiroObject& other)
{
    const VRoadCondition& condition = dynamic_cast<const VRoadCondition&>(other);
    VKiroObject::Copy(condition);
    std::copy(std::begin(condition.m_fValues), std::end(condition.m_fValues), m_fValues);
}

void VRoadCondition::ImportObject3x(CFile& file)
{
    VKiroObject::ImportObject3x(file);
    weather_detail::ImportValues3x(file, m_fValues);
}

void VRoadCondition::Serialize(CArchive& ar)
{
    VKiroObject::Serialize(ar);
    weather_detail::SerializeValues(ar, m_fValues);
}

void VRoadCondition::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("road-condition");
    VKiroObject::ExportXml(writer);
    weather_detail::ExportValues(writer, weather_detail::kRoadConditionElements, m_fValues);
    writer.EndElement();
}

// ---- the lists

VWeatherList::VWeatherList()
{
    SetRecordClass(RUNTIME_CLASS(VWeather));
    // The weather list is set up with 0 here, the road condition list with the two sports below.
    SetPerSport(0);
    SetItemLabel("weather type");
}

void VWeatherList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    ExportXmlElement("weather-types", writer, wait);
}

void VWeatherList::ImportList3x(CFile& file) { ImportObjects3x(file, RUNTIME_CLASS(VWeather)); }

VRoadConditionList::VRoadConditionList()
{
    SetRecordClass(RUNTIME_CLASS(VRoadCondition));
    // The road condition list marks sport 1 (biking) and sport 2 (running).
    SetSport(weather_detail::kSportBiking, TRUE);
    SetSport(weather_detail::kSportRunning, TRUE);
    SetItemLabel("road condition type");
}

void VRoadConditionList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    ExportXmlElement("road-conditions", writer, wait);
}

// New records are created as road conditions, as the weather list creates weather types.
void VRoadConditionList::ImportList3x(CFile& file) { ImportObjects3x(file, RUNTIME_CLASS(VRoadCondition)); }
