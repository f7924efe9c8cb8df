// Helpers of the report engine tests: loading under a revision with a check that every byte was
// read, the cause of a refused load, and the stored forms of the template record built by hand
// from the layouts of the file revisions.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "report/engine/VReport.h"
#include "tests/log/diary_test_support.h"

namespace report_test {

using namespace diary_test;

// Loads the object from the bytes of a file of the revision; every byte must be read.
template <class T>
void LoadAll(T& object, const std::vector<BYTE>& bytes, WORD revision)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    VRevisionLevel level(revision);
    level.Attach(ar);
    object.Serialize(ar);
    EXPECT_EQ(ar.GetBytesLeft(), 0u) << "revision " << revision;
    ar.Close();
}

// The cause of the archive exception that refuses the bytes, or -1 when they load.
template <class T>
int RefusalCause(T& object, const std::vector<BYTE>& bytes, WORD revision = VRevisionLevel::CurrentRevision)
{
    try {
        LoadBytes(object, bytes, revision);
        return -1;
    } catch (CArchiveException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
}

inline ByteWriter& PutStrings(ByteWriter& bytes, const CStringArray& strings)
{
    bytes.Put<WORD>((WORD)strings.GetSize());
    for (INT_PTR i = 0; i < strings.GetSize(); ++i)
        bytes.PutString(strings[i].GetString());
    return bytes;
}

// The HTML body: colours, picture, fixed switch and, from revision 101 on, the fonts.
inline ByteWriter& PutHtmlBody(ByteWriter& bytes, const VHtmlBody& body, WORD revision)
{
    bytes.Put<int>(body.GetTextColor()).Put<int>(body.GetBackgroundColor());
    bytes.PutString(body.GetBackgroundPicture().GetString()).Put<BYTE>((BYTE)body.IsBackgroundFixed());
    if (revision < 101)
        return bytes;
    bytes.Put<WORD>((WORD)body.GetFonts().GetSize());
    for (INT_PTR i = 0; i < body.GetFonts().GetSize(); ++i)
        bytes.PutString(body.GetFonts()[i].GetFace().GetString()).Put<BYTE>(body.GetFonts()[i].GetKind());
    return bytes;
}

inline ByteWriter& PutNamedPart(ByteWriter& bytes, const VBaseName& record)
{
    bytes.Put<int>(record.GetCreated().GetJulianDay()).Put<int>(record.GetUpdated().GetJulianDay());
    bytes.Put<int>(record.GetRevisionCount()).Put<WORD>(record.GetID()).Put<BYTE>((BYTE)record.IsSelected());
    return bytes.PutString(record.GetName().GetString());
}

inline WORD OwnUnitsOf(const VReport& report)
{
    WORD units = 0;
    for (int n = 0; n < 16; ++n)
        units |= (WORD)(report.IsOwnUnitMetric(n) << n);
    return units;
}

inline DWORD FlagsOf(const VReport& report)
{
    DWORD flags = 0;
    for (int bit = 0; bit < 32; ++bit)
        flags |= (DWORD)report.IsFlagSet(bit) << bit;
    return flags;
}

// The template record as a file of the revision holds it.
inline std::vector<BYTE> ReportBytes(const VReport& report, WORD revision)
{
    ByteWriter bytes;
    PutNamedPart(bytes, report);
    const bool ownUnits = report.IsFlagSet(VReport::flagOwnUnits);
    const bool html = report.IsFlagSet(VReport::flagHtml);
    const bool escape = (!html && !report.IsFlagSet(VReport::flagContinuous)) ||
                        report.GetReportType() == VReport::typeDefault;
    CStringArray files;
    for (int n = 0; n < report.GetOutputFileCount(); ++n) {
        CString name;
        report.GetOutputFile(n, name);
        files.Add(name);
    }
    auto putLayout = [&] {
        bytes.Put<WORD>(report.GetSelectGroup()).Put<WORD>(report.GetLinesPerPage()).Put<WORD>(report.GetTopMargin());
        bytes.Put<WORD>(report.GetLineLength()).Put<WORD>(report.GetLeftMargin());
    };
    auto putLastUsed = [&] {
        bytes.Put<int>(report.GetLastUsed().GetJulianDay()).Put<float>(report.GetLastUsed().GetTime());
    };
    auto putEscape = [&] {
        const CByteArray& escapeBytes = report.GetPageEscape();
        bytes.Put<WORD>((WORD)escapeBytes.GetSize());
        for (INT_PTR i = 0; i < escapeBytes.GetSize(); ++i)
            bytes.Put<BYTE>(escapeBytes[i]);
    };
    if (revision >= 130) {
        bytes.Put<WORD>((WORD)report.GetReportType()).Put<DWORD>(FlagsOf(report));
        if (report.IsFlagSet(VReport::flagSubFolder)) {
            bytes.Put<WORD>(report.GetFolderId()).Put<WORD>(report.GetSelectGroup());
            bytes.PutString(report.GetNotes().GetString());
            return bytes.Bytes();
        }
        PutStrings(bytes, files).Put<WORD>(report.GetFolderId());
        if (ownUnits)
            bytes.Put<WORD>(OwnUnitsOf(report));
        putLayout();
        bytes.PutString(report.GetAuthor().GetString());
        putLastUsed();
        bytes.PutString(report.GetNotes().GetString());
        if (revision >= 132)
            bytes.Put<DWORD>(report.GetUsageCount());
        if (escape)
            putEscape();
    } else {
        PutStrings(bytes, files);
        bytes.Put<WORD>((WORD)report.GetReportType()).Put<DWORD>(FlagsOf(report));
        if (ownUnits)
            bytes.Put<WORD>(OwnUnitsOf(report));
        bytes.PutString(report.GetNotes().GetString());
        putLayout();
        if (revision >= 101)
            bytes.PutString(report.GetAuthor().GetString());
        if (revision >= 113)
            putLastUsed();
        if (revision >= 101 && escape)
            putEscape();
    }
    if (html)
        PutHtmlBody(bytes, report.GetHtmlBody(), revision);
    return bytes.Bytes();
}

} // namespace report_test
