// The columns the sub-reports over training entries offer (the training-entries, goal-entries and
// value usage sub-reports): one catalogue, in which each row's mask names the sub-reports that
// offer it.
#pragma once

#include "report/engine/VColumnCatalogue.h"

// Ended by a row with id 0.
extern const VCatalogueColumn kEntrySubreportCatalogue[];
