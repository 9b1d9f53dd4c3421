/*
 * Holds the one instance, built on the first call.
 */
#include "scenes/base/BaseSceneSharedData.h"

BaseSceneSharedData* BaseSceneSharedData::instance()
{
    static BaseSceneSharedData data;
    return &data;
}
