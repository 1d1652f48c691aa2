// Dialogs driven through the window system's own input path: keys and clicks are delivered to
// the dialog's window, so that focus, hit-testing and modality decide where they go, as for a
// user.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "WindowWait.h"
#include "platform/Dialog.h"
#include "platform/FrameWindow.h"
#include "platform/detail/WindowImpl.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"

namespace {

// Until the window system has made the window the one that takes the keys (a dialog counts as
// active already while its owner is).
bool WaitActive(const TWindow& w) {
    QWindow* win = WindowOf(w);
    return win && WaitUntil([win] { return QGuiApplication::focusWindow() == win; });
}

QWidget* ControlWidget(const TDialog& d, int id) {
    TWindow* c = d.GetDlgItem(id);
    return c ? c->Impl().client.data() : nullptr;
}

// A click at the centre of a control, sent to the dialog's window at that point.
void ClickCentre(TDialog& d, int id) {
    QWidget* w = ControlWidget(d, id);
    ASSERT_NE(w, nullptr) << id;
    QPoint at = w->mapTo(w->window(), w->rect().center());
    QTest::mouseClick(WindowOf(d), Qt::LeftButton, {}, at);
}

// A top-level window that had the keyboard before a dialog opened.
class Owner : public TFrameWindow {
public:
    Owner() : TFrameWindow(nullptr, "Besitzer") {
        Attr.X = 40;
        Attr.Y = 40;
        Attr.W = 400;
        Attr.H = 300;
    }
    QWidget* Surface() const { return Impl().client; }
};

// Fields of a template with start texts; OK keeps what they hold then.
class FieldsDlg : public TDialog {
public:
    FieldsDlg(TWindow* owner, std::string_view tmpl, std::vector<int> ids, int focusId = 0,
              std::string text = "xsin(x)")
        : TDialog(owner, tmpl), ids_(std::move(ids)), focusId_(focusId), text_(std::move(text)) {}
    void SetupWindow() override {
        TDialog::SetupWindow();
        for (int id : ids_)
            SetDlgItemText(id, text_);
        if (auto* edit = dynamic_cast<TEdit*>(GetDlgItem(focusId_))) {
            edit->SetFocus();
            edit->SelectAll();
        }
    }
    bool CanClose() override {
        accepted.clear();
        for (int id : ids_)
            accepted.push_back(GetDlgItemText(id));
        return TDialog::CanClose();
    }
    std::vector<std::string> accepted;

private:
    std::vector<int> ids_;
    int focusId_;
    std::string text_;
};

// The control as the screen shows it.
QImage ControlOnScreen(const TDialog& d, int id) {
    QWidget* w = ControlWidget(d, id);
    QWindow* window = WindowOf(d);
    if (!w || !window)
        return {};
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage();
}

TEST(DialogInput, TypingAfterOpeningReplacesTheFocusedFieldAndReturnAcceptsIt) {
    struct Case {
        const char* tmpl;
        std::vector<int> fields;
        int focusedBySetup;
        std::vector<std::string> accepted;
    } cases[] = {
        {"ONEINPUT", {kIde1}, 0, {"x^2"}},
        {"TWOINPUT", {kIde1, kIde2}, 0, {"x^2", "xsin(x)"}},
        {"TWOINPUT", {kIde1, kIde2}, kIde2, {"xsin(x)", "x^2"}},
    };
    for (const Case& c : cases) {
        FieldsDlg dlg(nullptr, c.tmpl, c.fields, c.focusedBySetup);
        testseam::ScriptNextDialog([](TDialog& d) {
            ASSERT_TRUE(WaitActive(d));
            for (char ch : std::string("x^2"))
                QTest::keyClick(WindowOf(d), ch);
            QTest::keyClick(WindowOf(d), Qt::Key_Return);
        });
        EXPECT_EQ(dlg.Execute(), IDOK) << c.tmpl;
        EXPECT_EQ(dlg.accepted, c.accepted) << c.tmpl << " focused " << c.focusedBySetup;
    }
}

TEST(DialogInput, AFieldShowsTheBeginningOfANumberTooLongForIt) {
    // Two fields, one with the keyboard and its text selected (by the dialog when it opens, or
    // by the program): numbers that differ only in their last digits look the same in both
    // fields, numbers that begin differently do not.
    const std::string digits = "1234567890123456789012345678901234567890.";
    const std::string texts[] = {digits + "000000000000", digits + "999999999999",
                                 "9" + digits.substr(1) + "000000000000"};
    for (const int focused : {0, kIde2}) {
        std::vector<std::array<QImage, 2>> shown;
        for (const std::string& text : texts) {
            FieldsDlg dlg(nullptr, "TWOINPUT", {kIde1, kIde2}, focused, text);
            testseam::ScriptNextDialog([&shown](TDialog& d) {
                ASSERT_TRUE(WaitActive(d));
                QTest::qWait(100); // the fields painted
                shown.push_back({ControlOnScreen(d, kIde1), ControlOnScreen(d, kIde2)});
                QTest::keyClick(WindowOf(d), Qt::Key_Escape);
            });
            dlg.Execute();
        }
        ASSERT_EQ(shown.size(), 3u);
        for (int field = 0; field < 2; ++field) {
            ASSERT_FALSE(shown[0][field].isNull());
            EXPECT_EQ(shown[0][field], shown[1][field]) << "field " << field << ", " << focused;
            EXPECT_NE(shown[0][field], shown[2][field]) << "field " << field << ", " << focused;
        }
    }
}

TEST(DialogInput, ClosingADialogGivesTheKeyboardBackToItsOwner) {
    for (bool modal : {true, false}) {
        Owner owner;
        ASSERT_TRUE(owner.Create());
        owner.ShowWindow(SW_SHOW);
        ASSERT_TRUE(WaitActive(owner));
        owner.SetFocus();
        ASSERT_EQ(QApplication::focusWidget(), owner.Surface());

        FieldsDlg dlg(&owner, "ONEINPUT", {kIde1});
        auto closeWithEscape = [](TDialog& d) {
            ASSERT_TRUE(WaitActive(d));
            EXPECT_EQ(QApplication::focusWidget(), ControlWidget(d, kIde1));
            QTest::keyClick(WindowOf(d), Qt::Key_Escape);
        };
        if (modal) {
            testseam::ScriptNextDialog(closeWithEscape);
            EXPECT_EQ(dlg.Execute(), IDCANCEL);
        } else {
            ASSERT_TRUE(dlg.Create());
            dlg.ShowWindow(SW_SHOW);
            closeWithEscape(dlg);
            EXPECT_EQ(dlg.GetHandle(), nullptr);
        }
        EXPECT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == owner.Surface(); }))
            << (modal ? "modal" : "modeless");
    }
}

