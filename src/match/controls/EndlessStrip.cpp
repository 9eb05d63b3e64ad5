/*
 * Scrolls a ring of pictures by cutting a move into short steps; each step shifts them all, then
 * carries at most one from the end it left to the other. The vector's order never changes, only
 * the positions do.
 */
#include "match/controls/EndlessStrip.h"

namespace Game {
namespace {

float YOf(const Ref<Widget>& picture) {
    return picture->transform()->LocalPosition().y;
}

void SetY(const Ref<Widget>& picture, float y) {
    Vec3 position = picture->transform()->LocalPosition();
    position.y = y;
    picture->transform()->SetLocalPosition(position);
}

} // namespace

void EndlessStrip::Move(float distance) const {
    // Pictures without height give no step length; they move in one go rather than never stop.
    if (maxStep <= 0) {
        Step(distance);
        return;
    }
    // A distance of -25 with maxStep 10 gives steps of -10, -10 and -5.
    for (float rest = std::abs(distance); rest > 0; rest -= maxStep) {
        Step(std::copysign(std::min(rest, maxStep), distance));
    }
}

void EndlessStrip::Step(float distance) const {
    for (const Ref<Widget>& picture : pictures) {
        SetY(picture, YOf(picture) + distance);
    }
    const bool movesDown = distance < 0;
    const std::size_t count = pictures.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Ref<Widget>& picture = pictures[index];
        const float half = picture->Height() / 2;
        if (movesDown ? YOf(picture) + half > bottom : YOf(picture) - half < top) {
            continue;
        }
        // Moving down, the last of three pictures wraps to index 0 and lands one gap above it;
        // moving up, the first lands below the last. Adding count keeps the unsigned index from
        // dropping below zero.
        const Ref<Widget>& neighbour = pictures[(movesDown ? index + 1 : index + count - 1) % count];
        const float gap = spacing > 0 ? spacing : neighbour->Height() / 2 + half;
        SetY(picture, YOf(neighbour) - std::copysign(gap, distance));
        if (onWrap) {
            onWrap(picture);
        }
        return;
    }
}

} // namespace Game
