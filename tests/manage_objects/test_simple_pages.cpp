// The object pages whose fields map one to one onto members: rating, road condition, shoe, ski,
// weather type and bike.
#include <functional>
#include <vector>

#include "core/VRating.h"
#include "equipment/VBike.h"
#include "equipment/VShoe.h"
#include "equipment/VWeather.h"
#include "manage/equipment/GearingIds.h"
#include "manage/objects/DlgPageObjectBike.h"
#include "manage/objects/DlgPageObjectSimple.h"
#include "manage/objects/DlgPageProperty.h"
#include "manage/objects/ObjectPageIds.h"
#include "tests/manage_objects/objects_test_support.h"

using namespace objects_test;

namespace {

// A field: what it shows of the member, what is typed into it and what the member then holds.
struct Field {
    // Checks the pages whose fields map one to one onto object members: each field shows its
    // member when the page opens and stores the typed text on OK without any range check. A Field
    // row gives the shown, typed and stored text for one control. RoundTrip checks every shown
    // text, types into every field, presses OK, and reads each member back through a Member
    // callback that maps a control id to the member as text through Number. Further tests cover a
    // tab switch, the bike page's lists and sensor choice, values beyond a list, and the gearing
    // dialog.
    UINT id;
    const char* shown;
    const char* typed;
    const char* stored;
};

// The member behind a field, as text.
using Member = std::function<std::string(UINT)>;

// %g drops trailing zeros, so the stored side reads "25", "7.5" or "-0.5" while the page itself
// shows "50.0".
std::string Number(float value)
{
    CString text;
    text.Format("%g", (double)value);
    return text.GetString();
}

class SimplePageTest : public ObjectPageTest {
protected:
    // Checks what every field shows, types into each and closes the page with OK.
    void RoundTrip(CPropertyPage& page, const std::vector<Field>& fields, const Member& member)
    {
        // All the fields are typed before the single OK, so each is stored in the same write.
        RunPages({&page}, [&](AfxDialogScript& s) {
            s.Do([&](AfxDialogView& v) {
                for (const Field& f : fields)
                    EXPECT_EQ(v.Text(f.id), f.shown) << f.id;
            });
            for (const Field& f : fields)
                s.SetText(f.id, f.typed);
            s.Click(IDOK);
        });
        for (const Field& f : fields)
            EXPECT_EQ(member(f.id), f.stored) << f.id;
    }
};

TEST_F(SimplePageTest, EveryFieldShowsItsMemberAndStoresWhatIsTypedUnchecked)
{
    {
        SCOPED_TRACE("rating");
        VRating rating;
        rating.SetValue(2.5f);
        DlgPageObjectRating page;
        page.m_pObject = &rating;
        RoundTrip(page, {{IDC_OBJECT_VALUE, "2.5", "25", "25"}}, [&](UINT) { return Number(rating.GetValue()); });
    }
    {
        SCOPED_TRACE("road condition");
        VRoadCondition road;
        road.SetAsphalt(50);
        road.SetGravel(20.5f);
        road.SetRock(10);
        road.SetDirt(19.5f);
        road.SetSurfaceFactor(-0.5f);
        DlgPageObjectRoad page;
        page.m_pObject = &road;
        // An empty asphalt field is stored as 0, values above 100 and below 0 are accepted, and
        // "7,5" with a comma is stored as 7.5.
        RoundTrip(page,
                  {{IDC_OBJECT_ASPHALT, "50.0", "", "0"},
                   {IDC_OBJECT_GRAVEL, "20.5", "120", "120"},
                   {IDC_OBJECT_ROCK, "10.0", "-5", "-5"},
                   {IDC_OBJECT_DIRT, "19.5", "7,5", "7.5"},
                   {IDC_OBJECT_SURFACE, "-0.5", "3", "3"}},
                  [&](UINT id) {
                      switch (id) {
                      case IDC_OBJECT_ASPHALT: return Number(road.GetAsphalt());
                      case IDC_OBJECT_GRAVEL: return Number(road.GetGravel());
                      case IDC_OBJECT_ROCK: return Number(road.GetRock());
                      case IDC_OBJECT_DIRT: return Number(road.GetDirt());
                      default: return Number(road.GetSurfaceFactor());
                      }
                  });
    }
    {
        SCOPED_TRACE("weather type");
        VWeather weather;
        weather.SetRain(80);
        weather.SetWind(0.5f);
        weather.SetHumidity(60);
        DlgPageObjectWeather page;
        page.m_pObject = &weather;
        RoundTrip(page, {{IDC_OBJECT_RAIN, "80.0", "100", "100"}, {IDC_OBJECT_WIND, "0.5", "-1", "-1"}},
                  [&](UINT id) { return Number(id == IDC_OBJECT_RAIN ? weather.GetRain() : weather.GetWind()); });
        // Humidity has no field on the page and must keep its 60.
        EXPECT_EQ(weather.GetHumidity(), 60.0f);
    }
}

TEST_F(SimplePageTest, ShoesAndSkisKeepBrandModelAndSize)
{
    // A generic lambda, so one body serves both page types; the object goes in as VBrandedObject,
    // which gives brand, model and size. An emptied model field is stored empty.
    auto run = [this](auto& page, VBrandedObject& object) {
        object.SetBrand("Asics");
        object.SetModel("Gel");
        object.SetSize(44.5f);
        RoundTrip(page,
                  {{IDC_OBJECT_BRAND, "Asics", "Nike", "Nike"},
                   {IDC_OBJECT_MODEL, "Gel", "", ""},
                   {IDC_OBJECT_VALUE, "44.5", "42", "42"}},
                  [&](UINT id) {
                      switch (id) {
                      case IDC_OBJECT_BRAND: return std::string(object.GetBrand().GetString());
                      case IDC_OBJECT_MODEL: return std::string(object.GetModel().GetString());
                      default: return Number(object.GetSize());
                      }
                  });
    };
    VShoe shoe;
    DlgPageObjectShoe shoePage;
    shoePage.m_pObject = &shoe;
    run(shoePage, shoe);
    VSki ski;
    DlgPageObjectSki skiPage;
    skiPage.m_pObject = &ski;
    run(skiPage, ski);
}

TEST_F(SimplePageTest, ATabSwitchAlreadyWritesTheObject)
{
    VRating rating;
    DlgPageObjectRating page;
    page.m_pObject = &rating;
    // Serves only as the second tab to switch to.
    DlgPageProperty other;
    RunPages({&page, &other}, [&](AfxDialogScript& s) {
        // Selecting the second tab already writes the typed 7 into the rating, checked before
        // Cancel is pressed.
        s.SetText(IDC_OBJECT_VALUE, "7")
            .SelectPage(1)
            .Do([&](AfxDialogView&) { EXPECT_EQ(rating.GetValue(), 7.0f); })
            .Click(IDCANCEL);
    });
}

// ---- bike

TEST_F(SimplePageTest, TheBikePageShowsAndStoresItsFields)
{
    VBike bike;
    bike.SetBrand("Trek");
    bike.SetModel("520");
    bike.SetSerialNumber("S1");
    bike.SetWheelClass(1);
    bike.SetBikeType(3);
    bike.SetFrontSensor(VBike::sensorFrontWheel);
    DlgPageObjectBike page;
    page.m_pBike = &bike;
    RunPages({&page}, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Text(IDC_OBJECT_BRAND), "Trek");
             EXPECT_EQ(v.Text(IDC_OBJECT_MODEL), "520");
             EXPECT_EQ(v.Text(IDC_OBJECT_SERIAL), "S1");
             // The wheel class list holds 5 entries and the bike type list 12. Choosing "Fattire"
             // stores index 4 and "Fatbike" index 11, the untouched model stays as loaded, and the
             // emptied serial number is stored empty.
             EXPECT_EQ(v.Items(IDC_OBJECT_WHEEL_CLASS).size(), 5u);
             EXPECT_EQ(v.Selection(IDC_OBJECT_WHEEL_CLASS), 1);
             EXPECT_EQ(v.Items(IDC_OBJECT_BIKE_TYPE).size(), 12u);
             EXPECT_EQ(v.Items(IDC_OBJECT_BIKE_TYPE)[6], "Recumbent");
             EXPECT_EQ(v.Selection(IDC_OBJECT_BIKE_TYPE), 3);
             EXPECT_EQ(v.Checked(IDC_OBJECT_FRONT_WHEEL), BST_CHECKED);
         })
            .SetText(IDC_OBJECT_BRAND, "Surly")
            .SetText(IDC_OBJECT_SERIAL, "")
            .Select(IDC_OBJECT_WHEEL_CLASS, "Fattire")
            .Select(IDC_OBJECT_BIKE_TYPE, "Fatbike")
            .Check(IDC_OBJECT_BACK_WHEEL)
            .Click(IDOK);
    });
    EXPECT_EQ(bike.GetBrand(), "Surly");
    EXPECT_EQ(bike.GetModel(), "520");
    EXPECT_EQ(bike.GetSerialNumber(), "");
    EXPECT_EQ(bike.GetWheelClass(), 4);
    EXPECT_EQ(bike.GetBikeType(), 11);
    // Checking the back wheel box stores sensorBackWheel as the sensor.
    EXPECT_EQ(bike.HasFrontSensor(), VBike::sensorBackWheel);
}

