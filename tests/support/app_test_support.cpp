/*
 * Runs each test's application object inside a temporary folder of its own. SetUp loads the
 * program's strings and UI resources, points the profile store, the data folder and
 * XDG_RUNTIME_DIR into that folder, and creates the driver and the app. Start feeds a command line
 * to InitApplication and InitInstance, and Exit and TearDown undo it all. With recording on,
 * TestKiroApp lists the files start-up would open instead of opening them.
 */
#include "tests/support/app_test_support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "app/OptionsIds.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "win/win.h"

namespace app_test {

CDocument* TestKiroApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    // With recording off the base class opens the file. With it on, the path is only stored and
    // null is returned, so no document is made.
    if (!m_bRecordOpens)
        return CKiroApp::OpenDocumentFile(lpszFileName);
    m_opened.emplace_back(lpszFileName);
    return nullptr;
}

void AppTest::SetUp()
{
    KiroLoadStrings();
    KiroLoadUiResources();
    const char* name = testing::UnitTest::GetInstance()->current_test_info()->name();
    // The process id and test name make the folder unique to each run and test, and remove_all
    // clears anything an aborted earlier run left.
    m_folder = (std::filesystem::path(testing::TempDir()) / ("kiro_app_" + std::to_string(getpid()) + "_" + name)).string();
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder + "/data");
    std::filesystem::create_directories(m_folder + "/run");
    ::chmod((m_folder + "/run").c_str(), 0700);

    // The lock of the single instance lives in the runtime folder: a folder of the test's own.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Whether the variable was set is kept as well as its value, so TearDown can restore it or
    // unset it.
    m_hadRuntimeDir = runtime != nullptr;
    m_savedRuntimeDir = runtime ? runtime : "";
    ::setenv("XDG_RUNTIME_DIR", (m_folder + "/run").c_str(), 1);

    AfxGetProfileStore().SetFilePath(Path("profile.ini"));
    AfxSetDataFolder(Path("data"));
    m_driver = std::make_unique<AfxTestDriver>();
    m_app = std::make_unique<TestKiroApp>();
}

void AppTest::TearDown()
{
    if (m_bStarted)
        Exit();
    // Exit runs while the app still exists, and the deferred deletions the app leaves are flushed
    // before the driver goes.
    m_app.reset();
    DeleteDestroyedWindows();
    m_driver.reset();
    AfxSetDataFolder(nullptr);
    AfxGetProfileStore().SetFilePath(nullptr);
    if (m_hadRuntimeDir)
        ::setenv("XDG_RUNTIME_DIR", m_savedRuntimeDir.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
    std::filesystem::remove_all(m_folder);
}

BOOL AppTest::Start(const std::vector<std::string>& arguments)
{
    // argv points into the arguments, which outlive the call, and the closing null is not counted
    // in argc.
    std::vector<char*> argv = {const_cast<char*>("kiro32")};
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    m_app->SetCommandLine((int)argv.size() - 1, argv.data());
    // Set before the init calls, so TearDown runs Exit even when start-up fails.
    m_bStarted = true;
    if (!m_app->InitApplication())
        return FALSE;
    return m_app->InitInstance();
}

void AppTest::Exit()
{
    m_bStarted = false;
    m_app->CloseAllDocuments(TRUE);
    if (m_app->m_pMainWnd)
        m_app->m_pMainWnd->DestroyWindow();
    m_app->m_pMainWnd = nullptr;
    // Windows that Qt deletes later are deleted before ExitInstance runs.
    DeleteDestroyedWindows();
    m_app->ExitInstance();
}

void AppTest::NewApp()
{
    // The old app is destroyed before the new one is made, so two never exist at once.
    m_app.reset();
    m_app = std::make_unique<TestKiroApp>();
}

CMainFrame* AppTest::Frame() const { return dynamic_cast<CMainFrame*>(m_app->m_pMainWnd); }

void AppTest::ExpectEmptyDatabaseWizard()
{
    m_driver->OnSheet("Database Wizard").Check(IDC_DOCWIZ_EMPTY).Click(ID_WIZFINISH);
}

void AppTest::NewEmptyDatabase()
{
    ExpectEmptyDatabaseWizard();
    m_app->OnFileNew();
}

void AppTest::StartWithEmptyDatabase()
{
    ASSERT_TRUE(Start());
    NewEmptyDatabase();
    ASSERT_NE(Frame()->MDIGetActive(), nullptr);
}

CString AppTest::Profile(LPCTSTR section, LPCTSTR key) const
{
    return AfxGetProfileStore().GetProfileString(section, key, "");
}

void AppTest::SetProfile(LPCTSTR section, LPCTSTR key, LPCTSTR value)
{
    AfxGetProfileStore().WriteProfileString(section, key, value);
}

void AppTest::SetProfile(LPCTSTR section, LPCTSTR key, int value)
{
    AfxGetProfileStore().WriteProfileInt(section, key, value);
}

CString AppTest::Path(const char* name) const { return CString(m_folder + "/" + name); }

CString AppTest::WriteFile(const char* name, const std::string& text) const
{
    CString path = Path(name);
    std::ofstream(path.GetString(), std::ios::binary) << text;
    return path;
}

bool RunEventsUntil(const std::function<bool()>& done)
{
    // The single-shot timer bounds the wait at 10000 ms. WaitForMoreEvents blocks until some event
    // arrives, and the timer's own expiry wakes the loop.
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(10000);
    while (!done() && guard.isActive())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

void DeleteDestroyedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}   // namespace app_test
