// The equation dialogs' templates against the run tables: every control a type's runs name is
// on its template, of its kind; the captions and the colour buttons of each template; and the
// end marks typed after a range value.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "graphcore/EndMarks.h"
#include "graphcore/EquationRuns.h"
#include "platform/Win32Defs.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// The type and the template's name are kept apart because they need not match: type 209 is served
// by EQUA309, which also serves type 309. The caption is UTF-8, like this source text, while the
// resource holds Cp1252.
struct TemplateCase {
    std::uint16_t runs; // the type whose runs the template serves
    const char* name;
    const char* caption;
    std::vector<int> colourButtons;
};

const std::vector<int> kGraphColour{kIdbPenColour};
const std::vector<int> kMeshColours{kIdbColour1, kIdbColour2, kIdbPenColour, kIdbGridColour};
const std::vector<int> kFieldColour{kIdbFieldColour};

// The template test walks this list, so a template without a row here goes unchecked by it. An
// empty colour list is a demand too: it means that none of the five colour buttons may be on the
// template.
const std::vector<TemplateCase> kTemplates{
    {201, "EQUA201", "y = f(x)", kGraphColour},
    {213, "EQUA213", "Lagrange Polynom", kGraphColour},
    {202, "EQUA202", "r = f(t)", kGraphColour},
    {203, "EQUA203", "x = f(t) , y = g(t)", kGraphColour},
    {204, "EQUA204", "Implizite Kurve", kGraphColour},
    {205, "EQUA205", "Strecke (a;b) bis (c;d)", kGraphColour},
    {206, "EQUA206", "Daten der Stammfunktion", kGraphColour},
    {207, "EQUA207", "Rollkurven", kGraphColour},
    {208, "EQUA208", "Gerade ax + by = c", kGraphColour},
    {209, "EQUA309", "Punkt (x;y;z)", kGraphColour},
    {210, "EQUA210", "Differenzialgleichungen", kFieldColour},
    {211, "EQUA211", "Differenzialgleichungen", kFieldColour},
    {212, "EQUA212", "Rekursive Folgen", {}},
    {215, "EQUA215", "Punktfolge zeichnen", kGraphColour},
    {218, "EQUA218", "Summe", kGraphColour},
    {301, "EQUA301", "z = f(x;y)", kMeshColours},
    {302, "EQUA302", "z = f(r;t)", kMeshColours},
    {303, "EQUA303", "Oberfläche x(t,u) , y(t,u) , z(t,u)", kMeshColours},
    {304, "EQUA304", "Kurve x(t) , y(t) , z(t)", kGraphColour},
    {305, "EQUA305", "Implizite Fläche", kGraphColour},
    {306, "EQUA306", "Röhre um (x;y;z)", kMeshColours},
    {307, "EQUA307", "Rotationsfläche", kMeshColours},
    {308, "EQUA308", "Strecke von (a;b;c) bis (d;e;f)", kGraphColour},
    {309, "EQUA309", "Punkt (x;y;z)", kGraphColour},
    {310, "EQUA310", "Differentialgleichung", {}},
    {312, "EQUA312", "Rekursive Folgen", {}},
    {315, "EQUA315", "Ebene a(x-k)+b(y-m)+c(z-n)=0", kMeshColours},
    {316, "EQUA316", "Oberfläche r = f(t,u)", kMeshColours},
    {401, "EQUA401", "z ==> F(z)", {}},
    {402, "EQUA402", "(x,y) ==> (U(x,y),V(x,y))", {}},
};

// A null control counts as the wrong kind, so a control missing from a template fails the
// expectation with its message instead of being dereferenced.
bool IsKind(const ControlTemplate* c, std::initializer_list<ControlKind> kinds) {
    return c && std::find(kinds.begin(), kinds.end(), c->kind) != kinds.end();
}

