#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace services {

struct PictureSize {
  int width = 0, height = 0;
};

// The size of a PNG or JPEG file from its header, after a walk over its
// structure (PNG chunks up to IEND with their CRCs, JPEG segments up to the
// scan and the end marker); nothing when it is not such a picture.
std::optional<PictureSize> checkPicture(const std::filesystem::path& file);

// A full decode of a picture file; the app sets one that decodes with its
// image library. True when the file decodes.
using PictureValidator = std::function<bool(const std::filesystem::path&)>;

}  // namespace services
