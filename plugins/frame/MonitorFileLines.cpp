/*
 * Reads a monitor file whole and turns its bytes into UTF-8 text and lines. ReadMonitorFile checks
 * the path and file status and takes the modification time. ReadWholeFile then reads the bytes,
 * and VMonitorText::Assign keeps either those bytes or their Windows-1252 decoding.
 * SplitMonitorLines fills a list of views into that text, which stay valid only until the text is
 * assigned again.
 */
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

std::string ReadWholeFile(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        throw plugin_errors::kOpenFailed;
    // Read straight into the text, in the length the file has; a file that grows meanwhile is
    // read to its end all the same.
    std::string bytes((size_t)file.GetLength() + 1, '\0');
    size_t used = 0;
    for (;;) {
        // The spare byte lets an unchanged file end without doubling: a 100-byte file fills 100 of
        // 101 bytes, then the next read returns 0.
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        // Each read is capped at 1 GiB, so its count fits a UINT.
        const UINT got = file.Read(bytes.data() + used, (UINT)std::min<size_t>(bytes.size() - used, 1u << 30));
        if (got == 0)
            break;
        used += got;
    }
    file.Close();
    // Drops the spare and any unused room from doubling.
    bytes.resize(used);
    return bytes;
}

} // namespace detail

void VMonitorText::Assign(std::string bytes)
{
    m_bytes = std::move(bytes);
    // A single invalid UTF-8 sequence sends the whole file through the Windows-1252 decoding.
    m_decoded = !AfxIsValidUtf8(m_bytes.data(), m_bytes.size());
    m_decodedText = m_decoded ? AfxCp1252ToUtf8(m_bytes.data(), m_bytes.size()) : CString();
    // A byte-order mark is a signature, not text.
    m_skip = !m_decoded && std::string_view(m_bytes).starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

std::string_view VMonitorText::View() const
{
    return m_decoded ? std::string_view(m_decodedText.str()) : std::string_view(m_bytes).substr(m_skip);
}

void SplitMonitorLines(std::string_view text, int maxChars, std::vector<std::string_view>& lines)
{
    lines.clear();
    // One more than the line feeds is the least number of lines; splitting long lines only adds
    // more.
    lines.reserve((size_t)std::count(text.begin(), text.end(), '\n') + 1);
    ForEachMonitorLine(text, maxChars, [&lines](std::string_view line) { lines.push_back(line); });
}

void ReadMonitorFile(const CString& path, VMonitorText& text, CTime& modified)
{
    if (path.IsEmpty())
        throw plugin_errors::kNoFileName;
    CFileStatus status;
    if (!CFile::GetStatus(path, status))
        throw plugin_errors::kNoFileStatus;
    modified = status.m_mtime;
    // A folder is refused after its time is taken, as a file that cannot be opened.
    if (status.m_attribute & CFile::directory)
        throw plugin_errors::kOpenFailed;
    try {
        text.Assign(detail::ReadWholeFile(path));
    } catch (CException* e) {
        e->Delete();
        throw plugin_errors::kOpenFailed;
    }
}

} // namespace monitor_lines
