// Starts Quorvil: the launcher, with the window kinds the program has.
#include <cstdio>

#include "app/ProgramKinds.h"
#include "base/GlobalConstants.h"
#include "framework/launcher/Plot.h"

int main(int argc, char** argv) {
    if (!InitGlobalConstants()) {
        std::fprintf(stderr, "Quorvil: this processor does not compute in 80-bit extended "
                             "precision.\n");
        return 1;
    }
    return OwlMain(argc, argv, ProgramWindowKinds());
}
