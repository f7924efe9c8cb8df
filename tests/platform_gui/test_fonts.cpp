// Fonts: the tests draw with their own fixed font set.
#include <QFontDatabase>

#include <gtest/gtest.h>

namespace {

TEST(Fonts, TheTestsSeeOnlyTheFontsTheSetUpInstalls)
{
    QStringList families = QFontDatabase::families();
    // Qt lists the generic names too, whatever the fonts.
    families.removeIf([](const QString& f) { return f == "Sans Serif" || f == "Serif" || f == "Monospace"; });
    families.sort();
    EXPECT_EQ(families.join(", ").toStdString(),
              "DejaVu Sans, DejaVu Sans Mono, DejaVu Serif, Liberation Mono, Liberation Sans, Liberation Serif")
        << "tests/fonts.conf is not in effect, or scripts/setup.sh was not run";
}

}   // namespace