// For edits, checks, radios and labels the comparison runs one way: what the runs name must be on
// the template, but a surplus control there goes unreported. Colour and help buttons are checked
// both ways.
TEST(EquationTemplates, EveryControlOfATypesRunsIsOnItsTemplate) {
    for (const TemplateCase& t : kTemplates) {
        const DialogTemplate* dialog = FindDialogTemplate(t.name);
        // This has to be fatal because the template is dereferenced right below; the rows after a
        // missing template are then not examined.
        ASSERT_NE(dialog, nullptr) << t.name;
        EXPECT_EQ(Cp1252ToUtf8(std::string(dialog->caption)), t.caption) << t.name;
        const EquationControls controls = EquationControls::ForType(t.runs);
        int named = 0;
        // Control numbers start at 1 and are added to the base id of their kind, so edit 12 is
        // looked up as kIdeEquaBase + 12.
        for (int k = 1; k <= kMaxEditNumber; ++k) {
            if (!controls.HasEdit(k))
                continue;
            ++named;
            EXPECT_TRUE(IsKind(dialog->FindControl(kIdeEquaBase + k), {ControlKind::Edit}))
                << t.name << " edit " << k;
        }
        // Checks and radios share one range of numbers but have different base ids, so the two
        // questions are asked independently for the same k.
        for (int k = 1; k <= kMaxButtonNumber; ++k) {
            if (controls.HasCheck(k)) {
                EXPECT_TRUE(
                    IsKind(dialog->FindControl(kIdxEquaBase + k), {ControlKind::AutoCheckBox}))
                    << t.name << " check " << k;
            }
            if (controls.HasRadio(k)) {
                EXPECT_TRUE(
                    IsKind(dialog->FindControl(kIdrEquaBase + k), {ControlKind::AutoRadioButton}))
                    << t.name << " radio " << k;
            }
        }
        for (int k = 1; k <= kMaxLabelNumber; ++k) {
            if (controls.HasLabel(k)) {
                EXPECT_TRUE(IsKind(dialog->FindControl(kIdtEquaBase + k), {ControlKind::LText}))
                    << t.name << " label " << k;
            }
        }
        // Without this a type whose runs are empty would pass, since the loops above would find
        // nothing to compare.
        EXPECT_GT(named, 0) << t.name;
        // Presence must equal the wish in both directions: type 210 needs kIdbFieldColour, and a
        // kIdbPenColour on its template would fail as well.
        for (int id : {kIdbColour1, kIdbColour2, kIdbPenColour, kIdbFieldColour, kIdbGridColour}) {
            const bool wanted = std::find(t.colourButtons.begin(), t.colourButtons.end(), id) !=
                                t.colourButtons.end();
            EXPECT_EQ(dialog->FindControl(id) != nullptr, wanted) << t.name << " button " << id;
        }
        // The template of type 206 is the one in the list that must not have a help button.
        EXPECT_EQ(dialog->FindControl(kIdbEquaHelp) != nullptr, t.runs != 206) << t.name;
        EXPECT_NE(dialog->FindControl(IDOK), nullptr) << t.name;
        EXPECT_NE(dialog->FindControl(IDCANCEL), nullptr) << t.name;
    }
}

TEST(EquationTemplates, RunsFollowTheTableOfEachFamily) {
    struct Case {
        std::uint16_t code;
        std::vector<int> edits;
        std::vector<int> checks;
    };
    // The numbers stand in ascending order because the loops below collect them that way and the
    // vectors are compared whole. Codes with two empty lists, such as 214 or 101, must give an
    // empty set of controls rather than an error.
    const std::vector<Case> cases{
        {201, {12, 15, 21, 23, 27}, {1, 2}},
        {205, {11, 12, 13, 14, 27, 35}, {5}},
        {218, {11, 12, 16, 17, 27, 35}, {2, 6}},
        {214, {}, {}},
        {219, {}, {}},
        {307, {11, 12, 13, 16, 17, 19, 20, 21, 22, 23, 24, 27, 34, 35, 36}, {2, 4, 5, 6}},
        {317, {18, 27}, {1, 3, 4}},
        {311, {}, {}},
        {402, {11, 12}, {}},
        {403, {}, {}},
        {101, {}, {}},
    };
    for (const Case& c : cases) {
        const EquationControls controls = EquationControls::ForType(c.code);
        std::vector<int> edits, checks;
        for (int k = 1; k <= kMaxEditNumber; ++k)
            if (controls.HasEdit(k))
                edits.push_back(k);
        for (int k = 1; k <= kMaxButtonNumber; ++k)
            if (controls.HasCheck(k))
                checks.push_back(k);
        EXPECT_EQ(edits, c.edits) << c.code;
        EXPECT_EQ(checks, c.checks) << c.code;
    }
}

// The count of @ signs selects the field and the sign: one or two set the circle, three or four
// the arrow, and an odd count makes the value negative. So @3 gives circle -3 and @@@@3 gives
// arrow 3.
TEST(EquationTemplates, EndMarksAreReadAndShownAgain) {
    struct Case {
        const char* typed;
        const char* left; // the text that is evaluated
        Real circle;
        Real arrow;
        const char* shown;
    };
    // The last rows hold the limits. A size of 25 is cut to 20 and is shown again as 20. Five
    // signs or a negative number are no end mark, so the text stays whole. A sign without a number
    // is removed but sets nothing, which turns "pi@" into "pi".
    const std::vector<Case> cases{
        {"4.5", "4.5", 0, 0, ""},
        {"4.5@3", "4.5", -3, 0, "@3"},
        {"4.5@@3", "4.5", 3, 0, "@@3"},
        {"4.5@@@3", "4.5", 0, -3, "@@@3"},
        {"4.5@@@@3", "4.5", 0, 3, "@@@@3"},
        {"4.5@@25", "4.5", 20, 0, "@@20"},
        {"4.5@@@@@3", "4.5@@@@@3", 0, 0, ""},
        {"4.5@-3", "4.5@-3", 0, 0, ""},
        {"pi@", "pi", 0, 0, ""},
    };
    for (const Case& c : cases) {
        // ParseEndMarks cuts the marks off the string it is given, so it works on a copy and the
        // typed text stays available for the failure messages.
        std::string text = c.typed;
        const EndMarks marks = ParseEndMarks(text);
        EXPECT_EQ(text, c.left) << c.typed;
        EXPECT_EQ(marks.circle, c.circle) << c.typed;
        EXPECT_EQ(marks.arrow, c.arrow) << c.typed;
        EXPECT_EQ(FormatEndMarks(marks), c.shown) << c.typed;
    }
}

} // namespace
