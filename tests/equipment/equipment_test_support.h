// Shared set-up of the equipment tests.
#pragma once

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

} // namespace equipment_test
