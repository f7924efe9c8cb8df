// The run cycle of a report template and its text output: binding the document, opening and
// closing the output file, the framed header, line and page accounting, notes, the summary block
// and word-wrapped free text. The HTML forms of the writers are in VReportHtml.cpp.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "afx/afx_msgbox.h"
#include "afx/afx_text.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VFormat.h"
#include "report/engine/ReportStringIds.h"
#include "report/engine/VReport.h"
#include "report/engine/VReportDocument.h"
#include "report/engine/report_ostream.h"
#include "report/engine/report_scope.h"

namespace report_run_detail {

// Free text wraps at one of these characters; a line is never shortened below kMinWrappedLine
// characters to find one.
constexpr char kBreakCharacters[] = "!\"),;.:- \n";
constexpr int kMinWrappedLine = 50;
// WriteWrappedText throws codeTextTooLong when a text would need a 1001st line.
constexpr int kMaxTextLines = 1000;
constexpr int kFrameWidth = 6;   // "** " and " **"
// SetDocument overrides selectors 0 to 6 of the setup's units when the template keeps its own
// units.
constexpr int kUnitSelectors = 7;

// The '\0' test is needed because strchr also finds the string's terminator, which would make a
// NUL a break character.
bool IsBreakCharacter(char c) { return c != '\0' && std::strchr(kBreakCharacters, c) != nullptr; }

CString Blanks(int count) { return CString(' ', count); }

// The byte offset of every character of the text, and the length at the end.
std::vector<int> CharacterOffsets(std::string_view text)
{
    // The closing entry lets offsets[i + 1] - offsets[i] give the byte length of every character,
    // the last one included, and the vector's size minus one give the character count.
    std::vector<int> offsets;
    for (size_t pos = 0; pos < text.size();) {
        offsets.push_back((int)pos);
        AfxNextCodePoint(text, pos);
    }
    offsets.push_back((int)text.size());
    return offsets;
}

} // namespace report_run_detail

namespace rrd = report_run_detail;

VReport::~VReport()
{
    // An attached report's stream belongs to its parent, so only a report that opened its own file
    // has anything to close here.
    if (!m_pStream || m_bAttached)
        return;
    ShowLoggedMessage(LOG_ERROR, IDS_ERROR_TEXT, "Destructing an open report", MB_OK | MB_ICONERROR);
    // A destructor must not throw, so Close's failures are caught here.
    try {
        Close(FALSE);
    } catch (const VReportException&) {
        // Close has closed the file and deleted the stream; the message above was the report.
    }
    // Close can throw while writing the notes or the HTML end, before reaching its own
    // DeleteStream; this call frees the stream in that case.
    DeleteStream();
}

void VReport::ShowLoggedMessage(int level, UINT stringId, LPCTSTR text, UINT boxType)
{
    // The same text goes to the log and to the message box.
    const CString message = KiroApp().LogResource(level, stringId, text);
    KiroApp().MessageBoxCaptioned(message, boxType);
}

void VReport::DeleteStream()
{
    // An attached stream is only forgotten, not deleted, because the parent still writes to it and
    // closes it.
    if (m_bAttached) {
        m_pStream = nullptr;
        return;
    }
    delete m_pStream;   // closes a file still open
    m_pStream = nullptr;
}

void VReport::Write(const CString& text)
{
    // Without a stream the text is dropped without any error.
    if (m_pStream)
        *m_pStream << text;
}

void VReport::Write(LPCTSTR text)
{
    if (m_pStream)
        *m_pStream << text;
}

// ---- the run cycle

int VReport::RunToFile(CObject* document, LPCTSTR path, VReportException& failure)
{
    // A sub-report writes only inside its parent's file: run on its own it would open a file of
    // its own and leave it open, and every full report naming it would then fail to attach.
    if (m_nType >= typeFirstSubreport && m_nType < typeDefault && !m_bAttached) {
        failure = VReportException(VReportException::codeMissingObject, VReportException::subreportWithoutParent, m_nType);
        return runFailed;
    }
    // On runDone the file stays open for the report's body and a later Close. Any exception,
    // including one from SetDocument, is stored in failure, and Close(TRUE) discards what is open
    // without throwing again.
    try {
        SetDocument(document);
        return Run(path) ? runDone : runNotOpened;
    } catch (const VReportException& e) {
        failure = e;
        Close(TRUE);
        return runFailed;
    }
}

