/*
 * Reads delimited text files, one record per line after a header line, into account and fitness
 * records. Open scans the whole file first: it picks UTF-8 or Windows-1252, refuses NUL bytes and
 * checks the data lines against the list's room. It then rewinds and reads the header. ReadHeader
 * maps header cells to field codes, each NextLine splits one data line into cells, and the Read
 * functions convert them. VAccountImport and VFitnessImport run this loop in that order, building
 * one record per accepted line and collecting a line-numbered message for each line they drop.
 */
#include "log/VDiaryImport.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "afx/afx_text.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VDate.h"
#include "core/VFormat.h"
#include "core/VRegExp.h"
#include "core/VSetup.h"
#include "core/VTimeParser.h"
#include "log/HrmStringIds.h"
#include "log/VAccount.h"
#include "log/VFitness.h"

namespace diary_import_detail {

// A character takes at most four bytes of UTF-8: a line longer than this in bytes is too long
// in characters whatever its encoding, and its bytes beyond are not kept.
constexpr size_t kMaxLineBytes = 4 * VDelimitedImport::kMaxLineLength;
// The largest value a WORD holds; ReadWord refuses anything above it.
constexpr int kLargestWord = 65535;
constexpr float kSecondsPerDay = 24 * 3600;
constexpr float kSecondsPerHalfDay = 12 * 3600;
constexpr float kSecondsPerHour = 3600;

enum Half { halfNone, halfAM, halfPM };

// A trailing "AM" or "PM" in any case, as the reports write the 12-hour clock: taken off the
// text with the blanks before it.
Half TakeHalfOfDay(CString& text)
{
    // Works on a trimmed copy, so text without AM or PM is left exactly as it was. Example: "9pm"
    // becomes "9".
    CString rest = text;
    rest.TrimRight(" \t");
    if (rest.GetLength() < 2)
        return halfNone;
    CString suffix = rest.Right(2);
    suffix.MakeUpper();
    const Half half = suffix == "AM" ? halfAM : suffix == "PM" ? halfPM : halfNone;
    if (half != halfNone)
        text = rest.Left(rest.GetLength() - 2);
    return half;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsBlankText(const std::string& text)
{
    for (char c : text)
        if (!IsBlank(c))
            return false;
    return true;
}

bool IsBlankText(const CString& text) { return IsBlankText(std::string(text.GetString())); }

// Lines with nothing before their comment are no lines of the file.
bool IsSkipped(const std::string& bytes)
{
    size_t first = 0;
    while (first < bytes.size() && IsBlank(bytes[first]))
        ++first;
    return first == bytes.size() || bytes[first] == '#';
}

// The text before the comment, without the blanks before it.
void StripComment(std::string& bytes)
{
    // Everything from the first '#' goes, even a '#' inside a cell's text.
    const size_t hash = bytes.find('#');
    if (hash != std::string::npos)
        bytes.erase(hash);
    while (!bytes.empty() && IsBlank(bytes.back()))
        bytes.pop_back();
}

// The number a cell starts with: blanks, a sign, then digits with one point at most (a ','
// counts as the point). Returns the text with ',' read as '.', or FALSE.
bool LeadingNumber(const CString& cell, CString& number)
{
    number = cell;
    number.Replace(',', '.');
    // p walks the copy in which ',' is already '.'. Only the start of the cell is checked, so text
    // after the number, as in "12.5 kg", passes here.
    const char* p = number.GetString();
    while (IsBlank(*p))
        ++p;
    if (*p == '+' || *p == '-')
        ++p;
    const bool digitFirst = AfxIsDigit((BYTE)p[0]) || (p[0] == '.' && AfxIsDigit((BYTE)p[1]));
    if (!digitFirst)
        return false;
    int points = 0;
    for (; AfxIsDigit((BYTE)*p) || *p == '.'; ++p)
        points += *p == '.';
    // "1.234,56" is no number of one point.
    return points <= 1;
}

} // namespace diary_import_detail

using namespace diary_import_detail;

// ---- VDelimitedImport

BOOL VDelimitedImport::ReadRawLine(std::string& bytes, BOOL& cut)
{
    bytes.clear();
    cut = FALSE;
    std::streambuf* in = m_file.rdbuf();
    using Traits = std::char_traits<char>;
    // Reading the buffer directly takes every byte as it is, NUL and '\r' included.
    Traits::int_type c = in->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof()))
        return FALSE;
    for (; !Traits::eq_int_type(c, Traits::eof()); c = in->sbumpc()) {
        const char ch = Traits::to_char_type(c);
        if (ch == '\n')
            break;
        // A NUL anywhere is remembered for the whole file, not just this line, and Open refuses
        // the file for it.
        if (ch == '\0')
            m_bNul = TRUE;
        // One byte past the limit is kept so that the size test below can tell a line is overlong.
        // Further bytes are dropped but still consumed, so the next read starts on the next line.
        if (bytes.size() < kMaxLineBytes + 1)
            bytes.push_back(ch);
        else
            cut = TRUE;
    }
    // A cut line keeps its last stored byte, whatever it is, since its real end was not stored.
    if (!cut && !bytes.empty() && bytes.back() == '\r')
        bytes.pop_back();
    if (bytes.size() > kMaxLineBytes)
        cut = TRUE;
    return TRUE;
}

