#pragma once
// The font dialog: face, style, size in points, and (with effects) underline, strike-out and
// colour, on a logical-font record.
#include <memory>
#include <string>

#include "platform/Dialog.h"
#include "platform/LogFont.h"

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_PRINTERFONTS = 0x00000002;
constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_EFFECTS = 0x00000100;

// Control ids of the font dialog.
constexpr int IDC_FONT_FACE = 1136;
constexpr int IDC_FONT_STYLE = 1137;
constexpr int IDC_FONT_SIZE = 1138;
constexpr int IDC_FONT_COLOUR = 1139;
constexpr int IDC_FONT_STRIKEOUT = 1040;
constexpr int IDC_FONT_UNDERLINE = 1041;
constexpr int IDC_FONT_SAMPLE = 1092;

struct TChooseFontData {
    DWORD Flags = CF_BOTH | CF_INITTOLOGFONTSTRUCT;
    LOGFONT LogFont;
    COLORREF Color = RGB(0, 0, 0);
    int PointSize = 120; // tenths of a point
    std::string Caption;
};

class TChooseFontDialog : public TDialog {
public:
    TChooseFontDialog(TWindow* parent, TChooseFontData& data);
    ~TChooseFontDialog() override;
    void SetupWindow() override;
    bool CanClose() override;
    void EvChildNotify(UINT id, UINT code) override;

    // The sixteen colours the dialog offers, with their names.
    static int ColourCount();
    static COLORREF ColourAt(int index);

private:
    void UpdateSample();
    LOGFONT Chosen(int& tenths) const;
    TChooseFontData& data_;
    TComboBox face_;
    TComboBox style_;
    TComboBox size_;
    TCheckBox strikeOut_;
    TCheckBox underline_;
    TComboBox colour_;
    TStatic sample_;
    TButton ok_;
    TButton cancel_;
    std::unique_ptr<TStatic> labels_[4];
};
