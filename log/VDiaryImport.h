// The delimited import of account records and fitness entries: a spreadsheet's export whose first
// line names the columns. VDelimitedImport reads the file and checks its lines; VAccountImport and
// VFitnessImport map the header and make a record of each data line. Nothing here shows a
// window: every warning and every refused line becomes a line of the import's message list, in
// file order, which the caller shows once.
//
// The file is refused whole, with a text of its own and nothing read, when it holds a NUL byte
// (it is no text in UTF-8 or Windows-1252) or more data lines than the record list has ids left.
// Of a file that is read, every line is taken on its own: a line of more than 511 characters,
// one with filled cells beyond the header's columns, or one with a cell that cannot be read is
// reported with its line number and left out, and the other lines become records.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "afx/afx_coll.h"
#include "afx/afx_stream.h"
#include "core/VFileDataList.h"

class VAccount;
class VAccountClassList;
class VAccountList;
class VBaseList;
class VDate;
class VFitness;
class VFitnessList;

enum : UINT {
    IDS_ERROR_READING_DATE = 20010,   // "Error reading date."
    IDS_AMBIGUOUS_OBJECT = 26028,     // "Ambiguous %s found in record %d"
};

class VDelimitedImport {
public:
    // The longest line read, in characters.
    static constexpr int kMaxLineLength = AFX_DELIMITED_LINE_MAX;

    VDelimitedImport() = default;
    VDelimitedImport(const VDelimitedImport&) = delete;
    VDelimitedImport& operator=(const VDelimitedImport&) = delete;

    // Checks the whole file and reads its header line. FALSE when the file is refused (GetRefusal
    // tells why); room: the records the list can still take, listWord: its name in the text. A
    // file that cannot be opened or holds no lines is no refusal: it has one empty column.
    BOOL Open(LPCTSTR path, int room, LPCTSTR listWord);
    const CString& GetRefusal() const { return m_strRefusal; }
    // The data lines the check counted.
    int GetDataLineCount() const { return m_nDataLines; }

    // The column codes of the header's cells (VImportDataList::ReadHeader); each unknown column
    // is a message.
    std::vector<int> ReadHeader(const VImportColumnName* names, size_t count, int unknownCode);
    template <size_t N>
    std::vector<int> ReadHeader(const VImportColumnName (&names)[N], int unknownCode)
    {
        return ReadHeader(names, N, unknownCode);
    }
    int GetColumnCount() const { return m_header.GetColumnCount(); }

    // The next data line that passes the line checks; FALSE at the end. A line that fails them
    // is reported and passed over.
    BOOL NextLine();
    // The line's number among the kept lines (the header is 0), which the messages about a
    // record name, and its number in the file as an editor counts lines.
    int GetRecordNumber() const { return m_nKept - 1; }
    int GetLineNumber() const { return m_nLine; }
    // A cell of the current line; empty beyond its cells.
    CString GetCell(int column) const;

    // The cell readers. FALSE for a cell that cannot be read; an empty cell reads as 0.
    // A decimal number: ',' counts as the point; the cell must start with a number (blanks and a
    // sign before it are fine, text after it is not read), hold one point at most and be a
    // finite float.
    BOOL ReadDecimal(int column, double& value) const;
    // An integer of a 16-bit field, 0 to 65535, under the same rules.
    BOOL ReadWord(int column, int& value) const;
    // Day, month and year in the order of the settings' date format.
    BOOL ReadDate(int column, VDate& date) const;
    // A time of day as the fitness editor shows it: hours and minutes, and the seconds after
    // them when the cell holds three numbers. A trailing "AM" or "PM" makes it a reading of the
    // 12-hour clock (hours 1 to 12, a lone number the hour). FALSE for a cell with letters
    // other than those and the parser's unit letters, and for a time outside the day.
    BOOL ReadTimeOfDay(int column, float& seconds) const;

    // 26014 for the cell and the record, as the line's message.
    void RejectCell(int column);
    // A message about the current line ("Line %d: " and the text).
    void ReportLine(const CString& text);
    // Every message of the import so far, in order.
    const CStringArray& GetMessages() const { return m_messages; }

private:
    // The next kept line of the file: FALSE at the end; overlong when it is longer than a line
    // may be (its text is then not read).
    BOOL ReadKeptLine(CString& text, BOOL& overlong);
    // The raw bytes of the next line without its end; FALSE at the end of the file.
    BOOL ReadRawLine(std::string& bytes, BOOL& cut);
    // Splits the current line into its cells.
    void SplitCells(const CString& text);

    std::ifstream m_file;
    BOOL m_bUtf8 = TRUE;
    BOOL m_bNul = FALSE;
    BOOL m_bHeaderRead = FALSE;
    // The header line was too long to read.
    BOOL m_bHeaderBad = FALSE;
    BOOL m_bSeparated = FALSE;
    int m_nDataLines = 0;
    int m_nLine = 0;   // in the file, from 1
    int m_nKept = 0;   // the lines read so far that are no comment or blank
    VImportDataList m_header;
    std::vector<CString> m_cells;
    CStringArray m_messages;
    CString m_strRefusal;
};

class VAccountImport {
public:
    enum Field : int { fieldUnknown = 0, fieldDate = 1, fieldDescription = 2, fieldClass = 3, fieldAmount = 4, fieldBike = 5 };

    // What every imported record takes of the regional settings.
    struct Currency {
        int decimals = 4;
        CString symbol;
    };

    static std::vector<int> ReadHeader(VDelimitedImport& file);
    // The record of the current line, or null with the line's messages. The class and bike cells
    // are patterns matched against the names; unknownBike: a bike cell that matched no bike (the
    // record then has none).
    static VAccount* ReadAccount(VDelimitedImport& file, const std::vector<int>& codes,
                                 const VAccountClassList& classes, const VBaseList& bikes, const Currency& currency,
                                 BOOL& unknownBike);
    // Every line of an opened file into the list; the records added, and those of them that
    // named an unknown bike.
    static int ImportInto(VDelimitedImport& file, VAccountList& accounts, const VAccountClassList& classes,
                          const VBaseList& bikes, const Currency& currency, int& unknownBikes);
};

class VFitnessImport {
public:
    enum Field : int {
        fieldRestingRate = 0,
        fieldThreshold = 1,
        fieldWeight = 2,
        fieldVO2Max = 3,
        fieldBodyFat = 4,
        fieldDate = 7,
        fieldTime = 8,
        fieldNotes = 9,
        fieldUnknown = 10,
    };

    static std::vector<int> ReadHeader(VDelimitedImport& file);
    // The entry of the current line in kilograms and centimetres, or null with the line's
    // messages.
    static VFitness* ReadFitness(VDelimitedImport& file, const std::vector<int>& codes);
    static int ImportInto(VDelimitedImport& file, VFitnessList& entries);
};
