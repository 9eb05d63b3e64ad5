#pragma once

#include "framework/Prelude.h"

namespace Game {

class CueController;

/// An invisible box that no ball may stay in: one found there is put out through its front face.
class BallCheckers : public EngineComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    void CheckBalls() const;

    Ref<CueController> cueController;
};

} // namespace Game