// Records the commands its controls send instead of acting on them.
class RecordingDlg : public TDialog {
public:
    explicit RecordingDlg(std::string_view tmpl) : TDialog(nullptr, tmpl) {}
    void EvCommand(UINT id, HWND, UINT) override { commands.push_back(static_cast<int>(id)); }
    std::vector<int> commands;
};

TEST(DialogInput, ClicksInsideAFrameReachTheControlsInIt) {
    RecordingDlg dlg("SLICER");
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(WaitActive(dlg));
    ClickCentre(dlg, kIdbTangentPlane);
    EXPECT_EQ(dlg.commands, std::vector<int>{kIdbTangentPlane});
    ClickCentre(dlg, kIdr2);
    auto* animated = qobject_cast<QAbstractButton*>(ControlWidget(dlg, kIdr2));
    ASSERT_NE(animated, nullptr);
    EXPECT_TRUE(animated->isChecked());
    dlg.Destroy();
}

bool IsStaticOrFrame(const ControlTemplate& ct) {
    switch (ct.kind) {
    case ControlKind::LText:
    case ControlKind::RText:
    case ControlKind::CText:
    case ControlKind::Icon:
    case ControlKind::GroupBox: return true;
    case ControlKind::Custom: return !ct.className.starts_with("RichEdit");
    default: return false;
    }
}

// Every control a user can click lies open at its centre: no other control (a label, a frame
// declared after it, a neighbour) takes the click there.
TEST(DialogInput, EveryTemplateControlIsHitAtItsCentre) {
    ASSERT_FALSE(AllDialogTemplates().empty());
    for (const DialogTemplate& t : AllDialogTemplates()) {
        TDialog dlg(nullptr, t.name);
        ASSERT_TRUE(dlg.Create()) << t.name;
        dlg.MoveWindow(0, 0, dlg.GetWindowRect().Width(), dlg.GetWindowRect().Height());
        dlg.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(dlg))) << t.name;
        for (const ControlTemplate& ct : t.controls) {
            if (IsStaticOrFrame(ct) || !(ct.style & WS_VISIBLE) || (ct.style & WS_DISABLED))
                continue;
            QWidget* w = ControlWidget(dlg, ct.id);
            ASSERT_NE(w, nullptr) << t.name << " control " << ct.id;
            QWidget* hit = QApplication::widgetAt(w->mapToGlobal(w->rect().center()));
            EXPECT_TRUE(hit && (hit == w || w->isAncestorOf(hit)))
                << t.name << ": control " << ct.id << " \"" << ct.text << "\" lies under "
                << (hit ? hit->metaObject()->className() : "nothing") << " "
                << (hit ? detail::WindowOfWidget(hit) ? detail::WindowOfWidget(hit)->GetId() : 0
                        : 0);
        }
        dlg.Destroy();
    }
}

} // namespace
