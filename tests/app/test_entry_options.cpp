// "Training entry data options..." of the Options menu: one tab per sport that has options, named
// after its sport, with the options the sport can use.
#include "app/DlgSheetEntryOptions.h"
#include "tests/support/options_test_support.h"

using namespace options_test;

namespace {

// Pages: biking, running, skiing, swimming, weight lifting, then the user sports 6 and 8 (7 has
// no options, so the tab after sport 6 is sport 8's).
enum : int { kRunningPage = 1, kSwimmingPage = 3, kWeightPage = 4, kFirstUserPage = 5, kSecondUserPage = 6 };

// Sports 1 to 5 are the built-in ones in the page order. User sport slots 0 and 2 become sports 6
// and 8, while slot 1, sport 7, gets no options and so no tab.
class EntryOptionsTest : public OptionsCommandTest {
protected:
    void SetUp() override
    {
        OptionsCommandTest::SetUp();
        DefineUserSport(0, "Orienteering in the woods", {VUserSport::fieldDistance});
        DefineUserSport(2, "Rowing", {VUserSport::fieldHrm, VUserSport::fieldCheckpoints});
    }
    // The sport gets its name, icon and data fields, and only then its options are created. The
    // options are what give it a tab.
    void DefineUserSport(int slot, const char* name, std::initializer_list<int> fields)
    {
        VUserSport& sport = m_doc->GetUserSportList(slot).GetSport();
        sport.SetName(name);
        sport.SetIcon(slot);
        for (int field : fields)
            sport.SetFlag(field, TRUE);
        m_doc->GetEntryOptionList().CreateOptions(CKiroDoc::kFirstUserSport + slot);
    }
    // GetByID's result is dereferenced without a check, so only sports that have options may be
    // asked for.
    VEntryOptions& Options(int sport) { return *m_doc->GetEntryOptionList().GetByID((WORD)sport); }
    AfxDialogScript& OnSheet() { return m_driver->OnSheet("Training entry options"); }
};

TEST_F(EntryOptionsTest, EachTabIsNamedAfterItsSportAndCancelChangesNothing)
{
    // The array is indexed by sport id, and only sports 1, 2, 6 and 8 are filled in and compared.
    DWORD before[CKiroDoc::kSportTypes] = {};
    for (int sport : {1, 2, 6, 8})
        before[sport] = Options(sport).GetFlags();
    OnSheet()
        .Do([](AfxDialogView& v) {
            // The first user sport's long name is shortened to "Orienteering in the" on its tab.
            EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL),
                      (std::vector<CString>{"Bicycling", "Running", "Skiing", "Swimming", "Weightlifting",
                                            "Orienteering in the", "Rowing"}));
            EXPECT_FALSE(v.HasControl(ID_APPLY_NOW));
            EXPECT_FALSE(v.HasControl(IDHELP));
        })
        .Click(IDC_ENTOPT_FUTURE_DATE)
        .SelectPage(kRunningPage)
        .Click(IDC_ENTOPT_DUPLICATE)
        .SelectPage(kFirstUserPage)
        .Click(IDC_ENTOPT_CALORIES)
        .Click(IDCANCEL);
    RunCommand(ID_OPTIONS_ENTRY);

    for (int sport : {1, 2, 6, 8})
        EXPECT_EQ(Options(sport).GetFlags(), before[sport]) << sport;
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_doc->GetValueList().GetWord(1, ID_OPTIONS_ENTRY, 0), 1);
}

