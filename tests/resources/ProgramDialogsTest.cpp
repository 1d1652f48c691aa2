/*
 * Compares compiled dialog templates with a hand-written table of what they must hold: the
 * caption, the size where it is fixed, and the id, kind, text and visibility of listed controls.
 * The first test walks the table, looks each template up by name and its controls by id, so the
 * order of controls in a template is free and extra ones go unnoticed. The other two tests cover
 * what a table row can't express: the password style of edit fields, and dialogs that must have no
 * default button. All of them read the static templates; none opens a window.
 */
#include <gtest/gtest.h>

#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

using K = ControlKind;

// What one control of a template must look like. The rows below fill it by position, so the order
// of these fields is part of the table's format and a new field belongs at the end with a default.
struct Control {
    int id;
    ControlKind kind;
    // Compared even when empty: "" demands a control without text, it doesn't mean that the text
    // is ignored.
    const char* text; // Windows-1252
    // Expected state of the WS_VISIBLE bit. A row with false still demands that the control
    // exists, as for kIde1 of PRNSPX0, which is hidden there but shown in PRNSPX1.
    bool visible = true;
};

// One dialog to check. A name that FindDialogTemplate doesn't know ends the test.
struct Template {
    const char* name;
    const char* caption; // Windows-1252
    // cx alone decides whether the size is compared: with cx 0 neither value is looked at, so a
    // row gives both or none.
    int cx, cy;          // 0 where the size is ours to choose
    // The controls that must be there, not a full list; a control that the template has beyond
    // these raises no failure.
    std::vector<Control> controls;
};

