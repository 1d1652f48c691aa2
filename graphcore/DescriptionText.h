#pragma once
// Pieces of the one-line descriptions of graph entries. They are built in growable texts, so
// formulas and names of any length fit; only the stored display line is cut to its limit.
#include <string>
#include <string_view>

#include "base/Complex.h"

// The display line of an entry holds at most this many characters.
inline constexpr std::size_t kMaxDisplayText = 255;

// The text cut to what the display line holds.
std::string CutToDisplayText(std::string text);

// A string-table text (Windows-1252), as a std::string.
std::string Word(int stringId);

// The letter of a parameter number (1 = A) in upper or lower case.
char ParameterLetter(int number, bool lowerCase);

// Wraps the text as a periodic continuation: "per[text; a <= x <= a + p]".
void AppendPeriodicText(std::string& text, Real start, Real length);

// Appends "; lower left variable right upper", the bounds in the fixed form of eight places
// with six decimals.
void AppendBoundsText(std::string& text, Real lower, Real upper, std::string_view leftRelation,
                      std::string_view rightRelation, char variable);

// " Schar[a = -2.000 to 2.000; 8 Schritte]" for the family parameter number `letter`
// (1 = a); the sign of the step count does not count.
std::string FamilySuffix(int letter, Real minimum, Real maximum, int steps);

// " Netz[Startwert start; steps Schritte]".
std::string CobwebSuffix(std::string_view start, int steps);

// What a gradient shows of its source's name: the name itself, or for an equation "l = r"
// the difference "(r)-(l)".
std::string GradientOperand(std::string_view name);
