// The entry-field switches that a catalogue object carries (which fields of a training entry
// that uses the object are switched off), and the switches and active periods that new objects
// of one object type and sport receive.
#pragma once

#include "afx/afx_object.h"
#include "core/VAttribute.h"
#include "core/VBase.h"

class CFile;
class VXmlWriter;

class VKiroProperty : public CObject {
    DECLARE_SERIAL(VKiroProperty)
public:
    // The states of one switch.
    enum State { stateOff = 0, stateOn = 1, stateNotSet = 2 };
    // The switches, in the order of their two bits in the state word.
    enum Switch {
        disableAltitude,
        disableTemperature,
        disableHrm,
        disableStartTime,
        disableSleepTime,
        disableMaxSpeed,
        disableCalories,
        showBestTrailTime,
        SwitchCount
    };
    // Not one of the object types: such a property keeps its order.
    static constexpr WORD NoObjectType = 999;
    static constexpr WORD DefaultPriority = 99;

    VKiroProperty() = default;
    // Priority and states only, as the assignment.
    VKiroProperty(const VKiroProperty& other) : CObject(), m_wPriority(other.m_wPriority), m_wStates(other.m_wStates) {}
    ~VKiroProperty() override = default;
    // Priority and states; the recorded object type and order stay.
    VKiroProperty& operator=(const VKiroProperty& other);

    WORD GetPriority() const { return m_wPriority; }
    void SetPriority(WORD priority) { m_wPriority = priority; }
    // State n of 0 to 7 (0 for any other n).
    int GetState(int n) const;
    // Stores 0 and 2 as given and any other value as 1; an n outside 0 to 7 changes nothing.
    void SetState(int n, int value);

    // Records the object type and its place in the fixed type order; a type outside the order
    // leaves the order as it was.
    void SetObjectType(int objectType);
    int GetObjectType() const { return m_wObjectType; }
    int GetOrder() const { return m_nOrder; }
    // Whether this property decides before the other: a smaller priority number, or on equal
    // priorities an earlier type order.
    BOOL IsBefore(const VKiroProperty& other) const;

    void Serialize(CArchive& ar) override;
    virtual void Import3x(CFile& file);
    virtual void ExportXml(VXmlWriter& writer) const;

private:
    WORD m_wPriority = DefaultPriority;
    WORD m_wStates = 0;                     // state n in bits 2n and 2n+1
    WORD m_wObjectType = NoObjectType;      // never stored
    int m_nOrder = 0;                       // never stored
};

// What a new object of one object type and sport starts with. The document keeps at most one
// per pair.
class VDefaultProperty : public VRevision {
    DECLARE_SERIAL(VDefaultProperty)
public:
    VDefaultProperty() = default;
    ~VDefaultProperty() override = default;

    int GetObjectType() const { return m_nObjectType; }
    void SetObjectType(int objectType) { m_nObjectType = objectType; }
    int GetSport() const { return m_nSport; }
    void SetSport(int sport) { m_nSport = sport; }
    VKiroProperty& GetProperty() { return m_property; }
    const VKiroProperty& GetProperty() const { return m_property; }
    VAttribute& GetAttribute() { return m_attribute; }
    const VAttribute& GetAttribute() const { return m_attribute; }

    // Take the values and stamp the edit.
    void SetProperty(const VKiroProperty& property);
    void SetAttribute(const VAttribute& attribute);

    void Serialize(CArchive& ar) override;

private:
    int m_nObjectType = VKiroProperty::NoObjectType;
    int m_nSport = 0;
    VKiroProperty m_property;
    VAttribute m_attribute;
};