void VReport::SetDocument(CObject* document)
{
    auto* reportDocument = dynamic_cast<VReportDocument*>(document);
    if (!reportDocument)
        throw VReportException(VReportException::codeMissingObject, VReportException::notADocument);
    m_pDocument = reportDocument;
    m_setup = reportDocument->GetSetup();
    // Each selector n takes its unit from IsOwnUnitMetric(n), so the template's own units replace
    // the document's for this run only.
    if (IsFlagSet(flagOwnUnits))
        for (int n = 0; n < rrd::kUnitSelectors; ++n)
            m_setup.SetUnit(n, (BYTE)IsOwnUnitMetric(n));
}

BOOL VReport::Run(LPCTSTR fileName)
{
    // WriteGenerationTime measures from this moment.
    m_startTime = CTime::GetCurrentTime();
    m_strOutputFile = fileName;
    if (!Open())
        return FALSE;
    // The output file is remembered and the usage counted only after Open has succeeded; a failed
    // open throws before these lines.
    if (m_bRememberOutputFile)
        PushOutputFile(m_strOutputFile);
    ++m_dwUsageCount;
    return TRUE;
}

BOOL VReport::Open()
{
    if (!m_pDocument) {
        ShowLoggedMessage(LOG_FATAL, IDS_ERROR_TEXT, "Database pointer is NULL", MB_OK | MB_ICONWARNING);
        throw VReportException(VReportException::codeMissingObject, VReportException::missingDocumentAtOpen);
    }
    // Types at or above typeDefault cannot be run, with typeGroup as the one exception.
    if (m_nType >= typeDefault && m_nType != typeGroup)
        throw VReportException(VReportException::codeNotRunnable, 0, m_nType);
    m_nRowCount = 0;
    if (!m_pStream) {
        m_pStream = new (std::nothrow) report_ostream;
        if (!m_pStream) {
            ShowLoggedMessage(LOG_FATAL, IDS_FAILED_TO_ALLOCATE, "report_ostream", MB_OK | MB_ICONERROR);
            throw VReportException(VReportException::codeNoStream, 0);
        }
    } else if (m_pStream->is_open()) {
        DeleteStream();
        throw VReportException(VReportException::codeAlreadyOpen, 0);
    }
    // In place, not through a temporary file: appending needs the file itself.
    const afx_ios::openmode mode = IsFlagSet(flagAppend) ? afx_ios::app : afx_ios::trunc;
    m_pStream->open(m_strOutputFile, afx_ios::out | mode);
    if (!m_pStream->is_open()) {
        DeleteStream();
        // Clearing the document makes a later Close take the no-stream path.
        m_pDocument = nullptr;
        throw VReportException(VReportException::codeOpenFailed, 0);
    }
    KiroApp().LogResource(LOG_INFORMATION, IDS_COMMAND_LOG, "Report opened", GetName());
    m_pStream->setf(afx_ios::left);
    if (IsHtmlOutput())
        WriteHtmlHead();
    // A file opened for appending already has its header, and a delimited data file never gets
    // one. Notes placed before the body follow the header and share its condition.
    if (!IsFlagSet(flagAppend) && GetOutputKind() != outputDelimited) {
        WriteHeader();
        if (IsFlagSet(flagNotes) && IsFlagSet(flagNotesBefore))
            WriteNotes();
    }
    m_lastUsed = VDateTime::Now();
    return TRUE;
}

