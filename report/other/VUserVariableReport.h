// The user-defined information report (type 60): for each definition of a user-defined value, the
// fields of the template: its name, sports, type, unit, options, decimals, limits, default and
// description, how many entries use it, and the table of those entries (the value usage
// sub-report). A template may restrict the report to the definitions whose ids it keeps.
#pragma once

#include "report/engine/VFullReport.h"

class CKiroDoc;
class VUserValue;

class VUserVariableReport : public VFullReport {
    DECLARE_SERIAL(VUserVariableReport)
public:
    static constexpr int kType = 60;
    // The record kind of OnDeleteRecords whose ids are user-defined values.
    static constexpr int kUserValueKind = 15;
    // Codes of a field that could not be written (id: the field index). codeUnknownField also
    // carries the definition's place in the list as extra.
    enum Failure : int {
        codeUnknownField = 16250,
        codeNameField = 16251,
        codeSportsField = 16252,
        codeTypeField = 16253,
        codeUnitField = 16254,
        codeFlagsField = 16255,
        codeDecimalsField = 16256,
        codeMaximumField = 16257,
        codeMinimumField = 16258,
        codeDefaultField = 16259,
        codeDescriptionField = 16260,
        codeRefCountField = 16261,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int {
        missingDocument = 16250,
        notAValue = 16252,             // extra: the element's place in the list
        missingEntryList = 16254,      // extra: the sport
        notAnEntry = 16255,            // extra: the sport
        notAUsageSubreport = 16258,
    };

    VUserVariableReport();
    VUserVariableReport(const VUserVariableReport& other);
    ~VUserVariableReport() override = default;

    // The definitions the report covers; empty: all of them. A run never changes them.
    CWordArray& GetValueIds() { return m_valueIds; }
    const CWordArray& GetValueIds() const { return m_valueIds; }

    // A limit or the default as the definition's type shows it: a percentage without decimals,
    // a float with the definition's decimals, the stored number of an integer or a yes/no value.
    static CString FormatLimit(const VUserValue& definition, double number);
    // The names of the set options, joined by ", "; the warning limits have no name.
    static CString OptionNames(const VUserValue& definition);

    // The full report's settings and, from another template of this class, its value ids.
    void CopyFrom(const VReport& other) override;
    BOOL Run(LPCTSTR fileName) override;
    // A deleted definition leaves the value ids.
    BOOL OnDeleteRecords(int kind, WORD id) override;
    // The ids of a template read from a template file name definitions of another database.
    void ClearObjectRefs() override;

    // The full report, then the value ids.
    void Serialize(CArchive& ar) override;

protected:
    // Every definition the template covers, in list order with flag 7, else in reverse.
    virtual void WriteValues();

private:
    void WriteValue(CKiroDoc& document, const VUserValue& definition, int place);
    // FALSE for a field id that is not the report's own.
    BOOL WriteValueField(CKiroDoc& document, const VUserValue& definition, int index);
    CString SportNames(CKiroDoc& document, const VUserValue& definition) const;
    void WriteWhereUsed(CKiroDoc& document, const VReportData& field, const VUserValue& definition);

    CWordArray m_valueIds;
};
