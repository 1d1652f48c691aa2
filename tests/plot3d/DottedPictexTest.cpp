// Dotted construction lines of the 3-D window stay dotted in a PiCTeX export: the coordinate
// lines of a point, whole or cut where a hill hides them, and the edges of a dashed box
// ("Gestrichelte"). A dotted line along an axis of the picture is a dotted plot line, never a
// rule (which is always solid). Plain TeX sets the exported pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot3d/Plot3Window.h"
#include "tests/support/PlainTex.h"

namespace {

const std::string kDotted = "\\setdots <2pt>\r\n";
const std::string kSolid = "\\setsolid\r\n";

struct PlotLine {
    Point2 a, b;
};

// The two-point plot lines of the text, each with whether it is written dotted (between
// "setdots" and "setsolid").
struct WrittenLines {
    std::vector<PlotLine> dotted;
    int solid = 0;
};

WrittenLines ReadLines(const std::string& text) {
    WrittenLines out;
    std::istringstream in(text);
    std::string line, previous;
    while (std::getline(in, line)) {
        line += "\n";
        if (line.rfind("\\plot ", 0) == 0 && line.find(" /") != std::string::npos) {
            PlotLine p{};
            std::istringstream values(line.substr(6));
            long double ax, ay, bx, by;
            values >> ax >> ay >> bx >> by;
            p = {{ax, ay}, {bx, by}};
            std::string next;
            std::getline(in, next);
            if (previous + "\n" == kDotted && next + "\n" == kSolid)
                out.dotted.push_back(p);
            else
                ++out.solid;
            previous = next;
            continue;
        }
        line.pop_back();
        previous = line;
    }
    return out;
}

class DottedPictex : public Plot3WindowTest {
protected:
    void SetUp() override {
        Plot3WindowTest::SetUp();
        LookAtTheBoxOfThree(*w_);
        w_->View.halfWidth = 4; // the whole box of three in the view
        w_->SetupView();
        w_->Axes.axesShown = false;
        w_->BoxVisible = 0;
    }
    // Entry i: the point (x; y; z) with dotted coordinate lines.
    void DottedPoint(int i, const char* x, const char* y, const char* z) {
        PlotItem& e = PutEntry(*w_, i, 309, 1);
        const char* texts[3] = {x, y, z};
        for (int k = 0; k < 3; ++k)
            e.SetText(k, texts[k]);
        w_->CompileEntry(i);
        e.visible = 1;
        e.polynomial = 1;  // coordinate lines
        e.polarOption = 1; // dotted
    }
    // Entry i: the hill 2exp(-(x^2+y^2)) over [-2, 2]^2, drawn slowly.
    void Hill(int i) { SlowSurface(*w_, i, "2exp(-(x^2+y^2))", 0, 2, 8); }
    // "PiCTeX Datei ..." as a standalone TeX picture; the file's text.
    std::string Export(const std::string& name) {
        testseam::AnswerNextChooser(true, Path(name));
        testseam::ScriptNextDialog([](TDialog& d) {
            testseam::Click(d, kIdr1);
            testseam::Click(d, IDOK);
        });
        EXPECT_TRUE(testseam::ChooseMenuItem(*w_, kCmPictex));
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void ExpectTexSets(const std::string& name) {
        QV_NEED_READER(PlainTexWithPictex(), "TeX with PiCTeX");
        EXPECT_EQ(PlainTexErrors(dir_, name), "") << name;
    }
    // The view-plane projection as the export writes it (5 decimals).
    Point2 Written(const Point3& p) const {
        const Point2 q = w_->ProjectPoint(p);
        return {std::round(q.x * 100000) / 100000, std::round(q.y * 100000) / 100000};
    }
};

void ExpectNear(const Point2& seen, const Point2& expected) {
    EXPECT_NEAR(double(seen.x), double(expected.x), 2e-5);
    EXPECT_NEAR(double(seen.y), double(expected.y), 2e-5);
}

TEST_F(DottedPictex, ACoordinateLineAlongThePicturesAxisIsADottedPlotLine) {
    // The point above the scene's centre: its line to the foot is upright in the picture.
    DottedPoint(0, "0", "0", "2");
    const Point2 top = w_->ProjectPoint({0, 0, 2}), foot = w_->ProjectPoint({0, 0, 0});
    ASSERT_EQ(top.x, foot.x) << "upright in the picture";
    const std::string text = Export("lot.tex");
    EXPECT_EQ(text.find("\\putrule"), std::string::npos) << text;
    const WrittenLines lines = ReadLines(text);
    ASSERT_EQ(lines.dotted.size(), 1u) << text;
    ExpectNear(lines.dotted[0].a, Written({0, 0, 2}));
    ExpectNear(lines.dotted[0].b, Written({0, 0, 0}));
    ExpectTexSets("lot.tex");
}

TEST_F(DottedPictex, CoordinateLinesCutByAHillStayDottedPieceByPiece) {
    Hill(0);
    // Behind the hill but above it: the lower part of the line to its foot is hidden, the
    // lines to the planes x = 0 and y = 0 run above the hill.
    DottedPoint(1, "-1.2", "-1.2", "2.2");
    w_->HiddenLineDivisions = 100;
    const Point3 p{-1.2L, -1.2L, 2.2L};
    const Point3 feet[3] = {{-1.2L, -1.2L, 0}, {-1.2L, 0, 2.2L}, {0, -1.2L, 2.2L}};

    // Whole: three dotted lines from the point to its feet.
    w_->HideEdges = 0;
    const std::string wholeText = Export("ganz.tex");
    WrittenLines whole = ReadLines(wholeText);
    ASSERT_EQ(whole.dotted.size(), 3u) << wholeText;
    for (int k = 0; k < 3; ++k) {
        ExpectNear(whole.dotted[k].a, Written(p));
        ExpectNear(whole.dotted[k].b, Written(feet[k]));
    }
    ExpectTexSets("ganz.tex");

    // Cut: dotted pieces of a fifteenth of a line each, fewer than all of them.
    w_->HideEdges = 1;
    const std::string text = Export("verdeckt.tex");
    EXPECT_EQ(text.find("\\putrule"), std::string::npos);
    const WrittenLines cut = ReadLines(text);
    EXPECT_GT(cut.dotted.size(), 30u);
    EXPECT_LT(cut.dotted.size(), 44u) << "the hill hides some pieces";
    for (const PlotLine& piece : cut.dotted) {
        bool onALine = false;
        for (const Point3& foot : feet)
            for (int i = 0; i < 15 && !onALine; ++i) {
                const Point3 from = p + (Real(i) / 15) * (foot - p);
                const Point3 to = p + (Real(i + 1) / 15) * (foot - p);
                const Point2 a = Written(from), b = Written(to);
                onALine = std::fabs(piece.a.x - a.x) < 2e-5L &&
                          std::fabs(piece.a.y - a.y) < 2e-5L &&
                          std::fabs(piece.b.x - b.x) < 2e-5L && std::fabs(piece.b.y - b.y) < 2e-5L;
            }
        EXPECT_TRUE(onALine) << piece.a.x << " " << piece.a.y;
    }
    ExpectTexSets("verdeckt.tex");
}

TEST_F(DottedPictex, ADashedBoxIsDottedWholeOrInPieces) {
    DottedPoint(0, "0", "0", "0.5");
    w_->Inventory[0].polynomial = 0; // the point alone
    w_->BoxMin = {-1, -1, -1};
    w_->BoxMax = {1, 1, 1};
    w_->BoxVisible = 1;
    w_->Dashed = 1;
    for (const int hide : {0, 1}) {
        SCOPED_TRACE(hide ? "Kanten verdecken" : "whole edges");
        w_->HideEdges = static_cast<decltype(w_->HideEdges)>(hide);
        const std::string name = hide ? "kasten-stuecke.tex" : "kasten.tex";
        const std::string text = Export(name);
        EXPECT_EQ(text.find("\\putrule"), std::string::npos) << text;
        const WrittenLines lines = ReadLines(text);
        EXPECT_EQ(lines.solid, 0);
        // Twelve whole edges; cut into pieces (nothing hides them) the ones behind give more.
        if (hide)
            EXPECT_GT(lines.dotted.size(), 12u) << text;
        else
            EXPECT_EQ(lines.dotted.size(), 12u) << text;
        ExpectTexSets(name);
    }
    // Not dashed: the same box is solid.
    w_->Dashed = 0;
    w_->HideEdges = 0;
    const WrittenLines solid = ReadLines(Export("fest.tex"));
    EXPECT_TRUE(solid.dotted.empty());
}

} // namespace
