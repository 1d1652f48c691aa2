// PiCTeX export of the mapper's sum entries through the menu: the path of the partial sums as
// plot lines, the sums as one list of dots; plain TeX sets the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>

#include "tests/mapper/MapperPair.h"
#include "tests/support/PlainTex.h"

namespace {

using MapperPictex = MapperPairTest;

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A coordinate as the export writes it with five decimals.
std::string Fixed(Real v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.5Lf", v);
    return buffer;
}

// Rounding decides the sign of a sum that comes back to 0: "-0.00000" reads as "0.00000".
std::string WithoutNegativeZeros(std::string text) {
    for (std::size_t at; (at = text.find("-0.00000")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

TEST_F(MapperPictex, SumEntryIsWrittenAsPlotLinesAndOneListOfDots) {
    const MapperPair pair = OpenByCommand(kCmMapZ);
    ASSERT_NE(pair.domain, nullptr);
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmNewSum));
    for (int i : {kLinesX, kLinesY})
        pair.domain->Inventory[i].visible = 0;
    const std::string path = Path("summe.tex");
    testseam::AnswerNextChooser(true, path);
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmPictex));
    const std::string text = FileText(dir_ / "summe.tex");

    // The partial sums of cis(2 pi n / 17), n = 1..17, walk round a 17-gon from 0 back to 0.
    const Real turn = 2 * std::numbers::pi_v<Real> / 17;
    std::string path_lines, dots = "\\multiput {.} at\r\n";
    Real re = 0, im = 0;
    for (int n = 1; n <= 17; ++n) {
        const std::string from = Fixed(re) + " " + Fixed(im);
        re += std::cos(n * turn);
        im += std::sin(n * turn);
        const std::string to = Fixed(re) + " " + Fixed(im);
        path_lines += "\\plot " + from + " " + to + " /\r\n";
        dots += to + "\r\n";
    }
    dots += "/\r\n";
    const std::size_t begin = text.find("\\plot");
    const std::size_t end = text.find("\\endpicture");
    ASSERT_NE(begin, std::string::npos) << text;
    ASSERT_NE(end, std::string::npos) << text;
    EXPECT_EQ(WithoutNegativeZeros(text.substr(begin, end - begin)),
              WithoutNegativeZeros(path_lines + dots));

    QV_NEED_READER(PlainTexWithPictex(), "TeX with PiCTeX");
    EXPECT_EQ(PlainTexErrors(dir_, "summe.tex"), "");
}

} // namespace
