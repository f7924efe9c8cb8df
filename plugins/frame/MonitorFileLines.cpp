#include "plugins/frame/MonitorFileLines.h"

#include <memory>
#include <string>
#include <string_view>

#include "afx/CFile.h"
#include "afx/afx_exceptions.h"
#include "afx/afx_text.h"
#include "plugins/frame/PluginErrors.h"

namespace monitor_lines {

namespace detail {

// A line longer than maxChars characters becomes several list entries.
void AppendPieces(std::string_view line, int maxChars, CStringArray& lines)
{
    do {
        const int cut = AfxCharToByte(line, maxChars);
        lines.Add(CString(line.substr(0, (size_t)cut)));
        line.remove_prefix((size_t)cut);
    } while (!line.empty());
}

std::string ReadWholeFile(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        throw plugin_errors::kOpenFailed;
    std::string bytes;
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
    lines.RemoveAll();
    const CString decoded = AfxDecodeText(bytes, size);
    const std::string_view text(decoded.str());
    size_t pos = 0;
    for (;;) {
        size_t end = pos;
        size_t lineEnd = 0;
        while (end < text.size()) {
            if (text[end] == '\n') {
                lineEnd = 1;
                break;
            }
            // A CR alone is a line end only at the end of the file; inside a line it is text.
            if (text[end] == '\r' && (end + 1 == text.size() || text[end + 1] == '\n')) {
                lineEnd = end + 1 == text.size() ? 1 : 2;
                break;
            }
            ++end;
        }
        detail::AppendPieces(text.substr(pos, end - pos), maxChars, lines);
        if (lineEnd == 0)
            break;
        pos = end + lineEnd;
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
