#pragma once

#include "runner/common.h"

namespace runner {

/// How the level assembly forces one kind of enemy or diamond into the first pieces, so that its mission can be won.
struct MissionQuota {
    enum class State {
        Normal,
        Excluded,  ///< Neither offered at random nor forced.
        Forced,    ///< In the slot that is being filled.
    };
    enum class Pooled { Unknown, Used, AllBusy };
    enum class Placement { None, Placed, Missed };

    static constexpr int kLastForcedPiece = 7;

    bool dueIn(int piece) const { return piece <= kLastForcedPiece && piece == static_cast<int>(Kvota); }

    MissionKind mission;
    int entityType;

    State state = State::Normal;
    float Kvota = 0;                                   ///< Quota: the piece, once truncated, in which one is next due.
    float Kvota_locked = 0;                            ///< The step from one quota to the next.
    Pooled postoji_u_poolu = Pooled::Unknown;          ///< What the pool had when one was due.
    Placement postavljen_u_prefabu = Placement::None;  ///< Whether the enemy that was due found a slot.
};

}  // namespace runner
