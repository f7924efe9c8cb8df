// The base of the field-by-field reports: for each record it covers, the report writes the fields
// the user chose, one after the other in the flow of the page, each an optional label and a value
// padded to the widths of the user's choice, styled in HTML. The base owns and stores the fields,
// writes the layout and date fields every full report shares, the generic field and long-text
// writers, and places the sub-report tables that fields from id 1000 on run inside its output.
//
// A derived report decides what each remaining field id stands for:
//
//     for each record:
//         for each field index:
//             if (!WriteStandardField(record, index)) the report's own field: a value through
//                 WriteField (its failure code with the index when refused), or a sub-report:
//                 RunSubreport<VSubReportThings>(field, lines, siteId,
//                                               [&](VSubReportThings& sub) { sub.Run(*this, things); });
#pragma once

#include <utility>

#include "report/engine/VColumnReport.h"
#include "report/engine/VReport.h"
#include "report/engine/VReportData.h"
#include "report/engine/VReportSubdata.h"

class VBase;
class VBaseDate;

class VFullReport : public VReport {
    DECLARE_SERIAL(VFullReport)
public:
    // Codes of the base's failures.
    enum Failure : int {
        codeNoFields = 900,             // Run without fields or without a document
        codeNoSubreportDocument = 40,   // id: the template id
        codeNoSubreport = 41,           // id: the template id; none, or not a column report
        codeFieldIndex = 50,
    };
    // The fields every full report writes itself, and the code thrown (id 0) when one is refused.
    enum StandardField : int {
        idNewLine = 1,
        idNewPage = 2,
        idDots = 3,
        idRule = 4,
        idEquals = 5,
        idStars = 6,
        idColons = 7,
        idHashes = 8,
        idPluses = 9,
        idStaticText = 12,      // code 58
        idParagraph = 13,
        idRecordId = 15,        // 59
        idRevisionCount = 16,   // 60
        idUpdated = 17,         // 61
        idCreated = 18,         // 62
        idShortDate = 23,       // 63
        idLongDate = 24,        // 64
        idWeek = 25,            // 65
        idMonth = 27,           // 66
        idMonthName = 28,       // 67
        idWeekdayName = 29,     // 68
        idWeekday = 30,         // 69
        idCounter = 355,        // 70
    };

    VFullReport() = default;
    // The settings and copies of the fields.
    VFullReport(const VFullReport& other);
    ~VFullReport() override;

    // ---- the fields, in output order
    int GetFieldCount() const { return (int)m_fields.GetSize(); }
    // Null for an index outside the fields.
    VReportData* GetField(int index) const;
    // The report takes the field; returns its index.
    int AddField(VReportData* field);
    // Takes the field out and hands it to the caller; null for a bad index.
    VReportData* RemoveField(int index);
    // Exchanges two fields' places; FALSE for a bad index.
    BOOL SwapFields(int first, int second);
    void DeleteFields();
    // The template id each sub-report field names, in field order; returns the number of fields.
    int GetSubreportIds(CWordArray& ids) const;

    // ---- what a run writes with
    // The output column the next write starts at.
    WORD GetColumn() const { return m_wColumn; }
    // The sub-report template of a field's sub-report id.
    VColumnReport* GetSubreport(WORD templateId);
    // " " and the singular name of the settings' unit of the kind.
    void AppendUnitName(CString& text, int unitKind) const;
    // TRUE when the field at the index is one of the standard kinds and was written for the
    // record; FALSE leaves it to the derived report.
    BOOL WriteStandardField(const VBaseDate& record, int index);
    // The same for a record without a date of its own: its creation serves as its date.
    BOOL WriteStandardFieldOfUndated(const VBase& record, int index);
    // The label (unless the field is static text or hides it), then the styled value; a new line
    // after it when the field asks. FALSE when the value could not be written.
    BOOL WriteField(const VReportData& field, const CString& value);
    // The text padded to the width (with ": " after it with the colon). Text output wraps a text
    // that does not fit the rest of the line onto the next; FALSE when the line leaves no room
    // for wrapped text.
    BOOL WriteText(const CString& text, int width, BOOL colon);
    // The field's label (with ": " when the field asks) before free text; FALSE when refused.
    BOOL WriteLeadingText(const VReportData& field);
    // Free text (notes, descriptions) on lines of its own, indented, in the field's style.
    // Returns the column after it.
    int WriteTextField(const VReportData& field, const CString& text);
    // Text output: the character up to the end of the line, then a new line.
    BOOL FillLine(char character);

