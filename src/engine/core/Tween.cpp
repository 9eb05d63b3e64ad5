/*
 * Plays tweens and sequences by turning elapsed time into positions. `NewTween` puts a state into
 * a per-run list; `AdvanceTweens` adds the frame's time to it and calls `Seek`, which works out
 * cycle and progress for `Show`. A sequence's `Show` hands its position on to the `Seek` of its
 * parts, so a part counts no time of its own and can be played backwards or rewound. An ended
 * tween keeps its slot until `AdvanceTweens` has stepped the others, so pointers stay valid while
 * callbacks run.
 */
#include "engine/core/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace detail {

/// A plain tween has `apply`; a sequence has `parts`.
class TweenState : public Object {
public:
    struct Part {
        double start = 0;
        std::unique_ptr<TweenState> tween;
    };

    bool IsActive() const { return IsAlive() && owner; }

    /// With the delay and all loops.
    double Length() const {
        // The delay is waited out once, not per loop: 0.5 s of delay and 3 loops of 2 s make 6.5
        // s. At infinity, the end test in `Seek` never holds.
        return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
    }

    /// Shows the tween as it is at `time`, which may lie before the time last shown.
    void Seek(double time) {
        if (time < delay) {
            Rewind();
            return;
        }
        // Without the margin, a part's time worked out from its sequence's position could fall
        // just short of its length, and the part would not complete.
        const bool atEnd = time + kRounding >= Length();
        // A sequence goes on seeking the parts it has passed; these must not complete again.
        if (!IsActive() || (atEnd && m_Complete)) {
            return;
        }
        m_Complete = atEnd;
        // Loops and rewinds leave `m_Begun` set, so `begin` reads the start value once and each
        // restart runs from the same place.
        if (!std::exchange(m_Begun, true)) {
            onStart();
            if (begin && IsActive()) {
                begin();
            }
        }
        m_Rewound = false;
        const double cycles = duration > 0 ? (time - delay) / duration : 0;
        // At the very end the quotient already names the next cycle: 2 loops of 1 s at time 2 give
        // 2, but the last cycle is 1, shown at progress 1.
        const int cycle = atEnd ? loops - 1 : static_cast<int>(cycles);
        if (cycle > m_Cycle) {
            // Must run while `m_Cycle` still holds the old cycle, as `Show` takes its direction
            // from it.
            FinishCycle();
        }
        m_Cycle = cycle;
        Show(atEnd ? 1 : cycles - cycle);
        onUpdate();
        if (atEnd && IsActive()) {
            // It ends before the callback, which thus finds it inactive. A nested tween stays
            // alive, since its sequence may play it again.
            if (!nested) {
                Expire();
            }
            onComplete();
        }
    }

    void Kill(bool complete) {
        if (complete && loops >= 0) {
            Seek(Length());
        }
        Expire();
    }

    Owner owner;
    std::string id;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    Curve curve;
    bool unscaled = false;
    bool nested = false;
    Action begin;
    std::function<void(float)> apply;
    std::vector<Part> parts; ///< By start time.
    double lastAppended = 0;
    Handler<> onStart;
    Handler<> onUpdate;
    Handler<> onComplete;

private:
    static constexpr double kRounding = 1e-6;

    void Show(double progress) {
        // Odd cycles of a yoyo run back: after 1.25 cycles, progress is 0.25 and the position
        // 0.75.
        const bool backwards = loop == Loop::Yoyo && m_Cycle % 2 == 1;
        const double position = backwards ? 1 - progress : progress;
        const bool rising = position >= std::exchange(m_Position, position);
        if (apply && IsActive()) {
            const auto t = static_cast<float>(position);
            apply(curve.keys.empty() ? Eased(ease, t) : curve.Evaluate(t));
        }
        // Where parts overlap, the one reached last must have the last word.
        for (std::size_t step = 0; step < parts.size() && IsActive(); ++step) {
            const Part& part = parts[rising ? step : parts.size() - 1 - step];
            // Turns the sequence's position into the part's own time. Halfway through 4 s, a part
            // that starts at 1.5 s is sought at 0.5, and one that starts at 3 s at -1, which
            // rewinds it.
            part.tween->Seek(position * duration - part.start);
        }
    }

    /// A sequence's callbacks near the end of a cycle must not be jumped over.
    void FinishCycle() {
        // The parts run to the end of the old cycle. On a restart they are then rewound, so that
        // they can complete again; a yoyo plays them back from there.
        if (!parts.empty()) {
            Show(1);
            if (loop == Loop::Restart) {
                RewindParts();
            }
        }
    }

    void Rewind() {
        // A tween not yet shown counts as rewound, so `apply` is not called before `begin` has
        // run.
        if (std::exchange(m_Rewound, true) || !IsActive()) {
            return;
        }
        m_Complete = false;
        m_Cycle = 0;
        if (apply) {
            apply(0);
        }
        RewindParts();
    }

    void RewindParts() {
        m_Position = 0;
        // Last part first: where parts drive the same value, the start of the earliest one
        // remains.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            part->tween->Rewind();
        }
    }

    bool m_Begun = false;
    bool m_Rewound = true;
    bool m_Complete = false;
    int m_Cycle = 0;
    double m_Position = 0;
};

} // namespace detail

