// Shared set-up of the object sheet's tests: a document whose lists the objects manager borrows,
// the manager fixed on an object type and sport, and trail sections to compose trails from.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/CKiroDoc.h"
#include "equipment/VTrail.h"
#include "manage/objects/DlgCtrlObjects.h"
#include "manage/objects/ObjectSheetIds.h"
#include "tests/equipment/equipment_test_support.h"
#include "tests/manage_objects/objects_test_support.h"

namespace objects_test {

class ObjectSheetTest : public ObjectPageTest {
protected:
    void SetUp() override
    {
        ObjectPageTest::SetUp();
        m_manager.SetDocument(&m_doc);
    }

    // A stored trail of the sport, inserted into the document's list.
    VTrail* AddTrail(const char* name, int sport = 1)
    {
        auto* trail = new VTrail(name);
        trail->SetSport((WORD)sport);
        m_doc.GetTrailList().Insert(trail);
        return trail;
    }
    VTrailSection* AddSection(const char* name, const std::vector<std::pair<float, float>>& points = {},
                              BOOL km = TRUE, BOOL metres = TRUE)
    {
        return equipment_test::AddTrailSection(m_doc.GetTrailSectionList(), name, points, km, metres);
    }
    // The manager's working copy of a stored object, as its Edit and Copy make it.
    static std::unique_ptr<VTrail> WorkingCopy(const VTrail& stored, BOOL keepId)
    {
        auto copy = std::make_unique<VTrail>();
        copy->Copy(stored);
        DlgCtrlObjects::CarryComposition(*copy, stored);
        if (keepId)
            copy->SetID(stored.GetID());
        return copy;
    }
    INT_PTR Edit(int type, int sport, VKiroObject* object, int edit)
    {
        m_manager.PresetType(type, sport);
        return m_manager.EditObject(object, edit);
    }

    CKiroDoc m_doc;
    DlgCtrlObjects m_manager;
};

}   // namespace objects_test
