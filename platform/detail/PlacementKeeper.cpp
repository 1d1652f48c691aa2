#include "platform/detail/PlacementKeeper.h"

#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <iterator>

namespace detail {

namespace {

QMargins FrameMargins(const QWidget& top) {
    const QRect frame = top.frameGeometry();
    const QRect inner = top.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// Lives as a child of the window it places, so it goes with it.
class PlacementKeeper : public QObject {
public:
    explicit PlacementKeeper(QWidget& top) : QObject(&top), top_(&top) {
        setObjectName(QStringLiteral("qv_placement_keeper"));
        top.installEventFilter(this);
        recheck_.setSingleShot(true);
        connect(&recheck_, &QTimer::timeout, this, [this] { Recheck(); });
    }

    // Window managers differ in how they tell that a frame was added (a move, a resize, a
    // property alone): the margins are looked at again for a while after each request too, on
    // one timer that a new request starts over, so that requests in a row leave one check due.
    void Place(const QRect& outer, bool sized) {
        outer_ = outer;
        sized_ = sized;
        Apply();
        step_ = 0;
        recheck_.start(kRecheckMs[0]);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == top_) {
            switch (e->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::WindowStateChange: ApplyIfFramed(); break;
            default: break;
            }
        }
        return false;
    }

private:
    // The times after a request at which the margins are looked at again.
    static constexpr int kRecheckMs[] = {50, 200, 600, 1500};

    void Recheck() {
        ApplyIfFramed();
        if (++step_ < std::size(kRecheckMs))
            recheck_.start(kRecheckMs[step_] - kRecheckMs[step_ - 1]);
    }

    void ApplyIfFramed() {
        if (top_ && FrameMargins(*top_) != applied_)
            Apply();
    }

    void Apply() {
        if (!top_ || top_->isMaximized() || top_->isMinimized() || top_->isFullScreen())
            return;
        const QMargins m = FrameMargins(*top_);
        applied_ = m;
        const int w = std::max(outer_.width() - m.left() - m.right(), 1);
        const int h = std::max(outer_.height() - m.top() - m.bottom(), 1);
        if (sized_ && top_->size() != QSize(w, h))
            top_->resize(w, h);
        // A top-level widget's position is that of its frame.
        if (top_->pos() != outer_.topLeft())
            top_->move(outer_.topLeft());
    }

    QPointer<QWidget> top_;
    QRect outer_;
    bool sized_ = true; // else only the place was asked for: the window keeps its own size
    QMargins applied_;
    QTimer recheck_;
    std::size_t step_ = 0;
};

} // namespace

void PlaceOuterRect(QWidget& top, const QRect& outer, bool sized) {
    auto* keeper = top.findChild<PlacementKeeper*>(QStringLiteral("qv_placement_keeper"),
                                                   Qt::FindDirectChildrenOnly);
    if (!keeper)
        keeper = new PlacementKeeper(top);
    keeper->Place(outer, sized);
}

} // namespace detail
