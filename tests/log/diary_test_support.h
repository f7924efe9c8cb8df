// Helpers of the diary-record tests on top of the shared record-test helpers: the 3.x dated
// record part, lists that delete their records and the ids of a list.
#pragma once

#include <vector>

#include "core/VBase.h"
#include "core/VBaseList.h"
#include "tests/support/model_test_support.h"

namespace diary_test {

using namespace core_test;
using namespace model_test;

// The 3.x dated record part: created, updated, changes, a dropped word, id, selection flag, date.
inline ByteWriter& Put3xDated(ByteWriter& bytes, WORD id, const VDate& date)
{
    bytes.Put<int>(VDate(1, 1, 2000).GetJulianDay()).Put<int>(VDate(2, 1, 2000).GetJulianDay()).Put<int>(3);
    bytes.Put<WORD>(0xBEEF).Put<WORD>(id).Put<BYTE>(1);
    return bytes.Put<int>(date.GetJulianDay());
}

// A list that deletes its records when the test ends.
template <class List>
struct Owned : List {
    ~Owned() override { this->DeleteAll(); }
};

// The ids of the list's records in list order.
inline std::vector<WORD> IdsOf(const VBaseList& list)
{
    std::vector<WORD> ids;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        ids.push_back(VBaseList::RecordAt(list.GetNext(pos))->GetID());
    return ids;
}

} // namespace diary_test
