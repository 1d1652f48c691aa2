#include "resources/compiler/Parser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "resources/compiler/Lexer.h"
#include "resources/compiler/ScriptReader.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

struct ControlKeyword {
    const char* keyword;
    ControlKind kind;
    const char* className;
    std::uint32_t style;
    bool hasText;
};

constexpr ControlKeyword kControlKeywords[] = {
    {"LTEXT", ControlKind::LText, "Static", SS_LEFT | WS_GROUP, true},
    {"RTEXT", ControlKind::RText, "Static", SS_RIGHT | WS_GROUP, true},
    {"CTEXT", ControlKind::CText, "Static", SS_CENTER | WS_GROUP, true},
    {"PUSHBUTTON", ControlKind::PushButton, "Button", BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", ControlKind::DefPushButton, "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"CHECKBOX", ControlKind::CheckBox, "Button", BS_CHECKBOX | WS_TABSTOP, true},
    {"AUTOCHECKBOX", ControlKind::AutoCheckBox, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"RADIOBUTTON", ControlKind::RadioButton, "Button", BS_RADIOBUTTON, true},
    {"AUTORADIOBUTTON", ControlKind::AutoRadioButton, "Button", BS_AUTORADIOBUTTON, true},
    {"GROUPBOX", ControlKind::GroupBox, "Button", BS_GROUPBOX, true},
    {"EDITTEXT", ControlKind::Edit, "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {"COMBOBOX", ControlKind::ComboBox, "ComboBox", CBS_SIMPLE | WS_TABSTOP, false},
    {"LISTBOX", ControlKind::ListBox, "ListBox", LBS_NOTIFY | WS_BORDER, false},
    {"SCROLLBAR", ControlKind::ScrollBar, "ScrollBar", SBS_HORZ, false},
};

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The kind a CONTROL statement of a standard class stands for.
ControlKind KindOfClass(std::string& className, std::uint32_t style) {
    static constexpr const char* kClasses[] = {"Button", "Edit", "Static", "ComboBox", "ListBox",
                                               "ScrollBar"};
    for (const char* c : kClasses)
        if (EqualNoCase(className, c))
            className = c;
    if (className == "Edit")
        return ControlKind::Edit;
    if (className == "ComboBox")
        return ControlKind::ComboBox;
    if (className == "ListBox")
        return ControlKind::ListBox;
    if (className == "ScrollBar")
        return ControlKind::ScrollBar;
    if (className == "Button") {
        switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON: return ControlKind::PushButton;
        case BS_DEFPUSHBUTTON: return ControlKind::DefPushButton;
        case BS_CHECKBOX: case BS_3STATE: return ControlKind::CheckBox;
        case BS_AUTOCHECKBOX: case BS_AUTO3STATE: return ControlKind::AutoCheckBox;
        case BS_RADIOBUTTON: return ControlKind::RadioButton;
        case BS_AUTORADIOBUTTON: return ControlKind::AutoRadioButton;
        case BS_GROUPBOX: return ControlKind::GroupBox;
        default: return ControlKind::Custom;
        }
    }
    if (className == "Static") {
        switch (style & SS_TYPEMASK) {
        case SS_LEFT: case SS_SIMPLE: case SS_LEFTNOWORDWRAP: return ControlKind::LText;
        case SS_CENTER: return ControlKind::CText;
        case SS_RIGHT: return ControlKind::RText;
        case SS_ICON: return ControlKind::Icon;
        default: return ControlKind::Custom;
        }
    }
    return ControlKind::Custom;
}

class Parser {
public:
    Parser(const std::string& path, RcModel& model) : lex_(path), in_(lex_), model_(model) {}

