#include "platform/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <string>

#include "platform/detail/KeyRouter.h"
#include "platform/detail/WindowImpl.h"

namespace detail {

struct AppImpl {
    std::unique_ptr<QApplication> app;
    // The toolkit's own texts in German (file, print, font and colour dialogs).
    std::unique_ptr<QTranslator> toolkitTexts;
    // Routes the keys typed ahead of the windows that are to take them.
    std::unique_ptr<QObject> keyRouter;
    std::string name;
    std::unique_ptr<TFrameWindow> mainWindow;
    TApplication* previous = nullptr; // the application object this one stands in for
};

namespace {
TApplication* g_current = nullptr;

// The program speaks German, whatever the system's language: the toolkit's dialogs too. Without
// the distribution's translations they stay in English.
std::unique_ptr<QTranslator> InstallGermanToolkitTexts() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::German), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}
} // namespace

void OnWindowDestroyed(HWND h) {
    if (!g_current)
        return;
    TFrameWindow* main = g_current->GetMainWindow();
    if (main && main->GetHandle() == nullptr && h != nullptr && QCoreApplication::instance())
        QCoreApplication::exit(0);
}

} // namespace detail

using namespace detail;

TApplication::TApplication(int& argc, char** argv, const char* name)
    : impl_(std::make_unique<AppImpl>()) {
    impl_->name = name ? name : "";
    if (!QApplication::instance())
        impl_->app = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(impl_->name.c_str()));
    QApplication::setQuitOnLastWindowClosed(false);
    impl_->toolkitTexts = InstallGermanToolkitTexts();
    impl_->keyRouter = detail::StartKeyRouter();
    std::setlocale(LC_NUMERIC, "C");
    impl_->previous = g_current;
    g_current = this;
}

TApplication::~TApplication() {
    // The main window is torn down (its owned windows with it) while the object is whole.
    impl_->mainWindow.reset();
    if (impl_->toolkitTexts)
        QCoreApplication::removeTranslator(impl_->toolkitTexts.get());
    if (g_current == this)
        g_current = impl_->previous;
}

TApplication* TApplication::Current() {
    return g_current;
}

void TApplication::InitMainWindow() {
    SetMainWindow(std::make_unique<TFrameWindow>(nullptr, impl_->name.c_str()));
}

void TApplication::SetMainWindow(std::unique_ptr<TFrameWindow> window) {
    impl_->mainWindow = std::move(window);
}

TFrameWindow* TApplication::GetMainWindow() const {
    return impl_->mainWindow.get();
}

int TApplication::Run() {
    if (!impl_->mainWindow)
        InitMainWindow();
    TFrameWindow* main = impl_->mainWindow.get();
    if (!main || !main->Create())
        return 1;
    main->ShowWindow(nCmdShow);
    return QApplication::exec();
}

void TApplication::Quit(int code) {
    QCoreApplication::exit(code);
}
