#pragma once
// TSwitchDlg: "Typen zulassen", the modal dialog of the families the quiz may draw and of the
// degree range of its polynomials and rational functions. OK stores the check marks at once
// and the degrees only when 1 <= minimum <= maximum <= 8; otherwise it says so and stays open.
#include <array>
#include <memory>

#include "framework/dialogs/Dlg.h"
#include "platform/Controls.h"
#include "quiz/FamilyChoice.h"

class TPlotGWin;

class TSwitchDlg : public TDlg {
public:
    explicit TSwitchDlg(TPlotGWin* owner);

    void SetupWindow() override;
    bool CanClose() override;

private:
    TPlotGWin& owner_;
    std::array<std::unique_ptr<TCheckBox>, kFamilyCount> boxes_;
    std::unique_ptr<TEdit> minDegree_;
    std::unique_ptr<TEdit> maxDegree_;
};
