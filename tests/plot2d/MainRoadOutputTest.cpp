// The curves of the 2-D window leave it as the screen shows them: printed to a PDF page (read
// back by rendering the file), exported as PiCTeX through the menu (compiled by TeX) and saved as
// a metafile (converted by an office suite).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "framework/docwin/DocumentFile.h"
#include "framework/textanno/TextRecord.h"
#include "graphcore/ShadeRecord.h"
#include "platform/Clipboard.h"
#include "platform/Printer.h"
#include "plot2d/RiemDlg.h"
#include "plot2d/ToolLaunchers.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/MainRoadPicture.h"
#include "tests/plot2d/Plot2Window.h"
#include "tests/support/OfficePicture.h"
#include "tests/support/PdfText.h"
#include "tests/support/PlainTex.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDpi = 150;

// A 2-D window that keeps the view its printout was drawn in.
class TPrintedPlot2Win : public TTestPlot2Win {
public:
    bool PrintPicture(TDC& dc) override {
        const bool drawn = TTestPlot2Win::PrintPicture(dc);
        printedView = View;
        return drawn;
    }
    ViewFrame printedView;
};

// Renders page 1 of the PDF file as a PNG file at the resolution; false when no renderer is
// installed or it fails.
bool RenderPdfPage(const fs::path& pdf, const fs::path& png, int dpi) {
    const std::string r = std::to_string(dpi);
    std::string command;
    if (std::system("command -v pdftoppm > /dev/null 2>&1") == 0)
        command = "pdftoppm -r " + r + " -png -singlefile '" + pdf.string() + "' '" +
                  (png.parent_path() / png.stem()).string() + "'";
    else if (std::system("command -v gs > /dev/null 2>&1") == 0)
        command = "gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=png16m -dFirstPage=1 -dLastPage=1 -r" +
                  r + " -sOutputFile='" + png.string() + "' '" + pdf.string() + "'";
    else
        return false;
    return std::system((command + " > /dev/null 2>&1").c_str()) == 0 && fs::exists(png);
}

bool HasRenderer() {
    return std::system("command -v pdftoppm > /dev/null 2>&1") == 0 ||
           std::system("command -v gs > /dev/null 2>&1") == 0;
}

// Ink on paper: clearly darker than white (the page passes through image compression).
bool Ink(COLORREF c) {
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 200;
}

// The points of each curve of a PiCTeX file: the blocks "\plot" ... "/".
std::vector<std::vector<Point2>> PictexCurves(const std::string& text) {
    std::vector<std::vector<Point2>> curves;
    std::istringstream lines(text);
    std::string line;
    bool inCurve = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "\\plot ") {
            curves.emplace_back();
            inCurve = true;
        } else if (line == "/") {
            inCurve = false;
        } else if (inCurve) {
            std::istringstream numbers(line);
            Point2 p;
            if (numbers >> p.x >> p.y)
                curves.back().push_back(p);
        }
    }
    return curves;
}

class MainRoadOutput : public DrawingWindowTest<TPrintedPlot2Win> {
protected:
    void SetUp() override {
        DrawingWindowTest::SetUp();
        // Two curves entered as a user does, with the proposed formulas: y = xsin(x) and the
        // rose r = 3cos(2t).
        for (UINT command : {kCmNewExplicit, kCmNewPolar}) {
            testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
            ASSERT_TRUE(w_->RouteCommand(command));
        }
        ASSERT_EQ(w_->Inventory.LastIndex, 1);
        PumpWaitingMessages();
        w_->UpdateWindow();
        screen_ = TakePicture(*w_);
        for (int i = 0; i < 2; ++i)
            colours_.push_back(w_->GetColour(w_->Inventory[i].pen.colourIndex));
    }