BOOL VDelimitedImport::ReadKeptLine(CString& text, BOOL& overlong)
{
    std::string bytes;
    BOOL cut = FALSE;
    // Skipped lines still count in m_nLine, which numbers the messages as lines of the file.
    // m_nKept counts only the header and data lines.
    while (ReadRawLine(bytes, cut)) {
        ++m_nLine;
        if (IsSkipped(bytes))
            continue;
        ++m_nKept;
        overlong = cut;
        if (!cut) {
            // Only the first kept line of a UTF-8 file is checked for these leading bytes.
            if (m_bUtf8 && m_nKept == 1 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
                bytes.erase(0, 3);
            CString line = m_bUtf8 ? CString(bytes.c_str()) : AfxCp1252ToUtf8(bytes.data(), bytes.size());
            // The limit is in characters after decoding, so a line under kMaxLineBytes can still
            // be too long.
            overlong = line.CharCount() > kMaxLineLength;
            if (!overlong) {
                // The comment is stripped only after the length test, so a long comment also makes
                // the line overlong.
                StripComment(bytes);
                text = m_bUtf8 ? CString(bytes.c_str()) : AfxCp1252ToUtf8(bytes.data(), bytes.size());
            }
        }
        return TRUE;
    }
    return FALSE;
}

BOOL VDelimitedImport::Open(LPCTSTR path, int room, LPCTSTR listWord)
{
    // All state is reset first, so one object can open file after file. A null or unopenable path
    // leaves an import whose NextLine reads nothing.
    m_file.close();
    m_file.clear();
    m_bUtf8 = TRUE;
    m_bNul = FALSE;
    m_bHeaderRead = FALSE;
    m_bHeaderBad = FALSE;
    m_bSeparated = FALSE;
    m_header.Load(nullptr);
    m_nDataLines = m_nLine = m_nKept = 0;
    m_messages.RemoveAll();
    m_strRefusal.Empty();
    if (path)
        m_file.open(path, std::ios::binary);
    if (!m_file.is_open())
        return TRUE;

    // The whole file is looked at before any line is read: its encoding, its NUL bytes and its
    // number of lines. Only the count is kept.
    std::string bytes;
    BOOL cut = FALSE;
    int kept = 0;
    while (ReadRawLine(bytes, cut)) {
        if (IsSkipped(bytes))
            continue;
        ++kept;
        // One invalid line switches the whole file to Windows-1252; lines cut at the limit are not
        // tested.
        if (!cut && m_bUtf8 && !AfxIsValidUtf8(bytes.data(), bytes.size()))
            m_bUtf8 = FALSE;
    }
    if (m_bNul) {
        m_strRefusal = "The file is not a text file in UTF-8 or Windows-1252. Nothing was imported.";
        return FALSE;
    }
    // The first kept line is the header. Example: a header, 40 data lines and 3 comment lines give
    // 40, so a room of 39 refuses the file.
    m_nDataLines = kept > 0 ? kept - 1 : 0;
    if (m_nDataLines > room) {
        m_strRefusal.Format("The file holds %d records; the %s list has room for %d more. Nothing was imported.",
                            m_nDataLines, listWord, room < 0 ? 0 : room);
        return FALSE;
    }
    // Rewinds for the real read. The scan called only ReadRawLine, so m_nLine and m_nKept still
    // start from 0.
    m_file.clear();
    m_file.seekg(0);

    CString header;
    BOOL overlong = FALSE;
    if (!ReadKeptLine(header, overlong))
        return TRUE;   // no lines: one empty column
    if (overlong) {
        // Without its names no column can be read: nothing is.
        m_messages.Add(VFileDataList::UnreadLineText(m_nLine));
        m_bHeaderBad = TRUE;
        return TRUE;
    }
    m_header.AddLine(header);
    // The separator and the column count come from the header line alone; data lines are split by
    // that separator.
    m_bSeparated = m_header.DetectSeparator();
    m_header.CountColumns();
    m_bHeaderRead = TRUE;
    return TRUE;
}

std::vector<int> VDelimitedImport::ReadHeader(const VImportColumnName* names, size_t count, int unknownCode)
{
    // With an unreadable header, the single code marks column 0 unknown. NextLine reads nothing
    // because m_bHeaderRead stays FALSE.
    if (m_bHeaderBad)
        return {unknownCode};
    return m_header.ReadHeader(names, count, unknownCode, &m_messages);
}

BOOL VDelimitedImport::NextLine()
{
    if (!m_bHeaderRead)
        return FALSE;
    CString text;
    BOOL overlong = FALSE;
    while (ReadKeptLine(text, overlong)) {
        if (overlong) {
            m_messages.Add(VFileDataList::UnreadLineText(m_nLine));
            continue;
        }
        SplitCells(text);
        int filled = (int)m_cells.size();
        // Blank cells at the end don't count, so "1;2;3;;" fits a three-column header. "1;2;3;4"
        // does not fit, and that line is reported and skipped.
        while (filled > 0 && IsBlankText(m_cells[(size_t)filled - 1]))
            --filled;
        if (filled > GetColumnCount()) {
            CString message;
            message.Format("%d cells where the header names %d", filled, GetColumnCount());
            ReportLine(message);
            continue;
        }
        return TRUE;
    }
    return FALSE;
}

void VDelimitedImport::SplitCells(const CString& text)
{
    m_cells.clear();
    if (!m_bSeparated) {
        // A header without a separator makes one column: the line is its cell.
        m_cells.push_back(text);
        return;
    }
    const char separator = m_header.GetSeparator();
    int start = 0;
    // Empty cells are kept: "a;;b" gives "a", "" and "b", and an empty line gives one empty cell.
    for (int at; (at = text.Find(separator, start)) >= 0; start = at + 1)
        m_cells.push_back(text.Mid(start, at - start));
    m_cells.push_back(text.Mid(start));
}

CString VDelimitedImport::GetCell(int column) const
{
    return column >= 0 && column < (int)m_cells.size() ? m_cells[(size_t)column] : CString();
}

BOOL VDelimitedImport::ReadDecimal(int column, double& value) const
{
    const CString cell = GetCell(column);
    value = 0;
    // A blank cell is valid and gives 0, so an empty optional column never rejects a line.
    if (IsBlankText(cell))
        return TRUE;
    CString number;
    if (!LeadingNumber(cell, number))
        return FALSE;
    value = AfxStrToD(number.GetString());
    // A value beyond float range is refused, since callers store it as a float.
    return std::isfinite(value) && std::fabs(value) <= FLT_MAX;
}

BOOL VDelimitedImport::ReadWord(int column, int& value) const
{
    const CString cell = GetCell(column);
    value = 0;
    if (IsBlankText(cell))
        return TRUE;
    CString number;
    if (!LeadingNumber(cell, number))
        return FALSE;
    const long long read = AfxStrToLL(number.GetString());
    // Negative numbers and numbers above 65535 are refused rather than wrapped to a WORD.
    if (read < 0 || read > kLargestWord)
        return FALSE;
    value = (int)read;
    return TRUE;
}

BOOL VDelimitedImport::ReadDate(int column, VDate& date) const
{
    int year = 0, month = 0, day = 0;
    if (!ParseDate(GetCell(column), year, month, day, PARSE_DATE))
        return FALSE;
    date = VDate(day, month, year);
    return TRUE;
}

BOOL VDelimitedImport::ReadTimeOfDay(int column, float& seconds) const
{
    CString cell = GetCell(column);
    const Half half = TakeHalfOfDay(cell);
    // The parser passes over any other letter, so "noon" or a misspelt "P.M." would read as
    // some other time without a word.
    for (const char* p = cell.GetString(); *p; ++p)
        if (AfxIsAlpha((BYTE)*p) && !std::strchr("dhmsDHMS", *p))
            return FALSE;
    // The first parse uses the parser's own layout; a time with three numbers is taken as read.
    VTimeParser parser;
    seconds = parser.Parse(cell);
    // The parser's layout takes two numbers from the right, as minutes and seconds.
    if (parser.GetNumberCount() < 3) {
        // Example: "7" with PM uses "hh" and reads 25200 seconds; "7:30" without a half uses
        // "hh:mm" and reads 27000.
        parser.SetFormat(half != halfNone && parser.GetNumberCount() == 1 ? "hh" : "hh:mm");
        seconds = parser.Parse(cell);
    }
    if (parser.HasError() || !(seconds >= 0 && seconds < kSecondsPerDay))
        return FALSE;
    if (half == halfNone)
        return TRUE;
    // 12:xx AM is just after midnight, 12:xx PM just after noon.
    if (seconds < kSecondsPerHour || seconds >= kSecondsPerHalfDay + kSecondsPerHour)
        return FALSE;
    // With a half, only 1:00 to 12:59 pass. Example: "7:30 PM" reads 27000, and fmod keeps 27000
    // and adds 43200, giving 70200. "12:30 AM" reads 45000, and fmod gives 1800, which is 00:30.
    seconds = std::fmod(seconds, kSecondsPerHalfDay) + (half == halfPM ? kSecondsPerHalfDay : 0);
    return TRUE;
}

void VDelimitedImport::RejectCell(int column)
{
    // The record number is m_nKept - 1, the data line's place after the header; ReportLine adds
    // the file's line number.
    ReportLine(KiroApp().LogResource(LOG_WARNING, IDS_INVALID_DATA, GetCell(column), m_nKept - 1));
}

void VDelimitedImport::ReportLine(const CString& text)
{
    CString line;
    line.Format("Line %d: ", m_nLine);
    line += text;
    // Newlines in a message are flattened so that each message stays on one line.
    line.Replace("\n", " ");
    m_messages.Add(line);
}

// ---- VAccountImport

namespace diary_import_detail {

// Each pattern is matched against a header cell's start, with leading spaces allowed; "Note" and
// "Notes" both name the description.
const VImportColumnName kAccountColumns[] = {
    {"^ *[Dd]ate", VAccountImport::fieldDate},     {"^ *[Nn]otes*", VAccountImport::fieldDescription},
    {"^ *[Cc]lass", VAccountImport::fieldClass},   {"^ *[Aa]mount", VAccountImport::fieldAmount},
    {"^ *[Bb]ike", VAccountImport::fieldBike},
};

// Several patterns lead to one field, so "RR" and "Resting rate", or "Fat" and "Body fat", fill
// the same value.
const VImportColumnName kFitnessColumns[] = {
    {"^ *[Dd]ate", VFitnessImport::fieldDate},
    {"^ *[Tt]ime", VFitnessImport::fieldTime},
    {"^ *[Rr]esting *[Rr]ate", VFitnessImport::fieldRestingRate},
    {"^ *[Rr][Rr]", VFitnessImport::fieldRestingRate},
    {"^ *[Bb]ody *[Ww]eight", VFitnessImport::fieldWeight},
    {"^ *[Ww]eight", VFitnessImport::fieldWeight},
    {"^ *[Bb]ody *[Ff]at", VFitnessImport::fieldBodyFat},
    {"^ *[Ff]at", VFitnessImport::fieldBodyFat},
    {"^ *[Aa]naerobic *[Tt]hreshold", VFitnessImport::fieldThreshold},
    {"^ *[Aa][Tt]", VFitnessImport::fieldThreshold},
    {"^ *[Mm]ax *[Vv][Oo] *2", VFitnessImport::fieldVO2Max},
    {"^ *[Vv][Oo] *2", VFitnessImport::fieldVO2Max},
    {"^ *[Nn]otes*", VFitnessImport::fieldNotes},
    {"^ *[Cc]omments*", VFitnessImport::fieldNotes},
};

// What matching a cell's pattern against the names of a list found: how many names and the last
// of them. FALSE when the cell is no pattern.
struct NameMatch {
    int count = 0;
    WORD id = 0;
};

BOOL MatchNames(VRegExp& matcher, const CString& pattern, const VBaseList& list, NameMatch& found)
{
    // Reset first, so counts from an earlier cell never carry over.
    found = NameMatch();
    // A blank cell names nothing.
    if (IsBlankText(pattern))
        return TRUE;
    // The cell is a regular expression; one that doesn't compile rejects the cell.
    if (!matcher.Compile(pattern))
        return FALSE;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const auto* named = dynamic_cast<const VBaseName*>(VBaseList::RecordAt(list.GetNext(pos)));
        if (named && matcher.Match(named->GetName())) {
            ++found.count;
            found.id = named->GetID();
        }
    }
    return TRUE;
}

} // namespace diary_import_detail

