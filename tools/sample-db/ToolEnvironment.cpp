/*
 * Creates a windowless Qt run with its own temporary folder. It points the profile store at a file
 * in that folder. On destruction it detaches the store and deletes the folder, ignoring any
 * errors.
 */
#include "tools/sample-db/ToolEnvironment.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "afx/afx_text.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "win/CProfileStore.h"

XToolEnvironment::XToolEnvironment(int& argc, char** argv)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kiro-tool-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    m_folder = pattern;
    // The 0 keeps any platform or runtime folder already set in the environment; these calls must
    // come before QApplication is made.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt wants a private runtime folder; the temporary one is (mkdtemp makes it 0700).
    setenv("XDG_RUNTIME_DIR", m_folder.c_str(), 0);
    m_app = std::make_unique<QApplication>(argc, argv);
    AfxInitLocale();
    KiroLoadStrings();
    KiroLoadUiResources();
    AfxGetProfileStore().SetFilePath((m_folder + "/profile.ini").c_str());
}

XToolEnvironment::~XToolEnvironment()
{
    AfxGetProfileStore().SetFilePath(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}
