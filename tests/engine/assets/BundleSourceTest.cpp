/*
 * Packs a few assets in memory, scrambles the result with a one-byte XOR, writes it to a temp
 * folder and checks what a BundleSource built on that file serves or refuses. Data runs from
 * bundle::Write through the scrambling to disk, then back through the source's byte hook, which
 * undoes the XOR during Open. Has and Read answer from an opened source. The BundleFormat tests
 * skip the file and the hook and hand plain packed bytes to bundle::Parse. KeepOpened switches
 * state shared by separate sources, so the test that turns it on also turns it off.
 */
#include "engine/assets/BundleSource.h"

#include "engine/assets/BundleFormat.h"
#include "tests/engine/assets/AssetTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

using ::testing::HasSubstr;

constexpr unsigned char KEY = 0x5A;

// XOR with the same key is its own inverse, so this one function both scrambles and unscrambles:
// with 0x5A, 0x41 becomes 0x1B and 0x1B becomes 0x41 again. The length does not change.
void Xor(std::string& bytes, unsigned char key) {
    for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ key);
}

// The key is captured by value because the hook outlives this call. It edits the bytes in place.
BundleSource::ByteHook Unscramble(unsigned char key) {
    return [key](std::string& bytes) { Xor(bytes, key); };
}

// The list is not in key order, and it holds two payloads that are easy to lose: an empty one, and
// one starting with a NUL byte. The latter needs the explicit length 4, since a plain literal
// would end at the NUL and give an empty string.
const std::vector<bundle::Entry> ENTRIES = {
    {"Assets.Project.Prefabs.UI.Main.prefab", "{\"name\":\"Main\"}"},
    {"Assets.Project.GameJson.Chapter.json", "[{\"ID\":1,\"ChapterLevel\":1}]"},
    {"Assets.Project.GameJson.Empty.json", ""},
    {"Assets.Project.Sound.hit.mp3", std::string("\0\x01\xfe\xff", 4)},
};

// Packed, unscrambled bytes of ENTRIES.
std::string Packed() {
    // EXPECT is used here because ASSERT can only return from a void function.
    std::string bytes;
    std::string error;
    EXPECT_TRUE(bundle::Write(ENTRIES, bytes, error)) << error;
    return bytes;
}

// Takes its own copy, so the caller can go on using the plain bytes.
std::string Scrambled(std::string bytes, unsigned char key = KEY) {
    Xor(bytes, key);
    return bytes;
}

TEST(BundleSource, ReadsBackEveryAssetTheWriterPacked) {
    test::TempFolder temp;
    const auto file = temp.Write("tables.bundle", Scrambled(Packed()));
    BundleSource source(file, Unscramble(KEY));
    std::string error;
    ASSERT_TRUE(source.Open(error)) << error;
    for (const auto& entry : ENTRIES) {
        std::string bytes;
        EXPECT_TRUE(source.Has(entry.key)) << entry.key;
        ASSERT_TRUE(source.Read(entry.key, bytes, error)) << error;
        EXPECT_EQ(bytes, entry.bytes) << entry.key;
    }
    // A key that was not packed must fail with both the key and the bundle's path in the message,
    // so a reader can tell which bundle was searched.
    std::string bytes;
    EXPECT_FALSE(source.Has("Assets.Project.GameJson.Hero.json"));
    EXPECT_FALSE(source.Read("Assets.Project.GameJson.Hero.json", bytes, error));
    EXPECT_THAT(error, HasSubstr("Assets.Project.GameJson.Hero.json"));
    EXPECT_THAT(error, HasSubstr(file.string()));
}

// The first source is destroyed before the file is removed, so the second can only be served from
// what was kept between them.
TEST(BundleSource, KeptBundlesAreServedAgainWithoutTheFile) {
    test::TempFolder temp;
    const auto file = temp.Write("tables.bundle", Scrambled(Packed()));
    std::string error;
    BundleSource::KeepOpened(true);
    {
        BundleSource first(file, Unscramble(KEY));
        ASSERT_TRUE(first.Open(error)) << error;
    }
    std::filesystem::remove(file);
    BundleSource again(file, Unscramble(KEY));
    ASSERT_TRUE(again.Open(error)) << error;
    std::string bytes;
    ASSERT_TRUE(again.Read(ENTRIES[1].key, bytes, error)) << error;
    EXPECT_EQ(bytes, ENTRIES[1].bytes);

    // Turning keeping off affects later opens only: a new source needs the file again, while
    // `again` still reads from the bytes it already holds.
    BundleSource::KeepOpened(false);
    BundleSource gone(file, Unscramble(KEY));
    EXPECT_FALSE(gone.Open(error)) << "once no longer kept, the missing file is missed";
    EXPECT_TRUE(again.Read(ENTRIES[1].key, bytes, error)) << "a source that holds the bytes keeps them";
}

TEST(BundleSource, WriterIsDeterministicWhateverTheInputOrder) {
    std::vector<bundle::Entry> reversed(ENTRIES.rbegin(), ENTRIES.rend());
    std::string a;
    std::string b;
    std::string error;
    ASSERT_TRUE(bundle::Write(ENTRIES, a, error));
    ASSERT_TRUE(bundle::Write(reversed, b, error));
    EXPECT_EQ(a, b);
}

// Both refusals must quote the key at fault. The second key has three dots in a row, which leaves
// empty parts between them.
TEST(BundleSource, WriterRefusesDuplicateOrInvalidKeys) {
    std::string out;
    std::string error;
    EXPECT_FALSE(bundle::Write({{"Assets.A.json", "1"}, {"Assets.A.json", "2"}}, out, error));
    EXPECT_THAT(error, HasSubstr("\"Assets.A.json\" appears twice"));
    EXPECT_FALSE(bundle::Write({{"Assets...A.json", "1"}}, out, error));
    EXPECT_THAT(error, HasSubstr("Assets...A.json"));
}

