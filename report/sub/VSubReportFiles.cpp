/*
 * Looks up the files that records name on disk and turns what it finds into report cells. A
 * VReportedFile resolves a stored name against the run's base folder and reads the file's status
 * once, in its constructor. Its formatting methods show "n/a" when that lookup failed.
 * TakeDocument sets the base folder, so it has to run before any LookUp in a run.
 */
#include "report/sub/VSubReportFiles.h"

#include "document/CKiroDoc.h"
#include "report/entry/EntryReportSupport.h"
#include "win/win_folders.h"

VReportedFile::VReportedFile(const CString& baseFolder, const CString& storedName)
    : m_strPath(AfxPathResolve(baseFolder, storedName))
{
    // A path that is not rooted here (a drive letter) would otherwise be looked for in the
    // program's working folder.
    m_bFound = !m_strPath.IsEmpty() && m_strPath[0] == '/' && CFile::GetStatus(m_strPath, m_status);
}

CString VReportedFile::FormatDate(BOOL created, LPCTSTR format) const
{
    if (!m_bFound)
        return "n/a";
    return VDate(created ? m_status.m_ctime : m_status.m_mtime).Format(format);
}

CString VReportedFile::FormatAttributes() const
{
    if (!m_bFound)
        return "n/a";
    // A found file that has none of the three attributes gives an empty string, not "n/a".
    CString letters;
    if (m_status.m_attribute & CFile::hidden)
        letters += 'H';
    if (m_status.m_attribute & CFile::readOnly)
        letters += 'R';
    if (m_status.m_attribute & CFile::archive)
        letters += 'A';
    return letters;
}

CKiroDoc& VSubReportFiles::TakeDocument(int missingDocumentId)
{
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingDocumentId);
    m_strBaseFolder = AfxPathFolder(AfxPathNormalize(document.GetPathName()));
    // An unsaved database has no path name, so the folder comes out empty; the mapped drive root
    // is used in its place so that lookups still have a base.
    if (m_strBaseFolder.IsEmpty())
        m_strBaseFolder = AfxMapWindowsPath("C:\\");
    return document;
}

VSubreportCell VSubReportFiles::FileCell(int id, const VReportedFile& file, int dateCode, int attributesCode) const
{
    switch (id) {
    case 21:
        return {file.FormatDate(TRUE, m_setup.GetDisplayDateFormat()), dateCode};
    case 22:
        return {file.FormatDate(FALSE, m_setup.GetDisplayDateFormat()), dateCode};
    case 302:
        return {file.FormatAttributes(), attributesCode};
    default:
        return {};
    }
}
