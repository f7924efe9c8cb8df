// The bike report (type 55): the chosen bikes with their wheels, tires and cyclo-computer, brand,
// model, serial number, bike type and wheel class besides the common object fields; the time
// fields sum the bike's rides. The template keeps its own list of bike ids (empty, or none of them
// left: every bike).
#pragma once

#include "report/other/VObjectReport.h"

class VBike;

class VBikeReport : public VObjectReport {
    DECLARE_SERIAL(VBikeReport)
public:
    static constexpr int kType = 55;
    // Codes of a field that could not be written (id: the field index).
    enum Failure : int {
        codeSerialField = 15851,
        codeBrandField = 15852,
        codeModelField = 15853,
        codeBikeTypeField = 15854,
        codeComputerField = 15855,
        codeWheelClassField = 15856,
        codeFrontWheelField = 15857,
        codeBackWheelField = 15858,
        codeFrontTireField = 15859,
        codeBackTireField = 15860,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int {
        missingObjectDocument = 15850,
        notABikingEntry = 15851,
        missingFieldDocument = 15852,
        notABike = 15853,
        missingRunDocument = 15854,
    };
    enum BikeField : int {
        idFrontWheel = 171,
        idBackWheel = 172,
        idFrontTire = 173,
        idBackTire = 174,
        idComputer = 175,
        idWheelClass = 177,
        idSerial = 178,
        idModel = 179,
        idBrand = 180,
        idBikeType = 304,
    };

    VBikeReport();
    VBikeReport(const VBikeReport& other);
    ~VBikeReport() override = default;

    CWordArray& GetBikeIds() { return m_bikeIds; }
    const CWordArray& GetBikeIds() const { return m_bikeIds; }

    void CopyFrom(const VReport& other) override;
    BOOL Run(LPCTSTR fileName) override;
    // Only a deleted bike concerns the report: it leaves the bike ids.
    BOOL OnDeleteObject(int kind, WORD id) override;
    // The object lists and the bike ids: after a template import they name another database's bikes.
    void ClearObjectRefs() override;
    // The object report, then the bike ids.
    void Serialize(CArchive& ar) override;

protected:
    // Sums the bike's rides into the object summary, marking them, before its fields.
    void WriteObject(VKiroObject& object) override;
    BOOL WriteObjectField(VKiroObject& object, int index) override;

private:
    CString WheelName(CKiroDoc& document, WORD wheelId) const;
    CString TireName(CKiroDoc& document, WORD wheelId) const;

    CWordArray m_bikeIds;
};