    bool CurveColour(COLORREF c) const {
        return std::find(colours_.begin(), colours_.end(), c) != colours_.end();
    }
    // The screen's pixels of the curves.
    std::vector<TPoint> CurvePixels() const {
        std::vector<TPoint> pixels;
        for (int y = 0; y < screen_.height; ++y)
            for (int x = 0; x < screen_.width; ++x)
                if (CurveColour(screen_.At(x, y)))
                    pixels.push_back({x, y});
        return pixels;
    }
    std::string FileText(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Prints the window through the menu to a PDF page and reads the page back.
    void PrintPage(Picture& paper) {
        testseam::SetPrintOutputFolder(dir_.string());
        w_->Printer->SetResolution(kDpi);
        testseam::AnswerNextChooser(true); // the print dialog
        ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmPrint));
        testseam::SetPrintOutputFolder({});
        const fs::path pdf = PathFromText(w_->Printer->LastOutput());
        ASSERT_EQ(pdf.extension(), ".pdf");
        const fs::path png = dir_ / "seite.png";
        ASSERT_TRUE(RenderPdfPage(pdf, png, kDpi));
        const std::unique_ptr<TBitmap> page = TBitmap::LoadImageFile(png.string());
        ASSERT_NE(page, nullptr);
        TMemoryDC dc;
        dc.SelectObject(*page);
        paper = TakePicture(dc, page->Width(), page->Height());
        dc.RestoreBitmap();
    }
    // Ink within radius pixels of the world point on the printed page.
    bool InkNear(const Picture& paper, Real x, Real y, int radius) const {
        const ViewFrame& printed = w_->printedView;
        const int px = printed.XToPixel(x), py = printed.YToPixel(y);
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (Ink(paper.At(px + dx, py + dy)))
                    return true;
        return false;
    }

    Picture screen_;
    std::vector<COLORREF> colours_;
};

TEST_F(MainRoadOutput, PrintedPageShowsTheCurvesWhereTheScreenDoes) {
    QV_NEED_READER(HasRenderer(), "a PDF renderer (pdftoppm or gs)");
    Picture paper;
    ASSERT_NO_FATAL_FAILURE(PrintPage(paper));

    // Each curve pixel of the screen, taken to the world and on to the page, has ink within a
    // pixel of the page's scale.
    const ViewFrame& printed = w_->printedView;
    const Real scale = printed.pixelSize.x > 0 ? w_->View.pixelSize.x / printed.pixelSize.x : 0;
    ASSERT_GT(scale, 1); // the page has the finer raster
    const int r = static_cast<int>(std::ceil(scale)) + 1;
    const auto inkNear = [&](Real x, Real y, int radius) { return InkNear(paper, x, y, radius); };
    const std::vector<TPoint> curve = CurvePixels();
    ASSERT_GT(curve.size(), 500u);
    std::size_t missing = 0;
    for (const TPoint& s : curve)
        missing += !inkNear(w_->View.PixelToX(s.x), w_->View.PixelToY(s.y), r);
    EXPECT_EQ(missing, 0u) << "of " << curve.size();
    // Paper where the screen has no curve: the mirror images of points of y = xsin(x).
    for (Real x : {-1.5L, 2.5L, 4.2L}) {
        const Real y = x * std::sin(x);
        EXPECT_TRUE(inkNear(x, y, 2)) << x;
        EXPECT_FALSE(inkNear(x, -y, 2)) << x;
    }
}

// The strips of a Riemann sum reach the page as the screen shows them: the left rule for
// y = xsin(x) on [1, 3] in two strips has its sides at x = 1, 2, 3 and its top at f(1), f(2).
TEST_F(MainRoadOutput, PrintedPageShowsTheRiemannStrips) {
    QV_NEED_READER(HasRenderer(), "a PDF renderer (pdftoppm or gs)");
    RegisterToolDialog(ToolSlot::Riemann, RiemannDialogClass());
    ASSERT_TRUE(w_->RouteCommand(kCmRiemannOne));
    TDlg* d = w_->ToolDialog(ToolSlot::Riemann);
    ASSERT_NE(d, nullptr);
    testseam::TypeText(*d, kIde1, "1");
    testseam::TypeText(*d, kIde2, "3");
    testseam::TypeText(*d, kIde3, "2");
    // Points of the strips away from both curves.
    const Point2 strip[] = {{1, 0.4L}, {2, 0.4L}, {2.5L, 2 * std::sin(2.0L)}};
    Picture before;
    ASSERT_NO_FATAL_FAILURE(PrintPage(before));
    for (const Point2& p : strip)
        EXPECT_FALSE(InkNear(before, p.x, p.y, 2)) << "before the sum " << p.x << " " << p.y;

    testseam::Click(*d, kIdx1);               // left end points
    testseam::Click(*d, kIdx7);               // "Darstellung"
    testseam::Click(*d, kIdbIntervalCompute); // "Flächeninhalt"
    Picture paper;
    ASSERT_NO_FATAL_FAILURE(PrintPage(paper));
    for (const Point2& p : strip)
        EXPECT_TRUE(InkNear(paper, p.x, p.y, 2)) << p.x << " " << p.y;
    EXPECT_FALSE(InkNear(paper, 1.5L, 0.4L, 2)); // strips are outlines
    RegisterToolDialog(ToolSlot::Riemann, {});
}