BOOL VReport::Close(BOOL abort)
{
    m_pDocument = nullptr;
    // A summary that was never written is dropped with a single warning; delimited output drops it
    // without a warning, as WriteSummary does.
    if (m_summaryLines.GetSize() > 0 && GetOutputKind() != outputDelimited) {
        ShowLoggedMessage(LOG_WARNING, IDS_WARNING_TEXT, "Summary data not written", MB_OK | MB_ICONWARNING);
        m_summaryLines.RemoveAll();   // told once
    }
    if (!m_pStream) {
        if (abort)
            return TRUE;
        throw VReportException(VReportException::codeNotRunning, 0);
    }
    // An attached report leaves the stream open for its parent and keeps its pointer.
    if (m_bAttached) {
        // The parent owns the stream and closes it.
        return TRUE;
    }
    if (!m_pStream->is_open()) {
        // A stream that is no longer open reports a write failure if its fail state is set, and is
        // otherwise simply not open.
        const BOOL failed = m_pStream->fail();
        DeleteStream();
        if (abort)
            return TRUE;
        throw VReportException(failed ? VReportException::codeWriteFailed : VReportException::codeNotOpen, 0);
    }
    // A data file holds its heading line and rows only, as its header and notes before show.
    const BOOL data = GetOutputKind() == outputDelimited;
    // Notes after the body are left out on abort, but the generation time and the HTML end are
    // still written, so an aborted HTML file still ends properly.
    if (!abort && !data && IsFlagSet(flagNotes) && !IsFlagSet(flagNotesBefore))
        WriteNotes();
    if (!data && IsFlagSet(flagGenerationTime))
        WriteGenerationTime();
    if (IsHtmlOutput())
        WriteHtmlEnd();
    m_pStream->close();
    KiroApp().LogResource(LOG_INFORMATION, IDS_COMMAND_LOG, "Report closed", GetName());
    // The fail state is read after close, so an error while flushing also counts as a write
    // failure.
    const BOOL failed = m_pStream->fail();
    DeleteStream();
    if (failed && !abort)
        throw VReportException(VReportException::codeWriteFailed, 0);
    return TRUE;
}

void VReport::WriteGenerationTime()
{
    const CString elapsed = (CTime::GetCurrentTime() - m_startTime).Format("%H:%M:%S");
    if (IsHtmlOutput())
        Write("<HR>\n<H2 CLASS=kiro>Generator time: </H2>\n" + elapsed + "\n");
    else
        Write("\nGenerator time: " + elapsed + "\n");
}

// ---- the header

void VReport::WriteHeader()
{
    const CTime now = CTime::GetCurrentTime();
    if (!m_pDocument)
        throw VReportException(VReportException::codeMissingObject, VReportException::missingDocumentAtHeader);
    const BOOL html = IsHtmlOutput();
    // Each text line of the box is framed with "** " and " **" and ends with NewLine, which also
    // writes the left margin of the next line.
    const int framed = textFrame | textNewLine;
    CString rule;
    if (html) {
        Write("<FONT SIZE=\"5\">\n");
    } else {
        rule = CString('*', m_wLineLength - WriteLeftMargin());
        Write(rule);
        NewLine(1);
        // A framed blank line pads the top of the box; the matching one is at its bottom.
        WriteAlignedText(" ", alignCenter, -1, framed);
    }
    CString program;
    program.LoadString(IDS_PROGRAM_VERSION);
    WriteAlignedText(program + " Report Generator", alignCenter, 1, framed | textNewBlock);
    WriteAlignedText(GetTypeName(), alignCenter, 1, framed);
    if (IsFlagSet(flagDatabaseName))
        WriteAlignedText("Database: " + m_pDocument->GetDatabasePath(), alignCenter, 1, framed);
    if (IsFlagSet(flagCreateTime)) {
        const CString created = VDate(now).Format(m_setup.GetDisplayDateFormat()) + now.Format(" %H:%M:%S");
        WriteAlignedText("Report created " + created, alignCenter, 2, framed);
    }
    // The author line needs both the flag and a non-empty author.
    if (IsFlagSet(flagAuthor) && !m_strAuthor.IsEmpty())
        WriteAlignedText("Author: " + m_strAuthor, alignCenter, 2, framed);
    if (IsFlagSet(flagTemplateName))
        WriteAlignedText("Template: " + GetName(), alignCenter, 3, framed);
    if (html) {
        WriteAlignedText(CString(), alignLeft, -1, textCloseBlock);
        Write("</FONT><P><P>\n");
    } else {
        WriteAlignedText(" ", alignCenter, -1, framed);
        Write(rule);
        NewLine(2);
    }
}

