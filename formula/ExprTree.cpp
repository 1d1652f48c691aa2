#include "formula/ExprTree.h"

#include <cstddef>
#include <new>
#include <utility>

#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace {

// Kept storage is poisoned where the address sanitizer watches the heap, so that a node used
// after it was freed is still caught; without the sanitizer these do nothing.
void Poison(void* storage) {
    ASAN_POISON_MEMORY_REGION(storage, sizeof(ExprNode));
}
void Unpoison(void* storage) {
    ASAN_UNPOISON_MEMORY_REGION(storage, sizeof(ExprNode));
}

// The storage of freed nodes, kept for the next new ones: parsing, simplifying and copying
// build and free trees node by node, and reuse this memory instead of asking the allocator for
// every node. Each thread keeps its own. The list is trivially destructible, so that trees
// freed while the thread ends, after its owner gave the storage back, still find it: closed,
// they go to the allocator at once.
struct KeptNode {
    KeptNode* next;
};
static_assert(sizeof(KeptNode) <= sizeof(ExprNode));
#ifdef QV_FUZZ_BUILD
// The fuzzer counts memory kept from one input to the next as lost: nothing is kept there.
constexpr std::size_t kMostKeptNodes = 0;
#else
constexpr std::size_t kMostKeptNodes = 16384; // about 1.5 MB
#endif

struct KeptNodes {
    KeptNode* head = nullptr;
    std::size_t count = 0;
    bool closed = false;
};
thread_local KeptNodes tKeptNodes;

// Gives the kept storage of its thread back when the thread ends.
class KeptNodesOwner {
public:
    KeptNodesOwner() = default;
    KeptNodesOwner(const KeptNodesOwner&) = delete;
    KeptNodesOwner& operator=(const KeptNodesOwner&) = delete;
    ~KeptNodesOwner() {
        KeptNodes& kept = tKeptNodes;
        while (kept.head != nullptr) {
            Unpoison(kept.head);
            ::operator delete(static_cast<void*>(std::exchange(kept.head, kept.head->next)));
        }
        kept.count = 0;
        kept.closed = true;
    }
};

// The owner is made with the first node of the thread, not with the first one kept: a node
// first kept while static objects are destroyed at exit would otherwise make an owner too late
// to be destroyed, and the kept storage would never be given back.
void OwnKeptNodes() {
    thread_local KeptNodesOwner owner;
}

ExprNode* AllocateNode() {
    KeptNodes& kept = tKeptNodes;
    OwnKeptNodes();
    if (kept.head == nullptr)
        return new ExprNode;
    Unpoison(kept.head);
    void* storage = std::exchange(kept.head, kept.head->next);
    --kept.count;
    return new (storage) ExprNode;
}

void ReleaseNode(ExprNode* n) {
    KeptNodes& kept = tKeptNodes;
    if (kept.closed || kept.count >= kMostKeptNodes) {
        delete n;
        return;
    }
    OwnKeptNodes(); // a thread may free nodes it never made
    n->~ExprNode();
    kept.head = new (static_cast<void*>(n)) KeptNode{kept.head};
    Poison(kept.head);
    ++kept.count;
}

} // namespace

void ExprNode::InitComplex(std::uint16_t newCode, const Complex& v) {
    code = newCode;
    value = v;
    ref = 0;
    aux1 = 0;
    aux2 = 0;
    left = right = third = fourth = nullptr;
}

void ExprNode::TakeContent(ExprNode& src) {
    InitComplex(src.code, src.value);
    ref = src.ref;
    aux1 = src.aux1;
    aux2 = src.aux2;
    left = std::exchange(src.left, nullptr);
    right = std::exchange(src.right, nullptr);
    third = std::exchange(src.third, nullptr);
    fourth = std::exchange(src.fourth, nullptr);
    src.InitComplex(0, {});
}

void ExprNode::MakeConstant(const Complex& v) {
    FreeTree(std::exchange(left, nullptr));
    FreeTree(std::exchange(right, nullptr));
    FreeTree(std::exchange(third, nullptr));
    code = kConst;
    value = v;
}

ExprNode* NewNode(NodeCode code, ExprNode* left, ExprNode* right) {
    ExprNode* n = AllocateNode();
    n->code = code;
    n->left = left;
    n->right = right;
    return n;
}

ExprNode* NewComplexConstant(const Complex& v) {
    ExprNode* n = NewNode(kConst);
    n->value = v;
    return n;
}

ExprNode* NewConstantNode(Real x) {
    return NewComplexConstant({x, 0});
}

void FreeTree(ExprNode* tree) {
    if (!tree)
        return;
    FreeTree(tree->left);
    FreeTree(tree->third);
    FreeTree(tree->right);
    FreeTree(tree->fourth);
    ReleaseNode(tree);
}

