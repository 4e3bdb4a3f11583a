// The realm's answer to what the characters ask of posts, regiments and
// research: the central and area governments hold the posts, the areas and
// demon fronts the regiments, the research manager the doctrine researcher.
#pragma once

#include "world/PostHolders.h"

class RealmPostHolders : public PostHolders {
public:
    Character* Holder(int region, int post) override;
    void SetHolder(int region, int post, Character* holder) override;
    Regiment* FindRegiment(int regimentId) override;
    std::vector<int> Officers(int regimentId) override;
    void AppendOfficer(int regimentId, Character* officer) override;
    void RemoveOfficer(int regimentId, const Character* officer) override;
    double GrowthRate(int region) override;
    Character* DoctrineResearcher() override;
};
