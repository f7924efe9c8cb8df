// The HTML output of a report: the head and body tags, the font list, escaping, the HTML forms
// of the aligned-text, free-text and summary writers, the coloured header and the small table
// builder. The page declares no encoding, so every character outside ASCII is written as an
// entity or a character reference.
#include <algorithm>
#include <string>

#include "afx/CFile.h"
#include "afx/afx_text.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "report/engine/ReportStringIds.h"
#include "report/engine/VReport.h"
#include "report/engine/report_ostream.h"

namespace report_html_detail {

struct NamedEntity {
    char32_t character;
    const char* entity;
};

const NamedEntity kNamedEntities[] = {
    {0xE6, "&aelig;"}, {0xF8, "&oslash;"}, {0xE5, "&aring;"}, {0xC6, "&AElig;"},
    {0xD8, "&Oslash;"}, {0xC5, "&Aring;"}, {0xE4, "&auml;"}, {0xC4, "&Auml;"},
    {0xE9, "&eacute;"}, {0xC9, "&Eacute;"}, {0xF5, "&otilde;"}, {0xD5, "&Otilde;"},
};

// The header colours 0 to 3 for each background colour.
const int kHeaderColors[kHtmlColorCount][4] = {
    {10, 11, 14, 7},  {11, 14, 10, 15}, {10, 11, 14, 14}, {10, 11, 14, 0},
    {14, 15, 11, 10}, {14, 10, 11, 15}, {10, 11, 1, 4},   {12, 2, 4, 5},
    {10, 11, 12, 14}, {0, 4, 15, 0},    {0, 4, 5, 1},     {10, 11, 14, 0},
    {14, 15, 14, 15}, {4, 12, 1, 0},    {4, 12, 0, 2},    {4, 2, 9, 4},
};

const char* const kBlockStart[] = {"<DIV ALIGN=\"LEFT\">", "<CENTER>", "<DIV ALIGN=RIGHT>"};
const char* const kBlockEnd[] = {"</DIV>", "</CENTER>", "</DIV>"};

const char* const kDefaultFixedFaces = "Courier New, Lucida Console, Terminal, Fixedsys";
const char* const kDefaultVariableFaces = "Times New Roman, Ariel, MS Sans Serif";

bool TextAt(std::string_view text, size_t pos, std::string_view expected)
{
    return pos <= text.size() && text.substr(pos).starts_with(expected);
}

// A browser ends an unquoted value at a form feed as well as at a blank, tab or line end; every
// character below the blank ends it here, so that no such value can run into an attribute of its
// own.
bool IsValueCharacter(char c)
{
    return (unsigned char)c > ' ' && c != '<' && c != '>' && c != '"' && c != '\'';
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = IsAsciiLetter(a[i]) ? (char)(a[i] | 0x20) : a[i];
        if (x != b[i])
            return false;
    }
    return true;
}

// Whether a browser would follow the link target to a page, a file or a mail and run nothing:
// a web, mail or file address, or a link relative to the page. A scheme ends at the first ':'
// before any '/', '?' or '#'; a browser reads entities, drops control characters and leading
// blanks before it looks for one, so a target with any of them there is no link either.
bool IsPlainLinkTarget(std::string_view target)
{
    const size_t end = target.find_first_of(":/?#");
    const std::string_view head = target.substr(0, end);
    if (head.starts_with(' '))
        return false;
    for (const char c : head)
        if ((unsigned char)c < ' ' || c == '&' || c == 0x7F)
            return false;
    if (end == std::string_view::npos || target[end] != ':')
        return true;
    for (const char* scheme : {"http", "https", "mailto", "file"})
        if (EqualsIgnoringCase(head, scheme))
            return true;
    return false;
}

