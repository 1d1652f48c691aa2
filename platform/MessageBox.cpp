// The standard message box: a dialog built by code with the text and the buttons of its kind.
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

#include "platform/Dialog.h"
#include "platform/detail/ControlImpl.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/TestHooks.h"
#include "platform/detail/Text.h"
#include "platform/detail/WindowImpl.h"

using namespace detail;

namespace {

struct ButtonSpec {
    int id;
    const char* text;
};

// Only the type bits choose the buttons; other flags are masked off, and an unknown type gets a
// single OK. The order here is the order from left to right.
std::vector<ButtonSpec> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Abbrechen"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "&Abbrechen"}, {IDRETRY, "&Wiederholen"}, {IDIGNORE, "&Ignorieren"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Ja"}, {IDNO, "&Nein"}, {IDCANCEL, "Abbrechen"}};
    case MB_YESNO: return {{IDYES, "&Ja"}, {IDNO, "&Nein"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Wiederholen"}, {IDCANCEL, "Abbrechen"}};
    default: return {{IDOK, "OK"}};
    }
}

class TMessageBoxDialog : public TDialog {
public:
    // The size passed to the base is provisional: the real one depends on the measured text and
    // the number of buttons, and is stored in Attr before the box is executed.
    TMessageBoxDialog(TWindow* owner, std::string_view text, std::string_view caption, UINT type)
        : TDialog(owner, caption, 10, 10), type_(type), buttons_(ButtonsOf(type)) {
        QFont font = MakeQFont(DefaultFont(), 96);
        QFontMetrics fm(font);
        // Text wraps at 480 pixels; the height of 10000 just leaves room for many lines.
        QRect textBox =
            fm.boundingRect(QRect(0, 0, 480, 10000), Qt::TextWordWrap, ToToolkitLines(text));
        const int margin = 16, buttonW = 88, buttonH = 26, gap = 8;
        // Each button brings one gap, and the last one's is taken off: two buttons need 2 * 96 - 8
        // = 184, so with a short text the box is 184 + 32 = 216 wide. A lone OK needs only 120 and
        // gets the minimum of 200.
        int buttonsW = static_cast<int>(buttons_.size()) * (buttonW + gap) - gap;
        int width = std::max({textBox.width() + 2 * margin, buttonsW + 2 * margin, 200});
        int height = margin + textBox.height() + margin + buttonH + margin;
        Attr.W = width;
        Attr.H = height;
        std::string shown = std::string(text);
        label_ = std::make_unique<TStatic>(this, -1, "", margin, margin, width - 2 * margin,
                                           textBox.height() + 2);
        // Without this style an "&" in the message would be taken as a mnemonic mark instead of
        // being shown. The label is created empty so that the style is set before the text
        // arrives.
        label_->Attr.Style |= SS_NOPREFIX;
        label_->SetCaption(shown);
        int x = (width - buttonsW) / 2;
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            auto b = std::make_unique<TButton>(this, buttons_[i].id, buttons_[i].text, x,
                                               height - margin - buttonH, buttonW, buttonH, i == 0);
            x += buttonW + gap;
            // The box keeps its buttons here; otherwise each would be destroyed at the end of its
            // loop turn.
            controls_.push_back(std::move(b));
        }
    }

    // Closes the box with the id of the button pressed. Ids without a button are ignored, so a
    // Yes/No box stays open on Escape and its caller gets a real choice.
    void EvCommand(UINT id, HWND, UINT notifyCode) override {
        if (notifyCode != 0)
            return;
        if (id == IDCANCEL && !HasButton(IDCANCEL)) {
            // Escape closes a box without a cancel button only when it has just OK.
            if ((type_ & MB_TYPEMASK) == MB_OK)
                Destroy(IDOK);
            return;
        }
        if (HasButton(static_cast<int>(id)))
            Destroy(static_cast<int>(id));
    }

    // The answer acts at once: a window's drawing that a paint started inside the box's loop
    // ends, and the window draws its picture whole again once the loops have returned.
    void Destroy(int retVal = 0) override {
        EndRunsInside(*this);
        TDialog::Destroy(retVal);
    }

    bool HasButton(int id) const {
        return std::any_of(buttons_.begin(), buttons_.end(),
                           [id](const ButtonSpec& b) { return b.id == id; });
    }

private:
    UINT type_;
    std::vector<ButtonSpec> buttons_;
    std::unique_ptr<TStatic> label_;
    std::vector<std::unique_ptr<TButton>> controls_;
};

} // namespace

int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) {
    TMessageBoxDialog box(TWindow::FromHandle(owner), text, caption, type);
    const TestHooks& hooks = Hooks();
    // The opening hook must run before Execute, which returns only when the box is closed. Its
    // return value is handed to the closing hook together with the answer, and is 0 when no
    // opening hook is set.
    const std::size_t shown =
        hooks.messageBoxOpened ? hooks.messageBoxOpened(caption, text, type) : 0;
    const int result = box.Execute();
    if (hooks.messageBoxClosed)
        hooks.messageBoxClosed(shown, result);
    return result;
}
