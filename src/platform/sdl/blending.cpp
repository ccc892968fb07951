#include "platform/sdl/blending.h"

#include <initializer_list>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define SORVANE_BLENDS_IN_LANES
#endif

namespace sorvane::sdl {
namespace {

// As SDL fades a cel: its alpha is faded, its colour is weighted by that, and the frame's colour by the rest,
// each product rounded down.
Uint32 faded(Uint32 cel, Uint32 frame, Uint32 alpha) {
    const Uint32 weight = (cel >> 24) * alpha / 255;
    Uint32 blended = 0;
    for (const int shift : {0, 8, 16}) {
        const Uint32 channel =
            (cel >> shift & 0xff) * weight / 255 + (frame >> shift & 0xff) * (255 - weight) / 255;
        blended |= channel << shift;
    }
    return blended;
}

// As SDL blends a cel that is not faded: in 256ths, each product rounded down, but a clear pixel leaves the
// frame as it was and an opaque one is copied whole.
Uint32 blended(Uint32 cel, Uint32 frame) {
    const Uint32 weight = cel >> 24;
    if (weight == 0) return frame;
    if (weight == SDL_ALPHA_OPAQUE) return cel;
    Uint32 blended = 0;
    for (const int shift : {0, 8, 16}) {
        const Uint32 channel =
            ((cel >> shift & 0xff) * weight >> 8) + ((frame >> shift & 0xff) * (255 - weight) >> 8);
        blended |= channel << shift;
    }
    return blended;
}

#ifdef SORVANE_BLENDS_IN_LANES
// Two pixels, a channel to a lane, below.

__m128i alpha_of(__m128i pixels) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xff), 0xff);
}

// x / 255, rounded down, for each 16-bit lane up to 255 * 255: x * 0x8081 >> 23.
__m128i divide_by_255(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

__m128i faded(__m128i cel, __m128i frame, __m128i alpha) {
    const __m128i weight = divide_by_255(_mm_mullo_epi16(alpha_of(cel), alpha));
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), weight);
    return _mm_add_epi16(divide_by_255(_mm_mullo_epi16(cel, weight)),
                         divide_by_255(_mm_mullo_epi16(frame, rest)));
}

__m128i blended(__m128i cel, __m128i frame) {
    const __m128i weight = alpha_of(cel);
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), weight);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(cel, weight), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(frame, rest), 8));
}

__m128i choose(__m128i where, __m128i chosen, __m128i otherwise) {
    return _mm_or_si128(_mm_and_si128(where, chosen), _mm_andnot_si128(where, otherwise));
}

// Four pixels at a time; returns how many were done. Four clear ones together are passed over, and four
// opaque ones of a cel that is not faded are copied.
int blend_in_lanes(const Uint32* cel, Uint32* frame, int width, Uint8 alpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i faded_alpha = _mm_set1_epi16(alpha);
    const __m128i colour = _mm_set1_epi32(0x00ffffff);
    const __m128i alpha_bits = _mm_set1_epi32(static_cast<int>(0xff000000));
    const bool fading = alpha != SDL_ALPHA_OPAQUE;
    int done = 0;
    for (; done + 4 <= width; done += 4) {
        const __m128i cels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cel + done));
        const __m128i alphas = _mm_and_si128(cels, alpha_bits);
        const __m128i clear = _mm_cmpeq_epi32(alphas, zero);
        if (_mm_movemask_epi8(clear) == 0xffff) continue;
        auto* const onto = reinterpret_cast<__m128i*>(frame + done);
        const __m128i opaque = _mm_cmpeq_epi32(alphas, alpha_bits);
        if (!fading && _mm_movemask_epi8(opaque) == 0xffff) {
            _mm_storeu_si128(onto, cels);
            continue;
        }
        const __m128i frames = _mm_loadu_si128(onto);
        const __m128i low_cels = _mm_unpacklo_epi8(cels, zero);
        const __m128i low_frames = _mm_unpacklo_epi8(frames, zero);
        const __m128i high_cels = _mm_unpackhi_epi8(cels, zero);
        const __m128i high_frames = _mm_unpackhi_epi8(frames, zero);
        if (fading) {
            const __m128i low = faded(low_cels, low_frames, faded_alpha);
            const __m128i high = faded(high_cels, high_frames, faded_alpha);
            _mm_storeu_si128(onto, _mm_and_si128(_mm_packus_epi16(low, high), colour));
        } else {
            const __m128i mixed = _mm_and_si128(
                _mm_packus_epi16(blended(low_cels, low_frames), blended(high_cels, high_frames)), colour);
            _mm_storeu_si128(onto, choose(opaque, cels, choose(clear, frames, mixed)));
        }
    }
    return done;
}
#else
int blend_in_lanes(const Uint32* /*cel*/, Uint32* /*frame*/, int /*width*/, Uint8 /*alpha*/) {
    return 0;
}
#endif

} // namespace

void blend_onto(const Uint32* cel, Uint32* frame, int width, Uint8 alpha) {
    const int done = blend_in_lanes(cel, frame, width, alpha);
    for (int each = done; each < width; ++each) {
        frame[each] = alpha == SDL_ALPHA_OPAQUE ? blended(cel[each], frame[each])
                                                : faded(cel[each], frame[each], alpha);
    }
}

} // namespace sorvane::sdl
