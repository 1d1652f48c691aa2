// The equation dialog's OK: every field is read into the working copy in a fixed order, the
// first error is shown and the dialog stays open; when all fields are good the copy goes back
// into the entry and the caller learns what changed.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>

#include "base/NumberHelpers.h"
#include "framework/dialogs/DialogFields.h"
#include "framework/dialogs/IntegerText.h"
#include "framework/frame2d/FramePens.h"
#include "graphcore/EditExmpDlg.h"
#include "graphcore/EndMarks.h"
#include "graphcore/ItemTexts.h"
#include "graphcore/PlotWin.h"
#include "resources/Ids.h"

namespace {

// Threshold for three tests: whether a value has moved, whether an upper bound lies above its
// lower one, and whether field 35 of type 207 counts as positive.
constexpr Real kTiny = 1e-13L;
constexpr ErrorCode kErrEqualsMissing = 112; // "Gleichheitszeichen fehlt"
constexpr int kMaxDensity = 10000;
constexpr int kMaxMeshCount = 6000; // divisions, and the points of a whole mesh
constexpr int kMaxSumIndex = 32767;
constexpr int kMinSumIndex = -32765;
constexpr int kMinCurvePoints = 2;
constexpr int kMaxCurvePoints = 32000;
constexpr int kMaxPolynomialPointSize = 100;
constexpr int kMaxFieldRows = 100;
constexpr int kMaxArrowSize = 1000;
// Limits of the mark length as typed. The length is stored in tenths, so 0.1 to 40 becomes 1 to
// 400.
constexpr Real kMinFieldMark = 0.1L;
constexpr Real kMaxFieldMark = 40;
// Derived kinds whose last six reals are their own, not the dialog's.
constexpr std::array<std::int16_t, 3> kOwnLastReals{78, 79, 80};

bool Moved(Real before, Real after) {
    return std::fabs(after - before) > kTiny;
}

// A field's "count@mode" of a surface of revolution: the mode is kept when its units are 1 to
// 3 and its tens 0 or 1.
std::int32_t CutCylinderMode(std::string& text) {
    // "20@12" gives mode 12 (units 2, tens 1) and leaves "20" in the text. "20@4" and "20@21" give
    // mode 0, but their tail is cut off all the same.
    const std::size_t at = text.find('@');
    if (at == std::string::npos)
        return 0;
    const std::int32_t mode = ParseLeadingInt(std::string_view(text).substr(at + 1));
    text.resize(at);
    const bool valid = mode % 10 >= 1 && mode % 10 <= 3 && mode / 10 >= 0 && mode / 10 <= 1;
    return valid ? mode : 0;
}

// Number fields report the last field that failed.
auto KeepLast(ErrorCode& code) {
    // The lambda keeps a reference to the caller's code, so that variable must outlive it. A later
    // success does not clear an earlier error, which lets the remaining fields be read without
    // losing the failure.
    return [&code](ErrorCode e) {
        if (e != kErrNone)
            code = e;
    };
}

bool InRange(std::int64_t v, std::int64_t low, std::int64_t high) {
    return v >= low && v <= high;
}

} // namespace

void TEditExmpDlg::RaiseIfMoved(Real before, Real after, std::uint32_t bits) {
    if (Moved(before, after))
        Raise(bits);
}

bool TEditExmpDlg::CanClose() {
    // Without its entry there is nothing to check or write back, so the base dialog decides alone.
    if (!window_.HasEntry(entry_))
        return TDlg::CanClose();
    // Every OK starts from the entry again: what a refused OK already took must still count as
    // a change now.
    ResetWorkingCopy();
    bits_ = 0;
    rangeMoved_ = false;
    // Must precede the reading steps: ReadFormulas and the range fields ask Box(), which answers
    // from the states gathered here.
    TakeColoursAndBoxes();
    // The order matters. ReadRanges sets rangeMoved_, which ReadOptions needs later, and a step
    // that fails keeps the following ones from running. Up to this point the entry itself has not
    // been written.
    for (ErrorCode (TEditExmpDlg::*step)() :
         {&TEditExmpDlg::ReadFormulas, &TEditExmpDlg::ReadRanges, &TEditExmpDlg::ReadIntegers}) {
        if (const ErrorCode code = (this->*step)(); code != kErrNone) {
            window_.ShowError(code);
            return false;
        }
    }
    ReadOptions();
    ReadRadios();
    CompareColours();
    ApplyDerivedSettings();
    // Raised on each good OK while box 5 is on, not just when it was switched on. It stands before
    // the next test, so it also makes the entry visible.
    if (type_ == 205 && work_.polynomial)
        Raise(kChangeEndPoints);
    if (bits_ != 0)
        work_.visible = 1;
    // Written after all the checks have passed, so a refused OK leaves the caller's variable as it
    // was.
    if (changes_)
        *changes_ = bits_;
    if (type_ == 307)
        work_.paramOption = 1;
    // Comes after CompareColours, which needs the entry's old colours and widths to find a change.
    StoreItem();
    if (colourOpened_)
        window_.CloseColourWindow();
    return TDlg::CanClose();
}

