/*
 * Scans formula text for letter runs, brackets and commas, and swaps a parameter letter for other
 * text in two steps. MarkParamLetter turns the letter into a placeholder byte, then
 * ReplacePlaceholder puts the text in. Loops over names advance through NextLetterRun until it
 * reports length 0.
 */
#include "formula/FormulaText.h"

#include <algorithm>
#include <utility>

#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"

LetterRun NextLetterRun(std::string_view text, std::size_t from) {
    std::size_t start = from;
    while (start < text.size() && !IsLetterByte(text[start]))
        ++start;
    std::size_t end = start;
    while (end < text.size() && IsLetterByte(text[end]))
        ++end;
    return {start, end - start};
}

LetterRun FindNameRun(std::string_view text, std::string_view name) {
    for (LetterRun run = NextLetterRun(text, 0); run.length > 0;
         run = NextLetterRun(text, run.start + run.length)) {
        if (text.substr(run.start, run.length) == name)
            return run;
    }
    return {};
}

std::size_t FindClosingBracket(std::string_view text, std::size_t open) {
    int depth = 1;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i;
    }
    // A match lies after open, so offset 0 is free to mean none.
    return 0;
}

std::size_t FindTopLevelComma(std::string_view text, std::size_t open) {
    int depth = 1;
    // A comma right after the bracket is passed over: with open at 0, "(,A,B)" gives 3.
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0)
            return 0;
        else if (c == ',' && depth == 1 && i > open + 1)
            return i;
    }
    return 0;
}

int NetClosingCount(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), ')') -
                            std::count(text.begin(), text.end(), '('));
}

void MarkParamLetter(const FormulaEngine& w, std::string& text, int p) {
    // The copy keeps the length, so its offsets hold for text, and marks written to text do not
    // disturb the scan.
    std::string upper = text;
    for (char& c : upper)
        c = UpperAscii(c);
    const char letter = static_cast<char>('@' + p);
    std::size_t pos = 0;
    for (LetterRun run = NextLetterRun(upper, pos); run.length > 0;
         run = NextLetterRun(upper, pos)) {
        if (FindKeyword(w, std::string_view(upper).substr(run.start, run.length)) != 0) {
            pos = run.start + run.length;
            continue;
        }
        if (upper[run.start] == letter)
            text[run.start] = kPlaceholder;
        // The rest of the run is looked up anew, so a keyword behind a parameter letter is still
        // skipped.
        pos = run.start + 1;
    }
}

void ReplacePlaceholder(std::string& text, std::string_view replacement, std::size_t n) {
    std::string out;
    out.reserve(text.size() + replacement.size());
    for (char c : text) {
        if (c == kPlaceholder)
            out += replacement;
        else
            out += c;
        // The last piece may overshoot n: at n = 2, a leading placeholder replaced by "ABC" ends
        // the loop and is cut to "AB".
        if (out.size() >= n)
            break;
    }
    if (out.size() > n)
        out.resize(n);
    text = std::move(out);
}
