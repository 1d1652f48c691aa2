#pragma once
// TMetaDlg ("Grafik bearbeiten"): the modal dialog of a pasted picture. It shows the picture's
// size in centimetres, whether it is bound to a point object and whether it is transparent;
// OK stores a changed size, anchor and transparency in the picture, "Ausschneiden", "In Ablage
// kopieren" and "Löschen" end the dialog at once with their action for the caller.
#include <cstdint>
#include <string_view>

#include "base/SmallRecords.h"
#include "framework/dialogs/Dlg.h"

class TZEBWinm;

// What the caller does after the dialog ended with OK.
enum MetaAction : int {
    kMetaNone = 0,
    kMetaChanged = 1, // the picture was changed
    kMetaDelete = 52,
    kMetaCopy = 95,
    kMetaCut = 96,
};

class TMetaDlg : public TDlg {
public:
    // bounds are the picture's world rectangle with its anchor point added.
    TMetaDlg(TZEBWinm& window, Rect4& bounds, bool& transparent, std::int32_t& anchor, int& action);

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // Nothing changed: the dialog ends as cancelled. Else it closes when the entries are
    // valid, and shows "widersprüchliche Daten" when not.
    void CmOk() override;
    bool CanClose() override;
    void CmCut() { EndWithAction(kMetaCut); }
    void CmCopy() { EndWithAction(kMetaCopy); }
    void CmDelete() { EndWithAction(kMetaDelete); }

private:
    // Reads the fields; stores them in the picture when something changed and all is valid.
    void ReadFields();
    void EndWithAction(int action);
    // The anchor that the list's line stands for: the only line, else the selected one.
    std::int32_t SelectedAnchor();

    TZEBWinm& window_;
    Rect4& bounds_;
    bool& transparent_;
    std::int32_t& anchor_;
    int& action_;
    bool valid_ = true;
    bool changed_ = false;
    Real widthCm_ = 0;
    Real heightCm_ = 0;
    int pixelsPerInch_ = 96;
};
