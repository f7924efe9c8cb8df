// Test entry point. Tests run under a decimal-comma user locale (unless the environment names
// another) with the numeric and collation categories reset to "C", as the program does at start,
// so code that formats or parses numbers through the user's locale fails here. Windows are
// created offscreen unless a platform is named, on the screens of tests/screens.json: a desktop
// and, beside it, a small 800 x 600 screen that a test puts its windows on to see them fit. Text
// is drawn with the fixed font set of tests/fonts.conf, whatever fonts the machine has, so a
// measured or rendered text is the same everywhere.
#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

#include "afx/afx_text.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" KIRO_TEST_SCREENS, 0);
    setenv("FONTCONFIG_FILE", KIRO_TEST_FONTCONFIG, 1);
    // Exported too, because the toolkit sets the locale from the environment again.
    const char* named = std::getenv("LC_ALL");
    if (!(named && *named) && std::setlocale(LC_ALL, "de_DE.UTF-8"))
        setenv("LC_ALL", "de_DE.UTF-8", 1);
    std::setlocale(LC_ALL, "");
    AfxInitLocale();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
