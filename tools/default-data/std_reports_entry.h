// The standard templates of the entry reports that the default-data tool writes.
#pragma once

class VReport;
class VReportList;

// One template of each short entry report type (the short sport tables, the short training and
// race reports, the usage reports), added to the list with the next free ids.
void AddEntryReportTemplates(VReportList& templates);

// The 3.x-style template of an entry report type, with its columns; null for a type this file
// does not make.
VReport* NewKiro3EntryTemplate(int type);
