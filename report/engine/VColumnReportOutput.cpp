// The output of a column report: cells in the four output kinds, date cells, headings with their
// units row, separator lines, repeated headings at page breaks, the colouring rules' legend and
// the narrowing of a sub-report's columns to its parent's line.
#include <algorithm>

#include "core/VFormat.h"
#include "core/VStringTblIds.h"
#include "log/VRuleSet.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VReportDocument.h"
#include "report/engine/report_ostream.h"
#include "report/engine/report_scope.h"

namespace column_output_detail {

// Columns whose cells are numbers: a data file writes their decimal point as a comma.
bool IsNumericColumn(int id)
{
    // The ids are taken as they stand; everything from 212 through 228 also counts as numeric.
    switch (id) {
    case 117: case 118: case 119: case 139: case 140: case 141: case 142: case 143: case 144:
    case 145: case 146: case 147: case 148: case 151: case 152: case 153: case 154: case 155:
    case 156: case 159: case 202: case 207: case 209:
        return true;
    default:
        return id >= 212 && id <= 228;
    }
}

// The unit selector of the settings that a column's values are measured in; -1 for none.
int UnitSelectorOf(int id)
{
    // A result of -1 gives the column an empty cell in the units row.
    switch (id) {
    case 140: case 143: case 151: case 152: case 202: case 317:
        return VSetup::UnitDistance;
    case 148: case 153:
        return VSetup::UnitHeight;
    case 144: case 145:
        return VSetup::UnitSpeed;
    case 154: case 155:
        return VSetup::UnitTemperature;
    case 212:
        return VSetup::UnitWeight;
    case 207:
        return VSetup::UnitCalories;
    default:
        return -1;
    }
}

// How far a sub-report may narrow a column, and in which round: level 1 first.
struct ShrinkStep {
    // A column data id, looked up with FindById.
    WORD id;
    // The round in which this row may cut; rounds run from 1 to kShrinkLevels.
    int level;
    // The width the column keeps; a column already at or under it is skipped.
    WORD minimum;
};

// An id may appear in more than one round, so a column can be cut again later down to that row's
// minimum. Within a round, rows are tried in table order.
const ShrinkStep kShrinkTable[] = {
    {21, 1, 16},  {22, 1, 16},  {355, 1, 2},  {25, 1, 4},   {23, 1, 10},  {24, 1, 16},  {100, 1, 6},
    {101, 1, 5},  {102, 1, 8},  {103, 1, 8},  {104, 1, 10}, {105, 1, 10}, {106, 1, 8},  {154, 1, 4},
    {155, 1, 4},  {200, 1, 12}, {302, 1, 4},  {25, 6, 4},   {26, 6, 21},  {140, 2, 8},  {205, 2, 8},
    {29, 2, 6},   {115, 1, 4},  {116, 1, 4},  {109, 2, 9},  {108, 3, 9},  {107, 2, 9},  {208, 2, 10},
    {300, 5, 10}, {271, 5, 10}, {272, 5, 10}, {201, 2, 10}, {310, 2, 10}, {162, 5, 10}, {304, 3, 7},
    {992, 2, 2},  {990, 1, 8},  {991, 3, 8},  {918, 5, 4},  {919, 4, 6},  {938, 2, 6},  {382, 2, 6},
    {380, 1, 7},  {148, 2, 5},  {317, 1, 5},
};
// Rows with a level above this are never reached.
constexpr int kShrinkLevels = 7;
// Sub-report types, and the sort-information section, narrow their columns to the parent's line.
constexpr int kLastShrinkingType = 899;

// HTML keywords of the column alignments.
const char* const kHtmlAlignments[] = {"Left", "Center", "Right"};

// A negative count gives an empty string.
CString Blanks(int count) { return CString(' ', std::max(count, 0)); }

// A data file must keep its rows: a field that holds the separator, a double quote or a line end
// goes between double quotes, with its own quotes doubled.
CString DelimitedField(const CString& text, const CString& separator)
{
    // Example: with separator ";", `a;b` becomes `"a;b"` and `say "hi"` becomes `"say ""hi"""`.
    // With an empty separator, only quotes and line ends cause quoting.
    const bool quoted = (!separator.IsEmpty() && text.Find(separator) >= 0) || text.FindOneOf("\"\r\n") >= 0;
    if (!quoted)
        return text;
    CString field = text;
    field.Replace("\"", "\"\"");
    // The stream writes every line end as CR LF.
    field.Replace("\r\n", "\n");
    return "\"" + field + "\"";
}

CString HtmlColorAttribute(LPCTSTR name, int color)
{
    // Gives ` BGCOLOR="..."` with the formatted colour, ready to append inside a tag.
    return CString(" ") + name + "=\"" + FormatHtmlColor(color) + "\"";
}

CString FontColorTag(int color) { return "<FONT COLOR=\"" + FormatHtmlColor(color) + "\">"; }

// The style a rule chose, or no rule style when its colour is outside the table.
DWORD CheckedStyle(DWORD style)
{
    // A rule style whose colour lies outside the table gains styleNone, so cells and the legend
    // fall back to the column's own colours and to "default".
    if (!(style & VColumnReport::styleNone) && !IsHtmlColorIndex((int)(style & VColumnReport::styleColorMask)))
        style |= VColumnReport::styleNone;
    return style;
}

} // namespace column_output_detail

