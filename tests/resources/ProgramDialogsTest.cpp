#include <gtest/gtest.h>

#include "platform/Resources.h"

namespace {

using K = ControlKind;

struct Control {
    int id;
    ControlKind kind;
    const char* text; // Windows-1252
    bool visible = true;
};

struct Template {
    const char* name;
    const char* caption; // Windows-1252
    int cx, cy;          // 0 where the size is ours to choose
    std::vector<Control> controls;
};

const Template kTemplates[] = {
    {"ONEINPUT",
     "",
     180,
     80,
     {{231, K::LText, ""},
      {211, K::Edit, ""},
      {1, K::DefPushButton, "OK"},
      {2, K::PushButton, "Abbruch"}}},
    {"TWOINPUT",
     "",
     190,
     75,
     {{231, K::LText, ""},
      {232, K::LText, ""},
      {211, K::Edit, ""},
      {212, K::Edit, ""},
      {1, K::DefPushButton, "OK"},
      {2, K::PushButton, "Abbruch"}}},
    {"ASKPW", "Kennworteingabe", 0, 0, {{211, K::Edit, ""}, {1, K::DefPushButton, "OK"}}},
    {"SETPW",
     "Kennwortschutz",
     156,
     152,
     {{211, K::Edit, ""},
      {212, K::Edit, ""},
      {271, K::AutoCheckBox, "Speichern/Umbenennen verhindern"},
      {272, K::AutoCheckBox, "Inventar sch\xFCtzen"},
      {273, K::AutoCheckBox, "Notizen sch\xFCtzen"},
      {274, K::AutoCheckBox, "Copyright anzeigen"},
      {213, K::Edit, ""},
      {214, K::Edit, ""},
      {215, K::Edit, ""},
      {216, K::Edit, ""},
      {1, K::DefPushButton, "Setzen"},
      {2, K::PushButton, "L\xF6schen"}}},
    {"PRNSPX0",
     "Druckbereich (cm)",
     100,
     79,
     {{213, K::Edit, ""},
      {214, K::Edit, ""},
      {211, K::Edit, "", false},
      {212, K::Edit, "", false},
      {251, K::AutoRadioButton, "", false},
      {252, K::AutoRadioButton, "", false},
      {271, K::AutoCheckBox, "Rahmen zeichnen", false},
      {272, K::AutoCheckBox, "Farbdrucker", false},
      {1, K::DefPushButton, "OK"},
      {2, K::PushButton, "Abbruch"}}},
    {"PRNSPX1",
     "Druckbereich (cm)",
     100,
     128,
     {{231, K::LText, "Breite"},
      {211, K::Edit, ""},
      {213, K::Edit, ""},
      {214, K::Edit, ""},
      {212, K::Edit, "", false},
      {251, K::AutoRadioButton, "", false},
      {252, K::AutoRadioButton, "", false},
      {271, K::AutoCheckBox, "Rahmen zeichnen"},
      {272, K::AutoCheckBox, "Farbdrucker"}}},
    {"PRNSPX2",
     "Druckbereich (cm)",
     100,
     128,
     {{251, K::AutoRadioButton, ""},
      {252, K::AutoRadioButton, ""},
      {231, K::LText, "Breite"},
      {232, K::LText, "Einheit x"},
      {211, K::Edit, ""},
      {212, K::Edit, ""},
      {213, K::Edit, ""},
      {214, K::Edit, ""},
      {271, K::AutoCheckBox, "Rahmen zeichnen"},
      {272, K::AutoCheckBox, "Farbdrucker"}}},
    {"DP", "Format", 0, 0, {{211, K::Edit, ""}}},
    {"FW", "Format", 0, 0, {{212, K::Edit, ""}}},
    {"FWDP", "Format", 0, 0, {{211, K::Edit, ""}, {212, K::Edit, ""}}},
    {"DPSN",
     "Format",
     0,
     0,
     {{211, K::Edit, ""}, {271, K::AutoCheckBox, "Wissensch. Schreibweise"}}},
    {"FWDPSN",
     "Format",
     0,
     0,
     {{211, K::Edit, ""},
      {212, K::Edit, ""},
      {271, K::AutoCheckBox, "Wissensch. Schreibweise"},
      {272, K::AutoCheckBox, "ersetzen E durch *10^"}}},
    {"FWDPTAB",
     "Format",
     0,
     0,
     {{211, K::Edit, ""},
      {212, K::Edit, ""},
      {251, K::AutoRadioButton, "Feldbreite"},
      {252, K::AutoRadioButton, "Tabulatoren"}}},
    {"RGB",
     "RGB Werte",
     0,
     0,
     {{211, K::Edit, ""},
      {212, K::Edit, ""},
      {213, K::Edit, ""},
      {91, K::PushButton, "Anwenden"},
      {2, K::PushButton, "Abbruch"}}},
    {"FNLIB",
     "Eigene Funktionen",
     0,
     0,
     {{31, K::LText, "Name"},
      {32, K::LText, "(1...8 Buchstaben)"},
      {211, K::Edit, ""},
      {251, K::AutoRadioButton, "Name(x) ="},
      {252, K::AutoRadioButton, "Name(x,y) ="},
      {212, K::Edit, ""},
      {213, K::Edit, ""},
      {91, K::DefPushButton, "Eingabe"},
      {293, K::ListBox, ""},
      {51, K::PushButton, "Bearbeiten"},
      {52, K::PushButton, "L\xF6schen"},
      {95, K::PushButton, "Kopieren"},
      {2, K::PushButton,
       "Schlie\xDF"
       "en"}}},
    {"SETGRID",
     "Gitter",
     0,
     0,
     {{271, K::AutoCheckBox, "Achsen"},
      {251, K::AutoRadioButton, "beide"},
      {252, K::AutoRadioButton, "x"},
      {253, K::AutoRadioButton, "y"},
      {254, K::AutoRadioButton, "Polar"},
      {272, K::AutoCheckBox, "Striche"},
      {273, K::AutoCheckBox, "Pfeile"},
      {274, K::AutoCheckBox, "Raster"},
      {275, K::AutoCheckBox, "Beschriftungen"},
      {211, K::Edit, ""},
      {212, K::Edit, ""},
      {213, K::Edit, ""},
      {214, K::Edit, ""},
      {215, K::Edit, ""},
      {216, K::Edit, ""},
      {217, K::Edit, ""},
      {218, K::Edit, ""},
      {276, K::AutoCheckBox, ""},
      {277, K::AutoCheckBox, ""},
      {278, K::AutoCheckBox, ""},
      {279, K::AutoCheckBox, ""},
      {255, K::AutoRadioButton, "Achsen"},
      {256, K::AutoRadioButton, "Rahmen"},
      {280, K::AutoCheckBox, "Polarsektoren"},
      {281, K::AutoCheckBox, "rechteckig"},
      {282, K::AutoCheckBox, "I"},
      {283, K::AutoCheckBox, "II"},
      {284, K::AutoCheckBox, "III"},
      {285, K::AutoCheckBox, "IV"},
      {286, K::AutoCheckBox, "Punkte"},
      {91, K::PushButton, "Anwenden"},
      {2, K::PushButton,
       "Schlie\xDF"
       "en"}}},
    {"VIEWALL",
     "Ansicht",
     0,
     0,
     {{211, K::Edit, "", true},
      {212, K::Edit, "", true},
      {213, K::Edit, "", true},
      {214, K::Edit, "", true},
      {252, K::AutoRadioButton, "Ausschnitt festlegen", true},
      {251, K::AutoRadioButton, "Zentrum festlegen", true},
      {215, K::Edit, "", true},
      {216, K::Edit, "", true},
      {217, K::Edit, "", true},
      {1, K::DefPushButton, "Anwenden"},
      {2, K::PushButton,
       "Schlie\xDF"
       "en"}}},
    {"VIEWCEN",
     "Zentrum/Breite",
     0,
     0,
     {{211, K::Edit, "", false},
      {212, K::Edit, "", false},
      {213, K::Edit, "", false},
      {214, K::Edit, "", false},
      {252, K::AutoRadioButton, "Ausschnitt festlegen", false},
      {251, K::AutoRadioButton, "Zentrum festlegen", false},
      {215, K::Edit, "", true},
      {216, K::Edit, "", true},
      {217, K::Edit, "", true},
      {1, K::DefPushButton, "Anwenden"},
      {2, K::PushButton,
       "Schlie\xDF"
       "en"}}},
    {"VIEWCOR",
     "Ausschnitt festlegen",
     0,
     0,
     {{211, K::Edit, "", true},
      {212, K::Edit, "", true},
      {213, K::Edit, "", true},
      {214, K::Edit, "", true},
      {252, K::AutoRadioButton, "Ausschnitt festlegen", true},
      {251, K::AutoRadioButton, "Zentrum festlegen", false},
      {215, K::Edit, "", false},
      {216, K::Edit, "", false},
      {217, K::Edit, "", false},
      {1, K::DefPushButton, "Anwenden"},
      {2, K::PushButton,
       "Schlie\xDF"
       "en"}}},
    {"AXVBLS",
     "Beschriftungen der Achsen",
     0,
     0,
     {{211, K::Edit, ""}, {212, K::Edit, ""}, {213, K::Edit, ""}}},
    {"TABLELOHI",
     "Tabellenparameter",
     0,
     0,
     {{211, K::Edit, ""}, {212, K::Edit, ""}, {213, K::Edit, ""}}},
    {"CALIB",
     "Schieberegler Abstufung",
     0,
     0,
     {{211, K::Edit, ""},
      {212, K::Edit, ""},
      {30, K::LText, "Kleine Schritte"},
      {33, K::LText, "Mittlere Schritte"}}},
    {"MERID", "Meridian", 0, 0, {{211, K::Edit, ""}, {212, K::Edit, ""}}},
    {"AXLEN",
     "L\xE4nge der Achsen",
     0,
     0,
     {{211, K::Edit, ""},
      {216, K::Edit, ""},
      {1, K::DefPushButton, "Festlegen"},
      {2, K::PushButton, "Aufheben"}}},
    {"AUTOBOXA",
     "Ma\xDF"
     "e der Box",
     0,
     0,
     {{216, K::Edit, ""},
      {272, K::AutoCheckBox, "Feste Position"},
      {271, K::AutoCheckBox, "Extreme abdecken"}}},
    {"AUTOBOXB",
     "Ma\xDF"
     "e der Box",
     0,
     0,
     {{216, K::Edit, ""},
      {272, K::AutoCheckBox, "Sperre Position"},
      {271, K::AutoCheckBox, "Bahn -> Ablage"}}},
    {"AUTOBOXC",
     "Ma\xDF"
     "e der Box",
     0,
     0,
     {{216, K::Edit, ""}, {272, K::AutoCheckBox, "Sperre Position"}, {271, K::AutoCheckBox, ""}}},
};

} // namespace

