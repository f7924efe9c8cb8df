#include "plugins/frame/VFieldTokenizer.h"

BOOL VFieldTokenizer::SetText(const CString& line, char separator)
{
    m_fields.clear();
    const std::string& text = line.str();
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            m_fields.push_back(text.substr(start));
            break;
        }
        m_fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    m_bValid = TRUE;
    return m_bValid;
}

LPCTSTR VFieldTokenizer::GetField(int n) const
{
    if (!m_bValid || n < 0 || n >= (int)m_fields.size())
        return nullptr;
    return m_fields[(size_t)n].c_str();
}
