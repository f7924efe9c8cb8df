// Fitness records: one dated set of body measurements kept in the units it was entered in, the
// document's date-ordered list of them, and the minimum/average/maximum statistics that the
// fitness report gathers over the records it covers.
#pragma once

#include "afx/afx_coll.h"
#include "core/VBase.h"
#include "core/VBaseList.h"

class CWaitProgress;

class VFitness : public VBaseDate {
    DECLARE_SERIAL(VFitness)
public:
    // Body-size indexes of the size getters and setters.
    enum BodySize : int {
        SizeChest,
        SizeWaist,
        SizeHip,
        SizeRightArm,
        SizeLeftArm,
        SizeRightThigh,
        SizeLeftThigh,
        SizeRightCalf,
        SizeLeftCalf,
        BodySizes
    };
    // The document's fitness-value switches that MarkUsedGroups sets.
    enum UsedGroup : int {
        GroupRestingRate,
        GroupAnaerobicThreshold,
        GroupWeight,
        GroupVO2Max,
        GroupBodyFat,
        GroupSizes,
        GroupBloodPressure,
        GroupCholesterol,
        UsedGroups
    };

    // The values the fitness view draws, in the order of string table 24019; the paired ones
    // (blood pressure and the left and right sizes) have a second value.
    enum Field : int {
        FieldRestingRate,
        FieldWeight,
        FieldAnaerobicThreshold,
        FieldVO2Max,
        FieldBodyFat,
        FieldBloodPressure,
        FieldCholesterol,
        FieldArms,
        FieldThighs,
        FieldCalves,
        FieldChest,
        FieldWaist,
        FieldHip,
        Fields
    };

    VFitness() = default;
    // The VBaseDate copy (no id, fresh stamp) and every value.
    VFitness(const VFitness& other) = default;
    ~VFitness() override = default;

    WORD GetRestingRate() const { return m_wRestingRate; }
    void SetRestingRate(WORD rate) { m_wRestingRate = rate; }
    // In kg (metric) or pounds.
    float GetWeight(BOOL metric) const;
    // In the record's own weight unit.
    float GetRawWeight() const { return m_fWeight; }
    void SetWeight(float weight) { m_fWeight = weight; }

    // A size as stored; any index outside the body sizes reads 0 and writes nothing.
    float GetRawSize(int index) const;
    void SetRawSize(int index, float size);
    // In cm (metric) or inches.
    float GetSize(int index, BOOL metric) const;

    WORD GetAnaerobicThreshold() const { return m_wAnaerobicThreshold; }
    void SetAnaerobicThreshold(WORD rate) { m_wAnaerobicThreshold = rate; }
    float GetVO2Max() const { return m_fVO2Max; }
    void SetVO2Max(float value) { m_fVO2Max = value; }
    // Per cent.
    float GetBodyFat() const { return m_fBodyFat; }
    void SetBodyFat(float percent) { m_fBodyFat = percent; }
    WORD GetDiastolic() const { return m_wDiastolic; }
    void SetDiastolic(WORD pressure) { m_wDiastolic = pressure; }
    WORD GetSystolic() const { return m_wSystolic; }
    void SetSystolic(WORD pressure) { m_wSystolic = pressure; }
    float GetCholesterol() const { return m_fCholesterol; }
    void SetCholesterol(float level) { m_fCholesterol = level; }
    float GetHDLLevel() const { return m_fHDLLevel; }
    void SetHDLLevel(float level) { m_fHDLLevel = level; }
    const CString& GetNotes() const { return m_strNotes; }
    void SetNotes(const CString& notes) { m_strNotes = notes; }

    // Unit kinds of the settings record: weight (1 kg, 0 pounds) and width (1 cm, 0 inches);
    // other kinds read 1 and write nothing.
    BYTE GetUnitFlag(int kind) const;
    void SetUnitFlag(int kind, BYTE metric);
    // Converts the stored numbers whose unit changes, then takes both units.
    void ConvertUnits(BYTE metricWeight, BYTE metricWidth);

