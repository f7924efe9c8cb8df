// The templates of the full sport reports that the default-data tool writes.
#pragma once

class VReport;
class VReportList;

// One full report template per sport (biking, running, skiing, swimming, the first user sport and
// weightlifting) with the sub-report templates their sub-report fields name.
void AddFullReportTemplates(VReportList& templates);

// The 3.x-style template of a full report type (biking and running), without sub-report fields;
// null for a type this file does not make.
VReport* NewKiro3FullTemplate(int type);
