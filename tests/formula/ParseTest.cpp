// Formula texts and the trees the parser builds from them (simplification off).
#include <string>

#include "formula/FormulaErrors.h"
#include "formula/Parser.h"
#include "formula/ParserText.h"
#include "tests/formula/ParserTestUtil.h"

namespace {

struct TreeCase {
    const char* text;
    const char* tree;
};

struct ErrorCase {
    const char* text;
    std::uint16_t code;
};

class ParseTest : public ParserFixture {
protected:
    // Returns a failure as text too, so one table can hold trees and errors: abs(,x) is expected
    // as "error 1".
    std::string TreeOf(std::string_view text) {
        ParseResult r = Parse(w, text);
        if (r.code != 0)
            return "error " + std::to_string(r.code);
        return Prefix(r.tree.get());
    }
    void ExpectTrees(std::initializer_list<TreeCase> cases) {
        for (const TreeCase& c : cases)
            EXPECT_EQ(TreeOf(c.text), c.tree) << "text: " << c.text;
    }
    void ExpectErrors(std::initializer_list<ErrorCase> cases) {
        for (const ErrorCase& c : cases) {
            ParseResult r = Parse(w, c.text);
            EXPECT_EQ(r.code, c.code) << "text: " << c.text;
            // A failed parse must not hand out a partial tree.
            EXPECT_EQ(r.tree, nullptr) << "text: " << c.text;
        }
    }
};

// A keyword is found only at the end of a run of letters: xpi is X times pi, but pix is P*I*X. A
// function name also needs its bracket directly behind the run, so sinx falls apart into letters.
// The three bracket kinds are interchangeable, even within one pair. Powers group from the right,
// differences and quotients from the left. In 2max(3)+1 the 2 becomes the first operand, and the
// second one takes in the whole 3+1.
TEST_F(ParseTest, LettersKeywordsAndPrecedence) {
    ExpectTrees({
        {"xsin(x)", "(* X (sin X))"},
        {"sinx", "(* (* (* S I) N) X)"},
        {"sin x", "(* (* (* S I) N) X)"},
        {"pix", "(* (* P I) X)"},
        {"xpi", "(* X 3.14159)"},
        {"atn(x)+arctan(x)", "(+ (arctan X) (arctan X))"},
        {"power(2,x)", "(pow 2 X)"},
        {"conj(z)", "(conj Z)"},
        {"(5)", "5"},
        {"((x))", "X"},
        {"[x+1)", "(+ X 1)"},
        {"{a*[b+c]}", "(* A (+ B C))"},
        {"sin(x)^2", "(^ (sin X) 2)"},
        {"-x^2", "(* -1 (^ X 2))"},
        {"2^x^3", "(^ 2 (^ X 3))"},
        {"2^-x", "(^ 2 (* -1 X))"},
        {"2^-x^3", "(^ 2 (* -1 (^ X 3)))"},
        {"a-b-c", "(- (- A B) C)"},
        {"a/b*c", "(* (/ A B) C)"},
        {"a+b*c^d", "(+ A (* B (^ C D)))"},
        {"@+w", "(+ @ W)"},
        {"2max(3)+1", "(max 2 (+ 3 1))"},
    });
}

// The inserted product binds like a written one: 2x^2 squares only X, and x-(y)(z) multiplies
// before it subtracts.
TEST_F(ParseTest, ImplicitMultiplication) {
    ExpectTrees({
        {"2x", "(* 2 X)"},
        {"x2", "(* X 2)"},
        {"x(x+1)", "(* X (+ X 1))"},
        {"2(x)", "(* 2 X)"},
        {"(x)(y)", "(* X Y)"},
        {"(x)y", "(* X Y)"},
        {"2sin(x)", "(* 2 (sin X))"},
        {"2pi", "(* 2 3.14159)"},
        {"2x^2", "(* 2 (^ X 2))"},
        {"x-(y)(z)", "(- X (* Y Z))"},
        {"x-y", "(- X Y)"},
    });
}

// A minus sign becomes a factor -1, except before a number, where it goes into the constant: --3
// is 3. In 2--3 the first minus subtracts and the second is a sign. A second decimal point ends
// the number without an error, so 1.2.3 reads as 1.2, and a lone point reads as 0.
TEST_F(ParseTest, UnaryMinusNumbersAndConstants) {
    ExpectTrees({
        {"-x", "(* -1 X)"},
        {"2*-x", "(* 2 (* -1 X))"},
        {"--x", "(* -1 (* -1 X))"},
        {"2--3", "(- 2 -3)"},
        {"-3", "-3"},
        {"--3", "3"},
        {"1.2.3", "1.2"},
        {".", "0"},
        {".5+5.", "(+ 0.5 5)"},
        {"phi", "1.61803"},
        {"pinf", "1.73927e+18"},
        {"ninf", "-1.73927e+18"},
        {"deg", "0.0174533"},
    });
    // Prefix prints six digits only, so the exact constant is compared here. It is pi rounded to
    // double, and the wider Real value of pi must not match it.
    ParseResult pi = Parse(w, "pi");
    ASSERT_EQ(pi.code, 0);
    EXPECT_EQ(pi.tree->value.re, static_cast<Real>(3.141592653589793));
    EXPECT_NE(pi.tree->value.re, std::numbers::pi_v<Real>);
}

// Further arguments nest to the left: max(a,b,c) is the max of max(a,b) and c. The base of a
// logarithm and the degree of a root come first, and 2root(x) takes its degree from the number in
// front. Functions such as arcsec have no node of their own but become arccos of 1/x.
TEST_F(ParseTest, FunctionsWithSeveralArguments) {
    ExpectTrees({
        {"abs(x)", "(abs X)"},
        {"abs(x,y)", "(absn X Y)"},
        {"abs(x,y,z)", "(absn (absn X Y) Z)"},
        {"log(x)", "(log X)"},
        {"log(2,x)", "(/ (ln X) (ln 2))"},
        {"lg(2,x)", "(/ (ln X) (ln 2))"},
        {"arg(x,y)", "(arg2 X Y)"},
        {"arg(x)", "(* (* (* A R) G) X)"},
        {"max(a,b,c)", "(max (max A B) C)"},
        {"min(a,max(b,c))", "(min A (max B C))"},
        {"root(3,x)", "(root 3 X)"},
        {"2root(x)", "(root 2 X)"},
        {"gcd(12,18)+mod(7,3)", "(+ (gcd 12 18) (mod 7 3))"},
        {"ifpos(x|1,2)", "(ifpos X 1 2)"},
        {"arcsec(x)+arccsc(x)", "(+ (arccos (/ 1 X)) (arcsin (/ 1 X)))"},
        {"argsech(x)*argcsch(x)", "(* (argcosh (/ 1 X)) (argsinh (/ 1 X)))"},
        {"abs(,x)", "error 1"},
    });
}

// In real mode RE, IM, CIS and ARG with one argument fall apart into letters. ARG with two
// arguments is a function in both modes.
TEST_F(ParseTest, RealAndComplexModeKeywords) {
    ExpectTrees({
        {"re(x)", "(* (* R E) X)"},
        {"im(x)", "(* (* I M) X)"},
        {"cis(x)", "(* (* (* C I) S) X)"},
        {"arg(z)", "(* (* (* A R) G) Z)"},
    });
    // Rebuilds the keyword table as well, so the real-mode cases have to run before this call.
    UseComplexMode();
    ExpectTrees({
        {"re(x)", "(re X)"},
        {"im(x)", "(im X)"},
        {"cis(x)", "(cis X)"},
        {"arg(z)", "(arg Z)"},
        {"arg(x,y)", "(arg2 X Y)"},
        {"conj(z)", "(conj Z)"},
    });
}

// A factorial takes just the operand directly before it, so 2x! is 2 times x!, and it binds
// tighter than a power: x!^2 squares the factorial.
TEST_F(ParseTest, Factorials) {
    ExpectTrees({
        {"3!", "(fact 3)"},
        {"(x+1)!", "(fact (+ X 1))"},
        {"2x!", "(* 2 (fact X))"},
        {"n!+1", "(+ (fact N) 1)"},
        {"((x))!", "(fact X)"},
        {"x!^2", "(^ (fact X) 2)"},
    });
    // FACT goes directly before the bracket group, so a function in front of it, or a second
    // factorial, leaves a function that is not followed by its bracket.
    ExpectErrors({{"sin(x)!", kErrContradictory},
                  {"x!!", kErrContradictory},
                  {"!3", kErrUnclear},
                  {"!", kErrUnclear}});
}

// The four arguments become two pairs: term holds the summand and its index letter, bounds holds
// the first and last index.
TEST_F(ParseTest, SumAndProduct) {
    ExpectTrees({
        {"sum(x^i,i,1,5)", "(sum (term (^ X I) I) (bounds 1 5))"},
        {"prod(k,k,1,n)", "(prod (term K K) (bounds 1 N))"},
        {"sum(prod(i,i,1,k),k,1,3)", "(sum (term (prod (term I I) (bounds 1 K)) K) (bounds 1 3))"},
        {"2sum(i,i,0,2)+1", "(+ (* 2 (sum (term I I) (bounds 0 2))) 1)"},
    });
    // The index must be one letter: ii is unclear, while @ and a digit are out of bounds. A PROD
    // inside a SUM parses above, but a SUM inside a SUM is rejected.
    ExpectErrors({
        {"sum(x^i,ii,1,5)", kErrUnclear},
        {"sum(sum(i,i,1,2),j,1,3)", kErrUnclear},
        {"sum(x,i,1)", kErrUnclear},
        {"sum(x)", kErrUnclear},
        {"sum+x", kErrUnclear},
        {"sum(x,i,1,2", kErrBrackets},
        {"sum(i,@,1,3)", kErrOutOfBounds},
        {"sum(i,1,1,3)", kErrOutOfBounds},
    });
}

// chi(a,b,x) is rewritten as hvs(x-a)*hvs(b-x). The third argument is copied into both factors, so
// a nested CHI doubles: the last case ends up with six hvs nodes.
TEST_F(ParseTest, Chi) {
    ExpectTrees({
        {"chi(0,1,x)", "(* (hvs (- X 0)) (hvs (- 1 X)))"},
        {"chi(a,b,(x+1))*2", "(* (* (hvs (- (+ X 1) A)) (hvs (- B (+ X 1)))) 2)"},
        {"chi(0,1,chi(0,2,x))", "(* (hvs (- (* (hvs (- X 0)) (hvs (- 2 X))) 0)) "
                                "(hvs (- 1 (* (hvs (- X 0)) (hvs (- 2 X))))))"},
    });
    ExpectErrors({{"chi(0,1)", kErrUnclear}, {"chi 0", kErrUnclear}, {"chi(0,1,x", kErrBrackets}});
}

// Each piece "formula|break" becomes one join node with the formula on the left, the break value
// as third link and the remaining pieces on the right. Outside a join, | stays an ordinary
// operator node.
TEST_F(ParseTest, Joins) {
    ExpectTrees({
        {"joinx(x+1|0,1-xx|2,-1)", "(joinX (+ X 1) 0 (joinX (- 1 (* X X)) 2 -1))"},
        {"joina(1|a,2)", "(joinA 1 A 2)"},
        {"joinz(x|0,y)", "(joinZ X 0 Y)"},
        {"x|1", "(| X 1)"},
    });
    ParseResult r = Parse(w, "joinx(x|0,-x)");
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.tree->code, kJoin);
    // All joins share the code kJoin, and ref holds the letter: X is 24 places after '@'.
    EXPECT_EQ(r.tree->ref, 24u);
}

