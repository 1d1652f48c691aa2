#pragma once
// The 3-D window's command "Stereogramm (RDS) ...": the stereogram dialog, made on first use.

// Registers its handler with the window's command table (Commands3D.h).
void RegisterStereogramCommands();
