// Shared helpers of the tests of a new database, opening, backups, autosave and the 3.x import:
// a document whose database wizard answers as the test says, default data files in memory and
// the data folder the build fills with the shipped files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/KiroServices.h"
#include "tests/support/document_test_support.h"
#include "tests/equipment/equipment_test_support.h"
#include "win/win_folders.h"

namespace docfile_test {

using namespace doc_test;
using equipment_test::OwningList;

// A document whose wizard ends as the test's function says (with "Finish" by default).
class WizardDoc : public CKiroDoc {
public:
    std::function<BOOL(XWizardAnswers&)> m_wizard = [](XWizardAnswers&) { return TRUE; };

protected:
    BOOL RunDatabaseWizard(XWizardAnswers& answers) override { return m_wizard(answers); }
};

// A default data file: the revision word, then the list.
template <class List>
std::vector<BYTE> DefaultDataBytes(List& list)
{
    return StoredWith([&](CArchive& ar) {
        WORD revision = VRevisionLevel::CurrentRevision;
        ar << revision;
        list.Serialize(ar);
    });
}

// Where the build puts the data files the program ships.
inline std::string ShippedDataFolder() { return (LPCTSTR)AfxGetDataFolder(); }

// A report template of the type with the name.
inline VReport* NewTemplate(int type, LPCTSTR name)
{
    auto* report = new VReport(type);
    report->SetName(name);
    return report;
}

} // namespace docfile_test
