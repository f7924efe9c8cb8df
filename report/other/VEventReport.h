// The event report (type 20) and the general-note report (type 21): a block of the template's
// fields for each event or general note in the date ranges. Events are further chosen by whether
// they lie before today, today or after it; general notes by the template's select group.
#pragma once

#include "report/other/VDiaryRecordReport.h"

class VEventReport : public VDiaryRecordReport {
    DECLARE_SERIAL(VEventReport)
public:
    static constexpr int kType = 20;
    // The include flags, by CompareDates of the event's date with today plus one.
    enum Include : int { includeOld = 0, includeActive = 1, includeComing = 2, includeCount = 3 };
    enum Failure : int {
        codeUnknownField = 2300,   // id: the field index
        codeTitleField = 2301,
        codeDeadlineField = 2302,
        codeStatusField = 2303,
        codeNotifyField = 2304,
        codeCheckedField = 2305,
        codeNoteField = 2306,
    };
    enum MissingObject : int {
        notAnEventInRange = 2300,
        notAnEventToday = 2301,
        notAnEventAtWrite = 2302,
        missingDocument = 2303,
    };
    enum Field : int { idTitle = 273, idDeadline = 274, idStatus = 275, idNotify = 276, idChecked = 277, idNote = 200 };

    VEventReport();
    VEventReport(const VEventReport& other);
    ~VEventReport() override = default;

    BOOL IsIncluded(int include) const { return m_include[include] != 0; }
    void SetIncluded(int include, BOOL on) { m_include[include] = on ? 1 : 0; }

    void CopyFrom(const VReport& other) override;
    // The date ranges, then the three include flags. A shorter flag array is padded with 1, a
    // longer one keeps its first three.
    void Serialize(CArchive& ar) override;

protected:
    VBaseDateList& RecordList(CKiroDoc& document) override;
    void SelectRecords(CKiroDoc& document) override;
    BOOL IsRecord(const CObject* element) const override;
    BOOL WriteRecordField(VBaseDate& record, int index) override;

private:
    CByteArray m_include;
};

class VGeneralNoteReport : public VDiaryRecordReport {
    DECLARE_SERIAL(VGeneralNoteReport)
public:
    static constexpr int kType = 21;
    enum Failure : int {
        codeUnknownField = 2400,   // id 0
        codeNoteField = 2401,
        codeTypeField = 2402,
    };
    enum MissingObject : int {
        missingSelectDocument = 2400,
        missingGroup = 2401,       // no longer raised: a gone group leaves the report without one
        notANote = 2402,
        notANoteAtWrite = 2403,
        missingDocument = 2404,
    };
    enum Field : int { idType = 304, idNote = 200 };

    VGeneralNoteReport();
    VGeneralNoteReport(const VGeneralNoteReport& other) = default;
    ~VGeneralNoteReport() override = default;

protected:
    VBaseDateList& RecordList(CKiroDoc& document) override;
    void SelectRecords(CKiroDoc& document) override;
    BOOL IsRecord(const CObject* element) const override;
    BOOL WriteRecordField(VBaseDate& record, int index) override;
};
