#pragma once
// Many samples of one formula at once, in real mode. The tree is turned once into a list of
// steps in the order the walk computes its nodes, and each step runs over a whole batch of
// samples, so that a node is dispatched once per batch instead of once per sample. Every
// sample's value, definedness and jump are bit for bit what the tree walk (formula/Evaluator.h)
// gives when it evaluates the samples one after another: the steps use the walk's own in-line
// kernels in the walk's order. A tree with a node the batch does not cover has no program and
// takes the walk.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Complex.h"
#include "formula/BatchRegisters.h"
#include "formula/ExprNode.h"
#include "formula/NodeCodes.h"

class FormulaEngine;
namespace evaluator {
struct PolynomialRun;
}

// The results of one batch, sample by sample.
struct BatchResults {
    std::array<Real, kBatchSamples> value{};
    std::array<bool, kBatchSamples> defined{};
    std::array<bool, kBatchSamples> jump{}; // a quotient's watched sign changed near its pole
};

// A letter that takes a value of its own in every sample of a batch: its variable slot and
// the values, one per sample.
struct SampledLetter {
    unsigned slot = 0;
    const Real* values = nullptr;
};

class BatchProgram {
public:
    // The program of the tree; none when the root is a leaf or a node is not covered: covered
    // are real constants, letters, "+", "-", "*", squares, "/", whole constant powers by "^"
    // (not negative) and POW, SIN, COS and EXP, each without a third child.
    static std::optional<BatchProgram> Compile(ExprNode* tree);

    // Evaluates samples 0 .. t.size() - 1 (at most kBatchSamples) with the letter of variable
    // slot `slot` at t[j]; a sample where active[j] is false is skipped as a walk that never
    // ran (not defined, no state changed). The quotients' watched signs start from their nodes
    // and are not written back (StoreStates does that). False, with nothing evaluated, in
    // complex mode, for a slot that is not a letter's, or when a letter of the tree holds an
    // imaginary part: the walk must then be used.
    bool Run(const FormulaEngine& w, unsigned slot, std::span<const Real> t,
             std::span<const bool> active, BatchResults& out);
    // The same with several letters sampled at once, such as x and y at the points of a
    // field's grid: samples 0 .. count - 1 (count at most kBatchSamples and active.size()).
    bool Run(const FormulaEngine& w, std::span<const SampledLetter> sampled, int count,
             std::span<const bool> active, BatchResults& out);
    // Leaves in each quotient's node the watched sign it had after sample j of the last run.
    void StoreStates(int j) const;
    // Whether every letter of the tree other than the one of slot still holds the value it had
    // in the last run: samples of a run stand for the walk's only while nothing changed them.
    bool LettersUnchanged(const FormulaEngine& w, unsigned slot) const {
        return letters_.empty() || (letters_.size() == 1 && letters_[0].second == kVarAt + slot) ||
               OtherLettersUnchanged(w, slot);
    }
    // The node's values in the last run; nullptr for a node without a step or letter of its own.
    const Real* ValuesOf(const ExprNode* node) const;

private:
    using Operand = BatchOperand<Real>;
    struct Step {
        ExprNode* node = nullptr;
        std::uint16_t code = 0;
        Operand left;
        Operand right;
        int out = 0;
        std::int32_t exponent = 0; // whole powers
        int quotient = -1;         // "/": its index among the quotients
        int firstTerm = 0;         // sums: their terms after the first, in terms_;
        int endTerm = 0;           // polynomial runs: their pieces, in pieces_
    };
    // A term of a sum taken in one step: added or subtracted.
    struct Term {
        Operand operand;
        bool subtracted = false;
    };

    // A piece of a polynomial run (formula/PolynomialRun.h), in the order the walk takes them:
    // its kind and exponent, its constant (the factor of a scaled piece), and whether the sum
    // that takes it subtracts (unused for the first piece).
    struct RunPiece {
        std::uint8_t kind = 0;
        bool subtracted = false;
        std::int32_t exponent = 0;
        Real constant = 0;
    };

    template <typename Program, typename Node>
    friend std::optional<Program> CompileBatch(Node* tree);
    BatchProgram() = default;
    bool OtherLettersUnchanged(const FormulaEngine& w, unsigned slot) const;
    bool Add(ExprNode* n, Operand& result);
    bool AddSum(ExprNode* n, Step& s);
    bool AddScaledPower(ExprNode* n, Step& s);
    void AddPolynomialRun(const evaluator::PolynomialRun& run, Step& s);
    void RunSum(const Step& s, int count);
    void RunPolynomial(const FormulaEngine& w, const Step& s, int count);
    Operand Letter(ExprNode* n);
    int NewRegister(const ExprNode* node);
    void RunStep(const FormulaEngine& w, const Step& s, int count, std::span<const bool> active,
                 BatchResults& out);

    std::vector<Step> steps_;
    std::vector<Term> terms_;
    std::vector<RunPiece> pieces_;
    BatchRegisters<Real> regs_;
    std::vector<const ExprNode*> owners_;                          // the node of each register
    std::vector<std::pair<int, std::uint16_t>> letters_;           // register and letter code
    std::vector<Complex> letterValues_;                            // their values in the last run
    std::vector<ExprNode*> quotients_;                             // "/" nodes, by index
    std::vector<std::array<std::uint32_t, kBatchSamples>> states_; // sign after each sample
    int root_ = 0;
};
