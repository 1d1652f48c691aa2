#pragma once
// The test seam's hook into modal runs (platform internal).
#include <optional>
#include <string>

class TDialog;

namespace detail {

struct ChooserAnswer {
    bool ok = false;
    std::string value;
};
// The answer queued for the toolkit's next chooser dialog; a cancel when a test wants
// unscripted dialogs closed; nothing when the user is to answer.
std::optional<ChooserAnswer> TakeChooserAnswer();

// Runs the scripts queued for modal dialogs on the dialog that just opened, for as long as it
// stays open and scripts are waiting. Returns false when the dialog is still open afterwards.
bool RunModalScripts(TDialog& dialog);
// True when a test asked that a modal dialog with no script closes at once with Cancel.
bool CancelUnscriptedModal();

} // namespace detail
