/*
 * Builds the one-line display text of a graph entry from its formula texts, flags and extra
 * numbers. FormatDisplayText picks the path: derived kinds accepted by DescribedByType are
 * described from the type code, the others from the kind and the names of their sources. Sources
 * are reached by index through the DescriptionContext, which also evaluates and formats numbers.
 * The type path returns a string, while the kind path writes into the entry and for some kinds
 * replaces formula texts too. Display texts are cut to the line before they are stored.
 */
#include "graphcore/EntryDescription.h"

#include "base/NumberFormat.h"
#include "graphcore/DescriptionText.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotItem.h"
#include "resources/Ids.h"

namespace {

// Places in the entry's extra reals (the numbers a type or kind keeps for itself).
constexpr int kFirstReal = 0;      // axis a; roulette start; tangent point x; integral constant
constexpr int kSecondReal = 1;     // axis b; roulette radius; tangent point y
constexpr int kThirdReal = 2;      // axis c; roulette arm
constexpr int kLowerMarkReal = 15; // trace t value; cobweb start; negative: open lower bound
constexpr int kUpperMarkReal = 16; // value put in; negative: open upper bound

constexpr std::uint16_t kTypePolar = 202;
constexpr std::uint16_t kTypeParametric = 203;
constexpr std::uint16_t kTypeImplicit = 204;
constexpr std::uint16_t kTypeLine = 208;
constexpr std::uint16_t kTypePoint = 209;
constexpr std::uint16_t kTypeSequence = 212;
constexpr std::uint16_t kTypeSum = 218;

// Makes no range test, so k must be a valid text index; SourceText does the test for indices that
// come from entry data. The result is a reference into the entry and shows later changes to that
// text.
const std::string& Text(const PlotItem& e, int k) {
    return e.texts[static_cast<std::size_t>(k)];
}

Real Extra(const PlotItem& e, int k) {
    return e.extraReals[static_cast<std::size_t>(k)];
}

// The name of an entry as the descriptions show it: its own name, else its display text.
std::string NameOrDisplay(DescriptionContext& w, int index) {
    const PlotItem* source = w.EntryAt(index);
    if (!source)
        return {};
    const std::string_view name = w.NameAt(index);
    // An unnamed source is shown by its stored display text, so that text must be up to date
    // before entries derived from it are described. The result is a copy and does not depend on
    // the source afterwards.
    return std::string(name.empty() ? std::string_view(Text(*source, kDisplayText)) : name);
}

std::string SourceText(DescriptionContext& w, int index, int k) {
    const PlotItem* source = w.EntryAt(index);
    // The tests run before Text is reached, so a missing source or an index outside 0 to
    // kFormulaCount - 1 gives an empty string.
    return source && k >= 0 && k < kFormulaCount ? Text(*source, k) : std::string();
}

std::string Fixed75(Real value) {
    return FormatFixed(value, 7, 5);
}

std::string Integer(int value) {
    return std::to_string(value);
}

std::string Point2Text(const PlotItem& e) {
    return "(" + Text(e, 0) + ";" + Text(e, 1) + ")";
}

std::string Triple(const PlotItem& e, int a, int b, int c, std::string_view separator) {
    return Text(e, a) + std::string(separator) + Text(e, b) + std::string(separator) + Text(e, c);
}

std::string DescribeExplicit(const PlotItem& e) {
    std::string text =
        e.polynomial ? Word(kStrPolynomial) + " #" + Integer(e.linkedNumber) : "y = " + Text(e, 1);
    if (e.periodic)
        AppendPeriodicText(text, Extra(e, kPeriodStartReal), Extra(e, kPeriodLengthReal));
    // The signs of the two extra reals choose the relations: a negative one gives the strict "<",
    // zero or more gives "<=".
    if (e.fixedInterval)
        AppendRangeText(e, text, Extra(e, kLowerMarkReal) < 0 ? "<" : "<=",
                        Extra(e, kUpperMarkReal) < 0 ? "<" : "<=");
    return text;
}

std::string DescribeSegment(const PlotItem& e) {
    std::string text = e.arrowOption ? "polar " : "";
    text += "seg " + Point2Text(e);
    // typeChoice acts as two arrow flags, bit 0 for the start and 2 or more for the end: 0 gives
    // "--", 1 "<--", 2 "-->" and 3 "<-->".
    if (e.typeChoice % 2 != 0)
        text += "<";
    text += "--";
    if (e.typeChoice > 1)
        text += ">";
    return text + "(" + Text(e, 2) + ";" + Text(e, 3) + ")";
}

// The polar form wins when both options are set. The complex form uses text 0 alone, the other two
// use texts 0 and 1.
std::string DescribePoint(const PlotItem& e) {
    if (e.arrowOption)
        return "(r;t) = " + Point2Text(e);
    if (e.altMode)
        return "z = " + Text(e, 0);
    return "(x;y) = " + Point2Text(e);
}

std::string DescribeRevolution(const PlotItem& e, DescriptionContext& w) {
    return Word(kStrRotate) + " [" + Text(e, 6) + "] " + Word(kStrAxis) + " ax+by=c (" +
           w.FormatValue(Extra(e, kFirstReal)) + "," + w.FormatValue(Extra(e, kSecondReal)) + "," +
           w.FormatValue(Extra(e, kThirdReal)) + ")";
}

std::string DescribePoint3(const PlotItem& e) {
    const char* form = e.typeChoice == 1   ? "(r;t;z) = "
                       : e.typeChoice == 2 ? "(rho;theta;phi) = "
                                           : "(x;y;z) = ";
    // The inner parentheses make a std::string first; without them form + "(" would add two
    // character pointers, which does not compile.
    return form + ("(" + Triple(e, 0, 1, 2, ";") + ")");
}

std::string DescribeType(const PlotItem& e, DescriptionContext& w) {
    switch (e.type) {
    case kTypeExplicit: return DescribeExplicit(e);
    case kTypePolar: {
        std::string text = "r = " + Text(e, 2);
        AppendRangeText(e, text, "<=", "<=");
        return text;
    }
    case kTypeParametric: {
        std::string text = (e.polarOption ? "(r;t) = " : "(x;y) = ") + Point2Text(e);
        AppendRangeText(e, text, "<=", "<=");
        return text;
    }
    case kTypeImplicit:
    case kTypeImplicitSurface: return Text(e, kDisplayText);
    case type_code::kSegment: return DescribeSegment(e);
    case kTypeLine: return "(" + Text(e, 0) + ")x + (" + Text(e, 1) + ")y = " + Text(e, 2);
    case kTypePoint: return DescribePoint(e);
    case kTypeSystem2: return "x' = " + Text(e, 0) + "; y' = " + Text(e, 1);
    case kTypeSlopeField: return "dy/dx = " + Text(e, 2);
    case kTypeSequence:
    // In complex mode one formula holds the whole map, so text 1 is not shown.
    case 402: return w.ComplexMode() ? "z==>" + Text(e, 0) : "(x;y)==>" + Point2Text(e);
    case kTypeSum:
        return Word(kStrSum) + "(" + Text(e, 1) + ";" + Text(e, 0) + ";" +
               Integer(e.meshDivisions1) + ";" + Integer(e.meshDivisions2) + ")";
    case kTypePlanets: return Word(kStrPlanetSystem);
    case 301:
    case 302: return "z = " + Text(e, 2);
    case 303:
    case 304: return "x = " + Text(e, 0) + "; y = " + Text(e, 1) + "; z = " + Text(e, 2);
    case 306: return Word(kStrTube) + "(" + Triple(e, 0, 1, 2, ",") + "); rad = " + Text(e, 3);
    case 307: return DescribeRevolution(e, w);
    // The end point lies in texts 3, 5 and 6; index 4 is skipped, so the six texts are not one
    // unbroken run.
    case 308: return "seg (" + Triple(e, 0, 1, 2, ",") + ") to (" + Triple(e, 3, 5, 6, ",") + ")";
    case 309: return DescribePoint3(e);
    case 310: return "x' = " + Text(e, 0) + "; y' = " + Text(e, 1) + "; z' = " + Text(e, 2);
    case 312:
    case 403: return "(x;y;z)==>(" + Triple(e, 0, 1, 2, ";") + ")";
    case 315: return Word(kStrPlane) + "{[" + Triple(e, 0, 1, 2, ",") + "];(" + Text(e, 3) + ")}";
    case 316: return "r = " + Text(e, 3);
    case 401: return "z ==> " + Text(e, 0);
    // FormatDisplayText stores this empty text, so an unlisted type loses its old display text,
    // unlike an unlisted kind, which keeps it.
    default: return {};
    }
}

// The sources' names and the value of text 3, which most kinds show.
struct KindNames {
    std::string n1;
    // Stays empty when secondSource is negative or has no entry.
    std::string n2;
    // Evaluated before the kind is looked at, so also for kinds that do not show it.
    Real v3 = 0;
};

// "Verlauf pt (x,y[,z]) <-- {N1}[ @ t = ...]" from the coordinate texts and the t text.
std::string TraceText(const PlotItem& e, const KindNames& n, const std::string (&coords)[3],
                      int count, const std::string& t) {
    std::string text = Word(kStrTrace) + " pt (";
    // count must not exceed 3, the size of coords; KindText passes 2 or 3.
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + coords[i];
    text += ") <-- {" + n.n1 + "}";
    // For an explicit entry the t part is left out.
    if (e.type != kTypeExplicit)
        text += " @ t = " + t;
    return text;
}

std::string RootValue(const PlotItem& e, int k) {
    // Takes the real part of the value already held in the tree's root and evaluates nothing here;
    // a text without a tree shows as 0.
    const ExprNode* root = e.trees[static_cast<std::size_t>(k)].get();
    return Fixed75(root ? root->value.re : 0);
}

// The derivative's root: the first ancestor along the first sources that is no derivative.
// A loop of sources (a damaged document) ends the walk.
int DerivativeRoot(const PlotItem& e, DescriptionContext& w) {
    int index = e.firstSource;
    for (int steps = 0; steps < 1 << 15; ++steps) {
        const PlotItem* source = w.EntryAt(index);
        // The word is read as a signed 16-bit derivative order, and zero or less ends the walk.
        // From a second derivative the index goes to the first derivative, then to f with order 0,
        // and f is returned. An index without an entry is returned too; NameOrDisplay turns it
        // into an empty name.
        if (!source || static_cast<std::int16_t>(source->entryWord) <= 0)
            return index;
        index = source->firstSource;
    }
    // Reached after 32768 steps; NameOrDisplay then looks up -1, for which there is no entry, and
    // the name stays empty.
    return -1;
}

std::string Antiderivative(const PlotItem& e, DescriptionContext& w) {
    // With two sources the integrand is a difference: formulas x^2 and x give "(x^2)-(x)" between
    // the braces.
    const bool second = e.secondSource >= 0;
    std::string text = Word(kStrAntiderivative) + "{" + (second ? "(" : "");
    text += SourceText(w, e.firstSource, 1);
    if (second)
        text += ")-(" + SourceText(w, e.secondSource, 1) + ")";
    // A positive typeSetting means the constant is a parameter and shows its letter; otherwise the
    // stored number is formatted.
    const std::string constant = e.typeSetting > 0
                                     ? std::string(1, ParameterLetter(e.typeSetting, false))
                                     : w.FormatValue(Extra(e, kFirstReal));
    return text + " @ " + constant + "}";
}

std::string TangentPlanePoint(const PlotItem& e, DescriptionContext& w) {
    // linkedNumber alone decides for both coordinates. Below 65 the point is two stored numbers;
    // from 65 on it is a capital letter's ASCII code, and adding 32 gives the small letter: 65 +
    // 32 = 97, "a".
    if (e.linkedNumber < 65)
        return w.FormatValue(Extra(e, kFirstReal)) + "," + w.FormatValue(Extra(e, kSecondReal));
    return {static_cast<char>(e.linkedNumber + 32), ',', static_cast<char>(e.tangentYLetter + 32)};
}

std::string Roulette(const PlotItem& e, const KindNames& n, DescriptionContext& w) {
    return Word(kStrRoulette) + n.n1 + "; " + Word(kStrStart) +
           w.FormatValue(Extra(e, kFirstReal)) + "; rad " + w.FormatValue(Extra(e, kSecondReal)) +
           "; " + Word(kStrArm) + w.FormatValue(Extra(e, kThirdReal)) + "; " +
           Word(e.altMode ? kStrLeftSide : kStrRightSide) + "}";
}

std::string Reflection(const KindNames& n, const std::string& mirror) {
    return Word(kStrReflect) + "{" + n.n1 + "} / " + mirror;
}

std::string LagrangePoint(const PlotItem& e, DescriptionContext& w) {
    // For this kind secondSource is the index of a text in the first source, not of an entry. With
    // k = 0 the pair is that source's texts 0 and 1.
    const int k = e.secondSource;
    return (e.arrowOption ? "(r;t) = (" : "(x;y) = (") + SourceText(w, e.firstSource, k) + ";" +
           SourceText(w, e.firstSource, k + 1) + ")";
}

// The text of kinds that write only the display text; false for a kind without one.
bool KindText(PlotItem& e, const KindNames& n, DescriptionContext& w, std::string& text) {
    // Any dimension other than 3 is treated as 2, which keeps the coordinate count within the
    // arrays of three below.
    const int dims = w.Dimension() == 3 ? 3 : 2;
    switch (e.derivedKind) {
    case 42:
    case 43:
    case 45:
    case 47:
    case 94:
        // These kinds are the ASCII codes of their operators, so 43 gives "(f)+(g)".
        // FormatDisplayText sends them down the type path, so this case serves direct calls of
        // DescribeByKind.
        text = "(" + n.n1 + ")" + static_cast<char>(e.derivedKind) + "(" + n.n2 + ")";
        return true;
    case 68:
        // Names the function at the root of the chain instead of the direct source: a second
        // derivative reads "der2{f}", not a derivative of a derivative.
        text = "der" + Integer(static_cast<std::int16_t>(e.entryWord)) + "{" +
               NameOrDisplay(w, DerivativeRoot(e, w)) + "}";
        if (e.type == kTypeExplicit && e.periodic)
            AppendPeriodicText(text, Extra(e, kPeriodStartReal), Extra(e, kPeriodLengthReal));
        return true;
    case 71: text = Word(kStrGradient) + "{" + GradientOperand(n.n1) + "}"; return true;
    case 76: text = "lin{" + n.n1 + "} @ t = " + w.FormatValue(n.v3); return true;
    case 78: {
        // Kind 78 shows the evaluated coordinates and the stored t, whereas kind 109 below shows
        // the coordinate texts as they stand and t from text 3.
        const std::string values[3] = {RootValue(e, 0), RootValue(e, 1), RootValue(e, 2)};
        text = TraceText(e, n, values, dims, Fixed75(Extra(e, kLowerMarkReal)));
        return true;
    }
    case 109: {
        const std::string texts[3] = {Text(e, 0), Text(e, 1), Text(e, 2)};
        text = TraceText(e, n, texts, dims, Fixed75(n.v3));
        return true;
    }
    case 79:
    case 80:
        text = Word(kStrTangent) + " {" + n.n1 + "} @ t = " + Fixed75(Extra(e, kLowerMarkReal));
        return true;
    case 82: text = Roulette(e, n, w); return true;
    case 83: text = Word(kStrEvolute) + "{" + n.n1 + "}"; return true;
    case 99: text = Word(kStrPoints) + " {" + n.n1 + " @ " + Text(e, 3) + "}"; return true;
    case 100: text = "(" + Text(e, 0) + ")x + (" + Text(e, 1) + ")y = " + Text(e, 2); return true;
    case 101: text = Reflection(n, Word(kStrXAxis)); return true;
    case 102: text = Reflection(n, Word(kStrYAxis)); return true;
    case 103: text = Reflection(n, Word(kStrAxis) + " y = x"); return true;
    case 104:
        text = Reflection(n, Word(kStrAxis) + " [" + Triple(e, 0, 1, 2, ",") + "]");
        return true;
    case 105:
    case 106:
        text = Word(kStrTurn) + "{" + n.n1 + "}; " + Word(kStrAngle) + " " + Text(e, 0) + "; " +
               Word(kStrTurnCentre) + " (" + Text(e, 1) + "," + Text(e, 2) + ")";
        return true;
    case 110: text = "{" + n.n1 + "} + [" + Text(e, 0) + ";" + Text(e, 1) + "]"; return true;
    case 125: text = LagrangePoint(e, w); return true;
    case 150: text = "{" + n.n1 + "} proj {" + n.n2 + "}"; return true;
    case 151: text = "{" + n.n1 + "} perp {" + n.n2 + "}"; return true;
    case 180:
        text = n.n1 + " | " + ParameterLetter(e.linkedNumber, true) + "=" +
               w.FormatValue(Extra(e, kPutInValueReal));
        return true;
    default:
        // These six kinds share one wording, so their display texts do not tell them apart.
        if (e.derivedKind >= 142 && e.derivedKind <= 147) {
            text = "{" + n.n1 + "} X {" + n.n2 + "}";
            return true;
        }
        return false;
    }
}

} // namespace

