/*
 * Cuts the rewritten text into tokens and reworks the row until operator precedence alone can turn
 * it into a tree. RunTokenPasses drives the passes on w.parser.tokens, and each builds on the one
 * before. Digits are joined to numbers first, so that "!" applies to 12 and not to its last digit;
 * the sequence check comes last, because it must see the final neighbours. The tables in
 * CodeClasses decide which role a code may play.
 */
#include "formula/ParserTokens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/GlobalConstants.h"
#include "base/NumberFormat.h"
#include "formula/FormulaEngine.h"
#include "formula/FormulaErrors.h"
#include "formula/Keywords.h"
#include "formula/NodeCodes.h"
#include "formula/ParserText.h"

namespace {

ParseToken MakeToken(NodeCode code, Complex value = {}) {
    ParseToken t;
    t.code = code;
    t.value = value;
    return t;
}

bool IsDigitOrPoint(NodeCode c) {
    return (c >= '0' && c <= '9') || c == kPoint;
}
// Once FactorialToPrefix has removed every "!", an operand can end only in a constant, a letter or
// a closing bracket.
bool IsOperandEnd(NodeCode c) {
    return c == kConst || c == kClose || IsLetterCode(c);
}

// The constants that the keywords PI, PHI, PINF, NINF and DEG stand for; PI, DEG and PINF
// keep the double-precision values the formula language has always used.
bool ConstantValue(NodeCode code, Real& value) {
    switch (code) {
    case kPi: value = std::numbers::pi; return true;
    case kPhi: value = kGoldenRatio; return true;
    // PINF is a large finite number, about 1.74e18, and no floating-point infinity, so PINF-PINF
    // gives 0 and not a NaN.
    case kPInf: value = std::exp(42.0); return true;
    case kNInf: value = -std::exp(42.0); return true;
    // DEG works as a factor: in 30DEG the omitted "*" is inserted later, which gives 30*pi/180,
    // about 0.5236.
    case kDeg: value = std::numbers::pi / 180.0; return true;
    default: return false;
    }
}

// Whether a token of this code may stand between the codes before (b) and after (a) it.
bool Accepted(const CodeClasses& cls, NodeCode code, NodeCode b, NodeCode a) {
    // kMarker stands for both ends of the row. The class tables must count it as an opening when
    // it comes before a token, or no formula could start with a constant or a letter.
    const bool endsOperand = a == kMarker || a == kClose || cls.isTwoOperand[a];
    if (code == kOpen)
        return (cls.isOneArgFunction[b] || cls.isOperatorOrOpening[b]) && cls.isOperandStart[a];
    if (code == kClose)
        return IsOperandEnd(b) && endsOperand;
    if (code == kConst || IsLetterCode(code))
        return cls.isOperatorOrOpening[b] && endsOperand;
    if (cls.isTwoOperand[code])
        return IsOperandEnd(b) && cls.isOperandStart[a];
    if (code == kUnaryMinus && (b == kConst || IsLetterCode(b) || cls.isOperatorOrOpening[b]) &&
        cls.isOperandStart[a])
        return true;
    // A function needs its bracket directly behind it, so SIN(X) passes and SIN followed by a bare
    // operand is refused.
    return cls.isOneArgFunction[code] && cls.isOperatorOrOpening[b] && a == kOpen;
}

// Builds a row in which bracket pairs are known while tokens are appended, so that "!"
// behind a bracket group finds its "(" without a backward search, and FACT tokens to be put
// before a "(" are counted instead of opening gaps in the row.
class FactorialRow {
public:
    void Append(const ParseToken& t) {
        int match = -1;
        // Indexes kept in open_ and match_ refer to tokens_, not to the row that Emit writes,
        // where the FACT tokens shift the positions.
        if (t.code == kOpen) {
            open_.push_back(static_cast<int>(tokens_.size()));
        } else if (t.code == kClose && !open_.empty()) {
            match = open_.back();
            open_.pop_back();
        }
        tokens_.push_back(t);
        match_.push_back(match);
        factsBefore_.push_back(0);
    }

    // Applies a "!" to what stands before it; false when nothing fits.
    bool ApplyFactorial() {
        if (tokens_.empty())
            return false;
        if (tokens_.back().code == kClose) {
            if (match_.back() < 0)
                return false;
            // For (A+B)! the count at the "(" becomes 1, and Emit then writes FACT ( A + B ).
            ++factsBefore_[match_.back()];
            return true;
        }
        const ParseToken last = tokens_.back();
        // The token taken off was the newest open bracket, so its index must go too. Append enters
        // it again at its new place.
        if (last.code == kOpen)
            open_.pop_back();
        tokens_.pop_back();
        match_.pop_back();
        factsBefore_.pop_back();
        // A single token gets brackets of its own, because a function must be followed by "(":
        // 3+4! becomes 3 + FACT ( 4 ).
        Append(MakeToken(kFact));
        Append(MakeToken(kOpen));
        Append(last);
        Append(MakeToken(kClose));
        return true;
    }

    void Emit(TokenRow& row) const {
        row.clear();
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            row.insert(row.end(), factsBefore_[i], MakeToken(kFact));
            row.push_back(tokens_[i]);
        }
    }

private:
    // tokens_, match_ and factsBefore_ grow and shrink together; one index means the same token in
    // all three.
    TokenRow tokens_;
    std::vector<int> match_;       // for ")": index of its "(", or -1
    std::vector<int> factsBefore_; // FACT tokens to put before the token
    std::vector<int> open_;        // indexes of the unclosed "("
};

} // namespace

