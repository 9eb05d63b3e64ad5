#pragma once

#include "table/legacy/kit/Button.h"

namespace Game {

class ProfileMessenger;

/// A drop-down list: a head, whose state is on while the list is closed, and item buttons. How it opens and
/// closes is up to its subclasses.
class MenuEnum : public EngineComponent {
public:
    /// The head was pressed.
    void OnDown(Button& head);

    /// Closes for true and opens for false, unless it is busy doing either.
    void OpenCloseList(bool close);

    /// Makes `item` the chosen one and closes the list.
    virtual void CloseWhenSelected(Button& item);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    Ref<Button> enumButton;
    std::vector<Ref<Button>> buttons;
    Ref<Button> curentButton;
    bool isOpened = false;

protected:
    /// An override clears `inProcess` when it has finished.
    virtual Routine Open();
    virtual Routine Close();

    /// At the end of the first frame, when the items have their stored states.
    virtual void Prepare();

    /// Enables the item and listens to it, or does the opposite.
    void Offer(Button& item, bool offered);

    float OpenCloseTime = 0.3F;
    bool closeWhenSelected = true;
    bool inProcess = false;

private:
    void ShowHead(bool closed) const;

    bool isFlipFlop = false; ///< Given to the items.
};

/// Its items fly out one by one, and its head shows the chosen one's caption.
class Enum3D final : public MenuEnum {
public:
    void CloseWhenSelected(Button& item) override;
    void SetText() const;

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Routine Open() override;
    Routine Close() override;
    void Prepare() override;
    void Place(std::size_t index, bool out) const;

    Vec3 step{0, -0.7F, 0};
    Vec3 move{1.3F, 0.7F, 0};
    std::vector<Vec3> startSqales;
};

/// A list of phrases over a backdrop; the one chosen is shown as a message.
class EnumMessenger final : public MenuEnum {
public:
    void CloseWhenSelected(Button& item) override;

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Routine Open() override;
    Routine Close() override;

    Ref<SceneObject> MessengerWall;
    Ref<ProfileMessenger> profileMessenger;
};

} // namespace Game
