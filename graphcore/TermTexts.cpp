// Term texts: their formulas live in the window's term table, and their shown text is built
// from the current values of those formulas.
#include <cstddef>

#include "base/NumberFormat.h"
#include "formula/ExprTree.h"
#include "formula/NodeCodes.h"
#include "graphcore/PlotWin.h"

namespace {

constexpr std::size_t kShownTextMax = 1023;

// Slot of a term-text kind, or -1.
int TermSlot(int kind) {
    const int slot = kind - kTermKindBase;
    return slot >= 0 && slot < kTermSlotCount ? slot : -1;
}

// Flags the codes of the tree in the table; a join also flags the letter it refers to.
void MarkCodes(ExprNode* tree, std::array<bool, kUsedCodeCount>& used) {
    VisitPostOrder(tree, [&used](const ExprNode& node) {
        if (node.code < kUsedCodeCount)
            used[node.code] = true;
        // A join names its letter by index in ref rather than by a child node, so the visit alone
        // would miss it.
        if (node.code == kJoin && kVarAt + node.ref < kUsedCodeCount)
            used[kVarAt + node.ref] = true;
    });
}

// Index of the last of terms 1 to 3 that is shown, or -1.
int LastShownTerm(const TermRecord& slot) {
    for (int k = TermRecord::kTermCount - 1; k >= 0; --k)
        if (slot.flags[k])
            return k;
    return -1;
}

} // namespace

bool TPlotWin::GetTerms(TermRecord& out, int kind) {
    const int slot = TermSlot(kind);
    if (slot < 0)
        return false;
    const TermRecord& from = TermTable[slot];
    // The copy includes the stored shownCount, which StoreTerms computes itself instead of taking
    // it from its caller's record.
    out.strings = from.strings;
    out.flags = from.flags;
    out.decimals = from.decimals;
    out.reserved = from.reserved;
    out.hyphenCode = from.hyphenCode;
    out.shownCount = from.shownCount;
    return true;
}

std::int16_t TPlotWin::StoreTerms(TermRecord& record, std::int16_t& kind, bool checkOnly) {
    // A check changes neither the table nor kind. It parses the terms that are shown and not
    // empty, and returns the code of the first that fails; the name in strings[3] is not parsed.
    if (checkOnly) {
        for (std::size_t k = 0; k < TermRecord::kTermCount; ++k) {
            if (!record.flags[k] || record.strings[k].empty())
                continue;
            if (const std::uint16_t code = Parse(record.strings[k]).code; code > 0)
                return static_cast<std::int16_t>(code);
        }
        return record.strings[0].empty() && !record.flags[0] ? kTermTextEmpty : 0;
    }
    // A negative kind asks for a new slot and receives its number through the reference; any other
    // kind overwrites its existing slot. The counter holds the last slot given out, so after
    // FreeTexts the first new text gets slot 0. When the slots run out, kind stays negative and
    // the next test reports it.
    if (kind < 0 && TermSlotCounter < kTermSlotCount - 1) {
        ++TermSlotCounter;
        kind = static_cast<std::int16_t>(kTermKindBase + TermSlotCounter);
    }
    if (kind < 0)
        return kErrNoMoreRoom;
    const int slot = TermSlot(kind);
    if (slot < 0)
        return kErrOutOfRange;
    TermRecord& to = TermTable[slot];
    to.strings = record.strings;
    to.flags = record.flags;
    to.shownCount = record.CountShown();
    to.decimals = record.decimals;
    to.hyphenCode = record.hyphenCode;
    return 0;
}

void TPlotWin::FreeTexts() {
    Texts.clear();
    TermTexts.clear();
    // The table records are left in place; resetting the counter lets StoreTerms give out the
    // slots again from 0 and overwrite them.
    TermSlotCounter = -1;
}

void TPlotWin::TextOf(const TextRecord& record, std::string& out) {
    if (!record.IsTermText()) {
        TFuncWin::TextOf(record, out);
        return;
    }
    out = TermText(record.kind);
    if (out.size() > kShownTextMax)
        out.resize(kShownTextMax);
}

std::string TPlotWin::TermText(int kind) {
    std::string out;
    const int slotIndex = TermSlot(kind);
    if (slotIndex < 0)
        return out;
    const TermRecord& slot = TermTable[slotIndex];
    // With the name P, terms A and B of values 1 and 2, one decimal and formulas shown, the result
    // is "P (A,B) = (1.0,2.0)"; a single term has no parentheses, as in "P A = 1.0".
    const bool showFormulas = slot.flags[TermRecord::kShowFormula] != 0;
    if (slot.flags[TermRecord::kShowName]) {
        // The name starts as literal text, and formulas embedded in it share their decimals with
        // the third term.
        FormatTermList(slot.strings[3], out, false, slot.decimals[2]);
        out += ' ';
    }
    if (slot.shownCount < 1)
        return out;
    std::string values;
    std::string terms;
    // Needed for the commas: with terms 1 and 3 shown, the separator follows term 1 and none
    // trails term 3.
    const int last = LastShownTerm(slot);
    for (int k = 0; k <= last; ++k) {
        if (!slot.flags[k])
            continue;
        const char* separator = k == last ? "" : ",";
        FormatTermList(slot.strings[k], values, true, slot.decimals[k]);
        values += separator;
        if (showFormulas)
            terms += slot.strings[k] + separator;
    }
    // Replaces hyphens in the displayed formulas alone; the values were built from the stored
    // strings and keep their minus signs.
    if (slot.hyphenCode > 0)
        for (char& c : terms)
            if (c == '-')
                c = static_cast<char>(slot.hyphenCode);
    if (showFormulas)
        out += slot.shownCount >= 2 ? "(" + terms + ") = " : terms + " = ";
    out += slot.shownCount < 2 ? values : "(" + values + ")";
    return out;
}

void TPlotWin::FormatTermList(std::string_view text, std::string& out, bool startWithFormula,
                              int decimals) {
    bool formula = startWithFormula;
    // Pieces between tildes alternate between text and formula. Starting with text, "r = ~A+1~ cm"
    // with A = 2 and one decimal gives "r = 3.0 cm". The <= lets an empty text, or the end after a
    // final tilde, count as one empty piece.
    for (std::size_t start = 0; start <= text.size(); formula = !formula) {
        std::size_t end = text.find('~', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        if (!formula) {
            out += piece;
            continue;
        }
        ParseResult parsed = Parse(piece);
        if (parsed.code != 0) {
            out += '?';
            continue;
        }
        // Flags are added before evaluation, so letters of a formula that shows '?' for lack of a
        // value are still recorded. Nothing here clears earlier flags.
        MarkCodes(parsed.tree.get(), UsedLetters);
        // The value at the current variables: the parser leaves a trial value in the root.
        if (Evaluate(parsed.tree.get()))
            out += FormatFixed(parsed.tree->value.re, decimals + 2, decimals);
        else
            out += '?';
    }
}
