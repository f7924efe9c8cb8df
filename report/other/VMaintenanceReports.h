// The maintenance reports: the maintenance entries chosen by group, date, type and object (type
// 16) and the maintenance types with their associations (57), both field by field; when each
// bike's maintenance was last done and how far it has been ridden since, a table per bike (17);
// and the state of every scheduled maintenance after the due computation (18).
#pragma once

#include "afx/afx_coll.h"
#include "equipment/VMaintenance.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VFullReport.h"
#include "report/engine/report_ids.h"
#include "report/entry/VReportDateRanges.h"
#include "report/sub/VSubReportMaintenance.h"

class CKiroDoc;
class VAccountClassList;
class VAccountList;
class VEntryBikingList;
class VEntrySummary;
class VMaintSchedule;
class VMaintScheduleList;

// The object-id lists of the maintenance reports, one per maintenance object kind (0 general,
// 1 bikes ... 7 equipment).
class XMaintObjectIds {
public:
    static constexpr int kCount = MaintKindEquipment + 1;

    CWordArray& operator[](int kind) { return m_lists[kind]; }
    const CWordArray& operator[](int kind) const { return m_lists[kind]; }
    void Copy(const XMaintObjectIds& other);
    void RemoveAll();
    // Any id other than 0 in the lists of the kinds 1 to 7.
    BOOL HasObjectFilter() const;
    // A 32-bit count (written as 8) and the lists. A count above 8 or below 0 is a damaged file;
    // lists not in the file stay empty.
    void Serialize(CArchive& ar);
    // The parts of Serialize for a record that keeps other data between the count and the lists.
    static void StoreCount(CArchive& ar);
    static int LoadCount(CArchive& ar);
    void SerializeLists(CArchive& ar, int count);

private:
    CWordArray m_lists[kCount];
};

class VGeneralMaintenanceReport : public VFullReport {
    DECLARE_SERIAL(VGeneralMaintenanceReport)
public:
    static constexpr int kType = 16;
    // List 0 of the id lists: the maintenance types.
    static constexpr int kTypeList = 0;
    enum Failure : int {
        codeUnknownField = 2600,   // id: the field index
        codeTimeField = 2601,
        codeObjectField = 2602,
        codeKindField = 2603,
        codeOdoField = 2604,
        codeCostField = 2605,
        codeClassField = 2606,
        codeUsedTimeField = 2607,
        codeNoteField = 2608,
    };
    enum MissingObject : int {
        notASubreport = 2600,
        missingBodyDocument = 2601,
        missingGroup = 2602,
        notAnEntry = 2603,
        missingDocument = 2604,
    };
    enum Field : int {
        idTime = 100,
        idOdo = 143,
        idNote = 200,
        idUsedTime = 205,
        idAccountClass = 208,
        idCost = 209,
        idObject = 271,
        idObjectKind = 272,
        idTypes = 1004,
    };

    VGeneralMaintenanceReport();
    VGeneralMaintenanceReport(const VGeneralMaintenanceReport& other);
    ~VGeneralMaintenanceReport() override = default;

    CWordArray& GetIds(int list) { return m_ids[list]; }
    const CWordArray& GetIds(int list) const { return m_ids[list]; }
    VReportDateRanges& GetDateRanges() { return m_ranges; }
    const VReportDateRanges& GetDateRanges() const { return m_ranges; }

    void CopyFrom(const VReport& other) override;
    void Serialize(CArchive& ar) override;
    BOOL Run(LPCTSTR fileName) override;
    // Kind 0 a bike (list 1), kind 100 a maintenance type (list 0).
    BOOL OnDeleteObject(int kind, WORD id) override;
    // The id lists; the date ranges stay.
    void ClearObjectRefs() override;

protected:
    // ---- virtual in this order
    virtual void WriteBody();
    virtual void WriteEntry(VMaintEntry& entry);
    virtual BOOL WriteEntryField(VMaintEntry& entry, int index);

    void WriteTypesSubreport(const VReportData& field, const VMaintEntry& entry);

private:
    BOOL IsChosen(const VMaintEntry& entry, const VSelectGroup* group) const;

    VReportDateRanges m_ranges;
    XMaintObjectIds m_ids;

    // ---- the run
    CKiroDoc* m_pDoc = nullptr;
    XMaintObjects m_objects;
    int m_nDistanceUnit = 1;
    int m_bObjectFilter = 0;
};

class VMaintenanceTypeReport : public VFullReport {
    DECLARE_SERIAL(VMaintenanceTypeReport)
public:
    static constexpr int kType = 57;
    enum Failure : int {
        codeUnknownField = 15950,   // id: the field index
        codeNameField = 15951,
        codeClassField = 15952,
        codeKindField = 15953,
        codeAssociationsField = 15954,
        codeUsageField = 15955,
        codeNotesField = 15956,
    };
    enum MissingObject : int { notASubreport = 15950, missingDocument = 15951, notAType = 15951 };
    enum Field : int {
        idNotes = 200,
        idUsageCount = 203,
        idAccountClass = 208,
        idObjectKind = 272,
        idName = 300,
        idAssociations = 358,
        idEntries = 1024,
    };

    VMaintenanceTypeReport();
    VMaintenanceTypeReport(const VMaintenanceTypeReport& other);
    ~VMaintenanceTypeReport() override = default;

    BOOL IsKindIncluded(int kind) const { return m_kinds[kind] != 0; }
    void SetKindIncluded(int kind, BOOL on) { m_kinds[kind] = on ? 1 : 0; }

