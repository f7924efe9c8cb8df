// What the graph views over diary records share: the record groups, report templates, value
// store and settings the opener hands over, and "&Select..." through the record kind's
// selector, whose group changes mark the database modified however it ends.
#pragma once

#include "ui/DlgViewGraph.h"

class DlgSelectRecords;
class VReportList;
class VSelectList;
class VSetup;
class VValueList;

class DlgViewRecords : public DlgViewGraph {
public:
    // ---- inputs the opener sets (borrowed)
    VSelectList* m_pSelectGroups = nullptr;   // the diary records' groups
    VReportList* m_pReports = nullptr;
    VSetup* m_pSetup = nullptr;
    VValueList* m_pValues = nullptr;
    // ---- output: the selector changed select groups
    BOOL m_bModified = FALSE;

protected:
    using DlgViewGraph::DlgViewGraph;

    // Runs the selector (its own record lists set) with the view's lists; TRUE after OK.
    BOOL RunSelector(DlgSelectRecords& selector);
};
