#pragma once
// TRan2Win: the range window of the mapper. It shows the domain window's inventory with every
// drawn point sent through the active map, evaluated with the domain's parameters; it has no
// document and is never closed by the user.
#include "mapper/Map2Win.h"

// The domain's font slots that carry the range window's scale and axis-name fonts.
inline constexpr int kParkedScaleFont = 0;
inline constexpr int kParkedNameFont = 3;

class TRan2Win : public TMap2Win {
public:
    // A range window showing the domain's inventory, linked to it.
    TRan2Win(TWindow* parent, const char* title, TDom2Win& domain);
    ~TRan2Win() override;

    TDom2Win* Domain() override { return DomainPartner; }

    // The domain's range placement, the fonts it parked for this window, the first view; the
    // first paint then widens the view by 2 %.
    void SetupWindow() override;
    // "Wertebereich", with " [name.ext]" of the domain's document once it has a file.
    void SetCaption(bool saving) override;
    using TMap2Win::SetCaption;
    // Only the domain closes the pair.
    bool CanClose() override { return true; }
    // Unlinked first, then the base destroy.
    void Destroy(int retVal = 0) override;
    // The domain's input waits while this window draws: a command of the domain (a new entry,
    // a new map) runs after the drawing, never inside it, where it would draw this window anew
    // into the picture being drawn.
    void DrawPicture(TDC& dc) override;
    // The domain's active map, plane and parameters first; the pending widening.
    int PaintGraphs(TDC& dc) override;
    // The domain's active map, plane and parameters into this window, which maps points
    // while linked.
    void TakeDomainState();
    void PrepareMapping() override { TakeDomainState(); }
    // The domain's user-defined functions, so that formulas typed into this window's dialogs
    // know them too (the shared entries are compiled by the domain).
    void TakeUserFunctions();
    void LinkDomain(TDom2Win& domain);
    void Unlink() override;
    // The entries are the domain's: their ranges follow the domain's view, not this one, so
    // that the domain shows them alike whichever window set up its view last.
    void DomainsFollowView() override {}

    // The first paint widens the fitted view by 2 %; a document read before it, which brings
    // its view, clears it.
    bool FitPending = true;
    // How many pictures of the map were drawn to their end.
    int WholeMapPasses = 0;
};
