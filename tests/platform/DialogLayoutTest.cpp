// Every dialog of the resources laid out as the program shows it: each control lies inside its
// dialog and shows its whole text. The suite runs at device pixel ratio 1 and, through
// QT_SCALE_FACTOR, at 1.5 (DialogLayoutAtRatio1_5), where fonts are measured a little apart.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/detail/WindowImpl.h"
#include "resources/Resources.h"

namespace {

// A push button's text keeps this much room from either edge.
constexpr int kButtonMargin = 4;
// A group box's title starts this far in and ends as far from the right edge.
constexpr int kTitleIndent = 8;

// The text as the control shows it: "&" marks the letter of its key, "&&" is one "&".
QString Shown(QString text) {
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

// What keeps the control's text from being read whole; empty when it fits.
std::string TextCutOff(const QWidget& w) {
    const QFontMetrics fm = w.fontMetrics();
    const int width = w.width();
    const int height = w.height();
    QString text;
    bool fits = true;
    if (auto* check = qobject_cast<const QCheckBox*>(&w)) {
        text = check->text();
        fits = text.isEmpty() || check->sizeHint().width() <= width;
    } else if (auto* radio = qobject_cast<const QRadioButton*>(&w)) {
        text = radio->text();
        fits = text.isEmpty() || radio->sizeHint().width() <= width;
    } else if (auto* button = qobject_cast<const QPushButton*>(&w)) {
        text = button->text();
        fits =
            fm.horizontalAdvance(Shown(text)) + 2 * kButtonMargin <= width && fm.height() <= height;
    } else if (auto* label = qobject_cast<const QLabel*>(&w)) {
        text = label->text();
        if (text.isEmpty())
            return {};
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        const QRect needed =
            fm.boundingRect(QRect(0, 0, width, 100000), flags | Qt::TextShowMnemonic, text);
        fits = needed.width() <= width && needed.height() <= height;
    } else if (auto* group = qobject_cast<const QGroupBox*>(&w)) {
        text = group->title();
        fits = text.isEmpty() || fm.horizontalAdvance(Shown(text)) + 2 * kTitleIndent <= width;
    }
    return fits ? std::string() : "\"" + text.toStdString() + "\" does not fit";
}

// The faults of one dialog: controls outside its client area or with a text cut off.
std::vector<std::string> LayoutFaults(const DialogTemplate& t) {
    std::vector<std::string> faults;
    TDialog dialog(nullptr, t.name);
    if (!dialog.Create())
        return {"not made"};
    const QWidget* client = dialog.Impl().client;
    for (TWindow* control : dialog.Children()) {
        const QWidget* w = control->Impl().client;
        if (!w || w->isHidden())
            continue;
        const std::string where = "control " + std::to_string(control->GetId()) + ": ";
        const QRect g = w->geometry();
        if (!client->rect().contains(g))
            faults.push_back(where + "outside the dialog");
        if (std::string cut = TextCutOff(*w); !cut.empty())
            faults.push_back(where + cut);
    }
    dialog.Destroy(IDCANCEL);
    return faults;
}

} // namespace

TEST(DialogLayout, EveryControlOfEveryDialogLiesInsideItAndShowsItsWholeText) {
    int laidOut = 0;
    for (const DialogTemplate& t : AllDialogTemplates()) {
        SCOPED_TRACE(std::string(t.name));
        for (const std::string& fault : LayoutFaults(t))
            ADD_FAILURE() << fault;
        ++laidOut;
    }
    EXPECT_GT(laidOut, 100);
}
