/*
 * Checks the resource tables built into the program against expected contents: strings, dialogs,
 * menus, accelerators and raw texts. Some tests look an entry up by name or id and compare it with
 * literals; others walk a whole table and check a rule that its entries must keep. The tests share
 * no state, so they can run in any order. Visible, Encloses and Overlap read plain template
 * fields, so layout is judged from the data without opening a window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

bool Visible(const ControlTemplate& c) {
    return (c.style & WS_VISIBLE) != 0;
}

// Group boxes and static frames enclose other controls.
bool Encloses(const ControlTemplate& c) {
    // Text labels of kind LText or CText do not count as enclosing, so the layout test still
    // compares them with their neighbours.
    return c.kind == ControlKind::GroupBox ||
           (c.kind == ControlKind::Custom && c.className == "Static");
}

// The rectangles are half-open, so controls that merely touch are apart: with a.x = 10, a.cx = 40
// and b.x = 50, the test 50 < 50 fails and there is no overlap. Swapping a and b gives the same
// answer.
bool Overlap(const ControlTemplate& a, const ControlTemplate& b) {
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

} // namespace

TEST(ResourceData, StringsAreWindows1252) {
    EXPECT_EQ(LoadStringRes(kStrUntitled), "Unbenannt");
    EXPECT_EQ(LoadStringRes(kStrColourDiagonal), "f\xFCr y = x (Netz)");
    // The literal is split because a hex escape takes in every hex digit that follows: joined,
    // "\xF6ffnen" would be read as the escape F6FF. The same split is needed before e, f, b and c
    // further on, but not before r or n.
    EXPECT_EQ(LoadStringRes(kStrErrorBase + 11), "Datei ist nicht zu \xF6"
                                                 "ffnen");
    EXPECT_EQ(LoadStringRes(kStrBackgroundColour), "Hintergrundfarbe");
    EXPECT_EQ(LoadStringRes(kStrSaveChangesUnder),
              "\xC4nderungen speichern unter "); // trailing blank kept
    EXPECT_EQ(LoadStringRes(kStrPictureSize), "Gr\xF6\xDF"
                                              "e der Zeichnung");
    EXPECT_EQ(LoadStringRes(kStrTextFilter), "Textdateien (*.TXT)|*.txt|");
    EXPECT_EQ(LoadStringRes(kStrErrorBase + 119), "cannot swap these");
    EXPECT_EQ(LoadStringRes(kStrProgressBase + 2), "besch\xE4"
                                                   "ftigt -- bitte warten");
    EXPECT_EQ(LoadStringRes(kStrMonthFirst + 2), "M\xE4rz");
    EXPECT_EQ(LoadStringRes(kStrColourTextPrefix), ""); // an id the table does not hold
    EXPECT_EQ(LoadStringRes(kStrErrorBase + 144), "");  // error 144 has no text
    // Ids outside the table must give an empty string too. 1 << 20 needs more than 16 bits and its
    // low 16 bits are 0, so a lookup that cut the id short would ask for string 0.
    EXPECT_EQ(LoadStringRes(-1), "");
    EXPECT_EQ(LoadStringRes(1 << 20), "");
}

TEST(ResourceData, MessageBoxesHaveTheirButtons) {
    struct Button {
        int id;
        const char* text;
        // A hidden button must still be present in the template with its text; only its visible
        // style bit is off.
        bool visible;
    };
    struct Box {
        const char* name;
        ControlKind label;
        std::vector<Button> buttons;
    };
    const Box boxes[] = {
        {"OKMBOX",
         ControlKind::CText,
         {{1, "OK", true}, {kIdbYes, "Ja", false}, {2, "Abbruch", false}}},
        {"YNMBOX",
         ControlKind::CText,
         {{kIdbYes, "&Ja", true}, {kIdbNo, "&Nein", true}, {2, "", false}}},
        {"YNCMBOX",
         ControlKind::LText,
         {{kIdbYes, "&Ja", true}, {kIdbNo, "&Nein", true}, {2, "&Abbruch", true}}},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        const DialogTemplate* d = FindDialogTemplate(box.name);
        // ASSERT leaves the whole test at once, which keeps the lines below from dereferencing
        // null; the boxes after a missing one are then not checked.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->cx, 200);
        EXPECT_EQ(d->cy, 55);
        EXPECT_EQ(d->caption, "");
        ASSERT_NE(d->FindControl(kIdt1), nullptr);
        EXPECT_EQ(d->FindControl(kIdt1)->kind, box.label);
        for (const Button& b : box.buttons) {
            const ControlTemplate* c = d->FindControl(b.id);
            ASSERT_NE(c, nullptr) << b.id;
            EXPECT_EQ(c->text, b.text);
            EXPECT_EQ(Visible(*c), b.visible) << b.id;
        }
    }
}

TEST(ResourceData, NamesCompareWithoutCase) {
    // Compares pointers: both spellings must lead to the same template object, not to two equal
    // ones.
    EXPECT_EQ(FindDialogTemplate("okmbox"), FindDialogTemplate("OKMBOX"));
    EXPECT_EQ(FindDialogTemplate("NOSUCHDIALOG"), nullptr);
    EXPECT_EQ(FindMenuTemplate("NOSUCHMENU"), nullptr);
    EXPECT_EQ(FindAccelerators("NOSUCHMENU"), nullptr);
    EXPECT_EQ(FindRawResource("QV3MAPH"), nullptr);
}

TEST(ResourceData, LauncherMenu) {
    const MenuTemplate* m = FindMenuTemplate("PLOTMENU");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->items.size(), 2u);
    const MenuItem& windows = m->items[0];
    EXPECT_EQ(windows.kind, MenuItem::Kind::Popup);
    EXPECT_EQ(windows.text, "&Fenster");
    using K = MenuItem::Kind;
    // The order matters, since the checks below pick entries by position: index 4 is the submenu
    // and index 7 is kCmOpenLast. Separators and popups carry id 0.
    const std::vector<std::pair<K, int>> expected = {{K::Command, kCmPlot2d},
                                                     {K::Command, kCmPlot3d},
                                                     {K::Separator, 0},
                                                     {K::Command, kCmQuiz},
                                                     {K::Popup, 0},
                                                     {K::Command, kCmPlanets},
                                                     {K::Separator, 0},
                                                     {K::Command, kCmOpenLast},
                                                     {K::Command, kCmDefaults},
                                                     {K::Separator, 0},
                                                     {K::Command, kCmExit}};
    // Must stop the test on a mismatch, as the loop and the fixed indexes after it rely on this
    // size.
    ASSERT_EQ(windows.items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(windows.items[i].kind, expected[i].first) << i;
        EXPECT_EQ(windows.items[i].id, expected[i].second) << i;
    }
    const MenuItem& maps = windows.items[4];
    EXPECT_EQ(maps.text, "&Abbildungen");
    ASSERT_EQ(maps.items.size(), 2u);
    EXPECT_EQ(maps.items[0].id, kCmMapXy);
    EXPECT_EQ(maps.items[1].id, kCmMapZ);
    EXPECT_EQ(windows.items[7].text, "&Letzte Datei \xF6"
                                     "ffnen");

    const MenuItem& help = m->items[1];
    EXPECT_EQ(help.text, "&Hilfe");
    ASSERT_EQ(help.items.size(), 2u);
    EXPECT_EQ(help.items[0].id, kCmHelp);
    EXPECT_EQ(help.items[1].id, kCmAbout);
    EXPECT_EQ(help.items[1].text, "&\xDC"
                                  "ber...");

    const AcceleratorTable* a = FindAccelerators("PLOTMENU");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->entries.size(), 2u);
    // A virtual key code, not a character: as a character 0x71 would be 'q'. The virtKey check
    // below pins that reading for both entries.
    EXPECT_EQ(a->entries[0].key, 0x71); // F2
    EXPECT_EQ(a->entries[0].command, kCmPlot2d);
    EXPECT_EQ(a->entries[1].key, 0x72); // F3
    EXPECT_EQ(a->entries[1].command, kCmPlot3d);
    EXPECT_TRUE(a->entries[0].virtKey && a->entries[1].virtKey);
}

TEST(ResourceData, HelpTextsEndWithTheMarkerAndUseCrLf) {
    // Without this an empty table would pass, because the loop would have nothing to check.
    ASSERT_FALSE(AllRawResources().empty());
    for (const RawResource& r : AllRawResources()) {
        SCOPED_TRACE(std::string(r.name));
        const auto marker = r.bytes.find("???");
        ASSERT_NE(marker, std::string_view::npos);
        // Only the text before the first marker is checked; whatever follows it may have any line
        // ends.
        const std::string_view text = r.bytes.substr(0, marker);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                // Testing i > 0 first keeps a line feed at the very start from reading before the
                // text. In "a\r\nb" the line feed is at 2 and the carriage return at 1.
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at " << i;
            }
        }
    }
    EXPECT_NE(FindRawResource("PROGHELP"), nullptr);
}

// Every dialog is laid out cleanly: controls inside the dialog, visible controls apart
// (group boxes and frames may enclose others), ids unique apart from unnamed labels.
TEST(ResourceData, DialogLayoutsAreClean) {
    for (const DialogTemplate& d : AllDialogTemplates()) {
        SCOPED_TRACE(std::string(d.name));
        // Made anew for each dialog, so two dialogs may use the same id.
        std::set<int> ids;
        for (const ControlTemplate& c : d.controls) {
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            // A control may reach the edge exactly: x = 150 with cx = 50 fits a dialog 200 wide.
            // Hidden controls are held to this as well.
            EXPECT_LE(c.x + c.cx, d.cx) << "control " << c.id;
            EXPECT_LE(c.y + c.cy, d.cy) << "control " << c.id;
            if (c.id != -1) {
                EXPECT_TRUE(ids.insert(c.id).second) << "duplicate id " << c.id;
            }
        }
        for (std::size_t i = 0; i < d.controls.size(); ++i)
            for (std::size_t j = i + 1; j < d.controls.size(); ++j) {
                const ControlTemplate& a = d.controls[i];
                const ControlTemplate& b = d.controls[j];
                // Hidden controls are left out, so they may lie under visible ones.
                if (!Visible(a) || !Visible(b) || Encloses(a) || Encloses(b))
                    continue;
                EXPECT_FALSE(Overlap(a, b)) << "controls " << a.id << " and " << b.id;
            }
    }
}

// Every error code of the table has its text at 400 + code, and no other code has one.
TEST(ResourceData, ErrorTexts) {
    const int withText[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,
                            15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,
                            29,  30,  31,  101, 102, 103, 104, 106, 107, 108, 109, 110, 111, 112,
                            113, 114, 115, 116, 117, 118, 119, 122, 130, 140, 141, 142, 143};
    int count = 0;
    for (int code = 1; code < 200; ++code) {
        const bool listed =
            std::find(std::begin(withText), std::end(withText), code) != std::end(withText);
        // Fails both ways: for a listed code without text and for an unlisted code that has one.
        EXPECT_EQ(!LoadStringRes(kStrErrorBase + code).empty(), listed) << code;
        count += listed;
    }
    // Guards the list itself: an entry written twice or outside 1 to 199 adds nothing to the
    // count, so 55 is reached only with 55 distinct codes in range.
    EXPECT_EQ(count, 55);
    EXPECT_EQ(LoadStringRes(kStrErrorBase + 108), "Klammern nicht paarweise");
    EXPECT_EQ(LoadStringRes(kStrErrorBase + 26), "mindestens zwei Punkte n\xF6tig");
    EXPECT_EQ(LoadStringRes(kStrErrorBase + 13), "K\xFC"
                                                 "che hat schon zu!");
}

TEST(ResourceData, StringIdsAscend) {
    const auto s = AllStrings();
    // Strictly less, so a duplicate id fails as well as a wrong order.
    for (std::size_t i = 1; i < s.size(); ++i)
        EXPECT_LT(s[i - 1].id, s[i].id);
}
