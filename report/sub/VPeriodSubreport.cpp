/*
 * Turns text into one line: each CR LF pair becomes one space, skipped after a space, so
 * "a\r\n\r\nb" gives "a b"; a lone CR or LF stays.
 */
#include "report/sub/VPeriodSubreport.h"

namespace period_subreport {

CString OneLine(const CString& text)
{
    CString line;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        if (text[i] == '\r' && i + 1 < length && text[i + 1] == '\n') {
            if (line.IsEmpty() || line[line.GetLength() - 1] != ' ')
                line += ' ';
            ++i;
        } else {
            line += text[i];
        }
    }
    return line;
}

} // namespace period_subreport
