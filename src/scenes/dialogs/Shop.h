#pragma once

#include "builders/dialogs/ShopTab.h"

class BaseSceneEx;

/// Opens the shop. A purchase refreshes the upper bar, and its notice takes the shop's place.
void showShop(BaseSceneEx& scene, ShopTab tab);