void TEditExmpDlg::TakeColoursAndBoxes() {
    const auto& slots = window_.ColourSlots;
    work_.surfaceColour = static_cast<std::uint16_t>(slots[6]);
    work_.surfaceColour2 = static_cast<std::uint16_t>(slots[7]);
    work_.pen.colourIndex = slots[8];
    // Other types keep different things in typeSetting, such as the size from field 35 for type
    // 218, so slot 9 may be taken for these two only.
    if (IsType({210, 211}))
        work_.typeSetting = slots[9];
    // A box the type does not have counts as off. The array is indexed by the box number itself,
    // so element 0 stays unused.
    for (int k = 1; k <= kMaxButtonNumber; ++k)
        boxes_[static_cast<std::size_t>(k)] =
            controls_.HasCheck(k) && IsChecked(*this, kIdxEquaBase + k);
    // Settled before the formulas because ReadFormulas skips field 14 of types 204, 210 and 310
    // while box 2 is off. Text 3 then keeps what the entry had.
    if (IsType({202, 204, 210, 310})) {
        const std::uint8_t on = Box(2) ? 1 : 0;
        if (on != work_.restricted)
            Raise(kChangeDrawing);
        work_.restricted = on;
    }
    // Done here and not in ReadFormulas because that skips these fields for a derived entry, while
    // StoreItem writes text 3 of type 215 even then.
    if (type_ == 215) {
        // The value list is read as numbers, not as a formula.
        const std::string values = FieldText(14);
        if (values != work_.texts[3])
            Raise(kChangeDrawing);
        work_.texts[3] = values;
    }
}

// ---- formulas ----

ErrorCode TEditExmpDlg::ReadFormula(int k, int text) {
    const std::string s = FieldText(k);
    const ParseResult parsed = window_.Parse(s);
    if (parsed.code != 0)
        return static_cast<ErrorCode>(parsed.code);
    // The running index must be a single node with a letter code and no children. Anything that
    // parses to a larger tree is refused, although it is a valid formula.
    if (type_ == 218 && k == 11) {
        const ExprNode* t = parsed.tree.get();
        const bool letter = t->code >= 'A' && t->code <= 'Z' && !t->left && !t->right && !t->third;
        if (!letter)
            return kErrNotUnderstood;
    }
    // The texts are compared as typed, so even a different spelling of the same formula asks for a
    // recompile. The parsed tree serves as a check and is dropped on return.
    if (s != work_.texts[static_cast<std::size_t>(text)])
        Raise(kChangeCompile | kChangeDrawing);
    work_.texts[static_cast<std::size_t>(text)] = s;
    return kErrNone;
}

ErrorCode TEditExmpDlg::ReadEquation() {
    const std::string equation = FieldText(18);
    std::string expression;
    const std::size_t equals = equation.find('=');
    // The first equals sign must have something after it: "y" and "y=" both end here, while "=y"
    // goes on to the conversion.
    if (equals == std::string::npos || equals + 1 == equation.size())
        return kErrEqualsMissing;
    if (!EquationToExpression(expression, equation, kFormulaTextChars))
        return kErrTooLarge;
    const ParseResult parsed = window_.Parse(expression);
    if (parsed.code != 0)
        return static_cast<ErrorCode>(parsed.code);
    // Two texts are kept: the equation as typed, under kDisplayText, and the expression made from
    // it, in text 2 for type 204 and text 3 for type 305. A change in either one counts.
    const std::size_t target = type_ == 204 ? 2 : 3;
    if (equation != work_.texts[kDisplayText] || expression != work_.texts[target])
        Raise(kChangeCompile | kChangeDrawing);
    work_.texts[kDisplayText] = equation;
    work_.texts[target] = expression;
    return kErrNone;
}

