/*
 * Decodes an Ogg Vorbis file on demand: read calls decode_more until the converter holds enough
 * bytes, so the file is decoded only as fast as it is heard. The converter turns the file's own
 * rate and channels into the mixing format.
 */
#include "platform/sdl/stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>

namespace sorvane::sdl {
namespace {

OggVorbis_File* open(const std::string& path) {
    auto file = std::make_unique<OggVorbis_File>();
    // Until the open succeeds the unique_ptr frees the struct; afterwards Stream::close clears and
    // deletes it.
    if (ov_fopen(path.c_str(), file.get()) != 0)
        throw std::runtime_error(path + ": cannot be read as Ogg Vorbis");
    return file.release();
}

} // namespace

Stream::Stream(const std::string& path, bool looping) : file_(open(path)), looping_(looping) {
    const vorbis_info& info = *ov_info(file_.get(), -1);
    // The source format has to match what decode_more asks of ov_read.
    converter_.reset(
        required(SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(info.channels),
                                    static_cast<int>(info.rate), AUDIO_S16SYS, stereo, sample_rate),
                 path));
}

void Stream::close(OggVorbis_File* file) {
    ov_clear(file);
    delete file;
}

void Stream::read(std::span<Uint8> buffer) {
    const int wanted = static_cast<int>(buffer.size());
    while (SDL_AudioStreamAvailable(converter_.get()) < wanted && decode_more()) {
    }
    const int got = std::max(0, SDL_AudioStreamGet(converter_.get(), buffer.data(), wanted));
    // With 4096 bytes wanted and 1000 got, the last 3096 become silence and the stream counts as
    // ended.
    std::ranges::fill(buffer.subspan(static_cast<std::size_t>(got)), 0);
    if (got < wanted) ended_ = true;
}

// False at the end, or where the file is damaged.
bool Stream::decode_more() {
    constexpr int little_endian = 0;
    constexpr int signed_samples = 1;
    std::array<char, 4096> block{};
    const auto decode = [&] {
        return ov_read(file_.get(), block.data(), block.size(), little_endian, sizeof(Sint16), signed_samples,
                       nullptr);
    };
    long size = decode();
    // A looping file is rewound and decoded once more, so one without samples ends instead of
    // spinning for good.
    if (size == 0 && looping_ && ov_pcm_seek(file_.get(), 0) == 0) size = decode();
    return size > 0 && SDL_AudioStreamPut(converter_.get(), block.data(), static_cast<int>(size)) == 0;
}

} // namespace sorvane::sdl
