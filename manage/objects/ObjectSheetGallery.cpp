// The object sheet in the dialog gallery: a new bicycling trail of a small database.
#include "document/CKiroDoc.h"
#include "equipment/VTrail.h"
#include "equipment/VWeather.h"
#include "log/VEntry.h"
#include "manage/objects/DlgCtrlObjects.h"
#include "ui/KiroGallerySheet.h"

namespace object_sheet_gallery {

// Fills a local document with one gravel road condition for biking and one trail. Presets the
// manager to the trail type for biking and opens the editor on a local biking trail that is never
// inserted into the document.
void RunGallerySample()
{
    CKiroDoc doc;
    auto* road = new VRoadCondition;
    road->SetName("Gravel");
    road->SetSport(VEntry::SportBiking);
    doc.GetRoadConditionList().Insert(road);
    doc.GetTrailList().Insert(new VTrail("Lakeside loop"));
    DlgCtrlObjects manager;
    manager.SetDocument(&doc);
    manager.PresetType(ObjectTypeTrail, VEntry::SportBiking);
    VTrail trail("Ridge route");
    trail.SetSport(VEntry::SportBiking);
    trail.SetDescription("Up the ridge and back along the river.");
    manager.EditObject(&trail, 0);
}

// Registers the sample with the gallery under "Object" during static initialisation.
const KiroGallerySheet g_gallerySample("Object", &RunGallerySample);

} // namespace object_sheet_gallery
