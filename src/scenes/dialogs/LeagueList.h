#pragma once

class BaseSceneEx;
class Panel;

/// Downloads the league's table and shows it, with the time left in the season.
void showLeagueList(BaseSceneEx& scene);

/// The table has nothing to bind beyond its close button, so this binds nothing.
void bindLeagueList(const Panel& dialog);