namespace cod = column_output_detail;

// ---- cells

BOOL VColumnReport::WriteCell(const VColumn& column, const CString& text)
{
    // The id is checked for every kind but the width only outside delimited output, so a
    // zero-width column still writes its field to a data file.
    if (column.GetId() == 0)
        return FALSE;
    if (GetOutputKind() == outputDelimited)
        return WriteDelimitedCell(column, text);
    if (column.GetWidth() == 0)
        return FALSE;
    if (IsHtmlOutput())
        WriteHtmlCell(column, text);
    else
        WriteTextCell(column, text);
    return TRUE;
}

BOOL VColumnReport::WriteDelimitedCell(const VColumn& column, const CString& text)
{
    CString field = text;
    // The titles keep their points; the numbers are read with the decimal comma.
    if (!m_bHeadingRow && cod::IsNumericColumn(column.GetId())) {
        const int point = field.Find('.');
        if (point >= 0)
            field.SetAt(point, ',');
    }
    // Quoting comes after the comma swap, so with separator "," the number "12,5" is written as
    // "12,5" within double quotes.
    field = cod::DelimitedField(field, m_strSeparator);
    // The last field of a row takes no separator; the caller's NewLine ends the row.
    if (!column.IsLast())
        field += m_strSeparator;
    Write(field);
    return TRUE;
}

CString VColumnReport::OneLine(const CString& text)
{
    if (text.FindOneOf("\r\n") < 0)
        return text;
    CString line;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // A CR LF pair counts as one line end.
        if (c == '\r' && i + 1 < length && text[i + 1] == '\n')
            ++i;
        // Examples: "a\r\nb" and "a \nb" both give "a b"; "\n\nx" gives " x", with one blank for
        // both leading line ends.
        if (line.IsEmpty() || line[line.GetLength() - 1] != ' ')
            line += ' ';
    }
    return line;
}

void VColumnReport::WriteTextCell(const VColumn& column, const CString& cellText)
{
    // A line end would end the row in the middle, past the page's line count.
    const CString text = OneLine(cellText);
    const int width = column.GetWidth();
    const int length = text.CharCount();
    CString cell;
    // Width and length are counted in characters. A longer text is cut: width 5 turns "Distance"
    // into "Dista".
    if (length >= width) {
        cell = text.CharLeft(width);
    } else {
        const int room = width - length;
        int before = 0;
        // Example: width 8 and text "abc", centred, give room 5, 2 blanks before and 3 after.
        if (column.GetAlignment() == VColumn::alignCenter)
            before = room / 2;
        else if (column.GetAlignment() == VColumn::alignRight)
            before = room;
        cell = cod::Blanks(before) + text + cod::Blanks(room - before);
    }
    // One blank after every column but the last, matching the count - 1 blanks in GetTotalWidth.
    if (!column.IsLast())
        cell += ' ';
    Write(cell);
}

DWORD VColumnReport::EffectiveCellStyle() const { return cod::CheckedStyle(m_dwCellStyle); }

