// Every command of a window's menu is named in the help text that its menu's "Hilfe" opens.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "base/Cp1252.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kMenuHelpSlots = 13; // commands 330 to 342

using HelpNames = std::array<const char*, kMenuHelpSlots>;

constexpr HelpNames kHelp2D{"QV2FILEH", "QV2EQUAH", "QV2VIEWH", "QV2BTNSH", "QV2ONEH",
                            "QV2TWOH",  "QV2ANIMH", "QV2MISCH", "QV2LAGH"};
constexpr HelpNames kHelp3D{"QV3FILEH", "QV3EQUAH", "QV3VIEWH", "QV3BTNSH",
                            "QV3ONEH",  "QV3TWOH",  "QV3ANIMH", "QV3MISCH"};
constexpr HelpNames kHelpMapper{"QV2FILEH", "QV2EQUAH", "QV2VIEWH", "QVMBTNSH", "QV2MAPH",
                                "QV2TWOH",  "QV2ANIMH", "QV2MISCH", "QV2LAGH"};
constexpr HelpNames kHelpQuiz{"QVGFILEH", "QVGEQUAH", "QVGVIEWH", "QVGBTNSH", "QVGMISCH"};

// A window kind's menu, the help texts of its items "Hilfe ..." (330 + k) and the text of its
// plain "Hilfe" (354), which explains the commands of pop-ups without a help of their own.
struct WindowHelp {
    const char* window;
    const char* menu;
    HelpNames perMenu;
    const char* general;
};

// The linked 2-D window and the planets window show the 2-D window's menu (the one without
// "Anim", the other with a plain "Hilfe" for its own text); the linked 3-D window the 3-D one.
// The level window's menu has no help.
const WindowHelp kWindows[] = {
    {"launcher", "PLOTMENU", {}, "PROGHELP"},
    {"2-D", "PLOT2MENU", kHelp2D, nullptr},
    {"polynomial mode", "LAGMENU", kHelp2D, nullptr},
    {"3-D", "PLOT3MENU", kHelp3D, nullptr},
    {"stereogram", "RDSMENU", kHelp3D, nullptr},
    {"mapper domain", "DOM2MENU", kHelpMapper, nullptr},
    {"mapper range", "RAN2MENU", kHelp2D, nullptr},
    {"quiz", "GUESSMENU", kHelpQuiz, "QVGHELP"},
    {"time window of a 2-D window", "TXMENU", kHelp2D, "QV2MISCH"},
    {"time window of a 3-D window", "TXMENU", kHelp3D, "QV3MISCH"},
};

bool IsHelpItem(const MenuItem& item) {
    return item.kind == MenuItem::Kind::Command &&
           ((item.id >= kCmMenuHelpFirst && item.id < kCmMenuHelpFirst + kMenuHelpSlots) ||
            item.id == kCmHelp);
}

// A caption as a text names it: without mnemonics, the part right of the tab and "...". The
// items "A ..." to "W ..." of the parameters are named together, as "A bis W".
std::string Caption(const MenuItem& item) {
    if (item.id > kCmParameterFirst && item.id <= kCmParameterFirst + 23)
        return "A bis W";
    std::string out;
    for (char c : item.text.substr(0, item.text.find('\t')))
        if (c != '&')
            out += c;
    const auto trimBlanks = [&out] {
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
    };
    trimBlanks();
    if (out.ends_with("..."))
        out.resize(out.size() - 3);
    trimBlanks();
    return out;
}

// A letter or digit of Windows-1252.
bool IsWordChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || (u >= 0xC0 && u != 0xD7 && u != 0xF7);
}

// Whether the text holds the caption as a whole word or phrase, not as part of a longer word.
bool Names(const std::string& text, const std::string& caption) {
    for (auto at = text.find(caption); at != std::string::npos; at = text.find(caption, at + 1)) {
        const std::size_t end = at + caption.size();
        const bool startsWord =
            at == 0 || !IsWordChar(text[at - 1]) || !IsWordChar(caption.front());
        const bool endsWord =
            end == text.size() || !IsWordChar(text[end]) || !IsWordChar(caption.back());
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// The shown part of a help text with every run of blanks and line ends as one blank.
std::string ShownText(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find("???"));
    std::string out;
    for (char c : bytes) {
        const bool blank = c == ' ' || c == '\r' || c == '\n' || c == '\t';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    return out;
}

// Help name -> captions of the commands it has to explain.
using Duties = std::map<std::string, std::set<std::string>>;

void Collect(std::span<const MenuItem> items, const WindowHelp& w, const char* inherited,
             Duties& duties) {
    const char* help = inherited;
    for (const MenuItem& item : items) {
        if (!IsHelpItem(item))
            continue;
        help = item.id == kCmHelp ? w.general : w.perMenu[item.id - kCmMenuHelpFirst];
        ASSERT_NE(help, nullptr) << w.window << ": item " << item.id;
    }
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Popup) {
            Collect(item.items, w, help, duties);
        } else if (item.kind == MenuItem::Kind::Command && !IsHelpItem(item)) {
            if (help) // a menu without any "Hilfe" has nothing to explain it
                duties[help].insert(Caption(item));
        }
    }
}

} // namespace

TEST(MenuHelpTexts, CaptionsAreNamedAsWholeWordsWithoutMnemonicsKeysAndEllipsis) {
    const struct {
        const char* text;
        int id;
        const char* caption;
    } items[] = {
        {"Speichern &unter ...\tStrg+Umschalt+S", 1, "Speichern unter"},
        {"&About...", 1, "About"},
        {"K&ugelkoord. ...", 1, "Kugelkoord."},
        {"&Box ziehen (L)\tZoom zentrieren (R)", 1, "Box ziehen (L)"},
        {"J ...", kCmParameterFirst + 10, "A bis W"},
        {"@ ...", kCmParameterFirst, "@"},
    };
    for (const auto& item : items)
        EXPECT_EQ(Caption({.text = item.text, .id = item.id}), item.caption) << item.text;

    const std::string text = ShownText("Achsendicke f\xFCr\r\n  Anzeige, Text.\r\n???Ebene");
    EXPECT_EQ(text, "Achsendicke f\xFCr Anzeige, Text. ");
    const struct {
        const char* caption;
        bool named;
    } captions[] = {
        {"Achsendicke f\xFCr Anzeige", true}, // across a line end
        {"Text", true},
        {"Text.", true},
        {"Achsen", false}, // only the start of a word
        {"f", false},      // a letter of Windows-1252 goes on with the word
        {"Ebene", false},  // after the end marker
    };
    for (const auto& [caption, named] : captions)
        EXPECT_EQ(Names(text, caption), named) << caption;
}

TEST(MenuHelpTexts, EveryCommandIsNamedInItsMenusHelp) {
    Duties duties;
    for (const WindowHelp& w : kWindows) {
        const MenuTemplate* menu = FindMenuTemplate(w.menu);
        ASSERT_NE(menu, nullptr) << w.menu;
        Collect(menu->items, w, w.general, duties);
    }
    for (const auto& [name, captions] : duties) {
        const RawResource* text = FindRawResource(name);
        ASSERT_NE(text, nullptr) << name;
        const std::string shown = ShownText(text->bytes);
        std::string missing;
        for (const std::string& caption : captions)
            if (!Names(shown, caption))
                missing += "\n  \"" + Cp1252ToUtf8(caption) + "\"";
        EXPECT_TRUE(missing.empty()) << name << " does not name:" << missing;
    }
}
