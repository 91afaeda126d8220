// The table of versions against the rest of the game: each version's menu entry, the check
// marks, its names and key letter, its command-line name and its section in every help file.
// The order of the table, its menu group and its statistics slots are checked by the compiler
// (Versions.h).

#include "Versions.h"

#include "Controls.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace dominoes {
namespace {

// The entry of a version is followed both ways, through its name and through FromMenu. Then each
// version in turn is put in force and all version entries are asked for their check mark, so that
// exactly one may answer true.
TEST(VersionsTest, EachVersionEntryChecksItsVersionAloneAndNamesItForTheScriptMode) {
    for (const VersionInfo& v : Versions::All()) {
        const std::string_view name = MenuName(v.menu);
        EXPECT_EQ(name.substr(0, 3), "mnu") << v.key;
        EXPECT_EQ(MenuFromName(name), v.menu) << v.key;
        EXPECT_EQ(Versions::FromMenu(v.menu), v.version) << v.key;

        Options options;
        options.version = v.version;
        for (const VersionInfo& other : Versions::All()) {
            EXPECT_EQ(IsChecked(options, other.menu), other.version == v.version)
                << other.key << " with " << v.key << " in force";
        }
    }
    // The other entries choose no version.
    int versionEntries = 0;
    // The loop above has matched one entry to each version already, so a total equal to
    // kVersionCount leaves no room for a further entry that maps to a version.
    for (int i = 0; i < static_cast<int>(Menu::kCount); ++i) {
        if (Versions::FromMenu(static_cast<Menu>(i))) ++versionEntries;
    }
    EXPECT_EQ(versionEntries, kVersionCount);
}

// A caption is the name with one & placed before the key letter. For a caption such as A&bc, amp
// is 1, the key letter is b and the two pieces join to Abc.
TEST(VersionsTest, CaptionsAreTheNamesWithKeyLettersOfTheirOwn) {
    std::set<std::string> names;
    std::set<char> keyLetters;
    for (const VersionInfo& v : Versions::All()) {
        const std::string caption = v.menuText;
        const std::size_t amp = caption.find('&');
        // These two checks end the test instead of going on, because the lines below index and cut
        // the caption at amp + 1. With no & found, npos + 1 would wrap round to 0.
        ASSERT_NE(amp, std::string::npos) << caption;
        ASSERT_LT(amp + 1, caption.size()) << caption;
        EXPECT_EQ(caption.find('&', amp + 1), std::string::npos) << caption;
        EXPECT_EQ(caption.substr(0, amp) + caption.substr(amp + 1), v.name) << caption;
        // Letters are compared in lower case, so S in one caption and s in another count as the
        // same key.
        EXPECT_TRUE(keyLetters.insert(static_cast<char>(std::tolower(caption[amp + 1]))).second)
            << "two versions share the key letter of " << caption;
        EXPECT_TRUE(names.insert(v.name).second) << v.name;
    }
}

TEST(VersionsTest, CommandNamesAndKeysFindTheirVersionOnly) {
    std::set<std::string_view> keys;
    for (const VersionInfo& v : Versions::All()) {
        EXPECT_EQ(Versions::FromCommandName(v.commandName), v.version) << v.key;
        EXPECT_TRUE(keys.insert(v.key).second) << v.key;
    }
    // The lookup is exact: capitals, a trailing space, an empty word and a plain number are all
    // refused.
    for (const char* word : {"", "Classic", "CLASSIC", "classic ", "e2e2", "4"}) {
        EXPECT_FALSE(Versions::FromCommandName(word).has_value()) << '"' << word << '"';
    }
}

TEST(VersionsTest, NumbersThatAreNoVersionGetTheFirstEntryAndAreToldApart) {
    // Zero and kVersionCount + 1 are refused as version numbers. A cast of such a number still
    // gets an entry from Of, the first one, so a caller that must tell the difference has to ask
    // IsVersion.
    for (int number : {0, kVersionCount + 1, 255}) {
        EXPECT_FALSE(Versions::IsVersion(number)) << number;
        const auto version = static_cast<Version>(number);
        EXPECT_EQ(Versions::IndexOf(version), 0) << number;
        EXPECT_EQ(Versions::Of(version).version, Versions::All().front().version) << number;
    }
    for (const VersionInfo& v : Versions::All()) {
        EXPECT_TRUE(Versions::IsVersion(static_cast<int>(v.version))) << v.key;
        // Addresses are compared, so Of has to return the table's own entry and not an equal copy.
        EXPECT_EQ(&Versions::Of(v.version), &v) << v.key;
    }
}

TEST(VersionsTest, BitSetsHoldExactlyTheVersionsOfTheirProperty) {
    // The unary plus turns each lambda into a plain function pointer. Without it each would have a
    // type of its own and the list could not be deduced. The last property holds for every version
    // and so tests the full set.
    const auto properties = {
        +[](const VersionInfo& v) { return v.countsFives; },
        +[](const VersionInfo& v) { return v.opening == VersionInfo::Opening::WinnerChooses; },
        +[](const VersionInfo& v) { return !v.doublesInLine; },
        +[](const VersionInfo&) { return true; },
    };
    for (const auto holds : properties) {
        const std::uint32_t bits = Versions::BitsWhere(holds);
        for (const VersionInfo& v : Versions::All()) EXPECT_EQ(Versions::Has(bits, v.version), holds(v)) << v.key;
        // A 32-bit set has places 0 to 31, and a plain shift by 32 or more is undefined in C++.
        // Has must answer false for these numbers even with the full set.
        for (int number : {0, kVersionCount + 1, 31, 32, 255}) {
            EXPECT_FALSE(Versions::Has(bits, static_cast<Version>(number))) << number;
        }
    }
}

// The help files of every language, with their text.
std::vector<std::pair<std::string, std::string>> HelpFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(DOMINOES_ASSETS_DIR)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match at the start of the name alone, so this is
        // a test for a leading "help".
        if (name.rfind("help", 0) != 0 || entry.path().extension() != ".html") continue;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        files.emplace_back(name, text.str());
    }
    return files;
}

TEST(VersionsTest, EveryHelpFileHasASectionForEachVersionAmongTheVersions) {
    const auto files = HelpFiles();
    // Without a minimum number of files, a folder with no help files would let the loop below run
    // zero times and the test pass.
    ASSERT_GE(files.size(), 2u);
    for (const auto& [file, text] : files) {
        const std::size_t versions = text.find("<a name=\"Versions\"");
        ASSERT_NE(versions, std::string::npos) << file;
        // If no heading follows, next is npos, the largest value, and the upper bound below then
        // holds for any anchor that was found.
        const std::size_t next = text.find("<h2>", versions);
        for (const VersionInfo& v : Versions::All()) {
            const std::string anchor =
                "<a name=\"" + std::string(v.helpAnchor) + "\" id=\"" + std::string(v.helpAnchor) + "\">";
            const std::size_t at = text.find(anchor);
            ASSERT_NE(at, std::string::npos) << file << " lacks " << anchor;
            EXPECT_TRUE(at > versions && at < next) << file << ": " << anchor
                                                    << " lies outside the section on the versions";
            // The search starts one character after the first hit, so it can only find a second
            // copy of the anchor.
            EXPECT_EQ(text.find(anchor, at + 1), std::string::npos) << file << ": " << anchor << " twice";
        }
    }
}

}  // namespace
}  // namespace dominoes