void VColumnReport::WriteHtmlCell(const VColumn& column, const CString& text)
{
    const DWORD style = EffectiveCellStyle();
    // Without the column's rules flag, the rule style is ignored and only the column's own
    // background can apply.
    const BOOL rules = column.IsFlagSet(VColumn::flagHtmlRules);
    CString cell = m_bHeadingRow ? "<TH ALIGN=" : "<TD ALIGN=";
    // GetAlignment answers only 0 to 2, so the index stays inside the three keywords.
    cell += cod::kHtmlAlignments[column.GetAlignment()];
    if (m_bHeadingRow)
        cell.AppendFormat(" WIDTH=%d%%", (int)column.GetWidth());
    if (column.GetSpan() > 1)
        cell.AppendFormat(" COLSPAN=%d", column.GetSpan());
    int textColor = column.GetColor();
    // The rule colour goes to the text or to the background. Only when no rule style applies does
    // a flagged, valid column background get used.
    if (rules && !(style & styleNone)) {
        const int ruleColor = (int)(style & styleColorMask);
        if (style & styleTextColor)
            textColor = ruleColor;
        else
            cell += cod::HtmlColorAttribute("BGCOLOR", ruleColor);
    } else if (column.IsFlagSet(VColumn::flagBackground) && IsHtmlColorIndex(column.GetBackColor())) {
        cell += cod::HtmlColorAttribute("BGCOLOR", column.GetBackColor());
    }
    cell += " VALIGN=TOP>";

    // A text colour of 0 means none. The column's own text colour is written only when its rules
    // flag is set.
    const BOOL font = rules && textColor > 0 && IsHtmlColorIndex(textColor);
    if (font)
        cell += cod::FontColorTag(textColor);
    // The column's style bits and the rule's bits add up; either one turns the tag on.
    const BOOL bold = column.IsFlagSet(VColumn::flagBold) || (rules && (style & styleBold));
    const BOOL italic = column.IsFlagSet(VColumn::flagItalic) || (rules && (style & styleItalic));
    const BOOL underline = column.IsFlagSet(VColumn::flagUnderline) || (rules && (style & styleUnderline));
    if (bold)
        cell += "<B>";
    if (italic)
        cell += "<I>";
    if (underline)
        cell += "<U>";
    // An empty cell and the single blank of an undated date cell both become &nbsp;, so the cell
    // is never left empty.
    cell += text.IsEmpty() || text == " " ? CString("&nbsp;") : HtmlEscape(text);
    // Tags close in the reverse order of opening, so they nest properly.
    if (underline)
        cell += "</U>";
    if (italic)
        cell += "</I>";
    if (bold)
        cell += "</B>";
    if (font)
        cell += "</FONT>";
    cell += m_bHeadingRow ? "</TH>" : "</TD>";
    Write(cell);
}

BOOL VColumnReport::WriteDateCell(const VDate& date, int index)
{
    VColumn* column = GetColumn(index);
    // A bad index throws, carrying the index, instead of answering FALSE as for a non-date column.
    if (!column)
        throw VReportException(VReportException::codeMissingObject, missingDateColumn, index);
    // Every cell of an entry row asks here first: the other columns leave before the date is
    // worked out.
    int failure;
    switch (column->GetId()) {
    case idShortDate: failure = codeShortDateCell; break;
    case idLongDate: failure = codeLongDateCell; break;
    case idWeek: failure = codeWeekCell; break;
    case idWeekday: failure = codeWeekdayCell; break;
    default: return FALSE;
    }
    // The dates of records that have none lie before 1900.
    CString text;
    if (date.GetYear() <= 1899) {
        text = " ";
    } else if (column->GetId() == idShortDate) {
        text = date.Format(m_setup.GetDateFormatString());
    } else if (column->GetId() == idLongDate) {
        text = date.Format(m_setup.GetDisplayDateFormat());
    } else if (column->GetId() == idWeek) {
        text.Format("%d", GetWeekNumber(date));
    } else {
        // The weekday names are loaded once per report object and kept for every later cell and
        // run.
        if (!m_pWeekdayNames)
            m_pWeekdayNames = std::make_unique<VStringTbl>(IDS_TBL_WEEKDAYS);
        // The day of the week is made 0-based for the table. A null entry leaves the text empty,
        // which is written as an empty cell.
        if (LPCTSTR name = m_pWeekdayNames->GetItem(date.GetDayOfWeek() - 1))
            text = name;
    }
    // WriteCell refuses a column with id 0 or, outside delimited output, width 0; the throw
    // carries the date kind's code and the column index.
    if (!WriteCell(*column, text))
        throw VReportException(failure, index);
    return TRUE;
}

// ---- headings and lines

int VColumnReport::WriteTitleRow()
{
    // The scoped value restores the flag even when a cell throws, so later data cells are not
    // written as TH cells or left with unswapped points.
    VReportScopedValue<int> headingRow(m_bHeadingRow, 1);
    const int count = GetColumnCount();
    for (int i = 0; i < count; ++i) {
        const VColumn& column = *GetColumn(i);
        // One refused column aborts the whole title row with its index.
        if (!WriteCell(column, column.GetTitle()))
            throw VReportException(codeTitleCell, i);
    }
    return count;
}

