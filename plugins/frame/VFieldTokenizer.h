// Splits one line of a monitor file into fields at a separator character: lap and sample rows of
// the generic file at ',', lap and swap rows of the Polar file at TAB.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "afx/CString.h"

class VFieldTokenizer {
public:
    VFieldTokenizer() = default;

    // Takes a line; TRUE when it can be asked for fields. The fields' room of the line before
    // serves again.
    BOOL SetText(std::string_view line, char separator);
    BOOL SetText(const CString& line, char separator) { return SetText(line.view(), separator); }
    BOOL SetText(LPCTSTR line, char separator) { return SetText(std::string_view(line ? line : ""), separator); }
    // Field n (0-based); null before SetText, for a negative n or one beyond the last field. An
    // empty field gives an empty text. Valid until the next SetText.
    LPCTSTR GetField(int n) const;
    // A line has this many fields plus one.
    int GetSeparatorCount() const { return m_bValid ? (int)m_nFields - 1 : 0; }

private:
    std::vector<std::string> m_fields;   // the fields in use first; more may follow unused
    size_t m_nFields = 0;
    BOOL m_bValid = FALSE;
};