// Ids 1 and 2 are IDOK and IDCANCEL of Windows. VIEWALL, VIEWCEN and VIEWCOR list the same eleven
// ids and differ in which of them are visible, so an id added to one row probably concerns the
// other two. Literals such as "Schlie\xDF" "en" are split because a hex escape takes in all hex
// digits that follow: unsplit, the "e" would join it as \xDFe, which doesn't fit a char.
// "sch\xFCtzen" needs no split, since "t" is no hex digit.
const Template kTemplates[] = {
    {"ONEINPUT",
     "",
     180,
     80,
     {{kIdt1, K::LText, ""},
      {kIde1, K::Edit, ""},
      {1, K::DefPushButton, "OK"},
      {2, K::PushButton, "Abbruch"}}},
    {"TWOINPUT",
     "",
     190,
     75,
     {{kIdt1, K::LText, ""},
      {kIdt2, K::LText, ""},
      {kIde1, K::Edit, ""},
      {kIde2, K::Edit, ""},
      {1, K::DefPushButton, "OK"},
      {2, K::PushButton, "Abbruch"}}},
    {"ASKPW", "Kennworteingabe", 0, 0, {{kIde1, K::Edit, ""}, {1, K::DefPushButton, "OK"}}},
    {"SETPW",
     "Kennwortschutz",
     156,
     152,
     {{kIde1, K::Edit, ""},
      {kIde2, K::Edit, ""},
      {kIdx1, K::AutoCheckBox, "Speichern/Umbenennen verhindern"},
      {kIdx2, K::AutoCheckBox, "Inventar sch\xFCtzen"},
      {kIdx3, K::AutoCheckBox, "Notizen sch\xFCtzen"},
      {kIdx4, K::AutoCheckBox, "Copyright anzeigen"},
      {kIde3, K::Edit, ""},
      {kIde4, K::Edit, ""},
      {kIde5, K::Edit, ""},
      {kIde6, K::Edit, ""},
      {1, K::DefPushButton, "Setzen"},
      {2, K::PushButton, "L\xF6schen"}}},
    {"PRNSPX0",
     "Druckbereich (cm)",
     100,
     79,
     {{kIde3, K::Edit, ""},
      {kIde4, K::Edit, ""},
      {kIde1, K::Edit, "", false},
      {kIde2, K::Edit, "", false},
      {kIdr1, K::AutoRadioButton, "", false},
      {kIdr2, K::AutoRadioButton, "", false},
      {kIdx1, K::AutoCheckBox, "Rahmen zeichnen", false},
      {kIdx2, K::AutoCheckBox, "Farbdrucker", false},
      {1, K::DefPushButton, "OK"},
      {2, K::PushButton, "Abbruch"}}},
    {"PRNSPX1",
     "Druckbereich (cm)",
     100,
     128,
     {{kIdt1, K::LText, "Breite"},
      {kIde1, K::Edit, ""},
      {kIde3, K::Edit, ""},
      {kIde4, K::Edit, ""},
      {kIde2, K::Edit, "", false},
      {kIdr1, K::AutoRadioButton, "", false},
      {kIdr2, K::AutoRadioButton, "", false},
      {kIdx1, K::AutoCheckBox, "Rahmen zeichnen"},
      {kIdx2, K::AutoCheckBox, "Farbdrucker"}}},
    {"PRNSPX2",
     "Druckbereich (cm)",
     100,
     128,
     {{kIdr1, K::AutoRadioButton, ""},
      {kIdr2, K::AutoRadioButton, ""},
      {kIdt1, K::LText, "Breite"},
      {kIdt2, K::LText, "Einheit x"},
      {kIde1, K::Edit, ""},
      {kIde2, K::Edit, ""},
      {kIde3, K::Edit, ""},
      {kIde4, K::Edit, ""},
      {kIdx1, K::AutoCheckBox, "Rahmen zeichnen"},
      {kIdx2, K::AutoCheckBox, "Farbdrucker"}}},
    {"DP", "Format", 0, 0, {{kIde1, K::Edit, ""}}},
    {"FW", "Format", 0, 0, {{kIde2, K::Edit, ""}}},
    {"FWDP", "Format", 0, 0, {{kIde1, K::Edit, ""}, {kIde2, K::Edit, ""}}},
    {"DPSN",
     "Format",
     0,
     0,
     {{kIde1, K::Edit, ""}, {kIdx1, K::AutoCheckBox, "Wissensch. Schreibweise"}}},
    {"FWDPSN",
     "Format",
     0,
     0,
     {{kIde1, K::Edit, ""},
      {kIde2, K::Edit, ""},
      {kIdx1, K::AutoCheckBox, "Wissensch. Schreibweise"},
      {kIdx2, K::AutoCheckBox, "ersetzen E durch *10^"}}},
    {"FWDPTAB",
     "Format",
     0,
     0,
     {{kIde1, K::Edit, ""},
      {kIde2, K::Edit, ""},
      {kIdr1, K::AutoRadioButton, "Feldbreite"},
      {kIdr2, K::AutoRadioButton, "Tabulatoren"}}},
    {"RGB",
     "RGB Werte",
     0,
     0,
     {{kIde1, K::Edit, ""},
      {kIde2, K::Edit, ""},
      {kIde3, K::Edit, ""},
      {kIdbApply, K::PushButton, "Anwenden"},
      {2, K::PushButton, "Abbruch"}}},
    {"FNLIB",
     "Eigene Funktionen",
     0,
     0,
     {{kIdtName, K::LText, "Name"},
      {kIdtNamehint, K::LText, "(1...8 Buchstaben)"},
      {kIde1, K::Edit, ""},
      {kIdr1, K::AutoRadioButton, "Name(x) ="},
      {kIdr2, K::AutoRadioButton, "Name(x,y) ="},
      {kIde2, K::Edit, ""},
      {kIde3, K::Edit, ""},
      {kIdbApply, K::DefPushButton, "Eingabe"},
      {kIdlFunctions, K::ListBox, ""},
      {kIdbEdit, K::PushButton, "Bearbeiten"},
      {kIdbDelete, K::PushButton, "L\xF6schen"},
      {kIdbCopy, K::PushButton, "Kopieren"},
      {2, K::PushButton,
       "Schlie\xDF"
       "en"}}},
    {"SETGRID",
     "Gitter",
     0,
     0,
     {{kIdx1, K::AutoCheckBox, "Achsen"},
      {kIdr1, K::AutoRadioButton, "beide"},
      {kIdr2, K::AutoRadioButton, "x"},
      {kIdr3, K::AutoRadioButton, "y"},
      {kIdr4, K::AutoRadioButton, "Polar"},
      {kIdx2, K::AutoCheckBox, "Striche"},
      {kIdx3, K::AutoCheckBox, "Pfeile"},
      {kIdx4, K::AutoCheckBox, "Raster"},
      {kIdx5, K::AutoCheckBox, "Beschriftungen"},
      {kIde1, K::Edit, ""},
      {kIde2, K::Edit, ""},
      {kIde3, K::Edit, ""},
      {kIde4, K::Edit, ""},
      {kIde5, K::Edit, ""},
      {kIde6, K::Edit, ""},
      {kIde7, K::Edit, ""},
      {kIde8, K::Edit, ""},
      {kIdx6, K::AutoCheckBox, ""},
      {kIdx7, K::AutoCheckBox, ""},
      {kIdx8, K::AutoCheckBox, ""},
      {kIdx9, K::AutoCheckBox, ""},
      {kIdr5, K::AutoRadioButton, "Achsen"},
      {kIdr6, K::AutoRadioButton, "Rahmen"},
      {kIdx10, K::AutoCheckBox, "Polarsektoren"},
      {kIdx11, K::AutoCheckBox, "rechteckig"},
      {kIdx12, K::AutoCheckBox, "I"},
      {kIdx13, K::AutoCheckBox, "II"},
      {kIdx14, K::AutoCheckBox, "III"},
      {kIdx15, K::AutoCheckBox, "IV"},
      {kIdx16, K::AutoCheckBox, "Punkte"},
      {kIdbApply, K::PushButton, "Anwenden"},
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
     {{kIde1, K::Edit, ""}, {kIde2, K::Edit, ""}, {kIde3, K::Edit, ""}}},
    {"TABLELOHI",
     "Tabellenparameter",
     0,
     0,
     {{kIde1, K::Edit, ""}, {kIde2, K::Edit, ""}, {kIde3, K::Edit, ""}}},
    {"CALIB",
     "Schieberegler Abstufung",
     0,
     0,
     {{kIde1, K::Edit, ""},
      {kIde2, K::Edit, ""},
      {kIdtSmallsteps, K::LText, "Kleine Schritte"},
      {kIdtMediumsteps, K::LText, "Mittlere Schritte"}}},
    {"MERID", "Meridian", 0, 0, {{kIde1, K::Edit, ""}, {kIde2, K::Edit, ""}}},
    {"AXLEN",
     "L\xE4nge der Achsen",
     0,
     0,
     {{kIde1, K::Edit, ""},
      {kIde6, K::Edit, ""},
      {1, K::DefPushButton, "Festlegen"},
      {2, K::PushButton, "Aufheben"}}},
    {"AUTOBOXA",
     "Ma\xDF"
     "e der Box",
     0,
     0,
     {{kIde6, K::Edit, ""},
      {kIdx2, K::AutoCheckBox, "Feste Position"},
      {kIdx1, K::AutoCheckBox, "Extreme abdecken"}}},
    {"AUTOBOXB",
     "Ma\xDF"
     "e der Box",
     0,
     0,
     {{kIde6, K::Edit, ""},
      {kIdx2, K::AutoCheckBox, "Sperre Position"},
      {kIdx1, K::AutoCheckBox, "Bahn -> Ablage"}}},
    {"AUTOBOXC",
     "Ma\xDF"
     "e der Box",
     0,
     0,
     {{kIde6, K::Edit, ""},
      {kIdx2, K::AutoCheckBox, "Sperre Position"},
      {kIdx1, K::AutoCheckBox, ""}}},
};

} // namespace

