#pragma once

class BaseSceneEx;
struct PlaySceneConf;

// What the entry screens charge for. A refusal ends in an alert and leaves the screen as it was.

int fuelCost(const PlaySceneConf& conf);

/// Pays the fuel and goes on to the ready screen. An invader who is short of it may watch a video instead.
void beginReadyTransaction(BaseSceneEx& scene, const PlaySceneConf& conf);

/// In gold.
int skipCost();

/// Pays for another opponent and opens the entry screen anew.
void beginSkipTransaction(BaseSceneEx& scene);
