/*
 * Finds the notices of the current world, and stops the program with a message if that world has
 * none.
 */
#include "world/WorldNotices.h"

#include "platform/Platform.h"
#include "world/GameWorld.h"

WorldNotices& WorldNotices::Get() {
    WorldNotices* notices = GameWorld::Current().notices;
    if (!notices) platform::Abort("the world has no WorldNotices to tell what happens in it");
    return *notices;
}
