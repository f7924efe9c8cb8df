// Two small readers of delimited text files. VFileDataList reads a data file of the
// installation in which each line carries a numeric id in one field ("hrms.dat", the monitor
// models, and "ihd.dat", the hubs) and looks fields up by id. VImportDataList reads a file the
// user imports: every line is kept, numbered from 0 (the header), and the separator is found in
// the header.
//
// Line format: at most 511 characters (a longer line is dropped whole); '#' starts a comment,
// which is removed with the blanks before it; a line that is empty or starts with '#' is
// skipped. The text is UTF-8 when the whole file is, otherwise Windows-1252.
#pragma once

#include <unordered_map>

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

protected:
    void ReadFile(LPCTSTR path);
    void Append(const CString& line, int id);
    const CString& GetLine(int index) const { return m_lines[index]; }

    int m_nKeyField = 0;
    char m_cSeparator = ';';
    BOOL m_bValid = TRUE;

private:
    CStringArray m_lines;
    CArray<int, int> m_ids;
    std::unordered_map<int, int> m_indexOfID;   // the first line of each id
};

class VImportDataList : public VFileDataList {
public:
    VImportDataList() = default;
    ~VImportDataList() override = default;

    // Loads the file and finds its separator; not valid when the header holds none.
    void Load(LPCTSTR path) override;
    // Every line is kept, under the next line number.
    void AddLine(const CString& line) override;

    // The first character of the header that is printable ASCII, not a blank, letter, digit,
    // '.' or '-'. FALSE, with the separator unchanged, when there is none.
    BOOL DetectSeparator();
    void CountColumns();
    int GetColumnCount() const { return m_nColumnCount + 1; }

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
