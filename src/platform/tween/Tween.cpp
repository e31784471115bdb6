/*
 * Runs tweens from creation to removal. `Play` registers a shared state, `TweenSystem` advances it
 * in its phase, and `Seek` turns elapsed time into a loop and a fraction and passes the eased
 * progress to the motion. `Tween` handles refer to the state weakly, so their options do nothing
 * once it is gone. A sequence is itself a tween, whose motion seeks the parts it has taken over.
 * Ending or killing a tween only sets `over`; the system drops it from its list after a pass.
 */
#include "platform/core/System.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenState.h"

namespace {

/// Keeps a sum of frame times from missing a duration by a rounding error, which would cost a whole frame.
constexpr double TimeTolerance = 1e-5;

/// Runs the tweens in the order of their making, so the later of two on one value wins.
class TweenSystem : public System<TweenSystem> {
public:
    std::vector<std::shared_ptr<TweenState>> tweens;

    void Run(Phase phase) override {
        if (phase == Phase::Tweens || phase == Phase::FixedTweens) Advance(phase == Phase::FixedTweens);
    }

private:
    void Advance(bool physicsStep) {
        // By index, since callbacks add tweens; those wait for the next phase.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Refers to the state, not to the list element, because a callback that adds a tween
            // can make the vector reallocate.
            TweenState& tween = *tweens[i];
            // A nested tween gets its time from its sequence, and would advance twice if it ran
            // here too.
            if (tween.onPhysicsStep != physicsStep || tween.nested || !tween.IsActive()) continue;
            const float delta = tween.unscaled && !physicsStep ? Time::UnscaledDelta() : Time::Delta();
            // While time stands still only a tween with neither duration nor delay goes on, so
            // instant ones still complete.
            if (delta <= 0 && tween.duration + tween.delay > 0) continue;
            try {
                tween.Seek(tween.elapsed + delta);
            } catch (const AssetError&) {
                // Marked before the rethrow, so that a failed tween is not run again.
                tween.over = true;
                throw;
            } catch (const std::exception& error) {
                tween.over = true;
                Log::Error("Exception in a tween: {}", error.what());
            }
        }
        // A nested tween lives on through the sequence that shares it.
        std::erase_if(tweens, [](const auto& tween) { return tween->nested || !tween->IsActive(); });
    }
};

// Only marks the matches, leaving the list intact, so a callback may kill tweens while `Advance`
// walks it. Parts of a sequence are passed over.
template <class F> void KillWhere(F&& matches) {
    for (const auto& tween : TweenSystem::Get().tweens)
        if (!tween->nested && matches(*tween)) tween->over = true;
}

template <class F> Tween Configure(const std::weak_ptr<TweenState>& state, F&& change) {
    if (const auto tween = state.lock()) change(*tween);
    return Tween(state);
}

class Timeline final : public Motion {
public:
    struct Entry {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    std::vector<Entry> entries;

    float Begin(const TweenState& tween) override {
        sequence = &tween;
        return 0;
    }

    void Apply(float progress) override {
        const float time = progress * sequence->duration;
        // Each part is sought to its own absolute time: one starting at 1 gets 0.5 when the
        // sequence is at 1.5. Activity is checked for each entry because an earlier part's
        // callback may have killed something.
        for (const auto& [start, tween] : entries)
            if (sequence->IsActive() && tween->IsActive() && time + TimeTolerance >= start) tween->Seek(time - start);
    }

    void Rewind() override {
        // Plays the rest of the old loop first, so parts a long frame would have skipped still
        // reach their end.
        Apply(1);
        // Last first, so that a value ends up where its first tween found it.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            TweenState& tween = *entry->tween;
            if (!sequence->IsActive() || !tween.target || !tween.begun) continue;
            // Has to precede `Apply`, since swings read the fraction and not the progress they are
            // given.
            tween.fraction = 0;
            tween.motion->Apply(0);
            // Lets the part play again. `begun` stays set, so it keeps its first start value and
            // does not repeat `onStart`.
            tween.over = false;
            tween.lastLoop = 0;
        }
    }

private:
    const TweenState* sequence = nullptr;
};

}  // namespace

void TweenState::Callback::operator()() const {
    // A copy, since the callback may replace itself.
    if (action && owner) Guarded("a tween callback", Action(action));
}

float TweenState::Eased(float t) const {
    // Stretches 0 to 1 over the curve's own length: with the last key at 2, a `t` of 0.5 reads the
    // curve at 1.
    if (curve) return curve->Evaluate(t * (curve->Keys().empty() ? 1 : curve->Keys().back().time));
    // The ends skip the formula, so each ease starts and finishes exactly.
    return t <= 0 || t >= 1 ? t : tween::Evaluate(ease, t);
}