// A bundle with zero entries is valid and opens, unlike a zero-byte file, which the bad-file table
// below expects to fail.
TEST(BundleSource, AnEmptyBundleOpensAndHasNothing) {
    test::TempFolder temp;
    std::string bytes;
    std::string error;
    ASSERT_TRUE(bundle::Write({}, bytes, error));
    BundleSource source(temp.Write("empty.bundle", Scrambled(bytes)), Unscramble(KEY));
    ASSERT_TRUE(source.Open(error)) << error;
    EXPECT_FALSE(source.Has("Assets.Project.GameJson.Chapter.json"));
}

// Every failure names the file and says what is wrong; none opens.
TEST(BundleSource, BadFilesFailToOpenWithTheFileNamed) {
    const std::string packed = Packed();
    // "ChapterLevel" occurs in one payload and in no key, so the flipped byte lands in asset data
    // and not in the index: 'C' (0x43) becomes 'B' (0x42).
    const std::size_t payloadByte = packed.find("ChapterLevel");
    ASSERT_NE(payloadByte, std::string::npos);
    std::string flipped = packed;
    flipped[payloadByte] ^= 0x01;
    std::string trailing = packed + "x";

    // Each row gives the bytes on disk, the key the hook applies and the text the error must
    // contain. In the wrong-key row the two keys do not cancel: each byte stays XORed with 0x33 ^
    // 0x5A = 0x69.
    const struct {
        const char* name;
        std::string onDisk;
        unsigned char hookKey;
        const char* message;
    } cases[] = {
        {"wrong key", Scrambled(packed, 0x33), KEY, "not a bundle or scrambled with another key"},
        {"not a bundle", "{\"just\":\"json\"}", KEY, "not a bundle or scrambled with another key"},
        {"empty file", "", KEY, "empty file"},
        {"truncated in the header", Scrambled(packed.substr(0, 20)), KEY, "truncated"},
        {"truncated in the index", Scrambled(packed.substr(0, 60)), KEY, "truncated"},
        {"truncated in a payload", Scrambled(packed.substr(0, packed.size() - 3)), KEY, "truncated"},
        {"flipped payload byte", Scrambled(flipped), KEY,
         "asset \"Assets.Project.GameJson.Chapter.json\" fails its checksum (corrupt file)"},
        {"trailing bytes", Scrambled(trailing), KEY, "1 unexpected bytes after the payloads"},
    };
    test::TempFolder temp;
    for (const auto& c : cases) {
        // The same file is rewritten for each case. Opening it for output truncates it, so a
        // shorter case keeps no tail of a longer one.
        const auto file = temp.Write("tables.bundle", c.onDisk);
        BundleSource source(file, Unscramble(c.hookKey));
        std::string error;
        EXPECT_FALSE(source.Open(error)) << c.name;
        // rfind with start position 0 can match only at the beginning, so this checks that the
        // message starts with the file's name.
        EXPECT_EQ(error.rfind("bundle " + file.string() + ": ", 0), 0u) << c.name << ": " << error;
        EXPECT_THAT(error, HasSubstr(c.message)) << c.name;
        EXPECT_FALSE(source.Has("Assets.Project.GameJson.Chapter.json")) << c.name << ": nothing is served";
    }
}

TEST(BundleSource, MissingFileFailsToOpenWithItsName) {
    test::TempFolder temp;
    BundleSource source(temp.Path() / "GameJson.bundle", Unscramble(KEY));
    std::string error;
    EXPECT_FALSE(source.Open(error));
    EXPECT_THAT(error, HasSubstr("GameJson.bundle"));
    EXPECT_THAT(error, HasSubstr("no such file"));
}

// A stronger net than the named cases: no single flipped byte anywhere and no cut at any length
// may parse, so a damaged file can never yield garbage assets.
TEST(BundleFormat, EveryFlippedByteAndEveryTruncationIsDetected) {
    const std::string packed = Packed();
    bundle::Index index;
    std::string error;
    ASSERT_TRUE(bundle::Parse(packed, index, error)) << error;
    EXPECT_EQ(index.size(), ENTRIES.size());

    for (std::size_t at = 0; at < packed.size(); ++at) {
        // The masks flip the lowest bit, the highest bit and all eight: 0x41 becomes 0x40, 0xC1
        // and 0xBE. None is zero, so the byte really changes each time.
        for (unsigned char mask : {0x01, 0x80, 0xFF}) {
            std::string damaged = packed;
            damaged[at] = static_cast<char>(static_cast<unsigned char>(damaged[at]) ^ mask);
            EXPECT_FALSE(bundle::Parse(damaged, index, error)) << "byte " << at << " mask " << int(mask);
        }
    }
    // Runs from 0 bytes to one short of the full size; the full length is left out because it
    // parses.
    for (std::size_t length = 0; length < packed.size(); ++length) {
        EXPECT_FALSE(bundle::Parse(std::string_view(packed).substr(0, length), index, error)) << "length " << length;
    }
}

// The index starts with one entry, so a Parse that cleared or filled it before finding the error
// would change the size.
TEST(BundleFormat, AFailedParseLeavesTheIndexUntouched) {
    bundle::Index index{{"Assets.Kept.json", {0, 0}}};
    std::string error;
    EXPECT_FALSE(bundle::Parse("garbage", index, error));
    EXPECT_EQ(index.size(), 1u);
}

}  // namespace
}  // namespace engine
