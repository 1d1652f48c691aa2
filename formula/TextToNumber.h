#pragma once
// Numbers typed into dialog fields: the text is parsed and evaluated as a formula, always in
// real mode, so fields accept expressions such as pi/3 or parameters.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Complex.h"

class FormulaEngine;

// The real part of the formula's value at the current variables; out is 0 on an error.
// Parse codes come back unchanged; 1 when the formula is undefined there.
std::uint16_t EvaluateText(FormulaEngine& w, std::string_view text, Real& out);
// EvaluateText rounded to the nearest integer; 17 when the value lies outside [min, max].
// out is written only on success.
std::uint16_t ReadNumber(FormulaEngine& w, std::string_view text, std::int32_t min,
                         std::int32_t max, std::int32_t& out);
// ReadNumber with 16-bit bounds; out is the low 16 bits of the number, 0 on an error.
std::uint16_t ReadShort(FormulaEngine& w, std::string_view text, std::int16_t min, std::int16_t max,
                        std::uint16_t& out);
// A value optionally followed by "@" and a parameter letter A..W: slot is the letter's slot
// (1..23), or 0 without "@". The text is upper-cased from "@" on and cut at "@". 1 when no
// letter A..W follows the "@".
std::uint16_t ParseParamName(FormulaEngine& w, std::string& text, Real& out, std::uint32_t& slot);
