// Splits one line of a monitor file into fields at a separator character: lap and sample rows of
// the generic file at ',', lap and swap rows of the Polar file at TAB.
#pragma once

#include <string>
#include <vector>

#include "afx/CString.h"

class VFieldTokenizer {
public:
    VFieldTokenizer() = default;

    // Takes a line; TRUE when it can be asked for fields.
    BOOL SetText(const CString& line, char separator);
    // Field n (0-based); null before SetText, for a negative n or one beyond the last field. An
    // empty field gives an empty text. Valid until the next SetText.
    LPCTSTR GetField(int n) const;
    // A line has this many fields plus one.
    int GetSeparatorCount() const { return m_bValid ? (int)m_fields.size() - 1 : 0; }

private:
    std::vector<std::string> m_fields;
    BOOL m_bValid = FALSE;
};
