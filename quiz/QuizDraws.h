#pragma once
// The random draws of the quiz's function generators, from the program's generator.
#include "base/Random.h"

class QuizDraws {
public:
    explicit QuizDraws(RandomGenerator& generator) : generator_(generator) {}

    // 0 .. k - 1: the generator's next value modulo k.
    int operator()(int k) { return generator_.Next() % k; }
    // True with probability 1/k.
    bool OneIn(int k) { return (*this)(k) == 0; }
    // The value, negated with probability 1/2.
    int MaybeNegated(int value) { return OneIn(2) ? -value : value; }
    // 0 .. 3, negated with probability 1/2.
    int SmallSigned() { return MaybeNegated((*this)(4)); }

private:
    RandomGenerator& generator_;
};
