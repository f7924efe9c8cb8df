// The report template: the record every report, sub-report, template-tree sub-folder entry and
// the default template share. It holds the type, the flag word, the page layout, the HTML page
// settings, the notes, the remembered output files and the usage figures, and the state of one
// run. Derived classes add columns, fields, statistics or sub-report data and store them after
// this record.
//
// A run turns the template into one output file: paged text, continuous text, HTML or delimited
// text. Whoever starts a run (the document's report commands, the group report) binds the
// document, runs the template and, when the run fails, ends it with the abort switch;
// RunToFile does the three steps:
//
//     VReportException failure;
//     switch (report->RunToFile(document, path, failure)) {
//     case VReport::runDone:       // the file is complete: count it, view it when flag 1 asks
//     case VReport::runNotOpened:  // Run answered FALSE
//     case VReport::runFailed:     // failure holds code, id and extra; no file is left open
//     }
//
// The document is any object that implements VReportDocument (the program's document does).
//
// A report class overrides Run: it calls its base's Run first, writes its body when that answered
// TRUE (through NewLine, NeedLines and the writers below, every failure a thrown
// VReportException) and ends with Close(FALSE).
#pragma once

#include <initializer_list>

#include "afx/CTime.h"
#include "afx/afx_coll.h"
#include "core/VBase.h"
#include "core/VSetup.h"
#include "log/VEntrySortedList.h"
#include "report/engine/VHtmlBody.h"
#include "report/engine/VReportException.h"

class VReportDocument;
class VReportSubdata;
class VRuleSetList;
class report_ostream;

class VReport : public VBaseName {
    DECLARE_SERIAL(VReport)
public:
    // Bits of the flag word.
    enum Flag : int {
        flagAppend = 0,           // open the file for appending, without header and notes
        flagViewFile = 1,         // open the finished file for viewing
        flagHtml = 2,
        flagContinuous = 3,       // text without pages
        flagPageNumbers = 4,
        flagTemplateName = 5,     // in the header
        flagCreateTime = 6,       // in the header
        flagAscending = 7,
        flagNotes = 8,
        flagNotesBefore = 9,      // notes before the body, else after it
        flagNotesRules = 10,
        flagAllEntries = 11,
        flagAuthor = 12,          // in the header
        flagUnitsRow = 13,
        flagMinAvgMax = 14,
        flagOwnUnits = 15,
        flagColorRules = 16,
        flagSortCriteria = 17,
        flagSortInfo = 18,
        flagDatabaseName = 19,    // in the header
        flagHtmlInfo = 20,
        flagSubFolder = 21,       // a sub-folder of the template tree, not a report
        flagDelimited = 22,
        flagGenerationTime = 24,
    };
    enum OutputKind : int { outputPaged = 0, outputContinuous = 1, outputHtml = 2, outputDelimited = 3 };
    // Report type ids that the engine itself tells apart.
    enum ReportType : int {
        typeFitness = 15,
        typeGeneralMaintenance = 16,
        typeAccounting = 19,
        typeGeneralNote = 21,
        typeShortTraining = 31,
        typeTemplateReport = 56,
        typePathfinder = 58,
        typeReportCount = 62,      // report types are 0 .. typeReportCount - 1
        typeFirstSubreport = 500,
        typeLastSubreport = 527,
        typeDefault = 900,         // holds the settings new templates start with; never run
        typeGroup = 901,
        typeSortInfo = 902,        // the sort-information section written inside a report
        typeNone = 903,
    };
    // Alignments and flag bits of WriteAlignedText.
    enum Alignment : int { alignLeft = 0, alignCenter = 1, alignRight = 2 };
    enum TextFlag : int {
        textFrame = 0x0001,         // "** " before and " **" after (text output)
        textNewLine = 0x0002,       // NewLine(1) after the text (text output)
        textNewBlock = 0x1000,      // HTML: open an alignment block even when the alignment is unchanged
        textCloseBlock = 0x2000,    // HTML: only close the current block
    };
    // Results of RunToFile.
    enum RunResult : int { runDone = 0, runNotOpened = 1, runFailed = 2 };
    static constexpr int kDefaultOutputFileCount = 6;
    static constexpr BYTE kDefaultPageEscape = 0x06;
    // WriteTextString's answer when the line leaves fewer than kMinTextRoom columns for text.
    static constexpr int kNoTextRoom = 0xFFFF;
    static constexpr int kMinTextRoom = 40;