TEST_F(MainRoadOutput, PictexExportFollowsTheScreensCurves) {
    const fs::path path = dir_ / "kurven.tex";
    testseam::AnswerNextChooser(true, path.string());
    testseam::ScriptNextDialog([](TDialog& d) { // standalone, 8 cm wide
        testseam::Click(d, kIdr1);
        testseam::Click(d, IDOK);
    });
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmPictex));
    ASSERT_EQ(MessageBoxTexts(), std::vector<std::string>{"PiCTeX Datei gespeichert"});

    const std::string text = FileText(path);
    const std::vector<std::vector<Point2>> curves = PictexCurves(text);
    ASSERT_GE(curves.size(), 2u) << text.substr(0, 2000);
    // The explicit curve first: its points are those of y = xsin(x) in the view ...
    int onCurve = 0;
    for (const Point2& p : curves[0]) {
        if (std::abs(p.y) < w_->View.viewBox.yMax - 0.1L) {
            EXPECT_NEAR(p.y, p.x * std::sin(p.x), 1e-3L) << p.x;
            ++onCurve;
        }
    }
    EXPECT_GT(onCurve, 100);
    // ... and every point of every curve in the view lies on the screen's curve pixels.
    int points = 0;
    for (const auto& c : curves)
        for (const Point2& p : c) {
            if (!w_->View.InView(p.x, p.y))
                continue; // where a piece leaves the view
            ++points;
            const int x = w_->XToPixel(p.x), y = w_->YToPixel(p.y);
            bool near = false;
            for (COLORREF colour : colours_)
                near = near || screen_.Near(x, y, colour);
            EXPECT_TRUE(near) << p.x << " " << p.y;
        }
    EXPECT_GT(points, 400);

    QV_NEED_READER(PlainTexWithPictex(), "TeX with PiCTeX");
    std::ofstream(dir_ / "main.tex") << "\\input kurven.tex\n\\box1\n\\bye\n";
    const std::string command = "cd '" + dir_.string() +
                                "' && tex -interaction=nonstopmode -halt-on-error main.tex"
                                " > tex-output.txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << FileText(dir_ / "tex-output.txt");
    EXPECT_TRUE(fs::exists(dir_ / "main.dvi"));
}

// The office suite's drawing program shows the saved metafile as the window shows its picture:
// the same ink, in the same colours, at the places the window has it.
TEST_F(MainRoadOutput, OfficeSuiteShowsTheMetafileAsTheWindowDoes) {
    QV_NEED_READER(ProgramInstalled("soffice"), "an office suite (soffice)");
    testseam::AnswerNextChooser(true, (dir_ / "kurven.emf").string());
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmSaveEmf));
    ExpectOfficeShows({screen_.width, screen_.height, screen_.pixels}, dir_, "kurven.emf");
}

// The printed page reaches the PDF as lines, fills and texts: curves, a dotted shading, the scale
// numbers and a text annotation leave no picture of pixels in it, and its text holds the numbers
// and the annotation.
TEST_F(MainRoadOutput, PrintedPdfKeepsLinesFillsAndTexts) {
    QV_NEED_READER(ProgramInstalled("pdfimages") && ProgramInstalled("pdftotext"),
                   "poppler-utils (pdfimages, pdftotext)");
    w_->ColourFill = false;
    w_->Shadings = {{0, kShadeBelow, 1, 1, 1, 3, 9}};
    TextRecord& note = w_->Texts.emplace_back();
    note.text = "Fl\xE4"
                "che unter der Kurve";
    note.colour = RGB(0, 160, 0);
    note.font = TFont("DejaVu Sans", -16, 0, 0).GetObject();
    note.pointSize = 12;
    note.x = w_->PixelToX(150);
    note.y = w_->PixelToY(30);
    w_->TextToRelative(note);

    testseam::SetPrintOutputFolder(dir_.string());
    w_->Printer->SetResolution(300);
    testseam::AnswerNextChooser(true); // the print dialog
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmPrint));
    testseam::SetPrintOutputFolder({});
    const fs::path pdf = PathFromText(w_->Printer->LastOutput());
    ASSERT_TRUE(fs::exists(pdf));
    std::printf("printed page: %ju bytes\n", static_cast<std::uintmax_t>(fs::file_size(pdf)));

    // "pdfimages -list" writes two heading lines and a line per image.
    const std::string images = CommandOutput("pdfimages -list '" + pdf.string() + "'");
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;
    const std::string text = CommandOutput("pdftotext -enc UTF-8 '" + pdf.string() + "' -");
    EXPECT_NE(text.find("Fl\xC3\xA4"
                        "che unter der Kurve"),
              std::string::npos)
        << text;
    std::istringstream words(text);
    const std::vector<std::string> printed{std::istream_iterator<std::string>(words), {}};
    for (const char* number : {"-5", "-4", "-3", "-2", "-1", "1", "2", "3", "4", "5"})
        EXPECT_NE(std::find(printed.begin(), printed.end(), number), printed.end())
            << number << " in " << text;
}