// The node keeps the count as typed, 2.4, and ref holds the whole number 2. The count must be a
// plain positive constant: 1+1 is refused because it is still a sum when the check runs.
// 3000000000 lies beyond the range of a signed 32-bit integer.
TEST_F(ParseTest, IterCountIsChecked) {
    ParseResult r = Parse(w, "iter(2.4,x^2)");
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(Prefix(r.tree.get()), "(iter 2.4 (^ X 2))");
    EXPECT_EQ(r.tree->ref, 2u);
    ExpectErrors({{"iter(0,x^2)", kErrOutOfBounds},
                  {"iter(a,x^2)", kErrOutOfBounds},
                  {"iter(-2,x)", kErrOutOfBounds},
                  {"iter(1+1,x)", kErrOutOfBounds},
                  {"iter(3000000000,x)", kErrOutOfBounds}});
}

TEST_F(ParseTest, SquareSign) {
    // "²" as typed and byte 253 as stored formulas hold it.
    ExpectTrees({{"x\xB2+1", "(+ (^ X 2) 1)"},
                 {"(x+1)\xB2", "(^ (+ X 1) 2)"},
                 {"x\xFD+1", "(+ (^ X 2) 1)"},
                 {"2x\xFD", "(* 2 (^ X 2))"}});
}

