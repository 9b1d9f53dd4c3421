#pragma once

class BaseSceneEx;

/// Opens the settings; each change is saved at once. A change of language rebuilds the scene, which must
/// therefore override `create_inst`.
void showOption(BaseSceneEx& scene);
