#include "formula/EvaluatorBatch.h"

#include <cmath>
#include <cstring>

#include "formula/BatchCompile.h"
#include "formula/EvaluatorFastPaths.h"
#include "formula/EvaluatorWalk.h"
#include "formula/FormulaEngine.h"
#include "formula/KernelsLog.h"
#include "formula/NodeCodes.h"
#include "formula/PolynomialRun.h"

namespace evaluator {
namespace {

// Steps that take several nodes at once; their codes lie beyond every node code.
constexpr std::uint16_t kSumStep = 0xFF01;         // a run of "+" and "-" down the left
constexpr std::uint16_t kScaledPowerStep = 0xFF02; // a constant times a whole power
constexpr std::uint16_t kPolynomialStep = 0xFF03;  // a run of polynomial pieces
constexpr int kMaxSumTerms = 8;                    // terms after the first in one sum step

// The one-argument functions of the batch; the walk computes them from the right child.
bool IsBatchFunction(NodeCode code) {
    return code == kSin || code == kCos || code == kExp;
}

bool IsBatchOperator(NodeCode code) {
    return code == kAdd || code == kSub || code == kMul || code == kSquare || code == kDiv;
}

bool IsSum(const ExprNode* n) {
    return n != nullptr && (n->code == kAdd || n->code == kSub) && n->third == nullptr;
}

// "^" or POW with a constant whole exponent (not negative for "^"): its base and exponent.
ExprNode* WholePowerBase(ExprNode* n, std::int32_t& e) {
    if (n == nullptr || n->third != nullptr || (n->code != kPow && n->code != kPowFn))
        return nullptr;
    ExprNode* const exponent = n->code == kPow ? n->right : n->left;
    ExprNode* const base = n->code == kPow ? n->left : n->right;
    if (base == nullptr || exponent == nullptr || exponent->code != kConst || !IsLeaf(exponent) ||
        !WholeNumberInMemory(exponent->value, e) || (n->code == kPow && e < 0))
        return nullptr;
    return base;
}

bool IsRealConstant(const ExprNode* n) {
    return n != nullptr && n->code == kConst && IsLeaf(n) && IsZeroInMemory(n->value.im);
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

// The operations of two operands as the walk forms them; false where undefined.
struct Sum {
    QV_EVAL_INLINE static bool Of(Real a, Real b, Real& out) {
        out = a + b;
        return IsFiniteReal(out);
    }
};
struct Difference {
    QV_EVAL_INLINE static bool Of(Real a, Real b, Real& out) {
        out = a - b;
        return IsFiniteReal(out);
    }
};
struct Product {
    QV_EVAL_INLINE static bool Of(Real a, Real b, Real& out) { return MultiplyReal(a, b, out); }
};

// A two-operand step over the samples, with a constant operand read once: the loop of each
// case of constant operands is straight code over the lanes.
template <typename Op, bool LeftConstant, bool RightConstant>
QV_EVAL_INLINE void BinaryOverSamples(int count, const StepLanes<Real>& x) {
    const Real lc = x.lc, rc = x.rc;
    for (int j = 0; j < count; ++j) {
        const bool defined =
            Op::Of(LeftConstant ? lc : x.l[j], RightConstant ? rc : x.r[j], x.v[j]);
        x.ok[j] = defined && x.lok[j] && x.rok[j];
    }
}

template <typename Op>
QV_EVAL_INLINE void BinaryOverSamples(int count, const StepLanes<Real>& x) {
    if (x.l == nullptr && x.r == nullptr)
        BinaryOverSamples<Op, true, true>(count, x);
    else if (x.l == nullptr)
        BinaryOverSamples<Op, true, false>(count, x);
    else if (x.r == nullptr)
        BinaryOverSamples<Op, false, true>(count, x);
    else
        BinaryOverSamples<Op, false, false>(count, x);
}

// The power of the left operand at sample j, times the right constant when Scaled, as the
// walk forms the product of a constant and the power.
template <bool Scaled>
QV_EVAL_INLINE void KeepPower(const StepLanes<Real>& x, int j, bool defined, Real power) {
    if constexpr (Scaled) {
        x.ok[j] = defined && MultiplyReal(x.rc, power, x.v[j]) && x.lok[j];
    } else {
        x.v[j] = power;
        x.ok[j] = defined && x.lok[j];
    }
}

// x^N over the samples for an exponent known when compiling, as BatchPower forms it.
template <std::uint32_t N, bool Scaled>
QV_EVAL_INLINE void FixedPowerOverSamples(const FormulaEngine& w, int count,
                                          const StepLanes<Real>& x) {
    for (int j = 0; j < count; ++j) {
        const Real base = x.L(j);
        if (WellInsideRealLimits(std::fabs(base))) {
            KeepPower<Scaled>(
                x, j, true,
                SquareAndMultiplyFixed<N>(base, Real{1}, [](Real a, Real b) { return a * b; }));
        } else {
            Real p = 0;
            const bool defined = BatchPower(w, static_cast<std::int32_t>(N), base, p);
            KeepPower<Scaled>(x, j, defined, p);
        }
    }
}

// base^e over the samples: the check-free exponents with their straight-line forms.
template <bool Scaled>
void PowerOverSamples(const FormulaEngine& w, std::int32_t e, int count, const StepLanes<Real>& x) {
    switch (e) {
    case 2: FixedPowerOverSamples<2, Scaled>(w, count, x); return;
    case 3: FixedPowerOverSamples<3, Scaled>(w, count, x); return;
    case 4: FixedPowerOverSamples<4, Scaled>(w, count, x); return;
    case 5: FixedPowerOverSamples<5, Scaled>(w, count, x); return;
    case 6: FixedPowerOverSamples<6, Scaled>(w, count, x); return;
    case 7: FixedPowerOverSamples<7, Scaled>(w, count, x); return;
    default:
        for (int j = 0; j < count; ++j) {
            Real p = 0;
            const bool defined = BatchPower(w, e, x.L(j), p);
            KeepPower<Scaled>(x, j, defined, p);
        }
    }
}

} // namespace
} // namespace evaluator

std::optional<BatchProgram> BatchProgram::Compile(ExprNode* tree) {
    return CompileBatch<BatchProgram>(tree);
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
    std::int32_t e = 0;
    PolynomialRun run;
    if (IsSum(n) && ReadPolynomialRun(n, run)) {
        AddPolynomialRun(run, s);
    } else if (IsSum(n) && IsSum(n->left)) {
        if (!AddSum(n, s))
            return false;
    } else if (n->code == kMul && IsRealConstant(n->left) && WholePowerBase(n->right, e)) {
        if (!AddScaledPower(n, s))
            return false;
    } else if (n->code == kPow || n->code == kPowFn) {
        ExprNode* const base = WholePowerBase(n, s.exponent);
        if (base == nullptr || !Add(base, s.left))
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
        states_.emplace_back();
    }
    s.out = NewRegister(n);
    steps_.push_back(s);
    result = {s.out, 0};
    return true;
}

// A run of "+" and "-" down the left (n, n->left, ...) as one step: the first operand, then
// the right operands in the walk's order. Their nodes in between keep no values of their own;
// the run is defined where its operands are and its value is finite, as a sum that is
// finite had finite partial sums.
bool BatchProgram::AddSum(ExprNode* n, Step& s) {
    using namespace evaluator;
    std::array<ExprNode*, kMaxSumTerms> run{};
    int length = 0;
    ExprNode* first = n;
    for (; length < kMaxSumTerms && IsSum(first); first = first->left)
        run[static_cast<std::size_t>(length++)] = first;
    if (!Add(first, s.left))
        return false;
    std::array<Term, kMaxSumTerms> terms{};
    for (int k = 0; k < length; ++k) {
        ExprNode* const sum = run[static_cast<std::size_t>(length - 1 - k)];
        Term& t = terms[static_cast<std::size_t>(k)];
        t.subtracted = sum->code == kSub;
        if (!Add(sum->right, t.operand))
            return false;
    }
    s.code = kSumStep;
    s.firstTerm = static_cast<int>(terms_.size());
    terms_.insert(terms_.end(), terms.begin(), terms.begin() + length);
    s.endTerm = static_cast<int>(terms_.size());
    return true;
}

// A constant times a whole power (a term of a polynomial) as one step; the power keeps no
// values of its own.
bool BatchProgram::AddScaledPower(ExprNode* n, Step& s) {
    using namespace evaluator;
    ExprNode* const base = WholePowerBase(n->right, s.exponent);
    s.code = kScaledPowerStep;
    s.right = {-1, n->left->value.re};
    return Add(base, s.left);
}

// A run of polynomial pieces as one step on its letter's register: the pieces keep no values
// of their own.
void BatchProgram::AddPolynomialRun(const evaluator::PolynomialRun& run, Step& s) {
    using namespace evaluator;
    s.code = kPolynomialStep;
    s.firstTerm = static_cast<int>(pieces_.size());
    for (int k = run.length; k >= 0; --k) {
        const PolynomialPiece& p = run.pieces[static_cast<std::size_t>(k)];
        RunPiece piece;
        piece.kind = static_cast<std::uint8_t>(p.kind);
        piece.subtracted = k < run.length && run.sums[static_cast<std::size_t>(k)]->code == kSub;
        piece.exponent = p.exponent;
        if (p.kind == PieceKind::Constant)
            piece.constant = p.node->value.re;
        else if (p.kind == PieceKind::ScaledLetter || p.kind == PieceKind::ScaledPower)
            piece.constant = p.node->left->value.re;
        pieces_.push_back(piece);
        if (p.leaf != nullptr)
            s.left = Letter(p.leaf);
    }
    s.endTerm = static_cast<int>(pieces_.size());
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
    regs_.CopyOut(root_, count, active, out.value, out.defined);
    return true;
}

void BatchProgram::RunStep(const FormulaEngine& w, const Step& s, int count,
                           std::span<const bool> active, BatchResults& out) {
    using namespace evaluator;
    const StepLanes<Real> x = regs_.LanesOf(s.left, s.right, s.out);
    switch (s.code) {
    case kAdd: BinaryOverSamples<Sum>(count, x); break;
    case kSub: BinaryOverSamples<Difference>(count, x); break;
    case kMul: BinaryOverSamples<Product>(count, x); break;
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
    case kPowFn: PowerOverSamples<false>(w, s.exponent, count, x); break;
    case kScaledPowerStep: PowerOverSamples<true>(w, s.exponent, count, x); break;
    case kSumStep: RunSum(s, count); break;
    case kPolynomialStep: RunPolynomial(w, s, count); break;
    case kSin: ElementaryOverSamples<SineReal>(count, x); break;
    case kCos: ElementaryOverSamples<CosineReal>(count, x); break;
    default: ElementaryOverSamples<ExpReal>(count, x); break;
    }
}

void BatchProgram::RunSum(const Step& s, int count) {
    using namespace evaluator;
    const StepLanes<Real> x = regs_.LanesOf(s.left, s.left, s.out);
    const int terms = s.endTerm - s.firstTerm;
    std::array<StepLanes<Real>, kMaxSumTerms> lanes;
    std::array<bool, kMaxSumTerms> subtracted{};
    for (int k = 0; k < terms; ++k) {
        const Term& t = terms_[static_cast<std::size_t>(s.firstTerm + k)];
        lanes[static_cast<std::size_t>(k)] = regs_.LanesOf(t.operand, t.operand, s.out);
        subtracted[static_cast<std::size_t>(k)] = t.subtracted;
    }
    for (int j = 0; j < count; ++j) {
        Real sum = x.L(j);
        bool defined = x.lok[j];
        for (int k = 0; k < terms; ++k) {
            const StepLanes<Real>& t = lanes[static_cast<std::size_t>(k)];
            const Real term = t.L(j);
            sum = subtracted[static_cast<std::size_t>(k)] ? sum - term : sum + term;
            defined = defined && t.lok[j];
        }
        x.v[j] = sum;
        x.ok[j] = defined && IsFiniteReal(sum);
    }
}

namespace evaluator {
namespace {

// A piece's value with its letter at x where x needs no checks (formula/PolynomialRun.h).
QV_EVAL_INLINE Real UncheckedPiece(PieceKind kind, std::int32_t e, const Real& constant, Real x) {
    switch (kind) {
    case PieceKind::Constant: return constant;
    case PieceKind::Letter: return x;
    case PieceKind::Power: return CheckFreePower(e, x);
    case PieceKind::ScaledLetter: return constant * x;
    default: return constant * CheckFreePower(e, x);
    }
}

// The same with the walk's checks; false where the piece is undefined.
bool CheckedPiece(const FormulaEngine& w, PieceKind kind, std::int32_t e, const Real& constant,
                  const Real& x, Real& out) {
    switch (kind) {
    case PieceKind::Constant: out = constant; return true;
    case PieceKind::Letter: out = x; return true;
    case PieceKind::ScaledLetter: return MultiplyReal(constant, x, out);
    default: {
        Real p = 0;
        const bool defined = BatchPower(w, e, x, p);
        if (kind == PieceKind::Power) {
            out = p;
            return defined;
        }
        return MultiplyReal(constant, p, out) && defined;
    }
    }
}

} // namespace
} // namespace evaluator

// A polynomial run over the samples: where the letter's value needs no checks, the plain
// products and sums in the walk's order; elsewhere the pieces with their checks, the run
// defined where they are and its value is finite (as in RunSum).
void BatchProgram::RunPolynomial(const FormulaEngine& w, const Step& s, int count) {
    using namespace evaluator;
    const StepLanes<Real> x = regs_.LanesOf(s.left, s.left, s.out);
    const RunPiece* const pieces = pieces_.data() + s.firstTerm;
    const int n = s.endTerm - s.firstTerm;
    for (int j = 0; j < count; ++j) {
        const Real xj = x.L(j);
        const auto kind = [&](int k) { return static_cast<PieceKind>(pieces[k].kind); };
        if (WellInsideRealLimits(std::fabs(xj))) {
            Real sum = UncheckedPiece(kind(0), pieces[0].exponent, pieces[0].constant, xj);
            for (int k = 1; k < n; ++k) {
                // The letter's value anew for each piece, through a step the compiler cannot see
                // into: else it forms every power ahead of the loop and keeps them in memory,
                // which costs more than the products.
                Real xk = xj;
                asm volatile("" : "+t"(xk));
                const Real r = UncheckedPiece(kind(k), pieces[k].exponent, pieces[k].constant, xk);
                sum = pieces[k].subtracted ? sum - r : sum + r;
            }
            x.v[j] = sum;
            x.ok[j] = x.lok[j];
            continue;
        }
        Real sum = 0;
        bool defined = CheckedPiece(w, kind(0), pieces[0].exponent, pieces[0].constant, xj, sum);
        for (int k = 1; k < n; ++k) {
            Real r = 0;
            defined =
                CheckedPiece(w, kind(k), pieces[k].exponent, pieces[k].constant, xj, r) && defined;
            sum = pieces[k].subtracted ? sum - r : sum + r;
        }
        x.v[j] = sum;
        x.ok[j] = defined && x.lok[j] && IsFiniteReal(sum);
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