// Blanks are dropped first, so a text of blanks counts as empty, whereas a tab is an unknown
// character. The square sign is known as a single byte only, so its UTF-8 pair C2 B2 is refused.
TEST_F(ParseTest, MalformedTexts) {
    ExpectErrors({
        {"", kErrNothingToDo},          {"   ", kErrNothingToDo},
        {")x(", kErrBrackets},          {"(x", kErrBrackets},
        {"x)", kErrBrackets},           {"root(2,x,y)", kErrTooManyArgs},
        {"sin(x,y)", kErrUnclear},      {"(x,y)", kErrUnclear},
        {"2(x,y)", kErrUnclear},        {"x,y", kErrUnclear},
        {"root(x)", kErrContradictory}, {"x+", kErrContradictory},
        {"*x", kErrContradictory},      {"()", kErrContradictory},
        {"sin", kErrContradictory},     {"sin+x", kErrContradictory},
        {"x y\t", kErrUnclear},         {"x;y", kErrUnclear},
        {"x\xE4", kErrUnclear},         {"x\xFE", kErrUnclear},
        {"x\xC2\xB2", kErrUnclear},     {"x\x01", kErrUnclear},
    });
}

TEST_F(ParseTest, TextIsCutAtZeroByte) {
    // The explicit length 11 carries the zero byte and the text behind it into Parse; without it
    // the view would end at the zero by itself.
    EXPECT_EQ(TreeOf(std::string_view("x+1\0garbage", 11)), "(+ X 1)");
    EXPECT_EQ(Parse(w, std::string_view("\0x", 2)).code, kErrNothingToDo);
}

