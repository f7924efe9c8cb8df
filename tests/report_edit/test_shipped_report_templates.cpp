// The templates a new database can take from the shipped files: every Reports command finds a
// template in "StdReports.ktp" that the "Create report" sheet lets run, and no template of either
// file is a bare record of the base class, which writes nothing.
#include <set>

#include "report/edit/DlgSheetReportCreate.h"
#include "report/engine/VReportFactory.h"
#include "tests/support/docfile_test_support.h"

using namespace docfile_test;

namespace {

class ShippedTemplatesTest : public DocumentTest {
protected:
    void Load(const char* name, VReportList& list)
    {
        CKiroDoc doc;
        ASSERT_TRUE(doc.LoadDefaultData(CKiroDoc::DataReports, (ShippedDataFolder() + "/" + name).c_str(), TRUE, &list));
    }
};

TEST_F(ShippedTemplatesTest, EveryReportCommandHasATemplateTheSheetRuns)
{
    OwningList<VReportList> templates;
    Load("StdReports.ktp", templates);
    std::set<int> usable;
    for (POSITION pos = templates.GetHeadPosition(); pos;) {
        const VReport* report = VReportList::ReportAt(templates.GetNext(pos));
        if (report->IsFlagSet(VReport::flagSubFolder))
            continue;
        const int type = report->GetReportType();
        // The statistics and group reports need no items of their own: the sheet asks flag 1.
        const BOOL ready = type == 59 || type == VReport::typeGroup ? report->IsFlagSet(VReport::flagViewFile)
                                                                    : DlgPageReportCreateFile::ItemCount(*report) > 0;
        if (ready)
            usable.insert(type);
    }
    for (int type : CKiroDoc::GetReportCommandTypes())
        EXPECT_TRUE(usable.count(type)) << "no usable template of type " << type;
}

TEST_F(ShippedTemplatesTest, NoShippedTemplateIsABareRecord)
{
    for (const char* name : {"StdReports.ktp", "Kiro3.ktp"}) {
        OwningList<VReportList> templates;
        Load(name, templates);
        ASSERT_FALSE(templates.IsEmpty()) << name;
        for (POSITION pos = templates.GetHeadPosition(); pos;) {
            const VReport* report = VReportList::ReportAt(templates.GetNext(pos));
            const int type = report->GetReportType();
            if (report->IsFlagSet(VReport::flagSubFolder) || type == VReport::typeDefault)
                continue;
            EXPECT_NE(report->GetRuntimeClass(), RUNTIME_CLASS(VReport))
                << name << ": \"" << report->GetName().GetString() << "\" of type " << type;
            EXPECT_NE(VReportFactory::GetClass(type), nullptr) << name << ": type " << type;
        }
    }
}

} // namespace
