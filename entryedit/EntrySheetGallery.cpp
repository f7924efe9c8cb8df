// The entry sheet and the manager in the dialog gallery: a new ride of a small database, and the
// manager over a ride and a rowing session, with their sports' pictures.
#include "document/CKiroDoc.h"
#include "core/VRating.h"
#include "entryedit/DlgCtrlEntries.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/VBike.h"
#include "equipment/VTrail.h"
#include "equipment/VTraining.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "log/VUserSport.h"
#include "ui/KiroGallerySheet.h"

namespace entry_sheet_gallery {

void RunGallerySample()
{
    CKiroDoc doc;
    auto* bike = new VBike("Racer");
    doc.GetBikeList().Insert(bike);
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
    // On the racer, so that each page can be shown in turn.
    VEntryBiking ride;
    ride.SetBikeID(bike->GetID());
    manager.RunEntrySheet(&ride, 0);
}

const KiroGallerySheet g_gallerySample("Training-entry", &RunGallerySample);

void RunManagerSample()
{
    CKiroDoc doc;
    doc.GetBikeList().Insert(new VBike("Racer"));
    VUserSport& rowing = doc.GetUserSportList(0).GetSport();
    rowing.SetName("Rowing");
    rowing.SetIcon(7);
    doc.GetEntryOptionList().CreateOptions(CKiroDoc::kFirstUserSport);
    doc.BuildSportNames();
    auto add = [](VEntryList& list, VEntry* entry) {
        entry->SetSportType(list.GetSportType());
        entry->SetDateTime(VDateTime(VDate(12, 5, 2019), 9 * 3600));
        entry->SetBlank(FALSE);
        entry->SetExerciseTime(3600);
        entry->SetSelected(1);
        list.AddEntry(entry);
    };
    add(doc.GetBikingEntryList(), new VEntryBiking);
    add(doc.GetUserSportList(0), new VEntryUser);
    DlgCtrlEntries manager;
    manager.m_pDoc = &doc;
    manager.DoModal();
}

const KiroGallerySheet g_managerSample("Training-entries", &RunManagerSample, IDD_ENTRY_MANAGER);

} // namespace entry_sheet_gallery
