// User scripts: steps run from a timer in whatever event loop the program runs, with a time limit.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "platform/Run.h"
#include "platform/Window.h"
#include "platform/detail/LoopStack.h"
#include "platform/detail/Text.h"
#include "tests/drivers/LiveDetail.h"
#include "tests/drivers/LiveInput.h"

namespace live {

namespace {

constexpr int kTickMs = 10;
// After a failure the script presses Escape in open menus and modal windows until the program
// is back in the loop that runs the script; when that takes longer, the test program ends.
constexpr qint64 kUnwindMs = 10000;

struct ScriptStep {
    std::string what;
    bool waits = false;         // a condition polled until it holds, else an action run once
    std::function<bool()> body; // an action's false fails the script
};

TPoint CentreOfRect(const QRect& r) {
    return {r.left() + r.width() / 2, r.top() + r.height() / 2};
}

QAction* ActionShowing(const QList<QAction*>& actions, const QString& text) {
    for (QAction* a : actions)
        if (a->isVisible() && !a->isSeparator() && VisibleText(a->text()) == text)
            return a;
    return nullptr;
}

// The windows on the screen, for a failure message: which ones show, where, and which is active.
std::string ShownWindows() {
    std::string out;
    for (const ScreenWindow& w : TopWindows()) {
        const TRect& f = w.frame;
        out += (out.empty() ? "\"" : ", \"") + w.caption + "\" at " + std::to_string(f.left) + "," +
               std::to_string(f.top) + " " + std::to_string(f.Width()) + "x" +
               std::to_string(f.Height()) + (w.active ? " (active)" : "");
    }
    return out.empty() ? "none" : out;
}

// The program's loops in progress, outermost first, what waits for them and where the keys go,
// for a failure message.
std::string LoopsInProgress() {
    using Kind = detail::LoopFrame::Kind;
    const auto captionOf = [](HWND h) {
        const TWindow* w = h ? TWindow::FromHandle(h) : nullptr;
        return w ? "\"" + w->GetCaption() + "\"" : std::string("(none)");
    };
    std::string out;
    for (const detail::LoopFrame& f : detail::LoopFrames()) {
        out += out.empty() ? "" : ", ";
        switch (f.kind) {
        case Kind::Run:
            out += "run of " + captionOf(f.window) + (f.run && f.run->Aborted() ? " aborted" : "");
            break;
        case Kind::Modal:
            out += "modal " + (f.toolkit ? std::string(f.toolkit->metaObject()->className())
                                         : captionOf(f.window));
            break;
        case Kind::Paint: out += "paint"; break;
        case Kind::Flush: out += "flush"; break;
        case Kind::Marking: out += "marking"; break;
        }
    }
    const QWidget* focus = QApplication::focusWidget();
    return "loops: " + (out.empty() ? std::string("none") : out) + "; " +
           std::to_string(detail::WaitingMessages()) + " messages wait; keys go to " +
           (focus ? std::string(focus->metaObject()->className()) + " in \"" +
                        detail::ToCp1252(focus->window()->windowTitle()) + "\""
                  : std::string("no widget"));
}

// The window the X server gives the keyboard to, by its name, as xdotool tells it.
std::string XFocus() {
    if (!OnXServer())
        return {};
    std::string name;
    if (FILE* out = popen("xdotool getwindowfocus getwindowname 2>&1", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, out))
            name += line;
        pclose(out);
    }
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
        name.pop_back();
    return "; the X server's keyboard: \"" + detail::ToCp1252(QString::fromUtf8(name)) + "\"";
}

// What a failure message says of the program: its windows, its loops and where the keys go.
std::string ProgramState() {
    return " (active window: \"" + ActiveWindow().caption + "\"; windows shown: " + ShownWindows() +
           "; " + LoopsInProgress() + XFocus() + ")";
}

} // namespace

struct UserScript::State {
    std::vector<ScriptStep> steps;
    std::size_t next = 0;
    std::chrono::milliseconds timeout;
    QElapsedTimer clock;
    QElapsedTimer unwindClock;
    bool started = false;
    bool ticking = false; // a tick is scheduled
    bool finished = false;
    bool failed = false;
    std::string failure;
    QPointer<QEventLoop> runLoop;
    // How often the waiting step's condition was checked, and how long that took in all.
    int checks = 0;
    qint64 checkNs = 0;
    // The last check's length and its end: the next check waits at least as long.
    qint64 lastCheckNs = 0;
    QElapsedTimer sinceCheck;
};

