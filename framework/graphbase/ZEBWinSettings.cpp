// The settings file of a graph window kind and the header of its documents.
#include <filesystem>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/FileIO.h"
#include "base/Random.h"
#include "framework/docwin/PlacementCheck.h"
#include "framework/graphbase/ZEBWin.h"
#include "platform/LogFont.h"
#include "platform/System.h"

// The snapshot serves both ways: as the content to write, and as the starting values of a read, so
// that what a file does not set keeps the window's value.
SharedSettings TZEBWin::CurrentSharedSettings() const {
    SharedSettings s;
    s.kind = KindId;
    s.version = Version;
    s.placement = Placement;
    // Without a handle the window cannot be asked, so the maximised flag stored in Placement
    // stands.
    if (GetHandle())
        s.placement.maximised = IsZoomed() ? 1 : 0;
    s.coloursInDocument = ColoursInDocument;
    s.printArea = PrintArea;
    for (int i = 0; i < kSettingsFontCount; ++i) {
        s.fontSizes[i] = Fonts.sizes[i];
        s.fonts[i] = LogFontToBytes(Fonts.fonts[i]);
        s.fontColours[i] = Fonts.colours[i];
    }
    s.colourSlots = ColourSlots;
    s.palette = ThePalette.colours;
    return s;
}

// Writes only to the objects passed in: ReadSettingsHeader and ReadSettings pass the window
// itself, BeginReadDocument the parts of a read, which leaves the window as it is.
void TZEBWin::ApplySharedSettings(const SharedSettings& s, FileDocument& file, FontSlots& fonts,
                                  PaletteDocument& palette, GraphBaseDocument& base) const {
    // A placement that does not fit this screen is replaced, as for a document.
    file.Placement =
        UsablePlacement(s.placement, ProgramRandom(), ScreenWidth, ScreenHeight, CaptionHeight);
    base.ColoursInDocument = s.coloursInDocument;
    file.PrintArea = s.printArea;
    for (int i = 0; i < kSettingsFontCount; ++i) {
        fonts.sizes[i] = s.fontSizes[i];
        fonts.fonts[i] = LogFontFromBytes(s.fonts[i]);
        fonts.colours[i] = s.fontColours[i];
    }
    palette.ColourSlots = s.colourSlots;
    palette.ThePalette.colours = s.palette;
}

void TZEBWin::WriteSettingsHeader(ByteWriter& out, std::int32_t kind) {
    ::WriteSettingsHeader(out, CurrentSharedSettings(), kind);
}

std::uint32_t TZEBWin::ReadSettingsHeader(ByteReader& in) {
    SharedSettings s = CurrentSharedSettings();
    // The header is read into a local copy, so one that breaks off halfway cannot leave the window
    // with a mixture of old and new settings.
    const std::uint32_t version = ::ReadSettingsHeader(in, KindId, s);
    if (version != 0)
        ApplySharedSettings(s, *this, Fonts, *this, *this);
    return version;
}

std::string TZEBWin::SettingsPath() const {
    // No separator is put between the two, so SettingsFolder has to return a path that ends with
    // one.
    return SettingsFolder() + SettingsFileName;
}

bool TZEBWin::WriteSettings() {
    if (!WriteSettingsFlag || SettingsFileName.empty())
        return true;
    // Delay and the colour sequence live outside Defaults and must be stored into it before
    // content copies it. ReadSettings goes the opposite way: Defaults first, then
    // TakeBaseDefaults.
    StoreBaseDefaults(Defaults, Delay, GraphColourSequence);
    SettingsFileContent content{CurrentSharedSettings(), Defaults, LastDocumentName};
    return WriteFileReplacing(std::filesystem::path(SettingsPath()), SettingsFileBytes(content));
}

bool TZEBWin::ReadSettings() {
    if (!ReadSettingsFlag || SettingsFileName.empty())
        return false;
    const auto bytes = ReadFileBytes(std::filesystem::path(SettingsPath()), kSettingsFileBytes);
    if (!bytes)
        return false;
    SettingsFileContent content{CurrentSharedSettings(), Defaults, LastDocumentName};
    // Only Read goes on to the window; the other two outcomes drop content, so a partly read file
    // changes nothing.
    switch (ReadSettingsFileBytes(*bytes, KindId, content)) {
    case SettingsRead::OtherKind: return true;
    case SettingsRead::Unreadable: return false;
    case SettingsRead::Read: break;
    }
    ApplySharedSettings(content.shared, *this, Fonts, *this, *this);
    Defaults = content.defaults;
    LastDocumentName = content.lastDocument;
    TakeBaseDefaults(Defaults, Delay, GraphColourSequence);
    return true;
}

bool TZEBWin::BeginWriteDocument(std::string_view fileName, std::int32_t kind) {
    if (fileName.empty())
        return false;
    DocFile.BeginWrite(fileName);
    WriteSettingsHeader(DocFile.Out(), kind);
    return true;
}

std::uint32_t TZEBWin::BeginReadDocument(DocumentParts& parts) {
    if (!DocFile.BeginRead(FileData.FileName))
        return 0;
    // What the header does not carry stays as the parts start: the window's own values.
    SharedSettings s = CurrentSharedSettings();
    const std::uint32_t version = ::ReadSettingsHeader(DocFile.In(), KindId, s);
    // A refused header closes the file here. After a good one it stays open, and the body is read
    // from DocFile.In() right behind the header.
    if (version == 0) {
        DocFile.Close();
        return 0;
    }
    ApplySharedSettings(s, parts.Get<FileDocument>(), parts.Get<FontSlots>(),
                        parts.Get<PaletteDocument>(), parts.Get<GraphBaseDocument>());
    return version;
}

// The caller's version is set before the refusals, so it also shows 0 or the number that was too
// high. Older files pass: with Version at 23, files of 22 and 23 are accepted and 24 gives
// kErrVersion.
ErrorCode TZEBWin::BeginReadBody(DocumentParts& parts, std::uint32_t* version) {
    const std::uint32_t read = BeginReadDocument(parts);
    if (version)
        *version = read;
    if (read == 0)
        return kErrCannotOpen;
    return read > Version ? kErrVersion : kErrNone;
}
