#pragma once
// The launcher's makers of the mapper's pair: the domain window and the range window linked
// to it.
#include "framework/launcher/WindowKinds.h"

MapperMakers MapperWindowMakers();
