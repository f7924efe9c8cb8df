/*
 * Keeps settings as named values in an INI-style text file in the user's configuration folder, one
 * file per company and program name, read and written through calls shaped like the registry
 * profile calls. Every read and write first calls Refresh, which parses the file again only when
 * the path or its stamp (inode, size, modification time) has changed. A write changes the parsed
 * sections in memory, then Save rewrites the whole file and records the new stamp, so the store
 * does not re-read its own write. Sections and keys match by case-folded name. Names that would
 * not read back are refused, and values are quoted where needed.
 */
#include "win/CProfileStore.h"

#include <sys/stat.h>

#include <filesystem>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include "afx/afx_text.h"
#include "win/win_folders.h"

namespace profile_store_detail {

constexpr const char* kDefaultCompany = "Tavo";

// A null name folds to the empty string; folding through QString makes "View" and "VIEW" find the
// same section or key.
std::string Fold(LPCTSTR name)
{
    return QString::fromUtf8(name ? name : "").toCaseFolded().toUtf8().toStdString();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are trimmed, so " a b\t" gives "a b".
CString TrimBlanks(std::string_view text)
{
    size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return CString(text.substr(first, last - first));
}

// Line breaks count as control characters, so a name or value holding one never spans two lines as
// written.
bool HasControlChar(std::string_view text)
{
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F)
            return true;
    return false;
}

// A name that reads back as written: no line breaks, no blanks at the ends, and nothing the
// file's own syntax would take for something else.
bool IsStorableName(LPCTSTR name, LPCSTR forbidden)
{
    std::string_view text(name);
    return !text.empty() && !HasControlChar(text) && !IsBlank(text.front()) && !IsBlank(text.back()) &&
           text.find_first_of(forbidden) == std::string_view::npos;
}

bool IsStorableSection(LPCTSTR name) { return name && IsStorableName(name, ""); }

// Parse would split a key at its first '=', read a leading '[' as a header and a leading ';' or
// '#' as a comment. A section name may hold ']' because Parse takes the last ']' of the header
// line.
bool IsStorableKey(LPCTSTR name) { return name && IsStorableName(name, "=[") && name[0] != ';' && name[0] != '#'; }

// Values are written as they are unless they would not read back that way (blanks at the
// ends, line breaks, a leading quote): those are written in quotes with backslash escapes.
bool NeedsQuotes(const CString& value)
{
    // An empty value is written bare; " x" is written as "\" x\"", because DecodeValue trims
    // unquoted blanks.
    std::string_view text = value.view();
    return !text.empty() && (IsBlank(text.front()) || IsBlank(text.back()) || text.front() == '"' || HasControlChar(text));
}

std::string QuoteValue(const CString& value)
{
    std::string out = "\"";
    for (char c : value.view()) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

CString UnquoteValue(std::string_view text)
{
    std::string out;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 2 < text.size()) {
            char next = text[++i];
            c = next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
        }
        out += c;
    }
    return CString(std::move(out));
}

CString DecodeValue(std::string_view raw)
{
    // The raw text is trimmed before the quote check, so unquoted blanks at either end are lost.
    CString text = TrimBlanks(raw);
    std::string_view v = text.view();
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
        return UnquoteValue(v);
    return text;
}

// Decimal with an optional sign, taken modulo 2^32 as a registry DWORD holds it.
bool ParseDword(LPCTSTR text, UINT& value)
{
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    if (!AfxIsDigit((unsigned char)*p))
        return false;
    UINT v = 0;
    for (; AfxIsDigit((unsigned char)*p); ++p)
        v = v * 10u + (UINT)(*p - '0');
    value = negative ? 0u - v : v;
    return true;
}

// Company and program name become folder and file names; keep them one path segment.
CString PathSegment(const CString& name)
{
    // For example "a/b" becomes "a_b", and "..", "." or an empty name becomes "_".
    CString segment(name);
    segment.Replace('/', '_');
    segment.Replace('\\', '_');
    return segment.IsEmpty() || segment == "." || segment == ".." ? CString("_") : segment;
}

