/*
 * Implements the test's full report and the sub-report fixture. EntryReport lets VFullReport::Run
 * open the output. It then writes every field, in order, for each borrowed entry in turn: standard
 * fields itself, sub-report fields by running their template, and "?" for the rest. The fixture
 * prints dates day first with century, leading zeros and '.' separators. RunField and FailField
 * build a one-field continuous, appending report over one entry, and m_runs numbers each output
 * file so that runs in one test never write the same file.
 */
#include "tests/report_sub/report_sub_test_support.h"

#include <algorithm>

namespace report_sub_test {

// MFC dynamic creation for EntryReport with schema 1, which the RUNTIME_CLASS below relies on.
IMPLEMENT_SERIAL(EntryReport, VFullReport, 1)

namespace {
// A file-level object built at static initialization that pairs kType (499) with this class, so no
// report type of the program is taken.
const VReportTypeRegistration g_entryReports(EntryReport::kType, RUNTIME_CLASS(EntryReport));
} // namespace

// Delegates to the default constructor for type kType, then clears every flag so that only the
// listed bits end up set.
EntryReport::EntryReport(std::initializer_list<int> flags, const CString& name) : EntryReport()
{
    m_dwFlags = 0;
    for (int bit : flags)
        SetFlag(bit, TRUE);
    SetName(name);
}

// Returns the new field so a caller can go on to set its width, colour or sub-report id.
VReportData& EntryReport::Field(WORD id, const CString& text)
{
    auto* field = new VReportData(id, text);
    AddField(field);
    return *field;
}

VReportData& EntryReport::SubreportField(WORD fieldId, const VReport& subreport)
{
    // The text stays empty; the template is named by the id set below.
    VReportData& field = Field(fieldId, "");
    field.SetSubreportId(subreport.GetID());
    return field;
}

BOOL EntryReport::Run(LPCTSTR fileName)
{
    // On a failed base run nothing is written and FALSE goes back to the caller.
    if (!VFullReport::Run(fileName))
        return FALSE;
    // Sub-report fields need the document's select list; a document of another class fails with
    // codeMissingObject and id kWrongClass + 9 (4999).
    auto* document = dynamic_cast<CKiroDoc*>(GetDocument());
    if (!document)
        throw VReportException(VReportException::codeMissingObject, kWrongClass + 9);
    for (VEntry* entry : entries) {
        for (int i = 0; i < GetFieldCount(); ++i) {
            const VReportData& field = *GetField(i);
            // WriteStandardField returns TRUE when it has written field i, so only the other
            // fields reach the branches below.
            if (WriteStandardField(*entry, i))
                continue;
            // A field that is neither a sub-report field nor writable as "?" fails with id
            // kWrongClass + 1 (4991) and the field index.
            if (field.IsSubreportField())
                WriteSubreportField(*document, *entry, field);
            else if (!WriteField(field, "?"))
                throw VReportException(kWrongClass + 1, i);
        }
    }
    Close(FALSE);
    return TRUE;
}

// As the full entry reports run them: the lines needed and the cases that write nothing.
void EntryReport::WriteSubreportField(CKiroDoc& document, VEntry& entry, const VReportData& field)
{
    // Each id chooses the sub-report class and the number of lines it needs; the lambda runs the
    // template once it is found as that class.
    switch (field.GetId()) {
    case 1001: {
        const VHrmArray& zones = entry.GetZones();
        // Without zones the field writes nothing at all.
        if (zones.GetSize() == 0)
            return;
        // Zones plus three lines, at most seven: 2 zones need 5 lines, and 6 zones need min(9, 7)
        // = 7.
        const int lines = std::min((int)zones.GetSize() + 3, 7);
        RunSubreport<VSubReportHrmZones>(field, lines, kWrongClass, [&](VSubReportHrmZones& sub) {
            // An empty zoneTimeFormat keeps the sub-report's own time format.
            if (zoneTimeFormat.IsEmpty())
                sub.Run(*this, zones);
            else
                sub.Run(*this, zones, zoneTimeFormat);
        });
        return;
    }
    case 1003:
        RunSubreport<VSubReportWeightlifts>(field, 6, kWrongClass, [&](VSubReportWeightlifts& sub) {
            // A reference dynamic_cast throws std::bad_cast when field 1003 meets an entry that is
            // not a VEntryWeight.
            sub.Run(*this, dynamic_cast<VEntryWeight&>(entry));
        });
        return;
    case 1005:
        RunSubreport<VSubReportEquipment>(field, 6, kWrongClass,
                                          [&](VSubReportEquipment& sub) { sub.Run(*this, entry.GetID()); });
        return;
    case 1009:
        RunSubreport<VSubReportSelectGroup>(field, 4, kWrongClass, [&](VSubReportSelectGroup& sub) {
            sub.Run(*this, document.GetSelectList(), entry.GetID(), entry.GetSportType());
        });
        return;
    case 1016:
        RunSubreport<VSubReportCurHrmZones>(field, 7, kWrongClass,
                                            [&](VSubReportCurHrmZones& sub) { sub.Run(*this, entry.GetZones()); });
        return;
    case 1020:
        RunSubreport<VSubReportHrmSamples>(field, 4, kWrongClass,
                                           [&](VSubReportHrmSamples& sub) { sub.Run(*this, entry); });
        return;
    case 1026:
        // An entry without user values writes nothing for this field.
        if (entry.GetUserValues().GetSize() == 0)
            return;
        RunSubreport<VSubReportEntryValues>(field, 4, kWrongClass,
                                            [&](VSubReportEntryValues& sub) { sub.Run(*this, entry.GetUserValues()); });
        return;
    default:
        // Unknown ids fail with kWrongClass + 2 (4992) and the field id.
        throw VReportException(kWrongClass + 2, field.GetId());
    }
}

// ---- the fixture

void SubreportTest::SetUp()
{
    DocumentTest::SetUp();
    m_folder = core_test::TempFolder("report_sub");
    VSetup& setup = m_doc.GetSetup();
    // Together these settings print 1 March 2021 as 01.03.2021, which every expected line relies
    // on.
    setup.SetOption(VSetup::OptCentury, TRUE);
    setup.SetOption(VSetup::OptDayLeadingZero, TRUE);
    setup.SetDateSeparator(0, '.');
    setup.SetDateSeparator(1, '.');
    setup.SetDateFormat(VSetup::OrderDayMonthYear);
}

void SubreportTest::AddCatalogueColumns(VColumnReport& subreport, std::initializer_list<WORD> columnIds)
{
    // The catalogue is an array ended by a row with id 0.
    const VCatalogueColumn* catalogue = VReportFactory::GetColumnCatalogue(subreport.GetReportType());
    ASSERT_NE(catalogue, nullptr);
    for (WORD id : columnIds) {
        const VCatalogueColumn* row = catalogue;
        // Linear search for each id; the id-0 row stops the search, and the assertion below fails
        // the test for an id that is not in the catalogue.
        while (row->id != 0 && row->id != id)
            ++row;
        ASSERT_NE(row->id, 0) << "no column " << id << " in the catalogue of " << subreport.GetReportType();
        // A failed AddColumn gives a negative index.
        EXPECT_GE(subreport.AddColumn(CreateCatalogueColumn(*row)), 0);
    }
}

VEntryBiking& SubreportTest::AddRide(int day)
{
    return *docops_test::AddEntry<VEntryBiking>(m_doc.GetBikingEntryList(), VDate(day, 6, 2021), 0, 30);
}

std::string SubreportTest::Run(EntryReport& report, const std::string& name)
{
    // Output goes into the test's temporary folder under the given name.
    return RunReport(report, m_doc, m_folder + "/" + name);
}

std::vector<std::string> SubreportTest::RunField(WORD fieldId, const VReport& subreport, VEntry& entry)
{
    EntryReport report({VReport::flagContinuous, VReport::flagAppend}, "Entries");
    report.SubreportField(fieldId, subreport);
    report.entries = {&entry};
    // ++m_runs gives each run of a test its own file name.
    return SplitLines(Run(report, "field" + std::to_string(++m_runs) + ".txt"));
}

VReportException SubreportTest::FailField(WORD fieldId, const VReport& subreport, VEntry& entry)
{
    EntryReport report({VReport::flagContinuous, VReport::flagAppend}, "Entries");
    report.SubreportField(fieldId, subreport);
    report.entries = {&entry};
    VReportException failure;
    const std::string path = m_folder + "/failed" + std::to_string(++m_runs) + ".txt";
    // RunToFile fills failure instead of throwing; the run must end with runFailed, and the caller
    // checks the code and id of what comes back.
    EXPECT_EQ(report.RunToFile(&m_doc, path.c_str(), failure), VReport::runFailed);
    return failure;
}

} // namespace report_sub_test
