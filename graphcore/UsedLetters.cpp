/*
 * Collects which letters an entry depends on, by walking its formula trees and adding the letters
 * kept outside them as plain numbers or codes. MarkEntryLetters decides by entry type which of
 * those fields count and hands each to the helper for its form. Flags are only set here, not
 * cleared, so several entries can add to one table.
 */
#include "graphcore/UsedLetters.h"

#include "formula/NodeCodes.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotItem.h"

using namespace type_code;

namespace {

void MarkCode(unsigned code, UsedLetterTable& table) {
    if (code < table.size())
        table[code] = true;
}

// A tangent plane keeps letter codes (64 + letter number); 64 or less means a fixed point.
void MarkLetterCode(int code, UsedLetterTable& table) {
    if (code > kVarAt && code <= kVarZ)
        table[static_cast<std::size_t>(code)] = true;
}

} // namespace

void MarkUsed(const ExprNode* tree, UsedLetterTable& table) {
    if (tree == nullptr)
        return;
    MarkUsed(tree->left, table);
    MarkUsed(tree->third, table);
    MarkUsed(tree->right, table);
    MarkCode(tree->code, table);
    // A join keeps its letter as a number in ref, not as a node, so the walk alone would miss it.
    if (tree->code == kJoin || tree->code == kJoinT)
        MarkLetterNumber(static_cast<int>(tree->ref), table);
}

void MarkLetterNumber(int letter, UsedLetterTable& table) {
    // Letter number 3 sets flag 64 + 3 = 67; 0 sets the flag of "@", a code that MarkLetterCode
    // leaves out.
    if (letter >= 0 && letter <= kVarZ - kVarAt)
        table[static_cast<std::size_t>(kVarAt + letter)] = true;
}

void MarkEntryLetters(const PlotItem& item, UsedLetterTable& table) {
    for (const TreePtr& tree : item.trees)
        MarkUsed(tree.get(), table);
    const std::uint16_t t = item.type;
    if ((t == kExplicit && item.polarOption != 0 && item.typeSetting >= 0) ||
        (t == kIntegral && item.typeSetting >= 1))
        MarkLetterNumber(item.typeSetting, table);
    if (t == kPlane && item.derivedKind == kPutInCopy && item.linkedNumber >= 1)
        MarkLetterNumber(item.linkedNumber, table);
    if (t == kPlane && item.derivedKind == kTangentPlane) {
        MarkLetterCode(item.linkedNumber, table);
        MarkLetterCode(item.tangentYLetter, table);
    }
    if (t == kSystem || t == kSlopeField || t == kSequence)
        for (const PlotSubRec& sub : item.attached)
            if (sub.IsTermItem())
                for (const TreePtr& tree : sub.trees)
                    MarkUsed(tree.get(), table);
}
