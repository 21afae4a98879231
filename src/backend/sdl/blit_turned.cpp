/*
 * Draws one row of a turned picture by walking its target pixels while the source position moves
 * by a fixed step. blendTurnedRow decides once per row whether the target format and tint allow
 * the paired arithmetic, two channels to a multiply. With that and AVX2, runs of eight whose
 * samples lie wholly inside the picture go to blendEight, and the pixels around its edges go to
 * blendPixel. Each sample is mixed from four texels, scaled by the opacity and laid over the
 * target. A change to the arithmetic of one path has to be made in the other too.
 */
#include "backend/sdl/blit_turned.h"

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define CASINO_TURNED_AVX2 1
#endif

namespace backend::sdl {

namespace {

// Weights of 0..256 per channel pair; the lanes of a pixel are split in
// two (a and g, r and b) so one multiply serves two channels.
Uint32 lerp(Uint32 p, Uint32 q, Uint32 t) {
  // The weights sum to 256, so a channel reaches at most 255 * 256 = 65280 and stays within its 16
  // bits. With 200, 100 and t = 64 it is (38400 + 6400) >> 8 = 175.
  const Uint32 ag = ((p >> 8) & 0x00FF00FF) * (256 - t) + ((q >> 8) & 0x00FF00FF) * t;
  const Uint32 rb = (p & 0x00FF00FF) * (256 - t) + (q & 0x00FF00FF) * t;
  return (ag & 0xFF00FF00) | ((rb >> 8) & 0x00FF00FF);
}

// The usual window and picture formats take one multiply per two channels
// for the blend too. The samples are premultiplied, so no channel passes 255.
bool pairedFormat(const SDL_PixelFormat& f, SDL_Color c) {
  // The AND is 0xFF only when all three channels are 255, the tint that changes nothing.
  const bool tinted = (c.r & c.g & c.b) != 0xFF;
  return !tinted && f.Rshift == 16 && f.Gshift == 8 && f.Bshift == 0 &&
         (f.Amask == 0 || f.Ashift == 24);
}

// One pixel; false when it lies off the picture (the row may go on).
inline void blendPixel(const TurnedRow& r, int x, std::int64_t u, std::int64_t w, bool paired) {
  const SDL_Surface& src = *r.src;
  const SDL_PixelFormat& f = *r.format;
  // The shift rounds down, so u = -0x8000 (half a pixel left of the picture) gives iu = -1 with a
  // fraction of one half. Such a sample still mixes in column 0, which softens the edge.
  const int iu = static_cast<int>(u >> 16), iw = static_cast<int>(w >> 16);
  if (iu < -1 || iw < -1 || iu >= src.w || iw >= src.h) return;
  const auto* sp = static_cast<const Uint8*>(src.pixels);
  const std::ptrdiff_t pitch = src.pitch;
  auto texel = [&](int tx, int ty) -> Uint32 {
    // Texels off the picture count as clear, so the border fades out.
    if (tx < 0 || ty < 0 || tx >= src.w || ty >= src.h) return 0;
    return reinterpret_cast<const Uint32*>(sp + static_cast<std::ptrdiff_t>(ty) * pitch)[tx];
  };
  Uint32 t00, t01, t10, t11;
  // As unsigned, -1 becomes a huge number, so one comparison turns away both a negative index and
  // the last column or row, which has no neighbour to read.
  if (static_cast<unsigned>(iu) < static_cast<unsigned>(src.w - 1) &&
      static_cast<unsigned>(iw) < static_cast<unsigned>(src.h - 1)) {
    const auto* r0 = reinterpret_cast<const Uint32*>(sp + iw * pitch) + iu;
    const auto* r1 = reinterpret_cast<const Uint32*>(sp + (iw + 1) * pitch) + iu;
    t00 = r0[0], t01 = r0[1], t10 = r1[0], t11 = r1[1];
  } else {
    t00 = texel(iu, iw), t01 = texel(iu + 1, iw);
    t10 = texel(iu, iw + 1), t11 = texel(iu + 1, iw + 1);
  }
  if ((t00 | t01 | t10 | t11) == 0) return;  // clear all round
  // Only the top 8 of the 16 fractional bits weigh the texels: u = 0x28000 is texel 2 with fu =
  // 128.
  const Uint32 fu = static_cast<Uint32>(u & 0xFFFF) >> 8, fw = static_cast<Uint32>(w & 0xFFFF) >> 8;
  Uint32 p = lerp(lerp(t00, t01, fu), lerp(t10, t11, fu), fw);
  // Alpha is scaled along with the colours, which keeps the sample premultiplied.
  if (r.mod != 256) {
    p = ((((p >> 8) & 0x00FF00FF) * r.mod) & 0xFF00FF00) |
        ((((p & 0x00FF00FF) * r.mod) >> 8) & 0x00FF00FF);
  }
  const Uint32 a = p >> 24;
  if (a == 0) return;
  Uint32& out = r.row[x];
  // At a = 255 the target keeps a weight of 1, which the shift by 8 turns to 0, so an opaque
  // sample replaces it. At a = 128 white over white gives 128 + 127 = 255.
  const Uint32 d = out, keep = 256 - a;
  if (paired) {
    // Without an alpha mask the top byte is written as 0.
    const Uint32 keepAlpha = f.Amask ? 0xFF00FF00u : 0x0000FF00u;
    const Uint32 ag = (((d >> 8) & 0x00FF00FF) * keep) & 0xFF00FF00;
    const Uint32 rb = (((d & 0x00FF00FF) * keep) >> 8) & 0x00FF00FF;
    out = (((p & 0xFF00FF00) + ag) & keepAlpha) | ((p & 0x00FF00FF) + rb);
    return;
  }
  const SDL_Color c = r.c;
  Uint32 cr = (p >> 16) & 0xFF, cg = (p >> 8) & 0xFF, cb = p & 0xFF;
  if ((c.r & c.g & c.b) != 0xFF) cr = cr * c.r / 255, cg = cg * c.g / 255, cb = cb * c.b / 255;
  const Uint32 dr = (d & f.Rmask) >> f.Rshift, dg = (d & f.Gmask) >> f.Gshift,
               db = (d & f.Bmask) >> f.Bshift;
  // The cap keeps a sum above 255 from spilling into the neighbouring channel.
  Uint32 v = std::min(255u, cr + ((dr * keep) >> 8)) << f.Rshift |
             std::min(255u, cg + ((dg * keep) >> 8)) << f.Gshift |
             std::min(255u, cb + ((db * keep) >> 8)) << f.Bshift;
  if (f.Amask) v |= std::min(255u, a + ((((d & f.Amask) >> f.Ashift) * keep) >> 8)) << f.Ashift;
  out = v;
}

#ifdef CASINO_TURNED_AVX2

#define CASINO_AVX2 __attribute__((target("avx2")))

// Each lane's 0..256 weight in both of its 16-bit halves.
CASINO_AVX2 inline __m256i pairs(__m256i t) {
  // The 16-bit multiplies treat both halves of a lane apart, so each half needs its own copy of
  // the weight.
  return _mm256_or_si256(t, _mm256_slli_epi32(t, 16));
}

// lerp, on eight pixels.
CASINO_AVX2 inline __m256i mix(__m256i p, __m256i q, __m256i keep2, __m256i take2) {
  const __m256i lo = _mm256_set1_epi32(0x00FF00FF), hi = _mm256_set1_epi32(0xFF00FF00);
  const __m256i ag =
      _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(p, 8), lo), keep2),
                       _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(q, 8), lo), take2));
  const __m256i rb = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(p, lo), keep2),
                                      _mm256_mullo_epi16(_mm256_and_si256(q, lo), take2));
  return _mm256_or_si256(_mm256_and_si256(ag, hi), _mm256_and_si256(_mm256_srli_epi32(rb, 8), lo));
}

