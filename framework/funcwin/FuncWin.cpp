/*
 * Connects a window to its own formula engine and turns the text of number fields into values. The
 * constructor hands the engine a pointer to the window for the abort poll and for changes of the
 * function list. Text goes through EvaluateText, which parses and evaluates in real mode;
 * ReadNumber adds range and rounding, ReadShort narrows to 16 bits, and ParseParamName first cuts
 * off a slot letter. These readers return 0 for success, else an error code.
 */
#include "framework/funcwin/FuncWin.h"

#include <utility>

#include "base/NumberHelpers.h"
#include "formula/Derivative.h"
#include "formula/Evaluator.h"
#include "formula/Keywords.h"
#include "formula/Simplify.h"
#include "formula/VarTable.h"
#include "framework/docwin/ErrorCodes.h"
#include "framework/graphbase/KeyPolling.h"
#include "platform/Run.h"

TFuncWin::TFuncWin(TWindow* parent, const char* title) : LayerBase(parent, title) {
    // The hook is a plain function pointer, so the window travels as a void pointer and
    // PollAbortKey casts it back to exactly this type.
    engine_.evalAbort.poll = &PollAbortKey;
    engine_.evalAbort.context = this;
    engine_.userFunctions.listener = this;
}

TFuncWin::~TFuncWin() = default;

void TFuncWin::SetupWindow() {
    LayerBase::SetupWindow();
    BuildKeywordTable(engine_);
}

void TFuncWin::AddDocumentParts(DocumentParts& parts) {
    LayerBase::AddDocumentParts(parts);
    // The part gets a copy of the tables; the engine's own are touched only when the callback
    // runs.
    parts.Add(FormulaDocument{engine_.vars, {}}, [this](FormulaDocument&& read) {
        AdoptVarTables(read.Vars);
        AdoptUserFunctions(std::move(read.Functions));
    });
}

bool TFuncWin::PollAbortKey(void* window) {
    auto& self = *static_cast<TFuncWin*>(window);
    if (!self.GetHandle() || !IsBusy(self))
        return false;
    // A stopped run answers at once without looking at the keyboard; otherwise PollDue comes
    // first, so that PollForAbort runs only when a look is due.
    if (const TRun* run = TRun::Of(self); run && run->Aborted())
        return true;
    return TRun::PollDue() && PollForAbort(self);
}

ParseResult TFuncWin::Parse(std::string_view text) {
    return ::Parse(engine_, text);
}

bool TFuncWin::Evaluate(ExprNode* tree) {
    return ::Evaluate(engine_, tree);
}

bool TFuncWin::Simplify(ExprNode* tree) {
    return ::Simplify(engine_, tree);
}

bool TFuncWin::Differentiate(const ExprNode* tree, NodeCode variable, TreePtr& result) {
    return ::Differentiate(engine_, tree, variable, result);
}

std::uint16_t TFuncWin::EvaluateText(std::string_view text, Real& value) {
    value = 0;
    // A typed formula may run long (a sum to a billion): A stops it.
    const TRun busy(*this);
    // Real mode must be set before parsing, as keywords such as RE depend on the mode. The old
    // mode is put back below on the one way out, errors included.
    const bool complexMode = std::exchange(engine_.complexMode, false);
    ParseResult parsed = Parse(text);
    std::uint16_t code = parsed.code;
    if (code == 0) {
        if (Evaluate(parsed.tree.get()))
            value = parsed.tree->value.re;
        else
            code = kErrNotUnderstood;
    }
    engine_.complexMode = complexMode;
    return code;
}

std::uint16_t TFuncWin::ReadNumber(std::string_view text, std::int32_t min, std::int32_t max,
                                   std::int32_t& value) {
    Real x = 0;
    if (const std::uint16_t code = EvaluateText(text, x))
        return code;
    // The range is tested before rounding: with max 10, 10.4 is refused although it would round to
    // 10. On an error value stays as it was.
    if (x < min || x > max)
        return kErrOutOfRange;
    value = RoundToInt(x);
    return 0;
}

std::uint16_t TFuncWin::ReadShort(std::string_view text, std::int16_t min, std::int16_t max,
                                  std::uint16_t& value) {
    std::int32_t v = 0;
    const std::uint16_t code = ReadNumber(text, min, max, v);
    // Negative numbers keep their low 16 bits: -1 is stored as 65535.
    value = code == 0 ? static_cast<std::uint16_t>(v) : 0;
    return code;
}

std::uint16_t TFuncWin::ParseParamName(std::string& text, Real& value, std::uint32_t& slot) {
    slot = 0;
    if (const std::size_t at = text.find('@'); at != std::string::npos) {
        const char letter = at + 1 < text.size() ? text[at + 1] : '\0';
        // For "2*X@b" the letter becomes B (66), and subtracting "@" (64) gives slot 2; the text
        // left is "2*X". A refused letter leaves the text uncut.
        const int upper = letter >= 'a' && letter <= 'z' ? letter - 32 : letter;
        if (!IsParamLetter(upper))
            return static_cast<std::uint16_t>(kErrNotUnderstood);
        slot = static_cast<std::uint32_t>(upper - '@');
        text.resize(at);
    }
    return EvaluateText(text, value);
}

void TFuncWin::SetVarRange(unsigned slot, Real lower, Real upper) {
    // A slot outside the table is ignored without a report.
    if (slot >= VarTable::kSlots)
        return;
    engine_.vars.lower[slot] = {lower, 0};
    engine_.vars.upper[slot] = {upper, 0};
}

Complex TFuncWin::GetVarComplex(unsigned slot) const {
    return slot < VarTable::kSlots ? engine_.vars.values[slot] : Complex{};
}

void TFuncWin::SetVarComplex(unsigned slot, const Complex& z) {
    if (slot < VarTable::kSlots)
        engine_.vars.values[slot] = z;
}
