#include "platform/detail/WindowImpl.h"

namespace detail {

QWidget* MakeControlWidget(WindowImpl& impl, QWidget* parent) { return new SurfaceWidget(&impl, parent); }

}  // namespace detail