// The two ASSERTs guard pointers that the next lines dereference, so a missing template or control
// ends the whole test and the rows after it stay unchecked. Wrong captions, sizes, kinds, texts
// and visibility are EXPECTs and are gathered over the whole table in one run.
TEST(ProgramDialogs, TemplatesHaveTheirCaptionsAndControls) {
    for (const Template& t : kTemplates) {
        // Adds the template's name to failures of this round; the caption and size checks don't
        // print it themselves.
        SCOPED_TRACE(t.name);
        const DialogTemplate* d = FindDialogTemplate(t.name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->caption, t.caption);
        // For example SETPW must measure 156 by 152, while ASKPW has 0 and may have any size.
        if (t.cx != 0) {
            EXPECT_EQ(d->cx, t.cx);
            EXPECT_EQ(d->cy, t.cy);
        }
        for (const Control& c : t.controls) {
            // Found by id and not by position, so the rows needn't follow the template's tab
            // order.
            const ControlTemplate* ct = d->FindControl(c.id);
            ASSERT_NE(ct, nullptr) << "control " << c.id;
            EXPECT_EQ(ct->kind, c.kind) << "control " << c.id;
            EXPECT_EQ(ct->text, c.text) << "control " << c.id;
            // Masks the one bit, since the other style bits differ from control to control. It is
            // compared both ways: a control that should be hidden but is shown fails just like the
            // reverse.
            EXPECT_EQ((ct->style & WS_VISIBLE) != 0, c.visible) << "control " << c.id;
        }
    }
}

// Checks the ES_PASSWORD bit, which the table above has no column for, so a field that lost its
// masking would still pass there.
TEST(ProgramDialogs, PasswordFieldsAreMasked) {
    // The first pair is spelled out because the list's element type is deduced from it; bare
    // braces give nothing to deduce from. The later ones then convert to the same pair of const
    // char* and int.
    for (auto [name, id] : {std::pair{"ASKPW", 211}, {"SETPW", 211}, {"SETPW", 212}}) {
        const ControlTemplate* c = FindDialogTemplate(name)->FindControl(id);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->style & ES_PASSWORD) << name << " " << id;
    }
    // The counter-case: an edit field of the same dialog that must show what is typed. Without it
    // the test would also pass if ES_PASSWORD were set on all edit fields.
    EXPECT_FALSE(FindDialogTemplate("SETPW")->FindControl(kIde3)->style & ES_PASSWORD);
}

// Enter must not apply the grid dialog, and the RGB dialog has no OK button.
TEST(ProgramDialogs, ModelessDialogsWithoutDefaultButton) {
    // Both conditions are needed. Id 1 is what Windows reports for Enter when there is no default
    // button, and a default button may carry another id: FNLIB in the table above has its
    // DefPushButton under kIdbApply, which a search for id 1 would miss.
    for (const char* name : {"SETGRID", "RGB"}) {
        const DialogTemplate* d = FindDialogTemplate(name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->FindControl(1), nullptr) << name;
        // Goes through the template's own controls, not the table's, so a default button that no
        // row lists is found too.
        for (const ControlTemplate& c : d->controls)
            EXPECT_NE(c.kind, ControlKind::DefPushButton) << name;
    }
}
