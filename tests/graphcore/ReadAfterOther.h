#pragma once
// A document read after another one saves exactly as it does when read in a fresh window: no
// state of the first document survives in the window. The helpers read and save as the user
// does, and give a second document something of every shared layer, away from the defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/FileIO.h"
#include "framework/docwin/DocumentFile.h"
#include "framework/frame2d/FramePens.h"
#include "framework/textwin/NoteWin.h"
#include "graphcore/Plot11Win.h"

// Reads the document into the window, then saves it under another name as "Speichern" does;
// the bytes saved.
inline std::vector<std::uint8_t> ReadAndSave(TZEBWin& w, const std::string& document,
                                             const std::string& saved) {
    w.FileData.FileName = document;
    EXPECT_EQ(w.ReadDocument(), kErrNone) << document;
    w.FileData.FileName = saved;
    w.Named = true;
    EXPECT_TRUE(w.SaveAs()) << saved;
    return ReadFileBytes(PathFromText(saved)).value_or(std::vector<std::uint8_t>{});
}

// Where two files differ: the first few ranges of differing bytes ("" when they are the same).
inline std::string FirstDifference(const std::vector<std::uint8_t>& a,
                                   const std::vector<std::uint8_t>& b) {
    std::string ranges;
    int shown = 0;
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common && shown < 8; ++i) {
        if (a[i] == b[i])
            continue;
        std::size_t end = i;
        while (end + 1 < common && a[end + 1] != b[end + 1])
            ++end;
        ranges += " " + std::to_string(i) + (end > i ? "-" + std::to_string(end) : "");
        ++shown;
        i = end;
    }
    if (a.size() != b.size())
        ranges += " sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    return ranges.empty() ? "" : "bytes" + ranges;
}

// The path with the word before its extension ("b.qv3" and "1" give "b1.qv3").
inline std::string Beside(const std::string& path, const std::string& word) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? path + word : path.substr(0, dot) + word + path.substr(dot);
}

// Reads document a, then document b into one window of the kind and saves; the bytes must be
// those b gives read and saved in a fresh window. The saved copies go beside the documents.
template <class MakeWindow>
void ExpectReadAfterOtherSavesAsFresh(MakeWindow makeWindow, const std::string& a,
                                      const std::string& b) {
    auto fresh = makeWindow();
    const auto expected = ReadAndSave(*fresh, b, Beside(b, "1"));
    auto reused = makeWindow();
    ReadAndSave(*reused, a, Beside(a, "1"));
    EXPECT_EQ(FirstDifference(ReadAndSave(*reused, b, Beside(b, "2")), expected), "") << b;
}

// Values of the layers every graph window shares, away from a new window's: view, axes,
// colours, fonts, parameters and their ranges, a user function, a text, notes, protection.
inline void FillSharedLayers(TPlot11Win& w) {
    w.SetCentreAndWidth(1.5L, -2, 7);
    w.Axes.axisNames[0] = "u";
    w.Axes.axisNames[1] = "v";
    w.Axes.axesShown = !w.Axes.axesShown;
    w.ColourSlots[3] = 33;
    w.ColourSlots[5] = 7;
    w.Fonts.sizes[kFontScale] = 21;
    w.SetVarComplex(1, {2, 0.5L});
    w.SetVarRange(2, -3, 7);
    EXPECT_EQ(w.AddUserFunction("F", "X^2+1", true), 0);
    TextRecord& text = w.Texts.emplace_back();
    text.text = "Hallo";
    text.x = 1.5L;
    text.y = -2;
    if (w.NotesWindow)
        w.NotesWindow->SetNotes("Notiz");
    w.Passwords = {"geheim", "Autor", "2026", "a@b.c", "www.x"};
    w.ProtectionFlags = kShowAuthor;
    w.Delay = 17;
    w.ShadeOption = 2;
    w.DefaultStepCount = 333;
}
