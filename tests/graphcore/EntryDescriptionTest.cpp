// The display texts of graph entries: every type and derived kind as the inventory shows it,
// the cobweb and family suffixes, and texts far beyond the display line's length.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "base/NumberFormat.h"
#include "graphcore/EntryDescription.h"
#include "graphcore/PlotItem.h"

namespace {

// A window's inventory and the little else a description reads.
class Inventory : public DescriptionContext {
public:
    // Add and Derive hand out references into this vector, and a later call may move its elements.
    // A case must be done with one entry's reference before it adds the next entry, and should
    // reach older entries through items[index].
    std::vector<PlotItem> items;
    // Runs parallel to items: entry k has its name at names[k], and an unnamed entry holds an
    // empty string there.
    std::vector<std::string> names;
    // Stays 2 unless a case changes it. The 3-D trace point sets it to 3 and then expects three
    // coordinates instead of two.
    int dimension = 2;
    bool complexMode = false;

    // A new entry of the type with the texts from text 0 on; its name when given.
    PlotItem& Add(std::uint16_t type, std::vector<std::string> texts = {}, std::string name = {}) {
        items.emplace_back(type, 1, 100);
        // Pushed even when the name is empty, since skipping it would shift the names of all later
        // entries against their indices.
        names.push_back(std::move(name));
        // The position in the list is the text's index, so cases pad with empty strings: {"",
        // "x^2"} puts the formula into text 1 and leaves text 0 empty.
        for (std::size_t k = 0; k < texts.size(); ++k)
            items.back().SetText(static_cast<int>(k), texts[k]);
        return items.back();
    }
    // A derived entry of the kind with its sources.
    PlotItem& Derive(std::uint16_t type, std::int16_t kind, std::int16_t first,
                     std::int16_t second = -1, std::vector<std::string> texts = {}) {
        // The entry is created first and its derivation set afterwards. The source indices aren't
        // checked here, so a case may name an entry that is added later or, with -1, none at all.
        PlotItem& e = Add(type, std::move(texts));
        e.derivedKind = kind;
        e.firstSource = first;
        e.secondSource = second;
        return e;
    }

