/*
 * Holds the one shared maker, constructed empty on the first call, so it exists whenever it is
 * asked for.
 */
#include "tools/TraceTrajMaker.h"

TraceTrajMaker& TraceTrajDialogMaker() {
    static TraceTrajMaker maker;
    return maker;
}
