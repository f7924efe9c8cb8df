// Two small readers of delimited text files. VFileDataList reads a data file of the
// installation in which each line carries a numeric id in one field ("hrms.dat", the monitor
// models, and "ihd.dat", the hubs) and looks fields up by id. VImportDataList reads a file the
// user imports: every line is kept, numbered from 0 (the header), and the separator is found in
// the header.
//
// Line format: at most 511 characters, however many bytes they take (a longer line is not read,
// and its number is kept for the reader's report); '#' starts a comment, which is removed with
// the blanks before it; a line that is empty or starts with '#' is skipped. The text is UTF-8
// when the whole file is, otherwise Windows-1252.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "afx/afx_coll.h"

class VFileDataList {
public:
    VFileDataList() = default;
    VFileDataList(const VFileDataList&) = delete;
    VFileDataList& operator=(const VFileDataList&) = delete;
    virtual ~VFileDataList() = default;

    // Replaces the lines by those of the file. A missing or unreadable file, or one without a
    // kept line, leaves the list not valid; nothing is shown.
    virtual void Load(LPCTSTR path);
    // A data line is kept when its key field holds an id of at least 1 that no kept line has.
    virtual void AddLine(const CString& line);

    // Index of the line with the id, or -1.
    int FindID(int id) const;
    // Field n of a line; an empty text beyond the last field.
    CString GetField(const CString& line, int n) const;
    // The lookups below set the valid flag: FALSE when the index or id is unknown (the result
    // is then empty or 0), TRUE otherwise.
    CString GetFieldAt(int index, int n);
    int GetIntAt(int index, int n);
    CString GetFieldByID(int id, int n);
    // The field with ',' read as the decimal point.
    double GetFloatByID(int id, int n);
    // The same, truncated towards zero.
    int GetIntByID(int id, int n);

    int GetLineCount() const { return (int)m_lines.GetSize(); }
    BOOL IsValid() const { return m_bValid; }

    // The numbers (from 1, as an editor counts lines) of the lines that were too long to read,
    // in file order; comment lines are not among them.
    const std::vector<int>& GetUnreadLines() const { return m_unreadLines; }
    // How a reader lists such a line: "Line %d: longer than 511 characters, not read".
    static CString UnreadLineText(int lineNumber);

protected:
    void ReadFile(LPCTSTR path);
    void Append(const CString& line, int id);
    const CString& GetLine(int index) const { return m_lines[index]; }
    void RemoveLines();

    int m_nKeyField = 0;
    char m_cSeparator = ';';
    BOOL m_bValid = TRUE;
    // The number of the first line handed to AddLine (0: none).
    int m_nFirstLineNumber = 0;

private:
    CStringArray m_lines;
    CArray<int, int> m_ids;
    std::unordered_map<int, int> m_indexOfID;   // the first line of each id
    std::vector<int> m_unreadLines;
};

// One column name of a delimited import: a pattern of the program's matcher (VRegExp) that the
// header cell must match, and the code the column then gets.
struct VImportColumnName {
    LPCTSTR pattern;
    int code;
};

class VImportDataList : public VFileDataList {
public:
    VImportDataList() = default;
    ~VImportDataList() override = default;

    // Loads the file and finds its separator; not valid when the header holds none, or was too
    // long to read (no line is kept then).
    void Load(LPCTSTR path) override;
    // Every line is kept, under the next line number.
    void AddLine(const CString& line) override;

    // The first character of the header that is printable ASCII, not a blank, letter, digit,
    // '.' or '-'. FALSE, with the separator unchanged, when there is none.
    BOOL DetectSeparator();
    void CountColumns();
    int GetColumnCount() const { return m_nColumnCount + 1; }
    char GetSeparator() const { return m_cSeparator; }

    // The header rule every delimited import shares. Each column starts with the unknown code;
    // each name in turn gives its code to the first column from the left whose header cell its
    // pattern matches, so one name claims at most one column and a later name may give a claimed
    // column its own code. Every column left unknown is then reported with 20168 (its header
    // cell and its number from 1), in a box of its own or, given an array, as a line of it, and
    // is the caller's to ignore. A file without lines is one column with an empty header.
    // Returns one code per column.
    std::vector<int> ReadHeader(const VImportColumnName* names, size_t count, int unknownCode,
                                CStringArray* messages = nullptr) const;
    template <size_t N>
    std::vector<int> ReadHeader(const VImportColumnName (&names)[N], int unknownCode,
                                CStringArray* messages = nullptr) const
    {
        return ReadHeader(names, N, unknownCode, messages);
    }
    // Cell n of the header (line 0); empty beyond it or in a file without lines.
    CString GetHeaderCell(int column) const;
    // Cell n of a line read as a decimal number, a ',' counting as the point: its leading number,
    // 0 without one, beyond the line or outside the file.
    double GetNumberAt(int line, int column) const;

private:
    int m_nLineCounter = 0;
    int m_nColumnCount = 0;
};

// The data directory's monitor model list ("hrms.dat") and hub list ("ihd.dat"). The
// application object loads its own two lists at start-up and installs them here; until then an
// empty list answers every lookup.
VFileDataList& KiroGetMonitorModelList();
void KiroSetMonitorModelList(VFileDataList* list);
VFileDataList& KiroGetHubList();
void KiroSetHubList(VFileDataList* list);
