#pragma once
// TLevelDlg: the level dialog "LEVELS" of a surface entry of a 3-D window. It chooses the axis
// whose levels are taken, the range of levels ("min", "max" and their number) and the current
// level ("akt"); it steps through the levels, has the level window search the current level or
// every level ("Auto"), shows the stored components of the current level or of the whole axis,
// and edits the list of stored components of the chosen axis.
#include <array>
#include <memory>
#include <string_view>

#include "plot3d/IvpListDlg3D.h"
#include "plot3d/LevelSteps.h"

class TEdit;
class TRadioButton;
struct LevelRange;
struct LevelRequest;

class TLevelDlg : public T3DIvpDlg {
public:
    TLevelDlg(TPlotRWin& owner, std::string_view templateName, int entry);
    ~TLevelDlg() override;

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;

    // The caption for the entry, axis z, the x and y radios only for surfaces other than
    // z = f(x, y); a new edit.
    void SetupLevels();
    // The radio chosen gives the axis: its range, the current level at its lower limit, the
    // list of its components.
    void AxisChanged();
    void CmAxis(UINT) { AxisChanged(); }
    // The four fields from the entry's range and the current level.
    void RefreshFields();
    // The four fields into the range; mode 0 refuses a current level outside it, 1 moves it to
    // min, -1 to max. False (nothing stored) for a field that is not valid.
    bool ReadLevelFields(int mode);

    void CmNextLevel();
    void CmPreviousLevel();
    // Every level searched in turn (25 trials each); the key A ends the run.
    void CmAuto();
    // The current level searched slowly until the key A.
    void CmSearch();
    // The stored components of the current level.
    void CmCurrent();
    // Every stored component of the axis.
    void CmAll();

    void CmKeep() override;
    void CmDiscard() override;
    void DeleteSelected() override;
    void DeleteMarked() override;

    Real Current = 0;
    std::int16_t Axis = 26;

private:
    LevelRange* Range();
    LevelGrid Grid();
    // Opens the level window; error 1 first when the fields are not valid for the mode.
    bool ShowLevel(int mode, bool slow, bool exhaustive, bool search, bool currentOnly);
    void Refused();

    TPlotRWin& window_;
    std::array<std::unique_ptr<TEdit>, 4> fields_; // 211 akt, 212 count, 213 min, 214 max
    std::array<std::unique_ptr<TRadioButton>, 3> radios_;
};
