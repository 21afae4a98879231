/*
 * Finds the generated files by testing a short list of folders, worked out from the program's own
 * folder, for a manifest.txt.
 */
#include "app/res_dir.h"

#include <system_error>

namespace app {

std::vector<std::filesystem::path> resDirCandidates(const std::filesystem::path& exeDir) {
  return {exeDir / "res", (exeDir / ".." / "share" / "games" / "casino").lexically_normal()};
}

std::optional<std::filesystem::path> findResDir(const std::filesystem::path& exeDir) {
  for (const auto& dir : resDirCandidates(exeDir)) {
    // With an error code, a folder that cannot be examined is passed over instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(dir / "manifest.txt", ec)) return dir;
  }
  return std::nullopt;
}

std::filesystem::path programDir(const char* argv0) {
  std::error_code ec;
  // Linux names the running file itself, whatever links or PATH led to it.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0 ? argv0 : "", ec);
  return exe.parent_path();
}

}  // namespace app