CString ProgramFileName()
{
    CString path = AfxGetProgramPath();
    std::string name = std::filesystem::path(path.str()).filename().string();
    return name.empty() ? CString("kiro32") : CString(name);
}

} // namespace profile_store_detail

using namespace profile_store_detail;

CProfileStore::CProfileStore() : m_company(kDefaultCompany), m_program(ProgramFileName()) {}

void CProfileStore::SetRegistryKey(LPCTSTR company)
{
    if (company && *company)
        m_company = company;
}

void CProfileStore::SetProgramName(LPCTSTR program)
{
    if (program && *program)
        m_program = program;
}

// A non-empty path replaces the derived one; an empty path restores it.
void CProfileStore::SetFilePath(LPCTSTR path) { m_explicitPath = path; }

CString CProfileStore::GetFilePath() const
{
    if (!m_explicitPath.IsEmpty())
        return m_explicitPath;
    // The file is <config folder>/<company>/<program>.ini, each part reduced to one segment.
    return AfxGetUserConfigFolder() + "/" + PathSegment(m_company) + "/" + PathSegment(m_program) + ".ini";
}

UINT CProfileStore::GetProfileInt(LPCTSTR section, LPCTSTR key, int defaultValue)
{
    Refresh();
    const Entry* entry = FindEntry(section, key);
    UINT value = 0;
    // A value that does not parse as a number gives the default, and a negative default is
    // returned in its unsigned form.
    if (entry && ParseDword(entry->value, value))
        return value;
    return (UINT)defaultValue;
}

CString CProfileStore::GetProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue)
{
    Refresh();
    const Entry* entry = FindEntry(section, key);
    // A stored empty value is returned as empty, not as the default.
    return entry ? entry->value : CString(defaultValue);
}

BOOL CProfileStore::WriteProfileInt(LPCTSTR section, LPCTSTR key, int value)
{
    CString text;
    text.Format("%d", value);
    return WriteProfileString(section, key, text);
}

BOOL CProfileStore::WriteProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value)
{
    // A null key deletes the whole section, and a null value deletes one key.
    if (!IsStorableSection(section) || (key && !IsStorableKey(key)))
        return FALSE;
    Refresh();
    Section* found = FindSection(section);
    if (!key) {
        if (found)
            m_sections.erase(m_sections.begin() + (found - m_sections.data()));
        return Save();
    }
    if (!found) {
        // Deleting a key of a section that does not exist needs no write.
        if (!value)
            return TRUE;
        // New sections and keys go at the end, so the file keeps the order in which names were
        // first written.
        m_sections.push_back(Section{section, Fold(section), {}});
        found = &m_sections.back();
    }
    std::vector<Entry>& entries = found->entries;
    Entry* entry = FindKey(*found, key);
    if (!value) {
        if (entry)
            entries.erase(entries.begin() + (entry - entries.data()));
    } else if (entry) {
        entry->value = value;
    } else {
        entries.push_back(Entry{key, Fold(key), value});
    }
    // Every path that changes memory ends in Save, which rewrites the whole file.
    return Save();
}

CProfileStore::Section* CProfileStore::FindSection(LPCTSTR name)
{
    const std::string folded = Fold(name);
    for (Section& section : m_sections)
        if (section.folded == folded)
            return &section;
    return nullptr;
}

CProfileStore::Entry* CProfileStore::FindKey(Section& section, LPCTSTR key)
{
    const std::string folded = Fold(key);
    for (Entry& entry : section.entries)
        if (entry.folded == folded)
            return &entry;
    return nullptr;
}

CProfileStore::Entry* CProfileStore::FindEntry(LPCTSTR section, LPCTSTR key)
{
    Section* found = FindSection(section);
    // A null key finds nothing, so reads with it return the default.
    return found && key ? FindKey(*found, key) : nullptr;
}

