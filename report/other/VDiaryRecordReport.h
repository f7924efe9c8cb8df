// The base of the full reports over dated diary records (events, general notes): the date
// ranges, and a run that marks the records to report in the document's list (giving the marks
// back afterwards, failures included), writes every marked record in list order with flag 7, else
// in reverse, each as a block of the template's fields, and closes the output.
#pragma once

#include "report/engine/VFullReport.h"
#include "report/entry/VReportDateRanges.h"

class CKiroDoc;

class VDiaryRecordReport : public VFullReport {
    DECLARE_DYNAMIC(VDiaryRecordReport)
public:
    VReportDateRanges& GetDateRanges() { return m_ranges; }
    const VReportDateRanges& GetDateRanges() const { return m_ranges; }

    void CopyFrom(const VReport& other) override;
    BOOL Run(LPCTSTR fileName) override;
    // The full report, the first days, the last days.
    void Serialize(CArchive& ar) override;

protected:
    // The failure ids a derived report throws where the shared run fails.
    struct XFailures {
        int missingDocument;    // code 9: no program document
        int notARecord;         // code 9: an element of the list of another class
        int unknownField;       // the code of a field id no writer handles
        BOOL fieldIndexAsId;    // that code's id: the field index, else 0
    };
    VDiaryRecordReport(int type, const XFailures& failures) : VFullReport(type), m_failures(failures) {}
    VDiaryRecordReport(const VDiaryRecordReport& other);

    // ---- virtual in this order
    // The document's list of the report's records.
    virtual VBaseDateList& RecordList(CKiroDoc& document) = 0;
    // Marks the records the report covers.
    virtual void SelectRecords(CKiroDoc& document) = 0;
    virtual BOOL IsRecord(const CObject* element) const = 0;
    virtual void WriteRecords();
    virtual void WriteRecord(VBaseDate& record);
    // One field of one record; FALSE when the id is not the report's.
    virtual BOOL WriteRecordField(VBaseDate& record, int index) = 0;

    // Free text with the field's leading text before it; the code with the index when the
    // leading text is refused.
    void WriteNoteField(const VReportData& field, const CString& text, int code, int index);
    // The value through WriteField; the code with the index when refused.
    void WriteValue(const VReportData& field, const CString& text, int code, int index);

    VReportDateRanges m_ranges;
    VBaseDateList* m_pRecords = nullptr;   // during a run

private:
    XFailures m_failures;
};
