// The full report base: its fields, copying and storage, the field writers and the placement of
// sub-reports inside its output.
#include "report/engine/VFullReport.h"

#include <memory>

#include "core/VBase.h"
#include "core/VFormat.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "report/engine/VReportDocument.h"
#include "report/engine/VReportList.h"

IMPLEMENT_SERIAL(VFullReport, VReport, 1)

namespace full_report_detail {

// The shortest stored field: id, an empty label, widths, flags and colour.
constexpr UINT kMinStoredFieldSize = 2 + 1 + 2 + 2 + 2;

// The report types that write a sub-report's leading text as an HTML heading.
constexpr int kCombinedWeeklyType = 48;
constexpr int kDailyType = 61;

// Codes of the standard fields whose value could not be written.
enum StandardFailure : int {
    // Each code is thrown with id 0 by WriteStandardValue when WriteField refuses the value of the
    // matching standard field; a refused idRecordId, for example, throws 59.
    codeStaticText = 58,
    codeRecordId = 59,
    codeRevisionCount = 60,
    codeUpdated = 61,
    codeCreated = 62,
    codeShortDate = 63,
    codeLongDate = 64,
    codeWeek = 65,
    codeMonth = 66,
    codeMonthName = 67,
    codeWeekdayName = 68,
    codeWeekday = 69,
    codeCounter = 70,
};

// The weekday names, kept for the life of the program once read.
LPCTSTR WeekdayName(int weekday)
{
    // The table is read from the string table on the first call only; as a function-local static
    // it is then kept and reused for the rest of the program.
    static VStringTbl names(IDS_TBL_WEEKDAYS);
    // GetDayOfWeek counts weekdays from 1 and the table from 0, so weekday 1 reads item 0. A null
    // item is written as empty text.
    LPCTSTR name = names.GetItem(weekday - 1);
    return name ? name : "";
}


// Joins count copies of the piece; a count of 0 or less gives empty text. HTML padding uses it
// because plain spaces would collapse there: a fill of 3 gives three "&nbsp;".
CString Repeated(LPCTSTR piece, int count)
{
    CString text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

} // namespace full_report_detail

namespace frd = full_report_detail;

// ---- construction, copying and the fields

VFullReport::VFullReport(const VFullReport& other) : VReport(other) { CopyFields(other); }

VFullReport::~VFullReport() { DeleteFields(); }

// The dynamic_cast picks the copy. A full report also hands over its fields; any other report
// gives only the base settings.
void VFullReport::CopyFrom(const VReport& other)
{
    if (const auto* fullReport = dynamic_cast<const VFullReport*>(&other))
        CopySettings(*fullReport);
    else
        VReport::CopyFrom(other);
}

void VFullReport::CopySettings(const VFullReport& other)
{
    VReport::CopyFrom(other);
    // The guard comes after the base copy. Without it, copying a report onto itself would delete
    // its own fields before CopyFields could read them.
    if (&other == this)
        return;
    DeleteFields();
    CopyFields(other);
}

// Appends deep copies made by assignment and never clears first. Callers therefore start empty
// (the copy constructor) or delete the old fields before (CopySettings).
void VFullReport::CopyFields(const VFullReport& other)
{
    for (int i = 0; i < other.GetFieldCount(); ++i) {
        auto* field = new VReportData;
        *field = *other.GetField(i);
        m_fields.Add(field);
    }
}

VReportData* VFullReport::GetField(int index) const
{
    // An index outside the array gives null instead of failing, so RemoveField and SwapFields can
    // use it as their index check.
    return index >= 0 && index < m_fields.GetSize() ? FieldAt(m_fields[index]) : nullptr;
}

int VFullReport::AddField(VReportData* field) { return (int)m_fields.Add(field); }

// The field leaves the array undeleted; from here on the caller owns it.
VReportData* VFullReport::RemoveField(int index)
{
    VReportData* field = GetField(index);
    if (field)
        m_fields.RemoveAt(index);
    return field;
}

// Only the pointers change places; ownership stays with the report.
BOOL VFullReport::SwapFields(int first, int second)
{
    if (!GetField(first) || !GetField(second))
        return FALSE;
    CObject* kept = m_fields[first];
    m_fields[first] = m_fields[second];
    m_fields[second] = kept;
    return TRUE;
}

// Each field is owned, so each is deleted before the array is emptied. The destructor,
// CopySettings and loading all rely on this.
void VFullReport::DeleteFields()
{
    for (INT_PTR i = 0; i < m_fields.GetSize(); ++i)
        delete m_fields[i];
    m_fields.RemoveAll();
}

// Appends to ids without clearing them. The result is the field count, not the number of ids
// added: 5 fields with 2 sub-report fields add 2 ids and return 5.
int VFullReport::GetSubreportIds(CWordArray& ids) const
{
    for (int i = 0; i < GetFieldCount(); ++i)
        if (GetField(i)->IsSubreportField())
            ids.Add(GetField(i)->GetSubreportId());
    return GetFieldCount();
}

// The index of the first field with the id, or -1 when no field has it.
int VFullReport::FindById(int dataId) const
{
    for (int i = 0; i < GetFieldCount(); ++i)
        if (GetField(i)->GetId() == dataId)
            return i;
    return -1;
}

// ---- storage

void VFullReport::Serialize(CArchive& ar)
{
    // The base settings come first on both storing and loading, so the two stay in the same order.
    VReport::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount((DWORD_PTR)m_fields.GetSize());
        for (int i = 0; i < GetFieldCount(); ++i)
            GetField(i)->Serialize(ar);
        return;
    }
    // Loading replaces the fields rather than adding to them.
    DeleteFields();
    const DWORD_PTR count = ar.ReadCount();
    // Each stored field takes at least 9 bytes, so a count above the bytes left divided by 9
    // cannot be real. With 90 bytes left, at most 10 fields pass. The check throws before anything
    // is allocated.
    if (count > ar.GetBytesLeft() / frd::kMinStoredFieldSize)
        ar.ThrowException(CArchiveException::badIndex);
    for (DWORD_PTR i = 0; i < count; ++i) {
        auto* field = new VReportData;
        // The field is added before it reads itself, so one whose reading throws is still in the
        // array and gets deleted with the others.
        m_fields.Add(field);
        field->Serialize(ar);
    }
}

