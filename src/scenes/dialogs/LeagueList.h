#pragma once

class BaseSceneEx;

/// Downloads the league's table and shows it, with the time left in the season.
void showLeagueList(BaseSceneEx& scene);