ErrorCode TEditExmpDlg::ReadFormulas() {
    ErrorCode code = kErrNone;
    // Unlike the number fields, formulas stop at the first error: once code is set, each later
    // call does nothing. A field the type lacks is passed over.
    auto read = [&](int k, int text, bool when) {
        if (code == kErrNone && when && controls_.HasEdit(k))
            code = ReadFormula(k, text);
    };
    if (!Derived()) {
        // For type 307 the typeSetting picks the formulas: 203 reads fields 11 and 12, 202 reads
        // field 13 alone. A formula that is skipped keeps its old text and is not checked.
        const int profile = work_.typeSetting;
        read(11, 0, !(type_ == 307 && profile != 203));
        read(12, 1,
             !(polynomial_ || type_ == 206 || (IsType({209, 212}) && work_.altMode) ||
               (type_ == 307 && profile == 202)));
        read(13, 2, !(type_ == 209 || (type_ == 307 && profile != 202)));
        // Types 315 and 215 are left out because their field 14 is not a single formula: the first
        // is parsed as a coordinate triple below, the second was taken as a number list earlier.
        read(14, 3, !IsType({315, 215}) && !(IsType({204, 210, 310}) && !Box(2)));
        // Needs text 3 as the read of field 14 has just stored it. It raises no bits of its own,
        // since a changed radius has already raised them there.
        if (code == kErrNone && type_ == 316 && controls_.HasEdit(14))
            code = ExpandSphericalRadius();
        if (code == kErrNone && type_ == 315 && controls_.HasEdit(14)) {
            const std::string point = FieldText(14);
            std::array<TreePtr, 3> trees;
            code = static_cast<ErrorCode>(window_.ParseCoordinateTriple(point, trees));
            if (code == kErrNone && point != work_.texts[3])
                Raise(kChangeCompile | kChangeDrawing);
            if (code == kErrNone)
                work_.texts[3] = point;
        }
        if (code == kErrNone && IsType({204, 305}) && controls_.HasEdit(18))
            code = ReadEquation();
    }
    // Outside the test for derived entries, so these fields are read for them too. StoreItem
    // relies on this when it writes text 5 of a derived type 315.
    read(15, 5, IsType({308, 315}));
    read(16, 6, type_ == 308);
    return code;
}

// Texts 0 to 2 of a surface r = f(t, u) from r in text 3.
ErrorCode TEditExmpDlg::ExpandSphericalRadius() {
    const std::string& r = work_.texts[3];
    // The brackets keep a sum together: "2+t" becomes "(2+t)sin(u)cos(t)", where without them only
    // t would be multiplied.
    const std::array<std::string, 3> texts{"(" + r + ")sin(u)cos(t)", "(" + r + ")sin(u)sin(t)",
                                           "(" + r + ")cos(u)"};
    // All three lengths are checked before any text is replaced. The first two add 14 characters
    // to the radius, so it must be that much shorter than the limit.
    for (const std::string& t : texts)
        if (t.size() > kFormulaTextChars)
            return kErrTooLarge;
    for (int k = 0; k < 3; ++k)
        work_.texts[static_cast<std::size_t>(k)] = texts[static_cast<std::size_t>(k)];
    return kErrNone;
}

// ---- ranges and evaluated values ----

ErrorCode TEditExmpDlg::ReadRangeField(int k, Real& value, Real* circle, Real* arrow) {
    std::string s = FieldText(k);
    if (circle && arrow && IsType({201, 202, 203, 206})) {
        EndMarks marks = ParseEndMarks(s);
        // End marks belong to a fixed interval, so for types 201 and 206 they are dropped to zero
        // when box 1 is off. Types 202 and 203 keep the circle but not the arrow.
        if (IsType({201, 206}) && !Box(1))
            marks = {};
        if (IsType({202, 203}))
            marks.arrow = 0;
        *circle = marks.circle;
        *arrow = marks.arrow;
    }
    // The value is evaluated into a local, so a field that fails leaves the old bound in the
    // working copy.
    Real v = 0;
    const ErrorCode code = static_cast<ErrorCode>(window_.EvaluateText(s, v));
    if (code == kErrNone)
        value = v;
    return code;
}

ErrorCode TEditExmpDlg::ReadRevolutionRanges() {
    ErrorCode code = kErrNone;
    auto& r = work_.extraReals;
    struct Bound {
        int k;
        Real& value;
        Real& letters;
        int scale; // the letter's place: units or hundreds
    };
    // Each bound has its own value, but two share one real for their letters: fields 21 and 23
    // share r[3], fields 22 and 24 share r[4]. The lower bound takes the units place, the upper
    // the hundreds.
    const std::array<Bound, 4> bounds{
        {{21, r[6], r[3], 1}, {22, r[9], r[4], 1}, {23, r[7], r[3], 100}, {24, r[10], r[4], 100}}};
    std::array<std::int64_t, 2> letters{0, 0};
    for (const Bound& b : bounds) {
        std::string s = FieldText(b.k);
        Real v = 0;
        std::uint32_t slot = 0;
        if (const auto e = static_cast<ErrorCode>(window_.ParseParamName(s, v, slot)); e) {
            code = e;
            continue;
        }
        RaiseIfMoved(b.value, v, kChangeCompile);
        b.value = v;
        // With slot 3 in field 21 and slot 5 in field 23 the sum is 3 + 5 * 100 = 503. The address
        // of the shared real tells which of the two sums the field belongs to.
        letters[&b.letters == &r[3] ? 0 : 1] += static_cast<std::int64_t>(slot) * b.scale;
    }
    // Stored only after all four fields are read, since each packed number needs both of its
    // halves. Comparing the whole number catches a changed letter even when the bound's value
    // stayed the same.
    for (int i = 0; i < 2; ++i) {
        Real& packed = r[static_cast<std::size_t>(3 + i)];
        RaiseIfMoved(packed, static_cast<Real>(letters[static_cast<std::size_t>(i)]),
                     kChangeCompile);
        packed = static_cast<Real>(letters[static_cast<std::size_t>(i)]);
    }
    return code;
}

