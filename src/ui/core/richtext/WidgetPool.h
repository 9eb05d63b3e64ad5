/*
 * Lends out copies of a source widget and takes them back for reuse. `Take` moves a copy from the
 * idle list, or makes a new one, into the list in use, and `ReturnAll` moves the whole list back.
 * `source` must be set before `Take` or `SetDepth` is called.
 */
#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Copies of one hidden widget, which are parked between uses.
template <class T>
struct WidgetPool {
    Ref<T> source;
    std::vector<Ref<T>> idle;
    std::vector<Ref<T>> inUse;

    Ref<T> Take(const Ref<SceneObject>& parent) {
        Ref<T> widget;
        // Idle copies that have been destroyed meanwhile are thrown away here until a live one
        // turns up.
        while (!widget && !idle.empty()) {
            widget = idle.front();
            idle.erase(idle.begin());
        }
        if (!widget) {
            widget = Instantiate(source->sceneObject(), parent)->template Require<T>();
        }
        widget->sceneObject()->SetActive(true);
        inUse.push_back(widget);
        return widget;
    }

    /// Those that were destroyed from outside are forgotten.
    void ReturnAll() {
        for (const Ref<T>& widget : std::exchange(inUse, {})) {
            if (widget) {
                SceneObject& object = *widget->sceneObject();
                object.SetActive(false);
                // Resets the placement, so that the next user does not inherit the last one's
                // position, rotation or scale.
                object.SetLocalPosition(Vec3(0));
                object.SetLocalRotation(kNoRotation);
                object.SetLocalScale(Vec3(1));
                idle.push_back(widget);
            }
        }
    }

    void Clear() {
        // Copies in use go to the idle list first, so the loop below destroys both kinds. The
        // source stays.
        ReturnAll();
        for (const Ref<T>& widget : std::exchange(idle, {})) {
            DestroyImmediately(widget ? widget->sceneObject() : nullptr);
        }
    }

    void SetDepth(int depth) {
        // The source changes too, since later copies are made from it.
        source->SetDepth(depth);
        for (const auto* list : {&idle, &inUse}) {
            for (const Ref<T>& widget : *list) {
                if (widget) {
                    widget->SetDepth(depth);
                }
            }
        }
    }
};

} // namespace Game
