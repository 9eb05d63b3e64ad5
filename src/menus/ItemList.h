#pragma once

#include "framework/Prelude.h"

namespace Game {

/// An active copy of a list's hidden template, beside it.
inline Ref<SceneObject> AddItem(const Ref<SceneObject>& itemTemplate) {
    const Ref<SceneObject> item = Instantiate(itemTemplate, itemTemplate->Parent());
    item->SetActive(true);
    return item;
}

/// Destruction waits for the end of the frame; taking the item out first frees its place in a grid now.
inline void RemoveItem(const Ref<SceneObject>& item) {
    item->SetParent(nullptr);
    Destroy(item);
}

} // namespace Game
