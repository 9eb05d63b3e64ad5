/*
 * Greys a tree of widgets by swapping their materials for one shared grey material. `Init` creates
 * that material and records each widget's own one, and `SetGrayScale` switches between the two, so
 * the strength is set in one place for all of them.
 */
#include "ui/core/effects/UIGrayScale.h"

#include "widgets/Label.h"

namespace Game {
namespace {

constexpr std::string_view kGrayShader = "Unlit/UIGray";
constexpr float kFaintestGray = 0.0001F;

} // namespace

ENGINE_COMPONENT(UIGrayScale);

Ref<UIGrayScale> UIGrayScale::Get(const Ref<SceneObject>& target) {
    if (!target) {
        return nullptr;
    }
    Ref<UIGrayScale> component = target->FindOrAddComponent<UIGrayScale>();
    // Repeating this is harmless, and it makes the target list ready even if `OnCreated` has not
    // run yet.
    component->Init();
    return component;
}

void UIGrayScale::SetGrayScale(float grayScale) {
    if (!m_GrayMaterial) {
        return;
    }
    m_GrayMaterial->SetFloat("_GrayScale", Clamp01(grayScale));
    for (const TargetInfo& target : m_TargetList) {
        // Widgets destroyed since `Init` are skipped.
        if (target.widget) {
            // At practically zero the recorded material goes back, rather than a grey one with no
            // effect.
            target.widget->SetCustomMaterial(grayScale > kFaintestGray ? m_GrayMaterial
                                                                       : target.originalMaterial);
        }
    }
}

void UIGrayScale::Init() {
    // The flag is set before the shader is looked up, so a missing shader is logged once and later
    // calls do nothing.
    if (std::exchange(m_IsInit, true)) {
        return;
    }
    if (Shader::Find(kGrayShader) == nullptr) {
        Log::Error("UIGrayScale : BuildTargets() : m_GrayShader == null!");
        return;
    }
    m_GrayMaterial = Material::Create(kGrayShader);
    for (const Ref<Widget>& widget : sceneObject()->FindComponentsInChildren<Widget>(Inactive::Include)) {
        if (!widget.As<Label>()) {
            m_TargetList.push_back({widget, widget->CustomMaterial()});
        }
    }
}

} // namespace Game
