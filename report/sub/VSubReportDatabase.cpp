/*
 * Four table sub-reports describe the database, and each is registered under its type with a
 * catalogue of column ids. Every Run works inside RunInParent and writes its rows inside
 * WriteTable. For each row it calls CountRow, then WriteRowCells, which asks a cell method for
 * each column id and gets an empty cell for ids it does not serve. The record-list, template and
 * bookmark reports reach the document through entry_report::KiroDocumentOf with their own
 * missingDocument id, while the fields report describes the template it is given. Bookmarks and
 * fields write nothing at all when there is nothing to list.
 */
#include "report/sub/VSubReportDatabase.h"

#include <vector>

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VStringTblIds.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VHtmlBody.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_SERIAL(VSubReportDbEntries, VColumnReport, 1)
IMPLEMENT_SERIAL(VSubReportDbReports, VColumnReport, 1)
IMPLEMENT_SERIAL(VSubReportFields, VColumnReport, 1)
IMPLEMENT_SERIAL(VSubReportBookmarks, VColumnReport, 1)

namespace database_subreports_detail {

const VCatalogueColumn kEntriesCatalogue[] = {
    {300, "Data type", nullptr, 20, 0x01},
    {203, "Count", nullptr, 6, 0x01},
    {915, "From date", nullptr, 12, 0x01},
    {916, "To date", nullptr, 12, 0x01},
    {22, "Last mod.", nullptr, 12, 0x01},
    {301, "M. cnt", "Modify count", 6, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VCatalogueColumn kReportsCatalogue[] = {
    {300, "Report name", nullptr, 20, 0x01},
    {304, "Report type", nullptr, 15, 0x01},
    {918, "Style", nullptr, 5, 0x01},
    {919, "Author", nullptr, 12, 0x01},
    {203, "Fields", nullptr, 6, 0x01},
    {917, "Last used", nullptr, 10, 0x01},
    {200, "Description", nullptr, 20, 0x01},
    {21, "Created", nullptr, 10, 0x01},
    {22, "Modified", nullptr, 10, 0x01},
    {301, "Mod#", "Modify count", 4, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VCatalogueColumn kFieldsCatalogue[] = {
    {355, "#", nullptr, 4, 0x01},
    {300, "Name", nullptr, 10, 0x01},
    {936, "Width", nullptr, 5, 0x01},
    {937, "Color", "Text color", 7, 0x01},
    {938, "Align", "Alignment", 10, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VCatalogueColumn kBookmarksCatalogue[] = {
    {355, "#", nullptr, 5, 0x01},
    {23, "Short date", nullptr, 10, 0x01},
    {24, "Long date", nullptr, 18, 0x01},
    {25, "Week", nullptr, 4, 0x01},
    {29, "Day", nullptr, 10, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VReportTypeRegistration g_entries(VSubReportDbEntries::kType, RUNTIME_CLASS(VSubReportDbEntries),
                                        kEntriesCatalogue);
const VReportTypeRegistration g_reports(VSubReportDbReports::kType, RUNTIME_CLASS(VSubReportDbReports),
                                        kReportsCatalogue);
const VReportTypeRegistration g_fields(VSubReportFields::kType, RUNTIME_CLASS(VSubReportFields), kFieldsCatalogue);
const VReportTypeRegistration g_bookmarks(VSubReportBookmarks::kType, RUNTIME_CLASS(VSubReportBookmarks),
                                          kBookmarksCatalogue);

// Shown in a cell whose value does not exist, such as a date of an empty list or of a template
// never used.
const CString kNotAvailable = "n/a";

} // namespace database_subreports_detail

namespace dbsd = database_subreports_detail;

// ---- the record lists

VSubReportDbEntries::VSubReportDbEntries() : VSubreport(kType) {}

void VSubReportDbEntries::Run(VReport& parent)
{
    RunInParent(parent, [&] { WriteBody(entry_report::KiroDocumentOf(*this, missingDocument)); });
}

void VSubReportDbEntries::WriteBody(CKiroDoc& document)
{
    // Row order: built-in sports, then user sports in use, then the five fixed lists.
    std::vector<const VBaseList*> lists;
    // Sports run from 1 to kFirstUserSport - 1; sport index 0 takes no row.
    for (int sport = 1; sport < CKiroDoc::kFirstUserSport; ++sport)
        lists.push_back(document.GetEntryList(sport));
    for (int sport = CKiroDoc::kFirstUserSport; sport < CKiroDoc::kSportTypes; ++sport) {
        // Every user sport slot must hold a VEntryUserList. Anything else stops the report with
        // missingUserSportList rather than being skipped.
        const auto* users = dynamic_cast<const VEntryUserList*>(document.GetEntryList(sport));
        if (!users)
            throw VReportException(VReportException::codeMissingObject, missingUserSportList);
        // A user sport whose icon is NoIcon takes no row.
        if (users->GetSport().GetIcon() != VUserSport::NoIcon)
            lists.push_back(users);
    }
    lists.insert(lists.end(), {&document.GetMaintEntryList(), &document.GetEventList(), &document.GetFitnessList(),
                               &document.GetGeneralNoteList(), &document.GetAccountList()});
    WriteTable([&] {
        for (const VBaseList* records : lists) {
            CountRow();
            WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, *records); });
        }
    });
}

VSubreportCell VSubReportDbEntries::CellOf(int id, const VBaseList& records) const
{
    // Every list of the table holds dated records.
    const auto& dated = static_cast<const VBaseDateList&>(records);
    // An empty list still shows its name, count and last id, but its dates and change count read
    // "n/a" because there are no records to date.
    const BOOL empty = records.IsEmpty();
    const auto date = [&](const VDate& day) {
        return empty ? dbsd::kNotAvailable : day.Format(m_setup.GetDateFormatString());
    };
    switch (id) {
    case 15:
        return {FormatInt(records.GetLastID()), codeLastIdCell};
    case 22:
        return {date(records.GetChanged()), codeChangedCell};
    case 203:
        return {FormatInt((int)records.GetCount()), codeCountCell};
    case 300:
        return {records.GetListName(), codeNameCell};
    case 301:
        return {empty ? dbsd::kNotAvailable : FormatInt(records.GetChangeCount()), codeChangeCountCell};
    case 915:
        return {date(VDate(dated.GetLimitDate(TRUE, FALSE))), codeFromDateCell};
    case 916:
        return {date(VDate(dated.GetLimitDate(FALSE, FALSE))), codeToDateCell};
    default:
        return {};
    }
}

// ---- the report templates

VSubReportDbReports::VSubReportDbReports() : VSubreport(kType) {}

void VSubReportDbReports::Run(VReport& parent)
{
    RunInParent(parent, [&] {
        const VReportList& templates = entry_report::KiroDocumentOf(*this, missingDocument).GetReportTemplateList();
        WriteTable([&] {
            for (POSITION pos = templates.GetHeadPosition(); pos;) {
                const auto* report = DYNAMIC_DOWNCAST(VReport, templates.GetNext(pos));
                if (!report)
                    throw VReportException(VReportException::codeMissingObject, missingTemplate);
                // Types from typeFirstSubreport upward are skipped, except typeGroup, which keeps
                // its row. Any template flagged flagSubFolder is skipped whatever its type.
                const int type = report->GetReportType();
                // Folders of the template tree carry a report type but are no templates.
                if ((type >= typeFirstSubreport && type != typeGroup) || report->IsFlagSet(flagSubFolder))
                    continue;
                // Counted only after the filter, so the row count numbers listed templates only.
                CountRow();
                WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, *report); });
            }
        });
    });
}

// Any kind other than the three named ones, unknown values included, is shown as "CSV".
LPCTSTR VSubReportDbReports::OutputKindName(int kind)
{
    switch (kind) {
    case outputPaged: return "Paged";
    case outputContinuous: return "Continuous";
    case outputHtml: return "HTML";
    default: return "CSV";
    }
}

VSubreportCell VSubReportDbReports::CellOf(int id, const VReport& report) const
{
    // One date format serves the created, modified and last-used columns.
    const CString& format = m_setup.GetDateFormatString();
    switch (id) {
    case 15:
        return {FormatInt(report.GetID()), codeIdCell};
    case 21:
        return {report.GetCreated().Format(format), codeCreatedCell};
    case 22:
        return {report.GetUpdated().Format(format), codeModifiedCell};
    case 200:
        return {report.GetNotes(), codeNotesCell};
    case 203:
        return {FormatInt(report.GetColumnCount()), codeFieldsCell};
    case 300:
        return {report.GetName(), codeNameCell};
    case 301:
        return {FormatInt(report.GetRevisionCount()), codeRevisionCell};
    case 304:
        return {report.GetTypeName(), codeTypeCell};
    case 917: {
        const VDate used = report.GetLastUsed();
        return {used.IsNoDate() ? dbsd::kNotAvailable : used.Format(format), codeLastUsedCell};
    }
    case 918:
        return {OutputKindName(report.GetOutputKind()), codeStyleCell};
    case 919:
        return {report.GetAuthor(), codeAuthorCell};
    default:
        return {};
    }
}

// ---- the columns or fields of a template

VSubReportFields::VSubReportFields() : VSubreport(kType) {}

void VSubReportFields::Run(VReport& parent, const VReport& described)
{
    // The statistics report, the group report and the folders of the template tree have neither
    // columns nor fields: there is nothing to describe, and the template report goes on.
    if (described.GetColumnCount() == 0)
        return;
    // Only reached when the template has columns or fields. The early return above skips
    // RunInParent, so the parent's output gets nothing for this template.
    RunInParent(parent, [&] { WriteBody(described); });
}

void VSubReportFields::WriteBody(const VReport& described)
{
    // Alignment names are reloaded on every run, before any ColumnCell call uses them.
    m_alignments.Load(IDS_TBL_ALIGNMENTS);
    // IsFullReport chooses the path, and the dynamic_cast checks that the class agrees. A mismatch
    // throws notAFullReport, or notAColumnReport below, instead of listing anything.
    if (described.IsFullReport()) {
        const auto* fullReport = dynamic_cast<const VFullReport*>(&described);
        if (!fullReport)
            throw VReportException(VReportException::codeMissingObject, notAFullReport);
        WriteTable([&] { WriteFieldRows(*fullReport); });
        return;
    }
    const auto* columnReport = dynamic_cast<const VColumnReport*>(&described);
    if (!columnReport)
        throw VReportException(VReportException::codeMissingObject, notAColumnReport);
    WriteTable([&] { WriteColumnRows(*columnReport); });
}

void VSubReportFields::WriteFieldRows(const VFullReport& described)
{
    for (int i = 0; i < described.GetFieldCount(); ++i) {
        CountRow();
        const VReportData& field = *described.GetField(i);
        // Field rows refuse unknown columns with codeUnknownFieldRow, kept apart from the column
        // rows' codeUnknownColumnRow.
        WriteRowCells(codeUnknownFieldRow, [&](int id) { return FieldCell(id, i, field); });
    }
}

void VSubReportFields::WriteColumnRows(const VColumnReport& described)
{
    for (int i = 0; i < described.GetColumnCount(); ++i) {
        CountRow();
        const VColumn& column = *described.GetColumn(i);
        WriteRowCells(codeUnknownColumnRow, [&](int id) { return ColumnCell(id, i, column); });
    }
}

VSubreportCell VSubReportFields::FieldCell(int id, int index, const VReportData& field)
{
    // A sub-report field's colour word names its template, and its width is the table's.
    const BOOL subreport = field.IsSubreportField();
    switch (id) {
    case 300:
        return {field.GetText(), codeFieldNameCell};
    case 355:
        // Numbering is 1-based: the field at index 0 is shown as "1", and the same holds for
        // columns.
        return {FormatInt(index + 1), codeFieldNumberCell};
    case 936:
        return {subreport ? dbsd::kNotAvailable : FormatInt(field.GetValueWidth()), codeFieldWidthCell};
    case 937:
        return {subreport ? dbsd::kNotAvailable : CString(GetHtmlColorName(field.GetColor())), codeFieldColorCell};
    case 938:
        // Fields have no alignment, so column 938 always reads "n/a" for them.
        return {dbsd::kNotAvailable, codeFieldAlignCell};
    default:
        return {};
    }
}

VSubreportCell VSubReportFields::ColumnCell(int id, int index, const VColumn& column)
{
    switch (id) {
    case 300:
        return {column.GetTitle(), codeColumnNameCell};
    case 355:
        return {FormatInt(index + 1), codeColumnNumberCell};
    case 936:
        return {FormatInt(column.GetWidth()), codeColumnWidthCell};
    case 937:
        return {GetHtmlColorName(column.GetColor()), codeColumnColorCell};
    case 938: {
        // An alignment value without a name in the table gives null and is shown as empty text.
        LPCTSTR name = m_alignments.GetItem(column.GetAlignment());
        return {name ? name : "", codeColumnAlignCell};
    }
    default:
        return {};
    }
}

// ---- the bookmarked days

VSubReportBookmarks::VSubReportBookmarks() : VSubreport(kType) {}

void VSubReportBookmarks::Run(VReport& parent)
{
    RunInParent(parent, [&] {
        // Kept in a member so WriteBody can walk the document's bookmarks.
        m_pBookmarks = &entry_report::KiroDocumentOf(*this, missingDocument).GetBookmarks();
        // Without bookmarks neither WriteBody nor WriteTable is called.
        if (m_pBookmarks->GetSize() > 0)
            WriteBody();
    });
}

void VSubReportBookmarks::WriteBody()
{
    // Weekday names are loaded only when there are bookmarks to write.
    m_weekdays.Load(IDS_TBL_WEEKDAYS);
    WriteTable([&] {
        for (INT_PTR i = 0; i < m_pBookmarks->GetSize(); ++i) {
            CountRow();
            const VDate date = (*m_pBookmarks)[i];
            WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, date); });
        }
    });
}

VSubreportCell VSubReportBookmarks::CellOf(int id, const VDate& date)
{
    switch (id) {
    case 23:
        return {date.Format(m_setup.GetDateFormatString()), codeShortDateCell};
    case 24:
        // Column 23 uses the setup's date format string, column 24 its display date format.
        return {date.Format(m_setup.GetDisplayDateFormat()), codeLongDateCell};
    case 25:
        return {FormatInt(GetWeekNumber(date)), codeWeekCell};
    case 29: {
        // GetDayOfWeek() is lowered by one to index the weekday table. An index the table lacks
        // yields null and an empty cell.
        LPCTSTR name = m_weekdays.GetItem(date.GetDayOfWeek() - 1);
        return {name ? name : "", codeDayCell};
    }
    case 355:
        // Reads the count that CountRow raised for this row in WriteBody.
        return {FormatInt(GetRowCount()), codeCounterCell};
    default:
        return {};
    }
}
