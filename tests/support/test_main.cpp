// Test entry point: runs under the user's locale (a decimal-comma locale in CI) with the
// numeric and collation categories reset to "C", as the program does at start.
#include <clocale>

#include <gtest/gtest.h>

#include "afx/afx_text.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    AfxInitLocale();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
