#pragma once
// TTeXDlg ("PiCTeX Setup"): the options of a PiCTeX export: the picture width in centimetres,
// the number of the TeX box the standalone modes set, the text spacing (hidden when the caller
// passes a negative one) and the output mode.
#include <string_view>

#include "base/Complex.h"
#include "framework/dialogs/Dlg.h"

class TFileMsgWin;

struct PictexOptions {
    int mode = 0;
    int box = 1;
    Real width = 8;
    Real textSpacing = -0.75L;
};

class TTeXDlg : public TDlg {
public:
    TTeXDlg(TFileMsgWin& window, std::string_view templateName, PictexOptions& options);

    void SetupWindow() override;
    // Stores the entry in the options; a width below 0.1 cm, a negative spacing or, in the
    // standalone modes, a box number outside 0..255 is refused ("jenseits der Grenzen") and
    // the dialog stays open.
    bool CanClose() override;

private:
    TFileMsgWin& window_;
    PictexOptions& options_;
};
