#pragma once

class BaseSceneEx;
class Panel;

/// Opens the settings; each change is saved at once. A change of language rebuilds the scene, which must
/// therefore override `create_inst`.
void showOption(BaseSceneEx& scene);

/// Binds every control of the settings dialog but its close button, and sets the switches from the settings.
void bindOption(BaseSceneEx& scene, const Panel& dialog);