bool DescribedByType(std::int16_t derivedKind) {
    // A kind listed here bypasses DescribeByKind in FormatDisplayText, so its formula texts must
    // already hold what DescribeType prints.
    switch (derivedKind) {
    case 0:
    case 42:
    case 43:
    case 45:
    case 47:
    case 94: return true;
    default: return false;
    }
}

std::string DescribeByType(const PlotItem& entry, DescriptionContext& window) {
    return CutToDisplayText(DescribeType(entry, window));
}

void DescribeByKind(PlotItem& entry, DescriptionContext& window) {
    KindNames names{NameOrDisplay(window, entry.firstSource), {}, window.TextValue(Text(entry, 3))};
    // A negative index means there is no second source.
    if (entry.secondSource >= 0)
        names.n2 = NameOrDisplay(window, entry.secondSource);
    std::string text;
    switch (entry.derivedKind) {
    case 65:
        text = "y = tay{" + SourceText(window, entry.firstSource, 1) + "; deg " +
               Integer(entry.entryCount) + " @ x = " + window.FormatValue(names.v3) + "}";
        // Text 1 receives a cut copy, since text itself is still needed for the display text at
        // the end.
        entry.SetText(1, CutToDisplayText(text));
        break;
    case 73:
        // Text 1 must be stored first, because the next line reads it back to build the display
        // text; in the other order the previous formula would be shown.
        entry.SetText(1, CutToDisplayText(Antiderivative(entry, window)));
        text = "y = " + Text(entry, 1);
        break;
    case 77:
        text = Word(kStrTangent) + "{" + names.n1 + "; (" + TangentPlanePoint(entry, window) + ")}";
        // The note replaces the content of text 3, so anything read from that text later sees the
        // note.
        entry.SetText(3, Word(kStrNotEditable));
        break;
    case 177:
        // The second source stands before the arrow, the first one after it.
        text = Word(kStrCompose) + "{" + names.n2 + "} --> {" + names.n1 + "}";
        entry.SetText(1, CutToDisplayText(text));
        break;
    default:
        // Returning here skips the SetText below, which is what keeps the entry unchanged for a
        // kind without a description.
        if (!KindText(entry, names, window, text))
            return;
    }
    entry.SetText(kDisplayText, CutToDisplayText(std::move(text)));
}

