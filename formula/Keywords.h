#pragma once
// The keyword table (function and constant names -> node codes) and the code classes the
// parser and differentiation test.
#include <array>
#include <cstdint>
#include <string_view>

#include "formula/NodeCodes.h"

class FormulaEngine;

struct KeywordEntry {
    char name[10] = {};     // upper case, zero-terminated, at most 9 characters
    std::uint16_t code = 0; // node code; JOINA..JOINZ: kJoinKeyword + letter index

    // Copies at most 9 characters of the name and sets the code.
    void Set(std::string_view newName, std::uint16_t newCode);
};

// One class of code bytes. Codes beyond a byte belong to no class.
struct CodeClass {
    std::array<bool, 256> flags{};

    bool operator[](std::uint16_t code) const { return code < 256 && flags[code]; }
    void Add(std::uint16_t code) { flags[code] = true; }
};

struct CodeClasses {
    CodeClass isLetter; // '@', A..Z
    CodeClass isLeaf;   // differentiate to a constant
    CodeClass isChain;  // differentiated by the chain rule
    CodeClass isTwoArgFunction;
    CodeClass isListFunction; // chains of binary nodes of one code
    CodeClass isTwoOperand;
    CodeClass isOperatorOrOpening; // may stand before an operand
    CodeClass isOneArgFunction;
    CodeClass isOperandStart; // may begin an operand
    CodeClass isValidToken;
};

struct Keywords {
    static constexpr int kCount = 96;
    static constexpr int kCis = 42, kRe = 43, kIm = 44; // keywords only in complex mode

    std::array<KeywordEntry, kCount> entries;
    CodeClasses classes;

    // Fills the entries and the classes.
    void Build();
    // Code of the first entry whose whole name equals the candidate, or 0. CIS, RE and IM
    // count only in complex mode.
    std::uint16_t Find(std::string_view candidate, bool complexMode) const;
    // Index of the first entry with the code, or -1.
    int FindByCode(std::uint16_t code) const;
};

// Builds the window's keyword table and classes, switches simplification on and, in
// complex mode, sets I to the imaginary unit.
void BuildKeywordTable(FormulaEngine& w);
std::uint16_t FindKeyword(const FormulaEngine& w, std::string_view candidate);
int FindKeywordByCode(const FormulaEngine& w, std::uint16_t code);
