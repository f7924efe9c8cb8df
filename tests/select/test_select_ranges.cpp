// The range criteria of the training entry selection: date, temperature, two values and heart-rate
// data, run directly and from their buttons.
#include "core/VValueList.h"
#include "gui/afxcmn.h"
#include "log/VEntryBiking.h"
#include "log/VHrmData.h"
#include "log/VSelectGroup.h"
#include "select/DlgSelectOnDate.h"
#include "select/DlgSelectOnHrm.h"
#include "select/DlgSelectOnTemperature.h"
#include "select/DlgSelectOnTwoValues.h"
#include "tests/support/select_criteria_test_support.h"

using namespace calendar_test;

namespace {

// Ids of the selection dialog's date and heart-rate buttons.
constexpr UINT kDate = 1020, kHrm = 1024;

// The date a picker of the running dialog shows.
VDate Shown(AfxDialogView& v, UINT id)
{
    // Reads the picker's time and reorders it into VDate's day, month, year arguments.
    COleDateTime time;
    static_cast<CDateTimeCtrl*>(v.Control(id))->GetTime(time);
    return VDate(time.GetDay(), time.GetMonth(), time.GetYear());
}

// Rides on 7, 8 and 13 May 2018 and a run on 9 May; today is 14 November 2018. Heart rates and
// temperatures are given where a test asks for them.
class SelectRangesTest : public SelectionDialogTest {
protected:
    // The rides get ids 1 to 3 by date; the run goes into the running list, so biking selections
    // never include it.
    void SetUp() override
    {
        SelectionDialogTest::SetUp();
        OpenWindow();
        Ride(VDate(7, 5, 2018));
        Ride(VDate(8, 5, 2018));
        Ride(VDate(13, 5, 2018));
        AddTraining<VEntryRunning>(m_doc->GetRunningEntryList(), VDate(9, 5, 2018), 1800, 5);
        Refresh();
    }

    // The day's temperatures in deg. C, or "not available".
    void SetTemperatures(WORD id, float maximum, float minimum, BOOL given = TRUE)
    {
        VEntry* entry = Rides().GetByID(id);
        entry->SetFlag(VEntry::FlagMetricTemperature, TRUE);
        entry->SetFlag(VEntry::FlagNoTemperature, !given);
        entry->SetMaxTemperature(maximum);
        entry->SetMinTemperature(minimum);
    }
    // Heart-rate data with one zone's times over, within and under it (none when all are 0).
    void SetHeartRates(VEntry* entry, int average, int recovery, float over, float within, float under,
                       BOOL irregular = FALSE)
    {
        // The zones are emptied before any are added, so an earlier call leaves nothing behind.
        entry->SetFlag(VEntry::FlagNoHrmData, FALSE);
        entry->SetFlag(VEntry::FlagHrmError, irregular);
        entry->SetHrmAverageRate((WORD)average);
        entry->SetRecoveryRate((WORD)recovery);
        entry->GetZones().RemoveAllZones();
        // With all three times 0 no zone is added, as for ride 2 in the last HRM test.
        if (over + within + under > 0) {
            auto* zone = new VHrmData;
            zone->SetTimeOver(over);
            zone->SetTimeIn(within);
            zone->SetTimeUnder(under);
            entry->GetZones().AddZone(zone);
        }
    }
};

// ---- date

TEST_F(SelectRangesTest, DatesMustBeInOrderAndTheButtonsCopyOneIntoTheOther)
{
    DlgSelectOnDate dialog;
    m_driver->OnDialog(IDD_SELECT_ON_DATE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select on date");
            // A From date of 1800 stands for none: the picker stays on today.
            EXPECT_EQ(Shown(v, IDC_DATE_FROM), VDate(14, 11, 2018));
            EXPECT_EQ(Shown(v, IDC_DATE_TO), VDate(14, 11, 2018));
        })
        .SetDate(IDC_DATE_FROM, 2018, 5, 13)
        .SetDate(IDC_DATE_TO, 2018, 5, 8)
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Window()->GetFocus(), v.Control(IDC_DATE_FROM)); })
        .Click(IDC_DATE_COPY_UP)
        .Do([](AfxDialogView& v) { EXPECT_EQ(Shown(v, IDC_DATE_FROM), VDate(8, 5, 2018)); })
        .SetDate(IDC_DATE_FROM, 2018, 5, 1)
        .Click(IDC_DATE_COPY_DOWN)
        .Do([](AfxDialogView& v) { EXPECT_EQ(Shown(v, IDC_DATE_TO), VDate(1, 5, 2018)); })
        .SetDate(IDC_DATE_TO, 2018, 6, 30)
        .Click(IDOK);
    // This message answers the first OK, From 13 May after To 8 May, which also puts focus back on
    // From; copy up then sets From to To's 8 May and copy down sets To to From's 1 May.
    m_driver->OnMessageBox("From/To date mismatch.");
    // The last OK, 1 May to 30 June, is in order and is accepted.
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_dateFrom, VDate(1, 5, 2018));
    EXPECT_EQ(dialog.m_dateTo, VDate(30, 6, 2018));
}

