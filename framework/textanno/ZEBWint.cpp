#include "framework/textanno/ZEBWint.h"

TZEBWint::TZEBWint(TWindow* parent, const char* title) : TGridWin(parent, title) {}

TZEBWint::~TZEBWint() = default;