// ---- lines and pages

int VReport::WriteLeftMargin()
{
    // The return value is the column after the margin: 0 where no margin is written.
    if (!m_pStream || IsHtmlOutput() || GetOutputKind() == outputDelimited)
        return 0;
    Write(rrd::Blanks(m_wLeftMargin));
    return m_wLeftMargin;
}

int VReport::NewLine(int lines)
{
    if (!m_pStream)
        return 0;
    // The lines are counted before the check, so the line that fills the page triggers the break.
    // With 60 lines per page and 59 counted, NewLine(1) reaches 60 and calls NewPage instead of
    // writing the line feed.
    m_pStream->AddLines(lines);
    if (!IsPagedOutput() || m_pStream->GetLineCount() < m_wLinesPerPage || m_bHoldPageBreaks) {
        for (int n = 0; n < lines; ++n)
            Write("\n");
    } else {
        NewPage();
    }
    // Every new line, and a new page too, starts with the left margin; the returned margin width
    // is the column the caller continues at.
    return WriteLeftMargin();
}

void VReport::NewPage()
{
    if (!m_pStream)
        return;
    if (IsHtmlOutput()) {
        // HTML has no page count or page header, only a rule.
        Write("<HR>\n");
        return;
    }
    m_pStream->NextPage();
    m_pStream->SetLineCount(0);
    WritePageHeader();
}

void VReport::WritePageHeader()
{
    if (!m_pStream)
        return;
    // The page escape's bytes are written exactly as stored, before the top margin.
    std::string escape(m_pageEscape.GetData(), m_pageEscape.GetData() + m_pageEscape.GetSize());
    Write(CString(std::move(escape)));
    m_pStream->SetLineCount(0);
    while (m_pStream->GetLineCount() < m_wTopMargin) {
        Write("\n");
        m_pStream->AddLines(1);
    }
    if (!IsFlagSet(flagPageNumbers))
        return;
    CString page;
    page.Format("Page %d", (int)m_pStream->GetPageNumber());
    WriteLeftMargin();
    // With width 70 and "Page 3" (6 characters), room is 64. An 80-character name becomes its
    // first 60 characters plus "...", and one blank separates it from the page number.
    const int width = m_wLineLength - m_wLeftMargin;
    const int room = width - page.CharCount();
    CString name = GetName();
    if (name.CharCount() > room)
        name = name.CharLeft(room - 4) + "...";
    Write(name + rrd::Blanks(width - name.CharCount() - page.CharCount()) + page + "\n\n");
    // The heading line and the blank line after it both count toward the page.
    m_pStream->AddLines(2);
}

int VReport::NeedLines(int lines)
{
    // Continuous text and HTML have no pages, and page breaks have no place in delimited data.
    if (!m_pStream || !IsPagedOutput())
        return 0;
    // The warning does not stop the call: a request larger than a page still starts a new page
    // when the current one has any lines.
    if (m_wLinesPerPage < lines)
        KiroApp().LogResource(LOG_WARNING, IDS_WARNING_TEXT, "Page size less than requested size");
    // With 60 lines per page and 55 used, a request for 5 lines fits, while 6 lines start a new
    // page and return 1.
    if (m_wLinesPerPage >= lines + m_pStream->GetLineCount())
        return 0;
    NewPage();
    return 1;
}

// ---- text

