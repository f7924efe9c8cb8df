#include "core/VXmlWriter.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "afx/afx_text.h"

namespace xml_writer_detail {

// Characters that XML 1.0 allows nowhere, not even as references: the control characters below
// the blank but tab, line feed and carriage return, and U+FFFE and U+FFFF. A note imported with
// one would make the whole file unreadable; they are left out.
bool IsForbidden(char32_t c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF;
}

// What each byte asks of the writer: kRewritten for a byte outside ASCII and a control
// character but tab and line feed, kMarkup for the three markup characters.
enum : unsigned char { kAsIs = 0, kRewritten = 1, kMarkup = 2 };
constexpr std::array<unsigned char, 256> kByteKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (int byte = 0; byte < 256; ++byte)
        kinds[byte] = byte >= 0x80 || (byte < 0x20 && byte != '\t' && byte != '\n') ? kRewritten : kAsIs;
    kinds['&'] = kinds['<'] = kinds['>'] = kMarkup;
    return kinds;
}();

// Whether the text is written as it is: ASCII without control characters but tab and line feed
// and (when asked) without the three markup characters.
bool IsPlainAscii(std::string_view text, bool escapeMarkup)
{
    const unsigned char refused = escapeMarkup ? kRewritten | kMarkup : kRewritten;
    for (char c : text)
        if (kByteKinds[(unsigned char)c] & refused)
            return false;
    return true;
}

// The text with every character outside ASCII as "&#n;", the characters XML forbids left out
// and, when asked, the three markup characters as entities and a carriage return as "&#13;" (a
// reader folds a bare one into the line end, so a note's CR LF would come back as two).
CString ToAsciiXml(const CString& text, bool escapeMarkup)
{
    if (IsPlainAscii(text.view(), escapeMarkup))
        return text;
    std::string_view utf8 = text.view();
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t c = AfxNextCodePoint(utf8, pos);
        if (IsForbidden(c)) {
            continue;
        } else if (c >= 0x80) {
            out += "&#" + std::to_string((unsigned long)c) + ";";
        } else if (escapeMarkup && c == '&') {
            out += "&amp;";
        } else if (escapeMarkup && c == '<') {
            out += "&lt;";
        } else if (escapeMarkup && c == '>') {
            out += "&gt;";
        } else if (escapeMarkup && c == '\r') {
            out += "&#13;";
        } else {
            out += (char)c;
        }
    }
    return CString(std::move(out));
}

} // namespace xml_writer_detail

VXmlWriter::~VXmlWriter() { Close(); }

void VXmlWriter::Open(LPCTSTR path)
{
    Close();
    clear();
    // A file that could not be written completely leaves the one it was to replace.
    open(path, out | replace);
    m_openElements.clear();
    *this << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";
}

void VXmlWriter::Close()
{
    if (!is_open())
        return;
    while (!m_openElements.empty())
        EndElement();
    close();
}

void VXmlWriter::WriteIndent()
{
    static const std::string blanks(64, ' ');
    for (size_t left = 2 * m_openElements.size(); left > 0;) {
        const size_t now = std::min(left, blanks.size());
        *this << CString(blanks.data(), (int)now);
        left -= now;
    }
}

void VXmlWriter::BeginElement(LPCTSTR name)
{
    WriteIndent();
    *this << "<" << name << ">\n";
    m_openElements.push_back(name);
}

void VXmlWriter::BeginElementAttr(LPCTSTR name, LPCTSTR attribute, int value)
{
    WriteIndent();
    *this << "<" << name << " " << attribute << "=\"" << value << "\">\n";
    m_openElements.push_back(name);
}

void VXmlWriter::EndElement()
{
    if (m_openElements.empty())
        return;
    CString name = m_openElements.back();
    m_openElements.pop_back();
    WriteIndent();
    *this << "</" << name << ">\n";
}

void VXmlWriter::WriteElementLine(LPCTSTR name, const CString& escapedText)
{
    WriteIndent();
    *this << "<" << name << ">" << escapedText << "</" << name << ">\n";
}

void VXmlWriter::WriteText(LPCTSTR name, const CString& text)
{
    // Most texts, and every list of sample values, need no escaping: they go out without a copy.
    if (xml_writer_detail::IsPlainAscii(text.view(), true))
        WriteElementLine(name, text);
    else
        WriteElementLine(name, EscapeText(text));
}

void VXmlWriter::WriteString(LPCTSTR name, LPCTSTR text) { WriteText(name, CString(text)); }

void VXmlWriter::WriteInt(LPCTSTR name, int value)
{
    CString text;
    text.Format("%d", value);
    WriteElementLine(name, text);
}

void VXmlWriter::WriteShort(LPCTSTR name, WORD value) { WriteInt(name, (short)value); }

void VXmlWriter::WriteFloat(LPCTSTR name, float value)
{
    CString text;
    text.Format("%f", (double)value);
    WriteElementLine(name, text);
}

void VXmlWriter::WriteBool(LPCTSTR name, int flag) { WriteElementLine(name, (flag & 0xFF) ? "yes" : "no"); }

void VXmlWriter::WriteComment(LPCTSTR text)
{
    *this << "\n";
    WriteIndent();
    *this << "<!-- " << xml_writer_detail::ToAsciiXml(text, false) << " -->\n";
}

void VXmlWriter::WriteNewLines(int count)
{
    for (int i = 0; i < count; ++i)
        *this << "\n";
}

CString VXmlWriter::EscapeText(const CString& text) { return xml_writer_detail::ToAsciiXml(text, true); }
