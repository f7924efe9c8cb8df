// Shared set-up of the equipment managers' tests: the lists a manager borrows from the
// document, rides on them, and an entry selection that a test scripts.
#pragma once

#include <functional>
#include <vector>

#include "core/VValueList.h"
#include "gui/afxdocview.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VMaintenance.h"
#include "equipment/VMonitor.h"
#include "equipment/VTire.h"
#include "equipment/VTrail.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "tests/manage_objects/objects_test_support.h"
#include "tests/support/list_test_support.h"

namespace equipment_test {

// The entry selection as the document runs it: the test's function marks entries and answers.
struct ScriptedSelection {
    static inline std::function<int(int sport, BOOL lockSport)> run;
    static inline std::vector<std::pair<int, BOOL>> calls;
    static int Select(CDocument*, int sport, BOOL lockSport)
    {
        calls.emplace_back(sport, lockSport);
        return run ? run(sport, lockSport) : IDCANCEL;
    }
};

class EquipmentTest : public objects_test::ObjectPageTest {
protected:
    void SetUp() override
    {
        ObjectPageTest::SetUp();
        ScriptedSelection::run = nullptr;
        ScriptedSelection::calls.clear();
    }
    void TearDown() override
    {
        ScriptedSelection::run = nullptr;
        for (VBaseList* list : std::initializer_list<VBaseList*>{&m_bikes, &m_wheels, &m_tires, &m_tireTypes, &m_computers,
                                                                 &m_monitors, &m_rides, &m_trails, &m_maintTypes})
            list->DeleteAll();
        ObjectPageTest::TearDown();
    }

    VBike* AddBike(LPCTSTR name)
    {
        auto* bike = new VBike(name);
        m_bikes.Insert(bike);
        return bike;
    }
    VWheel* AddWheel(LPCTSTR name, int position, float circumference = 210)
    {
        auto* wheel = new VWheel(name);
        wheel->SetPosition(position);
        wheel->SetCircumference(circumference);
        m_wheels.Insert(wheel);
        return wheel;
    }
    // A ride on the day of June 2018 (its start at ten), on the bike.
    VEntryBiking* AddRide(int day, const VBike* bike = nullptr)
    {
        auto* ride = new VEntryBiking;
        ride->SetDateTime(VDateTime(VDate(day, 6, 2018), 10 * 3600.0f));
        ride->SetBlank(FALSE);
        ride->SetFlag(VEntry::FlagNoStartTime, FALSE);
        ride->SetBikeID(bike ? bike->GetID() : 0);
        m_rides.AddEntry(ride);
        return ride;
    }
    // The ids of the selected rides, in list order.
    std::vector<WORD> SelectedRides() const
    {
        std::vector<WORD> ids;
        for (POSITION pos = m_rides.GetHeadPosition(); pos;) {
            const VEntry* ride = VEntryList::EntryAt(m_rides.GetNext(pos));
            if (ride->IsSelected())
                ids.push_back(ride->GetID());
        }
        return ids;
    }
    void SelectRides(std::initializer_list<const VEntry*> rides)
    {
        m_rides.SelectAll(FALSE);
        for (const VEntry* ride : rides)
            const_cast<VEntry*>(ride)->SetSelected(TRUE);
    }

    VBikeList m_bikes;
    VWheelList m_wheels;
    VTireList m_tires;
    VTireTypeList m_tireTypes;
    VComputerList m_computers;
    VMonitorList m_monitors;
    VEntryBikingList m_rides;
    VTrailList m_trails;
    VMaintTypeList m_maintTypes;
    VValueList m_values;
    CWordArray m_deleted;
};

// The texts of a list control's column, row by row.
inline std::vector<CString> Column(AfxDialogView& v, UINT id, int column)
{
    std::vector<CString> texts;
    for (int row = 0; row < v.RowCount(id); ++row)
        texts.push_back(v.RowText(id, row, column));
    return texts;
}

using list_test::DoubleClickCell;

}   // namespace equipment_test
