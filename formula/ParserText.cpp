/*
 * Rewrites the formula text step by step until keywords are code bytes and the special forms are
 * spelled out with operators that can be cut into tokens. RunTextPasses drives the passes over
 * w.parser.work and stops at the first nonzero code. The order matters: brackets are unified
 * before any pass searches for "(", and keywords are coded before the SUM, PROD, CHI and minus
 * passes, which look for code bytes. Passes that lengthen the text hold the result to
 * kMaxFormulaLength again.
 */
#include "formula/ParserText.h"

#include <algorithm>

#include "formula/FormulaEngine.h"
#include "formula/FormulaErrors.h"
#include "formula/FormulaText.h"
#include "formula/Keywords.h"
#include "formula/NodeCodes.h"
#include "formula/UserFunctionExpand.h"

namespace {

constexpr char Byte(NodeCode code) {
    return static_cast<char>(code);
}
constexpr unsigned char Code(char c) {
    return static_cast<unsigned char>(c);
}

std::uint16_t CheckLength(const std::string& text) {
    return text.size() > kMaxFormulaLength ? kErrOutOfBounds : 0;
}

// The keyword code of a whole run of letters that ends at `end`, with the argument-count
// rules of ABS, LOG and ARG; 0 when the run is no keyword.
std::uint16_t RunKeyword(const FormulaEngine& w, std::string_view text, std::string_view run,
                         std::size_t end) {
    const std::uint16_t code = FindKeyword(w, run);
    if (code != kAbs && code != kLog && code != kArg)
        return code;
    // The argument count picks the code: LOG(2,8) has a comma and becomes kLogBase, while LOG(8)
    // stays kLog.
    const bool twoArguments = end < text.size() && FindTopLevelComma(text, end) != 0;
    if (twoArguments)
        return code == kAbs ? kAbsN : code == kLog ? kLogBase : kArg2;
    // With one argument, ARG is a keyword only in complex mode. Otherwise the 0 makes CodeKeywords
    // take A as a variable and try RG next.
    return code == kArg && !w.complexMode ? 0 : code;
}

void AppendKeyword(std::string& out, std::uint16_t code) {
    // The offset above kJoinKeyword is the index of the join's letter. It follows the join byte as
    // a second byte, and Tokenise reads the two as one token.
    if (code > kJoinKeyword) {
        out += Byte(kJoin);
        out += static_cast<char>(code - kJoinKeyword);
    } else {
        out += Byte(code);
    }
}

// The first comma at bracket depth 1 strictly between open and close, or 0.
std::size_t FirstCommaAtDepthOne(std::string_view text, std::size_t open, std::size_t close) {
    // Counting starts behind the opening bracket, so the call's own commas are met at 0 and those
    // of nested calls are passed over.
    int depth = 0;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')')
            --depth;
        else if (text[i] == ',' && depth == 0)
            return i;
    }
    return 0;
}

} // namespace

std::uint16_t PrepareText(std::string_view text, std::string& out) {
    text = text.substr(0, text.find('\0'));
    if (text.empty())
        return kErrNothingToDo;
    // Blanks still count towards the limit here. A text of blanks alone returns 0 with out empty;
    // Tokenise is the pass that reports an empty text.
    if (text.size() > kMaxFormulaLength)
        return kErrOutOfBounds;
    out.clear();
    for (char c : text) {
        if (c == ' ')
            continue;
        out += UpperAscii(c);
    }
    return 0;
}

std::uint16_t NormaliseBrackets(std::string& text) {
    int depth = 0;
    for (char& c : text) {
        if (c == '[' || c == '{')
            c = '(';
        else if (c == ']' || c == '}')
            c = ')';
        // A closing bracket without a partner fails at once, so ")(" is refused although its
        // brackets are equal in number.
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth < 0)
            return kErrBrackets;
    }
    return depth == 0 ? 0 : kErrBrackets;
}

std::uint16_t ExpandSquareSign(std::string& text) {
    const auto square = [](char c) { return c == kSquareSign || c == kStoredSquareSign; };
    const auto foreign = [&](char c) { return Code(c) >= 128 && !square(c); };
    // This has to happen before keywords are coded: later passes write code bytes such as 146, 180
    // and 220 into the text, and a typed byte of the same value could no longer be told from them.
    if (std::any_of(text.begin(), text.end(), foreign))
        return kErrUnclear;
    if (std::none_of(text.begin(), text.end(), square))
        return 0;
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (square(c))
            out += "^2";
        else
            out += c;
    }
    text.swap(out);
    return CheckLength(text);
}

std::uint16_t CodeKeywords(const FormulaEngine& w, std::string& text) {
    std::string out;
    out.reserve(text.size() * 2);
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsLetterByte(text[i])) {
            out += text[i++];
            continue;
        }
        const LetterRun run = NextLetterRun(text, i);
        const std::size_t end = run.start + run.length;
        // Each step tries all that is left of the run, so a keyword is found only where it reaches
        // the run's end. For XPI the whole run fails, X and "*" are written, then PI matches and
        // ends the loop. Signs omitted elsewhere, as in 2X, are left to CheckTokenSequence.
        for (std::size_t k = i; k < end; ++k) {
            const std::string_view rest = std::string_view(text).substr(k, end - k);
            if (const std::uint16_t code = RunKeyword(w, text, rest, end)) {
                AppendKeyword(out, code);
                break;
            }
            out += text[k];
            if (k + 1 < end)
                out += '*';
        }
        i = end;
    }
    text.swap(out);
    return CheckLength(text);
}