int VColumnReport::WriteHeadings(const CObArray* otherColumns)
{
    // Delimited output gets its header from Run, when the leading header is on.
    if (GetOutputKind() == outputDelimited)
        return 1;
    const BOOL html = IsHtmlOutput();
    if (html) {
        CString table;
        // When another column array is given, the table declares that array's count instead of
        // this report's.
        table.Format("<TABLE BORDER=%d COLS=%d WIDTH=100%%>\n<TR>", (int)m_wBorder,
                     otherColumns ? (int)otherColumns->GetSize() : GetColumnCount());
        Write(table);
    }
    WriteTitleRow();
    NewLine(1);
    if (html)
        Write("</TR>\n");
    // The units row appears only under the report's own columns.
    if (!otherColumns && IsFlagSet(flagUnitsRow))
        WriteUnitsRow();
    if (!html)
        WriteSeparatorLine('-', TRUE, TRUE);
    return 1;
}

void VColumnReport::WriteUnitsRow()
{
    const int count = GetColumnCount();
    CStringArray units;
    BOOL anyUnit = FALSE;
    for (int i = 0; i < count; ++i) {
        const int selector = cod::UnitSelectorOf(GetColumn(i)->GetId());
        units.Add(selector >= 0 ? m_setup.GetUnitName(selector) : "");
        anyUnit = anyUnit || selector >= 0;
    }
    // When no column has a unit, no row is written at all, not even an empty one.
    if (!anyUnit)
        return;
    const BOOL html = IsHtmlOutput();
    if (html)
        Write("<TR>");
    for (int i = 0; i < count; ++i)
        if (!WriteCell(*GetColumn(i), units[i]))
            throw VReportException(codeUnitCell, i);
    NewLine(1);
    if (html)
        Write("</TR>\n");
}

void VColumnReport::WriteSeparatorLine(char character, BOOL newLine, BOOL totalWidth)
{
    if (GetOutputKind() == outputDelimited || IsHtmlOutput())
        return;
    // The rest of the line: with a line length of 80 and a margin of 5, the line is 75 characters.
    const int width = totalWidth ? GetTotalWidth() : m_wLineLength - m_wLeftMargin;
    Write(CString(character ? character : '-', std::max(width, 0)));
    if (newLine)
        NewLine(1);
}

void VColumnReport::NewPage()
{
    // Page breaks are held while the headings are written, and a call made in that state returns
    // at once, so the headings are not repeated from inside themselves.
    if (GetOutputKind() == outputDelimited || m_bHoldPageBreaks)
        return;
    VReport::NewPage();
    if (!m_bRepeatHeadings)
        return;
    VReportScopedValue<int> hold(m_bHoldPageBreaks, 1);
    WriteHeadings(nullptr);
}

// ---- widths of a sub-report

BOOL VColumnReport::AdjustWidthsToParent()
{
    // Only sub-report types up to 899 and the sort-information section narrow their columns.
    const BOOL subreport = m_nType >= typeFirstSubreport && m_nType <= cod::kLastShrinkingType;
    if (!subreport && m_nType != typeSortInfo)
        return FALSE;
    const int total = GetTotalWidth();
    // A template that fits is left alone. Existing saved widths mean it is already narrowed, and
    // narrowing again would overwrite them.
    if (total <= m_wLineLength - m_wLeftMargin || m_savedWidths.GetSize() > 0)
        return FALSE;
    int excess = total + m_wLeftMargin - m_wLineLength;
    BOOL narrowed = FALSE;
    for (int level = 1; level <= cod::kShrinkLevels && excess > 0; ++level) {
        for (const cod::ShrinkStep& step : cod::kShrinkTable) {
            if (step.level != level || excess <= 0)
                continue;
            // The first column names the row: it keeps its width.
            const int index = FindById(step.id);
            // Index 0 is the first column, which keeps its width; -1 means the column is absent.
            if (index <= 0)
                continue;
            VColumn& column = *GetColumn(index);
            if (column.GetWidth() <= step.minimum)
                continue;
            // All widths are saved once, before the first cut, so RestoreWidths can undo every
            // round.
            if (!narrowed) {
                for (int i = 0; i < GetColumnCount(); ++i)
                    m_savedWidths.Add(GetColumn(i)->GetWidth());
                narrowed = TRUE;
            }
            // Example: width 20, minimum 16 and excess 15 give a cut of 4, leaving an excess of
            // 11. After the last round the table may still be too wide while the answer is TRUE.
            const int cut = std::min(excess, column.GetWidth() - (int)step.minimum);
            column.SetWidth((WORD)(column.GetWidth() - cut));
            excess -= cut;
        }
    }
    return narrowed;
}