// ---- the run

BOOL VFullReport::Run(LPCTSTR fileName)
{
    // The count is kept for the run. With no fields or no document, code 900 is thrown before
    // VReport::Run opens the output.
    m_nFieldCount = GetFieldCount();
    if (m_nFieldCount == 0 || !m_pDocument)
        throw VReportException(codeNoFields, 0);
    m_wColumn = 0;
    return VReport::Run(fileName);
}

int VFullReport::NewLine(int lines)
{
    // HTML shows no line break from the text alone, so an explicit "<BR>" goes first.
    if (IsHtmlOutput())
        Write("<BR>");
    // The column VReport::NewLine returns becomes the start column for the next write.
    m_wColumn = (WORD)VReport::NewLine(lines);
    return m_wColumn;
}

VColumnReport* VFullReport::GetSubreport(WORD templateId)
{
    if (!m_pDocument)
        throw VReportException(codeNoSubreportDocument, templateId);
    // The template is looked up in the document's template list. A missing template and one that
    // is not a column report both end in a null and code 41.
    auto* subreport = dynamic_cast<VColumnReport*>(m_pDocument->GetReportTemplateList().FindReportById(templateId));
    if (!subreport)
        throw VReportException(codeNoSubreport, templateId);
    return subreport;
}

void VFullReport::AppendUnitName(CString& text, int unitKind) const
{
    text += " ";
    text += m_setup.GetUnitName(unitKind, FALSE);
}

// ---- the writers

void VFullReport::WriteAndCount(const CString& text, int length)
{
    // The length is passed separately because escaped HTML is longer than what shows. The column
    // counts visible characters only.
    Write(text);
    m_wColumn = (WORD)(m_wColumn + length);
}