TEST_F(ParseTest, LengthLimits) {
    // 49 characters is the longest number accepted, and a decimal point counts as one of them.
    std::string number(49, '1');
    EXPECT_EQ(Parse(w, number).code, 0);
    EXPECT_EQ(Parse(w, number + "1").code, kErrOutOfBounds);
    EXPECT_EQ(Parse(w, number + ".").code, kErrOutOfBounds);

    std::string sum = "1";
    // Stops at the longest such sum that still fits, so that one more "+1" crosses the limit.
    while (sum.size() + 2 <= kMaxFormulaLength)
        sum += "+1";
    EXPECT_EQ(Parse(w, sum).code, 0);
    EXPECT_EQ(Parse(w, sum + "+1").code, kErrOutOfBounds);

    // Each letter of a run gets its "*": 2600 letters make 5199 characters.
    EXPECT_EQ(Parse(w, std::string(2500, 'x')).code, 0);
    // The limit also holds for the rewritten text: 2500 letters grow to 4999 characters and still
    // fit.
    EXPECT_EQ(Parse(w, std::string(2600, 'x')).code, kErrOutOfBounds);
}

TEST_F(ParseTest, ChiTailLimit) {
    // From the CHI call on, the rewritten text may hold 399 characters; chi(0,1,x) becomes
    // the 21 characters HVS((X)-(0))*HVS((1)-(X)).
    std::string tail;
    // 189 times "+1" is 378 characters, and with the 21 of the rewritten CHI that makes exactly
    // 399.
    for (int i = 0; i < 189; ++i)
        tail += "+1";
    EXPECT_EQ(Parse(w, "chi(0,1,x)" + tail).code, 0);
    EXPECT_EQ(Parse(w, "chi(0,1,x)" + tail + "+1").code, kErrOutOfBounds);
    // Text in front of the CHI call does not count: here 758 characters precede it.
    EXPECT_EQ(Parse(w, "1" + tail + tail + "+chi(0,1,x)").code, 0);
}

} // namespace
