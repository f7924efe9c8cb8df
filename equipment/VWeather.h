// Weather types and road condition types: catalogue objects that describe the conditions of a
// training entry by a few numbers.
#pragma once

#include "core/VKiroObjectList.h"

// Belongs to no sport.
class VWeather : public VKiroObject {
    DECLARE_SERIAL(VWeather)
public:
    VWeather() { SetUp(); }
    explicit VWeather(int sport) : VKiroObject(sport) { SetUp(); }
    explicit VWeather(LPCTSTR name) : VKiroObject(name) { SetUp(); }
    VWeather(const VWeather& other) = default;
    ~VWeather() override = default;

    // The other object must be a weather type (std::bad_cast otherwise, before anything changes).
    void Copy(const VKiroObject& other) override;
    void ImportObject3x(CFile& file) override;

    // Per cent.
    float GetRain() const { return m_fValues[Rain]; }
    void SetRain(float rain) { m_fValues[Rain] = rain; }
    // -1.0 to 1.0.
    float GetWind() const { return m_fValues[Wind]; }
    void SetWind(float wind) { m_fValues[Wind] = wind; }
    float GetHumidity() const { return m_fValues[Humidity]; }
    void SetHumidity(float humidity) { m_fValues[Humidity] = humidity; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    enum Value { Rain, Wind, Humidity, ValueCount };
    void SetUp();

    float m_fValues[ValueCount] = {};
};

class VRoadCondition : public VKiroObject {
    DECLARE_SERIAL(VRoadCondition)
public:
    VRoadCondition() { SetObjectType(ObjectTypeRoadCondition); }
    explicit VRoadCondition(int sport) : VKiroObject(sport) { SetObjectType(ObjectTypeRoadCondition); }
    explicit VRoadCondition(LPCTSTR name) : VKiroObject(name) { SetObjectType(ObjectTypeRoadCondition); }
    VRoadCondition(const VRoadCondition& other) = default;
    ~VRoadCondition() override = default;

    // The other object must be a road condition type (std::bad_cast otherwise, before anything
    // changes).
    void Copy(const VKiroObject& other) override;
    void ImportObject3x(CFile& file) override;

    // Shares of the surface in per cent.
    float GetAsphalt() const { return m_fValues[Asphalt]; }
    void SetAsphalt(float share) { m_fValues[Asphalt] = share; }
    float GetGravel() const { return m_fValues[Gravel]; }
    void SetGravel(float share) { m_fValues[Gravel] = share; }
    float GetRock() const { return m_fValues[Rock]; }
    void SetRock(float share) { m_fValues[Rock] = share; }
    float GetDirt() const { return m_fValues[Dirt]; }
    void SetDirt(float share) { m_fValues[Dirt] = share; }
    // -1.0 to +1.0.
    float GetSurfaceFactor() const { return m_fValues[SurfaceFactor]; }
    void SetSurfaceFactor(float factor) { m_fValues[SurfaceFactor] = factor; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    enum Value { Asphalt, Gravel, Rock, Dirt, SurfaceFactor, ValueCount };

    float m_fValues[ValueCount] = {};
};

// One default weather type for every sport.
class VWeatherList : public VKiroObjectList {
    DECLARE_SERIAL(VWeatherList)
public:
    VWeatherList();
    ~VWeatherList() override = default;

    VWeather* GetByID(WORD id) const { return static_cast<VWeather*>(FindByID(id)); }

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    virtual void ImportList3x(CFile& file);
};

// Defaults per sport; for biking and running entries.
class VRoadConditionList : public VKiroObjectList {
    DECLARE_SERIAL(VRoadConditionList)
public:
    VRoadConditionList();
    ~VRoadConditionList() override = default;

    VRoadCondition* GetByID(WORD id) const { return static_cast<VRoadCondition*>(FindByID(id)); }

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    virtual void ImportList3x(CFile& file);
};