int VReport::WriteAlignedText(const CString& text, int alignment, int headerColor, int flags)
{
    if (IsHtmlOutput())
        return WriteHtmlAlignedText(text, alignment, headerColor, flags);
    const BOOL framed = (flags & textFrame) != 0;
    // The line is padded to the full width so the right frame lines up. With width 69 and a
    // 20-character centered text, 24 blanks go before it and 25 after.
    const int width = m_wLineLength - m_wLeftMargin - (framed ? rrd::kFrameWidth : 0);
    const int length = text.CharCount();
    int before = 0;
    if (alignment == alignCenter)
        before = std::max(0, (width - length) / 2);
    else if (alignment == alignRight)
        before = std::max(0, width - length);
    CString line = rrd::Blanks(before) + text + rrd::Blanks(width - before - length);
    if (framed)
        line = "** " + line + " **";
    Write(line);
    if (flags & textNewLine)
        return NewLine(1);
    // Without textNewLine the caller gets the characters written; with it, the column NewLine
    // returns.
    return line.CharCount();
}

int VReport::WriteTextString(const CString& text, int indent, BOOL newLine)
{
    if (IsHtmlOutput())
        return WriteHtmlTextString(text, indent, newLine);
    if (text.IsEmpty())
        return 0;
    // Too little room for wrapped text returns kNoTextRoom and writes nothing.
    if (m_wLineLength - (m_wLeftMargin + indent) < kMinTextRoom)
        return kNoTextRoom;
    int column;
    {
        // The raised margin makes each wrapped line's NewLine indent it as well. The indent blanks
        // are written only for the first line, after the margin the caller already wrote. The old
        // margin comes back when the block ends, so the closing NewLine starts at it.
        VReportScopedValue<WORD> margin(m_wLeftMargin, (WORD)(m_wLeftMargin + indent));
        Write(rrd::Blanks(indent));
        // The result is the column after the last wrapped line: the raised margin plus that line's
        // characters.
        column = m_wLeftMargin + WriteWrappedText(text, m_wLineLength - m_wLeftMargin);
    }
    return newLine ? NewLine(1) : column;
}

int VReport::WriteWrappedText(const CString& text, int width)
{
    const std::string_view bytes = text.view();
    const std::vector<int> offsets = rrd::CharacterOffsets(bytes);
    const int count = (int)offsets.size() - 1;
    const auto charAt = [&](int i) { return bytes[(size_t)offsets[(size_t)i]]; };
    int written = 0;
    int lines = 0;
    for (int p = 0; p < count;) {
        int taken = 0;
        // A line takes up to width characters and stops before a line feed.
        while (taken < width && p + taken < count && charAt(p + taken) != '\n')
            ++taken;
        // When text remains, the line backs up to a break character but keeps at least 50
        // characters, then takes that break character with it. With width 60, no line feed and a
        // blank at character 55, the first line is characters 0 to 55. With no break character
        // among characters 50 to 60, the line is cut at 50 in mid-word.
        if (p + taken < count) {
            while (!rrd::IsBreakCharacter(charAt(p + taken)) && taken > rrd::kMinWrappedLine)
                --taken;
            if (rrd::IsBreakCharacter(charAt(p + taken)))
                ++taken;
        }
        // The 1001st line writes the error message into the report itself, then throws.
        if (++lines > rrd::kMaxTextLines) {
            const CString message = KiroApp().LogResource(LOG_FATAL, IDS_FAILED_TO, "Format report text");
            InternalError("WriteTextString", message, TRUE);
            Write(message + "\n");
            throw VReportException(VReportException::codeTextTooLong, 0);
        }
        // Every line after the first starts with NewLine, which breaks pages and writes the
        // margin.
        if (lines > 1)
            NewLine(1);
        // A line end inside the text is one blank (none at the start of a line); so is a line
        // feed alone, which the stream would otherwise write as a line end of its own.
        std::string line;
        written = 0;
        const int end = p + taken;
        for (int i = p; i < end; ++i) {
            const char c = charAt(i);
            const bool lineEnd = c == '\n' || (c == '\r' && i + 1 < end && charAt(i + 1) == '\n');
            if (lineEnd && c == '\r')
                ++i;
            // Blanks and line ends are skipped at the start of each line. This also drops the
            // blank that a summary value keeps after its colon.
            if ((lineEnd || c == ' ') && written == 0)
                continue;
            const size_t start = (size_t)offsets[(size_t)i];
            if (lineEnd)
                line += ' ';
            else
                line.append(bytes.substr(start, (size_t)offsets[(size_t)i + 1] - start));
            ++written;
        }
        Write(CString(std::move(line)));
        p += taken;
    }
    // The return value is the number of characters of the last line only, because written is reset
    // for each line.
    return written;
}

