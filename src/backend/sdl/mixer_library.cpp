/*
 * Binds the SDL_mixer functions into one table through openOnce, which keeps the outcome, good or
 * bad, for later calls.
 */
#include "backend/sdl/mixer_library.h"

#include "backend/sdl/library.h"

namespace backend::sdl {

const MixerLibrary* mixerLibrary(const char** error) {
  return openOnce<MixerLibrary>(
      "libSDL2_mixer-2.0.so.0", "the game plays without sound",
      [](void* lib, MixerLibrary& api) {
        // The chain stops at the first missing name, and openOnce then returns null, so a caller
        // never receives a partly filled table.
        return bind(lib, "Mix_Init", api.init) && bind(lib, "Mix_Quit", api.quit) &&
               bind(lib, "Mix_OpenAudio", api.openAudio) &&
               bind(lib, "Mix_CloseAudio", api.closeAudio) &&
               bind(lib, "Mix_AllocateChannels", api.allocateChannels) &&
               bind(lib, "Mix_Volume", api.volume) && bind(lib, "Mix_LoadWAV_RW", api.loadWavRw) &&
               bind(lib, "Mix_FreeChunk", api.freeChunk) &&
               bind(lib, "Mix_PlayChannelTimed", api.playChannelTimed) &&
               bind(lib, "Mix_HaltChannel", api.haltChannel) &&
               bind(lib, "Mix_Playing", api.playing);
      },
      error);
}

}  // namespace backend::sdl
