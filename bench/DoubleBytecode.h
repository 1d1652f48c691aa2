#pragma once
// The baseline of the formula bench: a compiled formula tree turned into the code of a small
// stack machine over doubles (or complex doubles), the way a good bytecode interpreter of
// formulas works. It is built once per formula, evaluates one sample per run with a switch per
// instruction, and does what such interpreters do to be quick: an operation whose right operand
// is a constant or a variable takes it as its argument instead of a push, whole constant powers
// are repeated products, and squares are one product. It keeps no values, checks no limits and
// reports no definedness: it is the bare work of evaluating the formula from a tree decided
// once. With WideFunctions, sine, cosine, exponential and square root are taken in the 80-bit
// format that the evaluator must give bit for bit, and only their arguments and results are
// doubles: the same library work as the evaluator's, which leaves the evaluator's own cost.
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "formula/ExprNode.h"
#include "formula/NodeCodes.h"

template <typename T, bool WideFunctions = false>
class DoubleBytecode {
public:
    // The code of the tree; aborts on a node the bench's formulas do not use.
    explicit DoubleBytecode(const ExprNode* tree) {
        Add(tree);
        if (depth_ > kStack)
            std::abort();
    }

    // The formula's value with the letters of the variable slots at vars[slot].
    T Run(const T* vars) const {
        T stack[kStack];
        int sp = -1;
        for (const Op& op : code_) {
            switch (op.kind) {
            case opPushConst: stack[++sp] = op.constant; break;
            case opPushVar: stack[++sp] = vars[op.slot]; break;
            case opAddTop:
                --sp;
                stack[sp] += stack[sp + 1];
                break;
            case opSubTop:
                --sp;
                stack[sp] -= stack[sp + 1];
                break;
            case opMulTop:
                --sp;
                stack[sp] *= stack[sp + 1];
                break;
            case opDivTop:
                --sp;
                stack[sp] /= stack[sp + 1];
                break;
            case opAddConst: stack[sp] += op.constant; break;
            case opSubConst: stack[sp] -= op.constant; break;
            case opMulConst: stack[sp] *= op.constant; break;
            case opDivConst: stack[sp] /= op.constant; break;
            case opAddVar: stack[sp] += vars[op.slot]; break;
            case opSubVar: stack[sp] -= vars[op.slot]; break;
            case opMulVar: stack[sp] *= vars[op.slot]; break;
            case opDivVar: stack[sp] /= vars[op.slot]; break;
            case opSquare: stack[sp] *= stack[sp]; break;
            case opPowWhole: stack[sp] = WholePower(stack[sp], op.slot); break;
            case opNegate: stack[sp] = -stack[sp]; break;
            case opSin: stack[sp] = Apply(stack[sp], [](auto v) { return std::sin(v); }); break;
            case opCos: stack[sp] = Apply(stack[sp], [](auto v) { return std::cos(v); }); break;
            case opExp: stack[sp] = Apply(stack[sp], [](auto v) { return std::exp(v); }); break;
            case opSqrt: stack[sp] = Apply(stack[sp], [](auto v) { return std::sqrt(v); }); break;
            }
        }
        return stack[0];
    }

private:
    static constexpr int kStack = 16;
    enum Kind : std::uint8_t {
        opPushConst,
        opPushVar,
        opAddTop,
        opSubTop,
        opMulTop,
        opDivTop,
        opAddConst,
        opSubConst,
        opMulConst,
        opDivConst,
        opAddVar,
        opSubVar,
        opMulVar,
        opDivVar,
        opSquare,
        opPowWhole,
        opNegate,
        opSin,
        opCos,
        opExp,
        opSqrt,
    };
    struct Op {
        Kind kind;
        unsigned slot = 0; // variable slot, or the exponent of kPowWhole
        T constant{};
    };

    template <typename F>
    static T Apply(T x, F f) {
        if constexpr (WideFunctions && std::is_same_v<T, double>)
            return static_cast<double>(f(static_cast<long double>(x)));
        else
            return f(x);
    }

    static T WholePower(T x, unsigned n) {
        T p{1};
        for (; n > 0; n >>= 1, x *= x)
            if (n & 1)
                p *= x;
        return p;
    }

    static bool IsLetter(const ExprNode* n) {
        return n != nullptr && n->code >= kVarAt && n->code <= kVarZ && n->left == nullptr &&
               n->right == nullptr;
    }
    static T ConstantOf(const ExprNode* n) {
        if constexpr (std::is_same_v<T, double>)
            return static_cast<double>(n->value.re);
        else
            return {static_cast<double>(n->value.re), static_cast<double>(n->value.im)};
    }

    void Emit(Kind kind, unsigned slot, T constant, int change) {
        code_.push_back({kind, slot, constant});
        sp_ += change;
        depth_ = sp_ > depth_ ? sp_ : depth_;
    }

    // Appends the code of a subtree that pushes its value (an absent child pushes 0).
    void Add(const ExprNode* n) {
        if (n == nullptr || n->code == kConst) {
            Emit(opPushConst, 0, n != nullptr ? ConstantOf(n) : T{}, 1);
            return;
        }
        if (IsLetter(n)) {
            Emit(opPushVar, n->code - kVarAt, {}, 1);
            return;
        }
        switch (n->code) {
        case kAdd: Binary(n, opAddTop, opAddConst, opAddVar); return;
        case kSub: Binary(n, opSubTop, opSubConst, opSubVar); return;
        case kMul: Binary(n, opMulTop, opMulConst, opMulVar); return;
        case kDiv: Binary(n, opDivTop, opDivConst, opDivVar); return;
        case kSquare: Unary(n->right, opSquare); return;
        case kUnaryMinus: Unary(n->right, opNegate); return;
        case kSin: Unary(n->right, opSin); return;
        case kCos: Unary(n->right, opCos); return;
        case kExp: Unary(n->right, opExp); return;
        case kSqrt: Unary(n->right, opSqrt); return;
        case kPow: Power(n->left, n->right); return;
        case kPowFn: Power(n->right, n->left); return;
        default: std::abort();
        }
    }

    void Unary(const ExprNode* argument, Kind kind) {
        Add(argument);
        Emit(kind, 0, {}, 0);
    }

    void Binary(const ExprNode* n, Kind onTop, Kind withConstant, Kind withVariable) {
        Add(n->left);
        if (n->right != nullptr && n->right->code == kConst)
            Emit(withConstant, 0, ConstantOf(n->right), 0);
        else if (IsLetter(n->right))
            Emit(withVariable, n->right->code - kVarAt, {}, 0);
        else {
            Add(n->right);
            Emit(onTop, 0, {}, -1);
        }
    }

    void Power(const ExprNode* base, const ExprNode* exponent) {
        if (exponent == nullptr || exponent->code != kConst || exponent->value.im != 0 ||
            exponent->value.re < 0 || exponent->value.re != std::floor(exponent->value.re) ||
            exponent->value.re > 64)
            std::abort();
        Add(base);
        Emit(opPowWhole, static_cast<unsigned>(exponent->value.re), {}, 0);
    }

    std::vector<Op> code_;
    int sp_ = 0;
    int depth_ = 0;
};
