// The sub-reports that describe the database itself: its record lists (type 517), its report
// templates (518) and its bookmarked days (522), which the database report runs once each, and
// the columns or fields of one template (519), which the template report runs per template.
#pragma once

#include "core/VDate.h"
#include "core/VStringTbl.h"
#include "report/engine/VSubreport.h"

class CKiroDoc;
class VBaseList;
class VFullReport;
class VReportData;

class VSubReportDbEntries : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportDbEntries)
public:
    static constexpr int kType = 517;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for a column it does not
    // serve.
    enum Failure : int {
        codeUnknownColumn = 21000,
        codeLastIdCell = 21001,
        codeNameCell = 21002,
        codeCountCell = 21003,
        codeFromDateCell = 21004,
        codeToDateCell = 21005,
        codeChangedCell = 21006,
        codeChangeCountCell = 21007,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int { missingDocument = 21000, missingUserSportList = 21001 };

    VSubReportDbEntries();
    VSubReportDbEntries(const VSubReportDbEntries& other) : VSubreport(other) {}
    ~VSubReportDbEntries() override = default;

    // One row per record list: the sports' entries (the user sports in use), the maintenance
    // entries, events, fitness entries, general notes and account records.
    void Run(VReport& parent);

private:
    void WriteBody(CKiroDoc& document);
    VSubreportCell CellOf(int id, const VBaseList& records) const;
};

class VSubReportDbReports : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportDbReports)
public:
    static constexpr int kType = 518;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for a column it does not
    // serve.
    enum Failure : int {
        codeUnknownColumn = 21050,
        codeIdCell = 21051,
        codeNameCell = 21052,
        codeTypeCell = 21053,
        codeStyleCell = 21054,
        codeAuthorCell = 21055,
        codeFieldsCell = 21056,
        codeLastUsedCell = 21057,
        codeNotesCell = 21058,
        codeCreatedCell = 21059,
        codeModifiedCell = 21060,
        codeRevisionCell = 21061,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int { missingDocument = 21050, missingTemplate = 21051 };

    VSubReportDbReports();
    VSubReportDbReports(const VSubReportDbReports& other) : VSubreport(other) {}
    ~VSubReportDbReports() override = default;

    // One row per report template of the document's list, group reports included; sub-report
    // templates, template folders and the default template have none.
    void Run(VReport& parent);

    // "Paged", "Continuous", "HTML" or "CSV".
    static LPCTSTR OutputKindName(int kind);

private:
    VSubreportCell CellOf(int id, const VReport& report) const;
};

class VSubReportFields : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportFields)
public:
    static constexpr int kType = 519;
    // Codes of a refused cell (id: the column index of the sub-report); the unknown-column codes
    // for a column it does not serve.
    enum Failure : int {
        codeUnknownColumnRow = 21100,
        codeColumnNumberCell = 21101,
        codeColumnNameCell = 21102,
        codeColumnWidthCell = 21103,
        codeColumnColorCell = 21104,
        codeColumnAlignCell = 21105,
        codeUnknownFieldRow = 21110,
        codeFieldNumberCell = 21111,
        codeFieldNameCell = 21112,
        codeFieldWidthCell = 21113,
        codeFieldColorCell = 21114,
        codeFieldAlignCell = 21115,
    };
    // Ids of VReportException::codeMissingObject: the described template is not of the class it
    // says.
    enum MissingObject : int { notAColumnReport = 21100, notAFullReport = 21102 };

    VSubReportFields();
    VSubReportFields(const VSubReportFields& other) : VSubreport(other) {}
    ~VSubReportFields() override = default;

    // One row per field of a full report, or per column of a column report. A template with
    // neither (the statistics and group reports) has nothing to list: nothing is written.
    void Run(VReport& parent, const VReport& described);

private:
    void WriteBody(const VReport& described);
    void WriteFieldRows(const VFullReport& described);
    void WriteColumnRows(const VColumnReport& described);
    static VSubreportCell FieldCell(int id, int index, const VReportData& field);
    VSubreportCell ColumnCell(int id, int index, const VColumn& column);

    VStringTbl m_alignments;   // loaded for a run
};

class VSubReportBookmarks : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportBookmarks)
public:
    static constexpr int kType = 522;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for a column it does not
    // serve.
    enum Failure : int {
        codeUnknownColumn = 21250,
        codeCounterCell = 21251,
        codeShortDateCell = 21252,
        codeLongDateCell = 21253,
        codeWeekCell = 21254,
        codeDayCell = 21255,
    };
    // Id of VReportException::codeMissingObject.
    enum MissingObject : int { missingDocument = 21251 };

    VSubReportBookmarks();
    VSubReportBookmarks(const VSubReportBookmarks& other) : VSubreport(other) {}
    ~VSubReportBookmarks() override = default;

    // One row per bookmarked day in the order stored; nothing at all without bookmarks.
    void Run(VReport& parent);

private:
    void WriteBody();
    VSubreportCell CellOf(int id, const VDate& date);

    const CArray<VDate>* m_pBookmarks = nullptr;   // the document's, for a run
    VStringTbl m_weekdays;                         // loaded for a run
};
