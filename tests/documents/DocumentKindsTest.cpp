// What each kind of document means to the commands: saving, copies, the script's stream type,
// and going on as another file after "save as".
#include "StreamKinds.h"

namespace octaro::test {
namespace {

struct TKindCase {
    const char* Name;
    std::function<std::unique_ptr<TStateStream>(const TBytes&, TTempDir&)> Make;
    TSaveMeaning Save;
    bool CanSaveCopy;
    uint8_t ScriptStreamType;
};

TEST(DocumentKinds, EachKindAnswersForItself) {
    const TKindCase cases[] = {
        {"memory", TMemoryKind::Make<>, smWritesFile, true, 1},
        {"file", TFileKind::Make<>, smWrittenInPlace, true, 0},
        {"volume", TDiskImageKind::Make<>, smWrittenInPlace, false, 0},
    };
    for (const TKindCase& row : cases) {
        SCOPED_TRACE(row.Name);
        TTempDir dir;
        // action
        std::unique_ptr<TStateStream> stream = row.Make(TBytes(kTestCluster, 0), dir);
        // check
        EXPECT_EQ(stream->SaveMeaning(), row.Save);
        EXPECT_EQ(stream->CanSaveCopy(), row.CanSaveCopy);
        EXPECT_EQ(stream->ScriptStreamType(), row.ScriptStreamType);
        // only a volume holds edits apart from its storage
        EXPECT_TRUE(stream->Flush());
    }
}

class ContinueAs : public ::testing::Test {
protected:
    // A document of `Original` with one journalled edit at 0, saved to `Copy` and going on
    // as that file.
    void EditSaveAndContinue(TStateStream& stream) {
        stream.FileName = Original;
        stream.SetPos(0);
        stream.Overwrite("\x11", 1, true);
        stream.SaveToFile(Copy);
        stream.ContinueAs(Copy);
    }
    void EditAgain(TStateStream& stream) {
        stream.SetPos(1);
        stream.Overwrite("\x22", 1, true);
    }
    TTempDir Dir;
    const TBytes Bytes{1, 2, 3, 4};
    const std::string Original = Dir.File("original.bin");
    const std::string Copy = Dir.File("copy.bin");
};

TEST_F(ContinueAs, AMemoryDocumentKeepsItsBytesAndJournal) {
    WriteFileBytes(Original, Bytes);
    TStateMemoryStream stream;
    stream.LoadFromFile(Original);
    // action
    EditSaveAndContinue(stream);
    EditAgain(stream);
    // check: the files change only on a save
    EXPECT_EQ(stream.FileName, Copy);
    EXPECT_EQ(stream.UndoList().Count(), 2);
    EXPECT_EQ(ReadFileBytes(Original), Bytes);
    EXPECT_EQ(ReadFileBytes(Copy), (TBytes{0x11, 2, 3, 4}));
    EXPECT_EQ(ReadAll(stream), (TBytes{0x11, 0x22, 3, 4}));
}

TEST_F(ContinueAs, AFileDocumentEditsTheNewFileWithItsOpenMode) {
    WriteFileBytes(Original, Bytes);
    TStateFileStream stream;
    stream.Reopen(Original, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
    // action
    EditSaveAndContinue(stream);
    EditAgain(stream);
    // check: the journal starts anew on the new file, and later edits go there only
    EXPECT_EQ(stream.FileName, Copy);
    EXPECT_EQ(stream.OpenedPath(), Copy);
    EXPECT_EQ(stream.UndoList().Count(), 1);
    EXPECT_EQ(stream.ShareMode(), FILE_SHARE_READ);
    EXPECT_EQ(stream.Access(), GENERIC_READ | GENERIC_WRITE);
    EXPECT_EQ(ReadFileBytes(Original), (TBytes{0x11, 2, 3, 4}));
    EXPECT_EQ(ReadFileBytes(Copy), (TBytes{0x11, 0x22, 3, 4}));
}

} // namespace
} // namespace octaro::test
