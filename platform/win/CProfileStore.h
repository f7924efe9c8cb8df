// The per-user profile (the registry key HKCU\Software\<company>\<program> of the Windows
// program): one INI file $XDG_CONFIG_HOME/<company>/<program>.ini. The application object's
// profile functions forward here.
//
// Section and key names are looked up case-insensitively, as registry names were. Values are
// plain text (a comma stays a comma); integers are decimal and kept to 32 bits, so -1 and
// 4294967295 read the same, as a registry DWORD did. Every write goes to the file at once,
// through a temporary file renamed over the old one, so a failed write leaves the old file.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "afx/CString.h"

class CProfileStore {
public:
    // Company "Tavo" and the program file's name until the application sets its own; the
    // store is the same before and after SetRegistryKey.
    CProfileStore();

    void SetRegistryKey(LPCTSTR company);
    void SetProgramName(LPCTSTR program);
    // Test seam: an explicit file in place of the one in the configuration folder; null or
    // empty goes back to that one.
    void SetFilePath(LPCTSTR path);
    CString GetFilePath() const;

    // A missing key, an empty value or one without digits gives the default.
    UINT GetProfileInt(LPCTSTR section, LPCTSTR key, int defaultValue);
    CString GetProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue = nullptr);
    // As the class library: a null value removes the key, a null key removes the section.
    // FALSE when a name cannot be stored or the file cannot be written.
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR key, int value);
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value);

private:
    struct Entry {
        CString key;
        std::string folded;   // case-folded key for the lookup
        CString value;
    };
    struct Section {
        CString name;
        std::string folded;
        std::vector<Entry> entries;
    };
    // What identifies the file's contents on disk; a write renames a new file in, so any
    // change shows in one of these.
    struct FileStamp {
        bool exists = false;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };

    void Refresh();
    bool Save();
    Section* FindSection(LPCTSTR name);
    Entry* FindEntry(LPCTSTR section, LPCTSTR key);
    static Entry* FindKey(Section& section, LPCTSTR key);
    static FileStamp StampOf(const CString& path);
    void Parse(const CString& text);
    std::string Serialize() const;

    CString m_company;
    CString m_program;
    CString m_explicitPath;
    CString m_loadedPath;
    FileStamp m_loadedStamp;
    std::vector<Section> m_sections;
};

// The program's one profile store.
CProfileStore& AfxGetProfileStore();
