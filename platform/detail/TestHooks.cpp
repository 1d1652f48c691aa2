/*
 * Keeps the process's one table of test hooks and asks it for the program; a null hook gives false
 * or no answer.
 */
#include "platform/detail/TestHooks.h"

namespace detail {

TestHooks& Hooks() {
    static TestHooks hooks;
    return hooks;
}

bool RunModalScripts(TDialog& dialog) {
    return Hooks().modalShown && Hooks().modalShown(dialog);
}

std::optional<ChooserAnswer> TakeChooserAnswer() {
    if (!Hooks().chooserOpening)
        return std::nullopt;
    return Hooks().chooserOpening();
}

bool CancelUnscriptedModal() {
    return Hooks().cancelUnanswered && Hooks().cancelUnanswered();
}

} // namespace detail
