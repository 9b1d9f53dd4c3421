#pragma once

#include "foundation/values/DynamicMap.h"

#include <string>

/// The record of a player a few weeks in: on the third planet, in the Silver II league, past the tutorial and
/// with no upgrade running. Its times count from `libp::now()`. Its maze is the first starter map.
libp::DynamicMap<std::string> sampleUser();
