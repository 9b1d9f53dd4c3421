#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Panel.h"

#include <string>

struct CharacterInfo;
struct OutfitData;

// The notice that something is done: a title, an icon that pops in and, beside it, what was gained. Its one
// button is `DialogId::Close`. An `icon` is the name of a frame; titles and texts are shown as they stand.
namespace NodeBuilder {

Panel* createCompletedDialog(engine::Node* icon, engine::Node* title, engine::Node* content);
Panel* createCompletedDialog(const std::string& icon, const std::string& title, const std::string& body);
Panel* createCompletedDialog(const std::string& icon, const std::string& title, engine::Node* content);
Panel* createCompletedDialog(const std::string& icon, const std::string& title, int gold);
Panel* createCompletedDialog(const std::string& title, const OutfitData& outfit);
Panel* createCompletedDialog(const std::string& title, const CharacterInfo& monster, int level);

/// Both name the league that the player is in now.
Panel* createPromotionDialog(int league);
Panel* createDemotionDialog(int league);
/// For the league in which the season ended.
Panel* createLeagueRewardDialog(int league);

} // namespace NodeBuilder
