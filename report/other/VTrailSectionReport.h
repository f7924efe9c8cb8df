// The trail section report (type 52): for each chosen trail section its name, start and end,
// number of profile points and reference count, its profile through the trail-section
// sub-report and its attachments. The template keeps its own section ids (empty, or none of them
// left: every section).
#pragma once

#include "report/engine/VFullReport.h"

class VTrailSection;
class VTrailSectionList;

class VTrailSectionReport : public VFullReport {
    DECLARE_SERIAL(VTrailSectionReport)
public:
    static constexpr int kType = 52;
    // The record kind of trail sections in the template list's deletions.
    static constexpr int kSectionRecordKind = 13;
    // Codes of a field that could not be written (id: the field index).
    enum Failure : int {
        codeUnknownField = 15700,
        codeNameField = 15701,
        codeStartField = 15702,
        codeEndField = 15703,
        codePointCountField = 15704,
        codeReferenceCountField = 15705,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int {
        notASectionSubreport = 15700,
        notAnAttachmentsSubreport = 15701,
        notASection = 15703,
        missingDocument = 15704,
    };
    enum SectionField : int {
        idPointCount = 203,
        idName = 204,
        idReferenceCount = 279,
        idStart = 280,
        idEnd = 281,
        idAttachments = 1002,
        idSectionPoints = 1015,
    };

    VTrailSectionReport() : VFullReport(kType) {}
    VTrailSectionReport(const VTrailSectionReport& other);
    ~VTrailSectionReport() override = default;

    CWordArray& GetSectionIds() { return m_sectionIds; }
    const CWordArray& GetSectionIds() const { return m_sectionIds; }

    void CopyFrom(const VReport& other) override;
    BOOL Run(LPCTSTR fileName) override;
    // Only deleted trail sections concern the report: they leave the section ids.
    BOOL OnDeleteRecords(int kind, WORD id) override;
    void ClearObjectRefs() override;
    // The full report, then the section ids.
    void Serialize(CArchive& ar) override;

private:
    void WriteSections(const VTrailSectionList& sections);
    BOOL WriteSectionField(const VTrailSection& section, int index);
    void WriteSectionPoints(const VTrailSection& section, const VReportData& field);

    CWordArray m_sectionIds;
};