TEST_F(SelectRangesTest, GivenDatesCaptionAndACancelThatKeepsThem)
{
    DlgSelectOnDate dialog;
    dialog.m_pszCaption = "Select period";
    // Day and month only, so the To text has no year although the picker holds 2017.
    dialog.m_nDateFormat = KiroDateTimeCtrl::PartDay | KiroDateTimeCtrl::PartMonth;
    dialog.m_dateFrom = VDate(2, 3, 1901);
    dialog.m_dateTo = VDate(4, 3, 2017);
    m_driver->OnDialog(IDD_SELECT_ON_DATE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select period");
            EXPECT_EQ(Shown(v, IDC_DATE_FROM), VDate(2, 3, 1901));
            EXPECT_EQ(Shown(v, IDC_DATE_TO), VDate(4, 3, 2017));
            EXPECT_FALSE(v.Text(IDC_DATE_TO).Find("2017") >= 0);
        })
        .SetDate(IDC_DATE_FROM, 2016, 1, 1)
        .Click(IDCANCEL);
    // The cancel keeps From at the caller's 1901 date although the picker was changed.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_dateFrom, VDate(2, 3, 1901));
}

// A confirmed criterion marks the current group changed; a cancelled one changes nothing.
TEST_F(SelectRangesTest, TheDateButtonAddsTheDaysInOrModeAndKeepsThemInAndMode)
{
    auto* group = new VSelectGroup((WORD)16);
    group->SetName("First");
    // The group holds ride 1 only; after the selection is emptied, loading the group selects ride
    // 1.
    group->SetMember(TRUE, 1);
    m_doc->GetSelectList().Insert(group);
    Refresh();
    SelectIds({});
    AfxDialogScript& dialog = OnSelection();
    dialog.Select(IDC_SELECT_GROUPS, "First").Click(IDC_SELECT_LOAD_GROUP).Click(kDate);
    // The cancelled date leaves the count at 1 and the group name without a mark.
    m_driver->OnDialog(IDD_SELECT_ON_DATE).SetDate(IDC_DATE_FROM, 2018, 5, 8).Click(IDCANCEL);
    dialog.Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "1");
        EXPECT_EQ(v.Text(IDC_SELECT_CURRENT_GROUP), "First");
    });
    dialog.Click(kDate);
    // In OR mode 8 to 13 May adds rides 2 and 3 to ride 1, so the count is 3 and the group is
    // marked changed.
    m_driver->OnDialog(IDD_SELECT_ON_DATE).SetDate(IDC_DATE_FROM, 2018, 5, 8).SetDate(IDC_DATE_TO, 2018, 5, 13).Click(IDOK);
    dialog.Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "3");
        EXPECT_EQ(v.Text(IDC_SELECT_CURRENT_GROUP), "First (*)");
    });
    dialog.Click(IDC_SELECT_AND_MODE).Click(kDate);
    // In AND mode 1 to 8 May keeps rides 1 and 2 and drops ride 3.
    m_driver->OnDialog(IDD_SELECT_ON_DATE).SetDate(IDC_DATE_FROM, 2018, 5, 1).SetDate(IDC_DATE_TO, 2018, 5, 8).Click(IDOK);
    dialog.Click(IDOK);
    Run();
    EXPECT_EQ(Selected(), (std::vector<WORD>{1, 2}));
}

