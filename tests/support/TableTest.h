/*
 * Puts a table rig into the test's world and gives short names to what table tests do most. As an
 * `engine::Object`, the test can itself be the owner of event listeners.
 */
#pragma once

#include "rig/TableRig.h"
#include "support/Trials.h"
#include "support/WorldTest.h"

/// A test on the real table, without the interface.
class TableTest : public WorldTest, public engine::Object {
protected:
    void Start(const std::vector<rig::Place>& balls) { table.Start(rig::TableRig::Layout(balls)); }
    engine::Vec3 At(int id) const { return table.Ball(id).Position(); }
    engine::Vec3 OnScreen(engine::Vec3 point) const {
        return {engine::Vec2(table.Data().currentCamera->WorldToScreenPoint(point)), 0};
    }
    float AimHeading() const { return rig::Heading(table.Data().cuePivot->Forward()); }

    void Pot(int ballId, int pocketId, float force = 0.3F) {
        // A failed assertion leaves only this helper; the test goes on.
        ASSERT_TRUE(table.Play({table.HeadingToPot(ballId, pocketId), force}));
    }

    /// Carries a resting ball elsewhere, as no player could.
    void Move(int id, float x, float z) {
        table.Ball(id).MoveTo({x, table.Data().ballRadius, z});
        table.Table().ShowCue(true);
    }

    // Built after the base class has made the world, and destroyed before that world goes.
    rig::TableRig table{*world};
};