    static BOOL IsPairedField(int field)
    {
        return field == FieldBloodPressure || field == FieldArms || field == FieldThighs || field == FieldCalves;
    }
    // The first (diastolic, left) or second (systolic, right) value of a field, weight in kg or
    // pounds and sizes in cm or inches; 0 for a field or value the record cannot have.
    float GetFieldValue(int field, BOOL second, BOOL metricWeight, BOOL metricWidth) const;

    // Sets (never clears) the switch of every value group this record holds.
    void MarkUsedGroups(CByteArray& switches) const;

    void Serialize(CArchive& ar) override;
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    WORD m_wRestingRate = 0;
    float m_fWeight = 0;
    float m_fSizes[BodySizes] = {};
    WORD m_wAnaerobicThreshold = 0;
    float m_fVO2Max = 0;
    float m_fBodyFat = 0;
    WORD m_wDiastolic = 0;
    WORD m_wSystolic = 0;
    float m_fCholesterol = 0;
    float m_fHDLLevel = 0;
    BYTE m_bMetricWeight = 1;
    BYTE m_bMetricWidth = 1;
    CString m_strNotes;
};

class VFitnessList : public VBaseDateList {
    DECLARE_SERIAL(VFitnessList)
public:
    // The value kinds that FindPresentValues reports.
    enum PresentValue : int {
        PresentRestingRate,
        PresentWeight,
        PresentAnaerobicThreshold,
        PresentVO2Max,
        PresentBodyFat,
        PresentBloodPressure,
        PresentArms,
        PresentThighs,
        PresentCalves,
        PresentChest,
        PresentWaist,
        PresentHip,
        PresentUnused,
        PresentValues
    };

    VFitnessList();
    ~VFitnessList() override = default;

    VFitness* GetByID(WORD id) const { return static_cast<VFitness*>(FindByID(id)); }
    static VFitness* FitnessAt(const CObject* element) { return static_cast<VFitness*>(RecordAt(element)); }

    // Gives the record its id and links it in date order.
    WORD Add(VFitness* record) { return Insert(record); }
    // Run when the user changes the measuring units.
    void ConvertUnits(BYTE metricWeight, BYTE metricWidth);
    // Thirteen switches, one per value kind that some record holds. TRUE when any is set.
    BOOL FindPresentValues(CByteArray& switches) const;
    // One flag per VFitness::Field: some record holds a value above 0 in it (in either value of
    // a paired field). Returns whether any is used.
    BOOL GetUsedFields(CByteArray& used) const;

    // The list header, a 16-bit count and the records, appended as read.
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
};

class VFitnessStatistics {
public:
    // Statistic indexes.
    enum Statistic : int {
        StatWeight,
        StatRestingRate,
        StatChest,
        StatWaist,
        StatHip,
        StatRightArm,
        StatLeftArm,
        StatRightCalf,
        StatLeftCalf,
        StatRightThigh,
        StatLeftThigh,
        StatAnaerobicThreshold,
        StatVO2Max,
        StatBodyFat,
        StatDiastolic,
        StatSystolic,
        StatCholesterol,
        StatHDLLevel,
        Statistics
    };
    // What GetValue returns.
    enum ValueKind : int { ValueMinimum, ValueAverage, ValueMaximum, ValueCount };

    VFitnessStatistics() = default;

    // Every value above 0, weight and sizes in the statistics' units.
    void AddRecord(const VFitness& record);
    // With positiveOnly, values not above 0 are not counted.
    void AddValue(int index, float value, BOOL positiveOnly);
    // The average of a statistic without values is 0.
    float GetValue(int index, int kind) const;
    int GetCount(int index) const;
    // Converts what was gathered so far, then takes both units.
    void ConvertUnits(BYTE metricWeight, BYTE metricWidth);

private:
    void ScaleStatistic(int index, double factor);

    BYTE m_bMetricWeight = 1;
    BYTE m_bMetricWidth = 1;
    float m_fMaximum[Statistics] = {};
    float m_fMinimum[Statistics] = {};
    float m_fSum[Statistics] = {};
    int m_nCount[Statistics] = {};
};