// ---- temperature

TEST_F(SelectRangesTest, TemperatureLimitsMustBeInOrderAndNotInConflict)
{
    DlgSelectOnTemperature dialog;
    // Returns a step that writes the four limit fields in the order max high, max low, min high,
    // min low.
    auto limits = [](const char* maxHigh, const char* maxLow, const char* minHigh, const char* minLow) {
        return [=](AfxDialogView& v) {
            for (auto [id, text] : {std::pair{IDC_TEMP_MAX_HIGH, maxHigh}, std::pair{IDC_TEMP_MAX_LOW, maxLow},
                                    std::pair{IDC_TEMP_MIN_HIGH, minHigh}, std::pair{IDC_TEMP_MIN_LOW, minLow}})
                v.Control(id)->SetWindowText(text);
        };
    };
    auto focusOn = [](UINT id) {
        return [id](AfxDialogView& v) { EXPECT_EQ(v.Window()->GetFocus(), v.Control(id)); };
    };
    m_driver->OnDialog(IDD_SELECT_ON_TEMPERATURE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Checked(IDC_TEMP_WITHIN), BST_CHECKED);
            EXPECT_EQ(v.Text(IDC_TEMP_MIN_LOW_UNIT), "deg. C");
            EXPECT_EQ(v.Text(IDC_TEMP_MAX_HIGH), "0.0");
        })
        .Do(limits("20", "25", "10", "5"))
        .Click(IDOK)
        .Do(focusOn(IDC_TEMP_MAX_HIGH))
        .Do(limits("30", "25", "10", "15"))
        .Click(IDOK)
        .Do(focusOn(IDC_TEMP_MIN_HIGH))
        .Do(limits("30", "25", "35", "31"))
        .Click(IDOK)
        .Do(focusOn(IDC_TEMP_MAX_HIGH))
        .Do(limits("30", "20", "15", "-5.5"))
        .Click(IDC_TEMP_NOT_AVAILABLE)
        .Do([](AfxDialogView& v) {
            // Not available disables the limit fields and their group; Within enables them again.
            EXPECT_FALSE(v.IsEnabled(IDC_TEMP_MIN_LOW));
            EXPECT_FALSE(v.IsEnabled(IDC_TEMP_MAX_GROUP));
        })
        .Click(IDC_TEMP_WITHIN)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_TEMP_MIN_LOW_UNIT)); })
        .Click(IDOK);
    // The messages, in order: the maximum range 20 below 25, the minimum range 10 below 15, and a
    // minimum range of 31 to 35 lying above a maximum range of 25 to 30; after each refusal focus
    // goes to the field checked next.
    m_driver->OnMessageBox("Maximum temperature range: Upper limit lower than lower limit");
    m_driver->OnMessageBox("Minimum temperature range: Upper limit lower than lower limit");
    m_driver->OnMessageBox("Error: Minimum temperature range is in conflict with maximum temperature range.");
    // The last limits, 20 to 30 and -5.5 to 15, are in order and are read back as floats.
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.m_bWithin);
    EXPECT_EQ(dialog.m_fMaxHigh, 30);
    EXPECT_EQ(dialog.m_fMaxLow, 20);
    EXPECT_EQ(dialog.m_fMinHigh, 15);
    EXPECT_EQ(dialog.m_fMinLow, -5.5f);
}