ErrorCode TEditExmpDlg::ReadRanges() {
    ErrorCode code = kErrNone;
    const auto keep = KeepLast(code);
    auto& r = work_.extraReals;
    if (type_ == 307) {
        keep(ReadRevolutionRanges());
    } else {
        // A copy of the plain fields as the entry had them, because the calls below overwrite the
        // ranges and marks in place.
        const PlotFields before = work_;
        if (controls_.HasEdit(21))
            keep(ReadRangeField(21, work_.rangeMin1, &r[15], &r[3]));
        if (controls_.HasEdit(22))
            keep(ReadRangeField(22, work_.rangeMin2, nullptr, nullptr));
        if (controls_.HasEdit(23)) {
            keep(ReadRangeField(23, work_.rangeMax1, &r[16], &r[4]));
            // Equal or reversed bounds are refused: 0 to 0 fails because 0 is less than 1e-13. The
            // test waits for a clean code, since a field that failed still holds its old bound.
            if (code == kErrNone && work_.rangeMax1 < work_.rangeMin1 + kTiny)
                code = kErrContradictory;
        }
        if (controls_.HasEdit(24)) {
            keep(ReadRangeField(24, work_.rangeMax2, nullptr, nullptr));
            if (code == kErrNone && work_.rangeMax2 < work_.rangeMin2 + kTiny)
                code = kErrContradictory;
        }
        const auto& b = before.extraReals;
        // The second range is left out on purpose of this flag: ReadOptions uses it to decide
        // whether a periodic curve, whose period is the first range, must be recompiled.
        rangeMoved_ = Moved(before.rangeMin1, work_.rangeMin1) ||
                      Moved(before.rangeMax1, work_.rangeMax1) || Moved(b[15], r[15]) ||
                      Moved(b[3], r[3]) || Moved(b[16], r[16]) || Moved(b[4], r[4]);
        if (rangeMoved_ || Moved(before.rangeMin2, work_.rangeMin2) ||
            Moved(before.rangeMax2, work_.rangeMax2))
            Raise(kChangeDrawing);
    }
    // The period is the first range: 1 to 4 gives start 1 and length 3. It is set whether or not
    // the periodic box is on.
    if (type_ == 201 && !polynomial_) {
        r[kPeriodStartReal] = work_.rangeMin1;
        r[kPeriodLengthReal] = work_.rangeMax1 - work_.rangeMin1;
    }
    // Must follow the ranges, because field 34 is checked against the new first range.
    keep(ReadExtraValues());
    return code;
}

ErrorCode TEditExmpDlg::ReadExtraValues() {
    ErrorCode code = kErrNone;
    const auto keep = KeepLast(code);
    // Returns whether this one field was good, whatever code already holds, so an earlier error
    // does not stop a later value from being taken.
    auto evaluate = [&](int k, Real& v) {
        const auto e = static_cast<ErrorCode>(window_.EvaluateText(FieldText(k), v));
        keep(e);
        return e == kErrNone;
    };
    auto& r = work_.extraReals;
    const std::uint32_t axisBits = type_ == 307 ? kChangeDrawing | kChangeCompile : kChangeDrawing;
    Real v = 0;
    if (controls_.HasEdit(34) && evaluate(34, v)) {
        // With box 1 on, the value must lie within the first range, ends included. With it off,
        // types 203 and 304 ignore the value, yet the text must still evaluate or OK is refused.
        if (IsType({203, 304}) && Box(1)) {
            if (v < work_.rangeMin1 || v > work_.rangeMax1) {
                keep(kErrOutOfRange);
            } else {
                RaiseIfMoved(r[9], v, kChangeDrawing);
                r[9] = v;
            }
        } else if (IsType({207, 307}) && Moved(r[0], v)) {
            r[0] = v;
            Raise(axisBits);
        }
    }
    if (controls_.HasEdit(35)) {
        if (IsType({203, 304, 205, 308, 218})) {
            std::uint16_t size = 0;
            const auto e =
                static_cast<ErrorCode>(window_.ReadShort(FieldText(35), 1, kMaxArrowSize, size));
            keep(e);
            std::int16_t& field = type_ == 218 ? work_.typeSetting : work_.arrowSizeLess10;
            // Apart from type 218 the size is stored less 10: 10 becomes 0 and 1 becomes -9. Code
            // that uses arrowSizeLess10 has to add the 10 again.
            const auto stored = static_cast<std::int16_t>(type_ == 218 ? size : size - 10);
            if (e == kErrNone) {
                if (stored != field)
                    Raise(kChangeDrawing);
                field = stored;
            }
        } else if (evaluate(35, v)) {
            // ApplyDerivedSettings divides by r[1] for this type, so zero, negative and tiny
            // values must be stopped here.
            if (type_ == 207 && v < kTiny) {
                keep(kErrNotPositive);
            } else {
                if (Moved(r[1], v))
                    Raise(axisBits);
                r[1] = v;
            }
        }
    }
    if (controls_.HasEdit(36) && evaluate(36, v)) {
        if (Moved(r[2], v))
            Raise(axisBits);
        r[2] = v;
    }
    return code;
}

