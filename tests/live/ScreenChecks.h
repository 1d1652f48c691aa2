#pragma once
// What a user reads off the screen in the live tests.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphcore/PlotWin.h"
#include "platform/Messages.h"
#include "tests/drivers/LiveInput.h"

// Captions the tests wait for: the first new 2-D window, a window while it runs a long loop, the
// help window of the graph windows and the slider of the parameter A; the mapper pair of the
// xy-plane as "Fenster" > "Abbildungen" > "Ebene xy" opens it.
inline constexpr const char* kUntitled2D = "Unbenannt1.qv2";
inline constexpr const char* kMapperDomain = "Abbildung1.ma2";
inline constexpr const char* kMapperRange = "Wertebereich";
inline constexpr const char* kRunCaption = "Abbruch mit Taste A";
inline constexpr const char* kHelpWindow = "Quorvil Hilfe";
inline constexpr const char* kSliderA = "aktueller A-Wert";
// A surface each of whose samples is a sum of 3000 terms: slices, searches and stereograms on it
// take long.
inline constexpr const char* kSlowSurface3D = "sin(x*y)+sum(cos(k*x)/k^2,k,1,3000)";

// Rows that a horizontal line in one colour other than white and black crosses (at least 80 % of
// the width), top to bottom: a graph of y = constant as the screen shows it. Such a colour is the
// row's majority: two plain passes per row (a majority vote, then its count) find it, cheap
// enough to read a window while a run of the program waits for the read.
inline std::vector<int> ColouredLineRows(const live::Pixels& p) {
    std::vector<int> rows;
    for (int y = 0; y < p.height; ++y) {
        const COLORREF* row = p.colours.data() + static_cast<std::size_t>(y) * p.width;
        COLORREF candidate = 0;
        int lead = 0;
        for (int x = 0; x < p.width; ++x) {
            if (lead == 0)
                candidate = row[x];
            lead += row[x] == candidate ? 1 : -1;
        }
        if (candidate == RGB(255, 255, 255) || candidate == RGB(0, 0, 0))
            continue;
        const auto n = std::count(row, row + p.width, candidate);
        if (n * 5 >= p.width * 4)
            rows.push_back(y);
    }
    return rows;
}

// The colour that fills most of a picture. A colour that fills more than half of it, as a
// window's background does, is found in two plain passes (a majority vote, then its count),
// cheap enough to read a window while a run of the program waits for the read.
inline COLORREF FillColour(const live::Pixels& p) {
    COLORREF candidate = 0;
    std::size_t lead = 0;
    for (COLORREF c : p.colours) {
        if (lead == 0)
            candidate = c;
        if (c == candidate)
            ++lead;
        else
            --lead;
    }
    if (2 * static_cast<std::size_t>(p.Count(candidate)) > p.colours.size())
        return candidate;
    std::map<COLORREF, int> count;
    for (COLORREF c : p.colours)
        ++count[c];
    COLORREF fill = 0;
    int most = 0;
    for (const auto& [colour, n] : count)
        if (n > most) {
            fill = colour;
            most = n;
        }
    return fill;
}

// The picture of a window's client area has something drawn on it: pixels of at least two
// colours other than the one that fills most of it.
inline int DrawnPixels(const live::Pixels& p) {
    return p.CountOther(FillColour(p));
}

// The colour most of the pixels have that `after` shows and `before` does not: the curve drawn
// in between. White when nothing was.
inline COLORREF NewColour(const live::Pixels& before, const live::Pixels& after) {
    std::map<COLORREF, int> count;
    if (before.width == after.width && before.height == after.height)
        for (std::size_t i = 0; i < after.colours.size(); ++i)
            if (after.colours[i] != before.colours[i])
                ++count[after.colours[i]];
    COLORREF most = RGB(255, 255, 255);
    int n = 0;
    for (const auto& [colour, k] : count)
        if (k > n) {
            most = colour;
            n = k;
        }
    return most;
}