BOOL VFullReport::WriteText(const CString& text, int width, BOOL colon)
{
    // Empty text writes nothing and gets no padding, so an empty label leaves no gap even when it
    // has a width.
    if (text.IsEmpty())
        return TRUE;
    const int length = text.CharCount();
    const BOOL html = IsHtmlOutput();
    // Only text output wraps; HTML leaves wrapping to the browser.
    if (!html && m_wColumn + length > m_wLineLength) {
        // The wrapping writer fills lines from the margin: a text that does not fit the rest of
        // this line starts on the next.
        if (m_wLineLength - m_wLeftMargin < kMinTextRoom)
            return FALSE;
        // A new line is started only when something already stands past the margin, so no blank
        // line appears.
        if (m_wColumn > m_wLeftMargin)
            NewLine(1);
        // Wrapped text gets no padding; the column becomes wherever WriteTextString ends.
        m_wColumn = (WORD)WriteTextString(text, 0, FALSE);
        if (colon)
            WriteAndCount(": ", 2);
        return TRUE;
    }
    WriteAndCount(html ? HtmlEscape(text) : text, length);
    // With a colon, the ": " counts within the width. For width 12 and "Distance" (8 chars) with a
    // colon, 8+2<12 gives a fill of 2, and the ": " brings it to 12. Without the colon, the fill
    // is 4.
    if ((colon && length + 2 < width) || (!colon && length < width)) {
        const int fill = width - length - (colon ? 2 : 0);
        m_wColumn = (WORD)(m_wColumn + fill);
        // When the padding would run past the line end, a new line replaces the spaces.
        if (m_wColumn > m_wLineLength)
            NewLine(1);
        else
            Write(html ? frd::Repeated("&nbsp;", fill) : CString(' ', fill));
    }
    if (colon)
        WriteAndCount(": ", 2);
    return TRUE;
}

BOOL VFullReport::WriteField(const VReportData& field, const CString& value)
{
    // The text of a static text field is its value, so it is not also written as a label. A
    // refused label refuses the whole field.
    if (field.GetId() != idStaticText && !field.IsFlagSet(VReportData::flagNoLeadingText) &&
        !WriteText(field.GetText(), field.GetTextWidth(), field.IsFlagSet(VReportData::flagColon)))
        return FALSE;
    const BOOL html = IsHtmlOutput();
    // Colour applies only in HTML and only for a nonzero colour that IsHtmlColorIndex accepts.
    const BOOL color = html && field.GetColor() != 0 && IsHtmlColorIndex(field.GetColor());
    const BOOL bold = html && field.IsFlagSet(VReportData::flagBold);
    const BOOL italic = html && field.IsFlagSet(VReportData::flagItalic);
    const BOOL underline = html && field.IsFlagSet(VReportData::flagUnderline);
    if (color)
        Write("<FONT COLOR=\"" + FormatHtmlColor(field.GetColor()) + "\">");
    if (bold)
        Write("<B>");
    if (italic)
        Write("<I>");
    if (underline)
        Write("<U>");
    if (!WriteText(value, field.GetValueWidth(), FALSE))
        return FALSE;
    // The tags close in the reverse order of opening, so the nesting stays valid.
    if (underline)
        Write("</U>");
    if (italic)
        Write("</I>");
    if (bold)
        Write("</B>");
    if (color)
        Write("</FONT>");
    if (field.IsFlagSet(VReportData::flagNewLine))
        NewLine(1);
    return TRUE;
}

BOOL VFullReport::WriteLeadingText(const VReportData& field)
{
    // A hidden label counts as written.
    return field.IsFlagSet(VReportData::flagNoLeadingText) ||
           WriteText(field.GetText(), field.GetTextWidth(), field.IsFlagSet(VReportData::flagColon));
}

