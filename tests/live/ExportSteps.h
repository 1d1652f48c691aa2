#pragma once
// The exports that draw (PiCTeX, metafile, print, copy to the clipboard) started and stopped as a
// user does it, for the live tests.
#include <filesystem>
#include <set>
#include <string>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

// A namespace of its own: the live tests are compiled together.
namespace export_steps {

// The caption of the box that says an export was stopped, and of the question to replace a file.
inline constexpr const char* kStopped = "Abgebrochen";
inline constexpr const char* kQuestion = "Vorsicht!";

enum class Export { Pictex, Metafile, Print, Copy };
// How the user stops the export: A, or the print box's "Abbrechen".
enum class Stop { AbortKey, PrintBoxButton };

// The files in the folder, the program's settings left out.
inline std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() != ".ini")
            names.insert(entry.path().filename().string());
    return names;
}

// Clicks the button of the window with this caption once that window is the one the screen shows
// at the button (on the X server, once the window manager has placed it).
inline live::UserScript& ClickShown(live::UserScript& user, const std::string& caption,
                                    const std::string& button) {
    return user.Wait("click \"" + button + "\" in \"" + caption + "\"", [caption, button] {
        for (const live::ScreenWindow& w : live::WindowsCaptioned(caption)) {
            const TRect r = live::ControlRectWithText(w, button);
            const TPoint centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            const live::ScreenWindow shown = live::WindowAt(centre);
            if (!r.IsEmpty() && shown.caption == caption && shown.frame == w.frame) {
                live::Click(centre);
                return true;
            }
        }
        return false;
    });
}

// Types the file's name into the save dialog; with `olderFile`, agrees to replace the older file.
inline live::UserScript& SaveAs(live::UserScript& user, const std::string& file, bool olderFile) {
    user.WaitActive("Speichern unter").Key('A', MK_CONTROL).Type(file).Key(VK_RETURN);
    return olderFile ? user.WaitActive(kQuestion).Key('J') : user;
}

// Starts the export through the menus and its dialogs; it runs when this returns.
inline void StartExport(live::UserScript& user, Export kind, const std::string& file,
                        bool olderFile) {
    switch (kind) {
    case Export::Pictex:
        user.ChooseMenu({"Datei", "PiCTeX Datei ..."});
        SaveAs(user, file, olderFile).WaitActive("PiCTeX Setup").Key(VK_RETURN);
        break;
    case Export::Metafile:
        user.ChooseMenu({"Datei", "Speichern als EMF ..."});
        SaveAs(user, file, olderFile);
        break;
    case Export::Print:
        user.Key('P', MK_CONTROL)
            .Wait("the print dialog is open", [] { return live::ActiveWindow().modal; })
            .Key(VK_RETURN);
        if (!olderFile)
            break;
        // The print dialog asks before it replaces the older file; "J" answers "Ja".
        user.Wait("the print dialog asks to replace the older file",
                  [] {
                      const live::ScreenWindow box = live::ActiveWindow();
                      return live::HoldsKeyboard(box) &&
                             !live::ControlRectWithText(box, "Ja").IsEmpty();
                  })
            .Key('J');
        break;
    case Export::Copy: user.Key('C', MK_CONTROL); break;
    }
}

// Stops the running export as the user chose.
inline live::UserScript& StopExport(live::UserScript& user, Stop stop) {
    return stop == Stop::AbortKey ? user.Key('A') : ClickShown(user, "Drucken", "Abbrechen");
}

// The stopped export's box says so, and nothing reports a success; Return closes the box.
inline live::UserScript& StoppedSaysSo(live::UserScript& user) {
    return user.WaitActive(kStopped)
        .Expect("no success is reported", [] { return live::WindowsCaptioned("Erfolg").empty(); })
        .Key(VK_RETURN);
}

} // namespace export_steps