    // No type, one escape byte 0x06, six empty output-file places.
    VReport();
    // The same with the type and no escape bytes: sub-folder entries and a new default template.
    explicit VReport(int type);
    // The settings without author, last-used time and output files; a fresh run state.
    VReport(const VReport& other);
    VReport& operator=(const VReport&) = delete;
    // A run still open is ended (the file closed) after an error message.
    ~VReport() override;

    // ---- stored settings
    int GetReportType() const { return m_nType; }
    BOOL IsFlagSet(int bit) const { return (m_dwFlags >> bit) & 1; }
    void SetFlag(int bit, BOOL on);
    // Delimited, then continuous, then HTML, else paged text.
    int GetOutputKind() const;
    // Types below 500: the select group the report covers (0 none). Sub-report types: the
    // reference count.
    WORD GetSelectGroup() const { return m_wGroup; }
    void SetSelectGroup(WORD group) { m_wGroup = group; }
    WORD GetFolderId() const { return m_wFolderId; }
    void SetFolderId(WORD id) { m_wFolderId = id; }
    // The page layout the template editor offers; a stored layout outside it is brought into it
    // when read, since a margin of thousands would pad every line of a run.
    struct XLayoutRange {
        WORD minimum;
        WORD maximum;
        WORD Clamp(WORD value) const { return value < minimum ? minimum : value > maximum ? maximum : value; }
    };
    static constexpr XLayoutRange kLinesPerPageRange{40, 999};
    static constexpr XLayoutRange kTopMarginRange{0, 9};
    static constexpr XLayoutRange kLineLengthRange{40, 256};
    static constexpr XLayoutRange kLeftMarginRange{0, 20};
    WORD GetLinesPerPage() const { return m_wLinesPerPage; }
    void SetLinesPerPage(WORD lines) { m_wLinesPerPage = lines; }
    WORD GetTopMargin() const { return m_wTopMargin; }
    void SetTopMargin(WORD lines) { m_wTopMargin = lines; }
    WORD GetLineLength() const { return m_wLineLength; }
    void SetLineLength(WORD length) { m_wLineLength = length; }
    WORD GetLeftMargin() const { return m_wLeftMargin; }
    void SetLeftMargin(WORD blanks) { m_wLeftMargin = blanks; }
    const CString& GetNotes() const { return m_strNotes; }
    void SetNotes(const CString& notes) { m_strNotes = notes; }
    const CString& GetAuthor() const { return m_strAuthor; }
    void SetAuthor(const CString& author) { m_strAuthor = author; }
    // No date until the first run.
    const VDateTime& GetLastUsed() const { return m_lastUsed; }
    DWORD GetUsageCount() const { return m_dwUsageCount; }
    VHtmlBody& GetHtmlBody() { return m_htmlBody; }
    const VHtmlBody& GetHtmlBody() const { return m_htmlBody; }
    CByteArray& GetPageEscape() { return m_pageEscape; }
    const CByteArray& GetPageEscape() const { return m_pageEscape; }
    // Unit selector n (0..6) of a run with flag 15: metric when bit n is set.
    BOOL IsOwnUnitMetric(int n) const { return (m_wOwnUnits >> n) & 1; }
    void SetOwnUnitMetric(int n, BOOL metric);

    // ---- sub-report reference count
    // The group word for types 500 and up, else 0.
    WORD GetRefCount() const;
    // Types below 500 keep their group word and answer 0. Counting down stops at 0.
    WORD AdjustRefCount(BOOL increment);

    // ---- type names
    // "Unknown report type" for an id outside the named ones.
    static LPCTSTR GetTypeNameById(int type);
    LPCTSTR GetTypeName() const { return GetTypeNameById(m_nType); }

