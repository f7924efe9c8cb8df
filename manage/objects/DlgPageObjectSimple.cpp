/*
 * Defines the small object pages as tables for DlgPageObjectFields. Each page passes its dialog
 * resource, a table of text fields and a table of number fields, and each row pairs a control id
 * with the object's getter and setter. The rating, road and weather pages have no text fields and
 * pass an empty table. The shoe and ski pages share the brand and model text rows and the size
 * number row through templates instantiated for each type.
 */
#include "manage/objects/DlgPageObjectSimple.h"

#include "core/VRating.h"
#include "equipment/VShoe.h"
#include "equipment/VWeather.h"
#include "manage/objects/ObjectPageIds.h"

IMPLEMENT_DYNCREATE(DlgPageObjectRating, CPropertyPage)
IMPLEMENT_DYNCREATE(DlgPageObjectRoad, CPropertyPage)
IMPLEMENT_DYNCREATE(DlgPageObjectShoe, CPropertyPage)
IMPLEMENT_DYNCREATE(DlgPageObjectSki, CPropertyPage)
IMPLEMENT_DYNCREATE(DlgPageObjectWeather, CPropertyPage)

namespace object_simple_pages {

const ObjectNumberField<VRating> kRatingNumbers[] = {
    {IDC_OBJECT_VALUE, &VRating::GetValue, &VRating::SetValue},
};

const ObjectNumberField<VRoadCondition> kRoadNumbers[] = {
    {IDC_OBJECT_ASPHALT, &VRoadCondition::GetAsphalt, &VRoadCondition::SetAsphalt},
    {IDC_OBJECT_GRAVEL, &VRoadCondition::GetGravel, &VRoadCondition::SetGravel},
    {IDC_OBJECT_ROCK, &VRoadCondition::GetRock, &VRoadCondition::SetRock},
    {IDC_OBJECT_DIRT, &VRoadCondition::GetDirt, &VRoadCondition::SetDirt},
    {IDC_OBJECT_SURFACE, &VRoadCondition::GetSurfaceFactor, &VRoadCondition::SetSurfaceFactor},
};

// One template serves every type that has GetBrand, SetBrand, GetModel and SetModel; it is
// instantiated here as kBrandedTexts<VShoe> and kBrandedTexts<VSki>.
template <class Object>
const ObjectTextField<Object> kBrandedTexts[] = {
    {IDC_OBJECT_BRAND, &Object::GetBrand, &Object::SetBrand},
    {IDC_OBJECT_MODEL, &Object::GetModel, &Object::SetModel},
};

// The size uses the control id IDC_OBJECT_VALUE, the same id as the rating's value, but each page
// has its own dialog resource.
template <class Object>
const ObjectNumberField<Object> kBrandedNumbers[] = {
    {IDC_OBJECT_VALUE, &Object::GetSize, &Object::SetSize},
};

const ObjectNumberField<VWeather> kWeatherNumbers[] = {
    {IDC_OBJECT_RAIN, &VWeather::GetRain, &VWeather::SetRain},
    {IDC_OBJECT_WIND, &VWeather::GetWind, &VWeather::SetWind},
};

} // namespace object_simple_pages

using namespace object_simple_pages;

DlgPageObjectRating::DlgPageObjectRating() : DlgPageObjectFields(IDD_OBJECT_RATING, {}, kRatingNumbers) {}
DlgPageObjectRoad::DlgPageObjectRoad() : DlgPageObjectFields(IDD_OBJECT_ROAD, {}, kRoadNumbers) {}
DlgPageObjectShoe::DlgPageObjectShoe()
    : DlgPageObjectFields(IDD_OBJECT_SHOE, kBrandedTexts<VShoe>, kBrandedNumbers<VShoe>)
{
}
DlgPageObjectSki::DlgPageObjectSki() : DlgPageObjectFields(IDD_OBJECT_SKI, kBrandedTexts<VSki>, kBrandedNumbers<VSki>) {}
DlgPageObjectWeather::DlgPageObjectWeather() : DlgPageObjectFields(IDD_OBJECT_WEATHER, {}, kWeatherNumbers) {}
