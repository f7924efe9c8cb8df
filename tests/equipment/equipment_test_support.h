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

// The section's points as (distance, altitude) pairs.
inline std::vector<std::pair<float, float>> ProfileOf(const VTrailSection& section)
{
    std::vector<std::pair<float, float>> points;
    for (INT_PTR i = 0; i < section.GetPoints().GetSize(); ++i)
        points.emplace_back(section.GetPoints()[i].GetDistance(), section.GetPoints()[i].GetAltitude());
    return points;
}

} // namespace equipment_test