CProfileStore::FileStamp CProfileStore::StampOf(const CString& path)
{
    struct stat st {};
    // A missing file gives a stamp with exists false. Two checks of a still-missing file compare
    // equal, so nothing is re-read.
    if (::stat(path, &st) != 0)
        return FileStamp{};
    return FileStamp{true, st.st_ino, st.st_size, (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

// Reads the file again when it is another file or has changed on disk since it was read.
void CProfileStore::Refresh()
{
    const CString path = GetFilePath();
    const FileStamp stamp = StampOf(path);
    if (path == m_loadedPath && stamp == m_loadedStamp)
        return;
    // Memory is cleared before the read, so a missing or unopenable file leaves the store empty.
    m_sections.clear();
    m_loadedPath = path;
    m_loadedStamp = stamp;
    QFile file(QString::fromUtf8(path.GetString()));
    if (stamp.exists && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        Parse(AfxDecodeText(bytes.constData(), (size_t)bytes.size()));
    }
}

void CProfileStore::Parse(const CString& text)
{
    std::string_view rest = text.view();
    // A three-byte mark at the start of the text is skipped.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF")
        rest.remove_prefix(3);
    Section* current = nullptr;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view raw = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // Dropping the trailing '\r' lets files with either line ending read alike.
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        const CString line = TrimBlanks(raw);
        std::string_view l = line.view();
        if (l.empty() || l.front() == ';' || l.front() == '#')
            continue;
        if (l.front() == '[') {
            // The last ']' ends the name, and text after it is ignored: "[a] x" names section "a".
            // A header repeated later adds its keys to the earlier section.
            const size_t close = l.rfind(']');
            current = nullptr;
            if (close == std::string_view::npos)
                continue;   // a broken header: its keys belong to no section
            const CString name = TrimBlanks(l.substr(1, close - 1));
            current = FindSection(name);
            if (!current) {
                m_sections.push_back(Section{name, Fold(name), {}});
                current = &m_sections.back();
            }
            continue;
        }
        const size_t equals = l.find('=');
        // Key lines before any header, or without '=', are not kept and vanish at the next Save.
        if (!current || equals == std::string_view::npos)
            continue;
        const CString key = TrimBlanks(l.substr(0, equals));
        if (!key.IsEmpty() && !FindKey(*current, key))   // the first of two equal keys wins
            current->entries.push_back(Entry{key, Fold(key), DecodeValue(l.substr(equals + 1))});
    }
}

std::string CProfileStore::Serialize() const
{
    std::string out;
    for (const Section& section : m_sections) {
        // Sections left empty are not written. Sections are separated by one blank line, and names
        // keep the case they were first stored with.
        if (section.entries.empty())
            continue;
        if (!out.empty())
            out += '\n';
        out += "[" + section.name.str() + "]\n";
        for (const Entry& entry : section.entries)
            out += entry.key.str() + "=" + (NeedsQuotes(entry.value) ? QuoteValue(entry.value) : entry.value.str()) + "\n";
    }
    return out;
}

bool CProfileStore::Save()
{
    // The file written is the one the last Refresh read, so a path changed since then takes effect
    // only at the next read or write.
    const QString path = QString::fromUtf8(m_loadedPath.GetString());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const std::string text = Serialize();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file whole.
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(text.data(), (qint64)text.size()) == (qint64)text.size() &&
                       file.commit();
    if (!saved) {
        TRACE("Profile: cannot write %s: %s\n", m_loadedPath.GetString(), file.errorString().toUtf8().constData());
        m_loadedPath.Empty();   // the next call reads what the file still holds
        return false;
    }
    // Recording the stamp of the file just written keeps the next Refresh from parsing it again.
    m_loadedStamp = StampOf(m_loadedPath);
    return true;
}

CProfileStore& AfxGetProfileStore()
{
    // One store for the program, built on the first call.
    static CProfileStore store;
    return store;
}
