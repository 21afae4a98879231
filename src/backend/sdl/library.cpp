#include "backend/sdl/library.h"

#include <dlfcn.h>

namespace backend::sdl {

void* openLibrary(const char* soname, const char* piece, std::string& why) {
  // Never closed: what it made (fonts, the sound device) may live until exit.
  void* lib = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
  if (!lib) {
    const char* e = dlerror();
    why = std::string(soname) + " cannot be opened (" + (e ? e : "not found") + "), so " + piece;
  }
  return lib;
}

bool bindSymbol(void* library, const char* name, void*& fn) {
  fn = dlsym(library, name);
  return fn != nullptr;
}

}  // namespace backend::sdl
