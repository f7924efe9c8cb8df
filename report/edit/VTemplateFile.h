// Template files (.ktp): report templates carried between databases. A file is the file format
// of the wizard's default templates: a revision word and a stored template list.
//
// Export writes the marked templates of a list after the sub-report templates their fields use,
// and changes nothing in the list: the select groups (the group word, the per-sport groups of the
// short training, statistics and trail compare reports, a diary report's groups) are none in the
// file only (group ids belong to one database). Import reads a file into a list of its own and makes its templates
// fit another database. Merge moves marked templates of a loaded file, with the sub-report
// templates they use, into the database under new ids.
#pragma once

#include <map>

#include "afx/afx_types.h"

class VReport;
class VReportList;

class VTemplateFile {
public:
    // The sub-report templates merged from the loaded file so far: their ids in the file and in
    // the database. A file's templates keep their file ids until they are merged.
    using SubreportIds = std::map<WORD, WORD>;

    // The templates the dialog lists and the user marks: report types, no tree sub-folders.
    static bool IsListed(const VReport& report);

    // Writes the marked templates of the list to the file, each sub-report template they use
    // once before them, beside the target and renamed over it when complete. Returns the number
    // of report templates written; -1 after the message when the file could not be created
    // (20023) or written (the old file stays).
    static int Export(VReportList& list, LPCTSTR path);

    // Reads the file into the list (new and empty) with the database's revision checks: -1 after
    // the file's message when it cannot be opened, read or is damaged. Otherwise the number of
    // report templates read, every template unmarked and cut loose from the database it came
    // from: no object or record ids, no select groups (a sport that counted a group's members
    // counts all its entries), no remembered output files (the stack keeps its size), no tree
    // folder, sub-report templates unreferenced.
    static int Import(LPCTSTR path, VReportList& list);

    // Moves the marked templates of the file list into the database under new ids, with the
    // sub-report templates they use (each once, however many use it, also across merges of one
    // file). Every sub-report field is rewritten once to its template's database id and counted
    // there; a field naming a sub-report template the file lacks is cleared. Returns how many
    // marked templates were merged.
    static int Merge(VReportList& fileList, VReportList& database, SubreportIds& merged);
};
