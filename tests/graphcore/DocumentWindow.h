#pragma once
// A window of the shared graph layers that keeps its document like the window kinds, with a
// fixture that fills it with something of everything a document carries.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/FileIO.h"
#include "framework/docwin/DocumentFile.h"
#include "framework/textwin/NoteWin.h"
#include "graphcore/Plot11Win.h"
#include "graphcore/PlotEntryBlock.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/framework/TestPictureWindow.h"
#include "tests/graphcore/SameDocument.h"
#include "tests/support/ByteWords.h"

class TDocPlotWin : public TPlot11Win {
public:
    TDocPlotWin() : TPlot11Win(nullptr, "Unbenannt1.qv2") {
        KindId = kKind2D;
        SettingsFileName = "qv2.ini";
        WriteSettingsFlag = false;
        HasNotes = true;
        FileData = TOpenSaveData(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                 "Plot2D Dateien (*.QV2)|*.qv2", "qv2");
        FileData.FileName = InitialName;
    }
    void OpenInventoryDialog() override {
        ++inventoryOpened;
        TPlot11Win::OpenInventoryDialog();
    }
    void FileLoaded() override { ++filesLoaded; }

    int inventoryOpened = 0;
    int filesLoaded = 0;
};

class DocumentWindowTest : public GraphWindowTest {
protected:
    std::unique_ptr<TDocPlotWin> NewWindow() {
        auto w = std::make_unique<TDocPlotWin>();
        EXPECT_TRUE(w->Create());
        return w;
    }

    // Appends an entry of the type with its equation label, as adding a graph does.
    static PlotItem& Add(TDocPlotWin& w, int type, const std::string& text0 = "x") {
        const int i = ++w.Inventory.LastIndex;
        PlotItem& e = w.Inventory[i];
        e.Init(static_cast<std::int16_t>(type), static_cast<std::int16_t>(1 + i % 20), 50);
        e.SetText(0, text0);
        TextRecord label;
        label.number = static_cast<std::int16_t>(i);
        label.anchor = kAnchorView;
        label.shown = 0;
        label.text = "L" + std::to_string(i);
        w.EquationLabels.push_back(label);
        return e;
    }

    // Compiles every entry and rebuilds its display text, as editing them does.
    static void CompileAll(TDocPlotWin& w) {
        for (int i = 0; i <= w.Inventory.LastIndex; ++i) {
            if (w.Inventory[i].derivedKind < 1)
                w.FormatInventoryLine(i);
            w.CompileEntry(i);
        }
    }

    std::string Save(TDocPlotWin& w, const std::string& name) {
        const std::string path = Path(name);
        w.FileData.FileName = path;
        EXPECT_TRUE(w.WriteBody());
        return path;
    }

    static ErrorCode Read(TDocPlotWin& w, const std::string& path) {
        w.FileData.FileName = path;
        return w.ReadDocument();
    }

    Bytes FileBytes(const std::string& path) const {
        return ReadFileBytes(PathFromText(path)).value_or(Bytes{});
    }
    void PutBytes(const std::string& path, const Bytes& bytes) const {
        ASSERT_TRUE(WriteFileReplacing(PathFromText(path), bytes));
    }

    // Where the body starts: after the settings header the window writes.
    static std::size_t HeaderSize(TDocPlotWin& w) {
        ByteWriter out;
        w.WriteSettingsHeader(out, 0);
        return out.Size();
    }

    // Something of everything: entries of every type with attached items, marked points,
    // names, a derived entry; texts, a term text, a picture, a shading, complex parameters, a
    // user function, notes, a password and settings away from their defaults.
    static void FillRichWindow(TDocPlotWin& w);
};

// Every stored graph type.
inline const std::vector<int> kEveryType{201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211,
                                         212, 213, 215, 218, 219, 301, 302, 303, 304, 305, 306,
                                         307, 308, 309, 310, 312, 315, 316, 317, 401, 402};

