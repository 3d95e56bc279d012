// The folder the file families may be confined to, and the files a run leaves open.
#include "FilesRoot.h"
#include "FunctionsRef.h"
#include "Quillet2.h"
#include "ScriptFixtures.h"
#include "library/FamilyRegistry.h"
#include "library/RuntimeFunction.h"
#include "platform/File.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace octaro::script {
namespace {

namespace fs = std::filesystem;

// What each member of the file, stream and string-list keywords is named, from its type codes;
// empty for codes the keyword refuses.
using TNaming = std::string (*)(int a, int b, int c);

// Gives one character, so it is meant for codes 0 to 9.
std::string Digit(int code) {
    return std::string(1, char('0' + code));
}
// Relies on the integer type codes all being ordered at or below tcSINT32.
bool IsInteger(int code) {
    return code <= tcSINT32;
}
// reads and writes are named for their element's width
std::string Width(int b) {
    // The first bound that b does not pass picks the suffix: a code up to tcSINT8 gives "50", up
    // to tcSINT16 "52", up to tcFLOAT32 "54", and any higher code up to tcSTRING gives "5" plus
    // its own digit. For example, tcSINT16 gives "52".
    return b > tcSTRING     ? ""
           : b <= tcSINT8   ? "50"
           : b <= tcSINT16  ? "52"
           : b <= tcFLOAT32 ? "54"
                            : "5" + Digit(b);
}

// Pairs a keyword with the function that names its members.
struct TNamingRow {
    TKeyword Keyword;
    TNaming Name;
};

// A name's digits follow the argument codes in order. Every combination for which a lambda returns
// "" must be refused by the registry.
const TNamingRow NamingRows[] = {
    {kwFILEOPEN,
     [](int a, int b, int) -> std::string { return a == 8 && b == 5 ? "TFileOpen" : ""; }},
    {kwFILECREATE,
     [](int a, int b, int) -> std::string { return a == 8 && b == 5 ? "TFileCreate" : ""; }},
    {kwFILEDELETE,
     [](int a, int b, int) -> std::string { return a == 8 && b == 5 ? "TFileDelete" : ""; }},
    {kwFILEEXISTS,
     [](int a, int b, int) -> std::string { return a == 8 && b == 5 ? "TFileExists" : ""; }},
    {kwFILECLOSE, [](int a, int, int) -> std::string { return a == 5 ? "TFileClose" : ""; }},
    {kwFILEREAD,
     [](int a, int b, int) -> std::string { return a == 5 ? "TFileRead" + Width(b) : ""; }},
    {kwFILEWRITE,
     [](int a, int b, int) -> std::string { return a == 5 ? "TFileWrite" + Width(b) : ""; }},
    {kwFILEREADBUFF,
     [](int a, int b, int c) -> std::string {
         return a == 5 && b == 5 && c == 5 ? "TFileReadBuff" : "";
     }},
    {kwFILEWRITEBUFF,
     [](int a, int b, int c) -> std::string {
         return a == 5 && b == 5 && c == 5 ? "TFileWriteBuff" : "";
     }},
    {kwFILESEEK,
     [](int a, int b, int c) -> std::string {
         // The file seek name always ends in "1", whether c is 0 or 1, while the stream seek at
         // the next seek row takes c's own digit.
         return a == 5 && IsInteger(b) && c <= 1 ? "TFileSeek5" + Digit(b) + "1" : "";
     }},
    {kwFILESIZEGET,
     [](int a, int b, int) -> std::string {
         return a == 5 && (b == 4 || b == 5) ? "TFileSize5" + Digit(b) : "";
     }},
    {kwSTREAMCREATE, [](int a, int, int) -> std::string { return a == 5 ? "TStreamCreate" : ""; }},
    {kwSTREAMCLOSE, [](int a, int, int) -> std::string { return a == 5 ? "TStreamClose" : ""; }},
    {kwSTREAMREAD,
     [](int a, int b, int) -> std::string { return a == 5 ? "TStreamRead" + Width(b) : ""; }},
    {kwSTREAMWRITE,
     [](int a, int b, int) -> std::string { return a == 5 ? "TStreamWrite" + Width(b) : ""; }},
    {kwSTREAMREADBUFF,
     [](int a, int b, int c) -> std::string {
         return a == 5 && b == 5 && c == 5 ? "TStreamReadBuff" : "";
     }},
    {kwSTREAMWRITEBUFF,
     [](int a, int b, int c) -> std::string {
         return a == 5 && b == 5 && c == 5 ? "TStreamWriteBuff" : "";
     }},
    {kwSTREAMSEEK,
     [](int a, int b, int c) -> std::string {
         return a == 5 && IsInteger(b) && c <= 1 ? "TStreamSeek5" + Digit(b) + Digit(c) : "";
     }},
    {kwSTREAMSIZEGET,
     [](int a, int b, int) -> std::string {
         return a == 5 && (b == 4 || b == 5) ? "TStreamSizeGet5" + Digit(b) : "";
     }},
    {kwSTREAMSIZESET,
     [](int a, int b, int) -> std::string {
         return a == 5 && (b == 4 || b == 5) ? "TStreamSizeSet5" + Digit(b) : "";
     }},
    {kwSTREAMLOADFROMFILE,
     [](int a, int b, int) -> std::string {
         return a == 5 && b == 8 ? "TStreamLoadFromFile58" : "";
     }},
    {kwSTREAMSAVETOFILE,
     [](int a, int b, int) -> std::string {
         return a == 5 && b == 8 ? "TStreamSaveToFile58" : "";
     }},
    {kwSTRINGLISTCREATE,
     [](int a, int, int) -> std::string { return a == 5 ? "TStringListCreate5" : ""; }},
    {kwSTRINGLISTCLOSE,
     [](int a, int, int) -> std::string { return a == 5 ? "TStringListClose5" : ""; }},
    {kwSTRINGLISTCLEAR,
     [](int a, int, int) -> std::string { return a == 5 ? "TStringListClear5" : ""; }},
    {kwSTRINGLISTSORT,
     [](int a, int, int) -> std::string { return a == 5 ? "TStringListSort5" : ""; }},
    {kwSTRINGLISTADD,
     [](int a, int b, int) -> std::string { return a == 5 && b == 8 ? "TStringListAdd58" : ""; }},
    {kwSTRINGLISTITEMGET,
     [](int a, int b, int c) -> std::string {
         // Only four codes are accepted for b, and each gives its own class.
         return a == 5 && (b == 0 || b == 2 || b == 4 || b == 5) && c == 8
                    ? "TStringListItemGet5" + Digit(b) + "8"
                    : "";
     }},
    {kwSTRINGLISTITEMSET,
     [](int a, int b, int c) -> std::string {
         return a == 5 && (b == 0 || b == 2 || b == 4 || b == 5) && c == 8
                    ? "TStringListItemSet5" + Digit(b) + "8"
                    : "";
     }},
    {kwSTRINGLISTFIND,
     [](int a, int b, int c) -> std::string {
         return a == 5 && b == 8 && c == 5 ? "TStringListFind585" : "";
     }},
    {kwSTRINGLISTDELETE,
     [](int a, int b, int) -> std::string {
         return a == 5 && b == 5 ? "TStringListDelete55" : "";
     }},
    {kwSTRINGLISTITEMCOUNT,
     [](int a, int b, int) -> std::string {
         return a == 5 && b == 5 ? "TStringListItemCount55" : "";
     }},
    {kwSTRINGLISTSTREAMSAVE,
     [](int a, int b, int) -> std::string {
         return a == 5 && b == 5 ? "TStringListSaveToStream55" : "";
     }},
    {kwSTRINGLISTSTREAMLOAD,
     [](int a, int b, int) -> std::string {
         return a == 5 && b == 5 ? "TStringListLoadFromStream55" : "";
     }},
};

TEST(FileStreamListFactories, NameEveryMemberAndRefuseTheRest) {
    const auto& r = TFamilyRegistry::Instance();
    for (const TNamingRow& row : NamingRows) {
        // When n is 1, the b and c loops run only for 0, so a one-argument keyword is tried as (a,
        // 0, 0) once for each a up to tcSTRING.
        const int n = FuncRefs[row.Keyword].ArgCount;
        // codes of arguments a keyword does not take stay 0
        for (uint8_t a = 0; a <= tcSTRING; ++a)
            for (uint8_t b = 0; b <= (n > 1 ? tcSTRING : 0); ++b)
                for (uint8_t c = 0; c <= (n > 2 ? tcSTRING : 0); ++c) {
                    const std::string expected = row.Name(a, b, c);
                    // Create returns an empty pointer for a refused combination, and that is what
                    // the expected empty name checks.
                    const auto f = r.Create(row.Keyword, {a, b, c});
                    const std::string codes = Digit(a) + Digit(b) + Digit(c);
                    if (expected.empty()) {
                        EXPECT_FALSE(f) << FuncRefs[row.Keyword].Name << " " << codes;
                        continue;
                    }
                    ASSERT_TRUE(f) << expected << " " << codes;
                    EXPECT_EQ(f->ClassName(), expected) << codes;
                    // Each member must also report the keyword's ArgCount and be a
                    // TRuntimeFunction.
                    EXPECT_EQ(f->ArgCount, n) << expected;
                    EXPECT_NE(dynamic_cast<TRuntimeFunction*>(f.get()), nullptr) << expected;
                }
    }
}

// root/ with sub/ and links, beside a folder outside it whose name starts like root's.
class FilesRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps concurrent test processes apart, and remove_all
        // clears whatever an earlier run left behind.
        FBase = fs::temp_directory_path() / ("octaro_files_root_" + std::to_string(::getpid()));
        fs::remove_all(FBase);
        fs::create_directories(Root() / "sub");
        fs::create_directories(FBase / "root2");
        // root2 sits beside root and its name begins with "root". The links point out of root
        // (out, dangling to a file not yet made) and back into it (inner).
        fs::create_symlink(FBase / "root2", Root() / "out");
        fs::create_symlink(FBase / "root2" / "new.bin", Root() / "dangling");
        fs::create_symlink(Root() / "sub", Root() / "inner");
    }
    void TearDown() override { fs::remove_all(FBase); }
    fs::path Root() const { return FBase / "root"; }
    fs::path FBase;
};

