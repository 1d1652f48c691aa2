/*
 * Draws the domain window's inventory a second time, as its image under the active map. The two
 * windows point at each other: LinkDomain sets both pointers and Unlink clears them. The inventory
 * is shared, while the active map, plane, variables and user functions are taken over from the
 * domain, the first three anew at each painting. The first painting also widens the fitted view
 * once.
 */
#include "mapper/Ran2Win.h"

#include <optional>

#include "base/TextHelpers.h"
#include "mapper/Dom2Win.h"
#include "platform/DC.h"
#include "platform/Run.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// A fitted half-width of 5 becomes 5.1.
constexpr Real kFirstWidening = 1.02L;
constexpr std::uint16_t kRangeMouseMode = 123;

} // namespace

// The base class gets a pointer to the domain's own inventory, so an entry changed there is
// changed here too.
TRan2Win::TRan2Win(TWindow* parent, const char* title, TDom2Win& domain)
    : TMap2Win(parent, title, &domain.Inventory) {
    Attr.Style = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
    Attr.AccelTable = "RAN2MENU";
    AssignMenu("RAN2MENU");
    SettingsFileName = "ran2.ini";
    ReadSettingsFlag = false;
    RangeWindow = 1;
    NoAbort = true;
    NoFocus = true;
    LinkDomain(domain);
}

TRan2Win::~TRan2Win() = default;

void TRan2Win::LinkDomain(TDom2Win& domain) {
    DomainPartner = &domain;
    domain.RangePartner = this;
    SetComplexMode(domain.ComplexMode());
    MapsPoints = true;
}

void TRan2Win::Unlink() {
    // The domain's pointer is cleared only while it still names this window; a partner linked
    // since then is left in place.
    if (DomainPartner && DomainPartner->RangePartner == this)
        DomainPartner->RangePartner = nullptr;
    DomainPartner = nullptr;
    MapsPoints = false;
    ActiveMapEntry = -1;
}

void TRan2Win::SetCaption(bool saving) {
    std::string caption(LoadStringRes(kStrRangeTitle));
    if (DomainPartner && DomainPartner->Named)
        caption += " [" + FileNameOfPath(DomainPartner->FileData.FileName) + "]";
    TFrameWindow::SetCaption(caption);
}

void TRan2Win::Destroy(int retVal) {
    // Done first, so that the domain no longer points here while the base class takes the window
    // down.
    Unlink();
    TMap2Win::Destroy(retVal);
}

void TRan2Win::TakeDomainState() {
    if (!DomainPartner)
        return;
    ActiveMapEntry = DomainPartner->ActiveMapEntry;
    SetComplexMode(DomainPartner->ComplexMode());
    // Just these four parts of the table are taken; the rest of the engine's table stays this
    // window's own.
    const VarTable& shared = DomainPartner->Vars();
    VarTable& own = Engine().vars;
    own.lower = shared.lower;
    own.values = shared.values;
    own.upper = shared.upper;
    own.extra = shared.extra;
}

void TRan2Win::TakeUserFunctions() {
    if (!DomainPartner)
        return;
    UserFunctionList& own = Engine().userFunctions;
    // Assigning the whole list would also bring over the domain's listener, so this window's own
    // is kept aside and put back.
    auto* const listener = own.listener;
    own = DomainPartner->Engine().userFunctions;
    own.listener = listener;
}

void TRan2Win::SetupWindow() {
    TMap2Win::SetupWindow();
    if (DomainPartner) {
        const WindowPlacement& p = DomainPartner->RangePlacement;
        SetPlacement(p.x, p.y, p.width, p.height, p.maximised != 0);
    }
    if (DomainPartner) {
        for (auto [own, parked] : {std::pair{kFontScale, kParkedScaleFont},
                                   std::pair{kFontAxisNames, kParkedNameFont}}) {
            Fonts.fonts[own] = DomainPartner->Fonts.fonts[parked];
            Fonts.sizes[own] = DomainPartner->Fonts.sizes[parked];
        }
    }
    SetCaption(false);
    MouseMode = kRangeMouseMode;
    // Must come before the fit below, which depends on the active map.
    TakeDomainState();
    TakeUserFunctions();
    // A document without a stored range view: the view shows the grid's image. So does a new
    // pair, whose range window shows the grid as the domain window does, every row whole, until
    // a map sends it elsewhere.
    const bool newPair = DomainPartner && DomainPartner->ReadVersion == 0;
    if (newPair || (ActiveMapEntry >= 0 && DomainPartner && DomainPartner->ReadVersion > 0 &&
                    DomainPartner->ReadVersion < kMapperRealsVersion))
        FitRangeToGrid();
    ShowNewPicture();
}

void TRan2Win::DrawPicture(TDC& dc) {
    // Lives until the function returns, so it spans the whole of the base drawing.
    std::optional<TRun> domainWaits;
    if (DomainPartner && DomainPartner->GetHandle())
        domainWaits.emplace(*DomainPartner);
    TMap2Win::DrawPicture(dc);
}

int TRan2Win::PaintGraphs(TDC& dc) {
    TakeDomainState();
    NoFocus = true;
    if (FitPending) {
        // Cleared before the widening, so that later paintings leave the view alone.
        FitPending = false;
        View.halfWidth *= kFirstWidening;
        View.halfHeight *= kFirstWidening;
        SetupView();
    }
    const int key = TMap2Win::PaintGraphs(dc);
    // A key other than 0 means the drawing was interrupted, and such a pass is not counted.
    WholeMapPasses += key == 0 ? 1 : 0;
    return key;
}
