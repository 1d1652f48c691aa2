#pragma once
// The registers of the batch programs (formula/EvaluatorBatch.h, EvaluatorComplexBatch.h): a
// lane of values and a lane of definedness per register, one entry per sample, and the lanes a
// step reads and writes.
#include <array>
#include <cstddef>
#include <span>
#include <vector>

inline constexpr int kBatchSamples = 64;

// An operand of a step: a register, or the constant where reg is -1 (absent children are 0).
template <typename Value>
struct BatchOperand {
    int reg = -1;
    Value constant{};
};

// The lanes of one step: its operands (a constant stands in every sample and is defined) and
// the register it writes.
template <typename Value>
struct StepLanes {
    const Value* l;
    const Value* r;
    const bool* lok;
    const bool* rok;
    Value lc;
    Value rc;
    Value* v;
    bool* ok;

    const Value& L(int j) const { return l != nullptr ? l[j] : lc; }
    const Value& R(int j) const { return r != nullptr ? r[j] : rc; }
};

template <typename Value>
class BatchRegisters {
public:
    using Lane = std::array<Value, kBatchSamples>;
    using Flags = std::array<bool, kBatchSamples>;

    // A new register; its number.
    int Add() {
        values_.emplace_back();
        defined_.emplace_back();
        return static_cast<int>(values_.size()) - 1;
    }
    std::size_t Count() const { return values_.size(); }
    Lane& Values(int reg) { return values_[static_cast<std::size_t>(reg)]; }
    const Lane& Values(int reg) const { return values_[static_cast<std::size_t>(reg)]; }
    Flags& Defined(int reg) { return defined_[static_cast<std::size_t>(reg)]; }
    const Flags& Defined(int reg) const { return defined_[static_cast<std::size_t>(reg)]; }

    // Samples 0 .. count - 1 of the register as a batch's results: a sample that is not active
    // is not defined.
    void CopyOut(int reg, int count, std::span<const bool> active, Lane& value,
                 Flags& defined) const {
        const Lane& v = Values(reg);
        const Flags& ok = Defined(reg);
        for (int j = 0; j < count; ++j) {
            value[j] = v[j];
            defined[j] = ok[j] && active[j];
        }
    }

    StepLanes<Value> LanesOf(const BatchOperand<Value>& left, const BatchOperand<Value>& right,
                             int out) {
        return {OperandValues(left),   OperandValues(right), OperandDefined(left),
                OperandDefined(right), left.constant,        right.constant,
                Values(out).data(),    Defined(out).data()};
    }

private:
    static constexpr Flags kAllDefined = [] {
        Flags f{};
        f.fill(true);
        return f;
    }();

    const Value* OperandValues(const BatchOperand<Value>& o) const {
        return o.reg < 0 ? nullptr : Values(o.reg).data();
    }
    const bool* OperandDefined(const BatchOperand<Value>& o) const {
        return o.reg < 0 ? kAllDefined.data() : Defined(o.reg).data();
    }

    std::vector<Lane> values_;
    std::vector<Flags> defined_;
};