TEST(ProgramDialogs, TemplatesHaveTheirCaptionsAndControls) {
    for (const Template& t : kTemplates) {
        SCOPED_TRACE(t.name);
        const DialogTemplate* d = FindDialogTemplate(t.name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->caption, t.caption);
        if (t.cx != 0) {
            EXPECT_EQ(d->cx, t.cx);
            EXPECT_EQ(d->cy, t.cy);
        }
        for (const Control& c : t.controls) {
            const ControlTemplate* ct = d->FindControl(c.id);
            ASSERT_NE(ct, nullptr) << "control " << c.id;
            EXPECT_EQ(ct->kind, c.kind) << "control " << c.id;
            EXPECT_EQ(ct->text, c.text) << "control " << c.id;
            EXPECT_EQ((ct->style & WS_VISIBLE) != 0, c.visible) << "control " << c.id;
        }
    }
}

TEST(ProgramDialogs, PasswordFieldsAreMasked) {
    for (auto [name, id] : {std::pair{"ASKPW", 211}, {"SETPW", 211}, {"SETPW", 212}}) {
        const ControlTemplate* c = FindDialogTemplate(name)->FindControl(id);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->style & ES_PASSWORD) << name << " " << id;
    }
    EXPECT_FALSE(FindDialogTemplate("SETPW")->FindControl(213)->style & ES_PASSWORD);
}

// Enter must not apply the grid dialog, and the RGB dialog has no OK button.
TEST(ProgramDialogs, ModelessDialogsWithoutDefaultButton) {
    for (const char* name : {"SETGRID", "RGB"}) {
        const DialogTemplate* d = FindDialogTemplate(name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->FindControl(1), nullptr) << name;
        for (const ControlTemplate& c : d->controls)
            EXPECT_NE(c.kind, ControlKind::DefPushButton) << name;
    }
}
