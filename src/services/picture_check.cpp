/*
 * Reads a whole picture file into memory, picks the PNG or JPEG walk by its first bytes, and
 * returns the size only if the walk reaches the proper end. Both walks step from block to block by
 * the stored lengths and check each length against the bytes left before using it. The size is
 * noted on the way and handed out at the end marker, so a file cut short gives nothing even when
 * its header is intact. Pixel data is not decoded.
 */
#include "services/picture_check.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace services {

namespace {

using Bytes = std::string;

std::uint32_t be32(const Bytes& b, std::size_t i) {
  return (std::uint32_t(std::uint8_t(b[i])) << 24) | (std::uint32_t(std::uint8_t(b[i + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[i + 2])) << 8) | std::uint32_t(std::uint8_t(b[i + 3]));
}
unsigned be16(const Bytes& b, std::size_t i) {
  return (unsigned(std::uint8_t(b[i])) << 8) | unsigned(std::uint8_t(b[i + 1]));
}

// Standard reflected CRC-32 as PNG uses it. The table is built on the first call and kept.
std::uint32_t crc32(const Bytes& b, std::size_t from, std::size_t n) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = from; i < from + n; ++i)
    c = table[(c ^ std::uint8_t(b[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::optional<PictureSize> checkPng(const Bytes& b) {
  std::size_t i = 8;
  std::optional<PictureSize> size;
  bool sawData = false;
  while (i + 12 <= b.size()) {
    // A chunk is length, type, data and CRC, 12 bytes besides the data. The header chunk at 8 with
    // length 13 has its width at 16, its height at 20 and its CRC at 29, and the next chunk starts
    // at 33.
    const std::uint32_t len = be32(b, i);
    // Compared by subtraction, which cannot wrap because the loop condition guarantees 12 bytes;
    // adding a huge len to i might.
    if (len > b.size() - i - 12) return std::nullopt;
    const std::string type = b.substr(i + 4, 4);
    if (crc32(b, i + 4, len + 4) != be32(b, i + 8 + len)) return std::nullopt;
    if (!size) {
      if (type != "IHDR" || len != 13) return std::nullopt;
      const auto w = be32(b, i + 8), h = be32(b, i + 12);
      if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return std::nullopt;
      size = PictureSize{static_cast<int>(w), static_cast<int>(h)};
    } else if (type == "IDAT") {
      sawData = true;
    } else if (type == "IEND") {
      return sawData ? size : std::nullopt;
    }
    i += 12 + len;
  }
  return std::nullopt;  // cut short
}

bool isSof(unsigned m) {
  // The three values left out lie in the same range but do not start a frame, so they carry no
  // size.
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

std::optional<PictureSize> checkJpeg(const Bytes& b) {
  std::size_t i = 2;
  std::optional<PictureSize> size;
  while (i + 4 <= b.size()) {
    if (std::uint8_t(b[i]) != 0xFF) return std::nullopt;
    const unsigned m = std::uint8_t(b[i + 1]);
    if (m == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // These markers stand alone, with no length field to read.
    if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
      i += 2;
      continue;
    }
    if (m == 0xD8 || m == 0xD9) return std::nullopt;  // out of place
    const unsigned len = be16(b, i + 2);
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 ends
    // at 20.
    if (len < 2 || i + 2 + len > b.size()) return std::nullopt;
    if (isSof(m)) {
      if (len < 8) return std::nullopt;
      // One byte of sample precision follows the length, then the height, and only then the width.
      const unsigned h = be16(b, i + 5), w = be16(b, i + 7);
      if (w == 0 || h == 0) return std::nullopt;
      size = PictureSize{static_cast<int>(w), static_cast<int>(h)};
    }
    i += 2 + len;
    if (m == 0xDA) {
      if (!size) return std::nullopt;
      // Entropy-coded data runs to the end marker; FF00 and restarts belong to it.
      for (; i + 1 < b.size(); ++i) {
        if (std::uint8_t(b[i]) != 0xFF) continue;
        const unsigned n = std::uint8_t(b[i + 1]);
        if (n == 0xD9) return size;
        if (n == 0x00 || (n >= 0xD0 && n <= 0xD7) || n == 0xFF) continue;
        // i stays on the 0xFF, so the outer loop reads this marker as the start of a segment.
        break;  // another segment (progressive files have several scans)
      }
      if (i + 1 >= b.size()) return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> checkPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const Bytes b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  static const Bytes pngSig("\x89PNG\r\n\x1a\n", 8);
  if (b.size() > 8 && b.compare(0, 8, pngSig) == 0) return checkPng(b);
  if (b.size() > 4 && std::uint8_t(b[0]) == 0xFF && std::uint8_t(b[1]) == 0xD8) return checkJpeg(b);
  return std::nullopt;
}

}  // namespace services
