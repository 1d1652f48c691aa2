/*
 * Hands the blocks of a body to the document parts of the layers, moving the lists instead of
 * copying them, so the body is used up afterwards. ApplySettings must run before TakePasswords,
 * because it fills the protection flags that TakePasswords then corrects.
 */
#include "graphcore/GraphDocumentPart.h"

#include <utility>

#include "formula/VarTableBlock.h"
#include "framework/funcwin/FuncWin.h"

namespace {

constexpr std::uint16_t kFirstMapType = 401;
constexpr std::uint16_t kLastMapType = 403;
// Types whose code ends in 10, 11 or 12 (systems, dy/dx equations, sequences) select
// themselves for the tools of their kind.
constexpr int kFirstToolKind = 10;

void TakeEntries(GraphBody& body, GraphDocumentPart& part) {
    // The types are looked at before the entries are moved away below. A later entry overwrites an
    // earlier one, so the last of each kind stays selected.
    for (std::size_t i = 0; i < body.entries.size(); ++i) {
        const std::uint16_t type = body.entries[i].type;
        // Type 112 gives 12 - 10 = 2, the last tool; 105 gives -5 and 113 gives 3, and both are
        // skipped.
        const int tool = type % 100 - kFirstToolKind;
        if (tool >= 0 && tool < static_cast<int>(part.toolSelections.size()))
            part.toolSelections[static_cast<std::size_t>(tool)] = static_cast<std::int16_t>(i);
        if (type >= kFirstMapType && type <= kLastMapType)
            part.activeMapEntry = static_cast<std::int16_t>(i);
    }
    part.entries = std::move(body.entries);
    part.names = std::move(body.names);
    part.shadings = std::move(body.shades);
    part.labels = std::move(body.labels);
    part.termSlots = std::move(body.termSlots);
}

// The password block when the flags announced one; an empty password protects nothing.
void TakePasswords(GraphBody& body, FileDocument& file) {
    file.Passwords = body.passwords.value_or(PasswordBlock{});
    // Negative flags or an empty password clear the protection, and the document then counts as
    // unlocked: flags of 2 without a password become 0.
    if (file.ProtectionFlags < 0 || file.Passwords.password.empty())
        file.ProtectionFlags = 0;
    file.Unlocked = file.ProtectionFlags < 1;
}

} // namespace

void DistributeGraphBody(GraphBody& body, std::uint32_t fileVersion, DocumentParts& parts) {
    auto& file = parts.Get<FileDocument>();
    auto& frame = parts.Get<FrameDocument>();
    auto& part = parts.Get<GraphDocumentPart>();
    ApplySettings(body.settings, fileVersion,
                  {file, parts.Get<GraphBaseDocument>(), frame, part.settings, part.upper});
    TakePasswords(body, file);
    frame.Axes.axisNames = std::move(body.axisNames);

    auto& formula = parts.Get<FormulaDocument>();
    AdoptVarTables(body.vars, formula.Vars);
    formula.Functions = std::move(body.functions);

    auto& annotations = parts.Get<AnnotationDocument>();
    annotations.Texts = std::move(body.texts);
    annotations.TermTexts = std::move(body.termTexts);
    parts.Get<PictureDocument>().pictures = std::move(body.pictures);
    // This part may be absent. Where it exists, a body without notes clears its text.
    if (GraphNotes* notes = parts.Find<GraphNotes>())
        notes->text = body.notes.value_or(std::string());
    TakeEntries(body, part);
}
