// Helpers of the column report tests: a column report whose rows the test gives, written the way
// every table report writes them, and a reader of the delimited files it writes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report/engine/VColumnReport.h"
#include "tests/report_engine/report_run_test_support.h"

namespace column_report_test {

using namespace report_run_test;

// One row of the table: the date of the date columns, a text per column (the date columns' are
// not used) and the style the colouring rules would give it.
struct TableRow {
    VDate date;
    std::vector<CString> cells;
    DWORD style = VColumnReport::styleNone;
};

class TableReport : public VColumnReport {
public:
    explicit TableReport(int type = kReportType, std::initializer_list<int> flags = {}, const CString& name = "Rides")
    {
        m_nType = type;
        m_dwFlags = 0;
        for (int bit : flags)
            SetFlag(bit, TRUE);
        SetName(name);
    }

    VColumn& Column(WORD dataId, const CString& title, WORD width, int alignment = VColumn::alignLeft)
    {
        auto* column = new VColumn(dataId, title, width);
        column->SetAlignment(alignment);
        EXPECT_GE(AddColumn(column), 0) << title.GetString();
        return *column;
    }
    void Row(const VDate& date, std::vector<CString> cells, DWORD style = styleNone)
    {
        m_rows.push_back({date, std::move(cells), style});
    }
    void Row(std::vector<CString> cells, DWORD style = styleNone) { Row(VDate(), std::move(cells), style); }

    BOOL Run(LPCTSTR fileName) override
    {
        if (!VColumnReport::Run(fileName))
            return FALSE;
        if (m_body)
            m_body(*this);
        else
            WriteTable();
        Close(FALSE);
        return TRUE;
    }

    // The headings, the rows and the end of the table.
    void WriteTable()
    {
        WriteHeadings(nullptr);
        for (const TableRow& row : m_rows)
            WriteRow(row);
        if (IsHtmlOutput())
            Write("</TABLE>\n");
        else
            WriteSeparatorLine('=', TRUE, TRUE);
    }
    void WriteRow(const TableRow& row)
    {
        if (IsHtmlOutput()) {
            Write("<TR>");
            SetCellStyle(row.style);
        }
        for (int i = 0; i < GetColumnCount(); ++i) {
            if (WriteDateCell(row.date, i))
                continue;
            const CString text = i < (int)row.cells.size() ? row.cells[(size_t)i] : CString();
            if (!WriteCell(*GetColumn(i), text))
                throw VReportException(2000, i);
        }
        if (IsHtmlOutput()) {
            Write("</TR>");
            SetCellStyle(styleNone);
        }
        NewLine(1);
        CountRow();
    }

    // A body of the test's in place of the table.
    void SetBody(std::function<void(TableReport&)> body) { m_body = std::move(body); }
    using VReport::Write;
    void SetType(int type) { m_nType = type; }

private:
    std::vector<TableRow> m_rows;
    std::function<void(TableReport&)> m_body;
};

// The fields of a delimited file as a reader of such files takes them: a field between double
// quotes may hold the separator, doubled quotes and line ends.
inline std::vector<std::vector<std::string>> ReadDelimited(const std::string& text, char separator)
{
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            rows.back().push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        } else if (c == '\n') {
            rows.back().push_back(field);
            field.clear();
            rows.emplace_back();
        } else {
            field += c;
        }
    }
    if (!field.empty() || !rows.back().empty())
        rows.back().push_back(field);
    else
        rows.pop_back();
    return rows;
}

} // namespace column_report_test