TEST_F(SelectRangesTest, TemperatureSelectsWithinBothRangesOrTheEntriesWithoutOne)
{
    // Limits 20 to 28 and 10 to 14: ride 1 (25 and 12) fits, ride 3's maximum of 30 is too high
    // and ride 2 has no temperature, so only ride 1 is added to the empty selection.
    SetTemperatures(1, 25, 12);
    SetTemperatures(2, 0, 0, FALSE);
    SetTemperatures(3, 30, 12);
    SelectIds({});
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(IDC_SELECT_TEMPERATURE);
    m_driver->OnDialog(IDD_SELECT_ON_TEMPERATURE)
        .SetText(IDC_TEMP_MAX_HIGH, "28")
        .SetText(IDC_TEMP_MAX_LOW, "20")
        .SetText(IDC_TEMP_MIN_HIGH, "14")
        .SetText(IDC_TEMP_MIN_LOW, "10")
        .Click(IDOK);
    dialog.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "1"); });
    // In AND mode the entries without temperature of the selection stay, the others go.
    dialog.Click(IDC_SELECT_ALL).Click(IDC_SELECT_AND_MODE).Click(IDC_SELECT_TEMPERATURE);
    // Not available in AND mode keeps ride 2 alone out of all three; the cancelled second run
    // leaves it as it is.
    m_driver->OnDialog(IDD_SELECT_ON_TEMPERATURE).Click(IDC_TEMP_NOT_AVAILABLE).Click(IDOK);
    dialog.Click(IDC_SELECT_TEMPERATURE);
    m_driver->OnDialog(IDD_SELECT_ON_TEMPERATURE).Click(IDC_TEMP_NOT_AVAILABLE).Click(IDCANCEL);
    dialog.Click(IDOK);
    Run();
    EXPECT_EQ(Selected(), (std::vector<WORD>{2}));
}

// ---- two values

TEST_F(SelectRangesTest, TwoValuesShareOneNameAndRefuseEitherRowReversed)
{
    DlgSelectOnTwoValues dialog;
    dialog.m_pszCaption = "fitness";
    // Only the first name is given, and the second row uses it too; one decimal shows max2 of 4 as
    // "4.0".
    dialog.m_pszName1 = "Weight";
    dialog.m_pszUnit = "kg";
    dialog.m_nDecimals = 1;
    dialog.m_fMax2 = 4;
    m_driver->OnDialog(IDD_SELECT_ON_TWO_VALUES)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select on fitness");
            EXPECT_EQ(v.Text(IDC_TWO_NAME1), "Weight:");
            EXPECT_EQ(v.Text(IDC_TWO_NAME2), "Weight:");
            EXPECT_EQ(v.Text(IDC_TWO_UNIT2), "kg");
            EXPECT_EQ(v.Text(IDC_TWO_MAX2), "4.0");
        })
        .SetText(IDC_TWO_MIN1, "80")
        .SetText(IDC_TWO_MAX1, "70")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Window()->GetFocus(), v.Control(IDC_TWO_MIN1)); })
        .SetText(IDC_TWO_MAX1, "90")
        .SetText(IDC_TWO_MIN2, "5")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Window()->GetFocus(), v.Control(IDC_TWO_MIN2)); })
        .SetText(IDC_TWO_MIN2, "3.5")
        .Click(IDOK);
    // One message per reversed row, both with the shared name; each refusal moves focus to that
    // row's minimum.
    m_driver->OnMessageBox("Weight: Maximum value lower than minimum value.");
    m_driver->OnMessageBox("Weight: Maximum value lower than minimum value.");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_fMin1, 80);
    EXPECT_EQ(dialog.m_fMax1, 90);
    EXPECT_EQ(dialog.m_fMin2, 3.5f);
    EXPECT_EQ(dialog.m_fMax2, 4);
}

// ---- heart-rate data

