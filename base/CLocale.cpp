/*
 * Switches the thread to one shared "C" locale, created at first use; if creation fails, the
 * locale stays as it was.
 */
#include "base/CLocale.h"

namespace {

locale_t CLocaleHandle() {
    static const locale_t handle = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return handle;
}

} // namespace

CLocaleScope::CLocaleScope() {
    if (locale_t c = CLocaleHandle())
        previous_ = uselocale(c);
}

CLocaleScope::~CLocaleScope() {
    if (previous_)
        uselocale(previous_);
}
