/*
 * Checks the texts behind the error and About boxes without opening a window. Expected texts with
 * umlauts pass through Utf8ToCp1252, because the functions return Windows-1252 while the literals
 * here are UTF-8.
 */
#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "framework/docwin/MessageTexts.h"

namespace {

TEST(MessageTexts, ErrorTableTexts) {
    EXPECT_EQ(ErrorText(kErrNotAuthorised), "nicht autorisiert");
    EXPECT_EQ(ErrorText(kErrCannotOpen), Utf8ToCp1252("Datei ist nicht zu öffnen"));
    EXPECT_EQ(ErrorText(kErrCannotSave), "Datei ist nicht zu speichern");
    EXPECT_EQ(ErrorText(143), "Nochmal versuchen?");
    EXPECT_EQ(ErrorText(26), Utf8ToCp1252("mindestens zwei Punkte nötig"));
    // An unknown code gives an empty text rather than a failure.
    EXPECT_EQ(ErrorText(99), ""); // a code without a text
}

TEST(MessageTexts, BuildLineAndAboutLayout) {
    const BuildDate date{7, 3, 2025};
    EXPECT_EQ(BuildLine(date), Utf8ToCp1252("Version kompiliert 7. März 2025"));
    const std::string about = AboutText(date);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix.
    EXPECT_EQ(about.rfind("Quorvil\r\n" + BuildLine(date) + "\r\n\r\n", 0), 0u);
    // Blank lines after the third and the seventh information line and before the credits.
    EXPECT_NE(about.find(Utf8ToCp1252("für den Mathematikunterricht.\r\n\r\n")), std::string::npos);
    EXPECT_NE(about.find(Utf8ToCp1252("Gewähr.\r\n\r\nDank")), std::string::npos);
    const std::string ending = "haben.\r\n\r\nViel Freude beim Entdecken!";
    EXPECT_EQ(about.substr(about.size() - ending.size()), ending);
    EXPECT_LE(about.size(), 2000u);
}

TEST(MessageTexts, BuildDateIsPlausible) {
    // The date changes with the build, so only its bounds can be checked.
    const BuildDate date = ProgramBuildDate();
    EXPECT_GE(date.month, 1);
    EXPECT_LE(date.month, 12);
    EXPECT_GE(date.day, 1);
    EXPECT_GE(date.year, 2024);
}

} // namespace
