// TDom2Win: the two text outputs of the active map: its Jacobi data at a clicked point and the
// table of the images of the grid's crossings, each in a text window made on first use.
#include <cmath>
#include <string>

#include "base/TextHelpers.h"
#include "formula/VarTable.h"
#include "framework/textwin/TextWin.h"
#include "graphcore/EntryTypeCodes.h"
#include "mapper/CrossingTable.h"
#include "mapper/Dom2Win.h"
#include "platform/RichEdit.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// Every line of both outputs ends in this pair, and a doubled one leaves a blank line.
constexpr std::string_view kBreak = "\r\n";
constexpr int kTableFontSlot = 6;
// Compared with the square of the modulus, so an |F'(z)| below 1e-8 is shown as 0.
constexpr Real kTinySquare = 1e-16L;
// Only a complex map has F' in this tree; for a real map the same slot is the second entry of
// kDerivativeTrees.
constexpr int kDerivativeOfF = 4;
// The partial derivatives of U and V by x and y.
constexpr int kDerivativeTrees[4] = {3, 4, 5, 6};
// Same order as kDerivativeTrees; the determinant in JacobiData counts on it.
constexpr const char* kDerivativeNames[4] = {"DxF = ", "DyF = ", "DxG = ", "DyG = "};

} // namespace

// Caption and file name take effect only when the window is made; a later call replaces just the
// text. A caption that can change afterwards therefore needs its own refresh, as ShowJacobiCaption
// does.
TTextWin& TDom2Win::ShownTextWindow(std::unique_ptr<TTextWin>& window, const std::string& caption,
                                    const std::string& fileName, std::string text) {
    if (!window) {
        window =
            std::make_unique<TTextWin>(this, caption.c_str(), fileName, "data", kTableFontSlot);
        window->Edit->SetLineWrap(false); // a row of the table stays one line
        window->Create();
    }
    TTextWin& out = *window;
    out.TextBuffer = std::move(text);
    out.ShowText();
    out.ShowWindow(SW_SHOW);
    out.Hidden = false;
    out.BringWindowToTop();
    // Comes after ShowText, so that the mark applies to the text just put in.
    out.MarkTextSaved();
    return out;
}

// Evaluates the map's derivative trees through the variable table, so the variables must be set
// before the first Evaluate; they keep the values of p afterwards. Without an active map an open
// window keeps its old text.
void TDom2Win::JacobiData(const Point2& p) {
    if (!HasEntry(ActiveMapEntry))
        return;
    PlotItem& map = Inventory[ActiveMapEntry];
    const std::string undefined(LoadStringRes(kStrUndefined));
    std::string text;
    if (map.type == type_code::kComplexMap) {
        text += "F(z) = " + map.texts[0] + std::string(kBreak) + std::string(kBreak);
        text += "z = " + FormatCoordReadout(p.x, p.y, '(', ')') + std::string(kBreak) +
                std::string(kBreak);
        SetVarComplex(VarTable::kZ, {p.x, p.y});
        ExprNode* derivative = map.trees[kDerivativeOfF].get();
        // A missing tree and a failed evaluation both end in the "undefined" text.
        if (derivative && Evaluate(derivative)) {
            const Complex d = derivative->value;
            const Real s = d.re * d.re + d.im * d.im;
            text += "F'(z) = " + FormatCoordReadout(d.re, d.im, '(', ')') + std::string(kBreak) +
                    std::string(kBreak);
            // For F'(z) = 3 + 4i, s is 25 and the line shows 5.
            text += "|F'(z)| = " + FormatValue(s < kTinySquare ? 0 : std::sqrt(s));
        } else {
            text += "F'(z) = " + undefined;
        }
    } else {
        text += "F(x,y) = " + map.texts[0] + std::string(kBreak);
        text += "G(x,y) = " + map.texts[1] + std::string(kBreak) + std::string(kBreak);
        text += "x = " + FormatValue(p.x) + std::string(kBreak);
        text += "y = " + FormatValue(p.y) + std::string(kBreak) + std::string(kBreak);
        SetVar(VarTable::kX, p.x);
        SetVar(VarTable::kY, p.y);
        Real d[4];
        bool defined = true;
        for (int k = 0; k < 4; ++k) {
            ExprNode* tree = map.trees[static_cast<std::size_t>(kDerivativeTrees[k])].get();
            const bool ok = tree && Evaluate(tree);
            defined = defined && ok;
            // The 0 only fills the place: once one derivative has failed, defined is false and the
            // determinant is not computed from d.
            d[k] = ok ? tree->value.re : 0;
            text +=
                kDerivativeNames[k] + (ok ? FormatValue(d[k]) : undefined) + std::string(kBreak);
        }
        text += kBreak;
        // With DxF = 2, DyF = 1, DxG = 3 and DyG = 4 this is 2 * 4 - 1 * 3 = 5; a single undefined
        // derivative makes the determinant undefined too.
        text += "det = " + (defined ? FormatValue(d[0] * d[3] - d[1] * d[2]) : undefined);
    }
    ShownTextWindow(JacobiWindow, JacobiCaption(), "jacobdata.txt", std::move(text));
}

