// The templates of the default data files over the catalogue objects and the diary records.
#pragma once

class VReportList;

// One template each of the object, checkpoint, bike, accounting, fitness, event and general-note
// reports, for "StdReports.ktp".
void AddObjectReportTemplates(VReportList& templates);
