/*
 * Builds the names and links of a group report's files by walking the strings character by
 * character. FormatName copies plain text, turns "%%" into '%', and replaces the single
 * "%[0][w][.p]d" conversion with Number's printf-like rendering of the report number; it rejects
 * any other pattern. FolderOf cuts an index path after its last separator. MakeLink makes a report
 * path relative to the index file's folder, and treats '/' and '\' alike.
 */
#include "report/other/GroupReportFiles.h"

#include <string>

namespace group_report_files {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One or two digits at the position; the position moves past them. -1 without a digit, -2 for a
// third one.
int ReadDigits(const std::string& text, size_t& pos)
{
    int value = -1;
    int count = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        // value starts at -1 so that "no digit" can be told from a zero, and the first digit
        // replaces it; for "12d" it gives 12 and leaves pos on 'd'.
        value = (value < 0 ? 0 : value * 10) + (text[pos] - '0');
        ++pos;
        // Returns as soon as a third digit is consumed, so "%123d" is rejected rather than read as
        // a wider number.
        if (++count > 2)
            return -2;
    }
    return value;
}

// The number as printf's "%<width>.<precision>d" writes it (a width with a leading '0' pads with
// zeros when there is no precision).
std::string Number(int number, int width, bool zeroPad, int precision)
{
    // Works on the magnitude as long long, so negating INT_MIN cannot overflow; the sign is added
    // back below.
    std::string digits = std::to_string(number < 0 ? -(long long)number : (long long)number);
    if (precision >= 0 && (int)digits.size() < precision)
        digits.insert(0, (size_t)(precision - (int)digits.size()), '0');
    // As in printf, a zero precision prints nothing for the number zero: "%.0d" with 0 gives an
    // empty string.
    if (precision == 0 && number == 0)
        digits.clear();
    const std::string sign = number < 0 ? "-" : "";
    const int length = (int)(sign.size() + digits.size());
    if (width > length) {
        // A precision turns off the '0' flag, as printf does: with 42, "%05d" gives "00042" but
        // "%05.3d" gives "  042"; a negative number keeps its sign in front of the zeros
        // ("-0007").
        if (zeroPad && precision < 0)
            return sign + std::string((size_t)(width - length), '0') + digits;
        return std::string((size_t)(width - length), ' ') + sign + digits;
    }
    return sign + digits;
}

} // namespace

BOOL FormatName(const CString& pattern, int number, CString& name)
{
    const std::string text(pattern.GetString());
    // A ':' as second character is a drive such as "C:", which would make the name point outside
    // the batch folder.
    if (text.size() >= 2 && text[1] == ':')
        return FALSE;
    std::string result;
    int conversions = 0;
    for (size_t pos = 0; pos < text.size();) {
        const char c = text[pos++];
        if (IsSeparator(c))
            return FALSE;
        if (c != '%') {
            result += c;
            continue;
        }
        if (pos < text.size() && text[pos] == '%') {
            result += '%';
            ++pos;
            continue;
        }
        // The '0' flag is also read as the width's first digit, so "%03d" gives width 3 and turns
        // 7 into "007".
        const bool zeroPad = pos < text.size() && text[pos] == '0';
        const int width = ReadDigits(text, pos);
        int precision = -1;
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            // A '.' must be followed by one or two digits; "%.d" yields -1 and "%.123d" yields -2,
            // and both fail.
            precision = ReadDigits(text, pos);
            if (precision < 0)
                return FALSE;
        }
        // Fails on a third width digit, a pattern that ends inside the conversion, any letter
        // other than 'd', or a second conversion.
        if (width == -2 || pos >= text.size() || text[pos] != 'd' || ++conversions > 1)
            return FALSE;
        ++pos;
        result += Number(number, width, zeroPad, precision);
    }
    // A pattern without a conversion would give every report of the batch the same name.
    if (conversions != 1)
        return FALSE;
    // name is assigned only on success, so a failure leaves the caller's value as it was.
    name = result.c_str();
    return TRUE;
}

CString FolderOf(const CString& indexPath)
{
    const std::string path(indexPath.GetString());
    const size_t last = path.find_last_of("/\\");
    // The separator is kept: "out/index.htm" gives "out/".
    return last == std::string::npos ? CString() : CString(path.substr(0, last + 1).c_str());
}

CString MakeLink(const CString& indexPath, const CString& target, BOOL relative)
{
    const std::string index(indexPath.GetString());
    const std::string file(target.GetString());
    // The target is returned unchanged when relative links are off, either path is empty, or the
    // first characters differ, as with two different drive letters.
    if (!relative || index.empty() || file.empty() || index[0] != file[0])
        return target;
    size_t common = 0;
    // common counts the equal leading characters, and it may stop in the middle of a folder name.
    while (common < index.size() && common < file.size() && index[common] == file[common])
        ++common;
    // The link starts after the last folder both paths share.
    size_t start = 0;
    // start falls after the last separator inside the common part: for "out/rep1/i.htm" and
    // "out/rep2/y.htm", common is 7 ("out/rep") and start is 4, so "rep2/" is not cut.
    for (size_t i = 0; i < common; ++i)
        if (IsSeparator(index[i]))
            start = i + 1;
    std::string link;
    // One "../" or "..\" for each separator of the index path after the common part; in the
    // example above this gives "../rep2/y.htm".
    for (size_t i = common; i < index.size(); ++i)
        if (IsSeparator(index[i]))
            link += index[i] == '/' ? "../" : "..\\";
    link += file.substr(start);
    // A colon in the first part would make that part the link's scheme ("javascript:").
    const size_t colon = link.find(':');
    // "./" is added only when a colon comes before the first separator (or there is no separator
    // at all): "a:b/x.htm" becomes "./a:b/x.htm".
    if (colon != std::string::npos && link.find_first_of("/\\") > colon)
        link.insert(0, "./");
    return CString(link.c_str());
}

} // namespace group_report_files
