/*
 * Refills a combo box with the parameter letters in ascending order, so item 0 is
 * kFirstParamLetter.
 */
#include "graphcore/ParamLetterCombo.h"

#include <string>

#include "formula/VarTable.h"
#include "platform/Controls.h"

void FillParamLetterCombo(TComboBox& combo, int index) {
    combo.ClearList();
    for (char letter = kFirstParamLetter; letter <= kLastParamLetter; ++letter)
        combo.AddString(std::string(1, letter));
    combo.SetSelIndex(index);
}
