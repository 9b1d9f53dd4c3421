/*
 * Hands out the bank that the Director shares; callers do not own it.
 */
#include "ui/fonts/FontBank.h"

#include "engine/app/Director.h"

FontBank* FontBank::instance()
{
    return &engine::Director::instance().shared<FontBank>();
}
