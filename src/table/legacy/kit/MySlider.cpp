/*
 * Drags a knob along an axis and turns its place into a value. The knob's button sends "OnDown",
 * which sets canMove; from then on OnFrame calls Move whenever the menu reports movement, until
 * the release clears the flag and stores the place. Move is where ValueMove and Value are worked
 * out, limited and announced through MoveSlider. Slider3D and SliderSprite run the base method
 * first and then update what they show. TextureSlider is separate: a bar that redraws when its
 * value changes.
 */
#include "table/legacy/kit/MySlider.h"

#include "engine/core/Preferences.h"
#include "table/legacy/kit/Kit.h"

namespace Game {
namespace {

constexpr float kGrabDelay = 0.1F;
constexpr std::array kAxisSuffixes{"_X", "_Y", "_Z"};

} // namespace

ENGINE_COMPONENT(MySlider);
ENGINE_COMPONENT(Slider3D);
ENGINE_COMPONENT(SliderSprite);
ENGINE_COMPONENT(TextureSlider);

void MySlider::Describe(Fields& fields) {
    fields("menu", menu);
    fields("button", button);
    fields("slideObject", slideObject);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("format", format);
    fields("sendOnStart", sendOnStart);
    fields.Custom("moveClip", moveClip, &AudioClip::ParsePath);
    fields("keepWithAudio", keepWithAudio);
    fields("minMove", minMove);
    fields("maxMove", maxMove);
    fields("ValueMove", ValueMove);
    fields.Choice("orient", orient,
                  {{"right", Orient::right}, {"up", Orient::up}, {"forward", Orient::forward}});
}

void MySlider::OnCreated() {
    PrefsId = Kit::PositionKey(*sceneObject());
    startPosition = slideObject->LocalPosition();
    moveSound = Kit::AddSound(sceneObject(), moveClip);

    // The name must match the messenger's below. A grip of another type makes any_cast throw.
    ExposeMethod("OnDown",
                 [this](const std::any& grip) { OnDown(*std::any_cast<const Ref<Button>&>(grip)); });
    // Delays the first grab only, as OnDown sets the time to zero for later ones.
    button->SendTime = kGrabDelay;
    button->isFlipFlop = false;
    button->Messengers = {
        {.MessageObject = sceneObject(), .Message = "OnDown", .Option = ButtonOption::Down}};

    CalculateAB();
    Value = a * ValueMove + b;
    if (Kit::RestoresState()) {
        // Move needs both axes, so they are set first. It then works out ValueMove and Value from
        // the place that Restore has set.
        CheckOrient();
        Restore();
        Move();
    }
}

void MySlider::CalculateAB() {
    const float travel = maxMove - minMove;
    // The line through both ends: a travel from -1 to 3 for values 0 to 100 gives a = 25 and b =
    // 25, so -1 maps to 0 and 3 to 100. Without travel both are 0, and so is the value.
    a = travel != 0 ? (maxValue - minValue) / travel : 0;
    b = travel != 0 ? (maxMove * minValue - minMove * maxValue) / travel : 0;
}

void MySlider::CheckOrient() {
    // The array follows the order of Orient, which serves as the index. The local axis measures
    // the knob's place, the rotated one moves it.
    localMoveOrient = std::array{kRight, kUp, kForward}.at(static_cast<std::size_t>(orient));
    moveTo = transform()->Rotation() * localMoveOrient;
}

void MySlider::OnDown(const Button& grip) {
    CheckSlider(*this);
    CheckOrient();
    canMove = true;
    button->SendTime = 0;
    const Vec3 offset = grip.hit.point - slideObject->Position();
    const float side = glm::dot(offset, moveTo) >= 0 ? 1 : -1;
    // Goes the whole length of the offset, with only the sign taken from the axis: (3, 4, 0) along
    // x moves the knob by 5. The limits are applied by the next Move.
    slideObject->SetPosition(slideObject->Position() + moveTo * side * glm::length(offset));
}

void MySlider::Move() {
    slideObject->SetPosition(slideObject->Position() +
                             menu->GetMouseLocalSpeed(slideObject->Position(), moveTo));
    // Worked out afresh because minValue and maxValue are public and may have changed.
    CalculateAB();
    ValueMove = glm::dot(slideObject->LocalPosition(), localMoveOrient);
    Value = a * ValueMove + b;
    if (ValueMove < minMove || ValueMove > maxMove) {
        // Must precede the next line, which overwrites the ValueMove being tested.
        Value = ValueMove < minMove ? minValue : maxValue;
        ValueMove = ValueMove < minMove ? minMove : maxMove;
        // Past an end the knob is set back onto the axis, so its other two local coordinates
        // become 0.
        slideObject->SetLocalPosition(localMoveOrient * ValueMove);
    }
    PlayMoveSound();
    OnMoveSliderEvent();
}

void MySlider::PlayMoveSound() {
    // The exchange remembers the new value and compares the old one, so a knob pushed against its
    // end stays silent.
    if (!moveSound || std::exchange(curentValue, Value) == Value) {
        return;
    }
    if (keepWithAudio) {
        // The value's share of its range: 15 between 10 and 20 plays at 0.5.
        moveSound->SetVolume(maxValue != minValue ? (Value - minValue) / (maxValue - minValue) : 0);
    }
    Kit::PlaySound(moveSound);
}

void MySlider::OnFrame() {
    if (canMove && menu->MouseIsMove()) {
        Move();
    }
    // Reacts to a release anywhere, not just of this knob.
    if (menu->GetButtonUp()) {
        canMove = false;
        Store();
    }
}

void MySlider::Store() const {
    if (!sendOnStart) {
        return;
    }
    // Restore reads only the three coordinates below; Move derives ValueMove from them.
    Preferences::SetFloat(PrefsId, ValueMove);
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        Preferences::SetFloat(PrefsId + kAxisSuffixes.at(axis), slideObject->LocalPosition()[axis]);
    }
}

