// The text and lines of a monitor file. Monitor files come with CR LF or LF line ends and in UTF-8
// or Windows-1252 (Latin-1 notes); the lines are UTF-8 without their line ends, as views into the
// text: a long recording has tens of thousands of lines, and a string of each would cost more
// than reading them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "afx/CString.h"
#include "afx/CTime.h"
#include "afx/afx_text.h"

namespace monitor_lines {

// The longest lines the libraries keep, in characters: a longer line goes on as the next one.
constexpr int kGenericLineLength = 255;
constexpr int kPolarLineLength = 63;

// A monitor file's text in UTF-8: the file's own bytes when they are UTF-8 already (most are, and
// a long recording is not copied for nothing), else their decoding from Windows-1252.
class VMonitorText {
public:
    VMonitorText() = default;
    VMonitorText(const char* bytes, size_t size) { Assign(std::string(bytes, size)); }
    VMonitorText(const VMonitorText&) = delete;
    VMonitorText& operator=(const VMonitorText&) = delete;

    void Assign(std::string bytes);
    // Valid while the text is neither assigned again nor destroyed.
    std::string_view View() const;

private:
    std::string m_bytes;
    size_t m_skip = 0;     // a byte-order mark
    bool m_decoded = false;
    CString m_decodedText;
};

// Calls line(std::string_view) for each line of the text, in order, as reading the text line by
// line gives them: a line longer than maxChars characters goes on as the next line, a line ends
// at a NUL, a text that ends with a line end (or an empty text) ends with an empty line. Every
// line is a view into the text, so lines further down the file begin further on in it.
template <class Line>
void ForEachMonitorLine(std::string_view text, int maxChars, Line&& line)
{
    const auto pieces = [&](std::string_view whole) {
        do {
            // No more bytes than maxChars means no more characters either: the line stays whole.
            const size_t cut = whole.size() <= (size_t)maxChars ? whole.size() : (size_t)AfxCharToByte(whole, maxChars);
            const std::string_view piece = whole.substr(0, cut);
            line(piece.substr(0, piece.find('\0')));
            whole.remove_prefix(cut);
        } while (!whole.empty());
    };
    for (size_t pos = 0;;) {
        const size_t feed = text.find('\n', pos);
        if (feed == std::string_view::npos) {
            // The last line. A CR at the very end of the file ends it as a line end would, and
            // an empty line follows it then.
            std::string_view rest = text.substr(pos);
            const bool endsWithCr = rest.ends_with('\r');
            if (endsWithCr)
                rest.remove_suffix(1);
            pieces(rest);
            if (endsWithCr)
                pieces(text.substr(text.size()));
            break;
        }
        // A CR before the LF belongs to the line end; a CR anywhere else in a line is text.
        const size_t end = feed > pos && text[feed - 1] == '\r' ? feed - 1 : feed;
        pieces(text.substr(pos, end - pos));
        pos = feed + 1;
    }
}

// The text's lines (replacing the list's), as ForEachMonitorLine gives them.
void SplitMonitorLines(std::string_view text, int maxChars, std::vector<std::string_view>& lines);

// Reads the whole file and gives its modification time. Throws the frame's error numbers: no
// file name, no such file, the file cannot be opened or read.
void ReadMonitorFile(const CString& path, VMonitorText& text, CTime& modified);

} // namespace monitor_lines
