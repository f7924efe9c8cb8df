// Shared helpers of the tests of the document's maintenance, selection and export operations:
// dated entries added to a document.
#pragma once

#include "tests/support/document_test_support.h"

namespace docops_test {

using doc_test::DocumentTest;

// A filled-in (not blank) entry of the type, added to the document's list of its sport.
template <class Entry>
Entry* AddEntry(VEntryList& list, const VDate& date, WORD trailId = 0, float distance = 0, float altitude = 0)
{
    auto* entry = new Entry;
    entry->SetDateTime(VDateTime(date, 0));
    entry->SetBlank(FALSE);
    entry->SetObjectId(ObjectTypeTrail, trailId);
    entry->SetDistance(distance);
    entry->SetAltitude(altitude);
    list.AddEntry(entry);
    return entry;
}

} // namespace docops_test