void FormatDisplayText(PlotItem& entry, DescriptionContext& window) {
    // The base text comes first and the suffix is added to it. Where a description exists it
    // replaces the whole display text, so a suffix from an earlier call is not carried along.
    if (DescribedByType(entry.derivedKind))
        entry.SetText(kDisplayText, DescribeByType(entry, window));
    else
        DescribeByKind(entry, window);
    // On an explicit entry polarOption switches the cobweb suffix on; on a parametric one the same
    // flag selects the "(r;t)" form.
    if (entry.type != kTypeExplicit || !entry.polarOption)
        return;
    // The start is a parameter letter when typeSetting is 1 or more, otherwise the stored number.
    const std::string start = entry.typeSetting >= 1
                                  ? std::string(1, ParameterLetter(entry.typeSetting, false))
                                  : FormatFixed(Extra(entry, kLowerMarkReal), 5, 3);
    // Cut a second time, because the suffix can push an already cut text past the display line.
    entry.SetText(kDisplayText, CutToDisplayText(Text(entry, kDisplayText) +
                                                 CobwebSuffix(start, entry.gridColour)));
}

void AppendRangeText(const PlotItem& entry, std::string& text, std::string_view leftRelation,
                     std::string_view rightRelation) {
    // The variable is x for explicit entries and t for the rest, polar and parametric ones
    // included.
    AppendBoundsText(text, entry.rangeMin1, entry.rangeMax1, leftRelation, rightRelation,
                     entry.type == kTypeExplicit ? 'x' : 't');
}

void AppendFamilyText(const PlotItem& entry, std::string& text) {
    // FormatDisplayText does not call this, and nothing is cut here, so a caller that wants the
    // suffix adds it and minds the length itself.
    if (entry.familyOn)
        text +=
            FamilySuffix(entry.familyLetter, entry.familyMin, entry.familyMax, entry.familySteps);
}

std::string EntryFieldText(const PlotItem& entry, int k) {
    // Combinations such as kind 43 count as derived here although DescribedByType accepts them.
    // Kind 99 keeps its texts open to editing.
    if (entry.derivedKind > 0 && entry.derivedKind != 99)
        return Word(kStrNotEditable);
    return k >= 0 && k < kFormulaCount ? Text(entry, k) : std::string();
}