namespace {

using StatePtr = std::shared_ptr<UserScript::State>;

void ScheduleTick(const StatePtr& s);

void EndRun(const StatePtr& s) {
    if (s->runLoop)
        s->runLoop->quit();
}

void FailScript(const StatePtr& s, std::string message) {
    if (s->failed)
        return;
    s->failed = true;
    s->failure = std::move(message);
    s->unwindClock.start();
    std::fprintf(stderr, "user script: %s\n", s->failure.c_str());
}

bool ModalShown() {
    return QApplication::activePopupWidget() || QApplication::activeModalWidget();
}

// Closes what the program still shows modally so that the loop running the script gets back.
void Unwind(const StatePtr& s) {
    if (s->unwindClock.elapsed() > kUnwindMs) {
        std::fprintf(stderr, "user script: the program does not leave its loop after: %s\n",
                     s->failure.c_str());
        std::fflush(stderr);
        std::abort();
    }
    if (!ModalShown()) {
        EndRun(s);
        return;
    }
    if (InputDelivered())
        PressKey(VK_ESCAPE);
}

// What is left after the last step or a failure: getting Run's loop to return.
void TickAfterEnd(const StatePtr& s) {
    if (!s->runLoop && !(s->failed && ModalShown()))
        return; // nothing waits for this script any more
    ScheduleTick(s);
    if (!s->failed && s->clock.elapsed() > s->timeout.count())
        FailScript(s, "the steps are done but a window's own loop still runs");
    if (s->failed)
        Unwind(s);
    else
        EndRun(s);
}

void Tick(const StatePtr& s) {
    s->ticking = false;
    if (s->failed || s->finished) {
        TickAfterEnd(s);
        return;
    }
    ScheduleTick(s);
    if (s->clock.elapsed() > s->timeout.count()) {
        FailScript(s, "timed out after " + std::to_string(s->timeout.count()) + " ms at step " +
                          std::to_string(s->next + 1) + ": " + s->steps[s->next].what + " (" +
                          std::to_string(s->checks) + " checks of it took " +
                          std::to_string(s->checkNs / 1000000) + " ms)" + ProgramState());
        return;
    }
    while (s->next < s->steps.size()) {
        const std::size_t index = s->next;
        std::function<bool()> body = s->steps[index].body;
        if (s->steps[index].waits) {
            // Ticks run in whatever loop the program runs, also in the key polls of a drawing,
            // which waits while a condition is checked: a condition is checked again only once
            // the program has had as long as the last check took, so that checks reading the
            // screen take at most half of the program's time, however busy the machine is.
            if (s->sinceCheck.isValid() && s->sinceCheck.nsecsElapsed() < s->lastCheckNs)
                return;
            QElapsedTimer check;
            check.start();
            const bool holds = body();
            s->lastCheckNs = check.nsecsElapsed();
            s->sinceCheck.start();
            ++s->checks;
            s->checkNs += s->lastCheckNs;
            if (!holds)
                return;
            s->checks = 0;
            s->checkNs = 0;
            ++s->next;
            continue;
        }
        // The step counts as done before it runs: its input may open a loop of the program's
        // own, in which the next ticks go on with the steps after it.
        ++s->next;
        if (!body())
            FailScript(s, "step " + std::to_string(index + 1) + " failed: " + s->steps[index].what +
                              ProgramState());
        return;
    }
    s->finished = true;
    EndRun(s);
}

void ScheduleTick(const StatePtr& s) {
    if (s->ticking)
        return;
    s->ticking = true;
    std::weak_ptr<UserScript::State> weak = s;
    QTimer::singleShot(kTickMs, qApp, [weak] {
        if (StatePtr s = weak.lock())
            Tick(s);
    });
}

} // namespace

UserScript::UserScript(std::chrono::milliseconds timeout) : state_(std::make_shared<State>()) {
    state_->timeout = timeout;
}

UserScript::~UserScript() = default;

UserScript& UserScript::Wait(std::string what, std::function<bool()> holds) {
    state_->steps.push_back({std::move(what), true, std::move(holds)});
    return *this;
}

UserScript& UserScript::Do(std::string what, std::function<void()> act) {
    state_->steps.push_back({std::move(what), false, [act = std::move(act)] {
                                 act();
                                 return true;
                             }});
    return *this;
}

