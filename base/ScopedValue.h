#pragma once
// A variable that holds a value for as long as the scope lives: the scope sets it and gives it
// back the value it had, however the work inside ends (return, the abort key, an exception), so
// that no reader finds it left set after a long loop.
#include <utility>

template <class T>
class ScopedValue {
public:
    // Keeps the variable's value and gives it back at the end.
    explicit ScopedValue(T& variable) : variable_(variable), saved_(variable) {}
    // Sets the variable to value until the end.
    ScopedValue(T& variable, T value)
        : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T saved_;
};