std::uint16_t RewriteSumProd(std::string& text, char key) {
    if (text.find(key) == std::string::npos)
        return 0;
    // The view points into text, so text must stay unchanged until the swap; the result grows in
    // out.
    const std::string_view in = text;
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t from = 0;
    for (std::size_t p = in.find(key); p != std::string_view::npos; p = in.find(key, from)) {
        out.append(in.substr(from, p - from));
        const std::size_t open = p + 1;
        if (open >= in.size() || in[open] != '(')
            return kErrUnclear;
        const std::size_t close = FindClosingBracket(in, open);
        const std::size_t c1 = close ? FirstCommaAtDepthOne(in, open, close) : 0;
        // The index must be exactly one byte between two commas, so the second comma has to stand
        // at c1 + 2.
        if (c1 == 0 || c1 + 2 >= close || in[c1 + 2] != ',')
            return kErrUnclear;
        const std::size_t c2 = c1 + 2;
        const std::size_t c3 = in.find(',', c2 + 1);
        if (c3 == std::string_view::npos || c3 > close)
            return kErrUnclear;
        // SUM, PROD and their halves share one of the loosest precedence levels. The inner
        // brackets keep the halves apart from the key, and the outer pair makes the whole an
        // operand, so that 2*SUM(X,X,1,5) multiplies the finished sum.
        out += "((";
        out.append(in.substr(open + 1, c1 - open - 1));
        out += Byte(kSumTerm);
        out += in[c1 + 1];
        out += ')';
        out += key;
        out += '(';
        out.append(in.substr(c2 + 1, c3 - c2 - 1));
        out += Byte(kSumBounds);
        out.append(in.substr(c3 + 1, close - c3 - 1));
        out += "))";
        from = close + 1;
    }
    out.append(in.substr(from));
    text.swap(out);
    return CheckLength(text);
}

std::uint16_t ExpandChi(std::string& text) {
    // Everything before the first CHI call is final, so each search starts at the last call.
    for (std::size_t p = text.find(Byte(kChi)); p != std::string::npos;
         p = text.find(Byte(kChi), p)) {
        const std::string_view in = text;
        if (p + 1 >= in.size() || in[p + 1] != '(')
            return kErrUnclear;
        const std::size_t c1 = in.find(',', p + 2);
        const std::size_t c2 = c1 == std::string_view::npos ? c1 : in.find(',', c1 + 1);
        if (c2 == std::string_view::npos)
            return kErrUnclear;
        const std::size_t close = FindClosingBracket(in, c2);
        if (close == 0)
            return kErrUnclear;
        const std::string_view a = in.substr(p + 2, c1 - p - 2);
        const std::string_view b = in.substr(c1 + 1, c2 - c1 - 1);
        const std::string_view x = in.substr(c2 + 1, close - c2 - 1);
        const std::string_view rest = in.substr(close + 1);
        std::string out(in.substr(0, p));
        const std::size_t tailStart = out.size();
        out += Byte(kHvs);
        // Each argument gets its own brackets: with 1+2 as a, (x)-(1+2) subtracts 3, where x-1+2
        // would not.
        out.append("((").append(x).append(")-(").append(a).append("))*");
        out += Byte(kHvs);
        out.append("((").append(b).append(")-(").append(x).append("))");
        out.append(rest);
        // x is written twice, so a CHI nested in it is doubled by each outer call. The two limits
        // bound that growth.
        if (out.size() - tailStart > kMaxChiTail || out.size() > kMaxFormulaLength)
            return kErrOutOfBounds;
        text.swap(out);
    }
    return 0;
}

void MarkUnaryMinus(const FormulaEngine& w, std::string& text) {
    const CodeClasses& cls = w.keywords.classes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '-')
            continue;
        const char before = i == 0 ? '\0' : text[i - 1];
        // The scan runs from the left and marks in place, so in "--X" the second sign already sees
        // the first as kUnaryMinus and is marked too. In "2-3" the sign follows an operand and
        // stays binary.
        if (i == 0 || cls.isTwoOperand[Code(before)] || before == '(' || before == ',' ||
            Code(before) == kUnaryMinus)
            text[i] = Byte(kUnaryMinus);
    }
}

std::uint16_t RunTextPasses(FormulaEngine& w, std::string_view text) {
    std::string& work = w.parser.work;
    std::uint16_t code = PrepareText(text, work);
    if (code == 0)
        code = NormaliseBrackets(work);
    // Expansion comes before the square sign and keyword passes, so whatever it puts into the text
    // goes through them as typed text does.
    if (code == 0)
        code = ExpandUserFunctions(w, work, kMaxFormulaLength);
    if (code == 0)
        code = ExpandSquareSign(work);
    if (code == 0)
        code = CodeKeywords(w, work);
    if (code == 0)
        code = RewriteSumProd(work, Byte(kSum));
    if (code == 0)
        code = RewriteSumProd(work, Byte(kProd));
    if (code == 0)
        code = ExpandChi(work);
    if (code == 0)
        MarkUnaryMinus(w, work);
    return code;
}
