#include "formula/EvaluatorBatch.h"

#include <cmath>
#include <cstring>

#include "formula/EvaluatorFastPaths.h"
#include "formula/EvaluatorWalk.h"
#include "formula/FormulaEngine.h"
#include "formula/KernelsLog.h"
#include "formula/NodeCodes.h"

namespace evaluator {
namespace {

// The one-argument functions of the batch; the walk computes them from the right child.
bool IsBatchFunction(NodeCode code) {
    return code == kSin || code == kCos || code == kExp;
}

bool IsBatchOperator(NodeCode code) {
    return code == kAdd || code == kSub || code == kMul || code == kSquare || code == kDiv;
}

// x^e as the walk's WholePower forms it in real mode (e negative only for POW).
QV_EVAL_INLINE bool BatchPower(const FormulaEngine& w, std::int32_t e, Real x, Real& out) {
    if (IsCheckFreePower(e, x)) {
        out = CheckFreePower(e, x);
        return true;
    }
    out = 0;
    return e >= 0 ? PowerReal(e, x, out) : RealIntPower(w, e, x, out);
}

// SIN, COS or EXP of the right operand over the samples.
template <bool (*F)(Real, Complex&)>
QV_EVAL_INLINE void ElementaryOverSamples(int count, const StepLanes<Real>& x) {
    for (int j = 0; j < count; ++j) {
        Complex c; // the real forms give no imaginary part
        x.ok[j] = F(x.R(j), c) && x.lok[j] && x.rok[j];
        x.v[j] = c.re;
    }
}

} // namespace
} // namespace evaluator

std::optional<BatchProgram> BatchProgram::Compile(ExprNode* tree) {
    using namespace evaluator;
    if (tree == nullptr || IsLeaf(tree))
        return std::nullopt;
    BatchProgram program;
    Operand root;
    if (!program.Add(tree, root) || root.reg < 0)
        return std::nullopt;
    program.root_ = root.reg;
    program.states_.resize(program.quotients_.size());
    return program;
}

int BatchProgram::NewRegister(const ExprNode* node) {
    owners_.push_back(node);
    return regs_.Add();
}

BatchProgram::Operand BatchProgram::Letter(ExprNode* n) {
    for (const auto& [reg, code] : letters_)
        if (code == n->code)
            return {reg, 0};
    const int reg = NewRegister(n);
    letters_.emplace_back(reg, n->code);
    return {reg, 0};
}

// Appends the steps of the subtree after those of its children; result is where its value is.
bool BatchProgram::Add(ExprNode* n, Operand& result) {
    using namespace evaluator;
    if (n == nullptr) {
        result = {-1, 0};
        return true;
    }
    if (n->third != nullptr)
        return false;
    if (IsLeaf(n)) {
        if (n->code == kConst) {
            if (!IsZeroInMemory(n->value.im))
                return false;
            result = {-1, n->value.re};
            return true;
        }
        if (!IsLetterCode(n->code))
            return false;
        result = Letter(n);
        return true;
    }
    Step s;
    s.node = n;
    s.code = n->code;
    if (n->code == kPow || n->code == kPowFn) {
        ExprNode* const exponent = n->code == kPow ? n->right : n->left;
        ExprNode* const base = n->code == kPow ? n->left : n->right;
        if (base == nullptr || exponent == nullptr || exponent->code != kConst ||
            !IsLeaf(exponent) || !WholeNumberInMemory(exponent->value, s.exponent) ||
            (n->code == kPow && s.exponent < 0) || !Add(base, s.left))
            return false;
    } else if (IsBatchOperator(n->code) || IsBatchFunction(n->code)) {
        if (!Add(n->left, s.left) || !Add(n->right, s.right))
            return false;
    } else {
        return false;
    }
    if (n->code == kDiv) {
        s.quotient = static_cast<int>(quotients_.size());
        quotients_.push_back(n);
    }
    s.out = NewRegister(n);
    steps_.push_back(s);
    result = {s.out, 0};
    return true;
}

bool BatchProgram::Run(const FormulaEngine& w, unsigned slot, std::span<const Real> t,
                       std::span<const bool> active, BatchResults& out) {
    const SampledLetter sampled{slot, t.data()};
    return Run(w, {&sampled, 1}, static_cast<int>(std::min(t.size(), active.size())), active, out);
}

