/*
 * Blends a row of pixels with the source's own alpha, in integers only. blendRow takes eight
 * pixels at a time through blendEight where the processor has AVX2 and leaves the rest to
 * blendPixel. Both must round alike, or a pixel's value would depend on where it falls in the row.
 * blendsInto tells beforehand whether a target's channels lie where these fixed shifts expect
 * them.
 */
#include "backend/sdl/blit_blend.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define CASINO_BLEND_AVX2 1
#endif

namespace backend::sdl {

namespace {

// The two weights sum to 255 and each product is cut on its own, so a channel never carries into
// the next: 200 over 100 at alpha 128 gives 100 + 49 = 149.
inline std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const std::uint32_t na = 255 - a;
  std::uint32_t out = ((255 * a) >> 8) + (((d >> 24) * na) >> 8);
  out <<= 24;
  for (int shift = 0; shift < 24; shift += 8) {
    out |= ((((s >> shift) & 0xFF) * a >> 8) + (((d >> shift) & 0xFF) * na >> 8)) << shift;
  }
  return out;
}

#ifdef CASINO_BLEND_AVX2

#define CASINO_AVX2 __attribute__((target("avx2")))

// Four pixels widened to 16 bits a channel, the picture's alpha in each of
// its four.
CASINO_AVX2 inline __m256i blendHalf(__m256i s, __m256i d) {
  const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m256i na = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
  // The alpha channel blends as if the picture's were 255.
  const __m256i sFull = _mm256_or_si256(s, _mm256_set1_epi64x(0x00FF000000000000LL));
  return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sFull, a), 8),
                          _mm256_srli_epi16(_mm256_mullo_epi16(d, na), 8));
}

CASINO_AVX2 void blendEight(const std::uint32_t* src, std::uint32_t* dst) {
  const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
  // Runs of clear or of opaque pixels (the space between a page's lines,
  // the inside of its letters) need no blending.
  const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  if (_mm256_testz_si256(s, alphas)) return;
  if (_mm256_testc_si256(s, alphas)) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), s);
    return;
  }
  const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
  const __m256i zero = _mm256_setzero_si256();
  // Unpacking and packing both work within each 128-bit half, so the pixels come back in their
  // order.
  const __m256i lo = blendHalf(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
  const __m256i hi = blendHalf(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
  __m256i out = _mm256_packus_epi16(lo, hi);
  const __m256i a = _mm256_srli_epi32(s, 24);
  // The formula alone would darken clear and opaque pixels, as 200 * 255 >> 8 is 199, so those
  // lanes are taken whole from d or s.
  out = _mm256_blendv_epi8(out, d, _mm256_cmpeq_epi32(a, zero));
  out = _mm256_blendv_epi8(out, s, _mm256_cmpeq_epi32(a, _mm256_set1_epi32(255)));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), out);
}

bool haveAvx2() {
  static const bool have = __builtin_cpu_supports("avx2");
  return have;
}

#endif

}  // namespace

bool blendsInto(const SDL_PixelFormat& f) {
  return f.BytesPerPixel == 4 && f.Rmask == 0x00FF0000 && f.Gmask == 0x0000FF00 &&
         f.Bmask == 0x000000FF && (f.Amask == 0 || f.Amask == 0xFF000000);
}

void blendRow(const std::uint32_t* src, std::uint32_t* dst, int n) {
  int x = 0;
#ifdef CASINO_BLEND_AVX2
  if (haveAvx2()) {
    for (; x + 8 <= n; x += 8) blendEight(src + x, dst + x);
  }
#endif
  // Also takes the last n % 8 pixels.
  for (; x < n; ++x) dst[x] = blendPixel(src[x], dst[x]);
}

}  // namespace backend::sdl
