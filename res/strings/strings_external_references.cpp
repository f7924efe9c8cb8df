// The messages of "External references".
#include "manage/objects/ExternalReferenceIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// Holds a single text with no placeholder, so it is shown as written.
const AfxStringEntry kExternalReferenceStrings[] = {
    {IDS_SECTION_DATA_NOT_DELETED, "External trail section data files cannot be deleted from this dialog.\nYou must "
                                   "edit the trail section in order to remove the references to the external file."},
};

// Has internal linkage because it sits in the anonymous namespace; only its construction has any
// effect.
const KiroStringArea g_externalReferenceStringArea(kExternalReferenceStrings);

} // namespace
