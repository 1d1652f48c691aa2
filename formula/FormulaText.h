#pragma once
// Scanning routines over formula texts (upper-cased, Windows-1252 bytes), shared by the
// parser's text passes and the expansion of user-defined functions, and the placeholder
// routines that let callers swap a parameter letter for a text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class FormulaEngine;

// a..z in upper case; every other byte unchanged.
constexpr char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The letter codes '@' and 'A'..'Z'.
constexpr bool IsLetterByte(char c) {
    return c >= '@' && c <= 'Z';
}

// A maximal run of letter codes.
struct LetterRun {
    std::size_t start = 0;
    std::size_t length = 0; // 0: no run
};

// The next run of letters at or after `from`; length 0 when there is none.
LetterRun NextLetterRun(std::string_view text, std::size_t from);
// The first run of letters that equals the name as a whole; length 0 when there is none.
LetterRun FindNameRun(std::string_view text, std::string_view name);
// Offset of the ")" that closes the bracket opened at `open`, or 0 when it never closes.
std::size_t FindClosingBracket(std::string_view text, std::size_t open);
// The character at `open` counts as an opening bracket: offset of the first comma at bracket
// depth 1 before that bracket closes with at least one character between the bracket and
// the comma, or 0 when there is none.
std::size_t FindTopLevelComma(std::string_view text, std::size_t open);
// Number of ")" minus number of "(".
int NetClosingCount(std::string_view text);

// The byte that MarkParamLetter writes and ReplacePlaceholder replaces.
inline constexpr char kPlaceholder = '\x01';

// Replaces in the text every occurrence of the parameter letter '@' + p (p = 1..23) that the
// parser reads as that parameter by the placeholder: a run of letters that is a keyword is
// skipped whole, otherwise the run's first letter is tested and the scan goes on after it.
void MarkParamLetter(const FormulaEngine& w, std::string& text, int p);
// Replaces every placeholder by the replacement and cuts the result to at most n characters.
void ReplacePlaceholder(std::string& text, std::string_view replacement, std::size_t n);
