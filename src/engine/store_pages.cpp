/*
 * Recovers key and value rows by walking the raw page layout, without calling SQLite.
 * storeRowsOnPages loads the database and its "-wal" neighbour whole and hands each page to
 * readLeaf, which passes every cell through record and asValue. Whatever fails a check is skipped,
 * so a bad cell or page costs only its own rows. The journal's rows are gathered apart and laid
 * over the file's at the end.
 */
#include "engine/store_pages.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>

namespace engine {

namespace {

namespace fs = std::filesystem;

using Bytes = std::string;

// A missing file reads as empty, so a store without a journal needs no special case.
Bytes readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Big-endian read of n bytes; the caller must have checked that they lie inside b.
std::uint64_t be(const Bytes& b, std::size_t at, int n) {
  std::uint64_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

// SQLite's variable-length integer; nothing when it runs past the end.
std::optional<std::uint64_t> varint(const Bytes& b, std::size_t& at, std::size_t end) {
  std::uint64_t v = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= end) return std::nullopt;
    const auto byte = static_cast<unsigned char>(b[at++]);
    // The ninth byte gives all eight bits, 8 * 7 + 8 = 64; the earlier ones give seven each, so
    // 0x81 0x00 is 128.
    if (i == 8) return v << 8 | byte;
    v = v << 7 | (byte & 0x7f);
    if (!(byte & 0x80)) return v;
  }
  return v;
}

struct Field {
  enum { Null, Int, Real, Text, Blob } kind = Null;
  std::int64_t i = 0;
  double d = 0;
  std::string text;
};

std::size_t fieldSize(std::uint64_t type) {
  static const std::size_t kInts[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
  if (type < 10) return kInts[type];
  // Types 10 and 11 are reserved; the huge size makes record() refuse the row.
  if (type < 12) return std::numeric_limits<std::size_t>::max();
  // Odd types are text and even ones blobs: 19 is three bytes of text, 18 a three-byte blob.
  return static_cast<std::size_t>((type - (type % 2 ? 13 : 12)) / 2);
}

// A record of exactly three fields, or nothing.
std::optional<std::vector<Field>> record(const Bytes& b, std::size_t at, std::size_t end) {
  std::size_t p = at;
  const auto headerSize = varint(b, p, end);
  if (!headerSize || *headerSize > end - at) return std::nullopt;
  // The header size counts its own bytes, so the end is measured from the record's start, not from
  // p.
  const std::size_t headerEnd = at + static_cast<std::size_t>(*headerSize);
  std::vector<std::uint64_t> types;
  while (p < headerEnd) {
    const auto t = varint(b, p, headerEnd);
    if (!t) return std::nullopt;
    types.push_back(*t);
  }
  if (types.size() != 3) return std::nullopt;
  std::vector<Field> out;
  std::size_t v = headerEnd;
  for (const std::uint64_t t : types) {
    const std::size_t n = fieldSize(t);
    // Compared by subtraction, because v + n could wrap round for a damaged size.
    if (n > end - v) return std::nullopt;
    Field f;
    if (t >= 1 && t <= 6) {
      f.kind = Field::Int;
      f.i = static_cast<std::int64_t>(be(b, v, static_cast<int>(n)));
      // Sign-extends the short integers: a single byte 0xFF reads as 255, then 255 - 256 = -1.
      if (n < 8 && (f.i >> (n * 8 - 1)) & 1) f.i -= std::int64_t{1} << (n * 8);
    } else if (t == 7) {
      f.kind = Field::Real;
      const std::uint64_t bits = be(b, v, 8);
      std::memcpy(&f.d, &bits, sizeof f.d);
    } else if (t == 8 || t == 9) {
      // These two types take no bytes in the body; the type itself is the value.
      f.kind = Field::Int;
      f.i = t == 9 ? 1 : 0;
    } else if (t >= 12) {
      f.kind = t % 2 ? Field::Text : Field::Blob;
      f.text = b.substr(v, n);
    }
    v += n;
    out.push_back(std::move(f));
  }
  return out;
}

std::optional<Value> asValue(const std::vector<Field>& r) {
  if (r[0].kind != Field::Text || r[1].kind != Field::Text) return std::nullopt;
  const std::string& type = r[1].text;
  const Field& v = r[2];
  if (type == "string" && v.kind == Field::Text) return Value{v.text};
  if (type == "boolean" && v.kind == Field::Int) return Value{v.i != 0};
  if (type == "number") {
    if (v.kind == Field::Real) return Value{v.d};
    if (v.kind == Field::Int) return Value{static_cast<double>(v.i)};
    // SQLite stores NaN as NULL, so a number row holding null is turned back into NaN.
    if (v.kind == Field::Null) return Value{std::numeric_limits<double>::quiet_NaN()};
  }
  return std::nullopt;
}

struct Found {
  Value value;
  std::uint64_t rowid;
};

// Every whole row on one table-leaf page; `headerAt` is 100 on page 1.
void readLeaf(const Bytes& b, std::size_t page, std::size_t size, std::size_t headerAt,
              std::map<std::string, Found>& into) {
  const std::size_t h = page + headerAt;
  if (h + 8 > page + size || static_cast<unsigned char>(b[h]) != 0x0d) return;
  const auto cells = static_cast<std::size_t>(be(b, h + 3, 2));
  const std::size_t end = page + size;
  // The longest payload a leaf cell holds without overflow: 4061 bytes on a 4096-byte page.
  const std::size_t maxLocal = size - 35;
  for (std::size_t c = 0; c < cells; ++c) {
    const std::size_t ptrAt = h + 8 + 2 * c;
    if (ptrAt + 2 > end) return;
    // Cell pointers count from the start of the page, even on page 1, where the page header sits
    // at 100.
    std::size_t p = page + static_cast<std::size_t>(be(b, ptrAt, 2));
    if (p >= end) continue;
    const auto payload = varint(b, p, end);
    const auto rowid = varint(b, p, end);
    // Rows that spill onto overflow pages are left: the store's are short.
    if (!payload || !rowid || *payload > maxLocal || *payload > end - p) continue;
    const auto r = record(b, p, p + static_cast<std::size_t>(*payload));
    if (!r) continue;
    auto v = asValue(*r);
    if (!v) continue;
    auto it = into.find((*r)[0].text);
    if (it == into.end()) {
      into.emplace((*r)[0].text, Found{std::move(*v), *rowid});
    } else if (*rowid > it->second.rowid) {
      it->second = Found{std::move(*v), *rowid};
    }
  }
}

}  // namespace

std::vector<std::pair<std::string, Value>> storeRowsOnPages(const fs::path& file) {
  const Bytes db = readAll(file);
  std::map<std::string, Found> rows;
  // Used when the file's own header is too short or damaged to tell the page size.
  std::size_t pageSize = 4096;
  if (db.size() >= 100 && db.compare(0, 16, std::string("SQLite format 3\0", 16)) == 0) {
    const auto s = static_cast<std::size_t>(be(db, 16, 2));
    // 65536 does not fit in two bytes, so the format writes it as 1.
    pageSize = s == 1 ? 65536 : s;
  }
  // A size that is not a power of two skips the main file, but the journal is still tried.
  if (pageSize >= 512 && (pageSize & (pageSize - 1)) == 0) {
    for (std::size_t at = 0; at + pageSize <= db.size(); at += pageSize) {
      readLeaf(db, at, pageSize, at == 0 ? 100 : 0, rows);
    }
  }
  // The journal's frames are newer than the file: the last copy of a page wins.
  fs::path walPath = file;
  walPath += "-wal";
  const Bytes wal = readAll(walPath);
  if (wal.size() >= 32) {
    // The journal carries its own page size, so it can be read even when the database header is
    // lost.
    const auto walPage = static_cast<std::size_t>(be(wal, 8, 4));
    if (walPage >= 512 && walPage <= 65536 && (walPage & (walPage - 1)) == 0) {
      std::map<std::string, Found> fromWal;
      // Each frame is a 24-byte header and one page; with 4096-byte pages they start at 32, 4152,
      // 8272. A cut-off last frame is not read.
      for (std::size_t at = 32; at + 24 + walPage <= wal.size(); at += 24 + walPage) {
        const bool first = be(wal, at, 4) == 1;
        // A fresh map for each frame keeps row numbers competing within one page only; between
        // frames the later one wins, whatever its row numbers.
        std::map<std::string, Found> page;
        readLeaf(wal, at + 24, walPage, first ? 100 : 0, page);
        for (auto& [k, f] : page) fromWal.insert_or_assign(k, std::move(f));
      }
      for (auto& [k, f] : fromWal) rows.insert_or_assign(k, std::move(f));
    }
  }
  std::vector<std::pair<std::string, Value>> out;
  for (auto& [k, f] : rows) out.emplace_back(k, std::move(f.value));
  return out;
}

}  // namespace engine
