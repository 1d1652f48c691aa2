// Copying, swapping and deleting entries together with everything that refers to them: the
// entries derived from them, their equation labels and names, shadings, and texts and pictures
// that follow them.
#include <algorithm>
#include <vector>

#include "formula/ExprTree.h"
#include "graphcore/EntryReferences.h"
#include "graphcore/Plot1Win.h"
#include "graphcore/SlideDlg.h"

// Keeps the entry list and everything that points into it by index in step while entries are
// copied, deleted or swapped. Copies go to the end, so existing indices stay valid; a copy with
// parameter values also remembers its source, the parameter and the value put in. Deleting works
// from a map of old to new indices, which is applied to labels, sources, shadings, anchors and the
// active map entry. Swapping exchanges two indices in the same places. This method does not check
// for room, so its callers do that first.
int TPlot1Win::AppendCopy(int source) {
    const int i = ++Inventory.LastIndex;
    Inventory[i].Assign(Inventory[source], true);
    AddGraphLabel();
    Inventory.Name(i) = Inventory.Name(source);
    return i;
}

void TPlot1Win::DropLastEntry() {
    const int i = Inventory.LastIndex;
    // Labels run parallel to the entries, so with LastIndex 4 a list of 5 labels is cut to 4. The
    // test keeps resize from padding a shorter list with blank labels.
    if (static_cast<int>(EquationLabels.size()) > i)
        EquationLabels.resize(static_cast<std::size_t>(i));
    Inventory[i].Free();
    Inventory.Name(i).Clear();
    --Inventory.LastIndex;
}

void TPlot1Win::CopyGraph(int source) {
    if (!HasEntry(source) || !HasRoom(true))
        return;
    const int i = AppendCopy(source);
    // The copy is already in the inventory while it is being edited; if the edit returns false,
    // its label, contents and name are taken out again.
    if (!EditGraph(i, true))
        DropLastEntry();
}

int TPlot1Win::ValueCopySlot(int source) const {
    if (const TSlideDlg* all = SlideDialogs[kSliderAllParameters])
        return all->Slot();
    // Without the all-parameters dialog: the first parameter the entry uses.
    for (int slot = 1; slot <= kLastParameterSlot; ++slot)
        if (EntryUsesCode(Inventory[source], static_cast<NodeCode>(kVarAt + slot)))
            return slot;
    return 1;
}

void TPlot1Win::CopyGraphWithValues(int source) {
    if (!HasEntry(source) || !HasRoom(true))
        return;
    const int slot = ValueCopySlot(source);
    const int i = AppendCopy(source);
    PlotItem& copy = Inventory[i];
    copy.linkedNumber = static_cast<std::int16_t>(slot);
    // The current value is stored in the copy, so substituting again later uses this number and
    // not what the parameter has become since.
    copy.extraReals[kPutInValueReal] = GetVar(static_cast<unsigned>(slot));
    copy.derivedKind = kDerivedParamValue;
    copy.firstSource = static_cast<std::int16_t>(source);
    copy.secondSource = -1;
    SubstituteParamValues(i);
    UpdateMenuState(true);
    // Drawn and marked as a change of the document, as a new entry is.
    if (copy.type > 300 && copy.type < 400)
        GraphChanged(i, true);
    DrawNewGraph(i);
}

void TPlot1Win::SubstituteParamValues(int index) {
    PlotItem& entry = Inventory[index];
    if (!HasEntry(entry.firstSource))
        return;
    const PlotItem& source = Inventory[entry.firstSource];
    const auto letter = static_cast<NodeCode>(kVarAt + entry.linkedNumber);
    // Starts from fresh clones of the source's trees, in which the letter still stands, so the
    // method can be run repeatedly. The source's own trees keep their parameter.
    for (int k = 0; k < kFormulaCount; ++k) {
        entry.trees[k].reset(CloneTree(source.trees[k].get()));
        ReplaceVarByConstant(entry.trees[k].get(), letter, entry.extraReals[kPutInValueReal]);
    }
    DescribeEntry(index);
}

// ---- deleting ----

