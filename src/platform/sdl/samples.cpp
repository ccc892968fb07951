/*
 * Loads whole sounds into memory as mixer chunks: WAV through SDL_mixer, Ogg Vorbis block by block
 * through an SDL audio stream that converts it to the mixing format.
 */
#include "platform/sdl/samples.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>

namespace sorvane::sdl {
namespace {

using Converter = Owned<SDL_AudioStream, SDL_FreeAudioStream>;

Converter decode(const std::string& path) {
    OggVorbis_File opened{};
    if (ov_fopen(path.c_str(), &opened) != 0)
        throw std::runtime_error(path + ": cannot be read as Ogg Vorbis");
    const Owned<OggVorbis_File, ov_clear> file(&opened);
    const vorbis_info& info = *ov_info(file.get(), -1);
    // The input format must match what ov_read is asked for below. A second of mono at 22050 Hz
    // goes in as 44100 bytes and comes out as about 176400.
    Converter converter(
        required(SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(info.channels),
                                    static_cast<int>(info.rate), AUDIO_S16SYS, stereo, sample_rate),
                 path));

    constexpr int little_endian = 0;
    constexpr int signed_samples = 1;
    std::array<char, 8192> block{};
    while (const long size = ov_read(file.get(), block.data(), block.size(), little_endian, sizeof(Sint16),
                                     signed_samples, nullptr)) {
        if (size < 0) throw std::runtime_error(path + ": is damaged");
        if (SDL_AudioStreamPut(converter.get(), block.data(), static_cast<int>(size)) != 0) fail(path);
    }
    // The stream holds back some samples while it resamples; unflushed, the sound would lose its
    // end.
    SDL_AudioStreamFlush(converter.get());
    return converter;
}

} // namespace

Chunk load_wav(const std::string& path) {
    return Chunk(required(Mix_LoadWAV(path.c_str()), path));
}

Chunk load_ogg(const std::string& path) {
    const Converter decoded = decode(path);
    const int size = SDL_AudioStreamAvailable(decoded.get());
    Chunk chunk(required(Mix_QuickLoad_RAW(nullptr, static_cast<Uint32>(size)), path));
    // From SDL's allocator, since Mix_FreeChunk releases the samples with SDL_free, and only where
    // `allocated` is 1.
    chunk->abuf = static_cast<Uint8*>(required(SDL_malloc(chunk->alen), path));
    chunk->allocated = 1;
    SDL_AudioStreamGet(decoded.get(), chunk->abuf, size);
    return chunk;
}

} // namespace sorvane::sdl
