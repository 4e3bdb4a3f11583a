#include "ui/CharacterText.h"

#include "platform/Platform.h"
#include "world/Character.h"

std::string RankText(const Character* c) { return c ? c->Title() : std::string(); }

std::string FullNameText(const Character* c) { return c ? c->fullName : std::string(); }

std::string IdeologyText(const Character* c) { return c ? c->IdeologyName() : std::string(); }

int PortraitImage(const Character* c) { return c ? c->portrait : platform::kInvalidHandle; }
