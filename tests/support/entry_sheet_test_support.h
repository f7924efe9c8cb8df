// What the entry sheet's tests of a ride share.
#pragma once

#include "document/CKiroDoc.h"
#include "core/VRating.h"
#include "equipment/VTraining.h"
#include "log/VEntryOptions.h"
#include "log/VHrmData.h"

namespace entry_sheet_test {

// What the General page of a ride asks for besides the bike and the trail: a training type whose
// one target zone is valid at any date, and a rating. The abnormal-speed question is turned off.
struct RideCatalogue {
    WORD training = 0;
    WORD rating = 0;
};

inline RideCatalogue AddRideCatalogue(CKiroDoc& doc)
{
    auto* training = new VTraining("Endurance");
    auto* zone = new VHrmData;
    zone->Reset();
    zone->SetLimits(150, 120);
    training->GetZones().Add(zone);
    RideCatalogue catalogue;
    catalogue.training = doc.GetTrainingList().Insert(training);
    catalogue.rating = doc.GetRatingList().Insert(new VRating("Good"));
    doc.GetEntryOptionList().GetByID(VEntry::SportBiking)->SetFlag(VEntryOptions::FlagCheckAverageSpeed, FALSE);
    return catalogue;
}

} // namespace entry_sheet_test