// ---- whole numbers ----

ErrorCode TEditExmpDlg::ReadMeshCounts() {
    ErrorCode code = kErrNone;
    // For type 218 the two fields are the first and last value of the running index, not
    // divisions, so they may be zero or negative.
    const bool sum = type_ == 218;
    const std::int64_t low = sum ? kMinSumIndex : 1;
    const std::int64_t high = sum ? kMaxSumIndex : kMaxMeshCount;
    auto store = [&](std::int16_t& field, std::int64_t v) {
        if (v != field)
            Raise(kChangeDrawing);
        field = static_cast<std::int16_t>(v);
    };
    // Field 16 of type 308 is a formula and was read into text 6.
    if (controls_.HasEdit(16) && type_ != 308) {
        std::string s = FieldText(16);
        const std::int32_t mode = type_ == 307 ? CutCylinderMode(s) : 0;
        const std::int32_t rows = ParseLeadingInt(s);
        if (!InRange(rows, low, high)) {
            code = kErrOutOfRange;
        } else if (type_ == 307) {
            // While a mode is set, the row count is part of what is compiled, so changing either
            // asks for a recompile. With mode 0 before and after, a new count needs just a redraw.
            if (mode != work_.typeMode || (mode > 0 && rows != work_.meshDivisions1))
                Raise(kChangeCompile);
            else if (rows != work_.meshDivisions1)
                Raise(kChangeDrawing);
            work_.meshDivisions1 = static_cast<std::int16_t>(rows);
            work_.typeMode = static_cast<std::int16_t>(mode);
        } else {
            store(work_.meshDivisions1, rows);
        }
    }
    if (controls_.HasEdit(17)) {
        const std::int32_t columns = ParseLeadingInt(FieldText(17));
        if (!InRange(columns, low, high))
            code = kErrOutOfRange;
        else
            store(work_.meshDivisions2, columns);
    }
    // The rules below join both counts, so they apply only when the type has both fields and both
    // were good.
    if (code != kErrNone || !controls_.HasEdit(16) || !controls_.HasEdit(17))
        return code;
    const std::int64_t rows = work_.meshDivisions1;
    const std::int64_t columns = work_.meshDivisions2;
    // A mesh has one more point than divisions each way: 76 by 76 gives 77 * 77 = 5929 and passes,
    // 77 by 77 gives 6084 and is refused.
    if ((rows + 1) * (columns + 1) > kMaxMeshCount)
        return kErrOutOfRange;
    if (sum && columns < rows)
        return kErrContradictory;
    // With a mode set, the larger row figure counts: 40 rows and 72 columns pass the first test
    // with 41 * 73 = 2993 but fail here with 83 * 73 = 6059.
    if (type_ == 307 && work_.typeMode > 0 && (2 * rows + 3) * (columns + 1) > kMaxMeshCount)
        return kErrOutOfRange;
    return kErrNone;
}