TEST_F(SelectRangesTest, HrmFieldsSwitchWithPercentAndZonesAndRefuseBadLimits)
{
    DlgSelectOnHrm dialog;
    dialog.m_nAvgMin = 100;
    // Returns a step checking that, for all six zone fields, the percent fields and labels are
    // visible only in percent mode and the time fields only outside it.
    auto shown = [](bool percent) {
        return [percent](AfxDialogView& v) {
            for (int field = 0; field < 6; ++field) {
                EXPECT_EQ(v.IsVisible(kHrmTimeIds[field]), !percent);
                EXPECT_EQ(v.IsVisible(kHrmPercentIds[field]), percent);
                EXPECT_EQ(v.IsVisible(kHrmPercentLabels[field]), percent);
            }
        };
    };
    // Returns a step checking all three controls of each zone field against one enabled state.
    auto enabled = [](bool on) {
        return [on](AfxDialogView& v) {
            for (int field = 0; field < 6; ++field)
                for (UINT id : {kHrmTimeIds[field], kHrmPercentIds[field], kHrmPercentLabels[field]})
                    EXPECT_EQ(v.IsEnabled(id), on) << id;
        };
    };
    m_driver->OnDialog(IDD_SELECT_ON_HRM)
        .Do([](AfxDialogView& v) {
            // Defaults are an average maximum of 299, a within maximum of 100.0 and percent on;
            // the average minimum of 100 is the caller's.
            EXPECT_EQ(v.Text(IDC_HRM_AVG_MAX), "299");
            EXPECT_EQ(v.Text(IDC_HRM_PCT_WITHIN_MAX), "100.0");
            EXPECT_EQ(v.Checked(IDC_HRM_PERCENT), BST_CHECKED);
        })
        .Do(shown(true))
        .Check(IDC_HRM_NO_ZONES)
        .Do(enabled(false))
        .Check(IDC_HRM_NO_ZONES, BST_UNCHECKED)
        .Do(enabled(true))
        .SetText(IDC_HRM_AVG_MAX, "301")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Window()->GetFocus(), v.Control(IDC_HRM_AVG_MAX)); })
        .SetText(IDC_HRM_AVG_MAX, "90")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Window()->GetFocus(), v.Control(IDC_HRM_AVG_MAX)); })
        .SetText(IDC_HRM_AVG_MAX, "180")
        .SetText(IDC_HRM_REC_MIN, "300")
        .Click(IDOK)
        .SetText(IDC_HRM_REC_MIN, "0")
        .SetText(IDC_HRM_PCT_UNDER_MIN, "150")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Window()->GetFocus(), v.Control(IDC_HRM_PCT_UNDER_MAX)); })
        .Check(IDC_HRM_PERCENT, BST_UNCHECKED)
        .Do(shown(false))
        .Type(IDC_HRM_TIME_WITHIN_MIN, "7000")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Window()->GetFocus(), v.Control(IDC_HRM_TIME_WITHIN_MIN)); })
        .Key(IDC_HRM_TIME_WITHIN_MIN, VK_DELETE)
        .Type(IDC_HRM_TIME_OVER_MAX, "1000")
        .Type(IDC_HRM_TIME_OVER_MIN, "2000")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Window()->GetFocus(), v.Control(IDC_HRM_TIME_OVER_MAX)); })
        .Click(IDCANCEL);
    // The messages, in order: 301 out of range; an average maximum of 90 below the minimum of 100;
    // a recovery minimum of 300 above its maximum; an under minimum of 150 above its maximum, with
    // focus on the maximum; 7000 not read as a time; an over minimum of 2000 above the maximum of
    // 1000.
    m_driver->OnMessageBox("Please enter an integer between -200 and 300.");
    m_driver->OnMessageBox("Average heart rate: Maximum value lower than minimum value.");
    m_driver->OnMessageBox("Recovery rate: Maximum value lower than minimum value.");
    m_driver->OnMessageBox("Time under: Maximum value lower than minimum value.");
    m_driver->OnMessageBox("Error reading time in target zone.");
    m_driver->OnMessageBox("Time over: Maximum value lower than minimum value.");
    // Every OK was refused, so the dialog ends with the cancel.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // A refused OK and the cancel leave the caller's values.
    EXPECT_EQ(dialog.m_nAvgMax, 299);
    EXPECT_EQ(dialog.m_nAvgMin, 100);
    EXPECT_TRUE(dialog.m_bPercent);
    EXPECT_EQ(dialog.m_fUnderMin, 0);
}

