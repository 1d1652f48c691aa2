#pragma once
// Test helper: builds formula trees from a compact prefix notation, so that tests can name
// any node shape, including nodes the parser never makes.
//   3  -2.5  1e-9        constants
//   (C 3 4)              the complex constant 3 + 4i
//   X  @  A              letter leaves
//   (+ a b) (* a b) ...  operators * + - / ^
//   (SIN a)              one-argument function: the argument goes to `right`
//   (ROOT a b)           two arguments: `left`, `right`
//   (#180:24 a c b)      a node by code, with ref 24; three arguments: `left`, `third`, `right`
// Function names are those of the node codes below; any other code is written as #code.
#include <cctype>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include "formula/ExprTree.h"
#include "formula/NodeCodes.h"

namespace sexpr_detail {

inline const std::map<std::string, NodeCode>& Names() {
    static const std::map<std::string, NodeCode> names{
        {"*", kMul},           {"+", kAdd},           {"-", kSub},           {"/", kDiv},
        {"^", kPow},           {"ARCTAN", kArcTan},   {"TAN", kTan},         {"COS", kCos},
        {"EXP", kExp},         {"FACT", kFact},       {"INT", kInt},         {"SINH", kSinh},
        {"COSH", kCosh},       {"TANH", kTanh},       {"ARCCOS", kArcCos},   {"LN", kLn},
        {"ABS", kAbs},         {"ARCSIN", kArcSin},   {"SIN", kSin},         {"SEC", kSec},
        {"CSC", kCsc},         {"COT", kCot},         {"ARG", kArg},         {"SGN", kSgn},
        {"FRAC", kFrac},       {"LOG", kLog},         {"ITER", kIter},       {"ROOT", kRoot},
        {"MAX", kMax},         {"MIN", kMin},         {"SECH", kSech},       {"COTH", kCoth},
        {"CSCH", kCsch},       {"POW", kPowFn},       {"BINOM", kBinom},     {"SUM", kSum},
        {"PROD", kProd},       {"RAND", kRand},       {"ERF", kErf},         {"HVS", kHvs},
        {"IFPOS", kIfPos},     {"ZETA", kZeta},       {"GAMMA", kGamma},     {"CIS", kCis},
        {"RE", kRe},           {"IM", kIm},           {"CONJ", kConj},       {"GAUSS", kGauss},
        {"ABS2", kAbsN},       {"ARG2", kArg2},       {"FLOOR", kFloor},     {"CEIL", kCeil},
        {"MOD", kMod},         {"GCD", kGcd},         {"ARGSINH", kArgSinh}, {"ARGCOSH", kArgCosh},
        {"ARGTANH", kArgTanh}, {"ARGCOTH", kArgCoth}, {"ARCCOT", kArcCot},   {"SQRT", kSqrt},
        {"SQ", kSquare},       {"TERM", kSumTerm},    {"BOUNDS", kSumBounds}};
    return names;
}

class Reader {
public:
    explicit Reader(const std::string& text) : s_(text) {}

    ExprNode* Tree() {
        ExprNode* n = Node();
        Skip();
        if (pos_ != s_.size())
            throw std::invalid_argument("trailing text in " + s_);
        return n;
    }

private:
    void Skip() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_])))
            ++pos_;
    }

    std::string Word() {
        Skip();
        const std::size_t start = pos_;
        while (pos_ < s_.size() && !std::isspace(static_cast<unsigned char>(s_[pos_])) &&
               s_[pos_] != '(' && s_[pos_] != ')')
            ++pos_;
        if (start == pos_)
            throw std::invalid_argument("missing word in " + s_);
        return s_.substr(start, pos_ - start);
    }

    static ExprNode* Atom(const std::string& w) {
        if (w.size() == 1 && w[0] >= '@' && w[0] <= 'Z')
            return NewNode(static_cast<NodeCode>(w[0]));
        char* end = nullptr;
        const Real x = std::strtold(w.c_str(), &end);
        if (*end != '\0')
            throw std::invalid_argument("bad atom " + w);
        return NewConstantNode(x);
    }

    // "#code" or "#code:ref" or a name.
    static NodeCode Code(const std::string& head, std::uint32_t& ref) {
        ref = 0;
        if (head[0] != '#' || head.size() == 1) {
            const auto it = Names().find(head);
            if (it == Names().end())
                throw std::invalid_argument("unknown name " + head);
            return it->second;
        }
        char* end = nullptr;
        const auto code = static_cast<NodeCode>(std::strtoul(head.c_str() + 1, &end, 10));
        if (*end == ':')
            ref = static_cast<std::uint32_t>(std::strtol(end + 1, nullptr, 10));
        return code;
    }

    ExprNode* Node() {
        Skip();
        if (pos_ >= s_.size())
            throw std::invalid_argument("unexpected end of " + s_);
        if (s_[pos_] != '(')
            return Atom(Word());
        ++pos_;
        const std::string head = Word();
        if (head == "C") {
            const Real re = std::strtold(Word().c_str(), nullptr);
            const Real im = std::strtold(Word().c_str(), nullptr);
            Close();
            return NewComplexConstant({re, im});
        }
        std::uint32_t ref = 0;
        ExprNode* n = NewNode(Code(head, ref));
        n->ref = ref;
        ExprNode* args[3] = {nullptr, nullptr, nullptr};
        int count = 0;
        for (Skip(); pos_ < s_.size() && s_[pos_] != ')'; Skip()) {
            if (count == 3)
                throw std::invalid_argument("more than three arguments in " + s_);
            args[count++] = Node();
        }
        Close();
        if (count == 1) {
            n->right = args[0];
        } else if (count == 2) {
            n->left = args[0];
            n->right = args[1];
        } else if (count == 3) {
            n->left = args[0];
            n->third = args[1];
            n->right = args[2];
        }
        return n;
    }

    void Close() {
        Skip();
        if (pos_ >= s_.size() || s_[pos_] != ')')
            throw std::invalid_argument("missing ) in " + s_);
        ++pos_;
    }

    const std::string& s_;
    std::size_t pos_ = 0;
};

} // namespace sexpr_detail

// The tree that the prefix text describes; throws std::invalid_argument on a malformed text.
inline TreePtr Sexpr(const std::string& text) {
    return TreePtr{sexpr_detail::Reader(text).Tree()};
}
