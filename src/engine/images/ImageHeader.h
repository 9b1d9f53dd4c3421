#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

/// The size that a PNG or JPEG file of the package states, without decoding its pixels. Throws an error that
/// names the file if it is neither.
PixelSize readImageSize(const std::string& name);

} // namespace engine
