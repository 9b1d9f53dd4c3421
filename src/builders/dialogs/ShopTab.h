/*
 * Numbers the shop's tabs; the values are added to node ids.
 */
#pragma once

enum class ShopTab { Rubies = 0, Fuel = 1 };