TEST_F(SimplePageTest, AWheelClassOrBikeTypeBeyondItsTableShowsNothingAndIsKept)
{
    VBike bike;
    // Both indices lie past their lists: the lists show no selection (-1), and OK keeps the values
    // rather than writing the empty selection back.
    bike.SetWheelClass(9);
    bike.SetBikeType(40);
    DlgPageObjectBike page;
    page.m_pBike = &bike;
    RunPages({&page}, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Selection(IDC_OBJECT_WHEEL_CLASS), -1);
             EXPECT_EQ(v.Selection(IDC_OBJECT_BIKE_TYPE), -1);
         })
            .Click(IDOK);
    });
    EXPECT_EQ(bike.GetWheelClass(), 9);
    EXPECT_EQ(bike.GetBikeType(), 40);
}

TEST_F(SimplePageTest, GearingEditsTheBikeOfThePageAndTheChangeIsKept)
{
    VBike bike;
    bike.SetName("Trek");
    bike.SetChainwheelCount(1);
    bike.SetChainwheel(0, 42);
    DlgPageObjectBike page;
    page.m_pBike = &bike;
    // Two gearing dialogs are queued and taken in order: the first is cancelled, the second sets
    // the count to 2 and presses OK.
    m_driver.OnDialog(IDD_BIKE_GEARING).Click(IDCANCEL);
    m_driver.OnDialog(IDD_BIKE_GEARING).SetText(IDC_GEARING_COUNT, "2").Click(IDOK);
    RunPages({&page}, [&](AfxDialogScript& s) {
        s.Click(IDC_OBJECT_GEARING)
            .Do([&](AfxDialogView&) { EXPECT_FALSE(page.IsGearingChanged()); })
            .Click(IDC_OBJECT_GEARING)
            .Click(IDCANCEL);
    });
    // The gearing change survives the page itself being cancelled: the bike now has two
    // chainwheels, and the second holds 1.
    EXPECT_TRUE(page.IsGearingChanged());
    EXPECT_EQ(bike.GetChainwheelCount(), 2);
    EXPECT_EQ(bike.GetChainwheel(1), 1);
}

}   // namespace
