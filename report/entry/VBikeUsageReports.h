// The usage reports of cycling equipment (types 25 to 28): for each cyclo-computer, equipment
// item, tire or wheel the template covers, a description block and the short biking table of the
// rides that used it (so the totals and summary lines of each table cover that object's rides),
// or a line saying that it has never been used. The runs leave the rides of the last object
// reported selected.
#pragma once

#include "log/VEntryBiking.h"
#include "report/entry/VShortBikingReport.h"
#include "report/entry/VUsageReportFrame.h"

class VEquipment;

class VBikeUsageReport : public VUsageReportFrame<VShortBikingReport> {
    DECLARE_DYNAMIC(VBikeUsageReport)
public:
    ~VBikeUsageReport() override = default;

    // The stored settings, from another usage report also the chosen ids.
    void CopyFrom(const VReport& other) override;

    BOOL Run(LPCTSTR fileName) override;

    // The short biking report, then the chosen ids.
    void Serialize(CArchive& ar) override;

    // What tells the four reports apart.
    struct XUsageKind {
        int reportType;
        int cannotRun;        // code: no column or no document
        int wrongDocument;    // 9/id
        int wrongObject;      // 9/id: an element of the object list of another class
        int recordKind;       // of the template list's deletions
    };

protected:
    explicit VBikeUsageReport(const XUsageKind& kind);
    VBikeUsageReport(const VBikeUsageReport& other) = default;

    // The object list of the run; the report also takes the other lists it reads.
    virtual VBaseList& BindObjects(CKiroDoc& document) = 0;
    // The description block and the rides of every object covered.
    virtual void WriteObjects(VBaseList& objects, BOOL all) = 0;

    // Selects exactly the rides of the entry list that the object used and writes their table,
    // or the never-used line when there are none.
    void WriteRidesUsedBy(const VUsageObject& object, LPCTSTR neverUsed);

    const XUsageKind& m_kind;
};

class VComputerUsageReport : public VBikeUsageReport {
    DECLARE_SERIAL(VComputerUsageReport)
public:
    VComputerUsageReport();
    VComputerUsageReport(const VComputerUsageReport& other) = default;

protected:
    VBaseList& BindObjects(CKiroDoc& document) override;
    void WriteObjects(VBaseList& objects, BOOL all) override;
};

class VEquipmentUsageReport : public VBikeUsageReport {
    DECLARE_SERIAL(VEquipmentUsageReport)
public:
    // The option bytes (string table 24044).
    enum Option : int {
        optionType = 0,
        optionStatus = 1,
        optionAttachedTo = 2,
        optionNoOverrides = 3,
        optionCount = 4,
    };

    // Every option set.
    VEquipmentUsageReport();
    VEquipmentUsageReport(const VEquipmentUsageReport& other);
    ~VEquipmentUsageReport() override;

    BOOL IsOptionSet(int option) const { return option >= 0 && option < m_options.GetSize() && m_options[option] != 0; }
    void SetOption(int option, BOOL on);

    // From another equipment usage report also the options.
    void CopyFrom(const VReport& other) override;
    // The usage report, then the options; a shorter stored array gets the missing options set.
    void Serialize(CArchive& ar) override;

protected:
    VBaseList& BindObjects(CKiroDoc& document) override;
    void WriteObjects(VBaseList& objects, BOOL all) override;

private:
    void WriteEquipmentHeader(CKiroDoc& document, const VEquipment& item);
    // One "Attached to" row per attached object that the list of the type's kind holds.
    void WriteAttachedTo(CKiroDoc& document, const VEquipment& item);
    // The rides as the item's value-override rules change them (copies), or the document's
    // rides themselves.
    void PrepareEntries(CKiroDoc& document, const VEquipment& item);
    BOOL UsesOverrides(const VEquipment& item) const;

    CByteArray m_options;          // stored
    VEntryBikingList m_overrides;  // the copies of one item's rides, owned while its table is written
};

class VTireUsageReport : public VBikeUsageReport {
    DECLARE_SERIAL(VTireUsageReport)
public:
    VTireUsageReport();
    VTireUsageReport(const VTireUsageReport& other) = default;

    // "Flat?" before the cycling cells.
    BOOL WriteSportCell(VEntry& entry, int index) override;

protected:
    VBaseList& BindObjects(CKiroDoc& document) override;
    void WriteObjects(VBaseList& objects, BOOL all) override;
};

class VWheelUsageReport : public VBikeUsageReport {
    DECLARE_SERIAL(VWheelUsageReport)
public:
    VWheelUsageReport();
    VWheelUsageReport(const VWheelUsageReport& other) = default;

protected:
    VBaseList& BindObjects(CKiroDoc& document) override;
    void WriteObjects(VBaseList& objects, BOOL all) override;
};
