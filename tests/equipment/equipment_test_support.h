// Shared set-up of the equipment tests.
#pragma once

#include <utility>
#include <vector>

#include "equipment/VTrailSection.h"
#include "tests/core/values_test_support.h"
#include "tests/support/model_test_support.h"

namespace equipment_test {

using namespace core_test;
using namespace model_test;

// Lists do not delete their records; the document empties them. Tests do it here.
template <class List>
struct OwningList : List {
    ~OwningList() override { this->DeleteAll(); }
};

// A section added to the list with its points (distance, altitude) in its own units, kilometres
// and metres unless told otherwise.
inline VTrailSection* AddTrailSection(VTrailSectionList& list, const char* name,
                                      const std::vector<std::pair<float, float>>& points, BOOL km = TRUE,
                                      BOOL metres = TRUE)
{
    auto* section = new VTrailSection;
    section->SetName(name);
    section->SetDistanceUnit(km);
    section->SetAltitudeUnit(metres);
    for (const auto& [distance, altitude] : points)
        section->GetPoints().Add(VTrailPoint(distance, altitude));
    list.Insert(section);
    return section;
}

} // namespace equipment_test
