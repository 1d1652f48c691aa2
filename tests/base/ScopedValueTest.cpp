#include <gtest/gtest.h>

#include <stdexcept>

#include "base/ScopedValue.h"

namespace {

// The variable holds the scope's value inside it, and the value it had before once the scope
// has ended: nested scopes each give back their own, and so does a scope an exception leaves.
TEST(ScopedValue, GivesBackTheValueItFoundHoweverTheScopeEnds) {
    int follow = 0;
    {
        const ScopedValue<int> outer(follow, 1);
        EXPECT_EQ(follow, 1);
        {
            const ScopedValue<int> inner(follow, 0);
            EXPECT_EQ(follow, 0);
        }
        EXPECT_EQ(follow, 1) << "the inner scope gives back the outer one's value";
    }
    EXPECT_EQ(follow, 0);

    EXPECT_THROW(
        {
            const ScopedValue<int> during(follow, 2);
            throw std::runtime_error("stopped");
        },
        std::runtime_error);
    EXPECT_EQ(follow, 0);

    {
        const ScopedValue<int> kept(follow);
        follow = 5; // changed inside, as a widened tolerance is
    }
    EXPECT_EQ(follow, 0);
}

} // namespace
