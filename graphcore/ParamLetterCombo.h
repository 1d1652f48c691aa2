#pragma once
// The combo box from which a parameter letter is chosen.
class TComboBox;

// Empties the box, offers the parameters A to W as one-letter items and selects the item of
// the index.
void FillParamLetterCombo(TComboBox& combo, int index);