std::vector<int> VAccountImport::ReadHeader(VDelimitedImport& file)
{
    return file.ReadHeader(kAccountColumns, fieldUnknown);
}

VAccount* VAccountImport::ReadAccount(VDelimitedImport& file, const std::vector<int>& codes,
                                      const VAccountClassList& classes, const VBaseList& bikes,
                                      const Currency& currency, BOOL& unknownBike)
{
    unknownBike = FALSE;
    // The unique_ptr frees the record on every early return; only an accepted record is released
    // to the caller.
    auto record = std::make_unique<VAccount>();
    VRegExp matcher;
    BOOL dated = FALSE;
    VDate date;
    NameMatch classFound, bikeFound;
    BOOL bikeNamed = FALSE;
    for (int column = 0; column < (int)codes.size(); ++column) {
        BOOL ok = TRUE;
        switch (codes[(size_t)column]) {
        case fieldDate:
            ok = dated = file.ReadDate(column, date);
            break;
        case fieldDescription:
            record->SetDescription(file.GetCell(column));
            break;
        case fieldClass:
            // The class pattern must match exactly one class name; the count is judged only after
            // all cells are read.
            ok = MatchNames(matcher, file.GetCell(column), classes, classFound);
            break;
        case fieldAmount: {
            double amount = 0;
            ok = file.ReadDecimal(column, amount);
            record->SetAmount((float)amount);
            break;
        }
        case fieldBike:
            ok = MatchNames(matcher, file.GetCell(column), bikes, bikeFound);
            // Kept apart from the match count, so that a bike cell matching nothing can be told
            // from an empty one.
            bikeNamed = !IsBlankText(file.GetCell(column));
            break;
        default:
            break;
        }
        // The first unreadable cell ends the line with one message; later cells are not looked at.
        if (!ok) {
            file.RejectCell(column);
            return nullptr;
        }
    }
    BOOL passed = TRUE;
    const auto fail = [&](const CString& text) {
        file.ReportLine(text);
        passed = FALSE;
    };
    // All these checks run before returning, so a line gets a message for each of its problems.
    if (!dated)
        fail(KiroApp().LogResource(LOG_ERROR, IDS_ERROR_READING_DATE));
    if (classFound.count > 1)
        fail(KiroApp().LogResource(LOG_WARNING, IDS_AMBIGUOUS_OBJECT, "account class", file.GetRecordNumber()));
    if (classFound.count == 0)
        fail(KiroApp().LogResource(LOG_WARNING, IDS_COULD_NOT_FIND_OBJECT, "account class"));
    if (bikeFound.count > 1)
        fail(KiroApp().LogResource(LOG_WARNING, IDS_AMBIGUOUS_OBJECT, "bike", file.GetRecordNumber()));
    if (!passed)
        return nullptr;
    // A bike that is named but not found is no failure: the record keeps bike 0 and the caller
    // counts it.
    unknownBike = bikeNamed && bikeFound.count == 0;
    // The record is dated at time 0. The currency and its decimals come from the caller, not from
    // the file.
    record->SetDateTime(VDateTime(date, 0));
    record->SetClassID(classFound.id);
    record->SetBikeID(bikeFound.id);
    record->SetDecimals(currency.decimals);
    record->SetCurrency(currency.symbol);
    record->SetSelected(1);
    return record.release();
}