bool BatchProgram::Run(const FormulaEngine& w, std::span<const SampledLetter> sampled, int count,
                       std::span<const bool> active, BatchResults& out) {
    using namespace evaluator;
    if (w.complexMode || count > kBatchSamples || count > static_cast<int>(active.size()))
        return false;
    for (const SampledLetter& s : sampled)
        if (s.slot > static_cast<unsigned>(kVarZ - kVarAt))
            return false;
    for (const auto& [reg, code] : letters_)
        if (!IsZeroInMemory(w.vars.values[code - kVarAt].im))
            return false;
    letterValues_.resize(letters_.size());
    for (std::size_t k = 0; k < letters_.size(); ++k)
        letterValues_[k] = w.vars.values[letters_[k].second - kVarAt];
    for (const auto& [reg, code] : letters_) {
        auto& v = regs_.Values(reg);
        auto& ok = regs_.Defined(reg);
        const Real* samples = nullptr;
        for (const SampledLetter& s : sampled)
            if (static_cast<unsigned>(code - kVarAt) == s.slot)
                samples = s.values;
        const Real fixed = w.vars.values[code - kVarAt].re;
        for (int j = 0; j < count; ++j) {
            v[j] = samples != nullptr ? samples[j] : fixed;
            ok[j] = active[j];
        }
    }
    out.jump.fill(false);
    for (const Step& s : steps_)
        RunStep(w, s, count, active, out);
    const auto& v = regs_.Values(root_);
    const auto& ok = regs_.Defined(root_);
    for (int j = 0; j < count; ++j) {
        out.value[j] = v[j];
        out.defined[j] = ok[j] && active[j];
    }
    return true;
}

void BatchProgram::RunStep(const FormulaEngine& w, const Step& s, int count,
                           std::span<const bool> active, BatchResults& out) {
    using namespace evaluator;
    const StepLanes<Real> x = regs_.LanesOf(s.left, s.right, s.out);
    switch (s.code) {
    case kAdd:
        for (int j = 0; j < count; ++j) {
            x.v[j] = x.L(j) + x.R(j);
            x.ok[j] = x.lok[j] && x.rok[j] && IsFiniteReal(x.v[j]);
        }
        break;
    case kSub:
        for (int j = 0; j < count; ++j) {
            x.v[j] = x.L(j) - x.R(j);
            x.ok[j] = x.lok[j] && x.rok[j] && IsFiniteReal(x.v[j]);
        }
        break;
    case kMul:
        for (int j = 0; j < count; ++j)
            x.ok[j] = MultiplyReal(x.L(j), x.R(j), x.v[j]) && x.lok[j] && x.rok[j];
        break;
    case kSquare:
        for (int j = 0; j < count; ++j)
            x.ok[j] = MultiplyReal(x.R(j), x.R(j), x.v[j]) && x.lok[j] && x.rok[j];
        break;
    case kDiv: {
        auto& states = states_[static_cast<std::size_t>(s.quotient)];
        auto state = static_cast<std::int32_t>(s.node->ref);
        for (int j = 0; j < count; ++j) {
            std::int32_t sign = 0;
            const Real divisor = x.R(j);
            const bool quotient = DivideReal(x.L(j), divisor, x.v[j], sign);
            x.ok[j] = quotient && x.lok[j] && x.rok[j];
            if (x.lok[j] && x.rok[j] && active[j] && sign != state) {
                state = sign;
                if (std::fabs(divisor) < kQuotientJumpSize && w.jumpDetection)
                    out.jump[j] = true;
            }
            states[j] = static_cast<std::uint32_t>(state);
        }
        break;
    }
    case kPow:
    case kPowFn:
        for (int j = 0; j < count; ++j)
            x.ok[j] = BatchPower(w, s.exponent, x.L(j), x.v[j]) && x.lok[j];
        break;
    case kSin: ElementaryOverSamples<SineReal>(count, x); break;
    case kCos: ElementaryOverSamples<CosineReal>(count, x); break;
    default: ElementaryOverSamples<ExpReal>(count, x); break;
    }
}

bool BatchProgram::OtherLettersUnchanged(const FormulaEngine& w, unsigned slot) const {
    for (std::size_t k = 0; k < letters_.size() && k < letterValues_.size(); ++k) {
        const auto letter = static_cast<unsigned>(letters_[k].second - kVarAt);
        const Complex& now = w.vars.values[letter];
        if (letter != slot && (std::memcmp(&now.re, &letterValues_[k].re, 10) != 0 ||
                               std::memcmp(&now.im, &letterValues_[k].im, 10) != 0))
            return false;
    }
    return true;
}

void BatchProgram::StoreStates(int j) const {
    for (std::size_t q = 0; q < quotients_.size(); ++q)
        quotients_[q]->ref = states_[q][static_cast<std::size_t>(j)];
}

const Real* BatchProgram::ValuesOf(const ExprNode* node) const {
    using namespace evaluator;
    for (std::size_t reg = 0; reg < owners_.size(); ++reg)
        if (owners_[reg] == node)
            return regs_.Values(static_cast<int>(reg)).data();
    for (const auto& [reg, code] : letters_)
        if (node != nullptr && IsLeaf(node) && node->code == code)
            return regs_.Values(reg).data();
    return nullptr;
}
