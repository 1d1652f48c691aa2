#pragma once
// Which window setting each slot of the settings blocks carries, both ways: Gather fills the
// blocks from the settings, Apply puts the slots of a document read back into the settings,
// taking only what the document's version carries and replacing values outside their valid
// range by their defaults.
#include <array>
#include <cstdint>

#include "base/Complex.h"
#include "framework/docwin/FileMsgWin.h"
#include "framework/framewin/ZEBWing.h"
#include "framework/graphbase/ZEBWin.h"
#include "graphcore/DocSettings.h"
#include "graphcore/PlotSettings.h"

// Slider dialogs a document records: 0 "@", 1 to 23 A to W, 24 all parameters.
inline constexpr int kDocSliderDialogs = 25;
// Documents from this version on carry the named settings.
inline constexpr std::uint32_t kLevelWordsVersion = 13;
inline constexpr std::uint32_t kOriginLabelVersion = 16;
inline constexpr std::uint32_t kUnitCharVersion = 18;
inline constexpr std::uint32_t kMapperRealsVersion = 19;
inline constexpr std::uint32_t kWindowWordVersion = 22;

// Settings the blocks carry for the layers above the graph core and for the window parts that
// no document part of a lower layer holds.
struct UpperLayerSettings {
    bool complexMode = false;    // the formula engine
    bool nextGraphBlack = false; // "Nächster Graph schwarz"
    bool notesShown = false;     // the notes window is open
    std::uint8_t shadeOption = 0;
    std::uint8_t colourFill = 0;
    std::uint16_t xorMode = 891;
    std::int16_t defaultStepCount = 50;
    std::array<std::uint8_t, kDocSliderDialogs> sliderDialogsShown{};
    // The level-window settings and the mapper word.
    std::array<std::int16_t, 3> documentWords{0, 1, 0};
    Complex mapperValue{};
    Real mapperScale = 5.0L;

    friend bool operator==(const UpperLayerSettings&, const UpperLayerSettings&) = default;
};

// The settings of every layer that the blocks carry.
struct SettingsRefs {
    FileDocument& file;
    GraphBaseDocument& base;
    FrameDocument& frame;
    PlotSettings& plot;
    UpperLayerSettings& upper;
};

// The blocks of the settings; the structural slots (entries, picture, names, password, term
// texts, notes) are left to the writer of the body.
DocSettings GatherSettings(const SettingsRefs& from);
// The slots of a document of the given version into the settings.
void ApplySettings(const DocSettings& blocks, std::uint32_t fileVersion, const SettingsRefs& to);