// The scale numbers at the edges of the print area print whole: the page is cut at the area, and
// the numbers of the view's ends, the "-5" and "5" of the default view, stand on it with their
// ink, the minus of "-5" included.
TEST_F(MainRoadOutput, ScaleNumbersAtThePrintAreasEdgesPrintWhole) {
    QV_NEED_READER(HasRenderer() && ProgramInstalled("pdftotext"),
                   "a PDF renderer (pdftoppm or gs) and pdftotext");
    ASSERT_EQ(w_->View.viewBox.xMin, -5);
    ASSERT_EQ(w_->View.viewBox.xMax, 5);
    Picture paper;
    ASSERT_NO_FATAL_FAILURE(PrintPage(paper));
    const std::vector<PdfWord> words = PdfWords(PathFromText(w_->Printer->LastOutput()));
    const PixelArea& area = w_->printedView.area;
    const double pt = 72.0 / kDpi, slack = 0.5; // points per page pixel; pdftotext's rounding
    const double left = area.left * pt - slack, right = (area.left + area.width) * pt + slack;
    const double top = area.top * pt - slack, bottom = (area.top + area.height) * pt + slack;
    const std::vector<PdfWord> numbers = PdfNumbers(words);
    EXPECT_GE(numbers.size(), 16u); // -5 .. 5 on x, -3 .. 3 on y, 0 left out
    for (const PdfWord& w : numbers)
        EXPECT_TRUE(w.left >= left && w.right <= right && w.top >= top && w.bottom <= bottom)
            << w.text << " at " << w.left << ".." << w.right << " x " << w.top << ".." << w.bottom
            << " on the area " << left << ".." << right << " x " << top << ".." << bottom;
    const auto named = [&](const char* text) {
        return std::find_if(words.begin(), words.end(),
                            [&](const PdfWord& w) { return w.text == text; });
    };
    EXPECT_NE(named("5"), words.end());
    const auto minusFive = named("-5");
    ASSERT_NE(minusFive, words.end());
    // The minus leaves ink in the word's left third (a minus cut off at the area leaves none).
    const int x0 = static_cast<int>(minusFive->left / pt);
    const int x1 = static_cast<int>((2 * minusFive->left + minusFive->right) / 3 / pt);
    int ink = 0;
    for (int y = static_cast<int>(minusFive->top / pt); y <= minusFive->bottom / pt; ++y)
        for (int x = x0; x <= x1; ++x)
            ink += Ink(paper.At(x, y));
    EXPECT_GT(ink, 2) << "the minus of -5";
}

// "In Ablage kopieren" puts the window's own pixels beside the metafile: its PNG and its bitmap
// are the window's picture, the dotted hatch of a shading and the tick marks included.
TEST_F(MainRoadOutput, ClipboardPicturesAreTheWindowsPixels) {
    w_->ColourFill = false;
    w_->Shadings = {{0, kShadeBelow, 1, 1, 1, 3, 9}};
    w_->InvalidateLayer(kGraphLayer);
    w_->Invalidate(false);
    w_->UpdateWindow();
    PumpWaitingMessages();
    const Picture window = TakePicture(*w_);

    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmMetafileToClipboard));
    ASSERT_TRUE(TClipboard().GetMetaFile());
    std::unique_ptr<TBitmap> png = testseam::ClipboardPng();
    std::unique_ptr<TBitmap> bitmap = TClipboard().GetBitmap();
    ASSERT_TRUE(png);
    ASSERT_TRUE(bitmap);
    for (TBitmap* copy : {png.get(), bitmap.get()}) {
        TMemoryDC dc;
        dc.SelectObject(*copy);
        const Picture copied = TakePicture(dc, copy->Width(), copy->Height());
        dc.RestoreBitmap();
        std::printf("clipboard %s: %dx%d, %zu pixels differ from the window's %dx%d\n",
                    copy == png.get() ? "PNG" : "bitmap", copied.width, copied.height,
                    DifferingPixels(window, copied), window.width, window.height);
        EXPECT_EQ(DifferingPixels(window, copied), 0u) << (copy == png.get() ? "PNG" : "bitmap");
    }
}

} // namespace
