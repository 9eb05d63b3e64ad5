#include "monkey/Invariants.h"
#include "support/GameTest.h"

namespace {

using engine::Json;
using testing::HasSubstr;
using testing::ThrowsMessage;

class InvariantsTest : public GameTest {
protected:
    InvariantsTest() { Start(); }

    /// A match at rest with the cue ball at `cueX` 0 and the 1 ball at 0 0.
    static Json Resting(float cueX, bool isInHand) {
        return Json::Parse(fmt::format(
            R"({{"player":{{"coins":5,"energy":5}},"windows":[],"paused":false,
                "table":{{"ended":false,"resting":true,"ballInHand":{},
                          "balls":[{{"id":0,"x":{},"z":0}},{{"id":1,"x":0,"z":0}}]}}}})",
            isInHand, cueX));
    }

    monkey::Invariants invariants;
};

TEST_F(InvariantsTest, BallsAtRestInEachOtherAreAFault) {
    EXPECT_NO_THROW(invariants.Check(Resting(0.7F, false)));
    EXPECT_THAT([&] { invariants.Check(Resting(0.5F, false)); },
                ThrowsMessage<std::runtime_error>(HasSubstr("two balls rest in each other")));
}

// The computer carries the cue ball across the table and may set it down on a decoy spot first.
TEST_F(InvariantsTest, TheCueBallInHandMayPassThroughAnotherButNotStayThere) {
    for (const float x : {0.2F, 0.4F, 0.6F}) {
        invariants.Check(Resting(x, true));
        Do("wait 1");
    }
    invariants.Check(Resting(0.5F, true));
    Do("wait 2");
    invariants.Check(Resting(0.5F, true));
    Do("wait 2");
    EXPECT_THAT([&] { invariants.Check(Resting(0.5F, true)); },
                ThrowsMessage<std::runtime_error>(HasSubstr("the cue ball in hand stays in another ball")));
}

} // namespace
