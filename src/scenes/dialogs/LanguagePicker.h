#pragma once

class BaseSceneEx;

/// Closing the picker applies the choice: another language is saved, and the scene is made anew in it.
void showLanguagePicker(BaseSceneEx& scene);
