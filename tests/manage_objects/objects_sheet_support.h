// Shared set-up of the object sheet's tests: a document whose lists the objects manager borrows,
// the manager fixed on an object type and sport, and trail sections to compose trails from.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/VObjectAttachment.h"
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
    // Saves the document and opens its file in another one.
    std::unique_ptr<CKiroDoc> SavedAndReopened(const char* name)
    {
        const CString path = (m_folder + "/" + name).c_str();
        EXPECT_TRUE(m_doc.OnSaveDocument(path));
        auto reopened = std::make_unique<CKiroDoc>();
        EXPECT_TRUE(reopened->OnOpenDocument(path));
        return reopened;
    }
    // An attachment made years ago and opened three times; ExpectOldAttachment checks that a list
    // holds it as it was.
    static void AddOldAttachment(VObjectAttachmentList& attachments)
    {
        auto* attachment = new VObjectAttachment;
        attachment->SetFileName("manual.pdf");
        attachment->SetCreated(VDate(1, 3, 2015));
        attachment->AddOpenCount(3);
        attachments.AddTail(attachment);
    }
    static void ExpectOldAttachment(const VObjectAttachmentList& attachments)
    {
        ASSERT_EQ(attachments.GetCount(), 1);
        const VObjectAttachment* kept = attachments.GetHead();
        EXPECT_EQ(kept->GetFileName(), "manual.pdf");
        EXPECT_EQ(kept->GetCreated(), VDate(1, 3, 2015));
        EXPECT_EQ(kept->GetOpenCount(), 3);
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