    void CopyFrom(const VReport& other) override;
    // A shorter flag array is padded with 1, a longer one keeps its first eight.
    void Serialize(CArchive& ar) override;
    BOOL Run(LPCTSTR fileName) override;

protected:
    // ---- virtual in this order
    virtual void WriteBody();
    virtual void WriteType(VMaintType& type);
    virtual BOOL WriteTypeField(VMaintType& type, int index);

    void WriteEntriesSubreport(const VReportData& field, const VMaintType& type);

private:
    CString Associations(const VMaintType& type) const;

    CByteArray m_kinds;

    // ---- the run
    CKiroDoc* m_pDoc = nullptr;
    XMaintObjects m_objects;
};

class VLastMaintenanceReport : public VColumnReport {
    DECLARE_SERIAL(VLastMaintenanceReport)
public:
    static constexpr int kType = 17;
    // Codes of a refused cell (id: the column index).
    enum Failure : int {
        codeUnknownColumn = 15400,
        codeDistanceCell = 15401,
        codeTimeCell = 15402,
        codeCountCell = 15403,
        codeTypeCell = 15404,
        codeCounterCell = 15405,
    };
    enum MissingObject : int {
        notABike = 15400,
        notAType = 15401,
        notARideBefore = 15402,
        notARideSince = 15403,
        missingDocument = 15404,
    };
    enum Column : int { idDistance = 140, idCount = 203, idTime = 205, idType = 310, idCounter = 355 };
    // The lines a bike block asks for at most.
    static constexpr int kMaxBlockLines = 8;

    VLastMaintenanceReport();
    VLastMaintenanceReport(const VLastMaintenanceReport& other);
    ~VLastMaintenanceReport() override = default;

    CWordArray& GetBikeIds() { return m_bikeIds; }
    CWordArray& GetTypeIds() { return m_typeIds; }
    // The lines the last run asked for per bike.
    int GetBlockLines() const { return m_nBlockLines; }

    void CopyFrom(const VReport& other) override;
    void Serialize(CArchive& ar) override;
    BOOL Run(LPCTSTR fileName) override;
    // Kind 0: a bike.
    BOOL OnDeleteObject(int kind, WORD id) override;
    void ClearObjectRefs() override;

protected:
    // ---- virtual in this order
    virtual void WriteBody();
    virtual void WriteBike(VBaseName& bike);
    virtual void WriteRow(const VMaintType& type, const VMaintEntry* last, const VEntrySummary& summary);
    virtual BOOL WriteCell(const VMaintType& type, const VMaintEntry* last, const VEntrySummary& summary,
                           int index);

private:
    // The rides of the bike from the maintenance's moment on.
    void SumRidesSince(const VMaintEntry& last, WORD bikeId, VEntrySummary& summary);

    CWordArray m_bikeIds;
    CWordArray m_typeIds;

    // ---- the run
    VBaseList* m_pBikes = nullptr;
    VEntryBikingList* m_pRides = nullptr;
    VMaintEntryList* m_pEntries = nullptr;
    VMaintTypeList* m_pTypes = nullptr;
    int m_nBlockLines = 4;
    int m_nDistanceUnit = 1;
};

class VScheduleMaintenanceReport : public VFullReport {
    DECLARE_SERIAL(VScheduleMaintenanceReport)
public:
    static constexpr int kType = 18;
    enum Failure : int {
        codeUnknownField = 2630,   // id: the field index
        codeNameField = 2631,
        codeObjectField = 2632,
        codeTypeField = 2633,
        codeSchedulingTypeField = 2634,
        codeSchedulingDataField = 2635,
        codeStatusDataField = 2636,
        codeStatusField = 2637,
        codeKindField = 2638,
    };
    enum MissingObject : int { notASchedule = 2630, missingDocument = 2632, notAWheelList = 2633 };
    enum Field : int {
        idObject = 271,
        idObjectKind = 272,
        idStatus = 275,
        idName = 300,
        idSchedulingData = 306,
        idStatusData = 307,
        idType = 310,
        idSchedulingType = 311,
    };
    // The last file revision whose templates keep a single object list, the bikes.
    static constexpr WORD kSingleListRevision = 109;

    VScheduleMaintenanceReport();
    VScheduleMaintenanceReport(const VScheduleMaintenanceReport& other);
    ~VScheduleMaintenanceReport() override = default;

    CWordArray& GetTypeIds() { return m_typeIds; }
    CWordArray& GetObjectIds(int kind) { return m_ids[kind]; }
    const CWordArray& GetObjectIds(int kind) const { return m_ids[kind]; }

    void CopyFrom(const VReport& other) override;
    void Serialize(CArchive& ar) override;
    BOOL Run(LPCTSTR fileName) override;
    // Kind 0 a bike (list 1), kind 100 a maintenance type.
    BOOL OnDeleteObject(int kind, WORD id) override;
    void ClearObjectRefs() override;

protected:
    // ---- virtual in this order
    virtual void WriteBody();
    virtual void WriteSchedule(VMaintSchedule& schedule);
    virtual BOOL WriteScheduleField(VMaintSchedule& schedule, int index);

private:
    BOOL IsChosen(const VMaintSchedule& schedule) const;
    // The distance with the decimals (FormatNumber), the unit name when the field asks.
    CString DistanceText(double distance, int decimals, const VReportData& field) const;

    CWordArray m_typeIds;
    XMaintObjectIds m_ids;

    // ---- the run
    VMaintScheduleList* m_pSchedules = nullptr;
    VMaintTypeList* m_pTypes = nullptr;
    XMaintObjects m_objects;
    int m_bAllTypes = 0;   // the template names no existing type
    int m_nDistanceUnit = 1;
};
