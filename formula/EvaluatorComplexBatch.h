#pragma once
// Many samples of one formula at once, in complex mode: the counterpart of BatchProgram
// (formula/EvaluatorBatch.h) for the complex walk. The tree is turned once into a list of
// steps in the order of the walk, each step runs over a whole batch of samples of one sampled
// letter (such as z at the points of a grid), and every sample's value and definedness are
// bit for bit what the complex walk gives: the steps use the walk's own kernels.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Complex.h"
#include "formula/EvaluatorBatch.h"
#include "formula/ExprNode.h"

class FormulaEngine;

// The results of one batch, sample by sample.
struct ComplexBatchResults {
    std::array<Complex, kBatchSamples> value{};
    std::array<bool, kBatchSamples> defined{};
};

class ComplexBatchProgram {
public:
    // The program of the tree; none when the root is a leaf or a node is not covered: covered
    // are constants, letters, "+", "-", "*", squares, "/" and powers by "^" and POW with a
    // constant whole exponent, each without a third child.
    static std::optional<ComplexBatchProgram> Compile(const ExprNode* tree);

    // Evaluates samples 0 .. z.size() - 1 (at most kBatchSamples) with the letter of variable
    // slot `slot` at z[j] (X and Y read the parts of Z, as in the walk); a sample where
    // active[j] is false is skipped (not defined). The tree's nodes are not touched. False,
    // with nothing evaluated, in real mode or for a slot that is not a letter's.
    bool Run(const FormulaEngine& w, unsigned slot, std::span<const Complex> z,
             std::span<const bool> active, ComplexBatchResults& out);

private:
    using Operand = BatchOperand<Complex>;
    struct Step {
        std::uint16_t code = 0;
        Operand left;
        Operand right;
        int out = 0;
        std::int32_t exponent = 0; // powers
    };

    template <typename Program, typename Node>
    friend std::optional<Program> CompileBatch(Node* tree);
    ComplexBatchProgram() = default;
    bool Add(const ExprNode* n, Operand& result);
    void RunStep(const FormulaEngine& w, const Step& s, int count);

    std::vector<Step> steps_;
    BatchRegisters<Complex> regs_;
    std::vector<std::pair<int, std::uint16_t>> letters_; // register and letter code
    int root_ = 0;
};
