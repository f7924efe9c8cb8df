// The column and field definition tables: their rows and ends, which rows each report type is
// offered, the headings and leading texts new columns and fields take, and the row lookup.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "report/edit/VReportDefinitions.h"
#include "report/engine/VColumn.h"
#include "report/engine/VReportData.h"

namespace rd = report_definitions;

namespace {

// Collects the title of each row so that Has can look a caption up.
std::vector<std::string> Captions(const std::vector<const VCatalogueColumn*>& rows)
{
    std::vector<std::string> captions;
    for (const VCatalogueColumn* row : rows)
        captions.push_back(row->title);
    return captions;
}

bool Has(const std::vector<std::string>& captions, const std::string& caption)
{
    return std::find(captions.begin(), captions.end(), caption) != captions.end();
}

// A column table holds its rows and then an end row with id 0 and a null title; the test indexes
// that end row directly at the expected count.
TEST(ReportDefinitions, EveryTableHasItsRowsAndEndsWithTheLayoutRowsAndTheEnd)
{
    const struct {
        rd::ColumnTable table;
        int rows;
    } columns[] = {{rd::ColumnTable::period, 21}, {rd::ColumnTable::entry, 76}, {rd::ColumnTable::summary, 14},
                   {rd::ColumnTable::fitness, 43}, {rd::ColumnTable::lastMaintenance, 7},
                   {rd::ColumnTable::account, 10}, {rd::ColumnTable::rule, 5}};
    for (const auto& c : columns) {
        const VCatalogueColumn* table = rd::GetColumnTable(c.table);
        EXPECT_EQ(rd::CountRows(table), c.rows) << c.rows;
        EXPECT_EQ(table[c.rows].id, 0);
        EXPECT_EQ(table[c.rows].title, nullptr);
    }

    // A field table holds its own rows, then kLayoutRows layout rows, then the end row. The layout
    // rows carry the same ids in every table, but their bits differ per table (layoutBits).
    const struct {
        rd::FieldTable table;
        int rows;
        DWORD layoutBits;
    } fields[] = {{rd::FieldTable::goal, 21, 0xFF},
                  {rd::FieldTable::sport, 54, 0x3F},
                  {rd::FieldTable::object, 54, 0x7F},
                  {rd::FieldTable::event, 11, 0xF},
                  {rd::FieldTable::generalNote, 7, 0xF},
                  {rd::FieldTable::generalMaintenance, 11, 0x1},
                  {rd::FieldTable::scheduledMaintenance, 13, 0xF},
                  {rd::FieldTable::maintenanceType, 7, 0xF},
                  {rd::FieldTable::period, 12, 0x3},
                  {rd::FieldTable::trailSection, 7, 0x1},
                  {rd::FieldTable::userInformation, 12, 0x1},
                  {rd::FieldTable::database, 12, 0x1},
                  {rd::FieldTable::templates, 19, 0x1}};
    // The ids the layout rows carry, in table order; the first is captioned "Static text" and the
    // ninth "++++".
    const WORD layoutIds[rd::kLayoutRows] = {12, 13, 3, 4, 5, 6, 7, 8, 9};
    for (const auto& f : fields) {
        const VFieldDefinition* table = rd::GetFieldTable(f.table);
        // ASSERT because the loop below reads the layout rows by index and must not run past a
        // shorter table.
        ASSERT_EQ(rd::CountRows(table), f.rows + rd::kLayoutRows) << f.rows;
        for (int i = 0; i < rd::kLayoutRows; ++i) {
            const VFieldDefinition& layout = table[f.rows + i];
            EXPECT_EQ(layout.id, layoutIds[i]);
            EXPECT_EQ(layout.bits, f.layoutBits) << layout.caption;
        }
        EXPECT_STREQ(table[f.rows].caption, "Static text");
        EXPECT_STREQ(table[f.rows + 8].caption, "++++");
        EXPECT_EQ(table[f.rows + rd::kLayoutRows].id, 0);
        EXPECT_EQ(table[f.rows + rd::kLayoutRows].caption, nullptr);
    }
}

// Type 5 offers none of the usage rows. Type 27 offers Position, Wheel and Flat? but not Tire or
// Override, type 28 offers Tire, and type 26 offers Override.
TEST(ReportDefinitions, TheUsageRowsOfTheEntryTableFollowTheReportType)
{
    const char* usageRows[] = {"Position", "Wheel", "Flat?", "Tire", "Override"};
    for (const char* caption : usageRows)
        EXPECT_FALSE(Has(Captions(rd::OfferedColumns(5)), caption)) << caption;

    const std::vector<std::string> tires = Captions(rd::OfferedColumns(27));
    EXPECT_TRUE(Has(tires, "Position") && Has(tires, "Wheel") && Has(tires, "Flat?"));
    EXPECT_FALSE(Has(tires, "Tire") || Has(tires, "Override"));
    EXPECT_TRUE(Has(Captions(rd::OfferedColumns(28)), "Tire"));
    EXPECT_TRUE(Has(Captions(rd::OfferedColumns(26)), "Override"));

    // Asking for the tire usage report changed nothing for the others.
    for (const char* caption : usageRows)
        EXPECT_FALSE(Has(Captions(rd::OfferedColumns(5)), caption)) << caption;
}

TEST(ReportDefinitions, RaceAndShortBikingOfferTheirRows)
{
    const std::vector<const VCatalogueColumn*> race = rd::OfferedColumns(6);
    // Every row offered to type 6 has mask bit 0x200.
    for (const VCatalogueColumn* row : race)
        EXPECT_NE(row->mask & 0x200, 0) << row->title;
    const std::vector<std::string> raceCaptions = Captions(race);
    EXPECT_TRUE(Has(raceCaptions, "No. of starters") && Has(raceCaptions, "Short date"));
    EXPECT_FALSE(Has(raceCaptions, "Cyclo-computer"));

    const VCatalogueColumn* entry = rd::GetColumnTable(rd::ColumnTable::entry);
    int withBiking = 0;
    // Walks the entry table up to the end row, whose title is null, counting rows with mask bit
    // 0x1; type 5 must be offered exactly that many.
    for (const VCatalogueColumn* row = entry; row->title; ++row)
        withBiking += (row->mask & 0x1) != 0;
    const std::vector<std::string> biking = Captions(rd::OfferedColumns(5));
    EXPECT_EQ((int)biking.size(), withBiking);
    EXPECT_TRUE(Has(biking, "No. of starters") && Has(biking, "Cyclo-computer"));
    EXPECT_FALSE(Has(Captions(rd::OfferedColumns(8)), "Cyclo-computer"));   // running
}

TEST(ReportDefinitions, NewColumnsAndFieldsTakeTheirHeadingOrLeadingText)
{
    const VCatalogueColumn* period = rd::GetColumnTable(rd::ColumnTable::period);
    // The column built from row id 102 takes that row's heading, "Exe. time"; unique_ptr owns what
    // CreateCatalogueColumn returns.
    std::unique_ptr<VColumn> exercise(CreateCatalogueColumn(period[rd::FindRow(period, 102)]));
    EXPECT_EQ(exercise->GetTitle(), "Exe. time");
    std::unique_ptr<VColumn> weekday(CreateCatalogueColumn(period[rd::FindRow(period, 29)]));
    EXPECT_EQ(weekday->GetTitle(), "Weekday");
    // The weekday row is offered to type 2 but not to type 0.
    EXPECT_TRUE(Has(Captions(rd::OfferedColumns(2)), "Weekday"));
    EXPECT_FALSE(Has(Captions(rd::OfferedColumns(0)), "Weekday"));

    const VFieldDefinition* sport = rd::GetFieldTable(rd::FieldTable::sport);
    std::unique_ptr<VReportData> date(rd::CreateField(sport[rd::FindRow(sport, 23)]));
    EXPECT_EQ(date->GetText(), "Date");
    // Row 200 allows none of width, line feed, colon or unit, while row 140 allows a unit.
    const VFieldDefinition& description = sport[rd::FindRow(sport, 200)];
    for (DWORD permission : {VFieldDefinition::allowWidth, VFieldDefinition::allowLineFeed,
                             VFieldDefinition::allowColon, VFieldDefinition::allowUnit})
        EXPECT_FALSE(description.Allows(permission));
    EXPECT_TRUE(sport[rd::FindRow(sport, 140)].Allows(VFieldDefinition::allowUnit));
}

// FindRow gives the index of the first row with the id, or -1 when none has it.
TEST(ReportDefinitions, LookupGivesTheFirstRowWithTheIdOrNone)
{
    const VFieldDefinition* object = rd::GetFieldTable(rd::FieldTable::object);
    // Id 300 appears on more than one row; the first match, row 0, wins.
    EXPECT_EQ(rd::FindRow(object, 300), 0);   // "Object name" before "Trail name"
    EXPECT_EQ(rd::FindRow(object, 9999), -1);
    // Id 0 gives -1 although the end row has id 0, so the search stops before the end row.
    EXPECT_EQ(rd::FindRow(object, 0), -1);
    const VCatalogueColumn* rule = rd::GetColumnTable(rd::ColumnTable::rule);
    // Id 200 is on row 4, the last of the rule table's five rows.
    EXPECT_EQ(rd::FindRow(rule, 200), 4);
    EXPECT_EQ(rd::FindRow(rule, 9999), -1);
}

TEST(ReportDefinitions, EachTypeOffersItsTable)
{
    // FieldUseOf and ColumnUseOf map a report type to its table. Type 17 has a column table but no
    // field table, and type 16 has the reverse.
    EXPECT_EQ(rd::FieldUseOf(16).table, rd::GetFieldTable(rd::FieldTable::generalMaintenance));
    EXPECT_EQ(rd::FieldUseOf(18).table, rd::GetFieldTable(rd::FieldTable::scheduledMaintenance));
    EXPECT_EQ(rd::FieldUseOf(57).table, rd::GetFieldTable(rd::FieldTable::maintenanceType));
    EXPECT_EQ(rd::ColumnUseOf(17).table, rd::GetColumnTable(rd::ColumnTable::lastMaintenance));
    EXPECT_EQ(rd::FieldUseOf(17).table, nullptr);
    EXPECT_EQ(rd::ColumnUseOf(16).table, nullptr);
    // The weekday running report offers weekday rows of running, the pathfinder its object rows.
    const std::vector<std::string> weekdayRunning = Captions(rd::OfferedColumns(44));
    EXPECT_TRUE(Has(weekdayRunning, "Weekday"));
    EXPECT_FALSE(Has(weekdayRunning, "Mnd.") || Has(weekdayRunning, "ODO distance"));
    for (const VFieldDefinition* row : rd::OfferedFields(58))
        EXPECT_NE(row->GetVariants() & 0x40, 0u) << row->caption;
    // Type 30 is offered 21 rows of its own plus the layout rows.
    EXPECT_EQ(rd::OfferedFields(30).size(), 21u + rd::kLayoutRows);
}

} // namespace