void TPlot1Win::DeleteGraphs(std::span<const int> indices) {
    // Holds the new index for each old one, negative for a deleted entry. Deleting entries 1 and 3
    // of five, for example, with nothing depending on them, gives 0, -1, 1, -1, 2. Indices outside
    // the map count as deleted, and mapped() may be called only for an index that kept() accepts.
    const std::vector<int> map = DeletionMap(Inventory, indices);
    const auto kept = [&map](int i) {
        return i >= 0 && i < static_cast<int>(map.size()) && map[i] >= 0;
    };
    const auto mapped = [&map](int i) { return static_cast<std::int16_t>(map[i]); };
    const bool mapDeleted = ActiveMapEntry >= 0 && !kept(ActiveMapEntry);

    // Texts and pictures that follow a deleted entry keep their place on the screen: they are
    // made absolute while the entry is still there.
    ReanchorFollowers(map);

    // Labels: one per entry, in inventory order.
    std::vector<TextRecord> labels;
    for (std::size_t k = 0; k < EquationLabels.size(); ++k)
        if (kept(static_cast<int>(k)))
            labels.push_back(std::move(EquationLabels[k]));
    EquationLabels = std::move(labels);
    RenumberTexts(EquationLabels);

    int j = -1;
    // Closes the gaps in a single pass, with j as the last filled place. In the example, entry 2
    // moves to 1 and entry 4 to 2, and LastIndex ends as 2. The test i > j matters: without it an
    // entry already in place would be moved onto itself and then cleared. Names and auxiliary
    // trees travel with their entry.
    for (int i = 0; i <= Inventory.LastIndex; ++i) {
        if (!kept(i)) {
            Inventory[i].Free();
            Inventory.Name(i).Clear();
            Inventory.AuxTree(i).reset();
            continue;
        }
        ++j;
        if (i > j) {
            Inventory[j] = std::move(Inventory[i]);
            Inventory[i] = PlotItem{};
            Inventory.Name(j) = std::move(Inventory.Name(i));
            Inventory.Name(i).Clear();
            Inventory.AuxTree(j) = std::move(Inventory.AuxTree(i));
        }
        RemapSources(Inventory[j], map);
    }
    Inventory.LastIndex = static_cast<std::int16_t>(j);

    // A shading goes when either of its graphs is deleted; a negative second refers to no entry.
    // This must come before the renumbering below, since kept() expects old indices.
    std::erase_if(Shadings, [&](const ShadeRecord& s) {
        return !kept(s.firstGraph) || (s.second >= 0 && !kept(s.second));
    });
    for (ShadeRecord& s : Shadings) {
        s.firstGraph = mapped(s.firstGraph);
        if (s.second >= 0)
            s.second = mapped(s.second);
    }

    // Decided from mapDeleted, which was worked out before anything moved. The notifications come
    // last, when the inventory already has its new numbering.
    if (mapDeleted) {
        ActiveMapEntry = -1;
        GraphsChanged(-1);
    } else if (ActiveMapEntry >= 0) {
        ActiveMapEntry = mapped(ActiveMapEntry);
    }
    EntriesRenumbered(map);
}

void TPlot1Win::ReanchorFollowers(const std::vector<int>& map) {
    const auto deleted = [&map](int anchor) {
        return anchor >= 0 && (anchor >= static_cast<int>(map.size()) || map[anchor] < 0);
    };
    for (TextList* list : {&Texts, &TermTexts}) {
        for (TextRecord& text : *list) {
            if (deleted(text.anchor)) {
                // The order matters: the absolute position is worked out while the old anchor is
                // still set, and only then is it expressed relative to the view. Pictures below
                // simply stay absolute, without an anchor.
                TextToAbsolute(text);
                text.anchor = kAnchorView;
                TextToRelative(text);
            } else if (text.anchor >= 0) {
                text.anchor = static_cast<std::int16_t>(map[text.anchor]);
            }
        }
    }
    for (PictureRecord& picture : Pictures) {
        if (deleted(picture.anchor)) {
            PictureToAbsolute(picture);
            picture.anchor = kNoAnchor;
        } else if (picture.anchor >= 0) {
            picture.anchor = map[picture.anchor];
        }
    }
}

// ---- swapping ----

bool TPlot1Win::MoveGraph(int a, int b) {
    if (!HasEntry(a) || !HasEntry(b) || a == b)
        return false;
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    if (!SwapKeepsSourcesFirst(Inventory, lo, hi))
        return false;

    std::swap(Inventory[lo], Inventory[hi]);
    std::swap(Inventory.Name(lo), Inventory.Name(hi));
    std::swap(Inventory.AuxTree(lo), Inventory.AuxTree(hi));
    // Swaps the two numbers wherever they are stored: with lo 1 and hi 3, a 1 becomes 3, a 3
    // becomes 1 and a 2 stays. It is generic because the index fields differ in type.
    const auto exchange = [lo, hi](auto& index) {
        if (index == lo)
            index = static_cast<std::remove_reference_t<decltype(index)>>(hi);
        else if (index == hi)
            index = static_cast<std::remove_reference_t<decltype(index)>>(lo);
    };
    // Only entries behind hi are rewritten. This relies on the check above refusing a swap if an
    // entry up to hi refers to one of the pair.
    for (int i = hi + 1; i <= Inventory.LastIndex; ++i)
        ForEachSourceRef(Inventory[i], exchange);
    for (ShadeRecord& s : Shadings) {
        exchange(s.firstGraph);
        if (s.second >= 0)
            exchange(s.second);
    }
    for (TextList* list : {&Texts, &TermTexts})
        for (TextRecord& text : *list)
            if (text.anchor >= 0)
                exchange(text.anchor);
    for (PictureRecord& picture : Pictures)
        if (picture.anchor >= 0)
            exchange(picture.anchor);
    if (ActiveMapEntry >= 0)
        exchange(ActiveMapEntry);
    // Each label moves with its entry, but its number must name the place it now stands in.
    if (static_cast<int>(EquationLabels.size()) > hi) {
        std::swap(EquationLabels[lo], EquationLabels[hi]);
        EquationLabels[lo].number = static_cast<std::int16_t>(lo);
        EquationLabels[hi].number = static_cast<std::int16_t>(hi);
    }
    return true;
}

// MoveGraph changes only the data; marking the document as modified and redrawing happen here. An
// invalid index or two equal ones also end in the error message.
bool TPlot1Win::SwapGraphs(int a, int b) {
    if (!MoveGraph(a, b)) {
        ShowError(kErrCannotSwap);
        return false;
    }
    Modified = true;
    UpdateMenuState(false);
    InvalidateGraphs();
    return true;
}