ErrorCode TEditExmpDlg::ReadFieldSettings() {
    ErrorCode code = kErrNone;
    // A value out of range leaves the field alone and sets the code, and the next fields are still
    // read, so the last failure is the one reported.
    auto readInt = [&](int k, std::int64_t low, std::int64_t high, std::int16_t& field,
                       std::uint32_t bits) {
        if (!controls_.HasEdit(k))
            return;
        const std::int32_t v = ParseLeadingInt(FieldText(k));
        if (!InRange(v, low, high)) {
            code = kErrOutOfRange;
            return;
        }
        if (v != field)
            Raise(bits);
        field = static_cast<std::int16_t>(v);
    };
    readInt(19, kMinCurvePoints, kMaxCurvePoints, work_.curvePoints1, kChangeStyle);
    readInt(20, kMinCurvePoints, kMaxCurvePoints, work_.curvePoints2, kChangeStyle);
    // Field 25 has two meanings: for a polynomial it is a whole number kept in fieldRows, for
    // types 210 and 211 a mark length that may have decimals. There fieldRows comes from field 26.
    if (polynomial_)
        readInt(25, 1, kMaxPolynomialPointSize, work_.fieldRows, kChangeDrawing);
    if (IsType({210, 211})) {
        if (controls_.HasEdit(25)) {
            Real v = 0;
            if (const auto e = static_cast<ErrorCode>(window_.EvaluateText(FieldText(25), v)); e) {
                code = e;
            } else if (v < kMinFieldMark || v > kMaxFieldMark) {
                code = kErrOutOfRange;
            } else {
                // Kept in tenths and rounded, so 2.5 is stored as 25. Typing 2.54 gives 25 as well
                // and raises nothing.
                const auto length = static_cast<std::int16_t>(RoundToInt(v * 10));
                if (length != work_.fieldMarkLength)
                    Raise(kChangeDrawing);
                work_.fieldMarkLength = length;
            }
        }
        readInt(26, 1, kMaxFieldRows, work_.fieldRows, kChangeDrawing);
    }
    if (controls_.HasEdit(27)) {
        std::string s = FieldText(27);
        const std::size_t at = s.find('@');
        if (at != std::string::npos)
            s.resize(at);
        const std::int32_t width = ParseLeadingInt(s);
        if (!InRange(width, 1, kMaxRecordPenWidth)) {
            code = kErrOutOfRange;
        } else {
            // An "@" after the width, as in "3@", also sets the window's NewGraphPenWidth. This
            // goes straight to the window, not through the working copy.
            if (at != std::string::npos)
                window_.NewGraphPenWidth = static_cast<std::int16_t>(width);
            if (width != work_.pen.penWidth)
                Raise(kChangeDrawing);
            work_.pen.penWidth = static_cast<std::int16_t>(width);
        }
    }
    return code;
}

ErrorCode TEditExmpDlg::ReadIntegers() {
    ErrorCode code = kErrNone;
    if (controls_.HasEdit(15) && !IsType({308, 315})) {
        std::string s = FieldText(15);
        // An "@" in the density field of these types is a switch: "50@" means density 50 with
        // pointOption on, and leaving it out turns the option off.
        if (IsType({201, 202, 203})) {
            const std::size_t at = s.find('@');
            const std::uint8_t mark = at != std::string::npos ? 1 : 0;
            if (mark != work_.pointOption)
                Raise(kChangeDrawing);
            work_.pointOption = mark;
            if (mark)
                s.resize(at);
        }
        const std::int32_t density = ParseLeadingInt(s);
        // Negative densities are allowed down to -10000; zero alone is refused between the limits.
        if (density == 0 || density > kMaxDensity || density < -kMaxDensity) {
            code = kErrOutOfRange;
        } else {
            if (density != work_.density)
                Raise(kChangeDrawing);
            work_.density = static_cast<std::int16_t>(density);
        }
    }
    if (const ErrorCode e = ReadMeshCounts(); e != kErrNone)
        code = e;
    if (const ErrorCode e = ReadFieldSettings(); e != kErrNone)
        code = e;
    return code;
}

// ---- check boxes, radio buttons, colours ----

