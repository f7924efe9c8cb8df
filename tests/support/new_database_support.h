// Shared set-up of the tests of commands on a new database as the wizard makes it with its first
// answers (with the shipped ratings): rides added through the training-entry manager, and rules
// that name an object.
#pragma once

#include "document/CKiroDoc.h"
#include "entryedit/DlgCtrlEntries.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/VTraining.h"
#include "equipment/VTrail.h"
#include "log/VEntryOptions.h"
#include "log/VRule.h"
#include "log/VRuleSet.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/calendar_test_support.h"
#include "ui/CheckMessageBox.h"

namespace new_database_test {

class NewDatabaseTest : public calendar_test::CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        SetProfile("Kiro", "DataDirectory", KIRO_BUILD_DIR "/bin/data");
        m_driver->OnSheet("Database Wizard")
            .Click(ID_WIZNEXT)
            .Click(ID_WIZNEXT)
            .Click(ID_WIZNEXT)
            .Click(ID_WIZNEXT)
            .Click(ID_WIZNEXT)
            .Click(ID_WIZFINISH);
        m_app->OnFileNew();
        m_child = Frame()->MDIGetActive();
        ASSERT_NE(m_child, nullptr);
        m_doc = dynamic_cast<CKiroDoc*>(m_child->GetActiveDocument());
        ASSERT_NE(m_doc, nullptr);
        ASSERT_GT(m_doc->GetRatingList().GetCount(), 0);
        m_rating = VKiroObjectList::ObjectAt(m_doc->GetRatingList().GetHead())->GetName();
        m_doc->GetEntryOptionList().GetByID(VEntry::SportBiking)->SetFlag(VEntryOptions::FlagCheckAverageSpeed, FALSE);
    }

    // A trail (ridden on both wheels, as new trails are) and a training type for the rides.
    VTrail* AddTrail(LPCTSTR name)
    {
        auto* trail = new VTrail(name);
        trail->SetLength(25);
        m_doc->GetTrailList().Insert(trail);
        if (m_doc->GetTrainingList().IsEmpty()) {
            auto* easy = new VTraining(VEntry::SportBiking);
            easy->SetName("Easy");
            m_doc->GetTrainingList().Insert(easy);
        }
        return trail;
    }
    // A new ride of the bike over the trail through "&Training entries..."; the sheet's extra
    // steps (the pages of the wheels and tires) come before OK.
    void RideThroughTheEntryManager(const char* bike, const char* trail,
                                    const std::function<void(AfxDialogScript&)>& sheetSteps = nullptr)
    {
        m_driver->OnDialog(IDD_ENTRY_MANAGER).Click(IDC_ENTRIES_CREATE).Click(IDOK);
        AfxDialogScript& sheet = m_driver->OnSheet("New bicycling training");
        sheet.Select(IDC_GENERAL_OBJECT, bike)
            .Select(IDC_GENERAL_TRAIL, trail)
            .Select(IDC_GENERAL_TRAINING, "Easy")
            .Select(IDC_GENERAL_RATING, m_rating)
            .Type(IDC_GENERAL_EXERCISE, "10000")
            .Type(IDC_GENERAL_TOTAL, "11000");
        if (sheetSteps)
            sheetSteps(sheet);
        sheet.Click(IDOK);
        // The training type has no target zones: told on choosing it, asked on leaving.
        m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX).Answer(IDOK);
        m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX).Answer(IDYES);
        m_driver->SendCommand(Frame(), ID_DATA_TRAINING_ENTRIES);
    }

    // A selection rule set of one rule on the criterion that names the id.
    static VRuleSet* RulesNaming(int criterion, WORD id)
    {
        auto* set = new VRuleSet(VRuleSetList::kindSelection, VEntry::SportBiking);
        auto* rule = new VRuleEntry(VRuleSetList::kindSelection, criterion);
        rule->AddId(id);
        set->InsertRule(-1, rule);
        return set;
    }
    static bool Names(const VRuleSetList* rules, WORD id)
    {
        const VRuleSet* set = rules->GetRuleSet(0);
        for (int i = 0; set && set->GetRule(i); ++i)
            if (set->GetRule(i)->HasId(id))
                return true;
        return false;
    }

    CString m_rating;   // the first shipped rating
};

}   // namespace new_database_test
