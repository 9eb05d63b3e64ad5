/*
 * Registers the tween components and applies the anchors of both markers once their window is
 * created.
 */
#include "ui/core/windows/TweenMarks.h"

#include "widgets/Anchor.h"

namespace Game {

ENGINE_COMPONENT(TweenCurve);
ENGINE_COMPONENT(TweenPosMark);

void TweenPosMark::Describe(Fields& fields) {
    fields("start", start);
    fields("end", end);
}

void TweenPosMark::OnWindowInitEnd() {
    UpdateTargetAnchors(start);
    UpdateTargetAnchors(end);
}

void TweenPosMark::UpdateTargetAnchors(const Ref<SceneObject>& marker) {
    // A null marker, or one without an anchor, is left where it is.
    if (const Ref<Anchor> anchor = marker ? marker->FindComponentInParent<Anchor>() : nullptr) {
        anchor->Apply();
    }
}

} // namespace Game
