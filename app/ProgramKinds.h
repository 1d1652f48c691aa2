#pragma once
// The window kinds the program gives its launcher, with the registrations they need first.
#include "framework/launcher/WindowKinds.h"

// Registers the tool classes and linked-window makers, then returns a maker for every kind.
WindowKinds ProgramWindowKinds();
