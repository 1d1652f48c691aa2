/*
 * Turns typed text into numbers by parsing and evaluating it as a formula. ReadShort builds on
 * ReadNumber, which like ParseParamName builds on EvaluateText, and error codes pass up the chain
 * unchanged.
 */
#include "formula/TextToNumber.h"

#include "base/NumberHelpers.h"
#include "formula/Evaluator.h"
#include "formula/FormulaEngine.h"
#include "formula/FormulaErrors.h"
#include "formula/FormulaText.h"
#include "formula/Parser.h"
#include "formula/VarTable.h"

std::uint16_t EvaluateText(FormulaEngine& w, std::string_view text, Real& out) {
    // Parsing and evaluation both run with the flag off, so the former mode goes back only after
    // both; a return in between would leave the engine in real mode.
    const bool complexMode = w.complexMode;
    w.complexMode = false;
    out = 0;
    ParseResult parsed = Parse(w, text);
    if (parsed.code == 0) {
        if (Evaluate(w, parsed.tree.get()))
            out = parsed.tree->value.re;
        else
            parsed.code = kErrUnclear;
    }
    w.complexMode = complexMode;
    return parsed.code;
}

std::uint16_t ReadNumber(FormulaEngine& w, std::string_view text, std::int32_t min,
                         std::int32_t max, std::int32_t& out) {
    Real value = 0;
    if (const std::uint16_t code = EvaluateText(w, text, value))
        return code;
    // Negated so that a NaN, which fails both comparisons, is refused too. The test precedes
    // rounding: with max 10, 10.4 is refused although it would round to 10.
    if (!(value >= min && value <= max))
        return kErrOutOfBounds;
    out = RoundToInt(value);
    return 0;
}

std::uint16_t ReadShort(FormulaEngine& w, std::string_view text, std::int16_t min, std::int16_t max,
                        std::uint16_t& out) {
    std::int32_t value = 0;
    const std::uint16_t code = ReadNumber(w, text, min, max, value);
    out = code == 0 ? static_cast<std::uint16_t>(value) : 0;
    return code;
}

std::uint16_t ParseParamName(FormulaEngine& w, std::string& text, Real& out, std::uint32_t& slot) {
    slot = 0;
    const std::size_t at = text.find('@');
    if (at != std::string::npos) {
        for (std::size_t i = at; i < text.size(); ++i)
            text[i] = UpperAscii(text[i]);
        const char letter = at + 1 < text.size() ? text[at + 1] : '\0';
        if (!IsParamLetter(letter))
            return kErrUnclear;
        // '@' comes just before 'A' in ASCII, so A gives 1 and W gives 23.
        slot = static_cast<std::uint32_t>(letter - '@');
        text.resize(at);
    }
    return EvaluateText(w, text, out);
}