// How many columns of the picture the colour appears in.
inline int ColumnsWith(const live::Pixels& p, COLORREF colour) {
    int columns = 0;
    for (int x = 0; x < p.width; ++x) {
        bool found = false;
        for (int y = 0; y < p.height && !found; ++y)
            found = p.At(x, y) == colour;
        columns += found;
    }
    return columns;
}

// Whether a window shows the caption of a long run.
inline bool RunShown() {
    return !live::WindowsCaptioned(kRunCaption).empty();
}

// Whether the window works in a run: a slider's redraw shows no caption of its own.
inline bool Busy(HWND window) {
    const TWindow* w = TWindow::FromHandle(window);
    return w && IsBusy(*w);
}

// Whether any of the program's windows works in a run.
inline bool AnyBusy() {
    for (const live::ScreenWindow& w : live::TopWindows())
        if (w.handle && Busy(w.handle))
            return true;
    return false;
}

// The equation dialog opened with F1 takes the typed formula in place of its own and closes on
// Return; the window then draws it, with the run's caption while that takes long.
inline live::UserScript& TypeFormula(live::UserScript& user, const std::string& formula) {
    return user.Key(VK_F1)
        .Wait("the equation dialog is open", [] { return live::ActiveWindow().modal; })
        .Key('A', MK_CONTROL)
        .Type(formula)
        .Key(VK_RETURN)
        .Wait("the equation dialog has closed", [] { return !live::ActiveWindow().modal; });
}

// The client area of the first window with this caption as the screen shows it; empty when there
// is no such window.
inline live::Pixels PictureOf(const std::string& caption) {
    auto shown = live::WindowsCaptioned(caption);
    return shown.empty() ? live::Pixels{} : live::GrabClient(shown.front().handle);
}

// How many pixels two pictures of one size differ in; every pixel when the sizes differ.
inline int PixelsChanged(const live::Pixels& a, const live::Pixels& b) {
    if (a.width != b.width || a.height != b.height)
        return std::max(a.width * a.height, b.width * b.height);
    int n = 0;
    for (std::size_t i = 0; i < a.colours.size(); ++i)
        n += a.colours[i] != b.colours[i];
    return n;
}

// How many pixels are drawn (not white) in one picture and not in the other: the shapes
// compared whatever their colours.
inline int ShapeChanged(const live::Pixels& a, const live::Pixels& b) {
    if (a.width != b.width || a.height != b.height)
        return std::max(a.width * a.height, b.width * b.height);
    int n = 0;
    for (std::size_t i = 0; i < a.colours.size(); ++i)
        n += (a.colours[i] == RGB(255, 255, 255)) != (b.colours[i] == RGB(255, 255, 255));
    return n;
}

// One look at the window for WaitDrawn: true once its picture has had something drawn and stayed
// the same for ten looks in a row.
inline bool FinishedPictureShown(const std::string& caption, live::Pixels& kept, int& calm) {
    live::Pixels now = PictureOf(caption);
    calm = (DrawnPixels(now) > 500 && PixelsChanged(now, kept) == 0) ? calm + 1 : 0;
    kept = std::move(now);
    return calm >= 10;
}

// Waits until the window's picture has something drawn and stays the same for a moment, and
// keeps it.
inline live::UserScript& WaitDrawn(live::UserScript& user, const std::string& caption,
                                   live::Pixels& kept) {
    auto calm = std::make_shared<int>(0);
    return user.Wait("\"" + caption + "\" shows a finished picture",
                     [caption, &kept, calm] { return FinishedPictureShown(caption, kept, *calm); });
}

// The same for a picture nobody keeps.
inline live::UserScript& WaitDrawn(live::UserScript& user, const std::string& caption) {
    auto kept = std::make_shared<live::Pixels>();
    auto calm = std::make_shared<int>(0);
    return user.Wait("\"" + caption + "\" shows a finished picture",
                     [caption, kept, calm] { return FinishedPictureShown(caption, *kept, *calm); });
}

