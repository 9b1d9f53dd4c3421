#pragma once

class BaseSceneEx;

/// Opens the keypad on which a code is typed and redeemed.
void showPromotionalCode(BaseSceneEx& scene);