int VFullReport::WriteTextField(const VReportData& field, const CString& text)
{
    const BOOL html = IsHtmlOutput();
    const BOOL color = html && field.GetColor() != 0 && IsHtmlColorIndex(field.GetColor());
    // Records whether WriteFontFace opened a font tag, so that exactly that tag is closed at the
    // end.
    BOOL fontTag = FALSE;
    if (html) {
        fontTag = WriteFontFace(FALSE);
        if (color)
            Write("<FONT COLOR=\"" + FormatHtmlColor(field.GetColor()) + "\">");
        if (field.IsFlagSet(VReportData::flagBold))
            Write("<B>");
        if (field.IsFlagSet(VReportData::flagItalic))
            Write("<I>");
        if (field.IsFlagSet(VReportData::flagUnderline))
            Write("<U>");
    }
    // Free text always starts on a new line, indented by 4.
    NewLine(1);
    const int column = WriteTextString(text, 4, TRUE);
    // On kNoTextRoom, or in HTML, the column is left as it was. The caller still receives the raw
    // result.
    if (column != kNoTextRoom && !html)
        m_wColumn = (WORD)column;
    if (html) {
        if (field.IsFlagSet(VReportData::flagUnderline))
            Write("</U>");
        if (field.IsFlagSet(VReportData::flagItalic))
            Write("</I>");
        if (field.IsFlagSet(VReportData::flagBold))
            Write("</B>");
        if (color)
            Write("</FONT>");
        if (fontTag)
            Write("</FONT>");
    }
    return column;
}

BOOL VFullReport::FillLine(char character)
{
    // HTML gets no fill lines; it still reports success.
    if (IsHtmlOutput())
        return TRUE;
    // The fill is written only when the column is short of the line end, but the new line always
    // follows.
    if (m_wColumn < m_wLineLength)
        Write(CString(character, m_wLineLength - m_wColumn));
    NewLine(1);
    return TRUE;
}

void VFullReport::WriteStandardValue(const VReportData& field, const CString& value, int failureCode)
{
    // Turns a refused value into an exception with the caller's code.
    if (!WriteField(field, value))
        throw VReportException(failureCode, 0);
}

// A temporary dated copy takes the record's revision data, id and creation date, so the date
// fields show when the record was created.
BOOL VFullReport::WriteStandardFieldOfUndated(const VBase& record, int index)
{
    VBaseDate dated;
    dated.CopyRevision(record);
    dated.SetID(record.GetID());
    dated.SetDate(record.GetCreated());
    return WriteStandardField(dated, index);
}

BOOL VFullReport::WriteStandardField(const VBaseDate& record, int index)
{
    const VReportData* field = GetField(index);
    // An index with no field throws code 50.
    if (!field)
        throw VReportException(codeFieldIndex, 0);
    const BOOL html = IsHtmlOutput();
    // The date part alone: the formats hold no time of day.
    const VDate date = record.GetDateTime().GetDate();
    switch (field->GetId()) {
    case idNewLine:
        NewLine(1);
        break;
    case idNewPage:
        // Text output only. The new page starts at column 0.
        if (!html) {
            NewPage();
            m_wColumn = 0;
        }
        break;
    case idDots:
        FillLine('.');
        break;
    case idRule:
        // HTML draws a rule; text output fills the line with dashes.
        if (html)
            Write("<HR>");
        else
            FillLine('-');
        break;
    case idEquals:
        FillLine('=');
        break;
    case idStars:
        FillLine('*');
        break;
    case idColons:
        FillLine(':');
        break;
    case idHashes:
        FillLine('#');
        break;
    case idPluses:
        FillLine('+');
        break;
    case idStaticText:
        WriteStandardValue(*field, field->GetText(), frd::codeStaticText);
        break;
    case idParagraph:
        if (html)
            Write("<P>");
        else
            NewLine(1);
        break;
    case idRecordId:
        WriteStandardValue(*field, FormatInt(record.GetID()), frd::codeRecordId);
        break;
    case idRevisionCount:
        WriteStandardValue(*field, FormatInt(record.GetRevisionCount()), frd::codeRevisionCount);
        break;
    case idUpdated:
        WriteStandardValue(*field, record.GetUpdated().Format(m_setup.GetDisplayDateFormat()), frd::codeUpdated);
        break;
    case idCreated:
        WriteStandardValue(*field, record.GetCreated().Format(m_setup.GetDisplayDateFormat()), frd::codeCreated);
        break;
    case idShortDate:
        WriteStandardValue(*field, date.Format(m_setup.GetDateFormatString()), frd::codeShortDate);
        break;
    case idLongDate:
        WriteStandardValue(*field, date.Format(m_setup.GetDisplayDateFormat()), frd::codeLongDate);
        break;
    case idWeek:
        WriteStandardValue(*field, FormatInt(GetWeekNumber(date)), frd::codeWeek);
        break;
    case idMonth:
        WriteStandardValue(*field, FormatInt(date.GetMonth()), frd::codeMonth);
        break;
    case idMonthName:
        WriteStandardValue(*field, date.Format("%B"), frd::codeMonthName);
        break;
    case idWeekdayName:
        WriteStandardValue(*field, frd::WeekdayName(date.GetDayOfWeek()), frd::codeWeekdayName);
        break;
    case idWeekday:
        WriteStandardValue(*field, FormatInt(date.GetDayOfWeek()), frd::codeWeekday);
        break;
    case idCounter:
        // The row is counted before the count is read, so the value includes this row.
        CountRow();
        WriteStandardValue(*field, FormatInt(GetRowCount()), frd::codeCounter);
        break;
    default:
        // Unknown ids are left for the derived report to write.
        return FALSE;
    }
    return TRUE;
}

