/*
 * Puts together the text pieces of entry descriptions from fixed-form numbers, string-table words
 * and the caller's names. Nothing is shortened here except by CutToDisplayText, so a caller
 * applies that last, to the finished line.
 */
#include "graphcore/DescriptionText.h"

#include <cstdlib>

#include "base/NumberFormat.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

std::string CutToDisplayText(std::string text) {
    if (text.size() > kMaxDisplayText)
        text.resize(kMaxDisplayText);
    return text;
}

std::string Word(int stringId) {
    return std::string(LoadStringRes(stringId));
}

char ParameterLetter(int number, bool lowerCase) {
    // Relies on the character codes: 1 gives 96 + 1 = 'a' or 64 + 1 = 'A'. The number is not
    // checked against 1 to 26.
    return static_cast<char>(number + (lowerCase ? 96 : 64));
}

void AppendPeriodicText(std::string& text, Real start, Real length) {
    // The right side is complete before the assignment, so the old text can stand inside its own
    // replacement.
    text = "per[" + text + "; " + FormatFixed(start, 8, 6) +
           " <= x <= " + FormatFixed(start + length, 8, 6) + "]";
}

void AppendBoundsText(std::string& text, Real lower, Real upper, std::string_view leftRelation,
                      std::string_view rightRelation, char variable) {
    text += "; " + FormatFixed(lower, 8, 6) + " ";
    text += leftRelation;
    text += ' ';
    text += variable;
    text += ' ';
    text += rightRelation;
    text += " " + FormatFixed(upper, 8, 6);
}

std::string FamilySuffix(int letter, Real minimum, Real maximum, int steps) {
    return " " + Word(kStrFamily) + "[" + ParameterLetter(letter, true) + " = " +
           FormatFixed(minimum, 5, 3) + " to " + FormatFixed(maximum, 5, 3) + "; " +
           std::to_string(std::abs(steps)) + " " + Word(kStrSteps) + "]";
}

std::string CobwebSuffix(std::string_view start, int steps) {
    return " " + Word(kStrCobweb) + "[" + Word(kStrStartValue) + " " + std::string(start) + "; " +
           std::to_string(steps) + " " + Word(kStrSteps) + "]";
}

std::string GradientOperand(std::string_view name) {
    // The first '=' splits the name: "y=x^2" becomes "(x^2)-(y)". The parentheses keep the
    // subtraction right when a side is itself a sum.
    const std::size_t equals = name.find('=');
    if (equals == std::string_view::npos)
        return std::string(name);
    return "(" + std::string(name.substr(equals + 1)) + ")-(" +
           std::string(name.substr(0, equals)) + ")";
}
