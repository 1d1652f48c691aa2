/*
 * Builds the tree of menu items by recursive descent. MenuItems() reads one BEGIN to END block and
 * calls itself for the block of each POPUP, while MenuOptions() reads the flags that trail an
 * item. Both stop on tokens they do not consume themselves, so the order of peeking and reading
 * matters.
 */
#include "resources/compiler/MenuParser.h"

namespace {

class MenuParser {
public:
    MenuParser(Lexer& lex, ScriptReader& in) : lex_(lex), in_(in) {}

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
                // The submenu is filled while item is still local; it joins the list only when
                // complete.
                MenuItems(item.items);
            } else {
                throw RcError(kw.pos, "expected MENUITEM, POPUP or END, found " + Describe(kw));
            }
            items.push_back(std::move(item));
        }
        in_.ExpectEnd();
    }

private:
    // Commas between options are optional, so "CHECKED GRAYED" and ", CHECKED, GRAYED" both set
    // two flags, but a comma must be followed by an option. MENUBREAK and MENUBARBREAK set the
    // same flag. The first token that is no option stays unread for MenuItems().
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

    Lexer& lex_;
    ScriptReader& in_;
};

} // namespace

void ParseMenuItems(Lexer& lex, ScriptReader& in, std::vector<RcMenuItem>& items) {
    MenuParser(lex, in).MenuItems(items);
}
