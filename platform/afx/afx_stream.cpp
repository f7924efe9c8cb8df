/*
 * Implements buffered output and input file streams over CFile, with old iostream-style state
 * bits. Each output operator formats its item to text, and PutItem applies the one-shot field
 * width. PutRaw then translates line ends in text mode and collects the bytes in m_buffer, which
 * WriteBuffer sends to the file when it reaches a chunk, on flush and on close. With replace, the
 * file is a CSafeFile, which close aborts instead of committing once badbit is set. Input goes
 * through PeekByte, which refills a sliding buffer chunk by chunk, and getline consumes from it,
 * with AfxReadDelimitedLine wrapping it for fixed-size lines. Thrown CFileException objects are
 * deleted and turned into badbit or failbit.
 */
#include "afx/afx_stream.h"

#include <charconv>

#include "afx/CFile.h"
#include "afx/afx_exceptions.h"
#include "afx/afx_text.h"

namespace afx_stream_detail {

// The size of each read, and the buffered output size that triggers a write; the buffer can pass
// it by one item before it is written.
constexpr size_t kChunkSize = 8192;

std::string FormatDouble(double value)
{
    CFormatArg arg(value);
    return AfxFormatArgs("%g", &arg, 1);
}

template <typename Integer>
std::string FormatInteger(Integer value)
{
    // 24 characters hold any int or unsigned decimal with its sign (11 at most), so to_chars
    // cannot fail and result.ptr marks the end.
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

} // namespace afx_stream_detail

namespace asd = afx_stream_detail;

// ---- afx_ofstream

afx_ofstream::afx_ofstream() = default;

afx_ofstream::afx_ofstream(const char* fileName, openmode mode) { open(fileName, mode); }

// Closing here writes the buffered text and commits or aborts a replacing file.
afx_ofstream::~afx_ofstream()
{
    if (is_open())
        close();
}

void afx_ofstream::open(const char* fileName, openmode mode)
{
    bool append = (mode & app) != 0;
    // Rejects reopening an open stream, a null name, and replace combined with app. The failbit
    // then makes every later write a no-op.
    if (is_open() || !fileName || ((mode & replace) && append)) {
        setstate(failbit);
        return;
    }
    std::unique_ptr<CFile> file = (mode & replace) ? std::make_unique<CSafeFile>() : std::make_unique<CFile>();
    // Without app, modeCreate truncates an existing file.
    UINT flags = CFile::modeWrite | CFile::modeCreate | (append ? (UINT)CFile::modeNoTruncate : 0u);
    if (!file->Open(fileName, flags)) {
        setstate(failbit);
        return;
    }
    try {
        // A failure here destroys the local file object, so the stream stays closed.
        if (append)
            file->SeekToEnd();
    } catch (CFileException* e) {
        e->Delete();
        setstate(failbit);
        return;
    }
    // State changes only after every step succeeded; clear() then removes a failbit left by an
    // earlier failed open.
    m_file = std::move(file);
    m_textMode = (mode & binary) == 0;
    m_buffer.clear();
    clear();
}

bool afx_ofstream::is_open() const { return m_file != nullptr; }

void afx_ofstream::close()
{
    if (!is_open()) {
        setstate(failbit);
        return;
    }
    // Written first so that a write error sets badbit before the choice between Abort and Close.
    WriteBuffer();
    try {
        if (bad())
            m_file->Abort();   // a replacing stream keeps the old file
        else
            m_file->Close();
    } catch (CFileException* e) {
        e->Delete();
        setstate(badbit);
    }
    // Any error during the stream's life also shows as fail(), so testing !os after close catches
    // it.
    if (bad())
        setstate(failbit);
    m_file.reset();
}

afx_ofstream& afx_ofstream::flush()
{
    WriteBuffer();
    return *this;
}

afx_ios::fmtflags afx_ofstream::setf(fmtflags flags)
{
    fmtflags old = m_flags;
    // Example: with right set, setf(left) first clears right and leaves only left; setf of a flag
    // outside adjustfield keeps the alignment.
    if (flags & adjustfield)
        m_flags &= ~adjustfield;
    m_flags |= flags;
    return old;
}

afx_ios::fmtflags afx_ofstream::unsetf(fmtflags flags)
{
    fmtflags old = m_flags;
    m_flags &= ~flags;
    return old;
}

int afx_ofstream::width(int width)
{
    int old = m_width;
    m_width = width;
    return old;
}

afx_ofstream& afx_ofstream::operator<<(const char* text)
{
    ASSERT(text != nullptr);
    // A null text writes nothing but still uses up the field width.
    PutItem(text ? std::string_view(text) : std::string_view());
    return *this;
}

afx_ofstream& afx_ofstream::operator<<(const CString& text)
{
    PutItem(text.view());
    return *this;
}

afx_ofstream& afx_ofstream::operator<<(char ch)
{
    PutItem(std::string_view(&ch, 1));
    return *this;
}

// Signed and unsigned chars are written as characters, not numbers.
afx_ofstream& afx_ofstream::operator<<(signed char ch) { return *this << (char)ch; }

afx_ofstream& afx_ofstream::operator<<(unsigned char ch) { return *this << (char)ch; }

afx_ofstream& afx_ofstream::operator<<(int value)
{
    PutItem(asd::FormatInteger(value));
    return *this;
}

afx_ofstream& afx_ofstream::operator<<(unsigned value)
{
    PutItem(asd::FormatInteger(value));
    return *this;
}

afx_ofstream& afx_ofstream::operator<<(float value) { return *this << (double)value; }

afx_ofstream& afx_ofstream::operator<<(double value)
{
    PutItem(asd::FormatDouble(value));
    return *this;
}

// One formatted item: padded with blanks to the field width (counted in characters), which then
// falls back to 0.
void afx_ofstream::PutItem(std::string_view text)
{
    // Without a field width there is nothing to count.
    if (m_width <= 0) {
        // A negative width counts as no width.
        m_width = 0;
        PutRaw(text);
        return;
    }
    // Counted in UTF-8 characters: width 6 with "é" (2 bytes, 1 character) gives 5 blanks; "abc"
    // gives 3 blanks, placed before it unless left is set.
    int padding = m_width - AfxCharCount(text);
    m_width = 0;
    if (padding <= 0) {
        PutRaw(text);
        return;
    }
    std::string blanks((size_t)padding, ' ');
    bool padAfter = (m_flags & left) != 0;
    PutRaw(padAfter ? text : blanks);
    PutRaw(padAfter ? blanks : text);
}

void afx_ofstream::PutRaw(std::string_view text)
{
    // Once failbit or badbit is set, all output is dropped.
    if (fail())
        return;
    if (!is_open()) {
        setstate(badbit);
        return;
    }
    if (!m_textMode) {
        m_buffer.append(text);
    } else {
        // Each line end goes out as CR LF; the text between them as it is.
        for (size_t feed; (feed = text.find('\n')) != std::string_view::npos; text.remove_prefix(feed + 1))
            m_buffer.append(text.substr(0, feed)).append("\r\n");
        m_buffer.append(text);
    }
    // Output is written in chunk-sized pieces rather than per item.
    if (m_buffer.size() >= asd::kChunkSize)
        WriteBuffer();
}

void afx_ofstream::WriteBuffer()
{
    if (m_buffer.empty() || !is_open())
        return;
    try {
        m_file->Write(m_buffer.data(), (UINT)m_buffer.size());
    } catch (CFileException* e) {
        e->Delete();
        setstate(badbit);
    }
    // The buffer is emptied even after a failed write, so those bytes are never retried.
    m_buffer.clear();
}

// ---- afx_ifstream

afx_ifstream::afx_ifstream() = default;

afx_ifstream::afx_ifstream(const char* fileName, openmode mode) { open(fileName, mode); }

afx_ifstream::~afx_ifstream() = default;

void afx_ifstream::open(const char* fileName, openmode)
{
    // The mode argument is ignored; input is always read-only.
    if (is_open() || !fileName) {
        setstate(failbit);
        return;
    }
    auto file = std::make_unique<CFile>();
    if (!file->Open(fileName, CFile::modeRead)) {
        setstate(failbit);
        return;
    }
    m_file = std::move(file);
    m_buffer.clear();
    m_pos = 0;
    m_endOfData = false;
    m_gcount = 0;
    clear();
}

bool afx_ifstream::is_open() const { return m_file != nullptr; }

void afx_ifstream::close()
{
    if (!is_open()) {
        setstate(failbit);
        return;
    }
    m_file->Abort();   // nothing was written: a close error loses nothing
    m_file.reset();
}

// The byte `ahead` places after the read position, or -1 at the end of the data.
int afx_ifstream::PeekByte(size_t ahead)
{
    // Drops the consumed bytes, then appends up to one chunk, until the wanted byte is present or
    // a read returns nothing. Example: m_pos 8190, buffer 8192, ahead 2 keeps 2 bytes and reads
    // into offset 2. A read error sets badbit and, with got 0, ends the data.
    while (m_pos + ahead >= m_buffer.size() && !m_endOfData) {
        m_buffer.erase(0, m_pos);
        m_pos = 0;
        size_t kept = m_buffer.size();
        m_buffer.resize(kept + asd::kChunkSize);
        UINT got = 0;
        try {
            got = m_file->Read(m_buffer.data() + kept, (UINT)asd::kChunkSize);
        } catch (CFileException* e) {
            e->Delete();
            setstate(badbit);
        }
        m_buffer.resize(kept + got);
        m_endOfData = got == 0;
    }
    // The unsigned char cast keeps byte 0xFF apart from the -1 end marker.
    return m_pos + ahead < m_buffer.size() ? static_cast<unsigned char>(m_buffer[m_pos + ahead]) : -1;
}

afx_ifstream& afx_ifstream::getline(char* buffer, int size)
{
    m_gcount = 0;
    if (buffer && size > 0)
        buffer[0] = '\0';
    // A buffer without room for one character would never get past a long line.
    if (!buffer || size < 2 || !is_open() || !good()) {
        setstate(failbit);
        return *this;
    }
    int stored = 0;
    for (;;) {
        int ch = PeekByte(0);
        if (ch < 0) {
            setstate(eofbit);
            break;
        }
        // The bytes the line end takes: 1 for LF, 2 for CR LF, 1 for a CR as the last byte. A CR
        // followed by anything else is 0 and is stored as data.
        int lineEnd = ch == '\n' ? 1 : 0;
        if (ch == '\r') {
            int next = PeekByte(1);
            lineEnd = next == '\n' ? 2 : next < 0 ? 1 : 0;
        }
        if (lineEnd > 0) {
            m_pos += (size_t)lineEnd;
            m_gcount += lineEnd;
            if (ch == '\r' && lineEnd == 1)   // the CR was the file's last byte
                setstate(eofbit);
            break;
        }
        // Breaks without consuming, so the rest of the line starts the next call and no error is
        // set.
        if (stored == size - 1)   // the rest of the line comes with the next read
            break;
        buffer[stored++] = (char)ch;
        ++m_pos;
        ++m_gcount;
    }
    buffer[stored] = '\0';
    return *this;
}

bool AfxReadDelimitedLine(afx_ifstream& in, CString& line)
{
    char buffer[AFX_DELIMITED_LINE_MAX + 1];
    in.getline(buffer, (int)sizeof buffer);
    // A file "a\n" gives "a" on the first call. The second call meets the end with gcount 0 and
    // returns false, so a final line end never yields an extra empty line; a last line without a
    // line end still returns true.
    if (in.fail() || (in.eof() && in.gcount() == 0)) {
        line.Empty();
        return false;
    }
    line = buffer;
    return true;
}
