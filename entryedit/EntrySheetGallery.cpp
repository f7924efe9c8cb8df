// The entry sheet in the dialog gallery: a new ride of a small database.
#include "app/CKiroDoc.h"
#include "core/VRating.h"
#include "entryedit/DlgCtrlEntries.h"
#include "equipment/VBike.h"
#include "equipment/VTrail.h"
#include "equipment/VTraining.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "ui/KiroGallerySheet.h"

namespace entry_sheet_gallery {

void RunGallerySample()
{
    CKiroDoc doc;
    doc.GetBikeList().Insert(new VBike("Racer"));
    doc.GetTrailList().Insert(new VTrail("Loop"));
    doc.GetTrainingList().Insert(new VTraining("Endurance"));
    doc.GetRatingList().Insert(new VRating("Good"));
    if (VEntryOptions* options = doc.GetEntryOptionList().GetByID(VEntry::SportBiking)) {
        options->SetFlag(VEntryOptions::FlagUseRoadCondition, FALSE);
        options->SetFlag(VEntryOptions::FlagUseWeather, FALSE);
    }
    DlgCtrlEntries manager;
    manager.m_pDoc = &doc;
    manager.SetSport(VEntry::SportBiking);
    VEntryBiking ride;
    manager.RunEntrySheet(&ride, 0);
}

const KiroGallerySheet g_gallerySample("Training-entry", &RunGallerySample);

} // namespace entry_sheet_gallery