UserScript& UserScript::Expect(std::string what, std::function<bool()> check) {
    state_->steps.push_back({std::move(what), false, std::move(check)});
    return *this;
}

UserScript& UserScript::WaitActive(std::string caption) {
    return Wait("the window \"" + caption + "\" is active", [caption] {
        const ScreenWindow active = ActiveWindow();
        return active.caption == caption && HoldsKeyboard(active);
    });
}

UserScript& UserScript::WaitActivePrefix(std::string prefix) {
    return Wait("a window whose caption starts with \"" + prefix + "\" is active", [prefix] {
        const ScreenWindow active = ActiveWindow();
        return active.caption.starts_with(prefix) && HoldsKeyboard(active);
    });
}

UserScript& UserScript::WaitGone(std::string caption) {
    return Wait("the window \"" + caption + "\" is gone",
                [caption] { return WindowsCaptioned(caption).empty(); });
}

UserScript& UserScript::Key(UINT virtualKey, UINT modifiers) {
    return Do("press key " + std::to_string(virtualKey),
              [virtualKey, modifiers] { PressKey(virtualKey, modifiers); });
}

UserScript& UserScript::Type(std::string text) {
    return Do("type \"" + text + "\"", [text] { TypeText(text); });
}

UserScript& UserScript::ClickControl(int id) {
    return Expect("click control " + std::to_string(id) + " of the active window", [id] {
        HWND control = ControlOf(ActiveWindow().handle, id);
        if (!control)
            return false;
        Click(CentreOf(control));
        return true;
    });
}

UserScript& UserScript::ClickText(std::string text) {
    return Expect("click \"" + text + "\" in the active window", [text] {
        TRect r = ControlRectWithText(ActiveWindow(), text);
        if (r.IsEmpty())
            return false;
        Click({r.left + r.Width() / 2, r.top + r.Height() / 2});
        return true;
    });
}

UserScript& UserScript::ClickAt(std::function<TPoint()> where) {
    return Do("click at a point", [where = std::move(where)] { Click(where()); });
}

UserScript& UserScript::ChooseMenu(std::vector<std::string> path) {
    if (path.empty())
        return *this;
    const QString first = VisibleText(detail::FromCp1252(path.front()));
    Settle();
    Expect("open the menu \"" + path.front() + "\" of the active window", [first] {
        QWidget* top = TopWidgetOf(ActiveWindow());
        QMenuBar* bar = top ? top->findChild<QMenuBar*>() : nullptr;
        QAction* a = bar ? ActionShowing(bar->actions(), first) : nullptr;
        if (!a)
            return false;
        QRect r = bar->actionGeometry(a);
        Click(CentreOfRect(QRect(bar->mapToGlobal(r.topLeft()), r.size())));
        return true;
    });
    for (std::size_t i = 1; i < path.size(); ++i) {
        const QString text = VisibleText(detail::FromCp1252(path[i]));
        Wait("the open menu shows \"" + path[i] + "\"", [text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->isVisible() && ActionShowing(menu->actions(), text);
        });
        Expect("click \"" + path[i] + "\"", [text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QAction* a = menu ? ActionShowing(menu->actions(), text) : nullptr;
            if (!a)
                return false;
            QRect r = menu->actionGeometry(a);
            Click(CentreOfRect(QRect(menu->mapToGlobal(r.topLeft()), r.size())));
            return true;
        });
    }
    return *this;
}

UserScript& UserScript::Settle() {
    auto since = std::make_shared<QElapsedTimer>();
    return Wait("the input was delivered", [] { return InputDelivered(); })
        .Wait("a moment passed", [since] {
            if (!since->isValid())
                since->start();
            if (since->elapsed() < 100)
                return false;
            since->invalidate(); // a script run again waits again
            return true;
        });
}

void UserScript::Start() {
    if (state_->started)
        return;
    state_->started = true;
    state_->clock.start();
    ScheduleTick(state_);
}

bool UserScript::Run() {
    Start();
    if (!Finished() || ModalShown()) {
        QEventLoop loop;
        state_->runLoop = &loop;
        ScheduleTick(state_); // again if the steps ended before
        loop.exec();
        state_->runLoop = nullptr;
    }
    return state_->finished && !state_->failed;
}

bool UserScript::Finished() const {
    return state_->finished || state_->failed;
}

bool UserScript::Failed() const {
    return state_->failed;
}

std::string UserScript::Failure() const {
    return state_->failure;
}

} // namespace live
