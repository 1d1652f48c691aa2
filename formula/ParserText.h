#pragma once
// The text passes of the formula parser: they rewrite the upper-cased formula text before it
// is cut into tokens. Each returns 0 or an error code (formula/FormulaErrors.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class FormulaEngine;

// The longest text the passes work on, the longest text from a CHI call to the end of the
// formula after its rewrite, and the longest number.
inline constexpr std::size_t kMaxFormulaLength = 4999;
inline constexpr std::size_t kMaxChiTail = 399;
inline constexpr std::size_t kMaxNumberLength = 49;

// The square sign as typed ("²" in Windows-1252) and as stored formulas may hold it (253).
inline constexpr char kSquareSign = '\xB2';
inline constexpr char kStoredSquareSign = '\xFD';

// Copies the text up to its first zero byte, removes every blank and upper-cases a..z.
// 9 for an empty text, 17 when it is longer than kMaxFormulaLength.
std::uint16_t PrepareText(std::string_view text, std::string& out);
// Square and curly brackets become round ones; 108 when the brackets do not pair.
std::uint16_t NormaliseBrackets(std::string& text);
// Either square sign becomes "^2"; any other byte from 128 up is no formula character (1).
std::uint16_t ExpandSquareSign(std::string& text);
// Keywords become their code bytes, a join "JOINx" the byte 180 and the letter index;
// a run of letters that is no keyword is read as a product of single letters.
std::uint16_t CodeKeywords(const FormulaEngine& w, std::string& text);
// key(f,i,a,b) becomes ((f 220 i) key (a 221 b)) for the code byte key (SUM or PROD).
std::uint16_t RewriteSumProd(std::string& text, char key);
// CHI(a,b,x) becomes HVS((x)-(a))*HVS((b)-(x)).
std::uint16_t ExpandChi(std::string& text);
// A "-" that starts an operand becomes the unary minus byte 146.
void MarkUnaryMinus(const FormulaEngine& w, std::string& text);

// All text passes in order; the result is left in w.parser.work.
std::uint16_t RunTextPasses(FormulaEngine& w, std::string_view text);