namespace {

using detail::TweenState;

/// A slot is empty once a sequence has taken its tween. Slots go only between frames' tween phases.
std::vector<std::unique_ptr<TweenState>>& Tweens() {
    return PerRun<std::vector<std::unique_ptr<TweenState>>>();
}

TweenState& NewTween(Owner owner) {
    TweenState& state = *Tweens().emplace_back(std::make_unique<TweenState>());
    state.owner = std::move(owner);
    return state;
}

// Goes by index up to the first count, because completion callbacks may add tweens and so move the
// list's storage. Parts have left the list, so a sequence is matched by its own id and owner.
template <class Predicate>
int KillIf(Predicate matches, bool complete) {
    int killed = 0;
    const std::size_t count = Tweens().size();
    for (std::size_t index = 0; index < count; ++index) {
        TweenState* state = Tweens()[index].get();
        if (state != nullptr && state->IsActive() && matches(*state)) {
            state->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void AddPart(TweenState& sequence, double start, TweenState* part) {
    const auto slot = std::ranges::find(Tweens(), part, &std::unique_ptr<TweenState>::get);
    // A null `part` would match an empty slot, hence its own test. A tween that a sequence already
    // holds is not found.
    if (part == nullptr || slot == Tweens().end()) {
        return;
    }
    part->nested = true;
    part->loops = std::max(1, part->loops);
    // The length is read only now, so the part's delay and loops must be set before. A 2 s part at
    // 0.5 s stretches a 1 s sequence to 2.5 s.
    sequence.duration = std::max(sequence.duration, start + part->Length());
    const auto place = std::ranges::upper_bound(sequence.parts, start, {}, &TweenState::Part::start);
    sequence.parts.insert(place, {start, std::move(*slot)});
}

// A callback is a tween of no length: the first `Seek` at 0 or later completes it, and one before
// 0 re-arms it.
TweenState* NewCallback(const Owner& owner, Action action) {
    TweenState& callback = NewTween(owner);
    callback.onComplete = {owner, std::move(action)};
    return &callback;
}

} // namespace

template <class Change>
Tween Tween::With(Change change) const {
    if (m_State) {
        change(*m_State);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(0.0F, seconds); });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](TweenState& state) {
        state.loops = count == 0 ? 1 : count;
        state.loop = loop;
    });
}

Tween Tween::SetId(std::string id) const {
    return With([&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](TweenState& state) { state.unscaled = unscaled; });
}

Tween Tween::OnStart(Owner owner, Action action) const {
    return With([&](TweenState& state) { state.onStart = {std::move(owner), std::move(action)}; });
}

Tween Tween::OnUpdate(Owner owner, Action action) const {
    return With([&](TweenState& state) { state.onUpdate = {std::move(owner), std::move(action)}; });
}

Tween Tween::OnComplete(Owner owner, Action action) const {
    return With([&](TweenState& state) { state.onComplete = {std::move(owner), std::move(action)}; });
}

bool Tween::IsActive() const {
    return m_State && m_State->IsActive();
}

void Tween::Kill(bool complete) const {
    With([&](TweenState& state) { state.Kill(complete); });
}

Tween Tween::Append(const Tween& tween) const {
    return With([&](TweenState& sequence) {
        sequence.lastAppended = sequence.duration;
        AddPart(sequence, sequence.duration, tween.m_State.Get());
    });
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](TweenState& sequence) { AddPart(sequence, sequence.lastAppended, tween.m_State.Get()); });
}

Tween Tween::Insert(float seconds, const Tween& tween) const {
    return With([&](TweenState& sequence) { AddPart(sequence, seconds, tween.m_State.Get()); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& sequence) {
        // A `Join` after this starts with the interval, not with the tween before it.
        sequence.lastAppended = sequence.duration;
        sequence.duration += seconds;
    });
}

Tween Tween::AppendCallback(Action action) const {
    return With([&](TweenState& sequence) {
        AddPart(sequence, sequence.duration, NewCallback(sequence.owner, std::move(action)));
    });
}

Tween Tween::InsertCallback(float seconds, Action action) const {
    return With([&](TweenState& sequence) {
        AddPart(sequence, seconds, NewCallback(sequence.owner, std::move(action)));
    });
}

Tween tween::Sequence(Owner owner) {
    return Tween(&NewTween(std::move(owner)));
}

Tween tween::Progress(Owner owner, float seconds, std::function<void(float)> apply, Action begin) {
    TweenState& state = NewTween(std::move(owner));
    state.duration = std::max(0.0F, seconds);
    state.apply = std::move(apply);
    state.begin = std::move(begin);
    return Tween(&state);
}

int tween::Kill(std::string_view id, bool complete) {
    // Tweens without an id hold an empty one, so an empty `id` must match nothing.
    return KillIf([id](const TweenState& state) { return !id.empty() && state.id == id; }, complete);
}

int tween::KillOwnedBy(const Owner& owner, bool complete) {
    return KillIf([&owner](const TweenState& state) { return state.owner == owner; }, complete);
}

bool tween::IsRunning(std::string_view id) {
    return std::ranges::any_of(
        Tweens(), [id](const auto& state) { return state && state->IsActive() && state->id == id; });
}

void detail::AdvanceTweens() {
    auto& tweens = Tweens();
    const std::size_t count = tweens.size();
    for (std::size_t index = 0; index < count; ++index) {
        TweenState* state = tweens[index].get();
        if (state == nullptr || !state->IsActive()) {
            continue;
        }
        const float delta = state->unscaled ? Time::RealDelta() : Time::Delta();
        state->elapsed += delta;
        const Object& owner = *state->owner;
        // While time stands still nothing is shown, not even a start. A tween whose step fails is
        // ended, not tried again next frame.
        if (delta > 0 && !Guarded([state] { state->Seek(state->elapsed); }, &typeid(owner))) {
            state->Expire();
        }
    }
    std::erase_if(tweens, [](const auto& state) { return !state || !state->IsActive(); });
}

void detail::DropAllTweens() {
    Tweens().clear();
}

} // namespace engine
