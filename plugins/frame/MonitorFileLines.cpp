#include "plugins/frame/MonitorFileLines.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "afx/CFile.h"
#include "afx/afx_exceptions.h"
#include "afx/afx_text.h"
#include "plugins/frame/PluginErrors.h"

namespace monitor_lines {

namespace detail {

// Fills a line list from its start. The elements a list keeps from an earlier read are written
// over, so that their room serves again: a long recording has tens of thousands of lines, and
// making each anew (and freeing the old ones) would cost more than reading them.
class XLineStore {
public:
    // Room for the expected number of lines is made at once when the list is shorter.
    XLineStore(CStringArray& lines, INT_PTR expected) : m_lines(lines) { lines.SetSize(lines.GetSize(), expected); }
    XLineStore(const XLineStore&) = delete;
    XLineStore& operator=(const XLineStore&) = delete;
    // The list ends with the last line stored.
    ~XLineStore() { m_lines.SetSize(m_count); }

    // A line longer than maxChars characters becomes several list entries.
    void AddPieces(std::string_view line, int maxChars)
    {
        // No more bytes than maxChars means no more characters either: the line stays whole.
        if (line.size() <= (size_t)maxChars) {
            Add(line);
            return;
        }
        do {
            const int cut = AfxCharToByte(line, maxChars);
            Add(line.substr(0, (size_t)cut));
            line.remove_prefix((size_t)cut);
        } while (!line.empty());
    }

private:
    // The entry holds the line's text up to a NUL, as a C string gives it.
    void Add(std::string_view line)
    {
        line = line.substr(0, line.find('\0'));
        if (m_count == m_lines.GetSize())
            m_lines.SetSize(m_count + 1);
        char* text = m_lines[m_count++].GetBufferSetLength((int)line.size());
        if (!line.empty())
            std::memcpy(text, line.data(), line.size());
    }

    CStringArray& m_lines;
    INT_PTR m_count = 0;
};

std::string ReadWholeFile(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        throw plugin_errors::kOpenFailed;
    std::string bytes;
    bytes.reserve((size_t)file.GetLength());
    char buffer[65536];
    for (;;) {
        const UINT got = file.Read(buffer, sizeof buffer);
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    file.Close();
    return bytes;
}

} // namespace detail

void SplitMonitorText(const char* bytes, size_t size, int maxChars, CStringArray& lines)
{
    const CString decoded = AfxDecodeText(bytes, size);
    const std::string_view text(decoded.str());
    detail::XLineStore store(lines, (INT_PTR)std::count(text.begin(), text.end(), '\n') + 1);
    for (size_t pos = 0;;) {
        const size_t feed = text.find('\n', pos);
        if (feed == std::string_view::npos) {
            // The last line. A CR at the very end of the file ends it as a line end would, and
            // an empty line follows it then.
            std::string_view rest = text.substr(pos);
            const bool endsWithCr = rest.ends_with('\r');
            if (endsWithCr)
                rest.remove_suffix(1);
            store.AddPieces(rest, maxChars);
            if (endsWithCr)
                store.AddPieces(std::string_view(), maxChars);
            break;
        }
        // A CR before the LF belongs to the line end; a CR anywhere else in a line is text.
        const size_t end = feed > pos && text[feed - 1] == '\r' ? feed - 1 : feed;
        store.AddPieces(text.substr(pos, end - pos), maxChars);
        pos = feed + 1;
    }
}

void ReadMonitorFileLines(const CString& path, int maxChars, CStringArray& lines, CTime& modified)
{
    if (path.IsEmpty())
        throw plugin_errors::kNoFileName;
    CFileStatus status;
    if (!CFile::GetStatus(path, status))
        throw plugin_errors::kNoFileStatus;
    modified = status.m_mtime;
    if (status.m_attribute & CFile::directory)
        throw plugin_errors::kOpenFailed;
    std::string bytes;
    try {
        bytes = detail::ReadWholeFile(path);
    } catch (CException* e) {
        e->Delete();
        throw plugin_errors::kOpenFailed;
    }
    SplitMonitorText(bytes.data(), bytes.size(), maxChars, lines);
}

} // namespace monitor_lines
