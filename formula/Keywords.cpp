#include "formula/Keywords.h"

#include <algorithm>
#include <initializer_list>

#include "formula/FormulaEngine.h"

void KeywordEntry::Set(std::string_view newName, std::uint16_t newCode) {
    const auto n = std::min<std::size_t>(newName.size(), sizeof name - 1);
    // Clearing the whole buffer first leaves the copied name zero-terminated and removes the tail
    // of a longer earlier name.
    std::fill(std::begin(name), std::end(name), '\0');
    std::copy_n(newName.begin(), n, name);
    code = newCode;
}

namespace {

struct NamedCode {
    const char* name;
    std::uint16_t code;
};

// Entries 0..69 in table order; the joins follow.
constexpr NamedCode kNamedCodes[] = {
    {"!", kFactorialSign}, {"ARCTAN", kArcTan},   {"ATN", kArcTan},      {"TAN", kTan},
    {"COS", kCos},         {"EXP", kExp},         {"FACT", kFact},       {"INT", kInt},
    {"SINH", kSinh},       {"COSH", kCosh},       {"TANH", kTanh},       {"ARCCOS", kArcCos},
    {"LN", kLn},           {"ABS", kAbs},         {"ARCSIN", kArcSin},   {"SIN", kSin},
    {"SEC", kSec},         {"CSC", kCsc},         {"COT", kCot},         {"ARG", kArg},
    {"SGN", kSgn},         {"FRAC", kFrac},       {"LOG", kLog},         {"ITER", kIter},
    {"ROOT", kRoot},       {"MAX", kMax},         {"MIN", kMin},         {"SECH", kSech},
    {"COTH", kCoth},       {"CSCH", kCsch},       {"POW", kPowFn},       {"BINOM", kBinom},
    {"SUM", kSum},         {"PROD", kProd},       {"RAND", kRand},       {"RND", kRand},
    {"RANDOM", kRand},     {"ERF", kErf},         {"HVS", kHvs},         {"IFPOS", kIfPos},
    {"ZETA", kZeta},       {"GAMMA", kGamma},     {"CIS", kCis},         {"RE", kRe},
    {"IM", kIm},           {"CONJ", kConj},       {"GAUSS", kGauss},     {"NINF", kNInf},
    {"PINF", kPInf},       {"CHI", kChi},         {"FLOOR", kFloor},     {"CEIL", kCeil},
    {"MOD", kMod},         {"GCD", kGcd},         {"ARGSINH", kArgSinh}, {"ARGCOSH", kArgCosh},
    {"ARGTANH", kArgTanh}, {"ARGCOTH", kArgCoth}, {"ARCCOT", kArcCot},   {"LG", kLogBase},
    {"PI", kPi},           {"PHI", kPhi},         {"SQR", kSqrt},        {"SQRT", kSqrt},
    {"DEG", kDeg},         {"POWER", kPowFn},     {"ARCSEC", kArcSec},   {"ARCCSC", kArcCsc},
    {"ARGSECH", kArgSech}, {"ARGCSCH", kArgCsch},
};
// 70 fixed names and 26 joins make 96. A new name needs a larger kCount, and must go after IM,
// because kCis, kRe and kIm are positions in this table.
static_assert(std::size(kNamedCodes) + 26 == Keywords::kCount);

void AddAll(CodeClass& c, std::initializer_list<std::uint16_t> codes) {
    for (auto code : codes)
        c.Add(code);
}

void AddClass(CodeClass& c, const CodeClass& other) {
    for (int code = 0; code < 256; ++code)
        if (other.flags[code])
            c.Add(code);
}

void AddRange(CodeClass& c, int first, int last) {
    for (int code = first; code <= last; ++code)
        c.Add(code);
}

// The order of the steps matters: classes are built from earlier ones, and AddClass copies only
// the flags set by that time.
void BuildClasses(CodeClasses& k) {
    k = CodeClasses{};
    AddRange(k.isLetter, kVarAt, kVarZ);

    AddClass(k.isLeaf, k.isLetter);
    AddAll(k.isLeaf, {kConst, kFact, kBinom, kRand, kZeta, kGamma, kNInf, kPInf, kMod, kGcd});

    AddAll(k.isChain,
           {kTan, kCos,  kExp,  kSinh, kCosh, kTanh, kLn,    kAbs, kSin, kSec,   kCsc,   kCot,
            kArg, kFrac, kRoot, kSech, kCoth, kCsch, kPowFn, kErf, kCis, kGauss, kSquare});

    AddAll(k.isTwoArgFunction, {kIter, kRoot, kPowFn, kBinom, kIfPos, kArg2, kLogBase});
    AddAll(k.isListFunction, {kMax, kMin, kJoin, kAbsN, kSideMax, kSideMin, kMod, kGcd});

    AddAll(k.isTwoOperand, {kMul, kAdd, kSub, kDiv, kPow, kBar, kSum, kProd, kSumTerm, kSumBounds});
    AddClass(k.isTwoOperand, k.isTwoArgFunction);
    AddClass(k.isTwoOperand, k.isListFunction);

    AddClass(k.isOperatorOrOpening, k.isTwoOperand);
    AddAll(k.isOperatorOrOpening, {kMarker, kOpen, kUnaryMinus});

    // Takes every code from 128 to 255 that the sum parts and the two classes above leave over, so
    // those must be complete by now. kSin enters and kRoot does not; constants such as kPi enter
    // too, as does kUnaryMinus, which thereby may also begin an operand.
    for (int code = 128; code < 256; ++code) {
        const bool sumPart =
            code == kSum || code == kProd || code == kSumTerm || code == kSumBounds;
        if (!sumPart && !k.isTwoArgFunction[code] && !k.isListFunction[code])
            k.isOneArgFunction.Add(code);
    }

    AddAll(k.isOperandStart, {kConst, kOpen});
    AddClass(k.isOperandStart, k.isLetter);
    AddClass(k.isOperandStart, k.isOneArgFunction);

    // These are codes as they stand in the text or come from keywords, so digits count one by one,
    // while kConst and kMarker are left out.
    AddClass(k.isValidToken, k.isLetter);
    AddAll(k.isValidToken, {kFactorialSign, kOpen, kClose, kComma, kPoint});
    AddRange(k.isValidToken, '0', '9');
    AddClass(k.isValidToken, k.isTwoOperand);
    AddClass(k.isValidToken, k.isOneArgFunction);
}

} // namespace

