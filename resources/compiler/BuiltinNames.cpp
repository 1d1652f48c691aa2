/*
 * Looks up a platform constant by its spelling, so that a script can write WS_CHILD, VK_F5 or IDOK
 * without defining it. BuiltinName walks the style table, then the table of keys and button ids,
 * and last asks NumberedKey, which computes the key codes that run in sequence. An empty optional
 * means an unknown name, which callers have to keep apart from a known name whose value is 0. The
 * tables are constexpr, so nothing here changes at run time.
 */
#include "resources/compiler/BuiltinNames.h"

#include "resources/ResourceKeys.h"
#include "resources/ResourceStyles.h"

namespace {

// A spelling and its value. The signed 64-bit type has room for a 32-bit style with its top bit
// set, such as WS_POPUP, as well as for small key codes, and it is the type BuiltinName returns.
struct Named {
    std::string_view name;
    std::int64_t value;
};

// #n takes the argument as text before any macro expansion, while the second n yields its value,
// so one mention supplies both and the two cannot drift apart.
#define QV_NAME(n)                                                                                 \
    Named {                                                                                        \
#n, n                                                                                      \
    }
// Several names share a value: WS_GROUP equals WS_MINIMIZEBOX, and WS_OVERLAPPED, ES_LEFT and
// SS_LEFT are all 0. The table therefore works from name to value but not back.
// WS_OVERLAPPEDWINDOW and WS_POPUPWINDOW are combinations of bits, and BS_TYPEMASK and SS_TYPEMASK
// are masks rather than styles.
constexpr Named kStyles[] = {
    QV_NAME(WS_OVERLAPPED),
    QV_NAME(WS_POPUP),
    QV_NAME(WS_CHILD),
    QV_NAME(WS_MINIMIZE),
    QV_NAME(WS_VISIBLE),
    QV_NAME(WS_DISABLED),
    QV_NAME(WS_CLIPSIBLINGS),
    QV_NAME(WS_CLIPCHILDREN),
    QV_NAME(WS_MAXIMIZE),
    QV_NAME(WS_CAPTION),
    QV_NAME(WS_BORDER),
    QV_NAME(WS_DLGFRAME),
    QV_NAME(WS_VSCROLL),
    QV_NAME(WS_HSCROLL),
    QV_NAME(WS_SYSMENU),
    QV_NAME(WS_THICKFRAME),
    QV_NAME(WS_GROUP),
    QV_NAME(WS_TABSTOP),
    QV_NAME(WS_MINIMIZEBOX),
    QV_NAME(WS_MAXIMIZEBOX),
    QV_NAME(WS_OVERLAPPEDWINDOW),
    QV_NAME(WS_POPUPWINDOW),
    QV_NAME(WS_EX_DLGMODALFRAME),
    QV_NAME(WS_EX_NOPARENTNOTIFY),
    QV_NAME(WS_EX_TOPMOST),
    QV_NAME(WS_EX_TRANSPARENT),
    QV_NAME(WS_EX_TOOLWINDOW),
    QV_NAME(WS_EX_WINDOWEDGE),
    QV_NAME(WS_EX_CLIENTEDGE),
    QV_NAME(WS_EX_CONTROLPARENT),
    QV_NAME(WS_EX_STATICEDGE),
    QV_NAME(DS_ABSALIGN),
    QV_NAME(DS_SYSMODAL),
    QV_NAME(DS_3DLOOK),
    QV_NAME(DS_FIXEDSYS),
    QV_NAME(DS_NOFAILCREATE),
    QV_NAME(DS_LOCALEDIT),
    QV_NAME(DS_SETFONT),
    QV_NAME(DS_MODALFRAME),
    QV_NAME(DS_NOIDLEMSG),
    QV_NAME(DS_SETFOREGROUND),
    QV_NAME(DS_CONTROL),
    QV_NAME(DS_CENTER),
    QV_NAME(DS_CENTERMOUSE),
    QV_NAME(DS_CONTEXTHELP),
    QV_NAME(ES_LEFT),
    QV_NAME(ES_CENTER),
    QV_NAME(ES_RIGHT),
    QV_NAME(ES_MULTILINE),
    QV_NAME(ES_UPPERCASE),
    QV_NAME(ES_LOWERCASE),
    QV_NAME(ES_PASSWORD),
    QV_NAME(ES_AUTOVSCROLL),
    QV_NAME(ES_AUTOHSCROLL),
    QV_NAME(ES_NOHIDESEL),
    QV_NAME(ES_OEMCONVERT),
    QV_NAME(ES_READONLY),
    QV_NAME(ES_WANTRETURN),
    QV_NAME(ES_NUMBER),
    QV_NAME(BS_PUSHBUTTON),
    QV_NAME(BS_DEFPUSHBUTTON),
    QV_NAME(BS_CHECKBOX),
    QV_NAME(BS_AUTOCHECKBOX),
    QV_NAME(BS_RADIOBUTTON),
    QV_NAME(BS_3STATE),
    QV_NAME(BS_AUTO3STATE),
    QV_NAME(BS_GROUPBOX),
    QV_NAME(BS_USERBUTTON),
    QV_NAME(BS_AUTORADIOBUTTON),
    QV_NAME(BS_PUSHBOX),
    QV_NAME(BS_OWNERDRAW),
    QV_NAME(BS_TYPEMASK),
    QV_NAME(BS_LEFTTEXT),
    QV_NAME(BS_TEXT),
    QV_NAME(BS_ICON),
    QV_NAME(BS_BITMAP),
    QV_NAME(BS_LEFT),
    QV_NAME(BS_RIGHT),
    QV_NAME(BS_CENTER),
    QV_NAME(BS_TOP),
    QV_NAME(BS_BOTTOM),
    QV_NAME(BS_VCENTER),
    QV_NAME(BS_PUSHLIKE),
    QV_NAME(BS_MULTILINE),
    QV_NAME(BS_NOTIFY),
    QV_NAME(BS_FLAT),
    QV_NAME(SS_LEFT),
    QV_NAME(SS_CENTER),
    QV_NAME(SS_RIGHT),
    QV_NAME(SS_ICON),
    QV_NAME(SS_BLACKRECT),
    QV_NAME(SS_GRAYRECT),
    QV_NAME(SS_WHITERECT),
    QV_NAME(SS_BLACKFRAME),
    QV_NAME(SS_GRAYFRAME),
    QV_NAME(SS_WHITEFRAME),
    QV_NAME(SS_SIMPLE),
    QV_NAME(SS_LEFTNOWORDWRAP),
    QV_NAME(SS_OWNERDRAW),
    QV_NAME(SS_BITMAP),
    QV_NAME(SS_ETCHEDHORZ),
    QV_NAME(SS_ETCHEDVERT),
    QV_NAME(SS_ETCHEDFRAME),
    QV_NAME(SS_TYPEMASK),
    QV_NAME(SS_NOPREFIX),
    QV_NAME(SS_NOTIFY),
    QV_NAME(SS_CENTERIMAGE),
    QV_NAME(SS_SUNKEN),
    QV_NAME(CBS_SIMPLE),
    QV_NAME(CBS_DROPDOWN),
    QV_NAME(CBS_DROPDOWNLIST),
    QV_NAME(CBS_OWNERDRAWFIXED),
    QV_NAME(CBS_OWNERDRAWVARIABLE),
    QV_NAME(CBS_AUTOHSCROLL),
    QV_NAME(CBS_OEMCONVERT),
    QV_NAME(CBS_SORT),
    QV_NAME(CBS_HASSTRINGS),
    QV_NAME(CBS_NOINTEGRALHEIGHT),
    QV_NAME(CBS_DISABLENOSCROLL),
    QV_NAME(CBS_UPPERCASE),
    QV_NAME(CBS_LOWERCASE),
    QV_NAME(LBS_NOTIFY),
    QV_NAME(LBS_SORT),
    QV_NAME(LBS_NOREDRAW),
    QV_NAME(LBS_MULTIPLESEL),
    QV_NAME(LBS_OWNERDRAWFIXED),
    QV_NAME(LBS_OWNERDRAWVARIABLE),
    QV_NAME(LBS_HASSTRINGS),
    QV_NAME(LBS_USETABSTOPS),
    QV_NAME(LBS_NOINTEGRALHEIGHT),
    QV_NAME(LBS_MULTICOLUMN),
    QV_NAME(LBS_WANTKEYBOARDINPUT),
    QV_NAME(LBS_EXTENDEDSEL),
    QV_NAME(LBS_DISABLENOSCROLL),
    QV_NAME(LBS_NOSEL),
    QV_NAME(LBS_STANDARD),
    QV_NAME(SBS_HORZ),
    QV_NAME(SBS_VERT),
    QV_NAME(SBS_TOPALIGN),
    QV_NAME(SBS_LEFTALIGN),
    QV_NAME(SBS_BOTTOMALIGN),
    QV_NAME(SBS_RIGHTALIGN),
    QV_NAME(SBS_SIZEBOX),
};

// Of the numbered keys only VK_NUMPAD0 and VK_F1 to VK_F12 have entries; the others are left to
// NumberedKey, which gives the same codes for the ones listed here.
constexpr Named kKeysAndIds[] = {
    QV_NAME(VK_LBUTTON),  QV_NAME(VK_RBUTTON), QV_NAME(VK_CANCEL),    QV_NAME(VK_MBUTTON),
    QV_NAME(VK_BACK),     QV_NAME(VK_TAB),     QV_NAME(VK_CLEAR),     QV_NAME(VK_RETURN),
    QV_NAME(VK_SHIFT),    QV_NAME(VK_CONTROL), QV_NAME(VK_MENU),      QV_NAME(VK_PAUSE),
    QV_NAME(VK_CAPITAL),  QV_NAME(VK_ESCAPE),  QV_NAME(VK_SPACE),     QV_NAME(VK_PRIOR),
    QV_NAME(VK_NEXT),     QV_NAME(VK_END),     QV_NAME(VK_HOME),      QV_NAME(VK_LEFT),
    QV_NAME(VK_UP),       QV_NAME(VK_RIGHT),   QV_NAME(VK_DOWN),      QV_NAME(VK_SNAPSHOT),
    QV_NAME(VK_INSERT),   QV_NAME(VK_DELETE),  QV_NAME(VK_HELP),      QV_NAME(VK_NUMPAD0),
    QV_NAME(VK_MULTIPLY), QV_NAME(VK_ADD),     QV_NAME(VK_SEPARATOR), QV_NAME(VK_SUBTRACT),
    QV_NAME(VK_DECIMAL),  QV_NAME(VK_DIVIDE),  QV_NAME(VK_F1),        QV_NAME(VK_F2),
    QV_NAME(VK_F3),       QV_NAME(VK_F4),      QV_NAME(VK_F5),        QV_NAME(VK_F6),
    QV_NAME(VK_F7),       QV_NAME(VK_F8),      QV_NAME(VK_F9),        QV_NAME(VK_F10),
    QV_NAME(VK_F11),      QV_NAME(VK_F12),     QV_NAME(VK_NUMLOCK),   QV_NAME(VK_SCROLL),
    QV_NAME(IDOK),        QV_NAME(IDCANCEL),   QV_NAME(IDABORT),      QV_NAME(IDRETRY),
    QV_NAME(IDIGNORE),    QV_NAME(IDYES),      QV_NAME(IDNO),         QV_NAME(IDHELP),
    QV_NAME(IDC_STATIC),
};
#undef QV_NAME

// Reads one or two decimal digits and nothing else: a sign, a space, a letter or an empty string
// gives no value. The limit of two digits keeps the result within 0..99, so n cannot overflow.
std::optional<unsigned> SmallNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 2)
        return std::nullopt;
    unsigned n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// "VK_F1".."VK_F24" and "VK_NUMPAD0".."VK_NUMPAD9".
std::optional<std::int64_t> NumberedKey(std::string_view name) {
    // The prefix is 9 characters long, so "VK_NUMPAD7" leaves "7" and yields VK_NUMPAD0 + 7. The
    // bare prefix leaves an empty string, which SmallNumber rejects.
    if (name.starts_with("VK_NUMPAD")) {
        const auto n = SmallNumber(name.substr(9));
        if (n && *n <= 9)
            return VK_NUMPAD0 + *n;
    } else if (name.starts_with("VK_F")) {
        const auto n = SmallNumber(name.substr(4));
        // Function keys count from 1, hence the - 1 below: VK_F13 is VK_F1 + 13 - 1, that is 0x70
        // + 12 = 0x7C. VK_F0, VK_F25 and a name like VK_FOO fall through to the empty result.
        if (n && *n >= 1 && *n <= 24)
            return VK_F1 + *n - 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int64_t> BuiltinName(std::string_view name) {
    // The comparison is exact, case included, and the first match wins, so a table entry takes
    // precedence over a computed key.
    for (const Named& n : kStyles)
        if (n.name == name)
            return n.value;
    for (const Named& n : kKeysAndIds)
        if (n.name == name)
            return n.value;
    return NumberedKey(name);
}
