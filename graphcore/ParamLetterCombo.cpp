#include "graphcore/ParamLetterCombo.h"

#include <string>

#include "platform/Controls.h"

void FillParamLetterCombo(TComboBox& combo, int index) {
    combo.ClearList();
    for (char letter = 'A'; letter <= 'W'; ++letter)
        combo.AddString(std::string(1, letter));
    combo.SetSelIndex(index);
}
