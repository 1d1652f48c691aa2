/*
 * Copies the options to the window's fields: an empty optional leaves the window's own value,
 * while the two plain bools overwrite it regardless.
 */
#include "framework/launcher/WindowKinds.h"

#include "framework/graphbase/ZEBWin.h"

void ApplyStartOptions(TZEBWin& window, const StartOptions& options) {
    if (options.notesWindow)
        window.HasNotes = *options.notesWindow;
    window.OpenLast = options.openLastDocument;
    window.ReadSettingsFlag = options.readSettings;
    if (options.useStoredDefaults)
        window.UseStoredDefaults = *options.useStoredDefaults;
    if (options.startFile)
        window.StartFileName = *options.startFile;
}
