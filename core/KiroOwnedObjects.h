// Loading the object lists that own their elements. A damaged file could name one object twice
// (a back-reference) or store a null or an object of another class; each would end as a double
// delete or a wrong cast later, so the load refuses them.
#pragma once

#include "afx/afx_coll.h"

// Reads the count and the objects (each of cls or a class derived from it) and appends them to
// the list. Throws a CArchiveException* on damage; the objects read until then are in the list.
void KiroReadOwnedObjects(CArchive& ar, CObList& list, const CRuntimeClass* cls);
// The same for an array: the objects are appended to it.
void KiroReadOwnedObjects(CArchive& ar, CObArray& array, const CRuntimeClass* cls);
