#pragma once
// The per-sample form of a compiled formula, decided once after compiling, as an optimising
// bytecode interpreter decides its code. A tree that is a run of polynomial pieces in one
// letter (formula/PolynomialRun.h: 3*x^5-2*x^3+x-7), also with parameters (a*x^2+b*x+c),
// becomes the list of its pieces, formed at each sample in the walk's order with the walk's
// products and sums but without its dispatch from node to node and without storing each
// node's value. Every other tree, complex mode, a letter or parameter with an imaginary part
// other than +0, a letter outside [1e-300, 1e300] in size and a parameter outside its piece's
// bounds (where the pieces need the kernels' limit checks) take the walk. Constants may carry
// -0 as their imaginary parts, as the parser's negated constants do ("-3+x").
//
// The value, definedness, jump flag and quotients' watched signs are bit for bit what
// Evaluate (formula/Evaluator.h) gives. The root node takes the value and the zero imaginary
// part with the walk's sign; the other nodes keep the values of their last walk, so a caller
// that reads an inner node's value after evaluating walks the tree (Evaluate).
//
// Whoever samples a tree many times keeps its SampleProgram beside the tree for as long as the
// tree stays as it is (a computation for its run, an owner of the tree until it replaces or
// changes it): the program borrows the tree and copies its constants.
#include <array>
#include <cstdint>

#include "base/Complex.h"
#include "formula/ExprNode.h"

class FormulaEngine;

class SampleProgram {
public:
    SampleProgram() = default;
    // The program of the tree (which may be empty).
    explicit SampleProgram(ExprNode* tree);

    ExprNode* Tree() const { return tree_; }
    // Whether samples in real mode run the pieces rather than the walk.
    bool HasPieces() const { return count_ > 0; }

    // Evaluate(w, Tree()) in the sense above: true where defined, the value in Tree()->value.
    bool Evaluate(FormulaEngine& w) const;

private:
    static constexpr int kMaxPieces = 9; // a polynomial run of eight sums

    // A piece with its operation (kind and exponent) and its constant or factor, and whether
    // the sum that takes it subtracts (unused for the first piece). A piece with a parameter
    // takes its factor (or its value) from the parameter's slot, times the constant where
    // scaled.
    struct Piece {
        Real constant = 0;
        std::uint8_t op = 0;
        bool subtracted = false;
        std::uint8_t form = 0; // FactorForm: constant, parameter, constant times parameter
        std::uint8_t slot = 0; // the parameter's variable slot
    };
    // A parameter's slot and the bound its value must keep for the pieces to hold.
    struct ParameterCheck {
        std::uint8_t slot = 0;
        std::int16_t limit = 0;
    };

    void AddParameter(unsigned slot, int limit);
    bool ParametersInRange(const FormulaEngine& w) const;
    [[gnu::noinline]] bool EvaluateWithParameters(FormulaEngine& w, Real x) const;
    template <bool WithParameters>
    Real Sum(const FormulaEngine& w, Real x) const;
    template <bool WithParameters>
    static Real PieceAt(const Piece& p, const FormulaEngine& w, Real x);

    ExprNode* tree_ = nullptr;
    unsigned slot_ = 0;              // the letter's variable slot
    int count_ = 0;                  // pieces; 0 where samples take the walk
    bool negativeImaginary_ = false; // the root's imaginary part is -0 (constants' -0 parts)
    std::array<Piece, kMaxPieces> pieces_{};
    int parameterCount_ = 0;
    std::array<ParameterCheck, kMaxPieces> parameters_{};
};
