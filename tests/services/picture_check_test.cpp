/*
 * Tests the checks that separate usable pictures, records, identifiers and addresses from
 * malformed ones. The picture cases start from generated valid files and damage one part at a
 * time, so each failure points to one rule.
 */
#include "services/picture_check.h"

#include <gtest/gtest.h>

#include "http_server.h"
#include "services/featured_record.h"
#include "temp_dir.h"

namespace services {
namespace {

using namespace services::testing;

TEST(PictureCheck, KnowsPicturesFromEverythingElse) {
  TempDir dir;
  const std::string png = makePng(12, 7), jpeg = makeJpeg(30, 20);
  std::string badCrc = png;
  // The signature, chunk length and type take 16 bytes and the width four more, so byte 20 is the
  // first of the height. The stored checksum stays as it was and no longer matches.
  badCrc[20] ^= 0x01;  // inside IHDR
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<PictureSize> size;
  };
  // Cutting 12 bytes removes exactly the closing IEND chunk, and cutting two from the JPEG removes
  // its end marker.
  const Case cases[] = {
      {"png", png, PictureSize{12, 7}},
      {"jpeg", jpeg, PictureSize{30, 20}},
      {"png cut short", png.substr(0, png.size() - 12), std::nullopt},
      {"png with a bad checksum", badCrc, std::nullopt},
      {"png signature only", png.substr(0, 8), std::nullopt},
      {"jpeg without its end", jpeg.substr(0, jpeg.size() - 2), std::nullopt},
      {"jpeg without a frame", "\xFF\xD8\xFF\xD9", std::nullopt},
      {"html", "<html>not found</html>", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto file = dir.path / "p";
    writeFile(file, c.bytes);
    const auto got = checkPicture(file);
    // Stopping on a mismatch here also guarantees that c.size holds a value wherever got does.
    ASSERT_EQ(got.has_value(), c.size.has_value()) << c.what;
    if (got) {
      EXPECT_EQ(got->width, c.size->width) << c.what;
      EXPECT_EQ(got->height, c.size->height) << c.what;
    }
  }
  EXPECT_FALSE(checkPicture(dir.path / "missing.png"));
}

TEST(FeaturedRecord, FieldsMustBeTexts) {
  // Known fields are optional but must be strings when present; unknown ones may have any type.
  EXPECT_TRUE(decodeRecord(R"({"name":"A","icon":"http://x/i.png","extra":3})"));
  EXPECT_TRUE(decodeRecord("{}"));
  EXPECT_FALSE(decodeRecord(R"({"name":7})"));
  EXPECT_FALSE(decodeRecord(R"({"iPhone":612345678})"));
  EXPECT_FALSE(decodeRecord(R"({"banner":null})"));
  EXPECT_FALSE(decodeRecord(R"(["name"])"));
  EXPECT_FALSE(decodeRecord(R"({"name":"A")"));
  EXPECT_FALSE(decodeRecord(""));
  const auto a = decodeRecord(R"({"name":"A","extra":1})");
  const auto b = decodeRecord(R"({"name":"A","extra":2})");
  const auto c = decodeRecord(R"({"name":"A","icon":"i"})");
  EXPECT_TRUE(a->sameAs(*b));  // only the six fields count
  EXPECT_FALSE(a->sameAs(*c));
  EXPECT_EQ(getAppData(&*a, "name"), "A");
  // A null record gives no value, so callers need not test for one first.
  EXPECT_EQ(getAppData(nullptr, "name"), std::nullopt);
}

TEST(FeaturedRecord, IdentifiersForStoreAddresses) {
  for (const char* ok : {"com.casino.keno", "a.b", "Com.Foo_1.bar2"}) {
    EXPECT_TRUE(isPackageName(ok)) << ok;
  }
  // A name needs at least two parts joined by dots, each starting with a letter. Characters such
  // as & and / are refused because they could change the address the name is put into.
  for (const char* bad : {"", "keno", "com..keno", "1com.keno", "com.keno&x=1", "com.keno/..",
                          "com.keno ", ".com.keno", "com.-keno"}) {
    EXPECT_FALSE(isPackageName(bad)) << bad;
  }
  EXPECT_TRUE(isStoreId("612345678"));
  EXPECT_FALSE(isStoreId("61234567a"));
  EXPECT_FALSE(isStoreId(""));
  EXPECT_FALSE(isStoreId("123?x=1"));
  EXPECT_TRUE(isWebAddress("https://example.com/a.png"));
  // The scheme is matched without regard to case.
  EXPECT_TRUE(isWebAddress("HTTP://127.0.0.1:80/"));
  EXPECT_FALSE(isWebAddress("file:///etc/passwd"));
  EXPECT_FALSE(isWebAddress("ftp://example.com/a"));
  EXPECT_FALSE(isWebAddress("http://exa mple.com/"));
}

}  // namespace
}  // namespace services
