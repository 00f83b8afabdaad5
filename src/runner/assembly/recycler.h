#pragma once

#include "runner/assembly/pools.h"

namespace runner {

/// The recycler: a trigger at the left edge of the view. Whenever the right border of a piece passes it, the piece and
/// what has been left behind go back to their pools, and the factory is asked for one more piece.
class UnistiteljEvents : public Behaviour {
public:
    /// "In use now": counts as the first release pass for every entity.
    void TrenutnoSeKoristi();

    /// "Return to the pool": releases the piece that ends at `border`, one pool a step.
    Routine vratiNazadUPool(Ref<Collider3D> border);

private:
    void onStart() override;
    void onTriggerEnter3D(Collider3D& other) override;

    EntityPools pools;
    bool start = false;  ///< The border of the start piece, which is not pooled, has passed.
};

}  // namespace runner
