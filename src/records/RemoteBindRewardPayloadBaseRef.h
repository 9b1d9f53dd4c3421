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
        libp::DynamicMap<std::string> record;
        const RemoteBindRewardPayloadBaseRef<false> claim(record);
        claim.idx_planet(planet);
        claim.idx_planet_sub(level);
        writeResult(claim, stars, outfit, outfitLevel);
        return record;
    }

    static libp::DynamicMap<std::string> create_invade(long long target, int stars, int outfit,
                                                       int outfitLevel)
    {
        libp::DynamicMap<std::string> record;
        const RemoteBindRewardPayloadBaseRef<false> claim(record);
        claim.idx_target(target);
        writeResult(claim, stars, outfit, outfitLevel);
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
    /// After what is claimed for, as the keys go out in the order they were written.
    static void writeResult(const RemoteBindRewardPayloadBaseRef<false>& claim, int stars, int outfit,
                            int outfitLevel)
    {
        claim.star(stars);
        claim.outfit_idx(outfit);
        claim.outfit_level(outfitLevel);
    }
};
