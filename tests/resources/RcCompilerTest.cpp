/*
 * Tests the resource compiler in process, through CompileResourceScripts and EmitResourceCpp, and
 * as the program qv_rcgen, started through a shell. Input comes from the test data folder or is
 * written by WriteScript into a temporary folder, where scripts find their headers and text files
 * by bare name. Good scripts are compared with the resulting model or the generated C++; bad ones
 * must raise an RcError with the right file, line and message. The program tests look at exit
 * status, printed output and the files left behind, because that is what a build sees.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <unistd.h>

#include "resources/compiler/Emitter.h"
#include "resources/compiler/Parser.h"

namespace fs = std::filesystem;

namespace {

// The folder is passed in by the build as a string macro.
const std::string kData = QV_TEST_DATA;

// Writes a script into a fresh temporary folder and returns its path.
std::string WriteScript(const std::string& name, const std::string& text) {
    // The process id keeps test processes that run at the same time out of each other's files.
    // Within one process the folder is the same for all calls, which lets a script written by one
    // call include a header written by another.
    const fs::path dir = fs::temp_directory_path() / ("qv_rc_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path p = dir / name;
    // Binary mode keeps line ends and byte order marks as given. An existing file of that name is
    // replaced, which the loops below rely on, and the temporary stream closes at the end of the
    // statement, so the file is complete when its path is returned.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
}

struct CompilerRun {
    // The status as pclose gives it, not the bare exit code, so compare it with 0 and nothing
    // else. It is -1 if the program couldn't be started.
    int status = 0;
    std::string output; // standard output and error
};

// Runs qv_rcgen with the arguments as the build does.
CompilerRun RunCompiler(const std::string& arguments) {
    // popen hands over standard output alone; without the redirection, messages written to
    // standard error would be missing from the output.
    const std::string command = std::string(QV_RCGEN) + " " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    CompilerRun run;
    if (!pipe)
        return {-1, "cannot run " + command};
    char buf[256];
    // fgets returns at most 255 characters here. A longer line arrives in pieces, which the
    // appending joins again. Reading to the end before closing also keeps the program from writing
    // into a closed pipe.
    while (std::fgets(buf, sizeof buf, pipe.get()))
        run.output += buf;
    // release() takes the pipe from the unique_ptr, whose deleter would otherwise close it a
    // second time. The deleter remains for the case that appending to the output throws.
    run.status = pclose(pipe.release());
    return run;
}

// Returns a reference into the model, so the model must be a named variable that outlives it. An
// unknown name throws, which GoogleTest reports as a failure of the calling test.
const RcDialog& Dialog(const RcModel& m, const std::string& name) {
    for (const RcDialog& d : m.dialogs)
        if (d.name == name)
            return d;
    throw std::runtime_error("no dialog " + name);
}

} // namespace

// One script with a sample of the syntax, checked part by part: strings, dialog, menu,
// accelerators, raw data. The sizes are asserted before elements are read by index.
TEST(RcCompiler, ReadsEveryStatement) {
    const RcModel m = CompileResourceScripts({kData + "/all-syntax.rc"});

    ASSERT_EQ(m.strings.size(), 3u);
    EXPECT_EQ(m.strings.at(1).text, "Gr\xFC\xDF"
                                    "e");
    EXPECT_EQ(m.strings.at(2).text, "a\tb und \"c\"");
    // The euro sign is U+20AC in Unicode but 0x80 in Windows-1252, so cutting a code point down to
    // its low byte would give 0xAC and fail here.
    EXPECT_EQ(m.strings.at(3).text, "\x80 \\ \x80");

    const RcDialog& d = Dialog(m, "SAMPLE");
    EXPECT_EQ(d.caption, "\xDC"
                         "berschrift");
    EXPECT_EQ((std::array{d.x, d.y, d.cx, d.cy}), (std::array{10, 20, 120, 60}));
    // Compared as a whole: a surplus bit fails just like a missing one.
    EXPECT_EQ(d.style, DS_MODALFRAME | WS_POPUP | WS_SYSMENU | WS_CAPTION | DS_SETFONT);
    EXPECT_EQ(d.fontName, "DejaVu Sans");
    EXPECT_EQ(d.fontSize, 8);
    // As many as the rows of the list below, which is indexed with the same i.
    ASSERT_EQ(d.controls.size(), 9u);
    struct Expect {
        ControlKind kind;
        const char* className;
        int id;
        std::uint32_t style;
    };
    // In the order of the script. The class doesn't settle the kind: "Static" appears as LText,
    // Custom and Icon. The styles are the full result, including bits such as WS_CHILD that all
    // nine share.
    const Expect expected[] = {
        {ControlKind::LText, "Static", -1, WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP},
        {ControlKind::Edit, "Edit", 211, WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL},
        {ControlKind::AutoCheckBox, "Button", 271,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
        {ControlKind::AutoRadioButton, "Button", 88,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON},
        {ControlKind::Custom, "Static", 300, WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ},
        {ControlKind::Custom, "MyGraph", 301, WS_CHILD | WS_VISIBLE},
        {ControlKind::Icon, "Static", 302, WS_CHILD | WS_VISIBLE | SS_ICON},
        {ControlKind::ComboBox, "ComboBox", 303,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL},
        {ControlKind::ScrollBar, "ScrollBar", 304, WS_CHILD | WS_VISIBLE | SBS_HORZ},
    };
    for (std::size_t i = 0; i < d.controls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.controls[i].kind, expected[i].kind);
        EXPECT_EQ(d.controls[i].className, expected[i].className);
        EXPECT_EQ(d.controls[i].id, expected[i].id);
        EXPECT_EQ(d.controls[i].style, expected[i].style);
    }
    // Index 5 is the "MyGraph" control and index 2 the check box of the list above.
    EXPECT_EQ(d.controls[5].exStyle, WS_EX_CLIENTEDGE);
    EXPECT_EQ(d.controls[2].text, "&Gitter");

    ASSERT_EQ(m.menus.size(), 1u);
    const auto& bar = m.menus[0].items;
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].kind, MenuItem::Kind::Popup);
    ASSERT_EQ(bar[0].items.size(), 3u);
    EXPECT_EQ(bar[0].items[0].text, "&Neu\tStrg+N");
    EXPECT_TRUE(bar[0].items[0].checked && bar[0].items[0].grayed);
    EXPECT_EQ(bar[0].items[1].kind, MenuItem::Kind::Separator);
    EXPECT_TRUE(bar[0].items[2].menuBreak);
    // at() throws if the nested popup came out empty, where [] would read past the end.
    EXPECT_TRUE(bar[0].items[2].items.at(0).inactive);
    EXPECT_TRUE(bar[1].help);
    EXPECT_EQ(bar[1].id, 354);

    ASSERT_EQ(m.accelerators.size(), 1u);
    const auto& a = m.accelerators[0].entries;
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0].key, 'N');
    EXPECT_EQ(a[0].modifiers, kAccelControl);
    EXPECT_EQ(a[1].key, 'N'); // letters of virtual keys are upper case
    EXPECT_EQ(a[1].modifiers, kAccelControl | kAccelShift);
    EXPECT_TRUE(a[1].noInvert);
    // "^" stands for the Ctrl character of a letter: 'C' is 0x43, less 0x40 gives 3.
    EXPECT_EQ(a[2].key, 3); // "^C"
    EXPECT_FALSE(a[2].virtKey);
    EXPECT_EQ(a[3].key, 'a');
    EXPECT_EQ(a[3].modifiers, kAccelAlt);
    EXPECT_EQ(a[4].key, 0x70);
    EXPECT_TRUE(a[4].virtKey);
    // Given as a number, like the key before it; virtKey tells whether such a number is a key code
    // or, as here, a character code.
    EXPECT_EQ(a[5].key, 0x41);
    EXPECT_FALSE(a[5].virtKey);

    ASSERT_EQ(m.raws.size(), 2u);
    // The length is needed because of the zero byte: built from the literal alone, the string
    // would end after "A".
    EXPECT_EQ(m.raws[0].bytes, std::string("A\0B\xFF", 4));
    EXPECT_EQ(m.raws[1].bytes, "Zeile eins: \xE4\xF6\xFC\r\nZeile zwei\r\n???\r\n");
}

TEST(RcCompiler, EmitsCompilableTables) {
    const std::string cpp = EmitResourceCpp(CompileResourceScripts({kData + "/all-syntax.rc"}));
    // Bytes above ASCII are written as octal escapes: \374 is 3*64 + 7*8 + 4 = 252 = 0xFC. An
    // octal escape ends after three digits, so the "e" behind \337 isn't drawn into it as it would
    // be with hex.
    EXPECT_NE(cpp.find("{1, \"Gr\\374\\337e\"sv}"), std::string::npos);
    // The sv suffix keeps the length, so the data goes on behind \000.
    EXPECT_NE(cpp.find("\"A\\000B\\377\"sv"), std::string::npos);
    EXPECT_NE(cpp.find("std::span<const DialogTemplate> AllDialogTemplates()"), std::string::npos);
}

// Each malformed script fails at the line given, with a message that says what is wrong.
TEST(RcCompiler, RejectsMalformedScriptsWithTheirLine) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    // Lines count from 1 and are where the reader notices the error. A missing END is reported
    // behind the last line, a missing comma at the BEGIN found in its place, but an unterminated
    // comment where it opens. The bytes E2 88 9A are the UTF-8 form of U+221A; C3 alone is the
    // start of a sequence that never ends.
    const Case cases[] = {
        {"STRINGTABLE\nBEGIN\n 1, \"a\"\n 1, \"b\"\nEND\n", 4, "string 1 already defined"},
        {"STRINGTABLE\nBEGIN\n 1 \"open\nEND\n", 3, "unterminated string"},
        {"STRINGTABLE\nBEGIN\n 70000, \"x\"\nEND\n", 3, "out of range"},
        {"STRINGTABLE\nBEGIN\n 5, \"\xE2\x88\x9A\"\nEND\n", 3, "U+221A has no Windows-1252"},
        {"STRINGTABLE\nBEGIN\n 5, \"\xC3\"\nEND\n", 3, "malformed UTF-8"},
        {"STRINGTABLE\nBEGIN\n 5, \"a\\q\"\nEND\n", 3, "unknown escape"},
        {"STRINGTABLE\nBEGIN\n UNKNOWN_ID, \"x\"\nEND\n", 3, "unknown name 'UNKNOWN_ID'"},
        {"D DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 0, 0, 5, 5\n", 4, "missing END"},
        {"D DIALOG 0, 0, 10, 10\nBEGIN\n  FOO \"a\", 1, 0, 0, 5, 5\nEND\n", 3,
         "unknown control 'FOO'"},
        {"D DIALOG 0, 0, 10\nBEGIN\nEND\n", 2, "expected ','"},
        {"D DIALOG 0, 0, 10, 10\nBEGIN\n EDITTEXT 1, 0, 0, -5, 5\nEND\n", 3, "negative"},
        {"D DIALOG 0, 0, 10, 10\nBEGIN\nEND\n\nd DIALOG 0, 0, 10, 10\nBEGIN\nEND\n", 5,
         "dialog 'd' already defined at"},
        {"D DIALOG 0, 0, 10, 10\nFONT 8\nBEGIN\nEND\n", 3, "expected ','"},
        {"M MENU\nBEGIN\n MENUITEM \"a\", 1, BOLD\nEND\n", 3, "expected a menu option"},
        {"M MENU\nBEGIN\n ITEM \"a\", 1\nEND\n", 3, "expected MENUITEM, POPUP or END"},
        {"A ACCELERATORS\nBEGIN\n \"ab\", 1\nEND\n", 3, "one character"},
        {"A ACCELERATORS\nBEGIN\n \"a\", 1, CONTROL\nEND\n", 3, "need VIRTKEY"},
        {"A ACCELERATORS\nBEGIN\n \"^a\", 1, VIRTKEY\nEND\n", 3, "cannot be VIRTKEY"},
        {"R RCDATA \"no-such-file.bin\"\n", 1, "cannot open"},
        {"R BITMAP \"x.bmp\"\n", 1, "unsupported resource type 'BITMAP'"},
        {"#include \"missing.h\"\n", 1, "cannot open"},
        {"\n#if 1\n", 2, "unsupported preprocessor directive"},
        {"#define F(x) x\n", 1, "arguments"},
        {"#ifdef X\nSTRINGTABLE\n", 3, "missing #endif"},
        {"/* open\n\n", 1, "unterminated comment"},
        {"STRINGTABLE\nBEGIN\n 0x1G, \"a\"\nEND\n", 3, "malformed number"},
        {"\n\n  ,\n", 3, "expected a resource name"},
    };
    for (const Case& c : cases) {
        const std::string path = WriteScript("bad.rc", c.script);
        SCOPED_TRACE(c.script);
        try {
            CompileResourceScripts({path});
            // Not FAIL(), which would leave the test and skip the remaining cases.
            ADD_FAILURE() << "accepted";
        } catch (const RcError& e) {
            const std::string what = e.what();
            EXPECT_EQ(e.pos().line, c.line) << what;
            // rfind from position 0 can match nowhere but at the start, so the message has to
            // begin with path and line.
            EXPECT_EQ(what.rfind(path + ":" + std::to_string(c.line) + ": error: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

// Both the script and the text file it names start with the mark EF BB BF. It must neither disturb
// the first statement nor end up in the resource's bytes.
TEST(RcCompiler, SkipsByteOrderMarks) {
    WriteScript("bom.txt", "\xEF\xBB\xBFHilfe\n???");
    const std::string script = WriteScript(
        "bom.rc", "\xEF\xBB\xBFSTRINGTABLE\nBEGIN\n 1, \"\xC3\xA4\"\nEND\nH TEXT \"bom.txt\"\n");
    const RcModel m = CompileResourceScripts({script});
    EXPECT_EQ(m.strings.at(1).text, "\xE4");
    // Line ends become \r\n, but a last line without one doesn't get one.
    EXPECT_EQ(m.raws.at(0).bytes, "Hilfe\r\n???");
}

TEST(RcCompiler, ErrorInHeaderNamesTheHeader) {
    const std::string header = WriteScript("bad.h", "#define A 1\n#define\n");
    const std::string script = WriteScript("uses-header.rc", "#include \"bad.h\"\n");
    try {
        CompileResourceScripts({script});
        FAIL() << "accepted";
    } catch (const RcError& e) {
        // Equal to the path WriteScript returned, so the include was resolved in the script's own
        // folder.
        EXPECT_EQ(e.pos().file, header);
        EXPECT_EQ(e.pos().line, 2);
    }
}

// The script itself is correct; the third line of the text file holds U+221A, which Windows-1252
// lacks. The position must be the one in the text file, not that of the TEXT statement.
TEST(RcCompiler, BadTextResourceNamesItsFileAndLine) {
    WriteScript("bad.txt", "gut\nauch gut\n\xE2\x88\x9A schlecht\n");
    const std::string script = WriteScript("text.rc", "H TEXT \"bad.txt\"\n");
    try {
        CompileResourceScripts({script});
        FAIL() << "accepted";
    } catch (const RcError& e) {
        EXPECT_NE(std::string(e.what()).find("bad.txt:3: error:"), std::string::npos) << e.what();
    }
}

// The build runs the compiler as a program: a bad script must make it fail and write nothing.
TEST(RcCompiler, ProgramFailsTheBuildOnABadScript) {
    // WriteScript serves here to get a path in the temporary folder. The file is removed again, so
    // that finding it at the end would prove that the program wrote it.
    const std::string out = WriteScript("out.cpp", "");
    fs::remove(out);
    const CompilerRun run = RunCompiler("-o " + out + " " + kData + "/bad-missing-comma.rc");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("bad-missing-comma.rc:5: error: expected ','"), std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(out));
}

// A number defined by name in a header reaches C++ through the generated header, renumbered
// when its definition changes; definitions that are no integer of numbers and ids stay out.
TEST(RcCompiler, ProgramWritesTheIdsOfTheHeaders) {
    struct Case {
        const char* definition;
        int value;
    };
    // Both rounds use the same file names, so the second one replaces the first one's header and
    // must bring out the new number.
    for (const Case& c : {Case{"57", 57}, Case{"(40 + 2)", 42}}) {
        SCOPED_TRACE(c.definition);
        // The second id builds on the first: 57 gives 58, and (40 + 2) gives 42 and 43. The three
        // QV_ definitions, a style expression, a string and an empty one, must not become
        // constants.
        WriteScript("named.h", std::string("#define CM_SAVE_AS ") + c.definition +
                                   "\n#define IDE_FIRST_FIELD (CM_SAVE_AS + 1)\n"
                                   "#define QV_STYLE WS_POPUP | WS_CAPTION\n"
                                   "#define QV_FONT \"Sans\"\n#define QV_GUARD\n");
        // LOCAL_ID is an integer too, but is defined in the script and not in a header, so it
        // stays out as well.
        const std::string script =
            WriteScript("named.rc", "#include \"named.h\"\n#define LOCAL_ID 5\n"
                                    "M MENU\nBEGIN\n MENUITEM \"a\", CM_SAVE_AS\nEND\n");
        const std::string out = WriteScript("named.cpp", ""), ids = WriteScript("Ids.h", "");
        const CompilerRun run = RunCompiler("-o " + out + " -i " + ids + " " + script);
        ASSERT_EQ(run.status, 0) << run.output;
        std::ifstream in(ids);
        // The extra parentheses around the first argument keep this from being read as a function
        // declaration.
        const std::string header((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
        const std::string value = std::to_string(c.value);
        // The words between the underscores are capitalised behind a "k": CM_SAVE_AS becomes
        // kCmSaveAs.
        EXPECT_NE(header.find("inline constexpr int kCmSaveAs = " + value + ";"), std::string::npos)
            << header;
        EXPECT_NE(header.find(
                      "inline constexpr int kIdeFirstField = " + std::to_string(c.value + 1) + ";"),
                  std::string::npos)
            << header;
        for (const char* absent : {"kQvStyle", "kQvFont", "kQvGuard", "kLocalId"})
            EXPECT_EQ(header.find(absent), std::string::npos) << absent;
        // The menu item has to carry the same number as the generated constant, or code using the
        // constant would miss the command.
        EXPECT_EQ(CompileResourceScripts({script}).menus.at(0).items.at(0).id, c.value);
    }
}

// One name, one number: an id defined differently by two scripts' headers, or two names that
// become the same C++ name, stop the build at the second definition.
TEST(RcCompiler, RejectsIdsThatDisagree) {
    struct Case {
        const char* second;
        const char* message;
    };
    // The second case has the same number, 57, and still fails, since both names would become
    // kCmSave.
    const Case cases[] = {
        {"#define CM_SAVE 58\n", "id 'CM_SAVE' is 58 here but 57 at"},
        {"#define cm_save 57\n", "id 'cm_save' has the same C++ name as 'CM_SAVE'"},
    };
    WriteScript("first.h", "#define CM_SAVE 57\n");
    const std::string first = WriteScript("first.rc", "#include \"first.h\"\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        const std::string header = WriteScript("second.h", c.second);
        const std::string second = WriteScript("second.rc", "#include \"second.h\"\n");
        try {
            // The order matters: the first script's header sets the id, so the conflict is
            // reported in the second's.
            CompileResourceScripts({first, second});
            ADD_FAILURE() << "accepted";
        } catch (const RcError& e) {
            EXPECT_EQ(e.pos().file, header);
            EXPECT_EQ(e.pos().line, 1);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
