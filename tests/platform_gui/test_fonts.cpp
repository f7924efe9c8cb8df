// Fonts: the faces a LOGFONT names resolve to the Liberation families or to themselves, never to
// what a machine's font configuration prefers; the tests draw with their own fixed font set.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <string>

#include <gtest/gtest.h>

#include "gui/afxwin.h"

namespace {

// The family Qt draws a LOGFONT's font in.
std::string DrawnFamily(const char* face, BYTE pitchAndFamily = 0)
{
    CFont font;
    font.CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, pitchAndFamily, face);
    return QFontInfo(font.ToQFont()).family().toStdString();
}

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

TEST(Fonts, FacesResolveThroughTheTableOrToTheFamilyTheirBitsAskFor)
{
    struct Case {
        const char* face;
        BYTE pitchAndFamily;
        const char* family;
    } cases[] = {
        {"Times New Roman", 0, "Liberation Serif"},
        {"times new roman", FF_SWISS, "Liberation Serif"},   // face names ignore case; the face wins
        {"Times", 0, "Liberation Serif"},
        {"Arial", 0, "Liberation Sans"},
        {"Ariel", 0, "Liberation Sans"},
        {"MS Sans Serif", 0, "Liberation Sans"},
        {"Courier New", 0, "Liberation Mono"},
        {"DejaVu Sans", 0, "DejaVu Sans"},                     // an installed face is itself
        {"Unknown Face", 0, "Liberation Sans"},
        {"Unknown Face", FF_ROMAN, "Liberation Serif"},
        {"Unknown Face", FF_MODERN, "Liberation Mono"},
        {"", FIXED_PITCH | FF_DONTCARE, "Liberation Mono"},
        {"", 0, "Liberation Sans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " / " + std::to_string(c.pitchAndFamily));
        EXPECT_EQ(AfxFontFamily(c.face, c.pitchAndFamily).toStdString(), c.family);
        EXPECT_EQ(DrawnFamily(c.face, c.pitchAndFamily), c.family);
    }
}

TEST(Fonts, APointFontKeepsItsFaceAndAQtFontNamesTheFamilyDrawn)
{
    CFont point;
    ASSERT_TRUE(point.CreatePointFont(100, "Arial"));
    LOGFONT lf;
    point.GetLogFont(&lf);
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(lf.lfHeight, -13);   // 10 points at 96 dots per inch
    EXPECT_EQ(QFontInfo(point.ToQFont()).family().toStdString(), "Liberation Sans");

    // The desktop's font is asked for by a generic name; its LOGFONT names the family behind it,
    // so the stock font draws in the application's font rather than in the table's sans family.
    CFont* stock = CFont::FromHandle((HFONT)GetStockObject(DEFAULT_GUI_FONT));
    ASSERT_NE(stock, nullptr);
    const std::string desktop = QFontInfo(QApplication::font()).family().toStdString();
    EXPECT_EQ(stock->m_logFont.lfFaceName, desktop);
    EXPECT_EQ(QFontInfo(stock->ToQFont()).family().toStdString(), desktop);
}

}   // namespace
