#pragma once
// The test seam's hook into modal runs (platform internal).
class TDialog;

namespace detail {

// Runs the scripts queued for modal dialogs on the dialog that just opened, for as long as it
// stays open and scripts are waiting. Returns false when the dialog is still open afterwards.
bool RunModalScripts(TDialog& dialog);
// True when a test asked that a modal dialog with no script closes at once with Cancel.
bool CancelUnscriptedModal();

}  // namespace detail
