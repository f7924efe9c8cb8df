// The document's lists of the objects that maintenance types, entries and schedules name, one
// at the index of each maintenance object kind (string table 24016); General (0) names none.
#pragma once

class CKiroDoc;
class VBaseList;

constexpr int kMaintObjectKinds = 8;

void GetMaintObjectLists(CKiroDoc& doc, VBaseList* (&lists)[kMaintObjectKinds]);