    // ---- sub-reports in this report's output
    // Runs the sub-report template that the field names inside this report's output, placed as
    // its placement record says: the template must be a T (else code 9 with the site id); the
    // run function calls its Run with this report as parent. The lines are what the sub-report
    // needs on the page.
    template <class T, class RunFn>
    void RunSubreport(const VReportData& field, int lines, int siteId, RunFn&& run)
    {
        T* subreport = dynamic_cast<T*>(GetSubreport(field.GetSubreportId()));
        if (!subreport)
            throw VReportException(VReportException::codeMissingObject, siteId);
        const WORD indent = BeginSubreport(*subreport, lines, siteId);
        try {
            run(*subreport);
        } catch (...) {
            m_wLeftMargin = (WORD)(m_wLeftMargin - indent);
            throw;
        }
        EndSubreport(*subreport, indent);
    }

    // The same for a sub-report of training entries, whose rows take the template's colouring
    // rules (flag 16) as the field's colour switch decides; the template's own switch is given
    // back afterwards, failures included.
    template <class T, class RunFn>
    void RunColouredSubreport(const VReportData& field, int lines, int siteId, RunFn&& run)
    {
        RunSubreport<T>(field, lines, siteId, [&](T& subreport) {
            const BOOL kept = subreport.IsFlagSet(flagColorRules);
            subreport.SetFlag(flagColorRules, field.IsFlagSet(VReportData::flagColorRows));
            try {
                run(subreport);
            } catch (...) {
                subreport.SetFlag(flagColorRules, kept);
                throw;
            }
            subreport.SetFlag(flagColorRules, kept);
        });
    }
    // A message of the run on a line of its own (in HTML after a paragraph break), through the
    // text writer.
    void WriteMessageLine(const CString& text);

    // ---- virtual operations
    // The settings and, from another full report, copies of its fields (CopySettings).
    void CopyFrom(const VReport& other) override;
    // The body of CopyFrom that derived reports call before copying their own settings.
    void CopySettings(const VFullReport& other);
    // HTML: "<BR>" first.
    int NewLine(int lines) override;
    // Without fields or document: code 900 before the file opens.
    BOOL Run(LPCTSTR fileName) override;
    BOOL IsFullReport() const override { return TRUE; }
    int GetColumnCount() const override { return GetFieldCount(); }
    int FindById(int dataId) const override;

    // A field count larger than the data left is a damaged file (badIndex).
    void Serialize(CArchive& ar) override;

protected:
    explicit VFullReport(int type) { m_nType = type; }

    // The placement before the run: the line ended, the blank line before, the lines needed, the
    // leading text, the margin widened by the indent and a new line. Returns the indent.
    WORD BeginSubreport(VReport& subreport, int lines, int siteId);
    // After the run: the blank line after, the margin narrowed again and a new line.
    void EndSubreport(VReport& subreport, WORD indent);

    // ---- stored
    CObArray m_fields;   // of VReportData, owned

    // ---- the state of one run
    WORD m_wColumn = 0;
    int m_nFieldCount = 0;

private:
    static VReportData* FieldAt(const CObject* element)
    {
        return static_cast<VReportData*>(const_cast<CObject*>(element));
    }
    void CopyFields(const VFullReport& other);
    // Writes the text and moves the column on by its length.
    void WriteAndCount(const CString& text, int length);
    // The standard field's value through WriteField; refused: the code with id 0.
    void WriteStandardValue(const VReportData& field, const CString& value, int failureCode);
};
