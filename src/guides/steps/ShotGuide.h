#pragma once

#include "guides/BaseGuide.h"

namespace Game {

/// Points at the power arm and ends when the table has accepted a shot.
class ShotGuide : public BaseGuide {
public:
    struct Lesson {
        /// The shot is played with this hit point and at full force, however far the arm is pulled, and
        /// afterwards the cue may be turned again. Without one the shot is the player's own.
        std::optional<Vec2> hitPoint;
        bool holdsAutoAim = true;
    };

    void StartGuide() override;
    void OnNotify(GuideNotifyType type, const std::any& param1, const std::any& param2) override;

protected:
    explicit ShotGuide(const Lesson& lesson) : BaseGuide(kNoGuide), m_Lesson(lesson) {}

private:
    void ShowContent() override;
    static void SetFullShot(bool full);

    Lesson m_Lesson;
};

} // namespace Game
