// The Qt application of a window-code test executable: created once before the first test
// (offscreen under CTest), with LC_NUMERIC and LC_COLLATE put back to "C" after Qt set the user's
// locale, and with the test driver's failures reported as failures of the running test.
#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

#include "afx/afx_text.h"
#include "gui/afxtestdriver.h"

namespace {

// The offscreen platform warns about every window it cannot size, raise or grab the keyboard for
// as a desktop would; that is noise in test logs. Everything else goes out as usual.
void FilterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")) || message.contains(QLatin1String("does not support raise()")) ||
        message.contains(QLatin1String("does not support grabbing")))
        return;
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

class GuiTestEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // Window tests never need a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(&FilterQtMessages);
        static int argc = 1;
        static char name[] = "kiro-tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
        AfxInitLocale();
        AfxTestDriver::SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }
    void TearDown() override
    {
        AfxTestDriver::SetFailureHandler(nullptr);
        m_app.reset();
    }

private:
    std::unique_ptr<QApplication> m_app;
};

const testing::Environment* const g_guiEnvironment = testing::AddGlobalTestEnvironment(new GuiTestEnvironment);

}   // namespace