void TEditExmpDlg::ReadOptions() {
    // Raises the bits only when the stored byte really flips, so an OK without changes reports
    // nothing through it.
    auto set = [this](std::uint8_t& field, bool on, std::uint32_t bits) {
        const std::uint8_t v = on ? 1 : 0;
        if (v != field)
            Raise(bits);
        field = v;
    };
    PlotFields& w = work_;
    if (IsType({201, 206}))
        set(w.fixedInterval, Box(1), kChangeDrawing);
    if (type_ == 204)
        set(w.altMode, Box(1), kChangeDrawing);
    if (IsType({203, 304}))
        set(w.arrowOption, Box(1), kChangeDrawing);
    if (type_ == 203)
        set(w.polarOption, Box(6), kChangeCompile);
    // Box 4 is stored inverted: arrowOption is 1 while the box is off.
    if (IsMesh()) {
        set(w.arrowOption, !Box(4), kChangeDrawing);
        set(w.polynomial, Box(5), kChangeDrawing);
        set(w.polarOption, Box(6), kChangeDrawing);
    }
    if (type_ == 201 && !polynomial_) {
        const bool wasPeriodic = w.periodic != 0;
        set(w.periodic, Box(2), Derived() ? kChangeDrawing : kChangeDrawing | kChangeCompile);
        // A periodic curve has no fixed interval, so this overrides what box 1 set above and must
        // stay after it. A moved period needs a recompile, unless the entry is derived.
        if (w.periodic) {
            w.fixedInterval = 0;
            if (!Derived() && (rangeMoved_ || !wasPeriodic))
                Raise(kChangeCompile);
        }
    }
    if (polynomial_)
        set(w.altMode, Box(2), kChangeDrawing);
    // Passed with no bits: the new state reaches the entry, but the caller is not told of it.
    if (type_ == 204)
        set(w.periodic, Box(3), 0);
    if (IsType({204, 210, 211, 212}))
        set(w.boundsOn, Box(4), kChangeDrawing);
    if (IsType({209, 309})) {
        // All five bytes are stored, but a redraw is asked for only when the change can show:
        // paramOption counts with the arc on, polarOption with the anchor on, pointOption with
        // either.
        const PlotFields before = w;
        w.pointOption = Box(7);
        w.paramOption = Box(2);
        w.periodic = Box(3);
        w.polynomial = Box(5);
        w.polarOption = Box(6);
        const bool arc = w.periodic, anchor = w.polynomial;
        if (w.periodic != before.periodic || w.polynomial != before.polynomial ||
            (arc && w.paramOption != before.paramOption) ||
            (anchor && w.polarOption != before.polarOption) ||
            ((arc || anchor) && w.pointOption != before.pointOption))
            Raise(kChangeDrawing);
    }
    // Boxes 2 and 6 are kept a second time for each type that has them, with box 6 inverted,
    // beside any type-specific byte set from the same box.
    if (controls_.HasCheck(2))
        set(w.checkOption, Box(2), kChangeStyle);
    if (controls_.HasCheck(6))
        set(w.autonomous, !Box(6), kChangeStyle);
    if (type_ == 205)
        w.polynomial = Box(5);
    if (IsType({212, 312, 218}))
        set(w.polarOption, Box(6), kChangeDrawing);
    if (type_ == 218)
        set(w.paramOption, Box(2), kChangeDrawing);
    if (type_ == 207)
        set(w.altMode, RadioOn(1), kChangeDrawing);
}

void TEditExmpDlg::ReadRadios() {
    PlotFields& w = work_;
    if (IsType({205, 208, 209, 210, 211, 309})) {
        // The last kind is also the fallback: 2 is taken when neither of the first two buttons is
        // on.
        const std::int16_t kind = RadioOn(1) ? 0 : RadioOn(2) ? 1 : 2;
        if (kind != w.fieldKind)
            Raise(IsType({210, 211}) ? kChangeDrawing : kChangeStyle);
        w.fieldKind = kind;
    }
    if (IsType({205, 308})) {
        // Type 205 already uses its first buttons for fieldKind, so its choice starts at button 4.
        // If none of the four is on, the choice is 0.
        const int first = type_ == 205 ? 4 : 1;
        std::int16_t choice = 0;
        for (int k = 0; k < 4; ++k)
            if (RadioOn(first + k))
                choice = static_cast<std::int16_t>(k);
        if (choice != w.typeChoice)
            Raise(kChangeDrawing);
        w.typeChoice = choice;
    }
}

void TEditExmpDlg::CompareColours() {
    const PlotItem& item = window_.Inventory[entry_];
    // A slot may keep its index while the colour behind that index was edited, so the colour
    // itself is compared too. Slots 6 to 9 map to elements 0 to 3 of slotColours_.
    auto paletteMoved = [this](int slot) {
        return window_.GetColour(window_.ColourSlots[static_cast<std::size_t>(slot)]) !=
               slotColours_[static_cast<std::size_t>(slot - 6)];
    };
    if (work_.surfaceColour != item.surfaceColour || paletteMoved(6) ||
        work_.surfaceColour2 != item.surfaceColour2 || paletteMoved(7) ||
        work_.typeSetting != item.typeSetting || (IsType({210, 211}) && paletteMoved(9)) ||
        work_.pen.penWidth != item.pen.penWidth || work_.pen.colourIndex != item.pen.colourIndex ||
        paletteMoved(8))
        Raise(kChangeStyle);
    if (IsMesh()) {
        if (gridColour_ != item.gridColour || window_.GetColour(gridColour_) != gridPaletteColour_)
            Raise(kChangeStyle);
        work_.gridColour = gridColour_;
    }
}

void TEditExmpDlg::ApplyDerivedSettings() {
    auto& r = work_.extraReals;
    if (IsType({209, 309}))
        window_.PointSize = work_.pen.penWidth;
    // Needs the fieldKind that ReadRadios has just set, so this must run after it.
    if (IsType({205, 208, 209, 309}))
        work_.pen.penStyle = work_.fieldKind;
    if (IsType({204, 305}))
        work_.paramOption = 1;
    if (type_ == 302) {
        // Counts the full turns short of the end: 0 to 4 pi gives about 1.998 and so 1, 0 to 5 pi
        // gives 2. The clamp comes before the cast because converting a value that does not fit is
        // undefined.
        const Real turns = std::trunc((work_.rangeMax1 - work_.rangeMin1 - 0.01L) * 0.5L /
                                      std::numbers::pi_v<Real>);
        work_.typeSetting = static_cast<std::int16_t>(std::clamp<Real>(turns, -32768, 32767));
    }
    if (type_ == 207) {
        // With r[1] = 2 and r[2] = 3 this stores 0.5 and 1.5. The values follow from the fields,
        // so they are worked out anew on each OK.
        r[3] = 1 / r[1];
        r[4] = r[2] / r[1];
        r[5] = 0;
    }
}