    // ---- remembered output files, most recent first
    int GetOutputFileCount() const { return (int)m_outputFiles.GetSize(); }
    // Copies entry n; FALSE when it is empty. An index outside the list leaves the name alone
    // and gives FALSE.
    BOOL GetOutputFile(int n, CString& name) const;
    void PushOutputFile(const CString& name);
    // Empties every entry, keeping the size; returns the size.
    int ClearOutputFiles();
    // New entries are empty; entries beyond n are dropped.
    void SetOutputFileCount(int n);
    // Every entry whose folder (up to its last path separator) equals the old folder, ignoring
    // case, moves to the new one. Returns how many moved.
    int ReplaceOutputFolder(const CString& oldFolder, const CString& newFolder);
    BOOL IsOutputFileListChanged() const { return m_bOutputFilesChanged; }

    // The picture of the template in the editor's template tree.
    int GetImageIndex() const;

    // "%d" of the value: the text of counts, ids and numbers in cells and fields.
    static CString FormatInt(int value);

    // A new template takes the page layout, flags and escape bytes of the default template, and
    // its HTML settings when the flags say HTML.
    void CopyDefaults(const VReport& defaults);

    // ---- a run
    // Binds the document, runs the template into the file and, when the run fails, ends it with
    // the abort switch and hands the failure back. Never throws a VReportException. A sub-report
    // template not attached to a parent fails at once (code 9), before any file is opened.
    int RunToFile(CObject* document, LPCTSTR path, VReportException& failure);
    // The run reports on the document, which must implement VReportDocument (else code 9, id 2),
    // and works on a copy of its settings, with the template's own units when flag 15 asks.
    void SetDocument(CObject* document);
    // Null outside a run.
    VReportDocument* GetDocument() const { return m_pDocument; }
    // The run's copy of the settings.
    VSetup& GetRunSetup() { return m_setup; }
    const CString& GetOutputFileName() const { return m_strOutputFile; }
    // Null while no file is open.
    report_ostream* GetStream() const { return m_pStream; }
    BOOL IsHtmlOutput() const { return GetOutputKind() == outputHtml; }
    BOOL IsPagedOutput() const { return GetOutputKind() == outputPaged; }
    // Rows or records the body wrote in this run.
    int GetRowCount() const { return m_nRowCount; }
    void CountRow() { ++m_nRowCount; }

    // ---- writing inside a parent's file (sub-reports and sections)
    // The template borrows the running parent's stream, document, settings and page layout, and
    // writes in the parent's output kind with its own colouring-rules flag. FALSE, and nothing
    // changes, when the template has a stream already, the parent has no open file, or the parent
    // is this template or another with the same id.
    BOOL AttachToParent(VReport& parent);
    // Lets go of the borrowed stream (closing the template's own HTML font tag) and takes back the
    // template's own flags. FALSE when the template writes into no parent's file.
    BOOL DetachFromParent();
    BOOL IsAttached() const { return m_bAttached; }
    // The type of the parent the template writes into; typeNone when it writes no parent's file.
    int GetParentType() const { return m_nParentType; }

    // ---- the writers. In text output each line is left-margin blanks, the text, and a line
    // end that NewLine writes; the HTML forms escape the text.
    // The left-margin blanks (none in HTML and delimited output); returns how many.
    int WriteLeftMargin();
    // One line: text output pads it to the width of the line (framed: inside "** " and " **");
    // returns its length, or NewLine's answer with textNewLine. HTML keeps the lines of one
    // alignment in one block, colours the text with a header colour 0..3 (-1: none); returns 0.
    int WriteAlignedText(const CString& text, int alignment, int headerColor, int flags);
    // Free text, word-wrapped with the indent (text output); returns the column after the text,
    // NewLine's answer with the new-line switch, 0 for an empty text and kNoTextRoom when the
    // line leaves fewer than 40 columns. More than 1000 lines end the run (code 10).
    int WriteTextString(const CString& text, int indent, BOOL newLine);
    // "key: value" lines of the summary block.
    void AddSummaryLine(const CString& line);
    // Writes the summary lines with their values aligned (an HTML table) and forgets them; returns
    // their number minus one. Delimited output writes none.
    int WriteSummary();
    // "Report notes:" and the template's notes, with rule lines when flag 10 asks.
    void WriteNotes();

