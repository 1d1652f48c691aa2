/*
 * Checks the menus of the text, notes and colour windows and the keys of the first two. A menu
 * tree is flattened by Layout into one list of numbers, so that commands, separators, nesting and
 * order are compared at once; captions aren't part of that list and are tested apart. Text and
 * notes windows run through the same expectations, so a change to one menu or key table has to be
 * made in the other as well.
 */
#include <gtest/gtest.h>

#include <functional>

#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// Command ids of a menu in order, 0 for separators, -1 opening and -2 closing a popup.
std::vector<int> Layout(std::span<const MenuItem> items) {
    // A popup with command 5, a separator and command 6 gives -1, 5, 0, 6, -2. The brackets keep
    // two menus apart that hold the same commands but group them differently.
    std::vector<int> out;
    for (const MenuItem& it : items) {
        if (it.kind == MenuItem::Kind::Popup) {
            out.push_back(-1);
            // A popup within a popup is bracketed the same way by the recursion.
            const auto inner = Layout(it.items);
            out.insert(out.end(), inner.begin(), inner.end());
            out.push_back(-2);
        } else {
            // Separators come this way too: their 0 is the id stored in the item, not a marker set
            // here.
            out.push_back(it.id);
        }
    }
    return out;
}

} // namespace

TEST(ProgramMenus, TextAndNotesWindowsShareTheirMenu) {
    // Two popups, then two commands that stand directly on the bar.
    const std::vector<int> expected = {-1,
                                       kCmOpen,
                                       kCmSave,
                                       kCmSaveAs,
                                       0,
                                       kCmTextPrint,
                                       kCmPrinterSetup,
                                       kCmPrintArea,
                                       -2,
                                       -1,
                                       kCmTextCopy,
                                       kCmTextCut,
                                       kCmTextPaste,
                                       kCmTextSelectAll,
                                       0,
                                       kCmTextFind,
                                       kCmTextFindNext,
                                       kCmTextFromStart,
                                       0,
                                       kCmTextFont,
                                       kCmLongHyphen,
                                       -2,
                                       kCmTextHelp,
                                       kCmClose};
    for (const char* name : {"TEXTMENU", "NOTEMENU"}) {
        const MenuTemplate* m = FindMenuTemplate(name);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(Layout(m->items), expected) << name;
        // Layout has dropped the captions. Index 3 is the close command, behind the two popups and
        // the help command.
        EXPECT_EQ(m->items[0].text, "Datei");
        EXPECT_EQ(m->items[1].text, "&Bearbeiten");
        EXPECT_EQ(m->items[3].text, "&Schlie\xDF"
                                    "en");
    }
}

TEST(ProgramMenus, TextWindowKeys) {
    struct Key {
        std::uint16_t key;
        std::uint8_t modifiers;
        int command;
    };
    // Compared by index, so the order counts. 0x70 to 0x72 are the virtual key codes of F1 to F3.
    // 'S' occurs twice and is told apart by its modifiers alone.
    const Key expected[] = {{0x70, 0, 353},
                            {0x72, 0, 352},
                            {0x71, 0, 53},
                            {'C', kAccelControl, kCmTextCopy},
                            {'X', kAccelControl, kCmTextCut},
                            {'V', kAccelControl, kCmTextPaste},
                            {'A', kAccelControl, kCmTextSelectAll},
                            {'O', kAccelControl, kCmOpen},
                            {'S', kAccelControl, kCmSave},
                            {'P', kAccelControl, kCmTextPrint},
                            {'S', kAccelControl | kAccelShift, kCmSaveAs}};
    for (const char* name : {"TEXTMENU", "NOTEMENU"}) {
        const AcceleratorTable* a = FindAccelerators(name);
        ASSERT_NE(a, nullptr) << name;
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(a->entries.size(), std::size(expected));
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            EXPECT_TRUE(a->entries[i].virtKey);
            EXPECT_EQ(a->entries[i].key, expected[i].key) << i;
            EXPECT_EQ(a->entries[i].modifiers, expected[i].modifiers) << i;
            EXPECT_EQ(a->entries[i].command, expected[i].command) << i;
        }
    }
}

TEST(ProgramMenus, ColourWindowHasOnlyClose) {
    const MenuTemplate* m = FindMenuTemplate("COLWMENU");
    ASSERT_NE(m, nullptr);
    // One item on the bar, so no popup beside it; the size is asserted before items[0] is read.
    ASSERT_EQ(m->items.size(), 1u);
    EXPECT_EQ(m->items[0].id, kCmClose);
    EXPECT_NE(FindMenuTemplate("DEFMENU"), nullptr);
}
