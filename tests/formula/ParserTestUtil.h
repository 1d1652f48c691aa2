#pragma once
// Test helpers for the parser: a compact prefix form of trees, a readable form of rewritten
// texts and an engine set up as a graph window sets it up.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "formula/ExprNode.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/NodeCodes.h"

// Name of a node code: operator characters as themselves, keywords in lower case, the
// parser's own codes by short names, anything else as #code.
inline std::string CodeName(NodeCode code) {
    switch (code) {
    case kUnaryMinus: return "neg";
    case kSumTerm: return "term";
    case kSumBounds: return "bounds";
    case kAbsN: return "absn";
    case kArg2: return "arg2";
    case kLogBase: return "logb";
    case kSquare: return "sq";
    default: break;
    }
    if (code < 128)
        return std::string(1, static_cast<char>(code));
    static const Keywords table = [] {
        Keywords k;
        k.Build();
        return k;
    }();
    const int index = table.FindByCode(code);
    if (index < 0)
        return "#" + std::to_string(code);
    std::string name = table.entries[index].name;
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

inline std::string NumberText(const Complex& v) {
    char buf[80];
    if (v.im != 0)
        std::snprintf(buf, sizeof buf, "%Lg%+Lgi", v.re, v.im);
    else
        std::snprintf(buf, sizeof buf, "%Lg", v.re);
    return buf;
}

// Constants as numbers, letters as themselves, every other node as (name operands...) with
// its non-empty links in the order left, third, right; a join is named join + its letter.
inline std::string Prefix(const ExprNode* n) {
    if (!n)
        return "_";
    if (n->code == kConst)
        return NumberText(n->value);
    if (IsLetterCode(n->code) && !n->left && !n->right)
        return std::string(1, static_cast<char>(n->code));
    std::string text = "(";
    if (n->code == kJoin)
        text += "join" + std::string(1, static_cast<char>('@' + n->ref));
    else
        text += CodeName(n->code);
    for (const ExprNode* link : {n->left, n->third, n->right})
        if (link)
            text += " " + Prefix(link);
    return text + ")";
}

// The rewritten text with code bytes shown as {name}: {joinX} for a join on X.
inline std::string Readable(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == kJoin && i + 1 < text.size()) {
            out += "{join" + std::string(1, static_cast<char>('@' + text[++i])) + "}";
        } else if (c >= 128) {
            out += "{" + CodeName(c) + "}";
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// An engine after the window's set-up, with simplification switched off so that trees keep
// the shape the parser builds.
struct ParserFixture : testing::Test {
    FormulaEngine w;
    ParserFixture() {
        BuildKeywordTable(w);
        w.simplifyOn = false;
    }
    void UseComplexMode() {
        w.complexMode = true;
        BuildKeywordTable(w);
        w.simplifyOn = false;
    }
};
