#pragma once
// The mapper pair of the xy-plane opened as a user opens it, for the live tests.
#include <optional>
#include <string>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

// "Fenster" > "Abbildungen" > "Ebene xy" from the launcher; once both windows show their first
// pictures (kept in domain and range), the domain window is clicked to the front.
inline live::UserScript& OpenMapperPair(live::UserScript& user, live::Pixels& domain,
                                        live::Pixels& range) {
    user.WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Abbildungen", "Ebene xy"})
        .Wait("the pair is shown", [] {
            return !live::WindowsCaptioned(kMapperDomain).empty() &&
                   !live::WindowsCaptioned(kMapperRange).empty();
        });
    // Shown, the pair draws its first pictures in a run of the domain window: the user clicks
    // once they are drawn, as the click is meant for the window at rest.
    WaitDrawn(user, kMapperDomain, domain);
    return WaitDrawn(user, kMapperRange, range)
        .Expect("click the domain window", [] { return ClickWindowCaptioned(kMapperDomain); })
        .WaitActive(kMapperDomain)
        .Settle();
}

// "Abbild" > "Neu ..." in the active domain window: a new map of the plane, U and V typed into
// its dialog, drawn once Return closes it.
inline live::UserScript& NewPlaneMap(live::UserScript& user, const std::string& u,
                                     const std::string& v) {
    return user.ChooseMenu({"Abbild", "Neu ..."})
        .Wait("the map's dialog is open", [] { return live::ActiveWindow().modal; })
        .Key('A', MK_CONTROL)
        .Type(u)
        .Key(VK_TAB)
        .Key('A', MK_CONTROL)
        .Type(v)
        .Key(VK_RETURN);
}
