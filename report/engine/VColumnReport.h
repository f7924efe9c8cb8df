// The base of every table report and of most sub-reports: one row per record, one cell per column
// the user chose. It owns the columns and stores them with the template, and writes the cells,
// the headings (with a units row), separator lines and page breaks in every output kind. It also
// holds the template's background-colouring rules and writes their legend.
//
// A derived report decides what each column shows for a record. Its Run calls this Run first (for
// delimited output that writes the leading header), then writes its table and ends with Close:
//
//     WriteHeadings(nullptr);
//     for each record:   HTML "<TR>"; SetCellStyle(the rules' style, HTML only);
//                        WriteDateCell or WriteCell per column; HTML "</TR>"; NewLine(1)
//     HTML "</TABLE>", text WriteSeparatorLine
//
// A sub-report writes the same way into its parent's file between AttachToParent and
// DetachFromParent, with AdjustWidthsToParent and RestoreWidths around its table.
#pragma once

#include <memory>

#include "afx/afx_coll.h"
#include "core/VStringTbl.h"
#include "log/VRule.h"
#include "report/engine/VColumn.h"
#include "report/engine/VReport.h"

class VDate;

class VColumnReport : public VReport {
    DECLARE_SERIAL(VColumnReport)
public:
    // Codes of a cell that could not be written; the id is the column index.
    enum CellFailure : int {
        codeShortDateCell = 1000,
        codeLongDateCell = 1001,
        codeWeekdayCell = 1002,
        codeWeekCell = 1003,
        codeTitleCell = 1010,
        codeUnitCell = 1011,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int {
        missingDateColumn = 1000,       // extra: the column index
        missingRuleDocument = 1005,     // an HTML run with colouring rules has no document
    };
    // Data ids of the date columns.
    enum DateColumn : int { idShortDate = 23, idLongDate = 24, idWeek = 25, idWeekday = 29 };
    // The cell style that the colouring rules give a row: a colour index in the low byte and these
    // bits. styleNone alone gives every cell its column's own colours.
    enum CellStyle : DWORD {
        styleColorMask = 0x000000FF,
        styleNone = 0x00800000,
        styleTextColor = 0x01000000,    // the colour is the text's, else the background's
        styleBold = 0x02000000,
        styleItalic = 0x04000000,
        styleUnderline = 0x08000000,
    };
    static constexpr LPCTSTR kDefaultSeparator = ";";

    VColumnReport() = default;
    // Deep copies of the columns and the rules; a fresh run state.
    VColumnReport(const VColumnReport& other);
    ~VColumnReport() override;

    // The stored settings; from another column report also its columns, border, separator,
    // leading header and rules.
    void CopyFrom(const VReport& other) override;

    // ---- the columns, in output order
    int GetColumnCount() const override { return (int)m_columns.GetSize(); }
    // Null for an index outside the columns.
    VColumn* GetColumn(int index) const;
    int FindById(int dataId) const override;
    BOOL HasColumn(int dataId) const { return FindById(dataId) >= 0; }
    // The report takes a column with a title and a width of 1 up to the line length, and answers
    // its index (-1, and the caller keeps it, when refused).
    int AddColumn(VColumn* column);
    // The same, at an index from 0 to the column count.
    BOOL InsertColumn(VColumn* column, int index);
    // Takes the column out and hands it to the caller; null for a bad index.
    VColumn* RemoveColumn(int index);
    BOOL DeleteColumn(int index);
    // Moves a column to another place without the insert's width check, so that a column wider
    // than the line (the line shortened after it was added) is never lost; FALSE for a bad index.
    BOOL MoveColumn(int from, int to);
    virtual void DeleteColumns();
    // Numbers the columns as separator marks, the last one negative. The column operations above
    // keep the marks; whoever changes the columns otherwise calls it.
    void FixColumnMarks();
    // The sum of the widths, with one separator blank between columns outside HTML output.
    WORD GetTotalWidth() const;

    // ---- stored settings
    WORD GetBorder() const { return m_wBorder; }
    void SetBorder(WORD border) { m_wBorder = border; }
    const CString& GetSeparator() const { return m_strSeparator; }
    void SetSeparator(const CString& separator) { m_strSeparator = separator; }
    BOOL GetLeadingHeader() const { return m_bLeadingHeader; }
    void SetLeadingHeader(BOOL on) { m_bLeadingHeader = on ? 1 : 0; }
    // Null when the template has none.
    VRuleSetList* GetRuleSets() override { return m_pRules; }
    const VRuleSetList* GetRuleSets() const { return m_pRules; }
    // The report takes the rules (null: none).
    void SetRuleSets(VRuleSetList* rules);

