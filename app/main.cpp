// Starts Quorvil: the launcher, with the window kinds the program has. A kind that is not given
// here is greyed in the launcher's menu; each window kind adds its maker to `kinds` when it
// exists.
#include <cstdio>

#include "base/GlobalConstants.h"
#include "framework/launcher/Plot.h"

int main(int argc, char** argv) {
    if (!InitGlobalConstants()) {
        std::fprintf(stderr, "Quorvil: this processor does not compute in 80-bit extended "
                             "precision.\n");
        return 1;
    }
    const WindowKinds kinds;
    return OwlMain(argc, argv, kinds);
}
