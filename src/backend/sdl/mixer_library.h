#pragma once

#include <SDL_mixer.h>

namespace backend::sdl {

// SDL_mixer, opened by the sound's thread rather than linked: it and the
// decoders it pulls in are a fifth of the libraries, and the splash needs no
// sound to show. The functions the sound player calls.
struct MixerLibrary {
  int (*init)(int flags);
  void (*quit)();
  int (*openAudio)(int frequency, Uint16 format, int channels, int chunkSize);
  void (*closeAudio)();
  int (*allocateChannels)(int count);
  int (*volume)(int channel, int volume);
  Mix_Chunk* (*loadWavRw)(SDL_RWops* src, int freeSrc);
  void (*freeChunk)(Mix_Chunk* chunk);
  int (*playChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
  int (*haltChannel)(int channel);
  int (*playing)(int channel);
};

// Opened once, from any thread; null (with why in error) when it cannot be.
const MixerLibrary* mixerLibrary(const char** error);

}  // namespace backend::sdl
