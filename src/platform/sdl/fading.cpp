#include "platform/sdl/fading.h"

#include <initializer_list>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define SORVANE_FADES_IN_LANES
#endif

namespace sorvane::sdl {
namespace {

// As SDL does it: the cel's alpha is faded, its colour is weighted by that, and the frame's colour by the
// rest, each product rounded down.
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

#ifdef SORVANE_FADES_IN_LANES
// x / 255, rounded down, for each 16-bit lane up to 255 * 255: x * 0x8081 >> 23.
__m128i divide_by_255(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Two pixels, a channel to a lane.
__m128i faded(__m128i cel, __m128i frame, __m128i alpha) {
    const __m128i cel_alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(cel, 0xff), 0xff);
    const __m128i weight = divide_by_255(_mm_mullo_epi16(cel_alpha, alpha));
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), weight);
    return _mm_add_epi16(divide_by_255(_mm_mullo_epi16(cel, weight)),
                         divide_by_255(_mm_mullo_epi16(frame, rest)));
}

// Four pixels at a time; returns how many were done. Four clear ones together are passed over.
int fade_in_lanes(const Uint32* cel, Uint32* frame, int width, Uint8 alpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i faded_alpha = _mm_set1_epi16(alpha);
    const __m128i colour = _mm_set1_epi32(0x00ffffff);
    const __m128i alpha_bits = _mm_set1_epi32(static_cast<int>(0xff000000));
    int done = 0;
    for (; done + 4 <= width; done += 4) {
        const __m128i cels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cel + done));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(cels, alpha_bits), zero)) == 0xffff) continue;
        const __m128i frames = _mm_loadu_si128(reinterpret_cast<const __m128i*>(frame + done));
        const __m128i low =
            faded(_mm_unpacklo_epi8(cels, zero), _mm_unpacklo_epi8(frames, zero), faded_alpha);
        const __m128i high =
            faded(_mm_unpackhi_epi8(cels, zero), _mm_unpackhi_epi8(frames, zero), faded_alpha);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(frame + done),
                         _mm_and_si128(_mm_packus_epi16(low, high), colour));
    }
    return done;
}
#else
int fade_in_lanes(const Uint32* /*cel*/, Uint32* /*frame*/, int /*width*/, Uint8 /*alpha*/) {
    return 0;
}
#endif

} // namespace

void fade_onto(const Uint32* cel, Uint32* frame, int width, Uint8 alpha) {
    for (int done = fade_in_lanes(cel, frame, width, alpha); done < width; ++done)
        frame[done] = faded(cel[done], frame[done], alpha);
}

} // namespace sorvane::sdl