TEST(HandleTable, HandsOutTheLowestFreeHandleAndStopsAtTheLast) {
    // The string is the message of the TRunFault that the table throws. Handles start at 1.
    THandleTable<TStringList> lists("String list handle is not open");
    for (int32_t h = 1; h <= 3; ++h)
        EXPECT_EQ(lists.Add(std::make_unique<TStringList>()), h);
    // action
    EXPECT_TRUE(lists.Remove(2));
    EXPECT_FALSE(lists.Remove(2));
    // check
    EXPECT_EQ(lists.Find(2), nullptr);
    EXPECT_EQ(lists.Add(std::make_unique<TStringList>()), 2);
    EXPECT_EQ(lists.Add(std::make_unique<TStringList>()), 4);
    // Fills every handle up to MaxHandle, so the next Add has no free handle and throws. Handle 0
    // is never handed out, so Live(0) throws as well.
    while (lists.Add(std::make_unique<TStringList>()) < lists.MaxHandle) {
    }
    EXPECT_THROW(lists.Add(std::make_unique<TStringList>()), TRunFault);
    EXPECT_THROW(lists.Live(0), TRunFault);
}

TEST_F(FilesRootTest, ResolvesNamesInsideAndRefusesEveryWayOut) {
    struct TRow {
        const char* Case;
        std::string Name;
        std::string Resolved; // empty: refused
    };
    // The expected paths use the canonical root, since the temporary folder itself may sit behind
    // a link.
    const std::string root = fs::canonical(Root()).string();
    // Names resolve against the root with dots removed and links followed. The result is refused
    // when it lands outside the root, including root2, whose path only shares root's leading
    // characters, a link to a file that does not exist yet, and an empty name.
    const TRow rows[] = {
        {"relative-name-in-the-root", "file.bin", root + "/file.bin"},
        {"dot-dot-back-inside", "sub/../file.bin", root + "/file.bin"},
        {"the-root-itself", ".", root},
        {"absolute-inside", root + "/sub/x", root + "/sub/x"},
        {"link-to-a-folder-inside", "inner/y", root + "/sub/y"},
        {"dot-dot-out", "../x", ""},
        {"dot-dot-out-through-a-folder", "sub/../../x", ""},
        {"sibling-with-the-same-prefix", "../root2/x", ""},
        {"absolute-outside", "/etc/passwd", ""},
        {"link-to-a-folder-outside", "out/x", ""},
        {"link-to-a-file-not-made-yet-outside", "dangling", ""},
        {"no-name", "", ""},
    };
    const TFilesRoot confined(Root().string());
    for (const TRow& row : rows) {
        // action
        const auto resolved = confined.Resolve(row.Name);
        // check
        EXPECT_EQ(resolved.value_or(""), row.Resolved) << row.Case;
    }
}

TEST_F(FilesRootTest, AMissingFolderConfinesToNothing) {
    // When the root folder does not exist, no name resolves at all.
    EXPECT_FALSE(TFilesRoot((FBase / "missing").string()).Resolve("x").has_value());
}

TEST_F(FilesRootTest, AResetClosesTheFilesARunLeftOpen) {
    const std::string name = (Root() / "kept.bin").string();
    TQuillet engine;
    ASSERT_TRUE(
        engine.Compile(test::MainObject({"VAR SINT32 F;"}, {"FileCreate('" + name + "', F)"})));
    ASSERT_TRUE(engine.RunMain());
    // the script's handle shares the file with nobody until the reset
    EXPECT_FALSE(TFile::Open(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             TDisposition::OpenExisting)
                     .IsValid());
    // action
    engine.Reset();
    // check
    EXPECT_TRUE(TFile::Open(name, GENERIC_READ, 0, TDisposition::OpenExisting).IsValid());
}

} // namespace
} // namespace octaro::script