// The length of the link that starts at pos: "<A", blanks, "HREF=", one value (quoted, or
// without blanks) with a plain target, ">", a text, "</A>", with no other attribute and no "<"
// or ">" inside. 0 when none starts there: only such links, which the program writes itself, are
// copied unchanged.
size_t LinkLengthAt(std::string_view text, size_t pos)
{
    size_t i = pos;
    if (!TextAt(text, i, "<A "))
        return 0;
    i += 2;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (!TextAt(text, i, "HREF="))
        return 0;
    i += 5;
    std::string_view target;
    if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
        const char quote = text[i++];
        const size_t value = i;
        while (i < text.size() && text[i] != quote) {
            if (text[i] == '<' || text[i] == '>')
                return 0;
            ++i;
        }
        if (i >= text.size())
            return 0;
        target = text.substr(value, i++ - value);
    } else {
        const size_t value = i;
        while (i < text.size() && IsValueCharacter(text[i]))
            ++i;
        if (i == value)
            return 0;
        target = text.substr(value, i - value);
    }
    if (!IsPlainLinkTarget(target))
        return 0;
    if (!TextAt(text, i, ">"))
        return 0;
    const size_t linkText = ++i;
    while (i < text.size() && text[i] != '<' && text[i] != '>')
        ++i;
    if (i == linkText || !TextAt(text, i, "</A>"))
        return 0;
    return i + 4 - pos;
}

void AppendCharacterReference(std::string& out, char32_t c)
{
    for (const NamedEntity& named : kNamedEntities)
        if (named.character == c) {
            out += named.entity;
            return;
        }
    out += "&#" + std::to_string((unsigned long)c) + ";";
}

// Text for an HTML file: markup characters as entities (in an attribute value also the double
// quote, and no link is kept), characters outside ASCII as references, CR LF as one line end
// (the stream writes every line end as CR LF).
// Whether the text goes out as it stands: plain ASCII without markup characters, line ends or
// (in an attribute) quotes, as nearly every value of a report is.
bool NeedsNoEscape(std::string_view text, bool attribute)
{
    for (const char c : text) {
        if ((unsigned char)c >= 0x80 || c == '<' || c == '>' || c == '&' || c == '\r' || (attribute && c == '"'))
            return false;
    }
    return true;
}

