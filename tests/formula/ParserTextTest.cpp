// The text passes of the parser: what they make of a formula text before it is cut into
// tokens.
#include "formula/ParserText.h"
#include "formula/FormulaErrors.h"
#include "tests/formula/ParserTestUtil.h"

namespace {

struct RewriteCase {
    const char* text;
    const char* rewritten; // Readable() of the text after all text passes
};

class ParserTextTest : public ParserFixture {
protected:
    void ExpectRewrites(std::initializer_list<RewriteCase> cases) {
        for (const RewriteCase& c : cases) {
            // The passes leave their result in the engine's work text and return 0 on success.
            EXPECT_EQ(RunTextPasses(w, c.text), 0) << "text: " << c.text;
            EXPECT_EQ(Readable(w.parser.work), c.rewritten) << "text: " << c.text;
        }
    }
};

TEST_F(ParserTextTest, BlanksCaseAndBrackets) {
    ExpectRewrites({
        {" x + 1 ", "X+1"},
        {"[x}+{y]", "(X)+(Y)"},
        {"x\xB2+1", "X^2+1"},
        {"x\xFD+1", "X^2+1"},
    });
    // The numbers of opening and closing brackets agree here, so only their order gives the error.
    std::string text = "]x[";
    EXPECT_EQ(NormaliseBrackets(text), kErrBrackets);
}

// A "*" is put in after a letter, not after a digit: 2x3y stays 2X3Y. ABS, LOG and ARG switch to
// another code when they have a second argument, and only commas at their own bracket level count,
// so abs(max(x,y)) keeps the plain ABS.
TEST_F(ParserTextTest, KeywordRuns) {
    ExpectRewrites({
        {"xsin(x)", "X*{sin}(X)"},
        {"sinx", "S*I*N*X"},
        {"pix", "P*I*X"},
        {"xpi", "X*{pi}"},
        {"arctanx", "A*R*C*T*A*N*X"},
        {"sinh(x)+argtanh(x)", "{sinh}(X)+{argtanh}(X)"},
        {"2x3y", "2X3Y"},
        {"joinx(x|0,1)", "{joinX}(X|0,1)"},
        {"joina(1)", "{joinA}(1)"},
        {"abs(x)", "{abs}(X)"},
        {"abs((x),y)", "{absn}((X),Y)"},
        {"abs(max(x,y))", "{abs}({max}(X,Y))"},
        {"log(2,x)", "{logb}(2,X)"},
        {"arg(x)", "A*R*G(X)"},
        {"arg(x,y)", "{arg2}(X,Y)"},
        {"re(x)", "R*E(X)"},
    });
    UseComplexMode();
    ExpectRewrites({{"arg(x)", "{arg}(X)"}, {"re(x)+cis(y)", "{re}(X)+{cis}(Y)"}});
}

// SUM and PROD turn into infix form, with term, bounds and the function itself standing as
// operators between bracketed parts. The outer brackets keep a following +1 out of the loop. CHI
// brackets each argument, so that a sum in it survives the subtraction.
TEST_F(ParserTextTest, SumProdAndChi) {
    ExpectRewrites({
        {"sum(x^i,i,1,5)", "((X^I{term}I){sum}(1{bounds}5))"},
        {"prod(k,k,a,b)+1", "((K{term}K){prod}(A{bounds}B))+1"},
        {"sum(max(i,1),i,1,5)", "(({max}(I,1){term}I){sum}(1{bounds}5))"},
        {"chi(0,1,x)", "{hvs}((X)-(0))*{hvs}((1)-(X))"},
        {"chi(a,b,(x))", "{hvs}(((X))-(A))*{hvs}((B)-((X)))"},
    });
}

// A minus is a sign at the start and after an opening bracket, an operator or a comma. After an
// operand or a closing bracket it subtracts.
TEST_F(ParserTextTest, UnaryMinus) {
    ExpectRewrites({
        {"-x*-y", "{neg}X*{neg}Y"},
        {"(-x)", "({neg}X)"},
        {"2--3", "2-{neg}3"},
        {"x^-2", "X^{neg}2"},
        {"max(-1,-2)", "{max}({neg}1,{neg}2)"},
        {"x-y", "X-Y"},
        {"(x)-y", "(X)-Y"},
    });
}

} // namespace
