#pragma once
// Where a test may act on the program (platform internal). Every hook is null unless a test
// installs it, and then the program does what it does without tests: a modal dialog waits for
// its user, a chooser shows the toolkit's dialog, a print job goes to the printer and nothing is
// kept of message boxes or printed pages.
#include <QImage>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Win32Defs.h"

class TDialog;

namespace detail {

struct ChooserAnswer {
    bool ok = false;
    std::string value;
};

struct TestHooks {
    // A modal dialog of ours is shown and may be acted on; true when it closed meanwhile.
    bool (*modalShown)(TDialog& dialog) = nullptr;
    // A modal dialog that nobody acted on: true closes it at once with Cancel.
    bool (*cancelUnanswered)() = nullptr;
    // The toolkit's file, print or page-setup dialog is about to open: an answer given here
    // stands for the user's.
    std::optional<ChooserAnswer> (*chooserOpening)() = nullptr;
    // A standard message box opens (what it returns is handed to messageBoxClosed).
    std::size_t (*messageBoxOpened)(std::string_view caption, std::string_view text,
                                    UINT type) = nullptr;
    void (*messageBoxClosed)(std::size_t box, int result) = nullptr;
    // The folder print jobs write PDF files to instead of the printer; empty: the printer.
    std::string (*printFolder)() = nullptr;
    // A print job's abort dialog opened (the dialog) or closed (null).
    void (*printAbortDialog)(TDialog* dialog) = nullptr;
    // A print job ended with these pages, as drawn.
    void (*printed)(const std::vector<QImage>& pages) = nullptr;
};

// The hooks of the process.
TestHooks& Hooks();

// The program's side of the modal hooks.
// Returns false when the dialog that just opened is still open after a test acted on it.
bool RunModalScripts(TDialog& dialog);
// The answer a test gives for the toolkit's next chooser dialog; nothing when the user is to
// answer.
std::optional<ChooserAnswer> TakeChooserAnswer();
// True when a test wants a modal dialog that nobody acted on closed at once with Cancel.
bool CancelUnscriptedModal();
// A modal window waits for the server to give it the keyboard, with the user's input left queued.
bool AwaitingKeyboard();

} // namespace detail
