/*
 * Puts one record into each list of a CKiroDoc through five helpers grouped by the kind of data
 * (catalogue, entries, equipment, diary, views and settings). FillEveryList runs them one after
 * another; none depends on another's records, since no inserted record refers to an id another
 * helper returns.
 */
#include "tests/support/document_test_support.h"

#include "core/VKiroProperty.h"
#include "log/VGeneralNote.h"

namespace doc_test {

namespace {

// Builds a record of a type constructed without a name, then names it, for the lists that take the
// record as a pointer.
template <class Record>
Record* Named(LPCTSTR name)
{
    auto* record = new Record;
    record->SetName(name);
    return record;
}

void FillCatalogue(CKiroDoc& doc)
{
    doc.GetBikeList().Insert(new VBike("Road bike"));
    doc.GetRatingList().Insert(new VRating("Good"));
    doc.GetShoeList().Insert(new VShoe("Trail shoe"));
    doc.GetSkiList().Insert(new VSki("Skating ski"));
    doc.GetTrailList().Insert(new VTrail("Lake loop"));
    doc.GetTrainingList().Insert(new VTraining("Base"));
    doc.GetRoadConditionList().Insert(new VRoadCondition("Dry"));
    doc.GetWeatherList().Insert(new VWeather("Sunny"));
    doc.GetTrailSectionList().Insert(Named<VTrailSection>("Hill"));
    // The user object gets ObjectTypeFirstUser as its type as well as a name, unlike the catalogue
    // records above, which take their name in the constructor.
    auto* boat = new VUserObject;
    boat->SetName("Boat");
    boat->SetObjectType(ObjectTypeFirstUser);
    doc.GetUserObjectList().Insert(boat);
}

void FillEntries(CKiroDoc& doc)
{
    doc.GetBikingEntryList().AddEntry(new VEntryBiking);
    doc.GetRunningEntryList().AddEntry(new VEntryRunning);
    doc.GetSkiingEntryList().AddEntry(new VEntrySkiing);
    doc.GetSwimmingEntryList().AddEntry(new VEntrySwimming);
    doc.GetWeightEntryList().AddEntry(new VEntryWeight);
    doc.GetUserValueList().Insert(Named<VUserValue>("Cadence"));
    // The first user sport list is named and given an icon before its entry is added, so its sport
    // description is stored with the entry.
    VEntryUserList& rowing = doc.GetUserSportList(0);
    rowing.GetSport().SetName("Rowing");
    rowing.GetSport().SetIcon(2);
    rowing.AddEntry(new VEntryUser);
    // Entry options are created here as well, because they are a separate list that otherwise
    // stays empty.
    doc.GetEntryOptionList().CreateOptions(0);
}

void FillEquipment(CKiroDoc& doc)
{
    doc.GetComputerList().Insert(Named<VComputer>("Sigma"));
    doc.GetEquipmentTypeList().Insert(new VEquipmentType("Lights"));
    doc.GetEquipmentList().Insert(new VEquipment("Lamp"));
    doc.GetMonitorList().Insert(new VMonitor("S710"));
    doc.GetMaintEntryList().Insert(new VMaintEntry);
    doc.GetMaintTypeList().Insert(new VMaintType("Chain", FALSE, 1));
    doc.GetMaintScheduleList().Insert(Named<VMaintSchedule>("Chain check"));
    doc.GetTireTypeList().Insert(new VTireType("Slick"));
    doc.GetTireList().Insert(new VTire("Front tire"));
    doc.GetWheelList().Insert(new VWheel("Front wheel"));
}

void FillDiary(CKiroDoc& doc)
{
    doc.GetFitnessList().Insert(new VFitness);
    doc.GetGoalList().Insert(Named<VGoal>("Distance"));
    doc.GetEventList().Insert(new VEvent);
    doc.GetGeneralNoteList().Insert(new VGeneralNote);
    doc.GetAccountClassList().Insert(new VAccountClass("Parts"));
    doc.GetAccountList().Insert(new VAccount);
    doc.GetHolidayList().Insert(Named<VHoliday>("Midsummer"));
    doc.GetDailyFeelingList().Insert(new VDailyFeeling);
    doc.GetDailyFeelingDescriptions().Add("Tired");
    doc.GetFitnessSwitches()[3] = 0;
    // SetPersonalInfo takes the record as a unique_ptr, so it is moved in and the document owns it
    // afterwards.
    auto personal = std::make_unique<VPersonal>();
    personal->SetName("Kim");
    doc.SetPersonalInfo(std::move(personal));
}

void FillViewsAndSettings(CKiroDoc& doc)
{
    doc.GetReportTemplateList().Insert(Named<VReport>("Monthly"));
    auto* yearly = Named<VEntryViewGallery>("Yearly distance");
    // The gallery view is switched to the yearly view type, so a value other than the default is
    // stored.
    yearly->SetViewType(VEntryViewData::ViewYearly);
    doc.GetEntryViewList().Insert(yearly);
    auto* summary = Named<VEntrySummaryView>("Distances");
    // The summary view gets two distance ranges, 10 and 50, so that its ranges array is not empty
    // when stored.
    CArray<float, float> ranges;
    ranges.Add(10);
    ranges.Add(50);
    summary->SetRanges(ranges);
    doc.GetEntryViewList().Insert(summary);
    doc.GetValueList().SetInt(3000, 1, 42);
    auto* option = new VViewOption("default");
    // Insert returns the new option's id, and that id becomes the list's default, so the default
    // points at a record that exists.
    doc.GetViewOptionList().SetDefaultId(doc.GetViewOptionList().Insert(option));
    doc.GetBookmarks().Add(VDate(1, 5, 2018));
    doc.GetSelectList().Insert(Named<VSelectGroup>("Races"));
    doc.GetSelectDataList().Insert(Named<VSelectData>("Repairs"));
    doc.GetDefaultPropertyList().AddTail(new VDefaultProperty);
    // One warning only: keys that share a bucket of the map come back in reverse order.
    doc.GetSetup().SetWarning(1234, 1);
}

} // namespace

// Each helper adds to lists the others leave alone, so calling this twice puts two records into
// each list.
void FillEveryList(CKiroDoc& doc)
{
    FillCatalogue(doc);
    FillEntries(doc);
    FillEquipment(doc);
    FillDiary(doc);
    FillViewsAndSettings(doc);
}

} // namespace doc_test