// Takes an absolute time, delay included, and not a step.
void TweenState::Seek(double time) {
    elapsed = time;
    const double played = time - delay + TimeTolerance;
    if (played < 0) return;
    if (!begun) {
        begun = true;
        // Runs before `Begin`, so the callback can still change the value the motion starts from.
        // It may also kill the tween, hence the check after it.
        onStart();
        if (!IsActive()) return;
        const float distance = motion->Begin(*this);
        // Until now `duration` held the speed: a distance of 10 at 5 a second becomes 2 seconds.
        if (speedBased) duration = duration > 0 ? distance / duration : 0;
    }

    // A duration of 0 counts as finished, which also keeps the next line from dividing by it.
    // Negative `loops` never finish.
    const bool finished = duration <= 0 || (loops >= 0 && played >= double(duration) * loops);
    const double position = finished ? std::max(loops, 1) : played / duration;
    // Subtracting `finished` keeps the last moment in the last loop. Three loops of 2 seconds at 6
    // give position 3, loop 2 and fraction 1, where loop 3 and fraction 0 would jump back to the
    // start.
    const auto loop = int64_t(position) - finished;
    fraction = float(position - double(loop));
    if (loopKind == Loop::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    if (loopKind == Loop::Restart && loop != lastLoop) motion->Rewind();
    lastLoop = loop;

    // In incremental mode, halfway through loop 2 at linear ease gives 2.5, so each loop builds on
    // the last.
    motion->Apply(Eased(fraction) + (loopKind == Loop::Incremental ? float(loop) : 0));
    if (IsActive()) onUpdate();
    if (!finished || !IsActive()) return;
    // Set before the callback, which therefore already sees the tween as inactive.
    over = true;
    onComplete();
}

Tween Tween::SetEase(Ease ease) const {
    return Configure(state, [&](TweenState& tween) {
        tween.ease = ease;
        // `Eased` prefers a curve, so a leftover one would hide the new ease.
        tween.curve.reset();
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    return Configure(state, [&](TweenState& tween) { tween.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return Configure(state, [&](TweenState& tween) { tween.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int count, Loop kind) const {
    return Configure(state, [&](TweenState& tween) {
        tween.loops = count == 0 ? 1 : count;
        tween.loopKind = kind;
    });
}

Tween Tween::SetRelative() const {
    return Configure(state, [](TweenState& tween) { tween.relative = true; });
}

Tween Tween::SetAdditive() const {
    return Configure(state, [](TweenState& tween) { tween.relative = tween.additive = true; });
}

Tween Tween::SetSpeedBased() const {
    return Configure(state, [](TweenState& tween) { tween.speedBased = true; });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return Configure(state, [&](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::SetOnPhysicsStep() const {
    return Configure(state, [](TweenState& tween) { tween.onPhysicsStep = true; });
}

Tween Tween::SetId(std::string id) const {
    return Configure(state, [&](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::OnStart(Ref<Object> owner, Action callback) const {
    return Configure(state, [&](TweenState& tween) { tween.onStart = {owner, std::move(callback)}; });
}

Tween Tween::OnUpdate(Ref<Object> owner, Action callback) const {
    return Configure(state, [&](TweenState& tween) { tween.onUpdate = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(Ref<Object> owner, Action callback) const {
    return Configure(state, [&](TweenState& tween) { tween.onComplete = {owner, std::move(callback)}; });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill() const {
    Configure(state, [](TweenState& tween) { tween.over = true; });
}

// Starts with no length; `Insert` extends it part by part.
TweenSequence::TweenSequence(Ref<Object> target)
    : Tween(tween::Play(target, std::make_unique<Timeline>(), 0).SetEase(Ease::Linear)) {}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    if (const auto sequence = state.lock()) lastStart = sequence->duration;
    return Insert(lastStart, tween);
}

TweenSequence& TweenSequence::Join(const Tween& tween) { return Insert(lastStart, tween); }

TweenSequence& TweenSequence::Insert(float time, const Tween& tween) {
    const auto sequence = state.lock();
    const auto part = tween.state.lock();
    if (!sequence || !part) {
        // Without a sequence to drive it, the tween would otherwise play by itself.
        tween.Kill();
        return *this;
    }
    part->nested = true;
    // An endless part would leave the sequence without a length, so it plays once.
    part->loops = std::max(part->loops, 1);
    // A part at 3 with a delay of 0.5 and two loops of 1 second ends at 5.5. Its timing is read
    // here, so its options have to be set before it is added.
    sequence->duration = std::max(sequence->duration, time + part->delay + part->duration * float(part->loops));
    static_cast<Timeline&>(*sequence->motion).entries.push_back({time, part});
    return *this;
}

Tween tween::Play(Ref<Object> target, std::unique_ptr<Motion> motion, float duration) {
    if (!target) return {};
    auto state = std::make_shared<TweenState>();
    state->target = target;
    state->motion = std::move(motion);
    state->duration = duration;
    TweenSystem::Get().tweens.push_back(state);
    return Tween(state);
}

void tween::Kill(Ref<Object> target) {
    // An empty or dead target kills nothing.
    if (const Object* object = target) KillWhere([object](const TweenState& tween) { return tween.target.Get() == object; });
}

void tween::KillId(std::string_view id) {
    KillWhere([id](const TweenState& tween) { return tween.id == id; });
}

void tween::KillAllExcept(std::string_view sparedId) {
    KillWhere([sparedId](const TweenState& tween) { return tween.id != sparedId; });
}

// Counts a sequence as one, whatever it holds.
int tween::ActiveCount() {
    return int(
        std::ranges::count_if(TweenSystem::Get().tweens, [](const auto& tween) { return tween->IsActive() && !tween->nested; }));
}