void MySlider::Restore() {
    if (!sendOnStart) {
        return;
    }
    Vec3 stored(0);
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        stored[axis] = Preferences::GetFloat(PrefsId + kAxisSuffixes.at(axis));
    }
    slideObject->SetLocalPosition(stored);
}

void Slider3D::Describe(Fields& fields) {
    MySlider::Describe(fields);
    fields("text", text);
}

void Slider3D::OnCreated() {
    MySlider::OnCreated();
    ShowValue();
}

void Slider3D::OnFrame() {
    MySlider::OnFrame();
    if (canMove) {
        ShowValue();
    }
}

void Slider3D::ShowValue() const {
    if (text) {
        const std::size_t point = format.find('.');
        // Counts the characters after the point: "0.0" gives one decimal, "0.00" two, and "0"
        // none.
        text->text =
            fmt::format("{:.{}f}", Value, point == std::string::npos ? 0 : format.size() - point - 1);
    }
}

void SliderSprite::Describe(Fields& fields) {
    MySlider::Describe(fields);
    fields("hideSliderObjectThenUp", hideSliderObjectThenUp);
    fields("ressetValue", ressetValue);
    fields("valueToResset", valueToResset);
}

void SliderSprite::OnCreated() {
    MySlider::OnCreated();
    // Taken after the base has restored the knob, so it snaps back to the restored place, unlike
    // startPosition, which is the one from before.
    strPosition = slideObject->LocalPosition();
    ShowKnob();
}

void SliderSprite::OnFrame() {
    MySlider::OnFrame();
    ShowKnob();
    // The base has already stored the dragged place by now. The value changes here without raising
    // MoveSlider.
    if (ressetValue && menu->GetButtonUp()) {
        slideObject->SetLocalPosition(strPosition);
        Value = valueToResset;
    }
}

void SliderSprite::ShowKnob() const {
    if (hideSliderObjectThenUp) {
        slideObject->Require<Renderer>()->SetEnabled(canMove);
    }
}

void TextureSlider::Describe(Fields& fields) {
    fields("startValue", startValue);
    fields("pivot", pivot);
    fields("meshRender", meshRender);
    fields("propertyName", propertyName);
}

void TextureSlider::OnFirstFrame() {
    // Replaces a value set before the first frame with startValue.
    Resset();
    UpdateTexture(value);
}

void TextureSlider::OnFrame() {
    if (std::exchange(oldValue, value) != value) {
        UpdateTexture(value);
    }
}

void TextureSlider::UpdateTexture(float share) const {
    // Both scales get the same share: at 0.25 the bar is a quarter as wide and shows a quarter of
    // the texture, which keeps its proportions. The share is not limited here.
    pivot->SetLocalScale({share, 1, 1});
    Kit::SetTextureScale(*meshRender, propertyName, {share, 1});
}

} // namespace Game
