/*
 * Checks the bundle format and the cache that stores bundles on disk. Packed bundles must read
 * back unchanged, and damaged ones must be refused. Sealed and OneEntry build bundles byte by
 * byte, bypassing Pack, so that Read can be given names that Pack itself would reject.
 */
#include "platform/content/bundle.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include "platform/base/files.h"
#include "platform/content/bundle_cache.h"
#include "platform/scene/app.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

Bundle TwoFiles() {
  return {Bundle::Kind::Assets, {{"models/Isle.json", R"({"pieces": []})"}, {"Isles.json", "{}"}}};
}

/// Bytes with a right length and hash around any body, as a hostile server could make them.
std::string Sealed(const std::string& body) {
  std::string hash(32, '\0');
  crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                     reinterpret_cast<const unsigned char*>(body.data()), body.size(), nullptr, 0);
  std::string bytes = "VBUNDLE1";
  // The length follows the mark as four bytes, lowest first: a body of 300 bytes gives 2C 01 00
  // 00.
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(body.size() >> (8 * i) & 0xff);
  return bytes + hash + body;
}

// The body is a kind byte, an entry count of 1, a two-byte name length, the name, a four-byte
// content length of 2 and the content "{}". The high byte of the name length is fixed at 0, so
// names must stay under 256 bytes.
std::string OneEntry(const std::string& name) {
  std::string body = std::string(1, '\0') + std::string("\x01\0\0\0", 4);
  body += static_cast<char>(name.size());
  body += '\0';
  body += name;
  body += std::string("\x02\0\0\0", 4) + "{}";
  return Sealed(body);
}

TEST(Bundle, ReadsBackWhatWasPackedAndFindsObjectsByFileName) {
  const auto read = Bundle::Read(TwoFiles().Pack());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->entries.size(), 2u);
  EXPECT_EQ(read->entries[0].bytes, R"({"pieces": []})");
  // Find ignores folder and extension but wants the whole name: "Isle" must not match "Isles", nor
  // a folder.
  EXPECT_EQ(read->Find("Isle"), &read->entries[0]);
  EXPECT_EQ(read->Find("Isles"), &read->entries[1]);
  EXPECT_EQ(read->Find("models"), nullptr);
}

TEST(Bundle, RefusesEveryCutAndEveryChangedByte) {
  const std::string bytes = TwoFiles().Pack();
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(Bundle::Read(bytes.substr(0, size))) << "cut to " << size;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string changed = bytes;
    // Flips one bit of one byte, covering the mark, length and hash as well as the body.
    changed[at] ^= 0x20;
    EXPECT_FALSE(Bundle::Read(changed)) << "byte " << at;
  }
  EXPECT_FALSE(Bundle::Read(bytes + "x"));
}

// A bundle carries data, under names that stay inside it, even when its hash is right.
TEST(Bundle, HoldsOnlyDataUnderRelativeNames) {
  // Shows that the handmade layout is valid, so the refusals below are due to the names alone.
  ASSERT_TRUE(Bundle::Read(OneEntry("ok.json")));
  for (const std::string name :
       {"../up.json", "/etc/x.json", "a/../../b.json", "run.sh", "game.so", "plain", "C:\\x.json", ".json"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Bundle::Read(OneEntry(name)));
    EXPECT_THROW(Bundle({Bundle::Kind::Assets, {{name, "{}"}}}).Pack(), std::invalid_argument);
  }
  // Two entries under one name are refused as well.
  EXPECT_THROW(Bundle({Bundle::Kind::Assets, {{"a.json", "1"}, {"a.json", "2"}}}).Pack(),
               std::invalid_argument);
}

// The order of the members matters: the folder must exist before the app receives its path, and it
// outlives the app on destruction.
class BundleCacheTest : public testing::Test {
 protected:
  support::TempFolder folder;
  App app{AppOptions{.dataFolder = folder.Path()}};
};

TEST_F(BundleCacheTest, KeepsOnlyWholeBundlesAndTheNewestVersion) {
  const std::string bytes = TwoFiles().Pack();
  std::string error;
  EXPECT_FALSE(BundleCache::Store("scenery/far", 1, bytes.substr(0, bytes.size() - 1), &error));
  EXPECT_EQ(error, "the bundle is cut short");
  EXPECT_FALSE(BundleCache::Read("scenery/far", 1));

  ASSERT_TRUE(BundleCache::Store("scenery/far", 1, bytes));
  EXPECT_TRUE(BundleCache::Read("scenery/far", 1));
  ASSERT_TRUE(BundleCache::Store("scenery/far", 2, bytes));
  EXPECT_TRUE(BundleCache::Read("scenery/far", 2));
  // Storing version 2 drops version 1.
  EXPECT_FALSE(BundleCache::Read("scenery/far", 1));

  // A copy damaged on the disk is not served.
  ASSERT_TRUE(WriteFileSafely(folder.Path() + "/bundles/scenery/far/2.bundle", bytes.substr(1)));
  EXPECT_FALSE(BundleCache::Read("scenery/far", 2));
}

TEST_F(BundleCacheTest, NamesThatLeaveTheCacheAreRefused) {
  for (const std::string name : {"../far", "/far", "a/../b", "far/", "a b", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(BundleCache::IsBundleName(name));
    EXPECT_FALSE(BundleCache::Store(name, 1, TwoFiles().Pack()));
    BundleDownload download(nullptr, "http://server/x", name, 1);
    // With a refused name the download is over at the first Poll and has no result.
    EXPECT_TRUE(download.Poll());
    EXPECT_FALSE(download.Result());
  }
}

}  // namespace
}  // namespace platform
