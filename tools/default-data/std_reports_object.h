// The templates of the default data files over the catalogue objects and the diary records.
#pragma once

class VReport;
class VReportList;

// One template each of the object, checkpoint, bike, accounting, fitness, event and general-note
// reports, for "StdReports.ktp".
void AddObjectReportTemplates(VReportList& templates);
// The 3.x-style accounting template for "Kiro3.ktp"; null for another type.
VReport* NewKiro3AccountTemplate(int type);
