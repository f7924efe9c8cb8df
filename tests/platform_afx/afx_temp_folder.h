// Test helpers for the file and stream tests: a fresh folder under the test's temp dir that is
// removed with everything in it, and an environment variable set for one test.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

// Creates a unique folder under gtest's TempDir with mkdtemp and removes it, with all its
// contents, on destruction. Copying is deleted so that exactly one object removes each folder.
class AfxTempFolder {
public:
    AfxTempFolder()
    {
        std::string pattern = testing::TempDir() + "kiro_afx_XXXXXX";
        // mkdtemp fills in the XXXXXX of pattern in place, so pattern holds the folder's path
        // after the call. A failure is reported through EXPECT_NE rather than thrown.
        const char* made = ::mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        m_path = pattern;
    }
    ~AfxTempFolder()
    {
        // Owner permissions are added back first so that a test which made the folder read-only
        // does not stop its removal. Errors go into ignored so the destructor does not throw.
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    AfxTempFolder(const AfxTempFolder&) = delete;
    AfxTempFolder& operator=(const AfxTempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string Path(const std::string& name) const { return m_path + "/" + name; }

    void Write(const std::string& name, const std::string& bytes) const
    {
        // Any existing file of that name is truncated.
        std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
    // Names in the folder, for checking that no temporary file was left behind.
    int CountEntries() const
    {
        return (int)std::distance(std::filesystem::directory_iterator(m_path),
                                  std::filesystem::directory_iterator());
    }

private:
    std::string m_path;
};

// Sets the variable, or unsets it when value is null, and on destruction puts back the old value
// or removes the variable if it had none.
class AfxScopedEnv {
public:
    AfxScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = ::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~AfxScopedEnv()
    {
        if (m_old)
            ::setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    AfxScopedEnv(const AfxScopedEnv&) = delete;
    AfxScopedEnv& operator=(const AfxScopedEnv&) = delete;

private:
    std::string m_name;
    // Empty when the variable was unset at construction.
    std::optional<std::string> m_old;
};
