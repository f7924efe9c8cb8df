// The report template: the record every report, sub-report, template-tree sub-folder entry and
// the default template share. It holds the type, the flag word, the page layout, the HTML page
// settings, the notes, the remembered output files and the usage figures, and the state of one
// run. Derived classes add columns, fields, statistics or sub-report data and store them after
// this record.
#pragma once

#include "afx/CTime.h"
#include "afx/afx_coll.h"
#include "core/VBase.h"
#include "core/VSetup.h"
#include "report/engine/VHtmlBody.h"

class CKiroDoc;
class VReportSubdata;
class VRuleSetList;
class VSortCriteria;
class report_ostream;

typedef CArray<VSortCriteria, VSortCriteria&> VSortCriteriaArray;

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
        typeNone = 903,
    };
    static constexpr int kDefaultOutputFileCount = 6;
    static constexpr BYTE kDefaultPageEscape = 0x06;

    // No type, one escape byte 0x06, six empty output-file places.
    VReport();
    // The same with the type and no escape bytes: sub-folder entries and a new default template.
    explicit VReport(int type);
    // The settings without author, last-used time and output files; a fresh run state.
    VReport(const VReport& other);
    VReport& operator=(const VReport&) = delete;
    ~VReport() override = default;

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

    // A new template takes the page layout, flags and escape bytes of the default template, and
    // its HTML settings when the flags say HTML.
    void CopyDefaults(const VReport& defaults);

    // ---- virtual operations, in this order after the inherited ones
    // The stored settings but the type, the last-used time and the output files. Derived
    // classes call it first.
    virtual void CopyFrom(const VReport& other);
    // The run cycle adds its operations (page header .. Run) here.

    // A record of a kind, or a catalogue object, maintenance type, account class or select group,
    // was deleted: a template that keeps its id drops it and answers TRUE.
    virtual BOOL OnDeleteRecords(int kind, WORD id) { return FALSE; }
    virtual BOOL OnDeleteObject(int kind, WORD id) { return FALSE; }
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
    CKiroDoc* m_pDocument = nullptr;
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

private:
    void SerializeCurrentLayout(CArchive& ar, WORD revision);
    void LoadOlderLayout(CArchive& ar, WORD revision);
    void SerializeTypeAndFlags(CArchive& ar);
    void SerializeOwnUnits(CArchive& ar);
    void SerializeGroupAndLayout(CArchive& ar);
    // The escape bytes and the HTML body, as the flags ask.
    void SerializePageFormat(CArchive& ar, BOOL hasEscape);
    BOOL StoresPageEscape() const;
};
