// Shared set-up of the core tests: a fixed "today", the program's strings, recorded message
// boxes, an abort that unwinds into the test, and archives in memory under a chosen revision.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "afx/CArchive.h"
#include "afx/CFile.h"
#include "afx/CTime.h"
#include "afx/afx_clock.h"
#include "afx/afx_msgbox.h"
#include "core/VRevisionLevel.h"
#include "win/CProfileStore.h"
#include "res/strings/KiroStrings.h"

namespace core_test {

// A fresh folder under the test temporary folder.
inline std::string TempFolder(const std::string& name)
{
    // CTest runs every test in a process of its own, side by side.
    std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("kiro_core_" + std::to_string(getpid()) + "_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

// Removes the folders this process made.
inline void RemoveTempFolders()
{
    std::string prefix = "kiro_core_" + std::to_string(getpid()) + "_";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(testing::TempDir(), ignored))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            std::filesystem::remove_all(entry.path(), ignored);
}

struct ShownBox {
    std::string text;
    std::string caption;
    UINT type;
};

// Boxes shown so far, and the answers the next boxes give (default button when empty).
inline std::vector<ShownBox>& ShownBoxes()
{
    static std::vector<ShownBox> boxes;
    return boxes;
}
inline std::deque<int>& BoxAnswers()
{
    static std::deque<int> answers;
    return answers;
}

inline int RecordBox(const char* text, const char* caption, UINT type, UINT)
{
    ShownBoxes().push_back({text, caption, type});
    if (BoxAnswers().empty())
        return AfxDefaultMessageBoxAnswer(type);
    int answer = BoxAnswers().front();
    BoxAnswers().pop_front();
    return answer;
}

// Thrown by the test abort handler, so that an ending internal error returns into the test.
struct ProgramAborted {};
[[noreturn]] inline void ThrowOnAbort() { throw ProgramAborted(); }

// A local moment as the fake clock's "now".
inline time_t LocalMoment(int year, int month, int day, int hour = 12, int minute = 0, int second = 0)
{
    return CTime(year, month, day, hour, minute, second).GetTime();
}

class CoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        KiroLoadStrings();
        AfxGetProfileStore().SetFilePath((TempFolder("profile") + "/profile.ini").c_str());
        AfxClockSetFake(LocalMoment(2018, 6, 21));
        ShownBoxes().clear();
        BoxAnswers().clear();
        m_previousBox = AfxSetMessageBoxHandler(RecordBox);
        m_previousAbort = AfxSetAbortHandler(ThrowOnAbort);
    }
    void TearDown() override
    {
        AfxSetMessageBoxHandler(m_previousBox);
        AfxSetAbortHandler(m_previousAbort);
        AfxClockReset();
        AfxGetProfileStore().SetFilePath(nullptr);
        RemoveTempFolders();
    }

private:
    AfxMessageBoxHandler m_previousBox = nullptr;
    AfxAbortHandler m_previousAbort = nullptr;
};

// The bytes an object writes through Serialize under the current revision.
template <class T>
std::vector<BYTE> StoreBytes(T& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        VRevisionLevel level(VRevisionLevel::CurrentRevision);
        level.Attach(ar);
        object.Serialize(ar);
        ar.Close();
    }
    return file.Detach();
}

// Loads the object from bytes written by a file of the given revision.
template <class T>
void LoadBytes(T& object, const std::vector<BYTE>& bytes, WORD revision = VRevisionLevel::CurrentRevision)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    VRevisionLevel level(revision);
    level.Attach(ar);
    object.Serialize(ar);
    ar.Close();
}

// Bytes written by hand, as a file of another revision holds them.
class ByteWriter {
public:
    template <class T>
    ByteWriter& Put(T value)
    {
        const BYTE* p = reinterpret_cast<const BYTE*>(&value);
        m_bytes.insert(m_bytes.end(), p, p + sizeof(T));
        return *this;
    }
    // A short 8-bit string as the archive writes it.
    ByteWriter& PutString(const std::string& text)
    {
        Put<BYTE>((BYTE)text.size());
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    ByteWriter& PutBytes(const std::vector<BYTE>& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};

inline std::string ReadFile(const std::string& path)
{
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead))
        return std::string();
    std::string text((size_t)file.GetLength(), '\0');
    text.resize(file.Read(text.data(), (UINT)text.size()));
    return text;
}

} // namespace core_test