    // ---- HTML
    // HTML output: the text with "&", "<", ">" and the characters outside ASCII as entities or
    // character references, and CR LF as one line end. A "<" that starts a plain link (<A HREF=
    // one value>text</A>) copies the link unchanged. Other outputs: the text as it is.
    CString HtmlEscape(const CString& text) const;
    // Text for an attribute value or inside a link the program writes itself: markup characters
    // and the double quote as entities, characters outside ASCII as references.
    static CString HtmlAttributeText(const CString& text);
    // The font list of the wanted pitch (or the default list) as a FONT FACE tag; returns TRUE.
    BOOL WriteFontFace(BOOL fixed);
    // The colour index of header colour 0..3 on the page's background; -1 when the background is
    // a picture or "Options"/"HtmlColoredHeader" is 0.
    int GetHeaderColor(int header) const;
    // A small table, written by WriteTable: FALSE while one is pending or for no columns.
    BOOL BeginTable(int border, int columns, int widthPercent);
    // One width in percent per column.
    template <typename... Widths>
    BOOL SetTableColumnWidths(int first, Widths... more)
    {
        return SetTableColumnWidthList({first, (int)more...});
    }
    BOOL SetTableColumnWidthList(std::initializer_list<int> widths);
    // One cell per column: missing cells are empty, extra ones dropped. FALSE with no table.
    template <typename... Cells>
    BOOL AddTableRow(const CString& first, const CString& second, const Cells&... more)
    {
        return AddTableRowList({first, second, CString(more)...});
    }
    BOOL AddTableRowList(std::initializer_list<CString> cells);
    // The pending table, under a rule line when asked; FALSE when none is pending. A table
    // without rows stays pending.
    BOOL WriteTable(BOOL rule);

    // ---- virtual operations, in this order after the inherited ones
    // The stored settings but the type, the last-used time and the output files. Derived
    // classes call it first.
    virtual void CopyFrom(const VReport& other);
    // Paged text: the escape bytes, the top margin and, with flag 4, the name and page number.
    virtual void WritePageHeader();
    // HTML: a rule line. Otherwise the next page and its header.
    virtual void NewPage();
    // Ends the line (n line ends, or a new page when the page is full) and writes the left
    // margin of the next one; returns the margin.
    virtual int NewLine(int lines);
    // Paged text: a new page unless n more lines fit; returns 1 for a new page, else 0.
    virtual int NeedLines(int lines);
    // "No <kind> entries found."; the new-line switch as WriteTextString's.
    virtual int WriteNoEntries(LPCTSTR kind, BOOL newLine);
    // Opens the output file (appending with flag 0) and writes the HTML head, the header and
    // the notes that stand before the body. Throws on a failure.
    virtual BOOL Open();
    // Writes the end of the file (not when aborting: the notes after the body; in a data file
    // neither notes nor the generator time), closes the file and deletes the stream. A stream
    // that failed (a full disk) gives code 6 after the file is closed. With the abort switch it
    // never throws. A borrowed stream stays open.
    virtual BOOL Close(BOOL abort);
    // The framed header: program, report type, database, time, author and template lines as the
    // flags ask.
    virtual void WriteHeader();
    // The start of every run: opens the file, remembers its name and counts the use; TRUE when
    // the file was opened.
    virtual BOOL Run(LPCTSTR fileName);

    // A record of a kind, or a catalogue object, maintenance type, account class or select group,
    // was deleted: a template that keeps its id drops it and answers TRUE. Beside the catalogue's
    // object types, OnDeleteObject hears of maintenance types and account classes by these kinds.
    static constexpr int kDeletedMaintTypes = 100;
    static constexpr int kDeletedAccountClasses = 101;
    virtual BOOL OnDeleteRecords(int kind, WORD id) { return FALSE; }
    virtual BOOL OnDeleteObject(int kind, WORD id) { return FALSE; }
    // A select group of diary records of the kind (VReportList::GroupKind 0 to 3) was deleted.
    virtual BOOL OnDeleteDiaryGroup(int kind, WORD id) { return FALSE; }
    // How often the template's own settings, besides its group word, name the select group of
    // the kind (VReportList::GroupKind; 4 training entries): the places the deletion calls above
    // clear, so that a group counted as in use is one that deleting it changes.
    virtual int CountGroupRefs(int kind, WORD id) const { return 0; }
    // Forgets every stored record and object id (templates read from a template file).
    virtual void ClearObjectRefs() {}
    virtual BOOL IsFullReport() const { return FALSE; }
    virtual int GetSportType() const { return 0; }
    // Columns of a column report, fields of a full report.
    virtual int GetColumnCount() const { return 0; }
    // The index of the column or field with the data id, -1 when none.
    virtual int FindById(int dataId) const { return -1; }
    virtual VRuleSetList* GetRuleSets() { return nullptr; }
    virtual VSortCriteriaArray* GetSortCriteria() { return nullptr; }
    virtual VReportSubdata* GetSubdata() { return nullptr; }
    virtual void SetSportType(int sport) {}