TEST_F(EntryOptionsTest, OptionsASportCannotUseAreDisabledAndKeepTheirBits)
{
    const int swimmingOnly[] = {VEntryOptions::FlagProtectCheckpoints, VEntryOptions::FlagUseRoadCondition,
                                VEntryOptions::FlagUseWeather, VEntryOptions::FlagAltitude};
    // Sport 4 is swimming. Its bits are set although its page will show the matching boxes
    // unchecked and disabled.
    for (int bit : swimmingOnly)
        Options(4).SetFlag(bit, TRUE);
    const UINT swimmingBoxes[] = {IDC_ENTOPT_CHECKPOINTS, IDC_ENTOPT_ROAD, IDC_ENTOPT_WEATHER, IDC_ENTOPT_ALTITUDE};
    OnSheet()
        .SelectPage(kSwimmingPage)
        .Do([&](AfxDialogView& v) {
            for (UINT id : swimmingBoxes) {
                EXPECT_FALSE(v.IsEnabled(id)) << id;
                EXPECT_EQ(v.Checked(id), BST_UNCHECKED) << id;
            }
            // The time-required check is disabled for swimming and running but enabled for
            // weightlifting.
            EXPECT_FALSE(v.IsEnabled(IDC_ENTOPT_TIME_REQUIRED));
            EXPECT_TRUE(v.IsVisible(IDC_ENTOPT_DISABLE));
        })
        .SelectPage(kWeightPage)
        .Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_ENTOPT_TEMPERATURE));
            EXPECT_TRUE(v.IsEnabled(IDC_ENTOPT_TIME_REQUIRED));
        })
        .SelectPage(kRunningPage)
        .Do([&](AfxDialogView& v) {
            for (UINT id : swimmingBoxes)
                EXPECT_TRUE(v.IsEnabled(id)) << id;
            EXPECT_FALSE(v.IsEnabled(IDC_ENTOPT_TIME_REQUIRED));
        })
        // A user sport without heart-rate data has no heart-rate checks, and no sport of the
        // user's can be switched off here.
        .SelectPage(kFirstUserPage)
        .Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_ENTOPT_HRM_TIME));
            EXPECT_FALSE(v.IsEnabled(IDC_ENTOPT_HRM_DATA));
            EXPECT_FALSE(v.IsEnabled(IDC_ENTOPT_CHECKPOINTS));
            EXPECT_FALSE(v.IsVisible(IDC_ENTOPT_DISABLE));
        })
        .SelectPage(kSecondUserPage)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_ENTOPT_HRM_TIME));
            EXPECT_TRUE(v.IsEnabled(IDC_ENTOPT_CHECKPOINTS));
            EXPECT_FALSE(v.IsEnabled(IDC_ENTOPT_ROAD));
            EXPECT_FALSE(v.IsVisible(IDC_ENTOPT_DISABLE));
        })
        .Click(IDOK);
    RunCommand(ID_OPTIONS_ENTRY);

    // After OK the bits the swimming page could not show are still set, even though the document
    // is marked modified.
    for (int bit : swimmingOnly)
        EXPECT_TRUE(Options(4).TestFlag(bit)) << bit;
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(EntryOptionsTest, TheDateRadiosFollowTheirOptionAndKeepTheChoice)
{
    // Sport 2 is running, which starts with a default date from the selected date. Sport 1 is
    // biking, which starts with an estimated odometer.
    Options(2).SetFlag(VEntryOptions::FlagDefaultDate, TRUE);
    Options(2).SetDateSource(VEntryOptions::DateSelected);
    Options(1).SetFlag(VEntryOptions::FlagFillOdometer, TRUE);
    Options(1).SetOdoAfterMode(VEntryOptions::OdoEstimated);
    OnSheet()
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Checked(IDC_ENTOPT_ODO_ESTIMATED), BST_CHECKED); })
        .Check(IDC_ENTOPT_ODO_NONE)
        .SelectPage(kRunningPage)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Checked(IDC_ENTOPT_DATE_SELECTED), BST_CHECKED);
            EXPECT_TRUE(v.IsEnabled(IDC_ENTOPT_DATE_SELECTED));
        })
        .Check(IDC_ENTOPT_APPLY_DATE, BST_UNCHECKED)
        .Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_ENTOPT_DATE_TODAY));
            EXPECT_FALSE(v.IsEnabled(IDC_ENTOPT_DATE_SELECTED));
        })
        .Click(IDOK);
    RunCommand(ID_OPTIONS_ENTRY);

    // After OK the date flag is off, but the source chosen earlier is kept. The biking page's
    // "none" is stored as OdoNotApplied.
    EXPECT_FALSE(Options(2).TestFlag(VEntryOptions::FlagDefaultDate));
    EXPECT_EQ(Options(2).GetDateSource(), VEntryOptions::DateSelected);
    EXPECT_EQ(Options(1).GetOdoAfterMode(), VEntryOptions::OdoNotApplied);
}

} // namespace
