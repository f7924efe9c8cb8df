// The group report (type 901, "Group report"): a batch of the document's templates run one after
// the other, each into its own file, with an HTML index of them when template flag 1 asks.
//
//     Run:              the chosen templates selected for the run (the user's marks given back),
//                       the index head, each template by its runner, a row per run, the index end
//     RunTemplate:      the document's own report run (its boxes, log lines and viewer)
//     RunEntryTemplate: the template's sport marked as its select group says, then RunTemplate
//     RunUsageTemplate: the sports of the mask keep their marks around RunTemplate
#pragma once

#include "afx/afx_coll.h"
#include "report/engine/VReport.h"

class CKiroDoc;

class VGroupReport : public VReport {
    DECLARE_SERIAL(VGroupReport)
public:
    static constexpr int kType = typeGroup;
    // The group's own failures: (codeGroup, id) and (codeMissingObject, id).
    static constexpr int codeGroup = 27000;
    enum GroupFailure : int { noSport = 1, badPattern = 2 };
    enum MissingObject : int { missingUsageDocument = 27000, missingDocument = 27001, notATemplate = 27002 };
    // The index colours when the profile names none.
    static constexpr int kHeaderColor = 0xFFFFFF;
    static constexpr int kOddRowColor = 0xCCFFCC;
    static constexpr int kEvenRowColor = 0x80C080;

    VGroupReport();
    VGroupReport(const VGroupReport& other);
    ~VGroupReport() override = default;

    // ---- stored settings
    CWordArray& GetTemplateIds() { return m_templateIds; }
    BOOL IsUseLastFilename() const { return m_bUseLastFilename != 0; }
    void SetUseLastFilename(BOOL on) { m_bUseLastFilename = on ? 1 : 0; }
    const CString& GetFilePattern() const { return m_strFilePattern; }
    void SetFilePattern(LPCTSTR pattern) { m_strFilePattern = pattern; }
    BOOL IsStopOnError() const { return m_bStopOnError != 0; }
    void SetStopOnError(BOOL on) { m_bStopOnError = on ? 1 : 0; }
    BOOL IsRelativeLinks() const { return m_bRelativeLinks != 0; }
    void SetRelativeLinks(BOOL on) { m_bRelativeLinks = on ? 1 : 0; }
    BOOL IsMasterDirectory() const { return m_bMasterDirectory != 0; }
    void SetMasterDirectory(BOOL on) { m_bMasterDirectory = on ? 1 : 0; }

    // Drops the first occurrence of the id; TRUE when found.
    BOOL RemoveTemplate(WORD templateId);
    // The ids that name a template (non-zero).
    int CountTemplates() const;
    // The link to the report file as the index file sees it.
    CString MakeLink(const CString& target) const;

    void CopyFrom(const VReport& other) override;
    // The index file name (used when flag 1 asks for an index). FALSE at once while this group
    // is already running (a group naming itself, or two naming each other).
    BOOL Run(LPCTSTR fileName) override;
    // The ids name templates of another database after an import.
    void ClearObjectRefs() override { m_templateIds.RemoveAll(); }
    // The report part, the ids, the options; the link and folder options from revision 141 on.
    void Serialize(CArchive& ar) override;

private:
    BOOL RunTemplate(VReport& report, const CString& file, BOOL view);
    BOOL RunEntryTemplate(VReport& report, const CString& file);
    BOOL RunUsageTemplate(VReport& report, const CString& file, WORD sportMask);
    // The runner of the template's type; FALSE for a type a group does not run.
    BOOL RunByType(VReport& report, const CString& file);
    CString FileNameOf(const VReport& report, int number, const CString& directory);
    void WriteIndexHead();
    void WriteIndexRow(const VReport& report, int number, const CString& file, BOOL ok);

    CWordArray m_templateIds;
    BYTE m_bUseLastFilename = 1;
    CString m_strFilePattern;
    BYTE m_bStopOnError = 0;
    BYTE m_bRelativeLinks = 0;
    BYTE m_bMasterDirectory = 0;
    // ---- during a run
    CKiroDoc* m_pKiroDoc = nullptr;
    CString m_strIndexPath;
    BOOL m_bRunning = FALSE;
};
