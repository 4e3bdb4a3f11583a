/*
 * Interface views of a person: each returns an empty string, or the invalid image handle, for a
 * null person; the ideology name passes through Tr.
 */
#include "ui/CharacterText.h"

#include "platform/Platform.h"
#include "platform/Translate.h"
#include "world/Character.h"
#include "world/LatinNames.h"

std::string RankText(const Character* c) { return c ? c->Title() : std::string(); }

std::string FullNameText(const Character* c) { return c ? ShownFullName(*c) : std::string(); }

std::string IdeologyText(const Character* c) { return c ? Tr(c->IdeologyName()) : std::string(); }

int PortraitImage(const Character* c) { return c ? c->portrait : platform::kInvalidHandle; }
