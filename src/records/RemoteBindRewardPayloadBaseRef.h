#pragma once

#include "foundation/views/record_view.h"

/// The claim for a cleared play. It names either a level or an invaded user.
template <bool readonly>
class RemoteBindRewardPayloadBaseRef : public libp::MapBaseRef<readonly> {
public:
    /// The planet and level claimed for the invasion tutorial.
    static constexpr int NoLevel = -1;

    LIBP_VIEW(RemoteBindRewardPayloadBaseRef, libp::MapBaseRef<readonly>)

    static libp::DynamicMap<std::string> create_single(int planet, int level, int stars, int outfit,
                                                       int outfitLevel)
    {
        auto record = createResult(stars, outfit, outfitLevel);
        const RemoteBindRewardPayloadBaseRef<false> claim(record);
        claim.idx_planet(planet);
        claim.idx_planet_sub(level);
        return record;
    }

    static libp::DynamicMap<std::string> create_invade(long long target, int stars, int outfit,
                                                       int outfitLevel)
    {
        auto record = createResult(stars, outfit, outfitLevel);
        const RemoteBindRewardPayloadBaseRef<false> claim(record);
        claim.idx_target(target);
        return record;
    }

    LIBP_FIELD(idx_planet, int)
    /// The level on that planet.
    LIBP_FIELD(idx_planet_sub, int)
    LIBP_FIELD(idx_target, long long)
    LIBP_FIELD(star, int)
    LIBP_FIELD(outfit_idx, int)
    LIBP_FIELD(outfit_level, int)

private:
    static libp::DynamicMap<std::string> createResult(int stars, int outfit, int outfitLevel)
    {
        libp::DynamicMap<std::string> record;
        const RemoteBindRewardPayloadBaseRef<false> claim(record);
        claim.star(stars);
        claim.outfit_idx(outfit);
        claim.outfit_level(outfitLevel);
        return record;
    }
};