int VReport::WriteNoEntries(LPCTSTR kind, BOOL newLine)
{
    CString text;
    text.Format("No %s entries found.", kind);
    if (IsHtmlOutput())
        return WriteTextString(text, 0, TRUE);
    // The "**** " prefix and the message are kept on the same page.
    NeedLines(1);
    WriteTextString("**** ", 0, FALSE);
    return WriteTextString(text, 0, newLine);
}

// ---- notes and summary

void VReport::WriteRuleLine()
{
    if (IsHtmlOutput())
        Write("<HR><P>");
    else
        Write(CString('*', m_wLineLength - m_wLeftMargin));
    NewLine(1);
}

// Notes before the body come first and are followed by the rule and a blank line. Notes after the
// body are preceded by a blank line and the rule. Either way, the notes are indented by 4.
void VReport::WriteNotes()
{
    const BOOL before = IsFlagSet(flagNotesBefore);
    const BOOL rules = IsFlagSet(flagNotesRules);
    const BOOL html = IsHtmlOutput();
    if (!before) {
        NewLine(1);
        if (rules)
            WriteRuleLine();
    }
    Write(html ? "<STRONG>Report notes:</STRONG>" : "Report notes:");
    NewLine(1);
    WriteTextString(m_strNotes, 4, TRUE);
    if (before) {
        if (rules)
            WriteRuleLine();
        NewLine(1);
    } else if (html) {
        Write("\n");
    }
}

void VReport::AddSummaryLine(const CString& line) { m_summaryLines.Add(line); }

int VReport::SummaryKeyWidth(const CString& line)
{
    const int colon = line.Find(':');
    // The result is the key's length in characters, or -1 without a colon: for "Total distance: 12
    // km" it is 14.
    return colon < 0 ? -1 : line.Left(colon).CharCount();
}

int VReport::WriteSummary()
{
    const int count = (int)m_summaryLines.GetSize();
    // The lines are cleared on every path, so Close finds none left to warn about.
    if (count == 0 || GetOutputKind() == outputDelimited) {
        m_summaryLines.RemoveAll();
        return 0;
    }
    if (IsHtmlOutput())
        return WriteHtmlSummary();
    int keyWidth = -1;
    for (int i = 0; i < count; ++i)
        keyWidth = std::max(keyWidth, SummaryKeyWidth(m_summaryLines[i]));
    for (int i = 0; i < count; ++i) {
        const CString& line = m_summaryLines[i];
        const int colon = line.Find(':');
        if (colon < 0) {
            WriteTextString(line, 0, FALSE);
        } else {
            const CString key = line.Left(colon);
            WriteTextString(key, 0, FALSE);
            // Keys are padded to the widest one so the colons line up. With the widest key at 14
            // characters, "Runs" gets 11 blanks and ": ", and its value starts 17 columns in, at
            // the margin plus keyWidth + 3 set below.
            Write(rrd::Blanks(keyWidth - key.CharCount() + 1) + ": ");
            // Wrapped lines of the value start under its first character.
            VReportScopedValue<WORD> margin(m_wLeftMargin, (WORD)(m_wLeftMargin + keyWidth + 3));
            WriteTextString(line.Mid(colon + 1), 0, FALSE);
        }
        NewLine(1);
    }
    m_summaryLines.RemoveAll();
    return count - 1;
}
