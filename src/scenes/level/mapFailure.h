#pragma once

#include <exception>

class BaseSceneEx;

/// Tells the player that a maze could not be loaded, and the log why.
void alertMapFailure(BaseSceneEx& scene, const std::exception& failure);
