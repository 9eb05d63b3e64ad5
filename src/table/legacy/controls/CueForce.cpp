/*
 * Turns a slider's value into the pull of the cue and the look of a bar. Both slider events lead
 * to MoveForceSlider, which writes to the controller's shared data, and ShowValue then redraws
 * from the slider itself.
 */
#include "table/legacy/controls/CueForce.h"

#include "table/cue/CueController.h"
#include "table/legacy/kit/Kit.h"
#include "table/setup/MenuControllerGenerator.h"

namespace Game {

ENGINE_COMPONENT(CueForce);

void CueForce::Describe(Fields& fields) {
    fields("slider", slider);
    fields("meshRender", meshRender);
    fields("cueController", cueController);
    fields("startValue", startValue);
    fields("disableIfNotTouchScreen", disableIfNotTouchScreen);
}

void CueForce::OnCreated() {
    const Ref<MenuController>& controller = MenuControllerGenerator::controller();
    if (!controller) {
        return;
    }
    // Returns before subscribing, so a hidden bar does not react to its slider.
    if (disableIfNotTouchScreen && !controller->isTouchScreen) {
        transform()->Parent()->SetActive(false);
        return;
    }
    slider->MoveSlider.Add(this, &CueForce::MoveForceSlider);
    slider->CheckSlider.Add(this, &CueForce::MoveForceSlider);
}

void CueForce::OnFirstFrame() {
    slider->Value = startValue;
    MoveForceSlider(*slider);
    // The call above may have marked the slider as touched; both flags are cleared after it, or
    // the table would start as if a finger were on the bar.
    cueController->Data().inTouchForceSlider = false;
    cueController->Data().cueForceisActive = false;
}

void CueForce::MoveForceSlider(MySlider& moved) {
    CueControllerData& table = cueController->Data();
    if (!table.allIsSleeping) {
        return;
    }
    cueForceValue = moved.Value;
    if (disableIfNotTouchScreen) {
        MenuControllerGenerator::controller()->canRotateCue = false;
        table.inTouchForceSlider = true;
        table.cueForceisActive = true;
        // A value of 0.5 with a largest displacement of 10 pulls the cue back by 5.
        table.cueDisplacement = table.cueMaxDisplacement * cueForceValue;
    }
    ShowValue();
}

Routine CueForce::WaitAndRessetValue() {
    co_await EndOfFrame();
    slider->Value = startValue;
    slider->Resset();
    ShowValue();
}

void CueForce::ShowValue() const {
    // The share of the full range: 3 out of 4 gives 0.75, for the bar's length and its texture
    // alike.
    const float share = slider->Value / slider->maxValue;
    transform()->SetLocalScale({share, 1, 1});
    Kit::SetTextureScale(*meshRender, "_MainTex", {1, share});
}

} // namespace Game
