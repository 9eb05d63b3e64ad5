#include "ui/core/scroll/ScrollWrapContent.h"

namespace Game {

ENGINE_COMPONENT(ScrollWrapContent);

Ref<ScrollWrapContent> ScrollWrapContent::Get(const Ref<SceneObject>& object) {
    return object ? object->FindOrAddComponent<ScrollWrapContent>() : nullptr;
}

void ScrollWrapContent::ForeachItem(const ForeachItemDelegate& visit) const {
    for (const Ref<SceneObject>& item : std::vector(mChildren)) {
        if (!visit || (item && !visit(item))) {
            return;
        }
    }
}

void ScrollWrapContent::OnCreated() {
    invisibleWidgetStart = AddMarker("start_flag");
    invisibleWidgetEnd = AddMarker("end_flag");
    updateItemCallback = {this, [this](const Ref<SceneObject>& item, int index) { onItemShow(item, index); }};
}

void ScrollWrapContent::OnDestroyed() {
    for (const Ref<Widget>& marker : {invisibleWidgetStart, invisibleWidgetEnd}) {
        Destroy(marker ? marker->sceneObject() : nullptr);
    }
}

Ref<Widget> ScrollWrapContent::AddMarker(std::string name) const {
    Ref<Widget> marker = SceneObject::Create(std::move(name), transform()->Parent())->AddComponent<Widget>();
    marker->SetDepth(std::numeric_limits<int>::max());
    return marker;
}

} // namespace Game