inline void DocumentWindowTest::FillRichWindow(TDocPlotWin& w) {
    w.SetComplexMode(true);
    w.SetVarComplex(1, {2, 0.5L});
    w.SetVarRange(2, -3, 7);
    ASSERT_EQ(w.AddUserFunction("F", "X^2+1", true), 0);
    for (int type : kEveryType) {
        PlotItem& e = Add(w, type, "A*x+1");
        e.SetText(1, "t");
        e.SetText(3, "1; 4; 9");
        e.rangeMax1 = 2.5L + type;
    }
    w.Inventory.Name(0).Set("Parabel");
    // As reading a document leaves them: implicit graphs marked as read from a file, the
    // point sequence with the count of its values.
    w.Inventory[3].arrowOption = w.Inventory[20].arrowOption = 1;
    w.Inventory[13].linkedNumber = 3;
    PlotItem& system = w.Inventory[9]; // 210
    system.attached.emplace_back(210, 0, 1, -1, 0, 0, 1);
    system.attached.back().start = {1, 2, 0};
    system.attached.back().serial = 1;
    system.attached.emplace_back(1001, 0, 1, -1, 0, 3, 0);
    system.attached.back().SetText(0, "A");
    system.attached.back().SetText(3, "0.5");
    AddMarkedPoint(w.Inventory[0].marks, 3, {1, 2, 0, 0}, 2, "Nullstelle");
    AddMarkedPoint(w.Inventory[0].marks, 4, {-1, 0.5L, 0, 0}, 2, "Extremum");
    w.Inventory[12].points[4] = {3, 9, 0};  // the polynomial (213)
    PlotItem& revolution = w.Inventory[22]; // 307
    revolution.typeMode = 12;
    revolution.meshDivisions1 = 5;
    PlotItem& derived = Add(w, 201);
    derived.derivedKind = 82;
    derived.firstSource = 0;
    derived.secondSource = 2;

    TextRecord& text = w.Texts.emplace_back();
    text.text = "Hallo";
    text.x = 1.5L;
    text.y = -2;
    text.colour = RGB(10, 20, 30);
    TextRecord& anchored = w.Texts.emplace_back();
    anchored.text = "am Punkt";
    anchored.anchor = 8;
    anchored.number = 1;
    TextRecord& term = w.TermTexts.emplace_back();
    term.kind = kTermKindBase;
    term.text = "Term";
    w.TermTable[0].strings = {"A", "B^2", "0", "Wert"};
    w.TermTable[0].flags = {1, 1, 0, 1, 0};
    w.TermTable[0].decimals = {2, 4, 3};
    w.TermTable[0].shownCount = 2;
    w.TermSlotCounter = 0;
    PictureRecord& picture = w.Pictures.emplace_back(RedPicture(20, 10));
    picture.anchor = 8;
    picture.bounds = {0, 1, -1, 0};
    w.Shadings.push_back({0, 1, 3 + 9 * 2, 1, -1, 2, 5});

    w.NotesWindow->SetNotes("Notiz\r\nzwei");
    w.NotesWindow->ShowWindow(SW_SHOW);
    w.NotesWindow->Hidden = false;
    w.Passwords = {"geheim", "Autor", "2026", "a@b.c", "www.x"};
    w.ProtectionFlags = kShowAuthor | kProtectSave;

    w.View.viewCentre = {1.5L, -2};
    w.View.halfWidth = 3;
    w.Axes.tickLength = 12;
    w.Axes.arrowLength = 8;
    w.Axes.axisNames = {"t", "s", "u"};
    w.Axes.piScale.x = true;
    w.Axes.gridFlags = 17;
    w.AnimationSpeed = 2.5L;
    w.SliderSteps = 50;
    w.SliderDivisor = 5;
    w.SumStrips = 10;
    w.LineStrips = 20;
    w.FluxTStrips = 30;
    w.FluxUStrips = 40;
    w.FluxTLow = 1;
    w.FluxTHigh = 4;
    w.Observer = {7, 8, 9};
    w.HiddenLineDivisions = 6;
    w.HiddenLineStep = 1.0L / 6;
    w.Cubic = 1;
    w.ShowInventory();
    w.XorMode = 892;
    w.ColourFill = 1;
    w.DefaultStepCount = 70;
    w.SliderDialogsShown[3] = 1;
    w.DocumentWords = {4, 2, 9};
    w.MapperValue = {1, 2};
    w.MapperScale = 7;
    w.NextGraphBlack = true;
    w.ShadeOption = 1;
    w.SetupView();
    CompileAll(w);
}
