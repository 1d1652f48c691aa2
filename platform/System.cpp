/*
 * Answers questions about the screen, the settings path and elapsed time through Qt. Test
 * overrides kept in file-level variables are consulted anew on each call and win over the real
 * environment, so a test sets them before the code that asks.
 */
#include "platform/System.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

#include "platform/Win32Defs.h"

namespace {

int g_testScreenW = 0;
int g_testScreenH = 0;
std::string g_testSettings;

QSize ScreenSize() {
    // Both sizes must be positive to count. With neither an override nor a primary screen the
    // answer is 1024 x 768.
    if (g_testScreenW > 0 && g_testScreenH > 0)
        return {g_testScreenW, g_testScreenH};
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->geometry().size();
    return {1024, 768};
}

} // namespace

int GetSystemMetrics(int index) {
    QSize s = ScreenSize();
    switch (index) {
    case SM_CXSCREEN: return s.width();
    case SM_CYSCREEN: return s.height();
    case SM_CXFULLSCREEN: return s.width();
    // Leaves out the 22 pixels reported as SM_CYCAPTION: 768 gives 746.
    case SM_CYFULLSCREEN: return s.height() - 22;
    case SM_CYCAPTION: return 22;
    case SM_CYMENU: return 22;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 16;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    default: return 0;
    }
}

void SetScreenSizeForTest(int width, int height) {
    g_testScreenW = width;
    g_testScreenH = height;
}

std::string SettingsFolder() {
    QString dir;
    // The first non-empty source wins; an environment variable set to an empty string counts as
    // unset.
    if (!g_testSettings.empty()) {
        dir = QString::fromStdString(g_testSettings);
    } else if (const char* env = std::getenv("QUORVIL_SETTINGS_DIR"); env && *env) {
        dir = QString::fromLocal8Bit(env);
    } else if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        dir = QString::fromLocal8Bit(xdg) + "/quorvil";
    } else {
        dir = QDir::homePath() + "/.config/quorvil";
    }
    QDir().mkpath(dir);
    std::string out = dir.toLocal8Bit().toStdString();
    if (out.empty() || out.back() != '/')
        out.push_back('/');
    return out;
}

void SetSettingsFolderForTest(const std::string& folder) {
    g_testSettings = folder;
}

std::uint64_t TickCount() {
    // The clock starts at the first call, so only differences between two readings are meaningful.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<std::uint64_t>(timer.elapsed());
}
