// What the sub-reports that list files outside the database share: each file is looked up on
// disk while the table is written, a name that is not absolute lying in the database's folder
// (as trail-section side files do), and shown with its dates, size and attributes.
#pragma once

#include "afx/CFile.h"
#include "report/engine/VSubreport.h"

class CKiroDoc;

// A file that a record names, as the disk shows it when the report writes.
class VReportedFile {
public:
    // A stored drive-letter name stays as it is and names no file here.
    VReportedFile(const CString& baseFolder, const CString& storedName);

    const CString& GetPath() const { return m_strPath; }
    BOOL IsFound() const { return m_bFound; }
    ULONGLONG GetSize() const { return m_status.m_size; }
    // The creation (else the modification) date in the format; "n/a" for a missing file.
    CString FormatDate(BOOL created, LPCTSTR format) const;
    // 'H' hidden, 'R' read-only, 'A' archive, in this order; "n/a" for a missing file.
    CString FormatAttributes() const;

private:
    CString m_strPath;
    BOOL m_bFound = FALSE;
    CFileStatus m_status;
};

class VSubReportFiles : public VSubreport<VColumnReport> {
protected:
    explicit VSubReportFiles(int type) : VSubreport(type) {}
    VSubReportFiles(const VSubReportFiles& other) : VSubreport(other) {}

    // The program's document that the run reports on (else code 9 with the id), whose folder
    // becomes the base folder of the run: the database file's, or for a database never saved
    // the home folder.
    CKiroDoc& TakeDocument(int missingDocumentId);
    VReportedFile LookUp(const CString& storedName) const { return VReportedFile(m_strBaseFolder, storedName); }
    // The date and attribute cells both tables show of a file; no cell for another column.
    VSubreportCell FileCell(int id, const VReportedFile& file, int dateCode, int attributesCode) const;

    const CString& GetBaseFolder() const { return m_strBaseFolder; }

private:
    CString m_strBaseFolder;   // for a run
};
