// Reads and writes PNG files of an Image: screenshots, and the tiny atlas pages that tests make for themselves.
#pragma once

#include <optional>
#include <string>

#include "engine/render/image.h"

namespace gh {

class ImageFile {
 public:
  static bool SavePng(const Image& image, const std::string& path);
  // Several threads may load at once once ReadyForThreads has run on the main one.
  static std::optional<Image> Load(const std::string& path);
  // Sets the decoders up, which each load would otherwise do on its first use.
  static void ReadyForThreads();
};

}  // namespace gh
