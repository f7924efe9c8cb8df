// Shared set-up of the document tests: the core test environment (fixed clock, strings, recorded
// message boxes), the program's window resources, recorded help calls, database bytes in memory
// and a database with a record in every list.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "document/CKiroDoc.h"
#include "res/ui/KiroUiResources.h"
#include "tests/core/core_test_support.h"
#include "tests/support/file_size_limit.h"
#include "win/win_shell.h"

namespace doc_test {

using core_test::ShownBoxes;
using ::FileSizeLimit;

class DocumentTest : public core_test::CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        KiroLoadUiResources();
        AfxSetHelpSink([this](UINT command, DWORD_PTR data) { m_help.emplace_back(command, data); });
    }
    void TearDown() override
    {
        AfxSetHelpSink(nullptr);
        CoreTest::TearDown();
    }

    std::vector<std::pair<UINT, DWORD_PTR>> m_help;
};

// What write(ar) stores in an archive of the current revision, as bytes.
inline std::vector<BYTE> StoredWith(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        VRevisionLevel carrier(VRevisionLevel::CurrentRevision);
        carrier.Attach(ar);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

template <class T>
std::vector<BYTE> Stored(T& object)
{
    return StoredWith([&](CArchive& ar) { object.Serialize(ar); });
}

// A catalogue list as files before revision 154 stored it: its catalogue part had no
// priority-order byte yet.
template <class List>
std::vector<BYTE> CatalogueBefore154(List& list)
{
    std::vector<BYTE> bytes = Stored(list);
    size_t catalogueBytes = StoredWith([&](CArchive& ar) { list.VKiroObjectList::Serialize(ar); }).size();
    bytes.erase(bytes.begin() + (std::ptrdiff_t)catalogueBytes - 1);
    return bytes;
}

// The database file a document writes, as bytes.
inline std::vector<BYTE> SaveToBytes(CKiroDoc& doc) { return Stored(doc); }

// Reads database bytes into the document; what Serialize throws goes to the caller.
inline void LoadFromBytes(CKiroDoc& doc, const std::vector<BYTE>& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    VRevisionLevel carrier(VRevisionLevel::CurrentRevision);
    carrier.Attach(ar);
    doc.Serialize(ar);
    ar.Close();
}

inline void WriteBytes(const std::string& path, const std::vector<BYTE>& bytes)
{
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), (UINT)bytes.size());
    file.Close();
}

// With KIRO_FUZZ_SEED_DIR set, the file a test built joins the seed corpus of a fuzz target
// (scripts/fuzz.sh --seeds writes them into tools/fuzz/corpus/<target>/<name>).
inline void WriteFuzzSeed(const char* target, const char* name, const std::vector<BYTE>& bytes)
{
    const char* folder = std::getenv("KIRO_FUZZ_SEED_DIR");
    if (!folder || !*folder)
        return;
    std::string path = std::string(folder) + "/" + target;
    std::filesystem::create_directories(path);
    WriteBytes(path + "/" + name, bytes);
}

inline std::vector<BYTE> ReadBytes(const std::string& path)
{
    std::string text = core_test::ReadFile(path);
    return std::vector<BYTE>(text.begin(), text.end());
}

// The first template of the list of the type, and with the name when one is given.
inline VReport* TemplateOf(const VReportList& list, int type, const char* name = nullptr)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(list.GetNext(pos));
        if (report->GetReportType() == type && (!name || report->GetName() == name))
            return report;
    }
    return nullptr;
}

// Puts one record (or value) into every list and store of the document and the personal
// information, so that every stored class but the document information appears in its file
// (that one gains an open period each time it is read).
void FillEveryList(CKiroDoc& doc);

} // namespace doc_test
