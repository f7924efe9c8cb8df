// What a developer tool that drives the program's documents without its windows needs: the Qt
// application (offscreen unless a platform is named; the wait cursor and the drawing need it),
// the "C" numeric locale, the program's strings and resources, and a profile of its own in a
// temporary folder, so that the user's settings neither change nor leak into the results.
#pragma once

#include <memory>
#include <string>

class QApplication;

class XToolEnvironment {
public:
    XToolEnvironment(int& argc, char** argv);
    ~XToolEnvironment();
    XToolEnvironment(const XToolEnvironment&) = delete;
    XToolEnvironment& operator=(const XToolEnvironment&) = delete;

    // The temporary folder of this process; removed with the environment.
    const std::string& GetWorkFolder() const { return m_folder; }

private:
    std::unique_ptr<QApplication> m_app;
    std::string m_folder;
};