// Eight pixels at once, all of whose texels lie inside the picture: the
// same integer steps as blendPixel's paired path, lane by lane.
CASINO_AVX2 void blendEight(const TurnedRow& r, int x, std::int32_t u, std::int32_t w,
                            std::int32_t du, std::int32_t dw) {
  const SDL_Surface& src = *r.src;
  const __m256i step = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i us =
      _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(step, _mm256_set1_epi32(du)));
  const __m256i ws =
      _mm256_add_epi32(_mm256_set1_epi32(w), _mm256_mullo_epi32(step, _mm256_set1_epi32(dw)));
  const __m256i iu = _mm256_srai_epi32(us, 16), iw = _mm256_srai_epi32(ws, 16);
  // The gathers index whole pixels, not bytes, hence the pitch divided by 4.
  const __m256i idx =
      _mm256_add_epi32(_mm256_mullo_epi32(iw, _mm256_set1_epi32(src.pitch / 4)), iu);
  const auto* base = static_cast<const int*>(src.pixels);
  const int stride = src.pitch / 4;
  const __m256i t00 = _mm256_i32gather_epi32(base, idx, 4);
  // The same indices serve all four gathers; only the base moves, by one pixel, one row or both.
  // The caller's inside test is what keeps these reads within the picture.
  const __m256i t01 = _mm256_i32gather_epi32(base + 1, idx, 4);
  const __m256i t10 = _mm256_i32gather_epi32(base + stride, idx, 4);
  const __m256i t11 = _mm256_i32gather_epi32(base + stride + 1, idx, 4);
  const __m256i byte = _mm256_set1_epi32(0xFF);
  const __m256i lo = _mm256_set1_epi32(0x00FF00FF), hi = _mm256_set1_epi32(0xFF00FF00);
  const __m256i full = _mm256_set1_epi32(256);
  const __m256i fu = _mm256_and_si256(_mm256_srli_epi32(us, 8), byte);
  const __m256i fw = _mm256_and_si256(_mm256_srli_epi32(ws, 8), byte);
  const __m256i fu2 = pairs(fu), gu2 = pairs(_mm256_sub_epi32(full, fu));
  const __m256i fw2 = pairs(fw), gw2 = pairs(_mm256_sub_epi32(full, fw));
  __m256i p = mix(mix(t00, t01, gu2, fu2), mix(t10, t11, gu2, fu2), gw2, fw2);
  if (r.mod != 256) {
    const __m256i m2 = _mm256_set1_epi32(static_cast<int>(r.mod | r.mod << 16));
    const __m256i ag =
        _mm256_and_si256(_mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(p, 8), lo), m2), hi);
    const __m256i rb =
        _mm256_and_si256(_mm256_srli_epi32(_mm256_mullo_epi16(_mm256_and_si256(p, lo), m2), 8), lo);
    p = _mm256_or_si256(ag, rb);
  }
  auto* out = reinterpret_cast<__m256i*>(r.row + x);
  const __m256i d = _mm256_loadu_si256(out);
  const __m256i a = _mm256_srli_epi32(p, 24);
  const __m256i keep2 = pairs(_mm256_sub_epi32(full, a));
  const __m256i dag = _mm256_and_si256(
      _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(d, 8), lo), keep2), hi);
  const __m256i drb = _mm256_and_si256(
      _mm256_srli_epi32(_mm256_mullo_epi16(_mm256_and_si256(d, lo), keep2), 8), lo);
  const __m256i keepAlpha =
      _mm256_set1_epi32(r.format->Amask ? static_cast<int>(0xFF00FF00u) : 0x0000FF00);
  const __m256i blended =
      _mm256_or_si256(_mm256_and_si256(_mm256_add_epi32(_mm256_and_si256(p, hi), dag), keepAlpha),
                      _mm256_add_epi32(_mm256_and_si256(p, lo), drb));
  // Clear samples leave the target as it was.
  const __m256i clear = _mm256_cmpeq_epi32(a, _mm256_setzero_si256());
  // For a target without alpha the blend would also zero the top byte, where blendPixel returns
  // early and leaves it; taking d here keeps the two paths equal.
  _mm256_storeu_si256(out, _mm256_blendv_epi8(blended, d, clear));
}

