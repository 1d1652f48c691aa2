#pragma once
// What a dialog's number field shows on the screen: its digits, and whether they move when the
// caret goes to the field's end (a number wider than the field scrolls); the decimals a
// window's numbers are written with, set as a user sets them.
#include <algorithm>
#include <memory>
#include <string>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

// A click and Home in a field that already shows its beginning only bring the caret (a line of
// a few pixels) and the frame of a field with the keyboard; a field that showed its end
// scrolls every digit.
inline constexpr int kCaretPixels = 60;

// The field of the active window as the screen shows it.
inline live::Pixels FieldOnScreen(int id) {
    return live::GrabScreenRect(
        live::ScreenRectOf(live::ControlOf(live::ActiveWindow().handle, id)));
}

// A point of the active window's field just right of its left edge, where a click puts the
// caret before its first character.
inline TPoint NearTheStartOf(int id) {
    const TRect r = live::ScreenRectOf(live::ControlOf(live::ActiveWindow().handle, id));
    return TPoint{r.left + 3, (r.top + r.bottom) / 2};
}

// The field without its frame, which shows whether the field has the keyboard.
inline live::Pixels Inside(const live::Pixels& p) {
    constexpr int kFrame = 4;
    live::Pixels inner;
    inner.width = std::max(p.width - 2 * kFrame, 0);
    inner.height = std::max(p.height - 2 * kFrame, 0);
    for (int y = 0; y < inner.height; ++y)
        for (int x = 0; x < inner.width; ++x)
            inner.colours.push_back(p.At(x + kFrame, y + kFrame));
    return inner;
}

// How many pixels lie on the outline of a digit (where a row changes colour) in one picture and
// not in the other: digits that stand still keep their outlines whichever colours a selection
// gives them and their background; only the selection's and the caret's edges add a few.
inline int GlyphsMoved(const live::Pixels& a, const live::Pixels& b) {
    if (a.width != b.width || a.height != b.height)
        return std::max(a.width * a.height, b.width * b.height);
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 1; x < a.width; ++x)
            n += (a.At(x, y) != a.At(x - 1, y)) != (b.At(x, y) != b.At(x - 1, y));
    return n;
}

// How many columns at the right end of a picture hold nothing but its fill: a number cut at the
// field's edge runs into the last ones, where every digit leaves some ink in any three.
inline int BlankColumnsAtRightEnd(const live::Pixels& p) {
    const COLORREF fill = FillColour(p);
    int blank = 0;
    for (int x = p.width - 1; x >= 0; --x, ++blank)
        for (int y = 0; y < p.height; ++y)
            if (p.At(x, y) != fill)
                return blank;
    return blank;
}

// The field of the active dialog clicked near its start, Home and End pressed: the field shows
// its whole number when, with the caret at its start, its right end is blank, and End, which
// scrolls a number wider than the field, moves none of its digits (a number of zeros scrolled
// by whole digits looks much the same, hence the blank end).
inline live::UserScript& ExpectWholeNumber(live::UserScript& user, int field,
                                           const std::string& name) {
    constexpr int kBlankEnd = 3;
    auto atStart = std::make_shared<live::Pixels>();
    auto atEnd = std::make_shared<live::Pixels>();
    return user.ClickAt([field] { return NearTheStartOf(field); })
        .Key(VK_HOME)
        .Settle()
        .Do("look at the field with the caret at its start",
            [=] { *atStart = FieldOnScreen(field); })
        .Key(VK_END)
        .Settle()
        .Do("look at it with the caret at its end", [=] { *atEnd = FieldOnScreen(field); })
        .Expect("\"" + name + "\" shows its whole number", [=] {
            const live::Pixels inside = Inside(*atStart);
            return DrawnPixels(inside) > 0 && BlankColumnsAtRightEnd(inside) >= kBlankEnd &&
                   GlyphsMoved(inside, Inside(*atEnd)) < kCaretPixels;
        });
}

// The decimals of the active window's numbers set in its number-format dialog. "Extras" does
// not fit into the menu bar of a window as it starts: its menu opens by its key, and Down goes
// to "Nachkommastellen ..." past the items that are greyed or not.
inline live::UserScript& SetDecimals(live::UserScript& user, const std::string& window,
                                     int decimals) {
    return user.Key('X', MK_ALT)
        .Wait("the menu is open", [] { return live::PopupOpen(); })
        .Wait("Down pressed until \"Nachkommastellen ...\" is highlighted",
              [] {
                  if (live::HighlightedMenuItem() == "Nachkommastellen ...")
                      return true;
                  if (live::InputDelivered())
                      live::PressKey(VK_DOWN);
                  return false;
              })
        .Key(VK_RETURN)
        .WaitActive("Format")
        .Key('A', MK_CONTROL)
        .Type(std::to_string(decimals))
        .Key(VK_RETURN)
        .WaitActive(window);
}