    // Any index outside the inventory gives null, including the -1 that stands for an absent
    // source. The pointer holds only until the next entry is added.
    const PlotItem* EntryAt(int index) const override {
        return index >= 0 && index < static_cast<int>(items.size()) ? &items[index] : nullptr;
    }
    // Unlike EntryAt this throws std::out_of_range for a bad index, so a description that asks for
    // the name of an absent source fails the test. The view points into names and ends with the
    // next change there.
    std::string_view NameAt(int index) const override { return names.at(index); }
    // Reads a plain number and evaluates no expression. The tangent line case relies on this: its
    // text "t0" is no number and is expected to show as 0.00.
    Real TextValue(std::string_view text) override { return ParseLongDouble(text); }
    // Width 6 with two decimals explains the runs of blanks in the expected texts: 1 becomes "
    // 1.00" and -2 becomes " -2.00".
    std::string FormatValue(Real value) const override { return FormatFixed(value, 6, 2); }
    int Dimension() const override { return dimension; }
    bool ComplexMode() const override { return complexMode; }
};

struct DescriptionCase {
    // Printed when the comparison fails; with all cases in one loop it is what tells which of them
    // broke.
    const char* what;
    std::function<void(Inventory&)> build; // the last entry built is described
    // Written in UTF-8, while the entry holds its text in code page 1252; ExpectDescriptions
    // converts before it compares.
    std::string display;
};

using Describer = void (*)(PlotItem&, DescriptionContext&);

// Builds each case's entries, describes the last one and compares its display text.
void ExpectDescriptions(Describer describe, std::initializer_list<DescriptionCase> cases) {
    for (const DescriptionCase& c : cases) {
        // A fresh inventory for each case, so indices start at 0 again and settings such as
        // dimension or complexMode don't leak into the next case.
        Inventory w;
        c.build(w);
        // The entry is looked up only after build has returned, when the vector no longer grows,
        // so the reference stays good during the description.
        describe(w.items.back(), w);
        // Without the conversion a text such as "Röhre" would never match, because its ö is one
        // byte in the entry and two in the expected string. EXPECT lets the remaining cases run
        // after a failure.
        EXPECT_EQ(Cp1252ToUtf8(w.items.back().texts[kDisplayText]), c.display) << c.what;
    }
}

// An entry f = x^2 named "f" at index 0.
void NamedSource(Inventory& w) {
    // The name, the formula and the display text all differ, so an expected text shows which of
    // them a kind draws on: "der2{f}" uses the name, "tay{x^2; ...}" the formula.
    w.Add(201, {"", "x^2"}, "f");
    w.items[0].SetText(kDisplayText, "y = x^2");
}

// The inventory line of user entries and of combinations, which show their formulas.
TEST(EntryDescriptionTest, UserEntriesAreTheirEquations) {
    // FormatDisplayText is the entry point for entries of either sort; the derived cases further
    // down call DescribeByKind directly.
    ExpectDescriptions(FormatDisplayText,
                       {
                           {"explicit",
                            [](Inventory& w) {
                                w.Add(201, {"", "xsin(x)"});
                            },
                            "y = xsin(x)"},
                           {"fixed domain, open lower end",
                            [](Inventory& w) {
                                PlotItem& e = w.Add(201, {"", "x^2"});
                                e.fixedInterval = 1;
                                e.rangeMin1 = -1;
                                e.rangeMax1 = 1;
                                // A -1 here opens the lower end, turning its "<=" into "<". The
                                // upper end stays closed because extraReals[16] is left alone.
                                e.extraReals[15] = -1;
                            },
                            "y = x^2; -1.000000 < x <= 1.000000"},
                           {"periodic, open upper end",
                            [](Inventory& w) {
                                PlotItem& e = w.Add(201, {"", "x"});
                                e.periodic = 1;
                                e.extraReals[kPeriodStartReal] = 0;
                                // The period gives the range inside the brackets, here from 0 to
                                // 2. The fixed interval follows outside them with its own bounds 0
                                // and 4.
                                e.extraReals[kPeriodLengthReal] = 2;
                                e.fixedInterval = 1;
                                e.rangeMax1 = 4;
                                // The counterpart of extraReals[15]: -1 opens the upper end of the
                                // fixed interval, while the range of the period keeps "<=" at both
                                // ends.
                                e.extraReals[16] = -1;
                            },
                            "per[y = x; 0.000000 <= x <= 2.000000]; 0.000000 <= x < 4.000000"},
                           {"polynomial",
                            [](Inventory& w) {
                                PlotItem& e = w.Add(201, {"", "A+X*B"});
                                e.polynomial = 1;
                                // Once polynomial is set, the formula in text 1 is not shown; only
                                // this number appears, as "#3".
                                e.linkedNumber = 3;
                            },
                            "Polynom #3"},
                           {"polar",
                            [](Inventory& w) {
                                // The polar formula sits in text 2. Only the upper bound is set,
                                // so the expected lower bound 0 is the value a new entry starts
                                // with.
                                w.Add(202, {"", "", "2"}).rangeMax1 = 3;
                            },
                            "r = 2; 0.000000 <= t <= 3.000000"},
                           {"parametric",
                            [](Inventory& w) {
                                w.Add(203, {"cos(t)", "sin(t)"}).rangeMax1 = 6.283185307L;
                            },
                            "(x;y) = (cos(t);sin(t)); 0.000000 <= t <= 6.283185"},
                           {"parametric in polar form",
                            [](Inventory& w) {
                                // For this type polarOption changes the labels from (x;y) to
                                // (r;t). On an entry of type 201 the same field turns on the
                                // cobweb, as the cases near the end of this table show.
                                w.Add(203, {"1", "t"}).polarOption = 1;
                            },
                            "(r;t) = (1;t); 0.000000 <= t <= 1.000000"},
                           {"implicit keeps its text",
                            [](Inventory& w) {
                                w.Add(204, {"", "", "", "", "x^2+y^2=4"});
                            },
                            "x^2+y^2=4"},
                           {"segment, both ends marked",
                            [](Inventory& w) {
                                // The value 3 marks both ends and 1 only the first; a new entry's
                                // value gives the plain "--" of the next case.
                                w.Add(205, {"0", "0", "1", "2"}).typeChoice = 3;
                            },
                            "seg (0;0)<-->(1;2)"},
                           {"segment, no marks",
                            [](Inventory& w) {
                                w.Add(205, {"0", "0", "1", "2"});
                            },
                            "seg (0;0)--(1;2)"},
                           {"segment in polar form, first end marked",
                            [](Inventory& w) {
                                // Texts 0 and 1 are the first point, texts 2 and 3 the second.
                                PlotItem& e = w.Add(205, {"1", "0", "1", "pi"});
                                // Here, and for points of type 209, arrowOption selects the polar
                                // form; the arrow heads themselves come from typeChoice.
                                e.arrowOption = 1;
                                e.typeChoice = 1;
                            },
                            "polar seg (1;0)<--(1;pi)"},
                           {"line",
                            [](Inventory& w) {
                                w.Add(208, {"1", "2", "3"});
                            },
                            "(1)x + (2)y = 3"},
                           {"point",
                            [](Inventory& w) {
                                w.Add(209, {"1", "2"});
                            },
                            "(x;y) = (1;2)"},
                           {"polar point",
                            [](Inventory& w) {
                                w.Add(209, {"1", "pi"}).arrowOption = 1;
                            },
                            "(r;t) = (1;pi)"},
                           {"complex point",
                            [](Inventory& w) {
                                // With altMode set, text 0 alone is the complex number. The "7" in
                                // text 1 is there to show that it is left out.
                                w.Add(209, {"1+i", "7"}).altMode = 1;
                            },
                            "z = 1+i"},
                           {"system",
                            [](Inventory& w) {
                                w.Add(210, {"y", "-x"});
                            },
                            "x' = y; y' = -x"},
                           {"slope field",
                            [](Inventory& w) {
                                w.Add(211, {"", "", "x*y"});
                            },
                            "dy/dx = x*y"},
                           {"sequence",
                            [](Inventory& w) {
                                w.Add(212, {"x/2", "y+1"});
                            },
                            "(x;y)==>(x/2;y+1)"},
                           {"complex sequence",
                            [](Inventory& w) {
                                // The complex form depends on the window and not on the entry: the
                                // same type gave (x;y)==>(x/2;y+1) in the case before.
                                w.complexMode = true;
                                w.Add(212, {"z^2+c"});
                            },
                            "z==>z^2+c"},
                           {"sum",
                            [](Inventory& w) {
                                // The display puts the term first although it is text 1; the
                                // summation variable in text 0 comes second.
                                PlotItem& e = w.Add(218, {"k", "1/k"});
                                // For a sum the two mesh fields carry the last two values shown, 4
                                // and 5.
                                e.meshDivisions1 = 4;
                                e.meshDivisions2 = 5;
                            },
                            "Summe(1/k;k;4;5)"},
                           {"planets", [](Inventory& w) { w.Add(219); }, "Planetensystem"},
                           {"surface",
                            [](Inventory& w) {
                                w.Add(302, {"", "", "r*t"});
                            },
                            "z = r*t"},
                           {"parametric surface",
                            [](Inventory& w) {
                                w.Add(303, {"t", "u", "t*u"});
                            },
                            "x = t; y = u; z = t*u"},
                           {"tube",
                            [](Inventory& w) {
                                w.Add(306, {"cos(t)", "sin(t)", "t", "0.5"});
                            },
                            "Röhre(cos(t),sin(t),t); rad = 0.5"},
                           {"revolution",
                            [](Inventory& w) {
                                // The rotated curve is given as a whole equation in text 6. The
                                // axis comes from extraReals 0 to 2, where the untouched middle
                                // one shows as 0.00.
                                PlotItem& e = w.Add(307, {"", "", "", "", "", "", "y = x"});
                                e.extraReals[0] = 1;
                                e.extraReals[2] = -2;
                            },
                            "Rotieren [y = x] Achse ax+by=c (  1.00,  0.00, -2.00)"},
                           {"space segment",
                            [](Inventory& w) {
                                // The coordinates skip text 4, which serves as the display text.
                                // The second point (4,5,6) is therefore made of texts 3, 5 and 6.
                                w.Add(308, {"1", "2", "3", "4", "", "5", "6"});
                            },
                            "seg (1,2,3) to (4,5,6)"},
                           {"space point",
                            [](Inventory& w) {
                                w.Add(309, {"1", "2", "3"});
                            },
                            "(x;y;z) = (1;2;3)"},
                           {"cylindrical point",
                            [](Inventory& w) {
                                // Only the labels follow typeChoice: 1 gives (r;t;z) and 2 gives
                                // (rho;theta;phi), while the three texts appear as typed.
                                w.Add(309, {"1", "2", "3"}).typeChoice = 1;
                            },
                            "(r;t;z) = (1;2;3)"},
                           {"spherical point",
                            [](Inventory& w) {
                                w.Add(309, {"1", "2", "3"}).typeChoice = 2;
                            },
                            "(rho;theta;phi) = (1;2;3)"},
                           {"space system",
                            [](Inventory& w) {
                                w.Add(310, {"y", "-x", "1"});
                            },
                            "x' = y; y' = -x; z' = 1"},
                           {"space sequence",
                            [](Inventory& w) {
                                w.Add(403, {"x", "y", "z/2"});
                            },
                            "(x;y;z)==>(x;y;z/2)"},
                           {"plane",
                            [](Inventory& w) {
                                // Text 3 holds a whole point, so its commas go into the
                                // parentheses unchanged; texts 0 to 2 fill the square brackets.
                                w.Add(315, {"0", "0", "1", "0,0,1"});
                            },
                            "Ebene{[0,0,1];(0,0,1)}"},
                           {"spherical surface",
                            [](Inventory& w) {
                                w.Add(316, {"", "", "", "1"});
                            },
                            "r = 1"},
                           {"complex map", [](Inventory& w) { w.Add(401, {"z^2"}); }, "z ==> z^2"},
                           {"real map",
                            [](Inventory& w) {
                                w.Add(402, {"x+y", "x-y"});
                            },
                            "(x;y)==>(x+y;x-y)"},
                           {"no description of its own",
                            [](Inventory& w) {
                                // A type without a description has its old text cleared here. A
                                // derived kind without one, tested with DescribeByKind below,
                                // keeps its text instead.
                                w.Add(206, {"", "", "", "", "old"});
                            },
                            ""},
                           {"combination by its formulas",
                            [](Inventory& w) {
                                NamedSource(w);
                                // The kind of a combination is the operator's character code.
                                // FormatDisplayText shows the entry's own text 1, whereas
                                // DescribeByKind builds "(f)*(g)" from the names of the sources.
                                w.Derive(201, '+', 0, 0, {"", "(x^2)+(x^2)"});
                            },
                            "y = (x^2)+(x^2)"},
                           {"cobweb from a value",
                            [](Inventory& w) {
                                PlotItem& e = w.Add(201, {"", "3.5x(1-x)"});
                                e.polarOption = 1;
                                // The meaning of extraReals[15] depends on the entry: here it is
                                // the cobweb's start value, with a fixed interval the mark of an
                                // open lower end, and for trace points and tangents the parameter
                                // t.
                                e.extraReals[15] = 0.2L;
                                // For a cobweb this field gives the number of steps in the text,
                                // not a colour.
                                e.gridColour = 20;
                            },
                            "y = 3.5x(1-x) Netz[Startwert 0.200; 20 Schritte]"},
                           {"cobweb from a parameter",
                            [](Inventory& w) {
                                PlotItem& e = w.Add(201, {"", "a*x"});
                                e.polarOption = 1;
                                // A nonzero typeSetting replaces the start value by a parameter
                                // letter, 2 giving B here and 3 giving C in the antiderivative
                                // case below.
                                e.typeSetting = 2;
                                e.gridColour = 5;
                            },
                            "y = a*x Netz[Startwert B; 5 Schritte]"},
                       });
}

// Derived entries as their rebuild describes them.
TEST(EntryDescriptionTest, DerivedEntriesNameTheirSources) {
    ExpectDescriptions(DescribeByKind,
                       {
                           {"combination by kind",
                            [](Inventory& w) {
                                NamedSource(w);
                                w.Add(201, {"", "sin(x)"}, "g");
                                w.Derive(201, '*', 0, 1);
                            },
                            "(f)*(g)"},
                           {"Taylor polynomial",
                            [](Inventory& w) {
                                NamedSource(w);
                                // The degree comes from entryCount. The centre is text 3, read as
                                // a number and written back with two decimals, so "0.5" appears as
                                // 0.50.
                                w.Derive(201, 65, 0, -1, {"", "", "", "0.5"}).entryCount = 3;
                            },
                            "y = tay{x^2; deg 3 @ x =   0.50}"},
                           {"second derivative",
                            [](Inventory& w) {
                                NamedSource(w);
                                // An unnamed step between f and the entry described. The result
                                // "der2{f}" shows that the search for a name passes over this
                                // derivative to its source, with the order taken from entryWord.
                                w.Derive(201, 68, 0).entryWord = 1;
                                w.Derive(201, 68, 1).entryWord = 2;
                            },
                            "der2{f}"},
                           {"derivative of an unnamed periodic entry",
                            [](Inventory& w) {
                                // With no name to show, the source's display text in text 4 takes
                                // its place inside the braces.
                                w.Add(201, {"", "x", "", "", "y = x"});
                                PlotItem& e = w.Derive(201, 68, 0);
                                e.entryWord = 1;
                                e.periodic = 1;
                                e.extraReals[kPeriodLengthReal] = 1;
                            },
                            "per[der1{y = x}; 0.000000 <= x <= 1.000000]"},
                           {"derivative whose sources run in a circle",
                            [](Inventory& w) {
                                // Names entry 1 before it exists, which works because sources are
                                // looked up only when a description is made.
                                w.Derive(201, 68, 1).entryWord = 1;
                                // Entries 0 and 1 now derive from each other and neither has a
                                // name. The walk back through the sources has to end all the same,
                                // and leaves the braces empty.
                                w.Derive(201, 68, 0).entryWord = 1;
                            },
                            "der1{}"},
                           {"gradient of an equation",
                            [](Inventory& w) {
                                // The equation is passed as the name, with no texts at all. It is
                                // split at the equals sign and shown as right side minus left
                                // side: x^2+y^2=4 becomes (4)-(x^2+y^2).
                                w.Add(204, {}, "x^2+y^2=4");
                                w.Derive(201, 71, 0);
                            },
                            "grad{(4)-(x^2+y^2)}"},
                           {"gradient of a term",
                            [](Inventory& w) {
                                w.Add(204, {}, "x*y");
                                w.Derive(201, 71, 0);
                            },
                            "grad{x*y}"},
                           {"antiderivative from a value",
                            [](Inventory& w) {
                                NamedSource(w);
                                w.Derive(206, 73, 0).extraReals[0] = 1;
                            },
                            "y = Stammfkt{x^2 @   1.00}"},
                           {"antiderivative of a difference from a parameter",
                            [](Inventory& w) {
                                NamedSource(w);
                                w.Add(201, {"", "x"});
                                // A second source makes the integrand a difference of the two
                                // formulas; entry 1 has no name and needs none. The parameter
                                // letter then stands where the number 1.00 stood in the case
                                // before.
                                w.Derive(206, 73, 0, 1).typeSetting = 3;
                            },
                            "y = Stammfkt{(x^2)-(x) @ C}"},
                           {"tangent line at a text that is no number",
                            [](Inventory& w) {
                                NamedSource(w);
                                w.Derive(208, 76, 0, -1, {"", "", "", "t0"});
                            },
                            "lin{f} @ t =   0.00"},
                           {"tangent plane at a fixed point",
                            [](Inventory& w) {
                                w.Add(301, {}, "s");
                                PlotItem& e = w.Derive(315, 77, 0);
                                e.extraReals[0] = 1;
                                e.extraReals[1] = 2;
                            },
                            "Tangente{s; (  1.00,  2.00)}"},
                           {"tangent plane at parameters",
                            [](Inventory& w) {
                                w.Add(301, {}, "s");
                                PlotItem& e = w.Derive(315, 77, 0);
                                // The point is given by capital letters but shown in lower case,
                                // 'A' as a. In a polynomial entry the same field holds a plain
                                // number.
                                e.linkedNumber = 'A';
                                e.tangentYLetter = 'B';
                            },
                            "Tangente{s; (a,b)}"},
                           {"trace point in 3-D",
                            [](Inventory& w) {
                                w.dimension = 3;
                                w.Add(304, {}, "k");
                                w.Derive(309, 78, 0).extraReals[15] = 0.5;
                            },
                            "Verlauf pt (0.00000,0.00000,0.00000) <-- {k} @ t = 0.50000"},
                           {"trace point of texts on a function",
                            [](Inventory& w) {
                                NamedSource(w);
                                // Kind 109 shows its coordinates as the texts were typed, without
                                // the five decimals of kind 78. On a function no "@ t" follows.
                                w.Derive(201, 109, 0, -1, {"1", "1"});
                            },
                            "Verlauf pt (1,1) <-- {f}"},
                           {"trace point of texts on a curve",
                            [](Inventory& w) {
                                w.Add(203, {}, "c");
                                // On a curve the parameter is added from text 3, and this one is
                                // formatted: "2" becomes 2.00000.
                                w.Derive(209, 109, 0, -1, {"1", "0", "", "2"});
                            },
                            "Verlauf pt (1,0) <-- {c} @ t = 2.00000"},
                           {"tangent at a parameter value",
                            [](Inventory& w) {
                                w.Add(203, {}, "c");
                                w.Derive(208, 79, 0).extraReals[15] = 1;
                            },
                            "Tangente {c} @ t = 1.00000"},
                           {"roulette",
                            [](Inventory& w) {
                                w.Add(203, {}, "c");
                                PlotItem& e = w.Derive(207, 82, 0);
                                // In the order of the text: start 0, radius 1, arm 2. altMode then
                                // selects the left side.
                                e.extraReals = {0, 1, 2};
                                e.altMode = 1;
                            },
                            "Rollkurve{c; Starte   0.00; rad   1.00; Arm   2.00; Linke Seite}"},
                           {"evolute",
                            [](Inventory& w) {
                                NamedSource(w);
                                w.Derive(203, 83, 0);
                            },
                            "Evolute{f}"},
                           {"points of a graph",
                            [](Inventory& w) {
                                NamedSource(w);
                                // The text after the @ is copied as typed; had it gone through
                                // FormatValue, it would read " 10.00".
                                w.Derive(209, 99, 0, -1, {"", "", "", "10"});
                            },
                            "Punkte {f @ 10}"},
                           {"mirror line",
                            [](Inventory& w) {
                                // Needs no source: both indices are -1 and the line is made from
                                // texts 0 to 2. The parentheses around each coefficient keep a
                                // negative one readable.
                                w.Derive(208, 100, -1, -1, {"1", "-1", "0"});
                            },
                            "(1)x + (-1)y = 0"},
                           {"reflection in the x-axis",
                            [](Inventory& w) {
                                NamedSource(w);
                                w.Derive(203, 101, 0);
                            },
                            "Spiegeln{f} / x-Achse"},
                           {"reflection in the y-axis",
                            [](Inventory& w) {
                                NamedSource(w);
                                w.Derive(203, 102, 0);
                            },
                            "Spiegeln{f} / y-Achse"},
                           {"reflection in y = x",
                            [](Inventory& w) {
                                NamedSource(w);
                                w.Derive(203, 103, 0);
                            },
                            "Spiegeln{f} / Achse y = x"},
                           {"reflection in a line",
                            [](Inventory& w) {
                                w.Add(201, {}, "g");
                                w.Derive(203, 104, 0, -1, {"1", "2", "3"});
                            },
                            "Spiegeln{g} / Achse [1,2,3]"},
                           {"rotation",
                            [](Inventory& w) {
                                NamedSource(w);
                                // The angle is copied as text, so "pi/2" is not evaluated; texts 1
                                // and 2 are the centre.
                                w.Derive(203, 106, 0, -1, {"pi/2", "0", "1"});
                            },
                            "drehen{f}; Winkel pi/2; Drehzentrum (0,1)"},
                           {"translation",
                            [](Inventory& w) {
                                NamedSource(w);
                                w.Derive(203, 110, 0, -1, {"1", "-2"});
                            },
                            "{f} + [1;-2]"},
                           {"point of a polynomial",
                            [](Inventory& w) {
                                w.Add(201, {"1", "2", "3", "4"});
                                // For this kind the second source is no entry index but the
                                // position of a text in the first source: 2 picks texts 2 and 3,
                                // giving (3;4).
                                w.Derive(209, 125, 0, 2);
                            },
                            "(x;y) = (3;4)"},
                           {"polar point of a polynomial, text index out of range",
                            [](Inventory& w) {
                                w.Add(201, {"1", "2", "3", "4", "5", "6", "7"});
                                // Position 6 yields "7", but the partner at position 7 lies beyond
                                // the source's texts and must come out empty rather than be read.
                                w.Derive(209, 125, 0, 6).arrowOption = 1;
                            },
                            "(r;t) = (7;)"},
                           {"cross product",
                            [](Inventory& w) {
                                w.Add(304, {}, "u");
                                w.Add(304, {}, "v");
                                w.Derive(304, 142, 0, 1);
                            },
                            "{u} X {v}"},
                           {"parallel part",
                            [](Inventory& w) {
                                w.Add(304, {}, "u");
                                w.Add(304, {}, "v");
                                w.Derive(304, 150, 0, 1);
                            },
                            "{u} proj {v}"},
                           {"perpendicular part",
                            [](Inventory& w) {
                                w.Add(304, {}, "u");
                                w.Add(304, {}, "v");
                                w.Derive(304, 151, 0, 1);
                            },
                            "{u} perp {v}"},
                           {"copy with a value put in",
                            [](Inventory& w) {
                                NamedSource(w);
                                PlotItem& e = w.Derive(201, 180, 0);
                                // The number selects the letter, 1 giving a. The value comes from
                                // extraReals[16], and its padding to six places makes the two
                                // blanks after the equals sign.
                                e.linkedNumber = 1;
                                e.extraReals[16] = 2;
                            },
                            "f | a=  2.00"},
                           {"kind without a description keeps the text",
                            [](Inventory& w) {
                                w.Derive(201, 999, -1, -1, {"", "", "", "", "kept"});
                            },
                            "kept"},
                       });
}

TEST(EntryDescriptionTest, SomeKindsAlsoMarkTheirFormulaTexts) {
    Inventory w;
    w.Add(201, {"", "x^2"}, "f");
    w.Add(201, {"", "sin(x)"}, "g");
    // The first source is f and the second g, yet the text reads g --> f, since the second source
    // is applied first.
    PlotItem& composition = w.Derive(201, 177, 0, 1);
    FormatDisplayText(composition, w);
    EXPECT_EQ(composition.texts[kDisplayText], "Verkette {g} --> {f}");
    // The description also replaces text 1, where the formula of an ordinary function stands.
    // These checks must come before the next Derive, which may invalidate the reference.
    EXPECT_EQ(composition.texts[1], "Verkette {g} --> {f}");

    PlotItem& integral = w.Derive(206, 73, 1);
    FormatDisplayText(integral, w);
    // Text 1 takes the description without the leading "y = " that the display text of an
    // antiderivative has. The start value was never set, hence 0.00.
    EXPECT_EQ(integral.texts[1], "Stammfkt{sin(x) @   0.00}");

    PlotItem& tangentPlane = w.Derive(315, 77, 0);
    FormatDisplayText(tangentPlane, w);
    // A tangent plane is marked in text 3, the field that holds the point of an ordinary plane,
    // with a notice in place of a description.
    EXPECT_EQ(tangentPlane.texts[3], "nicht zu bearbeiten");
}

TEST(EntryDescriptionTest, FormulaFieldsOfDerivedEntriesAreNotEditable) {
    const struct {
        std::int16_t kind;
        const char* field;
    } cases[] = {{0, "x^2"}, {-1, "x^2"}, {99, "x^2"}, {68, "nicht zu bearbeiten"}};
    // Being derived is not enough to lock a field: kinds -1 and 99 still return their own text,
    // just as kind 0 does. Kind 68 returns the notice even though text 1 really holds "x^2".
    for (const auto& c : cases) {
        PlotItem e(201, 1, 100);
        e.SetText(1, "x^2");
        e.derivedKind = c.kind;
        EXPECT_EQ(EntryFieldText(e, 1), c.field) << "kind " << c.kind;
    }
}

TEST(EntryDescriptionTest, FamilySuffixOfTheListLine) {
    Inventory w;
    PlotItem& e = w.Add(201, {"", "a*x"});
    std::string line = "y = a*x";
    // With familyOn unset the line must come back unchanged, so the second call below can go on
    // with the same string.
    AppendFamilyText(e, line);
    EXPECT_EQ(line, "y = a*x");
    e.familyOn = 1;
    e.familyMin = -2;
    e.familyMax = 2;
    // The sign is dropped in the suffix, so -8 reads as 8 steps.
    e.familySteps = -8;
    AppendFamilyText(e, line);
    EXPECT_EQ(line, "y = a*x Schar[a = -2.000 to 2.000; 8 Schritte]");
}

TEST(EntryDescriptionTest, LongFormulasAndNamesAreCutAtTheDisplayLimit) {
    const std::string longText(255, 'x');
    Inventory w;
    // A name far above the limit: kinds that quote names must cut the finished text and not rely
    // on short names.
    w.Add(203, {longText, longText}, std::string(1000, 'n'));
    w.Add(203, {longText, longText});
    // This source has no name, so kinds that fall back on the display text meet a full-length one
    // as well.
    w.items[1].SetText(kDisplayText, longText);
    // Kind 0 is an ordinary entry and 42 is the character code of '*'; the others join names,
    // formulas or numbers in different ways.
    for (std::int16_t kind : {0, 42, 65, 73, 82, 104, 105, 177, 180}) {
        // Each pass appends another entry, but sources 0 and 1 keep their places, and the
        // reference is taken anew every time.
        PlotItem& e = w.Derive(203, kind, 0, 1, {longText, longText, longText, longText});
        FormatDisplayText(e, w);
        const std::string& display = e.texts[kDisplayText];
        // Exactly 255, not just at most: the text must be filled up to the limit, so one that was
        // dropped or cut too early fails too.
        EXPECT_EQ(display.size(), 255u) << "kind " << kind;
        // Only an upper bound, because not every kind writes text 1; those that do must keep to
        // the same limit.
        EXPECT_LE(e.texts[1].size(), 255u) << "kind " << kind;
    }
    // A copy, so that the suffix lengthens the list line and leaves the entry's own display text
    // at 255 characters.
    std::string listLine = w.items[1].texts[kDisplayText];
    w.items[1].familyOn = 1;
    AppendFamilyText(w.items[1], listLine);
    // The limit does not apply to the list line: the suffix follows complete after the first 255
    // characters. Its 0, 1 and 20 are what a new entry starts with, as only familyOn was set.
    EXPECT_EQ(listLine.substr(255), " Schar[a = 0.000 to 1.000; 20 Schritte]");
}

} // namespace