void Keywords::Build() {
    int i = 0;
    for (const auto& [name, code] : kNamedCodes)
        entries[i++].Set(name, code);
    for (int letter = 1; letter <= 26; ++letter) {
        // '@' is the character just before 'A', so letter 3 gives JOINC with code 1003; the joins
        // fill entries 70 to 95.
        const char name[] = {'J', 'O', 'I', 'N', static_cast<char>('@' + letter), '\0'};
        entries[i++].Set(name, kJoinKeyword + letter);
    }
    BuildClasses(classes);
}

std::uint16_t Keywords::Find(std::string_view candidate, bool complexMode) const {
    // No name is as long as its buffer: a longer candidate (the parser asks for every tail of
    // a run of letters) is none, and needs no comparison with each name.
    if (candidate.size() >= sizeof(KeywordEntry::name))
        return 0;
    for (int i = 0; i < kCount; ++i) {
        if (candidate != entries[i].name)
            continue;
        // Tested by table position, not by code. In real mode these names give 0, the same answer
        // as an unknown name.
        const bool complexOnly = i == kCis || i == kRe || i == kIm;
        return complexOnly && !complexMode ? 0 : entries[i].code;
    }
    return 0;
}

// Where several names share a code, the earliest is found: kRand leads to RAND, not RND or RANDOM,
// and kSqrt leads to SQR.
int Keywords::FindByCode(std::uint16_t code) const {
    for (int i = 0; i < kCount; ++i)
        if (entries[i].code == code)
            return i;
    return -1;
}

void BuildKeywordTable(FormulaEngine& w) {
    w.keywords.Build();
    w.simplifyOn = true;
    if (w.complexMode)
        w.vars.values[kVarI - kVarAt] = {0, 1};
}

std::uint16_t FindKeyword(const FormulaEngine& w, std::string_view candidate) {
    return w.keywords.Find(candidate, w.complexMode);
}

int FindKeywordByCode(const FormulaEngine& w, std::uint16_t code) {
    return w.keywords.FindByCode(code);
}
