// Bikes: the catalogue objects that biking entries name, with the parts attached to them by id
// (a cyclo-computer, a front and a back wheel) and their chainwheels.
#pragma once

#include <vector>

#include "core/VKiroObjectList.h"

class VBike : public VKiroObject {
    DECLARE_SERIAL(VBike)
public:
    // Where the cyclo-computer's sensor sits.
    enum SensorPosition : BYTE { sensorBackWheel = 0, sensorFrontWheel = 1 };

    VBike() { SetObjectType(ObjectTypeBike); }
    explicit VBike(LPCTSTR name) : VKiroObject(name) { SetObjectType(ObjectTypeBike); }
    VBike(const VBike& other) = default;
    ~VBike() override = default;

    // The other object must be a bike (std::bad_cast otherwise, before anything changes). Id,
    // stamp and object type stay.
    void Copy(const VKiroObject& other) override;
    void ImportObject3x(CFile& file) override;

    // The parts, by id (0 none). The setters do not stamp the bike.
    WORD GetFrontWheelID() const { return m_wFrontWheelID; }
    void SetFrontWheelID(WORD id) { m_wFrontWheelID = id; }
    WORD GetBackWheelID() const { return m_wBackWheelID; }
    void SetBackWheelID(WORD id) { m_wBackWheelID = id; }
    WORD GetComputerID() const { return m_wComputerID; }
    void SetComputerID(WORD id) { m_wComputerID = id; }
    BYTE HasFrontSensor() const { return m_bSensorPosition; }
    void SetFrontSensor(BYTE sensorPosition) { m_bSensorPosition = sensorPosition; }

    // An item of string table 24018.
    int GetBikeType() const { return m_nBikeType; }
    void SetBikeType(int bikeType) { m_nBikeType = bikeType; }
    // An item of string table 24011; the bike takes wheels and tires of class 0 or its own.
    int GetWheelClass() const { return m_nWheelClass; }
    void SetWheelClass(int wheelClass) { m_nWheelClass = wheelClass; }
    const CString& GetBrand() const { return m_strBrand; }
    void SetBrand(const CString& brand) { m_strBrand = brand; }
    const CString& GetModel() const { return m_strModel; }
    void SetModel(const CString& model) { m_strModel = model; }
    const CString& GetSerialNumber() const { return m_strSerialNumber; }
    void SetSerialNumber(const CString& serialNumber) { m_strSerialNumber = serialNumber; }

    // Teeth counts of the chainwheels.
    WORD GetChainwheelCount() const { return (WORD)m_chainwheels.size(); }
    // 0 for an index that is not below the count.
    WORD GetChainwheel(int index) const;
    // Keeps the first sizes; new ones are 0.
    void SetChainwheelCount(WORD count);
    // An index at or past the count first adds chainwheels of size 0 up to it.
    void SetChainwheel(int index, WORD size);

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    CString m_strBrand;
    CString m_strModel;
    CString m_strSerialNumber;
    int m_nBikeType = 0;
    int m_nWheelClass = 0;
    WORD m_wFrontWheelID = 0;
    WORD m_wBackWheelID = 0;
    WORD m_wComputerID = 0;
    BYTE m_bSensorPosition = sensorFrontWheel;
    std::vector<WORD> m_chainwheels;
};

// One default bike for every sport.
class VBikeList : public VKiroObjectList {
    DECLARE_SERIAL(VBikeList)
public:
    // The parts that FindByPart and DetachPart look for.
    enum PartKind { partComputer = 0, partWheel = 1 };

    VBikeList();
    ~VBikeList() override = default;

    VBike* GetByID(WORD id) const { return static_cast<VBike*>(FindByID(id)); }
    static VBike* BikeAt(const CObject* element) { return static_cast<VBike*>(RecordAt(element)); }

    // The first bike, in list order, to which the part is attached; null for id 0.
    VBike* FindByPart(int kind, WORD id) const;
    // Removes the part from every bike that names it, before the part is deleted. Bikes that
    // lose a wheel are stamped; bikes that lose their cyclo-computer are not.
    void DetachPart(int kind, WORD id);

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    virtual void ImportList3x(CFile& file);
};