CString EscapeHtml(std::string_view text, bool attribute)
{
    if (NeedsNoEscape(text, attribute))
        return CString(text);
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    size_t linkEnd = 0;
    for (size_t pos = 0; pos < text.size();) {
        const char c = text[pos];
        if (c == '<' && !attribute && pos >= linkEnd)
            linkEnd = pos + LinkLengthAt(text, pos);
        const bool markup = pos >= linkEnd;
        if (c == '\r' && TextAt(text, pos + 1, "\n")) {
            ++pos;
            continue;
        }
        const char32_t code = AfxNextCodePoint(text, pos);
        if (code >= 0x80)
            AppendCharacterReference(out, code);
        else if (markup && c == '&')
            out += "&amp;";
        else if (markup && c == '<')
            out += "&lt;";
        else if (markup && c == '>')
            out += "&gt;";
        else if (attribute && c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return CString(std::move(out));
}

int ClampAlignment(int alignment)
{
    return alignment == VReport::alignCenter || alignment == VReport::alignRight ? alignment : VReport::alignLeft;
}

} // namespace report_html_detail

namespace rhd = report_html_detail;

CString VReport::HtmlEscape(const CString& text) const
{
    return IsHtmlOutput() && !rhd::NeedsNoEscape(text.view(), false) ? rhd::EscapeHtml(text.view(), false) : text;
}

CString VReport::HtmlAttributeText(const CString& text) { return rhd::EscapeHtml(text.view(), true); }

// ---- head and end of the page

void VReport::WriteHtmlHead()
{
    CString program;
    program.LoadString(IDS_PROGRAM_VERSION);
    Write("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
          "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
          "<HTML xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">\n");
    Write("<META name=\"GENERATOR\" content=\"" + rhd::EscapeHtml(program.view(), true) + " Report Generator\">\n");
    Write("<HEAD>\n<TITLE>" + HtmlEscape(GetName()) + "</TITLE>\n");
    Write("<STYLE>\n<!--\n"
          "H2.kiro {font-family: Times; color: blue}\n"
          "H2.sort {font-family: Courier; color: green; font-style: italic}\n"
          "H2.error {font-family: Ariel; color: red}\n"
          "-->\n</STYLE>\n</HEAD>\n");

    CString body = "<BODY TEXT=\"" + FormatHtmlColor(m_htmlBody.GetTextColor()) + "\"";
    int background = m_htmlBody.GetBackgroundColor();
    CFileStatus picture;
    if (background < 0 && CFile::GetStatus(m_htmlBody.GetBackgroundPicture(), picture)) {
        body += " BACKGROUND=\"FILE:" + rhd::EscapeHtml(m_htmlBody.GetBackgroundPicture().view(), true) + "\"";
        if (m_htmlBody.IsBackgroundFixed())
            body += " BGPROPERTIES=\"FIXED\"";
    } else {
        if (background < 0)
            background = VHtmlBody::colorBlack;
        body += " BGCOLOR=\"" + FormatHtmlColor(background) + "\"";
    }
    Write(body + ">\n");
    m_bFontTagOpen = WriteFontFace(IsFullReport());
}

void VReport::WriteHtmlEnd()
{
    if (m_bFontTagOpen)
        Write("</FONT>\n");
    m_bFontTagOpen = 0;
    Write("</BODY>\n</HTML>\n");
}

BOOL VReport::WriteFontFace(BOOL fixed)
{
    const BYTE wanted = fixed ? VFont::kindFixed : VFont::kindVariable;
    CString faces;
    const VFontArray& fonts = m_htmlBody.GetFonts();
    for (INT_PTR i = 0; i < fonts.GetSize(); ++i) {
        if (!(fonts[i].GetKind() & wanted))
            continue;
        if (!faces.IsEmpty())
            faces += ", ";
        faces += rhd::EscapeHtml(fonts[i].GetFace().view(), true);
    }
    if (faces.IsEmpty())
        faces = fixed ? rhd::kDefaultFixedFaces : rhd::kDefaultVariableFaces;
    Write("<FONT FACE=\"" + faces + "\">\n");
    return TRUE;
}

int VReport::GetHeaderColor(int header) const
{
    if (header < 0 || header > 3 || !IsHtmlColorIndex(m_htmlBody.GetBackgroundColor()))
        return -1;
    if (KiroApp().GetProfileInt("Options", "HtmlColoredHeader", 1) == 0)
        return -1;
    return rhd::kHeaderColors[m_htmlBody.GetBackgroundColor()][header];
}

// ---- the writers

int VReport::WriteHtmlAlignedText(const CString& text, int alignment, int headerColor, int flags)
{
    if (!m_pStream)
        return 0;
    alignment = rhd::ClampAlignment(alignment);
    const int current = m_pStream->GetAlignment();
    BOOL blockOpen = m_pStream->IsAlignmentBlockOpen();
    const BOOL closeOnly = (flags & textCloseBlock) != 0;
    const BOOL newBlock = (flags & textNewBlock) != 0;
    if ((closeOnly || (!newBlock && alignment != current)) && blockOpen) {
        Write(rhd::kBlockEnd[current]);
        blockOpen = FALSE;
    }
    if (closeOnly) {
        m_pStream->SetAlignment(current, FALSE);
        return 0;
    }
    // A closed block of the same alignment opens again, so that the line keeps its alignment.
    if (newBlock || alignment != current || (!blockOpen && alignment != alignLeft)) {
        Write(rhd::kBlockStart[alignment]);
        blockOpen = TRUE;
    }
    const int color = GetHeaderColor(headerColor);
    CString line = HtmlEscape(text);
    if (color >= 0)
        line = "<FONT COLOR=\"" + FormatHtmlColor(color) + "\">" + line + "</FONT>";
    Write(line + "<BR>\n");
    m_pStream->SetAlignment(alignment, blockOpen);
    return 0;
}

int VReport::WriteHtmlTextString(const CString& text, int indent, BOOL newLine)
{
    if (text.IsEmpty())
        return 0;
    CString html = HtmlEscape(text);
    if (indent != 0)
        html = "<BLOCKQUOTE>" + html + "</BLOCKQUOTE>";
    if (newLine)
        html += "<P>";
    Write(html);
    return 0;
}

int VReport::WriteHtmlSummary()
{
    const int count = (int)m_summaryLines.GetSize();
    int keyWidth = -1;
    int valueWidth = 0;
    for (int i = 0; i < count; ++i) {
        const int key = SummaryKeyWidth(m_summaryLines[i]);
        keyWidth = std::max(keyWidth, key);
        valueWidth = std::max(valueWidth, m_summaryLines[i].CharCount() - key);
    }
    const double keyPercent = keyWidth * 100.0 / (keyWidth + valueWidth);
    CString keyCell, valueCell;
    keyCell.Format("<TD WIDTH=\"%d%%\" VALIGN=\"TOP\">", (int)keyPercent);
    valueCell.Format("<TD WIDTH=\"%d%%\" VALIGN=\"TOP\">", (int)(100 - keyPercent));
    Write("<P>\n<TABLE BORDER=\"0\" COLS=\"2\" WIDTH=\"100%\">\n");
    for (int i = 0; i < count; ++i) {
        const CString& line = m_summaryLines[i];
        const int colon = line.Find(':');
        if (colon < 0)
            Write("<TR><TD COLSPAN=\"2\">" + HtmlEscape(line) + "</TD></TR>\n");
        else
            Write("<TR>" + keyCell + HtmlEscape(line.Left(colon)) + "</TD>" + valueCell +
                  HtmlEscape(line.Mid(colon + 1)) + "</TD></TR>\n");
    }
    Write("</TABLE>\n");
    m_summaryLines.RemoveAll();
    return count - 1;
}

// ---- the table builder

BOOL VReport::BeginTable(int border, int columns, int widthPercent)
{
    if (m_nTableColumns >= 0 || columns < 1)
        return FALSE;
    m_nTableBorder = border;
    m_nTableColumns = columns;
    m_nTableWidth = widthPercent;
    m_tableCells.RemoveAll();
    m_tableColumnWidths.RemoveAll();
    return TRUE;
}

BOOL VReport::SetTableColumnWidthList(std::initializer_list<int> widths)
{
    m_tableColumnWidths.RemoveAll();
    for (int width : widths)
        m_tableColumnWidths.Add((WORD)width);
    return TRUE;
}

BOOL VReport::AddTableRowList(std::initializer_list<CString> cells)
{
    if (m_nTableColumns < 0)
        return FALSE;
    auto cell = cells.begin();
    for (int column = 0; column < m_nTableColumns; ++column)
        m_tableCells.Add(cell != cells.end() ? *cell++ : CString());
    return TRUE;
}

BOOL VReport::WriteTable(BOOL rule)
{
    if (m_nTableColumns < 0)
        return FALSE;
    if (m_tableCells.GetSize() == 0)
        return TRUE;
    CString table;
    if (rule)
        table = "<HR>\n";
    table.AppendFormat("<P><TABLE BORDER=\"%d\" COLS=\"%d\" WIDTH=\"%d%%\">\n", m_nTableBorder, m_nTableColumns,
                       m_nTableWidth);
    for (INT_PTR i = 0; i < m_tableCells.GetSize(); ++i) {
        const int column = (int)(i % m_nTableColumns);
        if (column == 0)
            table += "<TR>";
        table += "<TD";
        if (column < m_tableColumnWidths.GetSize())
            table.AppendFormat(" WIDTH=\"%d%%\"", (int)m_tableColumnWidths[column]);
        table += ">" + HtmlEscape(m_tableCells[i]) + "</TD>\n";
        if (column == m_nTableColumns - 1)
            table += "</TR>\n";
    }
    Write(table + "</TABLE><P>\n");
    m_tableCells.RemoveAll();
    m_nTableColumns = -1;
    return TRUE;
}
