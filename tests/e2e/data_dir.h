#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

// A fresh data folder for one run of the program, removed afterwards.
// Declare it before the process, so the process ends first.
struct DataDir {
  std::string path;
  DataDir() {
    char tmpl[] = "/tmp/casino-e2e-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~DataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;
};
