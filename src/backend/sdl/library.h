#pragma once

#include <mutex>
#include <string>

namespace backend::sdl {

// Opens a shared library by its soname, for a piece the first frame does
// not need; null (with why set, saying what goes without it) when it cannot.
void* openLibrary(const char* soname, const char* piece, std::string& why);

// Points fn at the library's function name; false when the library lacks it.
bool bindSymbol(void* library, const char* name, void*& fn);

template <typename F>
bool bind(void* library, const char* name, F& fn) {
  void* p = nullptr;
  if (!bindSymbol(library, name, p)) return false;
  fn = reinterpret_cast<F>(p);
  return true;
}

// A library's functions (an Api of pointers filled by bindAll), bound once
// from any thread; null, with why in error, when the library cannot be
// opened or lacks one of them.
template <typename Api, typename BindAll>
const Api* openOnce(const char* soname, const char* piece, BindAll bindAll, const char** error) {
  static Api api{};
  static const Api* opened = nullptr;
  static std::string why;
  static std::once_flag once;
  std::call_once(once, [&] {
    void* lib = openLibrary(soname, piece, why);
    if (!lib) return;
    if (!bindAll(lib, api)) {
      why = std::string(soname) + " lacks a function it should have, so " + piece;
      return;
    }
    opened = &api;
  });
  if (!opened && error) *error = why.c_str();
  return opened;
}

}  // namespace backend::sdl
