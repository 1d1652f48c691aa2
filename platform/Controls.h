#pragma once
// Controls: child windows backed by the toolkit's widgets. A control is made either with its own
// position (in pixels) or for a control of a dialog template, by its id. Controls tell their
// parent what happens through WM_COMMAND (notification code in the high word of wParam).
#include <string>
#include <string_view>
#include <vector>

#include "platform/LogFont.h"
#include "platform/Window.h"

// Notification codes.
constexpr UINT BN_CLICKED = 0;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_DBLCLK = 2;
constexpr UINT CBN_EDITCHANGE = 5;
// Check states of buttons.
constexpr UINT BF_UNCHECKED = 0;
constexpr UINT BF_CHECKED = 1;
constexpr UINT BF_GRAYED = 2;
// Scroll messages' codes (low word of wParam of WM_HSCROLL / WM_VSCROLL).
constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_LINEDOWN = 1;
constexpr UINT SB_PAGEUP = 2;
constexpr UINT SB_PAGEDOWN = 3;
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_TOP = 6;
constexpr UINT SB_BOTTOM = 7;
constexpr UINT SB_ENDSCROLL = 8;
constexpr int LB_ERR = -1;
constexpr int CB_ERR = -1;

// Kinds of the platform's controls (TWindow::ControlKind).
enum class TControlKind : int {
    None = 0,
    Static,
    Edit,
    Button,
    CheckBox,
    RadioButton,
    GroupBox,
    ComboBox,
    ListBox,
    ScrollBar,
    RichEdit
};

class TControl : public TWindow {
public:
    // A control at a position of its own.
    TControl(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h);
    // The control with this id of the parent dialog's template.
    TControl(TWindow* parent, int resourceId);

    void SetText(std::string_view text);
    std::string GetText() const;
    bool IsFromTemplate() const { return fromTemplate_; }
    // The control shows its text in this font (as WM_SETFONT does); before creation it is kept
    // for the set-up.
    void SetFont(const LOGFONT& font);
    // The face of the font the control was given, empty when none was.
    std::string FontFace() const;

    void SetupWindow() override;

private:
    bool fromTemplate_ = false;
    bool hasFont_ = false;
    LOGFONT font_{};
};

class TStatic : public TControl {
public:
    TStatic(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h,
            UINT textLimit = 0);
    TStatic(TWindow* parent, int resourceId, UINT textLimit = 0);
    int ControlKind() const override { return static_cast<int>(TControlKind::Static); }
};

class TEdit : public TControl {
public:
    // textLimit k: the field takes at most k - 1 characters (0: no limit).
    TEdit(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h,
          UINT textLimit = 0, bool multiline = false);
    TEdit(TWindow* parent, int resourceId, UINT textLimit = 0);
    int ControlKind() const override { return static_cast<int>(TControlKind::Edit); }
    void SetupWindow() override;

    void LimitText(UINT maxChars); // the number of characters the field takes
    void SetSelection(int start, int end);
    void SelectAll() { SetSelection(0, -1); }
    void Clear() { SetText(""); }

private:
    UINT textLimit_ = 0;
};

class TButton : public TControl {
public:
    TButton(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h,
            bool isDefault = false);
    TButton(TWindow* parent, int resourceId);
    int ControlKind() const override { return static_cast<int>(TControlKind::Button); }
};

class TCheckBox : public TButton {
public:
    TCheckBox(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h);
    TCheckBox(TWindow* parent, int resourceId);
    int ControlKind() const override { return static_cast<int>(TControlKind::CheckBox); }
    UINT GetCheck() const;
    void SetCheck(UINT state);
    void Check() { SetCheck(BF_CHECKED); }
    void Uncheck() { SetCheck(BF_UNCHECKED); }
    void Toggle() { SetCheck(GetCheck() == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED); }
};

// Radio buttons between two controls with WS_GROUP form one group: checking one unchecks the
// others.
class TRadioButton : public TCheckBox {
public:
    TRadioButton(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h);
    TRadioButton(TWindow* parent, int resourceId);
    int ControlKind() const override { return static_cast<int>(TControlKind::RadioButton); }
};

class TGroupBox : public TControl {
public:
    TGroupBox(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h);
    TGroupBox(TWindow* parent, int resourceId);
    int ControlKind() const override { return static_cast<int>(TControlKind::GroupBox); }
};

class TListBox : public TControl {
public:
    TListBox(TWindow* parent, int id, int x, int y, int w, int h);
    TListBox(TWindow* parent, int resourceId);
    int ControlKind() const override { return static_cast<int>(TControlKind::ListBox); }

    int AddString(std::string_view text); // index of the new entry
    void ClearList();
    int GetCount() const;
    std::string GetString(int index) const;
    int FindString(std::string_view prefix, int startAfter = -1) const;
    // Single selection.
    int GetSelIndex() const;
    int SetSelIndex(int index); // -1 clears
    // Multiple and extended selection.
    std::vector<int> GetSelIndexes() const;
    int SetSel(int index, bool select);
    void SetHorizontalExtent(int pixels);
    int GetHorizontalExtent() const;
    bool IsMultipleSelection() const;
};

class TComboBox : public TControl {
public:
    TComboBox(TWindow* parent, int id, int x, int y, int w, int h, DWORD style = CBS_DROPDOWNLIST);
    TComboBox(TWindow* parent, int resourceId);
    int ControlKind() const override { return static_cast<int>(TControlKind::ComboBox); }

    int AddString(std::string_view text);
    void ClearList();
    int GetCount() const;
    std::string GetString(int index) const;
    int FindString(std::string_view prefix, int startAfter = -1) const;
    int GetSelIndex() const;
    int SetSelIndex(int index);
};

class TScrollBar : public TControl {
public:
    TScrollBar(TWindow* parent, int id, int x, int y, int w, int h, bool horizontal);
    TScrollBar(TWindow* parent, int resourceId);
    int ControlKind() const override { return static_cast<int>(TControlKind::ScrollBar); }

    void SetRange(int minimum, int maximum);
    void GetRange(int& minimum, int& maximum) const;
    int GetPosition() const;
    // Moves the thumb. Every move, the user's included, goes through this slot, so a subclass
    // can bound or react to it; afterwards the parent gets WM_HSCROLL or WM_VSCROLL.
    virtual void SetPosition(int position);
    void SetPageMagnitude(int page);
    void SetLineMagnitude(int line);
    bool IsHorizontal() const;
    // A user's scroll action (SB_LINEUP ...), as the arrows and the track would send it. It
    // reaches the bar as input of its own, which waits like any other while the window that owns
    // the bar runs a loop.
    void Scroll(UINT code, int thumb = 0);
    void EvHScroll(UINT code, UINT thumbPos, HWND scrollBar) override;
    void EvVScroll(UINT code, UINT thumbPos, HWND scrollBar) override;

private:
    // The scroll action itself: the thumb moves, then the parent is told.
    void Move(UINT code, int thumb);

    int lineMagnitude_ = 1;
    int pageMagnitude_ = 10;
};
