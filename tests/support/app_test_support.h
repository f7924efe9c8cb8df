// Shared set-up of the application tests: the program's resources, a scripted driver (which also
// fixes the clock), a temporary folder for the profile, the data files and the single-instance
// lock, and an application object whose start and exit the test runs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CKiroApp.h"
#include "app/CMainFrame.h"
#include "gui/afxtestdriver.h"

namespace app_test {

// A second copy gives up at once instead of waiting a second; with recording on, the databases
// the start-up would open are listed instead of opened.
class TestKiroApp : public CKiroApp {
public:
    TestKiroApp() { m_dwInstanceWaitMs = 0; }
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;

    bool m_bRecordOpens = true;
    std::vector<CString> m_opened;
};

class AppTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // InitApplication and InitInstance with these command-line arguments.
    BOOL Start(const std::vector<std::string>& arguments = {});
    // As the program ends: the databases and windows close, then ExitInstance runs.
    void Exit();
    // A fresh application object for the next start (the old one goes first: the process has one).
    void NewApp();
    CMainFrame* Frame() const;
    // The database wizard of the next new database ends on its first page with an empty one.
    void ExpectEmptyDatabaseWizard();
    // "New" as a user makes an empty database.
    void NewEmptyDatabase();
    // The program started with an empty new database in its window (a failure when there is none).
    void StartWithEmptyDatabase();

    CString Profile(LPCTSTR section, LPCTSTR key) const;
    void SetProfile(LPCTSTR section, LPCTSTR key, LPCTSTR value);
    void SetProfile(LPCTSTR section, LPCTSTR key, int value);
    // Writes a file of the temporary folder and returns its path.
    CString WriteFile(const char* name, const std::string& text) const;
    CString Path(const char* name) const;

    std::string m_folder;
    std::unique_ptr<AfxTestDriver> m_driver;
    std::unique_ptr<TestKiroApp> m_app;

private:
    std::string m_savedRuntimeDir;
    bool m_hadRuntimeDir = false;
    bool m_bStarted = false;
};

// Runs the event loop until the condition holds (at most ten seconds, as a guard against a
// broken test); returns the condition.
bool RunEventsUntil(const std::function<bool()>& done);

// Qt deletes destroyed windows later: run that now.
void DeleteDestroyedWindows();

}   // namespace app_test
