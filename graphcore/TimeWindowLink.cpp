/*
 * Keeps the registered hooks in a function-local static; they are null until a class is
 * registered.
 */
#include "graphcore/TimeWindowLink.h"

namespace {

TimeWindowClass& Registered() {
    static TimeWindowClass timeClass{};
    return timeClass;
}

} // namespace

void RegisterTimeWindowClass(const TimeWindowClass& timeClass) {
    Registered() = timeClass;
}

const TimeWindowClass& TimeWindowClassOf() {
    return Registered();
}
