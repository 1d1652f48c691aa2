/*
 * Asks for a number by running TInpDlg on its text form and parsing what comes back. The caller's
 * variable is written only after OK, so cancelling leaves it alone.
 */
#include "framework/docwin/AskValue.h"

#include <string>

#include "base/NumberFormat.h"
#include "framework/dialogs/InpDlg.h"
#include "framework/dialogs/IntegerText.h"

namespace {

constexpr int kAnswerBufferSize = 50;

// Runs the input dialog on the text; true on OK.
bool Ask(TWindow* parent, std::string_view caption, std::string_view prompt, std::string& text) {
    // The dialog edits `text` in place, so after IDOK it holds the answer.
    return TInpDlg(parent, caption, prompt, text, kAnswerBufferSize).Execute() == IDOK;
}

} // namespace

ErrorCode AskLongDouble(TWindow* parent, std::string_view caption, std::string_view prompt,
                        int width, int decimals, Real& value) {
    std::string text = FormatFixed(value, width, decimals);
    if (!Ask(parent, caption, prompt, text))
        return kErrAnswerCancelled;
    value = ParseLongDouble(text);
    return kErrNone;
}

ErrorCode AskIntInRange(TWindow* parent, std::string_view caption, std::string_view prompt, int low,
                        int high, int& value) {
    std::string text = std::to_string(value);
    if (!Ask(parent, caption, prompt, text))
        return kErrAnswerCancelled;
    value = ParseLeadingInt(text);
    // With low 1 and high 10, a typed "12" is stored and gives kErrOutOfRange, so callers must
    // test the result before using the value.
    return value >= low && value <= high ? kErrNone : kErrOutOfRange;
}

ErrorCode AskLongInRange(TWindow* parent, std::string_view caption, std::string_view prompt,
                         std::int32_t low, std::int32_t high, std::int32_t& value) {
    // The reference binds directly because std::int32_t is int on Windows.
    return AskIntInRange(parent, caption, prompt, low, high, value);
}
