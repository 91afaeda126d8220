/*
 * Runs PictureSet::WriteAll for real and inspects the folder it leaves. The fixture writes the set
 * before a suite's first test and keeps the folder, result and error in statics, which the tests
 * only read. They compare the file names with PictureName::All, the entry sizes with
 * TileArt::IconSizes, and the pixels of a few files with a fresh TileArt::Draw. A last test,
 * without the fixture, makes the writing fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "IcoReader.h"
#include "PictureName.h"
#include "PictureSet.h"
#include "TempFolder.h"
#include "TileArt.h"

namespace dominoes::tilegen {
namespace {

using testing::IcoReader;
using testing::TempFolder;

// Lists subfolders by name too but does not enter them, so a stray folder would also show. Throws
// if the folder cannot be opened.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The generator's real output, written once for the whole suite.
class PictureSetOutput : public ::testing::Test {
  protected:
    // Into a folder that does not exist yet.
    static void SetUpTestSuite() {
        // Must come first, as Folder() reads folder_. Failure is only recorded here; each test
        // asserts written_ before it looks at a file.
        folder_ = new TempFolder("PictureSet");
        written_ = PictureSet::WriteAll(Folder(), error_);
    }
    static void TearDownTestSuite() {
        delete folder_;
        // The derived suite runs the same setup again and assigns a new folder, so this one has to
        // be gone by then.
        folder_ = nullptr;
    }
    static std::filesystem::path Folder() { return folder_->Path() / "pictures"; }

    static TempFolder* folder_;
    static bool written_;
    static std::string error_;
};

TempFolder* PictureSetOutput::folder_ = nullptr;
bool PictureSetOutput::written_ = false;
std::string PictureSetOutput::error_;

TEST_F(PictureSetOutput, CreatesTheFolderAndWritesTheWholeSetAndNothingElse) {
    ASSERT_TRUE(written_) << error_;
    const std::set<std::string> files = FilesIn(Folder());
    EXPECT_EQ(files.size(), 99u);
    const std::vector<std::string> all = PictureName::All();
    // Comparing whole sets catches missing and surplus files alike.
    EXPECT_EQ(files, std::set<std::string>(all.begin(), all.end()));
}

// Every file decodes, with one entry for each size of its kind, in order.
TEST_F(PictureSetOutput, EveryFileHoldsAnEntryForEachSizeOfItsKind) {
    ASSERT_TRUE(written_) << error_;
    for (const std::string& name : PictureName::All()) {
        std::string error;
        const auto file = IcoReader::Load((Folder() / name).string(), error);
        ASSERT_TRUE(file) << name << ": " << error;
        const std::vector<TileArt::Size> sizes = TileArt::IconSizes(PictureName::Parse(name)->kind);
        // Stops here on a mismatch, since the loop indexes both lists by the same i.
        ASSERT_EQ(file->entries.size(), sizes.size()) << name;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            EXPECT_EQ(file->entries[i].image.Width(), sizes[i].width) << name << " entry " << i;
            EXPECT_EQ(file->entries[i].image.Height(), sizes[i].height) << name << " entry " << i;
        }
    }
}

// A suite of its own to GoogleTest, so the inherited setup writes the pictures afresh for it.
class PictureSetFile : public PictureSetOutput,
                       public ::testing::WithParamInterface<const char*> {};

// The pixels in the file are the ones TileArt draws for that name, at every size.
TEST_P(PictureSetFile, HoldsTheDrawnPicture) {
    ASSERT_TRUE(written_) << error_;
    std::string error;
    const auto file = IcoReader::Load((Folder() / GetParam()).string(), error);
    ASSERT_TRUE(file) << error;
    const PictureSpec picture = *PictureName::Parse(GetParam());
    const std::vector<TileArt::Size> sizes = TileArt::IconSizes(picture.kind);
    ASSERT_EQ(file->entries.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Drawing again shows that encoding and writing lose nothing; it does not judge how the
        // drawing looks.
        EXPECT_EQ(file->entries[i].image, TileArt::Draw(picture, sizes[i].width, sizes[i].height))
            << "entry " << i;
    }
}

// Both upright and lying tiles, a blank one and the back, so each kind is covered.
INSTANTIATE_TEST_SUITE_P(Names, PictureSetFile,
                         ::testing::Values("61.ico", "16h.ico", "00.ico", "back.ico"));

TEST(PictureSet, WritingWhereAFileStandsFailsWithAReason) {
    const TempFolder folder("PictureSetBlocked");
    const std::filesystem::path blocker = folder.Path() / "pictures";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // WriteAll meets it.
    std::ofstream(blocker) << "not a folder";
    std::string error;
    EXPECT_FALSE(PictureSet::WriteAll(blocker, error));
    // The reason has to name the path that was in the way.
    EXPECT_NE(error.find("pictures"), std::string::npos) << error;
}

}  // namespace
}  // namespace dominoes::tilegen
