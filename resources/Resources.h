#pragma once
// The program's resources: dialog templates, menus, accelerator tables, the string table and
// raw data, compiled from resources/*.rc at build time. Every text is Windows-1252 bytes.
// All data is static: the views and spans stay valid for the whole run.
// Resource names compare without regard to ASCII case.
#include <cstdint>
#include <span>
#include <string_view>

#include "resources/ResourceStyles.h"

enum class ControlKind : std::uint8_t {
    LText,
    RText,
    CText,
    Edit,
    PushButton,
    DefPushButton,
    CheckBox,
    AutoCheckBox,
    RadioButton,
    AutoRadioButton,
    GroupBox,
    ComboBox,
    ListBox,
    ScrollBar,
    Icon,
    Custom, // CONTROL with a class the kinds above do not cover
};

struct ControlTemplate {
    ControlKind kind = ControlKind::Custom;
    std::string_view className; // window class: "Static", "Edit", "Button", "ComboBox", ...
    std::string_view text;
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::uint32_t style = 0; // WS_/ES_/BS_/SS_/CBS_/LBS_/SBS_ bits, with the kind's defaults
    std::uint32_t exStyle = 0;
};

struct DialogTemplate {
    std::string_view name;
    std::string_view caption;
    std::uint32_t style = 0; // WS_/DS_ bits
    std::uint32_t exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::string_view fontName;        // empty when the template names no font
    int fontSize = 0;                 // points
    std::span<const ControlTemplate> controls;

    // The first control with that id, or null.
    const ControlTemplate* FindControl(int id) const;
};

struct MenuItem {
    enum class Kind : std::uint8_t { Command, Separator, Popup };
    Kind kind = Kind::Command;
    std::string_view
        text{}; // with "&" mnemonics; a "\t" separates the right-aligned accelerator text
    int id = 0; // command id (0 for separators and popups)
    bool checked = false;
    bool grayed = false;
    bool inactive = false;
    bool menuBreak = false;
    bool help = false;                 // right-justified in the menu bar
    std::span<const MenuItem> items{}; // a popup's entries
};

struct MenuTemplate {
    std::string_view name;
    std::span<const MenuItem> items; // the menu bar
};

// Modifier bits of an accelerator.
inline constexpr std::uint8_t kAccelShift = 1;
inline constexpr std::uint8_t kAccelControl = 2;
inline constexpr std::uint8_t kAccelAlt = 4;

struct Accelerator {
    std::uint16_t key = 0; // virtual-key code when virtKey, else the character code
    bool virtKey = false;
    bool noInvert = false;
    std::uint8_t modifiers = 0; // kAccelShift | kAccelControl | kAccelAlt
    int command = 0;
};

struct AcceleratorTable {
    std::string_view name;
    std::span<const Accelerator> entries;
};

struct StringResource {
    int id = 0;
    std::string_view text;
};

struct RawResource {
    std::string_view name;
    std::string_view bytes; // verbatim (RCDATA) or Windows-1252 text with CR LF line ends (TEXT)
};

// The string-table text of an id; empty when the table has no such id.
std::string_view LoadStringRes(int id);

// Null when no resource of that kind has the name.
const DialogTemplate* FindDialogTemplate(std::string_view name);
const MenuTemplate* FindMenuTemplate(std::string_view name);
const AcceleratorTable* FindAccelerators(std::string_view name);
const RawResource* FindRawResource(std::string_view name);

// Everything compiled in, for enumeration.
std::span<const DialogTemplate> AllDialogTemplates();
std::span<const MenuTemplate> AllMenuTemplates();
std::span<const AcceleratorTable> AllAcceleratorTables();
std::span<const StringResource> AllStrings(); // ascending ids
std::span<const RawResource> AllRawResources();
