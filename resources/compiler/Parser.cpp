/*
 * Reads whole resource scripts and gathers their contents in one RcModel. Run() takes a name and a
 * type at the top level and passes the body to the parser for that type; string tables and raw
 * files are handled here. Each script gets its own lexer, so macros do not carry over, but the
 * model is shared, so duplicates are found across scripts as well. Errors leave as RcError
 * exceptions, and CompileResourceScripts then returns no model.
 */
#include "resources/compiler/Parser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "base/TextHelpers.h"
#include "resources/compiler/AcceleratorParser.h"
#include "resources/compiler/DialogParser.h"
#include "resources/compiler/IdTable.h"
#include "resources/compiler/Lexer.h"
#include "resources/compiler/MenuParser.h"
#include "resources/compiler/ScriptReader.h"

namespace fs = std::filesystem;

namespace {

class Parser {
public:
    Parser(const std::string& path, RcModel& model) : lex_(path), in_(lex_), model_(model) {}

    void Run() {
        for (;;) {
            // Read raw so that a resource name which is also a macro keeps its spelling: with
            // IDD_ABOUT defined as 100, the resource is still called IDD_ABOUT.
            const Token t = lex_.NextRaw();
            if (t.kind == TokKind::End)
                break;
            if (t.IsIdent("STRINGTABLE"))
                StringTable();
            else if (t.IsIdent("LANGUAGE"))
                in_.SkipLanguage();
            else
                Resource(t);
        }
        // Done after the last token, when every #include has been followed and the macros have
        // their final definitions.
        for (const std::string& f : lex_.Files())
            model_.inputFiles.push_back(f);
        CollectIds(lex_, model_);
    }

private:
    void Resource(const Token& nameTok) {
        if (nameTok.kind != TokKind::Ident && nameTok.kind != TokKind::Number &&
            nameTok.kind != TokKind::String)
            throw RcError(nameTok.pos, "expected a resource name, found " + Describe(nameTok));
        // A quoted name can be empty and still pass the check of the token kind.
        if (nameTok.text.empty())
            throw RcError(nameTok.pos, "empty resource name");
        const Token type = lex_.NextRaw();
        if (type.kind != TokKind::Ident)
            throw RcError(type.pos, "expected a resource type after '" + nameTok.text + "'");
        if (type.IsIdent("DIALOG") || type.IsIdent("DIALOGEX"))
            Dialog(nameTok, type.IsIdent("DIALOGEX"));
        else if (type.IsIdent("MENU"))
            Menu(nameTok);
        else if (type.IsIdent("ACCELERATORS"))
            Accelerators(nameTok);
        else if (type.IsIdent("RCDATA") || type.IsIdent("TEXT"))
            Raw(nameTok, type.IsIdent("TEXT"));
        else
            throw RcError(type.pos, "unsupported resource type '" + type.text + "'");
    }

    // Looks at one list only, so a dialog and a menu may have the same name. Names count as equal
    // when SameName says so.
    template <class T>
    void CheckUnique(const std::vector<T>& list, const Token& name, const char* what) {
        for (const T& r : list)
            if (SameName(r.name, name.text))
                throw RcError(name.pos, std::string(what) + " '" + name.text +
                                            "' already defined at " + r.pos.file + ":" +
                                            std::to_string(r.pos.line));
    }

    void StringTable() {
        in_.SkipOptions();
        in_.ExpectBegin("STRINGTABLE");
        while (!in_.AtEnd()) {
            const Token at = lex_.Peek();
            const std::int64_t id = in_.IntExpr();
            // Checked while the value still has 64 bits, before the cast to int below could cut it
            // down.
            if (id < 0 || id > 0xFFFF)
                throw RcError(at.pos, "string id " + std::to_string(id) + " out of range 0..65535");
            // The comma between id and text is optional, so the result is ignored.
            in_.Accept(',');
            const std::string text = in_.Text();
            // try_emplace leaves an existing entry alone, so on a duplicate it still points to the
            // first definition, whose position goes into the message.
            const auto [it, added] = model_.strings.try_emplace(int(id), RcString{text, at.pos});
            if (!added)
                throw RcError(at.pos, "string " + std::to_string(id) + " already defined at " +
                                          it->second.pos.file + ":" +
                                          std::to_string(it->second.pos.line));
        }
        in_.ExpectEnd();
    }

    void Dialog(const Token& name, bool ex) {
        // Runs before the body is parsed, so a duplicate is reported at its name even if its body
        // has errors too.
        CheckUnique(model_.dialogs, name, "dialog");
        model_.dialogs.push_back(ParseDialog(lex_, in_, name, ex));
    }

    void Menu(const Token& name) {
        CheckUnique(model_.menus, name, "menu");
        RcMenu m;
        m.name = name.text;
        m.pos = name.pos;
        in_.SkipOptions();
        ParseMenuItems(lex_, in_, m.items);
        model_.menus.push_back(std::move(m));
    }

    void Accelerators(const Token& name) {
        CheckUnique(model_.accelerators, name, "accelerator table");
        RcAccelTable table;
        table.name = name.text;
        table.pos = name.pos;
        in_.SkipOptions();
        in_.ExpectBegin("ACCELERATORS");
        while (!in_.AtEnd())
            table.entries.push_back(ParseAccelerator(lex_, in_));
        in_.ExpectEnd();
        model_.accelerators.push_back(std::move(table));
    }

    void Raw(const Token& name, bool text) {
        CheckUnique(model_.raws, name, "raw resource");
        in_.SkipOptions();
        // Read with macros expanded, unlike the name and type, so the file name may come from a
        // #define.
        const Token file = lex_.Next();
        if (file.kind != TokKind::String)
            throw RcError(file.pos, "expected a file name in quotes, found " + Describe(file));
        // Relative to the file in which the resource name stands: "data.bin" named in "res/app.rc"
        // is opened as "res/data.bin". An absolute path replaces the directory.
        const std::string path = (fs::path(name.pos.file).parent_path() / file.text).string();
        std::ifstream stream(path, std::ios::binary);
        if (!stream)
            throw RcError(file.pos, "cannot open \"" + path + "\"");
        std::ostringstream ss;
        ss << stream.rdbuf();
        RcRaw raw{name.text, name.pos, ss.str()};
        // RCDATA keeps the bytes of the file as they are; only TEXT goes through the conversion.
        if (text)
            raw.bytes = TextResourceBytes(raw.bytes, path);
        model_.raws.push_back(std::move(raw));
        model_.inputFiles.push_back(path);
    }

    // Members are constructed in the order of declaration, and in_ is built from lex_, so lex_ has
    // to come first.
    Lexer lex_;
    ScriptReader in_;
    RcModel& model_;
};

} // namespace

void ParseResourceScript(const std::string& path, RcModel& model) {
    Parser(path, model).Run();
}

RcModel CompileResourceScripts(const std::vector<std::string>& paths) {
    RcModel model;
    for (const std::string& p : paths)
        ParseResourceScript(p, model);
    return model;
}
