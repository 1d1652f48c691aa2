#pragma once
// What the search dialogs (zeros, extrema, intersections) do with a result: show it as a
// number in the window's format, add a point entry there, store it in a parameter letter.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/Complex.h"

class TComboBox;
class TDialog;
class TPlotCWin;
class TZEBWin;

// The letters a search result can be stored in: slot = line + 1.
inline constexpr std::string_view kStoreLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// One line per character of the letters, the first chosen.
void FillLetterCombo(TComboBox& combo, std::string_view letters);

// The value in the window's number format; in scientific notation with the window's decimals
// when that would be longer than maxChars; "?" for a value that is not a finite number.
std::string FoundValueText(const TZEBWin& window, Real value, std::size_t maxChars);

// The point button may add an entry: a result was found and the inventory has room.
bool CanAddFoundPoint(TPlotCWin& window, bool found);
// The point button: AddFoundPoint while the tool dialogs keep their graph lists (so that the
// open search dialogs do not search again because the inventory grew).
bool AddFoundPointEntry(TPlotCWin& window, Real x, Real y);