bool haveAvx2() {
  static const bool have = __builtin_cpu_supports("avx2");
  return have;
}

#endif

}  // namespace

void blendTurnedRow(const TurnedRow& r) {
  const bool paired = pairedFormat(*r.format, r.c);
  std::int64_t u = r.u, w = r.w;
  int x = r.left;
#ifdef CASINO_TURNED_AVX2
  // blendEight knows neither tints nor other channel orders, so only paired rows may reach it.
  if (paired && haveAvx2()) {
    // Inside: the four texels of a sample lie in the picture, and u and w
    // fit the vector's 32-bit lanes. A run of eight is inside when its two
    // ends are, since the inside is convex and the run a straight line.
    const std::int64_t maxU = static_cast<std::int64_t>(r.src->w - 1) << 16;
    const std::int64_t maxW = static_cast<std::int64_t>(r.src->h - 1) << 16;
    // The upper bounds are exclusive to leave room for the right and lower neighbours: in a
    // picture 100 wide the last column allowed is 98, which also reads 99.
    auto inside = [&](std::int64_t su, std::int64_t sw) {
      return su >= 0 && sw >= 0 && su < maxU && sw < maxW;
    };
    // Positions below 2^30 and steps below 2^24 keep u + 7 * du, and the product itself, within 32
    // bits.
    const bool small = maxU < (std::int64_t{1} << 30) && maxW < (std::int64_t{1} << 30) &&
                       r.du > -(1 << 24) && r.du < (1 << 24) && r.dw > -(1 << 24) &&
                       r.dw < (1 << 24);
    while (x < r.right) {
      // The last pixel of the run is 7 steps on, not 8.
      if (small && x + 8 <= r.right && inside(u, w) && inside(u + 7 * r.du, w + 7 * r.dw)) {
        blendEight(r, x, static_cast<std::int32_t>(u), static_cast<std::int32_t>(w),
                   static_cast<std::int32_t>(r.du), static_cast<std::int32_t>(r.dw));
        x += 8, u += 8 * r.du, w += 8 * r.dw;
        continue;
      }
      // After a run that does not fit, only one pixel is drawn before the test is made again, so
      // the vector path takes over as soon as the row is inside.
      blendPixel(r, x, u, w, true);
      ++x, u += r.du, w += r.dw;
    }
    return;
  }
#endif
  for (; x < r.right; ++x, u += r.du, w += r.dw) blendPixel(r, x, u, w, paired);
}

}  // namespace backend::sdl
