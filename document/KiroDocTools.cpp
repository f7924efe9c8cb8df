// The cycling tools of the Tools menu: "&Pathfinder..." and "&Gearing calculator...".
#include "document/CKiroDoc.h"
#include "res/ui/KiroResourceIds.h"
#include "views/DlgToolGearingCalculator.h"
#include "views/DlgToolPathFinder.h"

// The dialog works on the document's biking entries, bikes, trails, reports, values and setup. It
// can create reports and open the entry selection through the callbacks set here.
void CKiroDoc::OnToolsPathfinder()
{
    DlgToolPathFinder pathFinder;
    XCommandRun run;
    RunCommand(ID_TOOLS_PATHFINDER, run, [&] {
        pathFinder.m_pBikingEntries = &m_bikingEntries;
        pathFinder.m_pBikes = &m_bikes;
        pathFinder.m_pTrails = &m_trails;
        pathFinder.m_pReports = &m_reports;
        pathFinder.m_pValues = &m_values;
        pathFinder.m_pSetup = &m_setup;
        pathFinder.m_pfnCreateReport = &CKiroDoc::OnCreateReportFromTemplate;
        pathFinder.m_pfnSelectEntries = &CKiroDoc::SelectEntries;
        pathFinder.m_pDocument = this;
        // Only the result is recorded for this command, and no modified flag is set.
        run.result = pathFinder.DoModal();
    });
}

// Enabled only when bikes, trails and biking entries all exist.
void CKiroDoc::OnUpdatePathfinder(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bikes.IsEmpty() && !m_trails.IsEmpty() && !m_bikingEntries.IsEmpty());
}

void CKiroDoc::OnToolsGearingCalculator()
{
    DlgToolGearingCalculator calculator;
    XCommandRun run;
    RunCommand(ID_TOOLS_GEARING_CALCULATOR, run, [&] {
        calculator.m_pBikes = &m_bikes;
        calculator.m_pWheels = &m_wheels;
        calculator.m_pSetup = &m_setup;
        calculator.m_pfnAutomaticEvents = &CKiroDoc::OnAutomaticEvents;
        calculator.m_pDocument = this;
        run.result = calculator.DoModal();
        // The calculator's own modified flag is passed on through run, unlike the pathfinder.
        run.bModified = calculator.m_bModified;
    });
}

// Enabled only when both bikes and wheels exist.
void CKiroDoc::OnUpdateGearingCalculator(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_bikes.IsEmpty() && !m_wheels.IsEmpty()); }
