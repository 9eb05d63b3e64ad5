#pragma once

#include "guides/BaseGuide.h"

namespace Game {

/// Draws a line from the cue ball and waits until the player has turned the cue onto it.
class AimGuide : public BaseGuide {
public:
    struct Lesson {
        int ballId = 0;
        std::optional<int>
            pocketId; ///< The line pots the ball there. Without one it runs to the ball's centre.

        /// The cue starts this many degrees off the line, and once it has found the line it snaps on and
        /// stays locked for the shot. Without an offset the cue is left to the player throughout.
        std::optional<float> startOffset;
        ArrowDir arrow = ArrowDir::Up;
        int next = kNoGuide;
    };

    void StartGuide() override;

protected:
    explicit AimGuide(const Lesson& lesson) : BaseGuide(lesson.next), m_Lesson(lesson) {}

private:
    void OnUpdate() override;
    void ShowContent() override;
    void InitIndicateLine();
    void PlaceLine();
    bool CheckMatch() const;

    Lesson m_Lesson;
    Vec3 m_DestWorldPos1{0}; ///< The cue ball and the target ball, as the step starts.
    Vec3 m_DestWorldPos2{0};
    Vec3 m_DestWorldDir{0};
    bool m_IsMatched = false;
};

} // namespace Game
