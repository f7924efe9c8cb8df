// Shared set-up of the account and general-note tests: on top of the diary fixture, two bikes,
// three account classes of which "Parking" is inactive, the diary-record groups and the notes.
#pragma once

#include "equipment/VBike.h"
#include "log/VAccount.h"
#include "log/VGeneralNote.h"
#include "log/VSelectList.h"
#include "tests/manage_diary/diary_test_support.h"
#include "win/win_regional.h"

namespace diary_test {

// Builds on DiaryTest; its own lists are emptied with DeleteAll in TearDown before the base
// tear-down runs.
class AccountFixture : public DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        m_bikes.Insert(new VBike("Racer"));
        m_bikes.Insert(new VBike("Tourer"));
        m_tires = AddClass("Tires");
        m_fees = AddClass("Fees");
        m_parking = AddClass("Parking");
        // Clearing the selection flag makes Parking the inactive class that the class and record
        // tests rely on.
        m_parking->SetSelected(0);
        CRegionalOverride regional;
        // Two currency digits and the symbol EUR for the dialogs, until TearDown clears the
        // override.
        regional.currencyDigits = 2;
        regional.currencySymbol = CString("EUR");
        AfxSetRegionalOverride(&regional);
    }
    void TearDown() override
    {
        // The override is cleared before the lists are emptied.
        AfxSetRegionalOverride(nullptr);
        m_accounts.DeleteAll();
        m_classes.DeleteAll();
        m_bikes.DeleteAll();
        m_groups.DeleteAll();
        m_notes.DeleteAll();
        DiaryTest::TearDown();
    }

    VAccountClass* AddClass(const char* name)
    {
        auto* accountClass = new VAccountClass(name);
        m_classes.Insert(accountClass);
        return accountClass;
    }
    VAccount* AddAccount(int offset, VAccountClass* accountClass, float amount, const char* text = "",
                         int decimals = 2)
    {
        auto* record = new VAccount;
        record->SetDateTime(VDateTime(Day(offset), 0));
        // A null class gives the record class id 0.
        record->SetClassID(accountClass ? accountClass->GetID() : 0);
        record->SetAmount(amount);
        // Two decimals unless a test asks for others; the rows show the amount with the record's
        // own decimals.
        record->SetDecimals(decimals);
        record->SetCurrency("EUR");
        record->SetDescription(text);
        m_accounts.Add(record);
        return record;
    }
    VGeneralNote* AddNote(int offset, const char* text, int type = VGeneralNote::TypeGeneral)
    {
        auto* note = new VGeneralNote;
        note->SetDateTime(VDateTime(Day(offset), 0));
        note->SetText(text);
        note->SetType(type);
        m_notes.Insert(note);
        return note;
    }
    // A diary-record group of the kind: active unless told, default when told.
    VSelectData* AddGroup(const char* name, int kind, bool isDefault = false, bool active = true)
    {
        auto* group = new VSelectData(kind);
        group->SetName(name);
        group->SetFlag(VSelectGroup::flagDefault, isDefault);
        group->SetFlag(VSelectGroup::flagActive, active);
        m_groups.Insert(group);
        return group;
    }
    // Looks a bike up by name and returns its id, or 0 when no bike has that name.
    WORD BikeId(const char* name) const
    {
        for (POSITION pos = m_bikes.GetHeadPosition(); pos;) {
            // RecordAt turns the list element into the base record, cast here to a bike.
            const auto* bike = static_cast<const VBike*>(VBaseList::RecordAt(m_bikes.GetNext(pos)));
            if (bike->GetName() == name)
                return bike->GetID();
        }
        return 0;
    }

    VAccountList m_accounts;
    VAccountClassList m_classes;
    VBikeList m_bikes;
    VSelectList m_groups;
    VBaseDateList m_notes;
    VAccountClass* m_tires = nullptr;
    VAccountClass* m_fees = nullptr;
    VAccountClass* m_parking = nullptr;
};

} // namespace diary_test
