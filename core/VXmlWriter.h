// The writer of the XML export: an output file stream that knows the open elements and indents
// two blanks per open element. The file declares ISO-8859-1, so every character outside ASCII
// is written as a numeric character reference.
#pragma once

#include <vector>

#include "afx/CString.h"
#include "afx/afx_stream.h"

class VXmlWriter : public afx_ofstream {
public:
    VXmlWriter() = default;
    ~VXmlWriter() override;

    // Starts the file (a temporary one beside the path) and writes the declaration. A failure
    // is not reported; the writes then go nowhere and the stream fails.
    void Open(LPCTSTR path);
    // Ends every open element, then closes the file, which replaces the one at the path only
    // when every write succeeded (the stream fails otherwise).
    void Close();

    void BeginElement(LPCTSTR name);
    // <name attribute="value">
    void BeginElementAttr(LPCTSTR name, LPCTSTR attribute, int value);
    // Closes the innermost open element; nothing at level 0.
    void EndElement();

    // One-line elements at the current level.
    void WriteText(LPCTSTR name, const CString& text);
    void WriteString(LPCTSTR name, LPCTSTR text);
    void WriteInt(LPCTSTR name, int value);
    // The value read as a signed 16-bit number (65535 is written as -1).
    void WriteShort(LPCTSTR name, WORD value);
    void WriteFloat(LPCTSTR name, float value);
    // "yes" when the low byte of the flag is not 0.
    void WriteBool(LPCTSTR name, int flag);
    // An empty line, then "<!-- text -->".
    void WriteComment(LPCTSTR text);
    void WriteNewLines(int count);

    int GetLevel() const { return (int)m_openElements.size(); }

    // "&", "<" and ">" as entities; characters outside ASCII and carriage returns as numeric
    // references; control characters that XML forbids left out.
    static CString EscapeText(const CString& text);

private:
    void WriteIndent();
    void WriteElementLine(LPCTSTR name, const CString& escapedText);

    // The names of the open elements, innermost last; their number is the indent level.
    std::vector<CString> m_openElements;
};