int VAccountImport::ImportInto(VDelimitedImport& file, VAccountList& accounts, const VAccountClassList& classes,
                               const VBaseList& bikes, const Currency& currency, int& unknownBikes)
{
    const std::vector<int> codes = ReadHeader(file);
    int imported = 0;
    unknownBikes = 0;
    while (file.NextLine()) {
        BOOL unknownBike = FALSE;
        if (VAccount* record = ReadAccount(file, codes, classes, bikes, currency, unknownBike)) {
            accounts.Add(record);
            ++imported;
            // unknownBikes counts the accepted records whose named bike was not found, for the
            // caller to report.
            unknownBikes += unknownBike ? 1 : 0;
        }
    }
    return imported;
}

// ---- VFitnessImport

std::vector<int> VFitnessImport::ReadHeader(VDelimitedImport& file)
{
    return file.ReadHeader(kFitnessColumns, fieldUnknown);
}

VFitness* VFitnessImport::ReadFitness(VDelimitedImport& file, const std::vector<int>& codes)
{
    auto record = std::make_unique<VFitness>();
    BOOL dated = FALSE;
    VDate date;
    float timeOfDay = 0;
    for (int column = 0; column < (int)codes.size(); ++column) {
        BOOL ok = TRUE;
        int word = 0;
        double number = 0;
        switch (codes[(size_t)column]) {
        case fieldRestingRate:
            ok = file.ReadWord(column, word);
            record->SetRestingRate((WORD)word);
            break;
        case fieldThreshold:
            ok = file.ReadWord(column, word);
            record->SetAnaerobicThreshold((WORD)word);
            break;
        case fieldWeight:
            ok = file.ReadDecimal(column, number);
            record->SetWeight((float)number);
            break;
        case fieldBodyFat:
            ok = file.ReadDecimal(column, number);
            record->SetBodyFat((float)number);
            break;
        case fieldVO2Max:
            ok = file.ReadDecimal(column, number);
            record->SetVO2Max((float)number);
            break;
        case fieldDate:
            ok = dated = file.ReadDate(column, date);
            break;
        case fieldTime:
            ok = file.ReadTimeOfDay(column, timeOfDay);
            break;
        case fieldNotes:
            record->SetNotes(file.GetCell(column));
            break;
        default:
            break;
        }
        if (!ok) {
            file.RejectCell(column);
            return nullptr;
        }
    }
    if (!dated) {
        file.ReportLine(KiroApp().LogResource(LOG_ERROR, IDS_ERROR_READING_DATE));
        return nullptr;
    }
    record->SetDateTime(VDateTime(date, timeOfDay));
    // Whatever units the database shows, the file's values are metric.
    record->SetUnitFlag(VSetup::UnitWeight, 1);
    record->SetUnitFlag(VSetup::UnitWidth, 1);
    record->SetSelected(1);
    return record.release();
}

int VFitnessImport::ImportInto(VDelimitedImport& file, VFitnessList& entries)
{
    const std::vector<int> codes = ReadHeader(file);
    int imported = 0;
    // A line that fails is reported and skipped; the count returned covers only the records added.
    while (file.NextLine()) {
        if (VFitness* record = ReadFitness(file, codes)) {
            entries.Add(record);
            ++imported;
        }
    }
    return imported;
}
