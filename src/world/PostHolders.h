// What the characters need from the realm (central government, areas,
// regiments, research) without knowing its records. Each world answers with
// its own realm; a stand-in that answers from the character lists alone is
// what the character tests run against.
#pragma once

#include <vector>

class Character;
class Regiment;

class PostHolders {
public:
    virtual ~PostHolders() = default;

    // The one answering for the current world.
    static PostHolders& Get();
    // Lets `impl` (not owned) answer for the current world; null puts the
    // stand-in in its place.
    static void Install(PostHolders* impl);

    // The holder of a post: region 0 for the capital's posts (king, prime
    // minister, research director), 1..3 for an area's (governor, area
    // commander, front commander). Stand-in: the first kingdom person with
    // that post (and, for an area's post, that region).
    virtual Character* Holder(int region, int post);
    // Records a new holder in the central or area government.
    virtual void SetHolder(int region, int post, Character* holder);

    // Regiment lookup by id over all regiment lists; null when none.
    virtual Regiment* FindRegiment(int regimentId);
    // A regiment's officer list, in order. Stand-in: the kingdom people whose
    // role names that regiment, in list order.
    virtual std::vector<int> Officers(int regimentId);
    virtual void AppendOfficer(int regimentId, Character* officer);
    virtual void RemoveOfficer(int regimentId, const Character* officer);

    // Growth rate of the capital (region 0) or an area (1..3).
    virtual double GrowthRate(int region);

    // The researcher of the doctrine under research, null when none.
    virtual Character* DoctrineResearcher();
};
