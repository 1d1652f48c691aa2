// The PDF file a print job offers: named after the document without its extension, beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/PrintFileName.h"

namespace fs = std::filesystem;

TEST(PrintFileName, IsTheDocumentsNameWithPdfInItsOwnFolder) {
    const std::string here = fs::current_path().string();
    struct Case {
        const char* document;
        const char* folder; // where a test collects the jobs; empty: none
        std::string offered;
    };
    const Case cases[] = {
        {"/home/lehrer/mathe/kurven.qv2", "", "/home/lehrer/mathe/kurven.pdf"},
        {"/home/lehrer/mathe/flaeche.qv3", "", "/home/lehrer/mathe/flaeche.pdf"},
        {"/home/lehrer/mathe/abbildung.ma2", "", "/home/lehrer/mathe/abbildung.pdf"},
        {"/home/lehrer/notizen.txt", "", "/home/lehrer/notizen.pdf"},
        // Only the last extension goes; a name without one keeps its whole name.
        {"/home/lehrer/kurs.10b.qv2", "", "/home/lehrer/kurs.10b.pdf"},
        {"/home/lehrer/kurven", "", "/home/lehrer/kurven.pdf"},
        // An unnamed document is named by its caption, in the current folder.
        {"Unbenannt1.qv2", "", here + "/Unbenannt1.pdf"},
        {"unterricht/kurven.qv2", "", here + "/unterricht/kurven.pdf"},
        {"", "", here + "/Quorvil.pdf"},
        {"/home/lehrer/mathe/kurven.qv2", "/tmp/jobs", "/tmp/jobs/kurven.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfferedPdfPath(c.document, c.folder), c.offered) << c.document;
}
