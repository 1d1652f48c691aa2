#pragma once
// The view commands of the 3-D window's "Ansicht" menu and the switches beside them: fast and
// slow drawing, the toggles of axes, labels and box, the box pen widths, fixed axis lengths,
// fitting the window and the photo count of the trip around the z-axis.

// Registers the commands' handlers.
void RegisterViewCommands3D();

// Registers the launchers of the start-value dialogs "DGL Kurve ..." and "Folgen ..."
// (StartValueLaunchers3D.cpp).
void RegisterStartValueLaunchers3D();