    // ---- a run
    // A page break in paged text repeats the headings (on by default).
    BOOL IsRepeatHeadings() const { return m_bRepeatHeadings; }
    void SetRepeatHeadings(BOOL on) { m_bRepeatHeadings = on ? 1 : 0; }
    // The style of the following cells (CellStyle).
    DWORD GetCellStyle() const { return m_dwCellStyle; }
    void SetCellStyle(DWORD style) { m_dwCellStyle = style; }
    // The document's lists that the colouring rules look objects up in; empty outside a run.
    XRuleContext GetRuleContext() const;

    // One cell: aligned and cut to the width in text output (free text in one line, see
    // OneLine), a table cell in HTML, a field in delimited output. FALSE when the column cannot
    // be written (no data id; in text and HTML no width).
    BOOL WriteCell(const VColumn& column, const CString& text);
    // Free text in one line, for a cell: each line end (CR LF, LF or CR) becomes one blank, or
    // nothing right after a blank.
    static CString OneLine(const CString& text);
    // The cell of a date column (short and long date, week number, weekday); a date before 1900
    // is blank. FALSE for a column of another data id. Throws when the cell is refused.
    BOOL WriteDateCell(const VDate& date, int index);
    // Every column's title as a cell; returns the column count.
    int WriteTitleRow();
    // The headings: the HTML table and its heading row, or the titles with a rule under them, and
    // the units row when flag 13 asks. With another column array the HTML table has its columns
    // and there is no units row. Nothing in delimited output; returns 1.
    int WriteHeadings(const CObArray* otherColumns = nullptr);
    // Text output: the character ('-' for 0) over the total column width or the rest of the line.
    void WriteSeparatorLine(char character, BOOL newLine, BOOL totalWidth);
    // A sub-report wider than its parent's line narrows its columns by the shrink table (never
    // the first column); TRUE when it did, saving the widths first.
    BOOL AdjustWidthsToParent();
    // The widths saved by AdjustWidthsToParent; FALSE when none were saved.
    BOOL RestoreWidths();
    // HTML with colouring rules: the "Formatting rules" table of the accepting rules.
    void WriteRuleLegend();

    // Delimited output: a page break has no place in a data file. Otherwise the page break and,
    // when asked, the headings again.
    void NewPage() override;
    // The legend first when flag 20 asks.
    BOOL Close(BOOL abort) override;
    // An HTML run with colouring rules needs the document; a delimited one starts with the
    // leading header when it is on.
    BOOL Run(LPCTSTR fileName) override;

    // Damaged files (a column array element that is no VColumn, a colour outside the table) are
    // refused with the archive's exception.
    void Serialize(CArchive& ar) override;

protected:
    // ---- stored
    CObArray m_columns;   // of VColumn, owned
    WORD m_wBorder = 0;
    VRuleSetList* m_pRules = nullptr;
    CString m_strSeparator = kDefaultSeparator;
    BYTE m_bLeadingHeader = 1;

    // ---- the state of one run
    int m_bRepeatHeadings = 1;
    CWordArray m_savedWidths;
    int m_bHeadingRow = 0;
    DWORD m_dwCellStyle = styleNone;

private:
    static VColumn* ColumnAt(const CObject* element) { return static_cast<VColumn*>(const_cast<CObject*>(element)); }
    BOOL WriteDelimitedCell(const VColumn& column, const CString& text);
    void WriteHtmlCell(const VColumn& column, const CString& text);
    void WriteTextCell(const VColumn& column, const CString& text);
    // The style the cells take: styleNone when the rules chose none or a colour outside the table.
    DWORD EffectiveCellStyle() const;
    void WriteUnitsRow();
    void WriteLegendRow(const VRule& rule);
    void CopyColumns(const VColumnReport& other);
    void CopyRules(const VColumnReport& other);
    void SerializeRules(CArchive& ar, DWORD rulesSwitch);

    std::unique_ptr<VStringTbl> m_pWeekdayNames;   // loaded on first use
};
