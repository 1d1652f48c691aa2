/*
 * Evaluates one formula tree in complex mode over a batch of samples. Add walks the tree children
 * first, giving every letter and operator node a register and every operator node a step, while
 * constants are held in the operands themselves. Run then fills the letter registers, carries out
 * the steps in order over the whole batch, and copies the root's register out. Each register pairs
 * its values with a definedness flag per sample, and a step combines its operands' flags with its
 * own check.
 */
#include "formula/EvaluatorComplexBatch.h"

#include "base/GlobalConstants.h"
#include "formula/BatchCompile.h"
#include "formula/EvaluatorFastPaths.h"
#include "formula/EvaluatorWalk.h"
#include "formula/FormulaEngine.h"
#include "formula/KernelsArith.h"
#include "formula/KernelsLog.h"
#include "formula/NodeCodes.h"

namespace evaluator {
namespace {

bool IsComplexBatchOperator(NodeCode code) {
    return code == kAdd || code == kSub || code == kMul || code == kSquare || code == kDiv;
}

// base^e as the complex walk's WholePower forms it.
QV_EVAL_INLINE bool ComplexBatchPower(const FormulaEngine& w, std::int32_t e, const Complex& base,
                                      Complex& out) {
    // The short path returns true without testing the product, so it rests entirely on
    // IsCheckFreePower. Negative exponents are accepted by Add and end up in ComplexIntPower.
    if (IsCheckFreePower(e, base.re, base.im)) {
        out = SmallPower(e, base, kComplexOne, [](const Complex& a, const Complex& b) {
            return Complex{a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
        });
        return true;
    }
    return e >= 0 ? PowerComplex(e, base, out) : ComplexIntPower(w, e, base, out);
}

// The value a letter reads in the complex walk from a table whose Z is z.
QV_EVAL_INLINE Complex ComplexLetter(NodeCode code, const Complex& z, const Complex& slot) {
    // With z = 3+4i, kVarX reads 3+0i and kVarY reads 4+0i; other letters read their own slot.
    if (code == kVarX)
        return {z.re, 0};
    if (code == kVarY)
        return {z.im, 0};
    return slot;
}

} // namespace
} // namespace evaluator

std::optional<ComplexBatchProgram> ComplexBatchProgram::Compile(const ExprNode* tree) {
    return CompileBatch<ComplexBatchProgram>(tree);
}

// Appends the steps of the subtree after those of its children; result is where its value is.
bool ComplexBatchProgram::Add(const ExprNode* n, Operand& result) {
    using namespace evaluator;
    // A missing child is no failure: it yields a default operand, so kSquare, whose step
    // multiplies only the right value, needs no case of its own.
    if (n == nullptr) {
        result = {};
        return true;
    }
    if (n->third != nullptr)
        return false;
    if (IsLeaf(n)) {
        if (n->code == kConst) {
            result = {-1, n->value};
            return true;
        }
        if (!IsLetterCode(n->code))
            return false;
        // A letter seen before shares its register, so Run fills it once however often it occurs.
        for (const auto& [reg, code] : letters_)
            if (code == n->code) {
                result = {reg, {}};
                return true;
            }
        result = {regs_.Add(), {}};
        letters_.emplace_back(result.reg, n->code);
        return true;
    }
    Step s;
    s.code = n->code;
    // kPow keeps its base on the left, kPowFn on the right. Only the base becomes an operand; the
    // exponent must be a whole constant and is stored in the step.
    if (n->code == kPow || n->code == kPowFn) {
        const ExprNode* const exponent = n->code == kPow ? n->right : n->left;
        const ExprNode* const base = n->code == kPow ? n->left : n->right;
        if (base == nullptr || exponent == nullptr || exponent->code != kConst ||
            !IsLeaf(exponent) || !WholeNumberInMemory(exponent->value, s.exponent) ||
            !Add(base, s.left))
            return false;
    } else if (IsComplexBatchOperator(n->code)) {
        if (!Add(n->left, s.left) || !Add(n->right, s.right))
            return false;
    } else {
        return false;
    }
    // Pushed after both children, so the operands are ready when the step runs. A false return may
    // leave a child's steps behind, which makes the program unusable.
    s.out = regs_.Add();
    steps_.push_back(s);
    result = {s.out, {}};
    return true;
}

bool ComplexBatchProgram::Run(const FormulaEngine& w, unsigned slot, std::span<const Complex> z,
                              std::span<const bool> active, ComplexBatchResults& out) {
    using namespace evaluator;
    const int count = static_cast<int>(std::min(z.size(), active.size()));
    // Refused before any register is touched.
    if (!w.complexMode || slot > static_cast<unsigned>(kVarZ - kVarAt) || count > kBatchSamples)
        return false;
    const unsigned zSlot = kVarZ - kVarAt;
    for (const auto& [reg, code] : letters_) {
        auto& v = regs_.Values(reg);
        auto& ok = regs_.Defined(reg);
        const auto letter = static_cast<unsigned>(code - kVarAt);
        // Sampling Z also moves kVarX and kVarY, which read its parts; when one of those is
        // sampled itself, z[j] supplies only the matching part.
        const bool sampled = letter == slot || ((code == kVarX || code == kVarY) && slot == zSlot);
        const Complex fixed = ComplexLetter(code, w.vars.values[zSlot], w.vars.values[letter]);
        for (int j = 0; j < count; ++j) {
            v[j] = sampled ? ComplexLetter(code, z[j], z[j]) : fixed;
            ok[j] = active[j];
        }
    }
    for (const Step& s : steps_)
        RunStep(w, s, count);
    // Constants carry no activity mask, so it is handed over again here.
    regs_.CopyOut(root_, count, active, out.value, out.defined);
    return true;
}

void ComplexBatchProgram::RunStep(const FormulaEngine& w, const Step& s, int count) {
    using namespace evaluator;
    const StepLanes<Complex> x = regs_.LanesOf(s.left, s.right, s.out);
    switch (s.code) {
    case kAdd:
    case kSub:
        for (int j = 0; j < count; ++j) {
            const Complex& a = x.L(j);
            const Complex& b = x.R(j);
            x.v[j] = s.code == kAdd ? Complex{a.re + b.re, a.im + b.im}
                                    : Complex{a.re - b.re, a.im - b.im};
            // A part minus itself is 0 when finite and not a number otherwise, as in the walk.
            x.ok[j] =
                x.lok[j] && x.rok[j] && (x.v[j].re - x.v[j].re) + (x.v[j].im - x.v[j].im) == 0;
        }
        break;
    case kMul:
        // An undefined operand skips the multiplication and leaves v[j] unwritten, so a value
        // counts only where its flag is set.
        for (int j = 0; j < count; ++j)
            x.ok[j] = x.lok[j] && x.rok[j] && MultiplyComplex(x.L(j), x.R(j), x.v[j]);
        break;
    case kSquare:
        for (int j = 0; j < count; ++j)
            x.ok[j] = x.lok[j] && x.rok[j] && MultiplyComplex(x.R(j), x.R(j), x.v[j]);
        break;
    case kDiv:
        for (int j = 0; j < count; ++j)
            x.ok[j] = x.lok[j] && x.rok[j] && ComplexDivide(w, x.L(j), x.R(j), x.v[j]);
        break;
    // Add admits no other codes, so only powers arrive here.
    default: // kPow, kPowFn
        for (int j = 0; j < count; ++j)
            x.ok[j] = x.lok[j] && ComplexBatchPower(w, s.exponent, x.L(j), x.v[j]);
        break;
    }
}
