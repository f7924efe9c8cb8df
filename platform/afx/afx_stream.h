// The old-style file streams that reports, the XML export, the log, the trace file and the line
// readers use. They keep the interface of the era's ofstream/ifstream (open, is_open, the state
// bits, setf/width, getline with its old semantics) but are our own small classes, named
// afx_ofstream and afx_ifstream with the flag constants in afx_ios, so that they never clash with
// the standard streams in code that includes both.
//
// Output is text mode unless opened with afx_ios::binary: every '\n' goes to the file as CR LF.
// Numbers are written without the user's locale; floating-point values in the Windows run time's
// default form (6 significant digits, the shorter of fixed and exponent form, 3-digit exponent).
#pragma once

#include <memory>
#include <string>

#include "afx/CString.h"

class CFile;

// The flag constants (used as afx_ios::left, or through a stream as os.left) and the stream state.
class afx_ios {
public:
    typedef unsigned openmode;
    typedef unsigned fmtflags;
    typedef unsigned iostate;

    static constexpr openmode in = 0x01;
    static constexpr openmode out = 0x02;
    static constexpr openmode app = 0x08;        // append to the end of an existing file
    static constexpr openmode trunc = 0x10;      // the default for output
    static constexpr openmode nocreate = 0x20;   // input never creates a file in any case
    static constexpr openmode binary = 0x80;     // no CR LF translation
    // Output only: write to a temporary file beside the target, which close() puts in place only
    // when every write succeeded; otherwise the old file stays and close() sets failbit.
    static constexpr openmode replace = 0x100;

    static constexpr fmtflags left = 0x02;    // pad after the item
    static constexpr fmtflags right = 0x04;   // pad before the item (the default)
    static constexpr fmtflags adjustfield = left | right;

    static constexpr iostate goodbit = 0x0;
    static constexpr iostate eofbit = 0x1;
    static constexpr iostate failbit = 0x2;
    static constexpr iostate badbit = 0x4;

    iostate rdstate() const { return m_state; }
    bool good() const { return m_state == goodbit; }
    bool eof() const { return (m_state & eofbit) != 0; }
    bool fail() const { return (m_state & (failbit | badbit)) != 0; }
    bool bad() const { return (m_state & badbit) != 0; }
    void clear(iostate state = goodbit) { m_state = state; }
    void setstate(iostate state) { m_state |= state; }
    explicit operator bool() const { return !fail(); }
    bool operator!() const { return fail(); }

protected:
    afx_ios() = default;
    ~afx_ios() = default;

    iostate m_state = goodbit;
};

class afx_ofstream : public afx_ios {
public:
    afx_ofstream();
    explicit afx_ofstream(const char* fileName, openmode mode = out | trunc);
    afx_ofstream(const afx_ofstream&) = delete;
    afx_ofstream& operator=(const afx_ofstream&) = delete;
    virtual ~afx_ofstream();   // closes the file

    // Creates or truncates the file, or appends with app. A failure sets failbit; later writes
    // then go nowhere.
    void open(const char* fileName, openmode mode = out | trunc);
    bool is_open() const;
    void close();
    afx_ofstream& flush();

    fmtflags flags() const { return m_flags; }
    // Setting left or right replaces the other alignment.
    fmtflags setf(fmtflags flags);
    fmtflags unsetf(fmtflags flags);
    // The field width of the next item only; it falls back to 0 after that item.
    int width() const { return m_width; }
    int width(int width);

    afx_ofstream& operator<<(const char* text);
    afx_ofstream& operator<<(const CString& text);
    afx_ofstream& operator<<(char ch);
    afx_ofstream& operator<<(signed char ch);
    afx_ofstream& operator<<(unsigned char ch);
    afx_ofstream& operator<<(int value);   // also LONG
    afx_ofstream& operator<<(unsigned value);
    afx_ofstream& operator<<(float value);
    afx_ofstream& operator<<(double value);

private:
    void PutItem(std::string_view text);
    void PutRaw(std::string_view text);
    void WriteBuffer();

    std::unique_ptr<CFile> m_file;
    std::string m_buffer;
    bool m_textMode = true;
    fmtflags m_flags = 0;
    int m_width = 0;
};

class afx_ifstream : public afx_ios {
public:
    afx_ifstream();
    explicit afx_ifstream(const char* fileName, openmode mode = in);
    afx_ifstream(const afx_ifstream&) = delete;
    afx_ifstream& operator=(const afx_ifstream&) = delete;
    virtual ~afx_ifstream();

    // Opens for reading only; a missing file is never created. A failure sets failbit.
    void open(const char* fileName, openmode mode = in);
    bool is_open() const;
    void close();

    // The old getline: stores at most size - 1 characters and a terminating NUL. A longer line
    // continues as the next line, with no error state. A line ends at LF, CR LF or the end of the
    // file; the line end is not stored. The read that meets the end of the file sets eofbit and
    // still yields its (possibly empty) line; only a read after that sets failbit.
    afx_ifstream& getline(char* buffer, int size);
    // Characters taken by the last getline, line end included.
    int gcount() const { return m_gcount; }

private:
    int PeekByte(size_t ahead);

    std::unique_ptr<CFile> m_file;
    std::string m_buffer;
    size_t m_pos = 0;
    bool m_endOfData = false;
    int m_gcount = 0;
};

// The delimited-file reader's lines (data files, imports): at most 511 characters, a longer line
// continuing as the next; LF or CR LF. FALSE when the file has no more lines. The bytes are
// returned as they are: the reader decides the encoding for the whole file.
constexpr int AFX_DELIMITED_LINE_MAX = 511;
bool AfxReadDelimitedLine(afx_ifstream& in, CString& line);