TEST_F(SelectRangesTest, HrmLimitsStartFromTheStoreAndSelectRegularEntriesWithZoneShares)
{
    // Ride 1 spends 2400 of its 3600 zone time within, about 67 %; ride 2 has no zone times; ride
    // 3 is all within but its data is irregular.
    SetHeartRates(Rides().GetByID(1), 150, 20, 600, 2400, 600);
    SetHeartRates(Rides().GetByID(2), 140, 20, 0, 0, 0);
    SetHeartRates(Rides().GetByID(3), 160, 25, 0, 3600, 0, TRUE);
    SelectIds({});
    VValueList& store = m_doc->GetValueList();
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(kHrm);
    // In percent, the ride without zone times fails even limits of 0 to 100.
    m_driver->OnDialog(IDD_SELECT_ON_HRM).Click(IDOK);
    dialog.Do([&store](AfxDialogView& v) {
        // With the default 0 to 100 percent limits only ride 1 passes: ride 2 has no zone times
        // and ride 3 is irregular.
        EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "1");
        // The run stores its limits in the document's value list under 102: four ints, six floats
        // and three booleans; each read passes a default other than the value expected, so a
        // missing item fails the check.
        const int ints[] = {299, 0, 299, 0};
        for (WORD item = 1; item <= 4; ++item)
            EXPECT_EQ(store.GetInt(102, item, -1), ints[item - 1]) << item;
        const float floats[] = {100, 0, 100, 0, 100, 0};
        for (WORD item = 5; item <= 10; ++item)
            EXPECT_EQ(store.GetFloat(102, item, -1), floats[item - 5]) << item;
        EXPECT_FALSE(store.GetBool(102, 11, TRUE));
        EXPECT_FALSE(store.GetBool(102, 12, TRUE));
        EXPECT_TRUE(store.GetBool(102, 13, FALSE));
    });
    // Irregular data counts on request.
    dialog.Click(kHrm);
    m_driver->OnDialog(IDD_SELECT_ON_HRM)
        .SetText(IDC_HRM_PCT_WITHIN_MIN, "50")
        .Check(IDC_HRM_IRREGULAR)
        .Click(IDOK);
    // With within at least 50 % and irregular data counted, ride 3 (100 %) joins ride 1 (about 67
    // %); ride 2 still fails.
    dialog.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "2"); });
    // The next run starts from the stored limits.
    dialog.Click(kHrm);
    m_driver->OnDialog(IDD_SELECT_ON_HRM)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_HRM_PCT_WITHIN_MIN), "50.0");
            EXPECT_EQ(v.Checked(IDC_HRM_IRREGULAR), BST_CHECKED);
        })
        .Click(IDCANCEL);
    // Without the zones, the rate limits alone decide; the ride without zone times now matches.
    dialog.Click(IDC_SELECT_CLEAR).Click(kHrm);
    // Without zones, an average of at most 145 keeps ride 2 (140) and rejects ride 1 (150) and
    // ride 3 (160).
    m_driver->OnDialog(IDD_SELECT_ON_HRM)
        .Check(IDC_HRM_NO_ZONES)
        .SetText(IDC_HRM_AVG_MAX, "145")
        .Click(IDOK);
    dialog.Click(IDOK);
    Run();
    EXPECT_EQ(Selected(), (std::vector<WORD>{2}));
    // The value list now holds the limits of the last run, such as the 50 given for the within
    // minimum.
    EXPECT_EQ(store.GetFloat(102, 6, -1), 50);
    EXPECT_TRUE(store.GetBool(102, 12, FALSE));
}

} // namespace
