// The keys of the 2-D window and of its polynomial edit.
#include <gtest/gtest.h>

#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// Compares two accelerator tables, looked up by resource name, with literal expectations. The main
// window's table is walked in step with a list of Key rows, so its length and its order both
// count. For the polynomial edit, the first entry is checked, and that a menu template exists
// under the same name.
struct Key {
    std::uint16_t key;
    std::uint8_t modifiers;
    int command;
};

constexpr std::uint8_t kCtrl = kAccelControl;
constexpr std::uint8_t kCtrlShift = kAccelControl | kAccelShift;
// Virtual-key codes. The function keys are consecutive, so kF1 + 1 to kF1 + 3 below stand for F2
// to F4.
constexpr std::uint16_t kF1 = 0x70, kF5 = 0x74, kF7 = 0x76;
constexpr std::uint16_t kHome = 0x24, kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;
constexpr std::uint16_t kPageUp = 0x21, kPageDown = 0x22;

TEST(Plot2Keys, EveryKeyRaisesItsCommand) {
    const Key expected[] = {
        {'A', kCtrl, kCmAxes},
        {'G', kCtrl, kCmGrid},
        {'I', kCtrl, kCmShowInventory},
        {'L', kCtrl, kCmLastView},
        {'N', kCtrlShift, kCmNotes},
        {'N', kCtrl, kCmFileNew},
        {'O', kCtrl, kCmOpen},
        {'P', kCtrl, kCmPrint},
        {'P', kCtrlShift, kCmPrintArea},
        {'Q', kCtrl, kCmSquareZoom},
        {'R', kCtrl, kCmDefaultView},
        {'S', kCtrl, kCmSave},
        {'S', kCtrlShift, kCmSaveAs},
        {'V', kCtrl, kCmView},
        {kF1, 0, kCmNewExplicit},
        {kF1 + 1, 0, kCmNewParametric},
        {kF1 + 2, 0, kCmNewImplicit},
        {kF1 + 3, 0, kCmNewPolar},
        {kF5, 0, kCmRedraw},
        {kF7, 0, kCmRiemannOne},
        {kHome, 0, kCmFitWindow},
        {kHome, kAccelShift, kCmResetLabels},
        {kLeft, 0, kCmShiftLeft},
        {kRight, 0, kCmShiftRight},
        {kDown, 0, kCmShiftDown},
        {kUp, 0, kCmShiftUp},
        {kPageDown, 0, kCmZoomOut},
        {kPageUp, 0, kCmZoomIn},
        {'C', kCtrl, kCmMetafileToClipboard},
    };
    const AcceleratorTable* a = FindAccelerators("PLOT2MENU");
    ASSERT_NE(a, nullptr);
    // Fatal on purpose: the loop indexes the table with the length of the expected list, so a
    // shorter table would be read past its end.
    ASSERT_EQ(a->entries.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // The letters above are virtual-key codes, which equal the upper-case characters; without
        // this flag an entry would mean a typed character instead.
        EXPECT_TRUE(a->entries[i].virtKey) << i;
        EXPECT_EQ(a->entries[i].key, expected[i].key) << i;
        EXPECT_EQ(a->entries[i].modifiers, expected[i].modifiers) << i;
        EXPECT_EQ(a->entries[i].command, expected[i].command) << i;
    }
}

TEST(Plot2Keys, ThePolynomialEditAcceptsWithCtrlF) {
    const AcceleratorTable* a = FindAccelerators("LAGMENU");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->entries[0].key, 'F');
    EXPECT_EQ(a->entries[0].modifiers, kCtrl);
    EXPECT_EQ(a->entries[0].command, kCmPolyAccept);
    ASSERT_NE(FindMenuTemplate("LAGMENU"), nullptr);
}

} // namespace
