// Reads and writes PNG files of an Image: screenshots, and the tiny atlas pages that tests make for themselves.
#pragma once

#include <optional>
#include <string>

#include "engine/render/image.h"

namespace gh {

class ImageFile {
 public:
  static bool SavePng(const Image& image, const std::string& path);
  static std::optional<Image> Load(const std::string& path);
};

}  // namespace gh