std::string TDom2Win::JacobiCaption() const {
    return std::string(LoadStringRes(kStrJacobiFor)) + " " + FileNameOfPath(FileData.FileName);
}

void TDom2Win::ShowJacobiCaption() {
    if (!JacobiWindow || !JacobiWindow->GetHandle())
        return;
    // Title is kept equal to the visible caption, and the qualified call goes directly to the
    // frame's own SetCaption, past any override.
    JacobiWindow->Title = JacobiCaption();
    JacobiWindow->TFrameWindow::SetCaption(JacobiWindow->Title);
}

void TDom2Win::ClearModified() {
    // Reads the document's file name, so a new name must be in FileData before this is called.
    ShowJacobiCaption();
    TMap2Win::ClearModified();
}

// Hands BuildCrossingTable the grid and a function that maps one crossing; the table's text comes
// back whole and only then is shown.
void TDom2Win::CmTables() {
    if (!HasEntry(ActiveMapEntry) || Inventory.Count() < 2)
        return;
    PlotItem& map = Inventory[ActiveMapEntry];
    const bool complexMap = map.type == type_code::kComplexMap;
    CrossingTableFormat format;
    format.fieldWidth = NumberFormat.fieldWidth;
    format.number = [this](Real v) { return FormatValue(v); };
    format.undefined = std::string(LoadStringRes(kStrUndefined));
    format.limit = kTextWindowLimit;
    // Returns false where the map has no value. It captures locals by reference, so it must not
    // outlive this call.
    const CrossingImage image = [&](Real x, Real y, Point2& uv) {
        if (complexMap)
            SetVarComplex(VarTable::kZ, {x, y});
        else {
            SetVar(VarTable::kX, x);
            SetVar(VarTable::kY, y);
        }
        ExprNode* u = map.trees[0].get();
        // For a complex map v is the same tree as u, which lets one null test serve both kinds of
        // map.
        ExprNode* v = complexMap ? u : map.trees[1].get();
        if (!u || !v || !Evaluate(u))
            return false;
        uv.x = u->value.re;
        // Final only for a complex map: an F(z) of -3 + 4i gives the point (-3, 4). For a real map
        // the value of the second tree replaces it below.
        uv.y = u->value.im;
        if (complexMap)
            return true;
        if (!Evaluate(v))
            return false;
        uv.y = v->value.re;
        return true;
    };
    std::string text;
    // On failure the text is dropped and a table window already open stays as it was.
    if (!BuildCrossingTable(CurrentGrid(), image, format, text)) {
        ShowError(kErrNoMoreRoom);
        return;
    }
    const std::string maps(LoadStringRes(kStrMaps));
    ShownTextWindow(MapTableWindow, maps + " " + std::string(LoadStringRes(kStrValueTable)),
                    maps + ".txt", std::move(text));
}
