// The life of the shared last graph layer: "Neu", the end of the window, the captions that
// carry the document's name, and what follows new user functions or new marks.
#include "graphcore/Plot11Win.h"

#include <string>

#include "framework/textwin/NoteWin.h"
#include "graphcore/DocumentNameFollower.h"
#include "graphcore/FnListDlg.h"
#include "graphcore/SharedToolDialogs.h"
#include "platform/DC.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// The limit applies to the resource text alone; the four characters of the extension come on top,
// so an untitled name has at most 27.
constexpr std::size_t kUntitledChars = 23;

} // namespace

TPlot11Win::TPlot11Win(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TPlot1Win(parent, title, sharedInventory) {}

TPlot11Win::~TPlot11Win() = default;

void TPlot11Win::FileNew() {
    if (!InventoryIdle())
        return;
    ResetDocument();
    FileData.FileName = std::string(LoadStringRes(kStrUntitled).substr(0, kUntitledChars)) +
                        (Dimension == kDimension3D ? ".qv3" : ".qv2");
    UpdateMenuChecks(false);
    InvalidateLayer(kGraphLayer);
    if (GetHandle()) {
        TClientDC dc(*this);
        DrawPicture(dc);
    }
    SetCaption(false);
    // The call passes no name, so the new one must already be in FileData.
    TellNameFollowers();
    // The list must not keep lines of entries that are gone.
    ResetInventoryDialog(true);
    InventoryPending = true;
}

void TPlot11Win::Destroy(int retVal) {
    CloseToolDialogs(true);
    CloseTimeWindows();
    TPlot1Win::Destroy(retVal);
}

void TPlot11Win::ClearModified() {
    TellNameFollowers();
    TPlot1Win::ClearModified();
}

void TPlot11Win::TellNameFollowers() {
    // Children without the follower interface are skipped; the notes window is told through its
    // own pointer.
    for (TWindow* child : Children())
        if (auto* follower = dynamic_cast<DocumentNameFollower*>(child))
            follower->DocumentNameChanged();
    if (NotesWindow)
        NotesWindow->UpdateCaption();
}

void TPlot11Win::UserFunctionsChanged() {
    TPlot1Win::UserFunctionsChanged();
    {
        const BatchCompile batch(*this);
        // LastIndex is itself an entry, hence the <=. Entries with a derived kind of 1 or more,
        // such as a trajectory point (78), are left to the rebuild below.
        for (int i = 0; i <= Inventory.LastIndex; ++i)
            if (Inventory[i].derivedKind < 1)
                CompileEntry(i);
        // Has to follow the loop: a trajectory vector, for one, evaluates its source's trees,
        // which must already hold the new functions.
        RebuildDerived(-1);
        ScanUsedSymbols();
    }
    Modified = true;
    InvalidateLayer(kGraphLayer);
    // Without a handle there is no client area to draw on; the layer just stays invalidated.
    if (GetHandle()) {
        TClientDC dc(*this);
        DrawPicture(dc);
    }
}

void TPlot11Win::MarkedPointsChanged() {
    TPlot1Win::MarkedPointsChanged();
    // Covers indices 0 to 6, so time windows are not reached. A tool needs both a marksChanged
    // hook and a dialog already made; a hidden dialog is updated too.
    for (std::size_t i = 0; i < SharedTools.size(); ++i)
        if (const auto changed = SharedToolClassOf(static_cast<SharedTool>(i)).marksChanged;
            changed && SharedTools[i])
            changed(*SharedTools[i]);
}