ExprNode* CloneTree(const ExprNode* tree) {
    if (!tree)
        return nullptr;
    ExprNode* copy = AllocateNode();
    copy->code = tree->code;
    copy->value = tree->value;
    copy->ref = tree->ref;
    copy->aux1 = tree->aux1;
    copy->aux2 = tree->aux2;
    copy->left = CloneTree(tree->left);
    copy->third = CloneTree(tree->third);
    copy->right = CloneTree(tree->right);
    if (tree->code == kHolder) // the separate tree a holder carries goes with its copies
        copy->fourth = CloneTree(tree->fourth);
    return copy;
}

namespace {

void FreeLinks(ExprNode& n) {
    FreeTree(std::exchange(n.left, nullptr));
    FreeTree(std::exchange(n.third, nullptr));
    FreeTree(std::exchange(n.right, nullptr));
    FreeTree(std::exchange(n.fourth, nullptr));
}

// Moves the node's whole content into a new node, leaving the node without links.
ExprNode* MoveOut(ExprNode& n) {
    ExprNode* moved = AllocateNode();
    moved->TakeContent(n);
    return moved;
}

} // namespace

void TakeOver(ExprNode* dst, ExprNode* src) {
    if (!dst || !src || dst == src)
        return;
    FreeLinks(*dst);
    dst->TakeContent(*src);
    ReleaseNode(src);
}

void CloneInto(const ExprNode* src, ExprNode* dst) {
    if (!src || !dst || src == dst)
        return;
    TakeOver(dst, CloneTree(src));
}

void SubstituteVar(ExprNode* tree, NodeCode code, const ExprNode* replacement) {
    if (!replacement)
        return;
    VisitPostOrder(tree, [&](ExprNode& n) {
        if (n.code == code)
            TakeOver(&n, CloneTree(replacement));
    });
}

ExprNode* SubstitutedCopy(const ExprNode* tree, NodeCode code, const ExprNode* replacement) {
    ExprNode* copy = CloneTree(tree);
    SubstituteVar(copy, code, replacement);
    return copy;
}

void SubstitutePair(ExprNode* tree, NodeCode code1, const ExprNode* r1, NodeCode code2,
                    const ExprNode* r2) {
    if (!r1 || !r2)
        return;
    VisitPostOrder(tree, [&](ExprNode& n) {
        if (n.code == code1)
            TakeOver(&n, CloneTree(r1));
        else if (n.code == code2)
            TakeOver(&n, CloneTree(r2));
    });
}

int ReplaceVarByVar(ExprNode* tree, NodeCode oldCode, NodeCode newCode) {
    int count = 0;
    VisitPostOrder(tree, [&](ExprNode& n) {
        if (n.code != oldCode)
            return;
        FreeLinks(n);
        n.InitComplex(newCode, {});
        ++count;
    });
    return count;
}

void RecodeNodes(ExprNode* tree, NodeCode oldCode, NodeCode newCode) {
    VisitPostOrder(tree, [&](ExprNode& n) {
        if (n.code == oldCode)
            n.code = newCode;
    });
}

void ReplaceVarByConstant(ExprNode* tree, NodeCode code, Real x) {
    VisitPostOrder(tree, [&](ExprNode& n) {
        if (n.code == code)
            n.MakeConstant({x, 0});
    });
}

void RenameXToT(ExprNode* tree) {
    VisitPostOrder(tree, [](ExprNode& n) {
        if (n.code == kVarX)
            n.code = kVarT;
        else if (n.code == kJoin)
            n.code = kJoinT;
    });
}

void ShiftVarInTree(ExprNode* tree, NodeCode v, const ExprNode* s) {
    if (!s)
        return;
    VisitPostOrder(tree, [&](ExprNode& n) {
        if (n.code == kJoin && n.third) {
            n.third->value.re += s->value.re;
            n.third->value.im += s->value.im;
        }
        if (n.code == v) {
            ExprNode* var = MoveOut(n);
            n.code = kSub;
            n.left = var;
            n.right = CloneTree(s);
        }
    });
}

void NegateTree(ExprNode* node) {
    if (!node)
        return;
    ExprNode* moved = MoveOut(*node);
    node->code = kSub;
    node->left = NewConstantNode(0);
    node->right = moved;
}

bool ContainsCode(const ExprNode* tree, NodeCode code) {
    if (!tree)
        return false;
    return tree->code == code || ContainsCode(tree->left, code) ||
           ContainsCode(tree->third, code) || ContainsCode(tree->right, code);
}

std::uint16_t CheckNoXY(const ExprNode* tree) {
    return ContainsCode(tree, kVarX) || ContainsCode(tree, kVarY) ? 6 : 0;
}
