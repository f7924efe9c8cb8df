/*
 * Splits a line at each separator into reused string slots, then hands out fields by position
 * until the next line replaces them.
 */
#include "plugins/frame/VFieldTokenizer.h"

BOOL VFieldTokenizer::SetText(std::string_view line, char separator)
{
    m_nFields = 0;
    for (size_t start = 0;;) {
        const size_t end = line.find(separator, start);
        if (m_nFields == m_fields.size())
            m_fields.emplace_back();
        // With no separator left, the rest of the line is the last field: "a,,b" gives three
        // fields, the middle one empty.
        m_fields[m_nFields++].assign(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    m_bValid = TRUE;
    return m_bValid;
}

LPCTSTR VFieldTokenizer::GetField(int n) const
{
    if (!m_bValid || n < 0 || n >= (int)m_nFields)
        return nullptr;
    return m_fields[(size_t)n].c_str();
}
