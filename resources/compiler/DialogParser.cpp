/*
 * Turns the tokens of one dialog template into an RcDialog. Dialog() reads the position and size,
 * then the header statements, then one control after another up to END. Control() picks the form
 * of each statement: CONTROL and ICON have their own operand order, and the other keywords share
 * one layout whose differences sit in a table. The parser peeks through lex_ and reads values
 * through in_, so both must work on the same token stream. Bad input ends the parse with an
 * RcError that carries a script position.
 */
#include "resources/compiler/DialogParser.h"

#include <algorithm>
#include <iterator>

#include "base/TextHelpers.h"

namespace {

// The base style of every control. The keyword table leaves these two bits out, and the parsing
// methods add them.
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

// What a control keyword implies. hasText tells whether the statement starts with a text and a
// comma before the id, as in LTEXT "Name",5,... but not in EDITTEXT 5,...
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

// The kind a CONTROL statement of a standard class stands for.
ControlKind KindOfClass(std::string& className, std::uint32_t style) {
    static constexpr const char* kClasses[] = {"Button",   "Edit",    "Static",
                                               "ComboBox", "ListBox", "ScrollBar"};
    // A match is rewritten to the spelling of the list, which lets the comparisons below be exact.
    // className is the caller's string, so the control keeps the listed spelling too.
    for (const char* c : kClasses)
        if (SameName(className, c))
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
        // The button type is a number in the low bits, not a set of flags: BS_AUTOCHECKBOX is 3,
        // which is also BS_DEFPUSHBUTTON | BS_CHECKBOX (1 | 2). It has to be masked out and
        // compared whole. The three-state types share a kind with the two-state ones; the
        // control's style still tells them apart.
        switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON: return ControlKind::PushButton;
        case BS_DEFPUSHBUTTON: return ControlKind::DefPushButton;
        case BS_CHECKBOX:
        case BS_3STATE: return ControlKind::CheckBox;
        case BS_AUTOCHECKBOX:
        case BS_AUTO3STATE: return ControlKind::AutoCheckBox;
        case BS_RADIOBUTTON: return ControlKind::RadioButton;
        case BS_AUTORADIOBUTTON: return ControlKind::AutoRadioButton;
        case BS_GROUPBOX: return ControlKind::GroupBox;
        default: return ControlKind::Custom;
        }
    }
    if (className == "Static") {
        // Static types are numbers under a mask as well. Those without a kind of their own, such
        // as SS_BITMAP or SS_BLACKRECT, become Custom.
        switch (style & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP: return ControlKind::LText;
        case SS_CENTER: return ControlKind::CText;
        case SS_RIGHT: return ControlKind::RText;
        case SS_ICON: return ControlKind::Icon;
        default: return ControlKind::Custom;
        }
    }
    return ControlKind::Custom;
}

class DialogParser {
public:
    DialogParser(Lexer& lex, ScriptReader& in) : lex_(lex), in_(in) {}

    RcDialog Dialog(const Token& name, bool ex) {
        RcDialog d;
        d.name = name.text;
        d.pos = name.pos;
        // The default when there is no STYLE statement. STYLE passes 0 to Style() and assigns the
        // result, so these bits are replaced, not extended.
        d.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
        in_.SkipOptions();
        in_.Ints({&d.x, &d.y, &d.cx, &d.cy});
        if (ex && in_.Accept(','))
            in_.IntExpr(); // help id
        // A dialog needs a size above zero, whereas Rect() lets a control have a width or height
        // of 0.
        if (d.cx <= 0 || d.cy <= 0)
            throw RcError(name.pos, "dialog '" + d.name + "' needs a positive size");
        DialogStatements(d);
        // DialogStatements() stops at the first token it does not know and leaves it unread, so an
        // unexpected word in the header is met here.
        in_.ExpectBegin("DIALOG");
        while (!in_.AtEnd())
            d.controls.push_back(Control());
        in_.ExpectEnd();
        return d;
    }

private:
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
                    in_.IntExpr(); // weight, italic, character set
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
        // Added after the loop because the statements come in any order: a STYLE that follows
        // CAPTION or FONT assigns d.style anew and would wipe out bits set earlier.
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
        // The common layout is [text,] id, x, y, cx, cy [, style [, exstyle]]. PUSHBUTTON
        // "OK",IDOK,10,20,50,14 ends here with the style kChild | BS_PUSHBUTTON | WS_TABSTOP.
        if (k->hasText) {
            c.text = in_.Text();
            in_.Expect(',');
        }
        c.id = in_.Int();
        in_.Expect(',');
        Rect(c);
        c.style = kChild | k->style;
        if (in_.Accept(',')) {
            // The default style goes in as the starting value, unlike the extended style, which
            // starts from 0.
            c.style = in_.Style(c.style);
            if (in_.Accept(','))
                c.exStyle = in_.Style(0);
        }
        return c;
    }

    // Reads text, id, class, style, x, y, cx, cy and an optional extended style. Unlike in the
    // keyword statements, the style is required and stands before the rectangle.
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
        // Comes last because the kind of a Button or Static depends on the finished style.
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
        // The size is optional and stays 0, 0 when left out. A style can only follow a size, and
        // an extended style only a style.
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
        // Taken before the numbers are read, so that the error points at the start of the
        // rectangle.
        const Token at = lex_.Peek();
        in_.Ints({&c.x, &c.y, &c.cx, &c.cy});
        if (c.cx < 0 || c.cy < 0)
            throw RcError(at.pos, "control size must not be negative");
    }

    Lexer& lex_;
    ScriptReader& in_;
};

} // namespace

RcDialog ParseDialog(Lexer& lex, ScriptReader& in, const Token& name, bool ex) {
    return DialogParser(lex, in).Dialog(name, ex);
}