// The first 2-D window as it is shown, null while it is not; its count of entries, -1 then.
inline TPlotWin* First2DWindow() {
    const auto shown = live::WindowsCaptioned(kUntitled2D);
    return shown.empty() ? nullptr : dynamic_cast<TPlotWin*>(TWindow::FromHandle(shown[0].handle));
}
inline int First2DEntries() {
    const TPlotWin* graph = First2DWindow();
    return graph ? graph->Inventory.LastIndex + 1 : -1;
}

// From the start: F2 in the launcher opens the first 2-D window, which takes the keys.
inline live::UserScript& OpenFirst2DWindow(live::UserScript& user) {
    return user.WaitActive("Quorvil").Key(VK_F2).WaitActive(kUntitled2D).Settle();
}

// From the start: the launcher's "Fenster" > "Planeten" opens the planets window, whose first
// run A stops; the window then takes the keys.
inline live::UserScript& OpenStoppedPlanetsWindow(live::UserScript& user) {
    return user.WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Planeten"})
        .WaitActive(kRunCaption)
        .Key('A')
        .Wait("the run has stopped", [] { return live::WindowsCaptioned(kRunCaption).empty(); })
        .WaitActive(kUntitled2D);
}

// The device pixel ratio the screen was given (QT_SCALE_FACTOR), 1 when none.
inline double ScreenRatio() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.0;
}

// A logical length in device pixels as the screen shows it (within a pixel).
inline bool DeviceLength(int device, int logical, double ratio) {
    return std::abs(device - logical * ratio) <= 1.0;
}

// The control with this label lies whole inside the active window's client area and on the
// screen, and its label is drawn inside it on the screen, at its logical place times the ratio in
// device pixels.
inline bool ShownWholeAt(double ratio, const char* label) {
    const live::ScreenWindow window = live::ActiveWindow();
    const TRect control = live::ControlRectWithText(window, label);
    const TRect& client = window.client;
    const TSize screen = live::ScreenSize();
    if (control.Width() <= 0 || control.left < client.left || control.top < client.top ||
        control.right > client.right || control.bottom > client.bottom || control.left < 0 ||
        control.top < 0 || control.right > screen.cx || control.bottom > screen.cy)
        return false;
    const live::Pixels p = live::GrabScreenRect(control);
    if (!DeviceLength(p.width, control.Width(), ratio) ||
        !DeviceLength(p.height, control.Height(), ratio))
        return false;
    // The label's dark ink, away from the control's edges.
    const int edge = static_cast<int>(std::ceil(3 * ratio));
    int ink = 0;
    for (int y = edge; y < p.height - edge; ++y)
        for (int x = edge; x < p.width - edge; ++x) {
            const COLORREF c = p.At(x, y);
            ink += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 96;
        }
    return ink > 10;
}

// The label's text is drawn whole on the screen: there is ink, and a blank margin stays on its
// right. A text cut at the label's edge (or covered there by the field beside it) has ink in its
// last columns.
inline bool LabelTextWhole(double ratio, const char* label) {
    const TRect rect = live::ControlRectWithText(live::ActiveWindow(), label);
    if (rect.Width() <= 0)
        return false;
    const live::Pixels p = live::GrabScreenRect(rect);
    const COLORREF fill = FillColour(p);
    int inkRight = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.At(x, y) != fill)
                inkRight = std::max(inkRight, x);
    return inkRight >= 0 && inkRight < p.width - static_cast<int>(std::ceil(2 * ratio));
}

// The shown window of the handle; empty when it is not shown.
inline std::optional<live::ScreenWindow> ShownWindow(HWND handle) {
    for (const live::ScreenWindow& w : live::TopWindows())
        if (w.handle == handle)
            return w;
    return std::nullopt;
}
