/*
 * Turns one catalogue row into a new column handed to the caller, headed by the short heading or
 * else by the title.
 */
#include "report/engine/VColumnCatalogue.h"

#include "report/engine/VColumn.h"

VColumn* CreateCatalogueColumn(const VCatalogueColumn& row)
{
    auto* column = new VColumn(row.id, row.heading ? row.heading : row.title, row.width);
    column->SetAlignment(VColumn::alignLeft);
    return column;
}