    void Serialize(CArchive& ar) override;

protected:
    // ---- stored
    VHtmlBody m_htmlBody;
    CByteArray m_pageEscape;
    CString m_strAuthor;
    WORD m_wOwnUnits = 0xFFFF;
    VDateTime m_lastUsed;
    DWORD m_dwUsageCount = 0;
    WORD m_wFolderId = 0;
    CStringArray m_outputFiles;
    WORD m_wGroup = 0;
    WORD m_wLinesPerPage = 80;
    WORD m_wTopMargin = 0;
    WORD m_wLineLength = 76;
    WORD m_wLeftMargin = 0;
    int m_nType = typeNone;
    DWORD m_dwFlags = (1u << flagContinuous) | (1u << flagAscending);
    CString m_strNotes;

    // ---- the state of one run, never stored
    CStringArray m_summaryLines;
    int m_nTableColumns = -1;    // the HTML table builder; -1: no table pending
    int m_nTableBorder = 0;
    int m_nTableWidth = 0;       // percent
    CStringArray m_tableCells;
    CWordArray m_tableColumnWidths;
    VReportDocument* m_pDocument = nullptr;
    int m_nParentType = typeNone;
    VSetup m_setup;
    CString m_strOutputFile;
    report_ostream* m_pStream = nullptr;
    int m_bAttached = 0;
    int m_bOutputFilesChanged = 0;
    int m_bFontTagOpen = 0;
    int m_bRememberOutputFile = 1;
    int m_nRowCount = 0;
    CTime m_startTime;
    DWORD m_dwOwnFlags = 0;      // the stored flags while attached to a parent
    // While set, a full page takes its line ends instead of breaking: the writer of a page's top
    // (repeated headings) sets it, so that a page shorter than its top does not break forever.
    int m_bHoldPageBreaks = 0;

    // Writes the text to the output file as it is (nothing without one).
    void Write(const CString& text);
    void Write(LPCTSTR text);

private:
    // The HTML forms of the writers.
    int WriteHtmlAlignedText(const CString& text, int alignment, int headerColor, int flags);
    int WriteHtmlTextString(const CString& text, int indent, BOOL newLine);
    int WriteHtmlSummary();
    // The characters before the first ':' of a summary line; -1 when it has none.
    static int SummaryKeyWidth(const CString& line);
    void WriteHtmlHead();
    void WriteHtmlEnd();
    // The lines of free text, wrapped to the width, each but the first after NewLine(1);
    // returns the characters on the last line.
    int WriteWrappedText(const CString& text, int width);
    void WriteRuleLine();
    void WriteGenerationTime();
    // The stream of a failed run, or of a stream that is not open, is gone: no file stays open.
    void DeleteStream();
    void ShowLoggedMessage(int level, UINT stringId, LPCTSTR text, UINT boxType);

    void SerializeCurrentLayout(CArchive& ar, WORD revision);
    void LoadOlderLayout(CArchive& ar, WORD revision);
    void SerializeTypeAndFlags(CArchive& ar);
    void SerializeOwnUnits(CArchive& ar);
    void SerializeGroupAndLayout(CArchive& ar);
    // The escape bytes and the HTML body, as the flags ask.
    void SerializePageFormat(CArchive& ar, BOOL hasEscape);
    BOOL StoresPageEscape() const;
};
