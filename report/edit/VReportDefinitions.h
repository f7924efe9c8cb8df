// The columns and fields a report template may offer, by report type: under which caption, with
// which width or leading text, heading and format options. The template editor shows the rows a
// template's type is offered and adds the chosen ones; the shipped templates are made from them.
//
// A column row is offered when its visibility bits share a bit with the type's kinds and contain
// all of the type's required bits; a field row when its variant bits share a bit with the kinds.
#pragma once

#include <vector>

#include "afx/afx_types.h"
#include "report/engine/VColumnCatalogue.h"

class VReportData;

// One field of a field table; a row with id 0 and no caption ends the table.
struct VFieldDefinition {
    WORD id;            // ids of 1000 and more are sub-report fields
    LPCTSTR caption;
    DWORD bits;         // the variant bits (low 28) and the format permissions
    LPCTSTR leading;    // the leading text; null: the caption

    DWORD GetVariants() const { return bits & kVariantMask; }
    BOOL Allows(DWORD permission) const { return (bits & permission) != 0; }

    // The format options the field format dialog may offer for the field.
    static constexpr DWORD allowWidth = 0x80000000;
    static constexpr DWORD allowUnit = 0x40000000;
    static constexpr DWORD allowColon = 0x20000000;
    static constexpr DWORD allowLineFeed = 0x10000000;
    static constexpr DWORD kVariantMask = 0x0FFFFFFF;
};

namespace report_definitions {

enum class ColumnTable { period, entry, summary, fitness, lastMaintenance, account, rule };
enum class FieldTable {
    goal,
    sport,
    object,
    event,
    generalNote,
    generalMaintenance,
    scheduledMaintenance,
    maintenanceType,
    period,
    trailSection,
    userInformation,
    database,
    templates,
};

// The tables, each ended by its terminating row. Every field table ends with the nine layout
// rows (static text, blank line and the seven rule lines) before it.
const VCatalogueColumn* GetColumnTable(ColumnTable table);
const VFieldDefinition* GetFieldTable(FieldTable table);
// Rows before the terminating row.
int CountRows(const VCatalogueColumn* table);
int CountRows(const VFieldDefinition* table);
// The index of the first row with the id; -1 when none comes before the terminating row.
int FindRow(const VCatalogueColumn* table, WORD id);
int FindRow(const VFieldDefinition* table, WORD id);
constexpr int kLayoutRows = 9;

// What a report type offers: its table and the masks its rows are offered with. The table is
// null for a type that has no table of that kind.
struct XColumnUse {
    const VCatalogueColumn* table = nullptr;
    WORD kinds = 0;
    WORD required = 0;
};
struct XFieldUse {
    const VFieldDefinition* table = nullptr;
    DWORD kinds = 0;
    int subreportColumns = 0;   // handed on to the sub-report a field chooses
};
XColumnUse ColumnUseOf(int reportType);
XFieldUse FieldUseOf(int reportType);

// The visibility bits of a column row for templates of the type: the rows of the entry table
// that only some usage reports offer ("Position", "Wheel", "Flat?" tire usage, "Tire" wheel
// usage, "Override" equipment usage) take theirs from the type.
WORD ColumnKindsFor(const VCatalogueColumn& row, int reportType);
BOOL IsOffered(const VCatalogueColumn& row, int reportType, const XColumnUse& use);
// The same with the masks given: the column pages of templates and of sub-reports ask it. The
// goal entries sub-report is not offered the columns its cells cannot write.
BOOL IsColumnOffered(const VCatalogueColumn& row, int reportType, WORD kinds, WORD required);
BOOL IsOffered(const VFieldDefinition& row, const XFieldUse& use);
// The rows a template of the type is offered, in table order.
std::vector<const VCatalogueColumn*> OfferedColumns(int reportType);
std::vector<const VFieldDefinition*> OfferedFields(int reportType);

// The sub-report templates a sub-report field runs: fields 1000 and 1001 the types 500 and 501,
// 1002 the attachments (503), 1003 the workouts (502), and 1004 to 1027 the field's id less 500;
// -1 for any other id.
int SubreportTypeOfField(WORD fieldId);
// The columns a sub-report field offers its sub-report: some fields hand on their own context,
// and a context of 0 would offer no column at all.
WORD SubreportKindsOfField(WORD fieldId, int context);

// A new field of the row: its id and its leading text (or its caption).
VReportData* CreateField(const VFieldDefinition& row);

} // namespace report_definitions