std::uint16_t Tokenise(const CodeClasses& cls, std::string_view text, TokenRow& row) {
    row.clear();
    if (text.empty())
        return kErrNothingToDo;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        if (code == kJoin) {
            // A join byte at the very end of the text yields 0, which the range check refuses.
            const int letter = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
            if (letter < 1 || letter > 26)
                return row.clear(), kErrUnclear;
            // The letter index travels in the real part of the value until NodeOfToken moves it to
            // the node's ref.
            row.push_back(MakeToken(kJoin, {static_cast<Real>(letter), 0}));
            ++i;
        } else if (cls.isValidToken[code]) {
            row.push_back(MakeToken(code));
        } else {
            return row.clear(), kErrUnclear;
        }
    }
    return 0;
}

void ConstantsToValues(TokenRow& row) {
    for (ParseToken& t : row) {
        Real value = 0;
        if (ConstantValue(t.code, value)) {
            t.code = kConst;
            t.value = {value, 0};
        }
    }
}

std::uint16_t NumbersToConstants(TokenRow& row) {
    // The new row is built apart and swapped in only on success, so a number that is too long
    // leaves the old row as it was.
    TokenRow out;
    out.reserve(row.size());
    std::string digits;
    for (std::size_t i = 0; i < row.size();) {
        if (!IsDigitOrPoint(row[i].code)) {
            out.push_back(row[i++]);
            continue;
        }
        digits.clear();
        for (; i < row.size() && IsDigitOrPoint(row[i].code); ++i)
            digits += static_cast<char>(row[i].code);
        if (digits.size() > kMaxNumberLength)
            return kErrOutOfBounds;
        out.push_back(MakeToken(kConst, {ParseLongDouble(digits), 0}));
    }
    row.swap(out);
    return 0;
}

std::uint16_t FactorialToPrefix(TokenRow& row) {
    const auto isFactorial = [](const ParseToken& t) { return t.code == kFactorialSign; };
    if (std::none_of(row.begin(), row.end(), isFactorial))
        return 0;
    FactorialRow out;
    for (const ParseToken& t : row) {
        if (!isFactorial(t))
            out.Append(t);
        else if (!out.ApplyFactorial())
            return kErrUnclear;
    }
    out.Emit(row);
    return 0;
}

std::uint16_t ResolveArgumentCommas(const CodeClasses& cls, TokenRow& row) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const NodeCode code = row[i].code;
        if (code == kOpen) {
            open.push_back(i);
        } else if (code == kClose) {
            if (!open.empty())
                open.pop_back();
        } else if (code == kComma) {
            // A bracket at index 0 has no token in front of it, so its comma can belong to no
            // function.
            if (open.empty() || open.back() == 0)
                return kErrUnclear;
            ParseToken& function = row[open.back() - 1];
            if (!cls.isTwoArgFunction[function.code] && !cls.isListFunction[function.code])
                return kErrUnclear;
            // The comma turns into an infix operator: LOG ( 2 , 8 ) becomes ( 2 LOG 8 ) once the
            // leading LOG is erased. The value is copied as well, since a join keeps its letter
            // index there.
            row[i].code = function.code;
            row[i].value = function.value;
            ++function.argCount;
        }
    }
    // argCount counts commas, not arguments, so a two-argument function may have at most 1.
    for (const ParseToken& t : row)
        if (cls.isTwoArgFunction[t.code] && t.argCount > 1)
            return kErrTooManyArgs;
    // Only the leading function tokens had their argCount raised; the rewritten commas carry the
    // same code but stay. A function that met no comma also stays, for CheckTokenSequence to
    // judge.
    std::erase_if(row, [&](const ParseToken& t) {
        return (cls.isTwoArgFunction[t.code] || cls.isListFunction[t.code]) && t.argCount > 0;
    });
    return 0;
}

std::uint16_t CheckTokenSequence(const CodeClasses& cls, TokenRow& row) {
    TokenRow out;
    out.reserve(row.size() * 2);
    for (std::size_t i = 0; i < row.size(); ++i) {
        const ParseToken& t = row[i];
        // The left neighbour is read from out and not from row, so that an inserted "*" counts. In
        // 2X the 2 is checked against a following "*", and X against a preceding one.
        const NodeCode before = out.empty() ? kMarker : out.back().code;
        NodeCode after = i + 1 < row.size() ? row[i + 1].code : kMarker;
        const bool multiply =
            IsOperandEnd(t.code) && (after == kConst || after == kOpen || IsLetterCode(after) ||
                                     cls.isOneArgFunction[after]);
        if (multiply)
            after = kMul;
        if (!Accepted(cls, t.code, before, after))
            return kErrContradictory;
        out.push_back(t);
        if (multiply)
            out.push_back(MakeToken(kMul));
    }
    row.swap(out);
    return 0;
}

std::uint16_t RunTokenPasses(FormulaEngine& w) {
    const CodeClasses& cls = w.keywords.classes;
    TokenRow& row = w.parser.tokens;
    std::uint16_t code = Tokenise(cls, w.parser.work, row);
    if (code == 0) {
        ConstantsToValues(row);
        code = NumbersToConstants(row);
    }
    if (code == 0)
        code = FactorialToPrefix(row);
    if (code == 0)
        code = ResolveArgumentCommas(cls, row);
    if (code == 0)
        code = CheckTokenSequence(cls, row);
    // ResolveArgumentCommas changes the row in place and can fail halfway, so a failed row is
    // emptied here.
    if (code != 0)
        row.clear();
    return code;
}
