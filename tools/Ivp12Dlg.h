#pragma once
// TIvp12Dlg "IVP12" ("Folgen"): start values of recursive sequences with their number of terms.
#include "tools/IvpDlg.h"

// The terms field shows this many when no start value is current.
inline constexpr std::int32_t kIvpDefaultTerms = 512;

class TIvp12Dlg : public TIvpDlg {
public:
    TIvp12Dlg(TPlotWin& window, std::string_view templateName, std::span<const int> types,
              std::int16_t* selectionSlot);
    ~TIvp12Dlg() override;

    // The base's fields, then the number of terms of the current start value.
    void RefreshFields() override;
    void DrawSolution(bool follow) override;

    // The number of terms, or -17 when it is below 1.
    std::int32_t ReadTermCount() const;
};