// ---- the placement of a sub-report

WORD VFullReport::BeginSubreport(VReport& subreport, int lines, int siteId)
{
    const VReportSubdata* subdata = subreport.GetSubdata();
    // Placement needs the sub-report's placement record. Without one, codeMissingObject is thrown
    // with the site id and extra 1.
    if (!subdata)
        throw VReportException(VReportException::codeMissingObject, siteId, 1);
    // A partly written line is ended first, so the sub-report starts at the margin.
    if (m_wColumn > m_wLeftMargin)
        NewLine(1);
    if (subdata->IsFlagSet(VReportSubdata::flagBlankBefore))
        NewLine(1);
    // The needed lines are asked for before the leading text, so any page break NeedLines makes
    // falls before the text and not between it and the table.
    NeedLines(lines);
    const CString& text = subdata->GetLeadingText();
    if (!text.IsEmpty()) {
        const BOOL html = IsHtmlOutput();
        // Only the combined weekly (48) and daily (61) reports wrap the leading text in an HTML
        // heading.
        const BOOL heading = html && (m_nType == frd::kCombinedWeeklyType || m_nType == frd::kDailyType);
        int style = 0;
        if (subdata->IsFlagSet(VReportSubdata::flagHeaderStyle))
            style |= textFrame;
        if (subdata->IsFlagSet(VReportSubdata::flagHeaderGap))
            style |= textNewLine;
        if (heading)
            Write("<H2 CLASS=kiro>");
        WriteAlignedText(text, subdata->GetAlignment(), -1, style);
        // The table below is not part of the heading's alignment block.
        if (html)
            WriteAlignedText(CString(), alignLeft, -1, textCloseBlock);
        if (heading)
            Write("</H2>\n");
    }
    const WORD indent = subdata->GetIndent();
    // The margin widens by the indent. EndSubreport narrows it on success and RunSubreport on
    // failure, so the two must stay paired.
    m_wLeftMargin = (WORD)(m_wLeftMargin + indent);
    NewLine(1);
    return indent;
}

void VFullReport::EndSubreport(VReport& subreport, WORD indent)
{
    const VReportSubdata* subdata = subreport.GetSubdata();
    // The placement record is checked again here, since it may be null.
    if (subdata && subdata->IsFlagSet(VReportSubdata::flagBlankAfter))
        NewLine(1);
    m_wLeftMargin = (WORD)(m_wLeftMargin - indent);
    NewLine(1);
}

void VFullReport::WriteMessageLine(const CString& text)
{
    // In HTML a paragraph break sets the message apart from what came before.
    if (IsHtmlOutput())
        Write("<BR><P>");
    WriteTextString(text, 0, FALSE);
    NewLine(1);
}