    void Run() {
        for (;;) {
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
        for (const std::string& f : lex_.Files())
            model_.inputFiles.push_back(f);
    }

private:
    void Resource(const Token& nameTok) {
        if (nameTok.kind != TokKind::Ident && nameTok.kind != TokKind::Number &&
            nameTok.kind != TokKind::String)
            throw RcError(nameTok.pos, "expected a resource name, found " + Describe(nameTok));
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

    template <class T>
    void CheckUnique(const std::vector<T>& list, const Token& name, const char* what) {
        for (const T& r : list)
            if (EqualNoCase(r.name, name.text))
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
            if (id < 0 || id > 0xFFFF)
                throw RcError(at.pos, "string id " + std::to_string(id) + " out of range 0..65535");
            in_.Accept(',');
            const std::string text = in_.Text();
            const auto [it, added] = model_.strings.try_emplace(int(id), RcString{text, at.pos});
            if (!added)
                throw RcError(at.pos, "string " + std::to_string(id) + " already defined at " +
                                          it->second.pos.file + ":" +
                                          std::to_string(it->second.pos.line));
        }
        in_.ExpectEnd();
    }

    void Dialog(const Token& name, bool ex) {
        CheckUnique(model_.dialogs, name, "dialog");
        RcDialog d;
        d.name = name.text;
        d.pos = name.pos;
        d.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
        in_.SkipOptions();
        in_.Ints({&d.x, &d.y, &d.cx, &d.cy});
        if (ex && in_.Accept(','))
            in_.IntExpr();  // help id
        if (d.cx <= 0 || d.cy <= 0)
            throw RcError(name.pos, "dialog '" + d.name + "' needs a positive size");
        DialogStatements(d);
        in_.ExpectBegin("DIALOG");
        while (!in_.AtEnd())
            d.controls.push_back(Control());
        in_.ExpectEnd();
        model_.dialogs.push_back(std::move(d));
    }

    void DialogStatements(RcDialog& d) {
        bool hasCaption = false;
        for (;;) {
            const Token& t = lex_.Peek();
            if (t.IsIdent("STYLE")) {
                lex_.Next();
                d.style = in_.Style(0);
            } else if (t.IsIdent("EXSTYLE")) {
                lex_.Next();
                d.exStyle = in_.Style(0);
            } else if (t.IsIdent("CAPTION")) {
                lex_.Next();
                d.caption = in_.Text();
                hasCaption = true;
            } else if (t.IsIdent("FONT")) {
                lex_.Next();
                d.fontSize = in_.Int();
                in_.Expect(',');
                d.fontName = in_.Text();
                for (int i = 0; i < 3 && in_.Accept(','); ++i)
                    in_.IntExpr();  // weight, italic, character set
                if (d.fontSize <= 0)
                    throw RcError(t.pos, "font size must be positive");
            } else if (t.IsIdent("LANGUAGE")) {
                lex_.Next();
                in_.SkipLanguage();
            } else if (t.IsIdent("CHARACTERISTICS") || t.IsIdent("VERSION")) {
                lex_.Next();
                in_.IntExpr();
            } else if (t.IsIdent("CLASS") || t.IsIdent("MENU")) {
                throw RcError(t.pos, t.text + " statements in dialogs are not supported");
            } else {
                break;
            }
        }
        if (hasCaption)
            d.style |= WS_CAPTION;
        if (!d.fontName.empty())
            d.style |= DS_SETFONT;
    }

    RcControl Control() {
        const Token kw = lex_.Next();
        if (kw.kind != TokKind::Ident)
            throw RcError(kw.pos, "expected a control or END, found " + Describe(kw));
        if (kw.IsIdent("CONTROL"))
            return GenericControl();
        if (kw.IsIdent("ICON"))
            return IconControl();
        RcControl c;
        const auto* k = std::find_if(std::begin(kControlKeywords), std::end(kControlKeywords),
                                     [&](const ControlKeyword& e) { return kw.text == e.keyword; });
        if (k == std::end(kControlKeywords))
            throw RcError(kw.pos, "unknown control '" + kw.text + "'");
        c.kind = k->kind;
        c.className = k->className;
        if (k->hasText) {
            c.text = in_.Text();
            in_.Expect(',');
        }
        c.id = in_.Int();
        in_.Expect(',');
        Rect(c);
        c.style = kChild | k->style;
        if (in_.Accept(',')) {
            c.style = in_.Style(c.style);
            if (in_.Accept(','))
                c.exStyle = in_.Style(0);
        }
        return c;
    }

    RcControl GenericControl() {
        RcControl c;
        c.text = in_.TextOrName();
        in_.Expect(',');
        c.id = in_.Int();
        in_.Expect(',');
        c.className = in_.TextOrName();
        in_.Expect(',');
        c.style = in_.Style(kChild);
        in_.Expect(',');
        Rect(c);
        if (in_.Accept(','))
            c.exStyle = in_.Style(0);
        c.kind = KindOfClass(c.className, c.style);
        return c;
    }

    RcControl IconControl() {
        RcControl c;
        c.kind = ControlKind::Icon;
        c.className = "Static";
        c.text = in_.TextOrName();
        in_.Expect(',');
        in_.Ints({&c.id, &c.x, &c.y});
        c.style = kChild | SS_ICON;
        if (in_.Accept(',')) {
            in_.Ints({&c.cx, &c.cy});
            if (in_.Accept(',')) {
                c.style = in_.Style(c.style);
                if (in_.Accept(','))
                    c.exStyle = in_.Style(0);
            }
        }
        return c;
    }

    void Rect(RcControl& c) {
        const Token at = lex_.Peek();
        in_.Ints({&c.x, &c.y, &c.cx, &c.cy});
        if (c.cx < 0 || c.cy < 0)
            throw RcError(at.pos, "control size must not be negative");
    }

    void Menu(const Token& name) {
        CheckUnique(model_.menus, name, "menu");
        RcMenu m;
        m.name = name.text;
        m.pos = name.pos;
        in_.SkipOptions();
        MenuItems(m.items);
        model_.menus.push_back(std::move(m));
    }

    void MenuItems(std::vector<RcMenuItem>& items) {
        in_.ExpectBegin("MENU");
        while (!in_.AtEnd()) {
            const Token kw = lex_.Next();
            RcMenuItem item;
            if (kw.IsIdent("MENUITEM")) {
                if (lex_.Peek().IsIdent("SEPARATOR")) {
                    lex_.Next();
                    item.kind = MenuItem::Kind::Separator;
                } else {
                    item.text = in_.Text();
                    in_.Expect(',');
                    item.id = in_.Int();
                    MenuOptions(item);
                }
            } else if (kw.IsIdent("POPUP")) {
                item.kind = MenuItem::Kind::Popup;
                item.text = in_.Text();
                MenuOptions(item);
                MenuItems(item.items);
            } else {
                throw RcError(kw.pos, "expected MENUITEM, POPUP or END, found " + Describe(kw));
            }
            items.push_back(std::move(item));
        }
        in_.ExpectEnd();
    }

    void MenuOptions(RcMenuItem& item) {
        for (;;) {
            const bool comma = in_.Accept(',');
            const Token& t = lex_.Peek();
            bool* flag = t.IsIdent("CHECKED")        ? &item.checked
                         : t.IsIdent("GRAYED")       ? &item.grayed
                         : t.IsIdent("INACTIVE")     ? &item.inactive
                         : t.IsIdent("MENUBREAK")    ? &item.menuBreak
                         : t.IsIdent("MENUBARBREAK") ? &item.menuBreak
                         : t.IsIdent("HELP")         ? &item.help
                                                     : nullptr;
            if (!flag) {
                if (comma)
                    throw RcError(t.pos, "expected a menu option, found " + Describe(t));
                return;
            }
            *flag = true;
            lex_.Next();
        }
    }

    void Accelerators(const Token& name) {
        CheckUnique(model_.accelerators, name, "accelerator table");
        RcAccelTable table;
        table.name = name.text;
        table.pos = name.pos;
        in_.SkipOptions();
        in_.ExpectBegin("ACCELERATORS");
        while (!in_.AtEnd())
            table.entries.push_back(AcceleratorEntry());
        in_.ExpectEnd();
        model_.accelerators.push_back(std::move(table));
    }

    Accelerator AcceleratorEntry() {
        const Token event = lex_.Peek();
        std::int64_t key = 0;
        bool control = false;  // "^X"
        bool fromString = false;
        if (event.kind == TokKind::String) {
            lex_.Next();
            fromString = true;
            const std::string& s = event.text;
            if (s.size() == 2 && s[0] == '^' && std::isalpha(static_cast<unsigned char>(s[1]))) {
                key = std::toupper(static_cast<unsigned char>(s[1])) - '@';
                control = true;
            } else if (s.size() == 1) {
                key = static_cast<unsigned char>(s[0]);
            } else {
                throw RcError(event.pos, "accelerator key must be one character or \"^\" and a letter");
            }
        } else {
            key = in_.IntExpr();
        }
        if (key < 0 || key > 0xFFFF)
            throw RcError(event.pos, "accelerator key out of range");
        in_.Expect(',');
        Accelerator a;
        a.command = in_.Int();
        bool ascii = false;
        while (in_.Accept(',')) {
            const Token o = lex_.Next();
            if (o.IsIdent("VIRTKEY")) a.virtKey = true;
            else if (o.IsIdent("ASCII")) ascii = true;
            else if (o.IsIdent("NOINVERT")) a.noInvert = true;
            else if (o.IsIdent("SHIFT")) a.modifiers |= kAccelShift;
            else if (o.IsIdent("CONTROL")) a.modifiers |= kAccelControl;
            else if (o.IsIdent("ALT")) a.modifiers |= kAccelAlt;
            else throw RcError(o.pos, "unknown accelerator option " + Describe(o));
        }
        if (a.virtKey && ascii)
            throw RcError(event.pos, "accelerator is both VIRTKEY and ASCII");
        if (a.virtKey && control)
            throw RcError(event.pos, "\"^\" keys cannot be VIRTKEY");
        if (!a.virtKey && (a.modifiers & (kAccelShift | kAccelControl)))
            throw RcError(event.pos, "SHIFT and CONTROL need VIRTKEY");
        if (a.virtKey && fromString)
            key = std::toupper(static_cast<int>(key));
        a.key = static_cast<std::uint16_t>(key);
        return a;
    }

    void Raw(const Token& name, bool text) {
        CheckUnique(model_.raws, name, "raw resource");
        in_.SkipOptions();
        const Token file = lex_.Next();
        if (file.kind != TokKind::String)
            throw RcError(file.pos, "expected a file name in quotes, found " + Describe(file));
        const std::string path = (fs::path(name.pos.file).parent_path() / file.text).string();
        std::ifstream stream(path, std::ios::binary);
        if (!stream)
            throw RcError(file.pos, "cannot open \"" + path + "\"");
        std::ostringstream ss;
        ss << stream.rdbuf();
        RcRaw raw{name.text, name.pos, ss.str()};
        if (text)
            raw.bytes = TextResourceBytes(raw.bytes, path);
        model_.raws.push_back(std::move(raw));
        model_.inputFiles.push_back(path);
    }

    Lexer lex_;
    ScriptReader in_;
    RcModel& model_;
};

}  // namespace

void ParseResourceScript(const std::string& path, RcModel& model) { Parser(path, model).Run(); }

RcModel CompileResourceScripts(const std::vector<std::string>& paths) {
    RcModel model;
    for (const std::string& p : paths)
        ParseResourceScript(p, model);
    return model;
}
