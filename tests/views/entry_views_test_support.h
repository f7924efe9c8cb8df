// The graph views over training entries run through their menu commands on a small database
// built in the test: the document, sports with a user sport and a free slot, selected entries,
// view styles, and a run of a view with checks inside it.
#pragma once

#include <functional>
#include <vector>

#include "afx/afx_clock.h"
#include "document/CKiroDoc.h"
#include "document/VEntryView.h"
#include "core/KiroServices.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VValueList.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "log/VEntryRunning.h"
#include "log/VUserSport.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/views/views_test_support.h"
#include "views/DlgViewMonthly.h"
#include "views/DlgViewYearly.h"
#include "views/EntryViewIds.h"

namespace views_test {

inline constexpr WORD kYearlyKey = DlgViewYearly::kStoreKey;
inline constexpr WORD kMonthlyKey = DlgViewMonthly::kStoreKey;
inline constexpr int kUserSport = 6;
inline constexpr int kFreeUserSlot = 7;

class EntryViewTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        AfxClockSetFake(core_test::LocalMoment(2018, 6, 21));
        VEntryOptionList& options = m_doc.GetEntryOptionList();
        options.CreateOptions(0);
        options.CreateOptions(kUserSport);
        options.CreateOptions(kFreeUserSlot);
        VUserSport& rowing = m_doc.GetUserSportList(kUserSport - 6).GetSport();
        rowing.SetName("Rowing");
        rowing.SetIcon(3);
        m_doc.GetUserSportList(kFreeUserSlot - 6).GetSport().SetIcon(VUserSport::NoIcon);
        // Week numbers follow the settings of the database shown.
        KiroApp().SetSetup(&m_doc.GetSetup());
    }
    void TearDown() override
    {
        KiroApp().SetSetup(nullptr);
        AfxClockReset();
        ViewTest::TearDown();
    }

    // A selected entry of the sport on the day.
    template <class Entry>
    Entry* Add(int sport, const VDate& date, float distance = 0, float seconds = 0)
    {
        auto* entry = new Entry;
        entry->SetSportType(sport);
        entry->SetDateTime(VDateTime(date, 0));
        entry->SetBlank(FALSE);
        entry->SetDistance(distance);
        entry->SetExerciseTime(seconds);
        entry->SetSelected(1);
        m_doc.GetEntryList(sport)->AddEntry(entry);
        return entry;
    }
    VEntryBiking* Ride(const VDate& date, float km = 10, float seconds = 3600)
    {
        return Add<VEntryBiking>(VEntry::SportBiking, date, km, seconds);
    }
    VEntryViewGallery* AddStyle(const char* name, int kind, int sport, int value, WORD group = 0)
    {
        auto* style = new VEntryViewGallery;
        style->SetName(name);
        style->SetViewType(kind);
        style->SetSport(sport);
        style->SetValueCode(value);
        style->SetSelectGroup(group);
        m_doc.GetEntryViewList().Insert(style);
        return style;
    }
    VValueList& Values() { return m_doc.GetValueList(); }

    // Runs the command; inside the view, check sees the dialog and the view, then the further
    // steps act, then the view is closed (or escaped).
    void Yearly(const std::function<void(AfxDialogView&, DlgViewYearly&)>& check, bool escape = false)
    {
        RunView<DlgViewYearly>(ID_VIEW_YEARLY, IDD_VIEW_YEARLY, check, escape);
    }
    void Monthly(UINT command, const std::function<void(AfxDialogView&, DlgViewMonthly&)>& check,
                 const std::function<void(AfxDialogScript&)>& more = nullptr)
    {
        RunView<DlgViewMonthly>(command, IDD_VIEW_MONTHLY, check, false, more);
    }
    template <class View>
    void RunView(UINT command, UINT dialog, const std::function<void(AfxDialogView&, View&)>& check, bool escape,
                 const std::function<void(AfxDialogScript&)>& more = nullptr)
    {
        AfxDialogScript& steps = m_driver.OnDialog(dialog).Do([&](AfxDialogView& v) {
            View* view = dynamic_cast<View*>(v.Window());
            ASSERT_TRUE(view);
            check(v, *view);
        });
        if (more)
            more(steps);
        if (escape)
            steps.Escape();
        else
            steps.Click(IDOK);
        m_doc.OnCmdMsg(command, CN_COMMAND, nullptr, nullptr);
    }

    static std::vector<float> Line(const ChartModel& m, int series)
    {
        std::vector<float> values;
        for (int p = 1; p <= m.PointCount(); ++p)
            values.push_back(m.Value(series, p).value_or(-1));
        return values;
    }
    static CString SportName(int sport) { return VStringTbl::ItemText(IDS_TBL_SPORTS, sport - 1, ""); }

    CKiroDoc m_doc;
};

}   // namespace views_test
