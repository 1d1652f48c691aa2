#pragma once
// The second baseline of the formula bench: the muparser library, a formula parser of its own
// (Debian's libmuparser-dev), which turns an expression into its bytecode of doubles once and
// then evaluates it sample by sample (Eval) or over arrays of samples (its bulk Eval).
//
// Its expressions are written in its own syntax (explicit products, _pi). It has no complex
// numbers: a complex formula is given as the real expressions of its real and imaginary parts
// in x and y (z = x + iy), as one expression list that one run of the code evaluates.
//
// Two things the library does that a bench must know. Its bulk Eval parses the expression anew
// on every call, a fixed cost per call that grows with the expression's length, so long arrays
// are its fair use. And the Debian build spreads a bulk call over OpenMP threads, whose time a
// bench that takes this thread's processor time would not see: MuparserOnOneThread() keeps the
// calls on the calling thread.
#include <dlfcn.h>
#include <muParser.h>

#include <complex>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// Lets OpenMP teams started from this thread have one thread, where muparser brought the
// OpenMP runtime along; whether its bulk calls then run on this thread alone.
inline bool MuparserOnOneThread() {
    const auto setThreads =
        reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
    const auto maxThreads = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "omp_get_max_threads"));
    if (setThreads == nullptr || maxThreads == nullptr)
        return setThreads == nullptr && maxThreads == nullptr; // no OpenMP runtime: one thread
    setThreads(1);
    return maxThreads() == 1;
}

// A formula in muparser's syntax: one real expression in x, or the real and imaginary parts of
// a complex formula of z as expressions in x and y.
struct MuparserForm {
    const char* real;
    const char* imag = nullptr;
};

namespace muparser_detail {

// The parser with its expression set, or the process ends with muparser's message: a bench
// that cannot set up its baseline has nothing to report.
inline void SetExpression(mu::Parser& parser, const std::string& expression) {
    try {
        parser.SetExpr(expression);
        int results = 0;
        parser.Eval(results); // parses, and binds the variables defined so far
    } catch (const mu::ParserError& e) {
        std::fprintf(stderr, "muparser: %s in \"%s\"\n", e.GetMsg().c_str(), expression.c_str());
        std::abort();
    }
}

} // namespace muparser_detail

// The form evaluated one sample at a time, in double (a real form) or std::complex<double> (a
// complex one).
template <typename T>
class MuparserSamples {
public:
    explicit MuparserSamples(const MuparserForm& form) {
        parser_.DefineVar("x", &x_);
        parser_.DefineVar("y", &y_);
        if constexpr (kComplex)
            muparser_detail::SetExpression(parser_, std::string(form.real) + ", " + form.imag);
        else
            muparser_detail::SetExpression(parser_, form.real);
    }
    MuparserSamples(const MuparserSamples&) = delete; // the parser holds the variables' addresses
    MuparserSamples& operator=(const MuparserSamples&) = delete;

    T At(T v) {
        if constexpr (kComplex) {
            x_ = v.real();
            y_ = v.imag();
            int results = 0;
            const double* parts = parser_.Eval(results);
            return {parts[0], parts[1]};
        } else {
            x_ = v;
            return parser_.Eval();
        }
    }

private:
    static constexpr bool kComplex = !std::is_same_v<T, double>;
    mu::Parser parser_;
    double x_ = 0;
    double y_ = 0;
};

// The form evaluated over a fixed array of samples by one bulk call. The bulk Eval keeps one
// value a sample, the list's last: of a complex form the imaginary part, and the list assigns
// the real part to an array variable beside it.
template <typename T>
class MuparserBulk {
public:
    explicit MuparserBulk(const MuparserForm& form, std::span<const T> samples)
        : x_(samples.size()), y_(samples.size()), real_(samples.size()), last_(samples.size()) {
        for (std::size_t k = 0; k < samples.size(); ++k) {
            x_[k] = std::real(samples[k]);
            y_[k] = std::imag(samples[k]);
        }
        parser_.DefineVar("x", x_.data());
        parser_.DefineVar("y", y_.data());
        parser_.DefineVar("re", real_.data());
        if constexpr (kComplex)
            muparser_detail::SetExpression(parser_,
                                           std::string("re = ") + form.real + ", " + form.imag);
        else
            muparser_detail::SetExpression(parser_, form.real);
    }
    MuparserBulk(const MuparserBulk&) = delete;
    MuparserBulk& operator=(const MuparserBulk&) = delete;

    // Evaluates the form at every sample.
    void Run() { parser_.Eval(last_.data(), static_cast<int>(last_.size())); }

    // The value at sample k of the last run.
    T At(std::size_t k) const {
        if constexpr (kComplex)
            return {real_[k], last_[k]};
        else
            return last_[k];
    }
    const double* Values() const { return last_.data(); }
    int Size() const { return static_cast<int>(last_.size()); }

private:
    static constexpr bool kComplex = !std::is_same_v<T, double>;
    mu::Parser parser_;
    std::vector<double> x_, y_, real_, last_;
};
