#pragma once
// Numbers are written and read with the C locale whatever locale the process runs in (the
// toolkit sets the user's locale at start). CLocaleScope switches the calling thread to the
// C locale for its lifetime, so "%Lf" always writes a decimal point.
#include <locale.h>

class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_ = nullptr;
};
