// The little that the catalogue objects' last-use scan asks of a training-entry list and its
// entries; the entries live above the catalogue objects (log/VEntryList.h implements it beside
// the date-list base). A list that does not implement it is not a training-entry list.
#pragma once

#include "afx/afx_types.h"

class VBaseDate;

class VEntryObjectUse {
public:
    // The sport of weight-lifting entries, whose exercise lines name training types.
    static constexpr int SportWeightLifting = 5;

    virtual ~VEntryObjectUse() = default;

    // The sport of the list's entries.
    virtual int GetSportType() const = 0;
    // The sport of one of the list's entries.
    virtual int GetEntrySport(const VBaseDate& entry) const = 0;
    // The id of the catalogue object of that object type that the entry names; 0 when none.
    virtual WORD GetEntryObjectId(VBaseDate& entry, int objectType) const = 0;
    // The number of exercise lines of a weight-lifting entry that name the training type.
    virtual int CountEntryWorkoutsOfType(const VBaseDate& entry, WORD typeId) const = 0;

protected:
    VEntryObjectUse() = default;
    VEntryObjectUse(const VEntryObjectUse&) = default;
    VEntryObjectUse& operator=(const VEntryObjectUse&) = default;
};