// ---- writing back ----

void TEditExmpDlg::StoreItem() {
    PlotItem& item = window_.Inventory[entry_];
    const PlotFields& w = work_;
    const bool derived = item.derivedKind >= 1;
    // A derived entry keeps its formula texts. Only the text its dialog can still edit is written
    // back: text 3 for type 215 and text 5 for type 315.
    if (!derived) {
        for (int k = 0; k < kFormulaCount; ++k)
            item.SetText(k, work_.texts[static_cast<std::size_t>(k)]);
    } else if (type_ == 215) {
        item.SetText(3, work_.texts[3]);
    } else if (type_ == 315) {
        item.SetText(5, work_.texts[5]);
    }
    // The attached entries follow a new colour or width. The test must come before item.pen is
    // overwritten below, or it would find no difference.
    if (type_ == 204 &&
        (w.pen.penWidth != item.pen.penWidth || w.pen.colourIndex != item.pen.colourIndex)) {
        window_.SetAttachedColour(entry_, w.pen.colourIndex);
        window_.SetAttachedWidth(entry_, w.pen.penWidth);
    }
    item.type = type_;
    item.rangeMin1 = w.rangeMin1;
    item.rangeMin2 = w.rangeMin2;
    item.rangeMax1 = w.rangeMax1;
    item.rangeMax2 = w.rangeMax2;
    // The words at 12 to 34 of the record.
    item.density = w.density;
    item.fieldRows = w.fieldRows;
    item.fieldKind = w.fieldKind;
    item.fieldMarkLength = w.fieldMarkLength;
    item.surfaceColour = w.surfaceColour;
    item.surfaceColour2 = w.surfaceColour2;
    item.typeSetting = w.typeSetting;
    item.typeMode = w.typeMode;
    item.typeWord = w.typeWord;
    item.arrowSizeLess10 = w.arrowSizeLess10;
    item.typeChoice = w.typeChoice;
    item.gridColour = w.gridColour;
    item.meshDivisions1 = w.meshDivisions1;
    item.meshDivisions2 = w.meshDivisions2;
    item.thirdCount = w.thirdCount;
    item.curvePoints1 = w.curvePoints1;
    item.curvePoints2 = w.curvePoints2;
    // The bytes at 47 to 60.
    item.fixedInterval = w.fixedInterval;
    item.visible = w.visible;
    item.pointOption = w.pointOption;
    item.restricted = w.restricted;
    item.checkOption = w.checkOption;
    item.boundsOn = w.boundsOn;
    item.autonomous = w.autonomous;
    item.optionByte = w.optionByte;
    item.altMode = w.altMode;
    item.paramOption = w.paramOption;
    item.periodic = w.periodic;
    item.arrowOption = w.arrowOption;
    item.polynomial = w.polynomial;
    item.polarOption = w.polarOption;
    const bool ownLast = std::find(kOwnLastReals.begin(), kOwnLastReals.end(), item.derivedKind) !=
                         kOwnLastReals.end();
    // For the kinds in kOwnLastReals just elements 0 to 11 are copied, so end marks read into
    // r[15] and r[16] do not reach such an entry.
    const std::size_t copied = ownLast ? 12 : kExtraRealCount;
    std::copy_n(w.extraReals.begin(), copied, item.extraReals.begin());
    item.pen = w.pen;
    // Uses the range and flag already stored above. When the interval is not fixed, the old
    // intervalFrom and intervalTo stay as they are.
    if (IsType({201, 206}) && item.fixedInterval) {
        item.intervalFrom = item.rangeMin1;
        item.intervalTo = item.rangeMax1;
    }
    if (!derived)
        window_.FormatInventoryLine(entry_);
    // Replaces the typeMode copied above, so it has to come after that assignment.
    if (type_ > 400)
        item.typeMode = 4;
    if (type_ == kTypePointSequence) {
        // The list is grown before the scan so that there is room for the numbers, and it is never
        // shrunk here. What ScanNumber returns goes into linkedNumber.
        if (item.reals.size() < kMaxScannedNumbers)
            item.reals.resize(kMaxScannedNumbers);
        item.linkedNumber = static_cast<std::int16_t>(ScanNumber(item.texts[3], item.reals));
    }
}
