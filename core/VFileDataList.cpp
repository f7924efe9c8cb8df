#include "core/VFileDataList.h"

#include <string>
#include <vector>

#include "afx/afx_msgbox.h"
#include "afx/afx_stream.h"
#include "afx/afx_text.h"
#include "core/KiroMath.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VRegExp.h"

namespace filedata_detail {

enum class LineRead { text, overlong, end };

// A character takes at most four bytes of UTF-8: a line of more bytes than this is too long in
// characters whatever the file's encoding, and the bytes after them need not be kept.
constexpr int kMaxLineBytes = 4 * AFX_DELIMITED_LINE_MAX;

// One line of at most kMaxLineBytes bytes. A longer line is read to its end and reported as
// overlong with its first bytes, so that no piece of it is taken for a line of its own.
LineRead ReadLimitedLine(afx_ifstream& in, std::string& line)
{
    constexpr int kMax = kMaxLineBytes;
    char buffer[kMax + 1];
    bool overlong = false;
    for (bool first = true;; first = false) {
        buffer[kMax] = 1;   // stays unless getline stored a full buffer
        in.getline(buffer, (int)sizeof buffer);
        int taken = in.gcount();
        if (first) {
            if (in.fail() || (in.eof() && taken == 0))
                return LineRead::end;
            line.assign(buffer, strnlen(buffer, kMax));
        } else if (taken > 0) {
            overlong = true;   // a continuation, not the end of the file right after the line
        }
        bool full = buffer[kMax] == '\0';
        bool lineGoesOn = full && taken == kMax && !in.eof() && !in.fail();
        if (!lineGoesOn)
            return overlong ? LineRead::overlong : LineRead::text;
    }
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// Removes the comment and the blanks before it; false when the line is to be skipped (empty,
// or a comment from its first character).
bool StripComment(std::string& line)
{
    size_t hash = line.find('#');
    if (line.empty() || hash == 0)
        return false;
    if (hash != std::string::npos) {
        line.erase(hash);
        while (!line.empty() && IsBlank(line.back()))
            line.pop_back();
    }
    return true;
}

void StripByteOrderMark(std::string& line)
{
    static const char kMark[] = "\xEF\xBB\xBF";
    if (line.compare(0, 3, kMark) == 0)
        line.erase(0, 3);
}

VFileDataList* g_monitorModelList = nullptr;
VFileDataList* g_hubList = nullptr;

VFileDataList& InstalledOrEmpty(VFileDataList* installed)
{
    static VFileDataList empty;
    return installed ? *installed : empty;
}

} // namespace filedata_detail

// ---- VFileDataList

void VFileDataList::Load(LPCTSTR path)
{
    RemoveLines();
    m_unreadLines.clear();
    m_nFirstLineNumber = 0;
    ReadFile(path);
}

void VFileDataList::RemoveLines()
{
    m_lines.RemoveAll();
    m_ids.RemoveAll();
    m_indexOfID.clear();
}

CString VFileDataList::UnreadLineText(int lineNumber)
{
    CString text;
    text.Format("Line %d: longer than %d characters, not read", lineNumber, AFX_DELIMITED_LINE_MAX);
    return text;
}

void VFileDataList::ReadFile(LPCTSTR path)
{
    afx_ifstream in;
    if (path)
        in.open(path);
    if (!in.is_open()) {
        m_bValid = FALSE;
        return;
    }
    // The encoding is decided for the whole file, so the lines are decoded once all are read.
    struct RawLine {
        std::string bytes;
        bool overlong;
    };
    std::vector<RawLine> lines;
    bool utf8 = true;
    std::string line;
    using filedata_detail::LineRead;
    for (LineRead read; (read = filedata_detail::ReadLimitedLine(in, line)) != LineRead::end;) {
        const bool overlong = read == LineRead::overlong;
        utf8 = utf8 && (overlong || AfxIsValidUtf8(line.data(), line.size()));
        lines.push_back({line, overlong});
    }
    in.close();
    if (utf8 && !lines.empty())
        filedata_detail::StripByteOrderMark(lines.front().bytes);
    int number = 0;
    for (RawLine& raw : lines) {
        ++number;
        std::string text = raw.bytes;
        if (!filedata_detail::StripComment(text))
            continue;
        // The whole line counts, its comment too, as the delimited import counts it; in
        // Windows-1252 every byte is a character.
        const size_t characters = utf8 ? (size_t)CString(raw.bytes.c_str()).CharCount() : raw.bytes.size();
        if (raw.overlong || characters > (size_t)AFX_DELIMITED_LINE_MAX) {
            m_unreadLines.push_back(number);
            continue;
        }
        if (m_nFirstLineNumber == 0)
            m_nFirstLineNumber = number;
        AddLine(utf8 ? CString(std::move(text)) : AfxCp1252ToUtf8(text.data(), text.size()));
    }
    m_bValid = GetLineCount() > 0;
}

void VFileDataList::AddLine(const CString& line)
{
    int id = AfxAtoi(GetField(line, m_nKeyField));
    if (id >= 1 && FindID(id) < 0)
        Append(line, id);
}

void VFileDataList::Append(const CString& line, int id)
{
    int index = (int)m_lines.Add(line);
    m_ids.Add(id);
    m_indexOfID.emplace(id, index);
}

int VFileDataList::FindID(int id) const
{
    auto found = m_indexOfID.find(id);
    return found == m_indexOfID.end() ? -1 : found->second;
}

CString VFileDataList::GetField(const CString& line, int n) const
{
    if (n < 0)
        return CString();
    int start = 0;
    for (int k = 0; k < n; ++k) {
        int separator = line.Find(m_cSeparator, start);
        if (separator < 0)
            return CString();
        start = separator + 1;
    }
    int end = line.Find(m_cSeparator, start);
    return end < 0 ? line.Mid(start) : line.Mid(start, end - start);
}

CString VFileDataList::GetFieldAt(int index, int n)
{
    m_bValid = index >= 0 && index < GetLineCount();
    return m_bValid ? GetField(GetLine(index), n) : CString();
}

int VFileDataList::GetIntAt(int index, int n) { return AfxAtoi(GetFieldAt(index, n)); }

CString VFileDataList::GetFieldByID(int id, int n) { return GetFieldAt(FindID(id), n); }

double VFileDataList::GetFloatByID(int id, int n)
{
    CString field = GetFieldByID(id, n);
    field.Replace(',', '.');
    return AfxAtof(field);
}

int VFileDataList::GetIntByID(int id, int n) { return KiroTruncToInt(GetFloatByID(id, n)); }

// ---- VImportDataList

void VImportDataList::Load(LPCTSTR path)
{
    m_nLineCounter = 0;
    m_nColumnCount = 0;
    VFileDataList::Load(path);
    // Without the header that names them no line's cells can be read.
    const std::vector<int>& unread = GetUnreadLines();
    if (!unread.empty() && (m_nFirstLineNumber == 0 || unread.front() < m_nFirstLineNumber)) {
        RemoveLines();
        m_bValid = FALSE;
    }
    if (!m_bValid)
        return;
    if (!DetectSeparator())
        m_bValid = FALSE;
    CountColumns();
}

void VImportDataList::AddLine(const CString& line) { Append(line, m_nLineCounter++); }

BOOL VImportDataList::DetectSeparator()
{
    if (GetLineCount() == 0)
        return FALSE;
    for (char ch : GetLine(0).view()) {
        int c = (BYTE)ch;
        if (AfxIsPrint(c) && c != ' ' && !AfxIsAlnum(c) && c != '.' && c != '-') {
            m_cSeparator = ch;
            return TRUE;
        }
    }
    return FALSE;
}

void VImportDataList::CountColumns()
{
    m_nColumnCount = 0;
    if (GetLineCount() > 0)
        for (char ch : GetLine(0).view())
            m_nColumnCount += ch == m_cSeparator;
}

std::vector<int> VImportDataList::ReadHeader(const VImportColumnName* names, size_t count, int unknownCode,
                                             CStringArray* messages) const
{
    const int columns = GetColumnCount();
    std::vector<int> codes((size_t)columns, unknownCode);
    std::vector<CString> cells;
    for (int column = 0; column < columns; ++column)
        cells.push_back(GetHeaderCell(column));
    VRegExp matcher;
    for (size_t i = 0; i < count; ++i) {
        if (!matcher.Compile(names[i].pattern))
            continue;
        for (int column = 0; column < columns; ++column) {
            if (matcher.Match(cells[(size_t)column])) {
                codes[(size_t)column] = names[i].code;
                break;
            }
        }
    }
    for (int column = 0; column < columns; ++column) {
        if (codes[(size_t)column] != unknownCode)
            continue;
        CString text = KiroApp().LogResource(LOG_WARNING, IDS_UNKNOWN_COLUMN, cells[(size_t)column], column + 1);
        if (messages) {
            // A line of a list: the box's lines run on.
            text.Replace("\n", " ");
            messages->Add(text);
        } else {
            KiroApp().MessageBoxCaptioned(text, MB_OK | MB_ICONWARNING);
        }
    }
    return codes;
}

CString VImportDataList::GetHeaderCell(int column) const
{
    return GetLineCount() > 0 ? GetField(GetLine(0), column) : CString();
}

double VImportDataList::GetNumberAt(int line, int column) const
{
    if (line < 0 || line >= GetLineCount())
        return 0;
    CString cell = GetField(GetLine(line), column);
    cell.Replace(',', '.');
    return AfxAtof(cell);
}

// ---- the data directory's lists

VFileDataList& KiroGetMonitorModelList() { return filedata_detail::InstalledOrEmpty(filedata_detail::g_monitorModelList); }
void KiroSetMonitorModelList(VFileDataList* list) { filedata_detail::g_monitorModelList = list; }
VFileDataList& KiroGetHubList() { return filedata_detail::InstalledOrEmpty(filedata_detail::g_hubList); }
void KiroSetHubList(VFileDataList* list) { filedata_detail::g_hubList = list; }