BOOL VColumnReport::RestoreWidths()
{
    if (m_savedWidths.GetSize() == 0)
        return FALSE;
    // The columns may have changed since the widths were saved; only the indexes that both share
    // are restored.
    const int count = std::min(GetColumnCount(), (int)m_savedWidths.GetSize());
    for (int i = 0; i < count; ++i)
        GetColumn(i)->SetWidth(m_savedWidths[i]);
    // Clearing lets the next AdjustWidthsToParent narrow again.
    m_savedWidths.RemoveAll();
    return TRUE;
}

// ---- the colouring rules

XRuleContext VColumnReport::GetRuleContext() const
{
    return m_pDocument ? m_pDocument->GetRuleContext() : XRuleContext();
}

void VColumnReport::WriteRuleLegend()
{
    if (!IsHtmlOutput() || !IsFlagSet(flagColorRules))
        return;
    Write("<H2 CLASS=kiro>Formatting rules</H2>\n"
          "<P><TABLE BORDER=1 COLS=3>\n"
          "<TR><TH WIDTH=20%>Color</TH><TH WIDTH=20%>Flags</TH><TH>Notes</TH></TR>\n");
    // Without rules, the table has only its header row.
    for (int s = 0; m_pRules && s < m_pRules->GetCount(); ++s) {
        const VRuleSet& set = *m_pRules->GetRuleSet(s);
        for (int r = 0; r < set.GetCount(); ++r)
            if (set.GetRule(r)->GetAction() == VRule::actionAccept)
                WriteLegendRow(*set.GetRule(r));
    }
    Write("</TABLE>\n");
}

void VColumnReport::WriteLegendRow(const VRule& rule)
{
    // The rule's value word is read as a cell style and checked like a row's style.
    const DWORD style = cod::CheckedStyle((DWORD)rule.GetValueWord());
    CString row = "<TR><TD";
    if (style & styleNone) {
        row += " VALIGN=TOP><CENTER>default</CENTER></TD>\n";
    } else {
        const int color = (int)(style & styleColorMask);
        const BOOL textMode = (style & styleTextColor) != 0;
        if (!textMode)
            row += cod::HtmlColorAttribute("BGCOLOR", color);
        row += " VALIGN=TOP><CENTER>";
        // The name of a background colour stands in the header colour that suits it.
        const int fontColor = textMode ? color : GetHeaderColor(1);
        // A negative header colour leaves the colour name without a font tag.
        if (fontColor >= 0)
            row += cod::FontColorTag(fontColor);
        row += GetHtmlColorName(color);
        if (fontColor >= 0)
            row += "</FONT>";
        row += "</CENTER></TD>\n";
    }
    row += "<TD><CENTER>&nbsp;";
    // Each flag name is followed by a blank, so several can share the cell.
    if (style & styleBold)
        row += "Bold ";
    if (style & styleItalic)
        row += "Italic ";
    if (style & styleUnderline)
        row += "Underline ";
    row += "</CENTER></TD>\n<TD>" + HtmlEscape(rule.GetNotes()) + "</TD></TR>\n";
    Write(row);
}

// ---- the run

BOOL VColumnReport::Run(LPCTSTR fileName)
{
    // The check comes before the base run starts, so a run with rules but without a document is
    // refused before anything is written.
    if (IsHtmlOutput() && IsFlagSet(flagColorRules) && !m_pDocument)
        throw VReportException(VReportException::codeMissingObject, missingRuleDocument);
    if (!VReport::Run(fileName))
        return FALSE;
    if (GetOutputKind() == outputDelimited && m_bLeadingHeader) {
        // The leading header is written as a heading row, so its titles keep their points.
        WriteTitleRow();
        NewLine(1);
    }
    return TRUE;
}

BOOL VColumnReport::Close(BOOL abort)
{
    // The legend is written only with the info flag, an open stream and no parent attachment,
    // since an attached sub-report writes into its parent's file.
    if (IsFlagSet(flagHtmlInfo) && m_pStream && m_pStream->is_open() && !m_bAttached)
        WriteRuleLegend();
    // The rule style is reset so the next run starts with every cell in its column's own colours.
    m_dwCellStyle = styleNone;
    return VReport::Close(abort);
}
