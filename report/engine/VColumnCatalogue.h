// The columns a report type offers: each type's default column catalogue is a table beside its
// class, registered with the class for its type (VReportTypeRegistration). The template editor
// lists the rows whose mask shares a bit with the place of use and adds the chosen ones.
#pragma once

#include "afx/afx_types.h"

class VColumn;

// One row of a catalogue; a row with id 0 ends the table.
struct VCatalogueColumn {
    WORD id;
    LPCTSTR title;
    LPCTSTR heading;   // the short heading; null: the title heads the column
    WORD width;        // characters
    WORD mask;         // the places of use that offer the column
};

// A new column of the row: its id, its short heading (or its title), its width, left aligned.
VColumn* CreateCatalogueColumn(const VCatalogueColumn& row);
