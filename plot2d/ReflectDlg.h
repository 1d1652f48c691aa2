#pragma once
// The modeless dialogs that add moved copies of a graph: TReflDlg ("REFLECT", reflections in
// the axes, in x = y and in a x + b y = c), TRotaDlg ("ROTATE", turns and point reflections)
// and TTranDlg ("TRANSLATE", shifts). "Zurück" deletes the last entry while it is one of the
// dialog's kinds, so each press takes back one entry (a visible mirror line first).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "graphcore/ComboDlg.h"
#include "plot2d/ToolLaunchers.h"

class TCheckBox;
class TEdit;
class TPlotCWin;
class TRadioButton;

class TMoveDlg : public TComboDlg {
public:
    TMoveDlg(TPlotCWin& window, const ToolLaunch& launch, std::int16_t firstKind,
             std::int16_t lastKind);
    ~TMoveDlg() override;

    bool Find(TEventInfo& ev) override;
    void RefillList() override;
    // Makes the dialog's entry from the chosen graph and the fields.
    virtual void CmApply() = 0;
    void CmUndo();
    // The last entry is of the dialog's kinds.
    void CeUndo(TCommandEnabler& ce);

protected:
    void Apply();
    // The field's text, at most the length of a formula text.
    std::string Field(int k) const;
    void SetFields(const char* a, const char* b, const char* c);

    TPlotCWin& plot_;
    std::array<std::unique_ptr<TEdit>, 3> fields_;

private:
    std::int16_t firstKind_;
    std::int16_t lastKind_;
};

class TReflDlg final : public TMoveDlg {
public:
    TReflDlg(TPlotCWin& window, const ToolLaunch& launch);
    ~TReflDlg() override;
    // a = 1.0, b = 2.0, c = 3.0, "x-Achse", the line not shown.
    void SetupWindow() override;
    void CmApply() override;

private:
    std::array<std::unique_ptr<TRadioButton>, 4> mirrors_;
    std::unique_ptr<TCheckBox> showLine_;
};

class TRotaDlg final : public TMoveDlg {
public:
    TRotaDlg(TPlotCWin& window, const ToolLaunch& launch);
    ~TRotaDlg() override;
    // Angle pi/3, centre (0.0, 0.0), "Punktspiegelung".
    void SetupWindow() override;
    void CmApply() override;

private:
    std::unique_ptr<TRadioButton> pointReflection_;
    std::unique_ptr<TRadioButton> angle_;
};

class TTranDlg final : public TMoveDlg {
public:
    TTranDlg(TPlotCWin& window, const ToolLaunch& launch);
    // a = 1.0, b = 2.0, c = 3.0 (c hidden in the plane); the caption by dimension.
    void SetupWindow() override;
    // The shift, or the reason it cannot be made in a message box.
    void CmApply() override;
};

ToolDialogClass ReflectDialogClass();
ToolDialogClass RotateDialogClass();
ToolDialogClass TranslateDialogClass();
