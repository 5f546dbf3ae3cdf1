#pragma once

#include <SDL.h>

// The decoder's own reading calls over C files are left out: the game reads its sounds from memory.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine
{

/// The reading calls with which the Vorbis decoder takes its bytes from an SDL stream (the stream stays the caller's:
/// the decoder never closes it).
inline ov_callbacks VorbisReadingFromStream()
{
    return {[](void* bytes, std::size_t size, std::size_t count, void* source) {
                return SDL_RWread(static_cast<SDL_RWops*>(source), bytes, size, count);
            },
            [](void* source, ogg_int64_t offset, int whence) {
                return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, whence) < 0 ? -1 : 0;
            },
            nullptr, [](void* source) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(source))); }};
}

} // namespace engine
