/*
 * Moves an AnimationState forward in chosen time steps and checks which start, event, complete and
 * end notices come out of each update, and in what order, together with track times, queue delays
 * and crossfades. The fixture builds the state on a small rig and attaches a recorder that turns
 * notices into lines such as "start walk". Setting an animation only prepares it: its start is
 * announced by the next update, which leaves time to set callbacks and the mix duration. The
 * expected lines rest on the clip lengths, with attack lasting 0.5 seconds, walk 1 and short 0.25.
 */
#include <gtest/gtest.h>

#include "TestRig.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace engine::anim;
using anim_test::Lines;

namespace {

class AnimationStateTest : public ::testing::Test {
protected:
    // The order of these three members matters: the state is built from the data and the recorder
    // from the state, and they are destroyed in reverse.
    std::shared_ptr<const SkeletonData> data = anim_test::LoadRig();
    AnimationState state{data};
    anim_test::Recorder rec{state};

    // The notices of each of `count` updates of `dt`.
    std::vector<Lines> Steps(int count, float dt) {
        std::vector<Lines> out;
        for (int i = 0; i < count; ++i) {
            state.Update(dt);
            // Take also empties the recorder, so each element holds the notices of one update and
            // not a running total.
            out.push_back(rec.Take());
        }
        return out;
    }
};

TEST_F(AnimationStateTest, OneShotFiresItsEventAndCompletesOnceAtTheEnd) {
    TrackEntry* entry = state.SetAnimation(0, "attack", false);
    ASSERT_TRUE(entry);
    // The pointer is read after the updates are over, so this test needs the event to outlive the
    // callback that delivers it.
    const Event* seen = nullptr;
    entry->onEvent = [&](TrackEntry&, const Event& e) { seen = &e; };
    // Step i ends at (i + 1) * 0.125, so the hit at 0.25 belongs to steps[1] and the end at 0.5 to
    // steps[3]. The step is an exact binary fraction, so these times are met without rounding.
    auto steps = Steps(6, 0.125f);
    EXPECT_EQ(steps[0], (Lines{"start attack"}));
    EXPECT_EQ(steps[1], (Lines{"event attack hit"}));  // at 0.25
    EXPECT_EQ(steps[2], Lines{});
    EXPECT_EQ(steps[3], (Lines{"complete attack"}));  // at 0.5
    // A one-shot that stays on its last frame must not complete again on later updates.
    EXPECT_EQ(steps[4], Lines{});
    EXPECT_EQ(steps[5], Lines{});
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->intValue, 3);
    EXPECT_FLOAT_EQ(seen->floatValue, 1.5f);
    EXPECT_EQ(seen->stringValue, "slash");
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);  // held on the last frame
}

TEST_F(AnimationStateTest, LoopCompletesEveryLoopAndFiresTimeZeroEventsEachLoop) {
    state.SetAnimation(0, "walk", true);
    // The updates end at 0.25, 0.5, 0.75, 1.0, 1.25 and 1.5. Walk has ticks at 0 and 0.5, and the
    // first update includes time zero, so the first tick comes together with the start.
    auto steps = Steps(6, 0.25f);
    EXPECT_EQ(steps[0], (Lines{"start walk", "event walk tick"}));
    EXPECT_EQ(steps[1], (Lines{"event walk tick"}));  // 0.5
    EXPECT_EQ(steps[2], Lines{});
    EXPECT_EQ(steps[3], (Lines{"complete walk", "event walk tick"}));  // 1.0 ends loop 1 and starts loop 2
    EXPECT_EQ(steps[4], Lines{});
    EXPECT_EQ(steps[5], (Lines{"event walk tick"}));
}

TEST_F(AnimationStateTest, LargeStepDeliversEveryLoopInOrder) {
    state.SetAnimation(0, "walk", true);
    // The step covers two whole loops and 0.75 of a third. Ticks fall at 0, 0.5, 1, 1.5, 2 and
    // 2.5, and the loops complete at 1 and 2, each before the tick that opens the next loop.
    state.Update(2.75f);
    EXPECT_EQ(rec.Take(), (Lines{"start walk", "event walk tick", "event walk tick", "complete walk",
                                 "event walk tick", "event walk tick", "complete walk", "event walk tick",
                                 "event walk tick"}));
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->AnimationTime(), 0.75f);

    state.SetAnimation(1, "attack", false);
    state.Update(10.f);
    // Walk is still looping on track 0 and adds lines of its own, so only the attack lines are
    // counted. A step twenty times the length of the clip still gives one hit and one completion.
    EXPECT_EQ(std::count(rec.lines.begin(), rec.lines.end(), "event attack hit"), 1);
    EXPECT_EQ(std::count(rec.lines.begin(), rec.lines.end(), "complete attack"), 1);
}

TEST_F(AnimationStateTest, HugeStepIsBoundedButKeepsTime) {
    state.SetAnimation(0, "walk", true);
    // The step crosses 100000 loop ends. Reporting them all would stall the update, so the number
    // of completions is capped while the time still moves by the full amount.
    state.Update(100000.25f);
    auto completes = std::count(rec.lines.begin(), rec.lines.end(), "complete walk");
    EXPECT_GE(completes, 1);
    EXPECT_LE(completes, AnimationState::kMaxLoopsPerUpdate + 1);
    // Floats near 100000 are about 0.008 apart, which is why the tolerance is 0.01 and not
    // tighter.
    EXPECT_NEAR(state.GetCurrent(0)->AnimationTime(), 0.25f, 0.01f);
}

TEST_F(AnimationStateTest, QueuedAnimationStartsWhenThePreviousEnds) {
    state.SetAnimation(0, "attack", false);
    TrackEntry* walk = state.AddAnimation(0, "walk", true, 0);
    ASSERT_TRUE(walk);
    // A delay of 0 asks for the end of the previous entry, and the state replaces it with that
    // time at once: 0.5 for attack.
    EXPECT_FLOAT_EQ(walk->Delay(), 0.5f);
    auto steps = Steps(5, 0.125f);
    // At a hand-over the new entry starts before the old one ends. Walk begins at time 0 in this
    // update, so its first tick fires here too.
    EXPECT_EQ(steps[3], (Lines{"complete attack", "start walk", "end attack", "event walk tick"}));
    EXPECT_EQ(state.GetCurrent(0), walk);
    EXPECT_FLOAT_EQ(walk->TrackTime(), 0.125f);
}

TEST_F(AnimationStateTest, QueuedAnimationCarriesTheRestOfALongStep) {
    state.SetAnimation(0, "attack", false);
    state.AddAnimation(0, "short", false, 0);
    state.AddAnimation(0, "walk", true, 0);
    state.Update(1.0f);  // attack 0.5 + short 0.25, then 0.25 of walk
    EXPECT_EQ(rec.Take(), (Lines{"start attack", "event attack hit", "complete attack", "start short", "end attack",
                                 "event short tick", "complete short", "start walk", "end short", "event walk tick"}));
    // Each hand-over passes on the time left over: 1.0 - 0.5 - 0.25 leaves 0.25 for walk.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->TrackTime(), 0.25f);
}

TEST_F(AnimationStateTest, PositiveDelayCountsFromThePreviousEntrysStart) {
    state.SetAnimation(0, "attack", false);
    state.AddAnimation(0, "walk", true, 0.25f);
    auto steps = Steps(3, 0.125f);
    // Walk takes over at 0.25, halfway through attack. The hit at that same time still fires, but
    // attack ends without completing.
    EXPECT_EQ(steps[1], (Lines{"event attack hit", "start walk", "end attack", "event walk tick"}));
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "walk");
}

TEST_F(AnimationStateTest, DelayOnAnIdleTrackWaitsBeforeStarting) {
    // With nothing playing, the delay counts from now. The entry is returned right away but does
    // not become current until the delay has passed.
    TrackEntry* entry = state.AddAnimation(0, "attack", false, 0.2f);
    state.Update(0.125f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(rec.Take(), Lines{});
    state.Update(0.125f);
    EXPECT_EQ(state.GetCurrent(0), entry);
    EXPECT_EQ(rec.Take(), Lines{"start attack"});
    // The two updates add up to 0.25, and the 0.05 beyond the delay goes to the entry. The
    // tolerance is there because 0.2 has no exact float value.
    EXPECT_NEAR(entry->TrackTime(), 0.05f, 1e-6f);
}

TEST_F(AnimationStateTest, QueueAfterALoopWaitsForTheEndOfTheCurrentLoop) {
    state.SetAnimation(0, "walk", true);
    state.Update(1.25f);
    TrackEntry* attack = state.AddAnimation(0, "attack", false, 0);
    // The delay is measured from the start of walk, not from the moment of the call. At 1.25 walk
    // is in its second loop, which ends at 2.0.
    EXPECT_FLOAT_EQ(attack->Delay(), 2.0f);
    state.Update(0.5f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "walk");
    state.Update(0.25f);
    EXPECT_EQ(state.GetCurrent(0), attack);
}

TEST_F(AnimationStateTest, MixShortensTheQueueDelayAndTheOldEntryEndsAfterItsFade) {
    // This has to be set before queueing, because the delay is worked out when the entry is added:
    // 0.5 - 0.25 = 0.25. The fade then covers the last part of attack and finishes as attack does.
    state.defaultMix = 0.25f;
    state.SetAnimation(0, "attack", false);
    TrackEntry* walk = state.AddAnimation(0, "walk", true, 0);
    EXPECT_FLOAT_EQ(walk->Delay(), 0.25f);
    auto steps = Steps(4, 0.125f);
    EXPECT_EQ(steps[1], (Lines{"event attack hit", "start walk", "event walk tick"}));
    EXPECT_EQ(steps[2], Lines{});
    // The fading attack still reaches its end, then leaves once the fade is over.
    EXPECT_EQ(steps[3], (Lines{"complete attack", "end attack"}));
    EXPECT_EQ(walk->MixingFrom(), nullptr);
}

TEST_F(AnimationStateTest, EmptyAnimationAfterAnAttackClearsTheTrack) {
    state.SetAnimation(1, "attack", false);
    // The arguments after the track are the mix duration and the delay. With no mix, the empty
    // entry starts at the end of attack and is finished within the same update, leaving the track
    // idle.
    state.AddEmptyAnimation(1, 0, 0);
    auto steps = Steps(4, 0.125f);
    EXPECT_EQ(steps[3], (Lines{"complete attack", "start <empty>", "end attack", "end <empty>"}));
    EXPECT_EQ(state.GetCurrent(1), nullptr);
}

TEST_F(AnimationStateTest, EmptyWithMixFadesOutThenLeavesTheTrackIdle) {
    state.SetAnimation(1, "attack", false);
    TrackEntry* empty = state.AddEmptyAnimation(1, 0.25f, 0);
    EXPECT_FLOAT_EQ(empty->Delay(), 0.25f);  // starts fading before the attack's end
    auto steps = Steps(4, 0.125f);
    EXPECT_EQ(steps[1], (Lines{"event attack hit", "start <empty>"}));
    // The fade runs from 0.25 to 0.5. The faded attack leaves first, and then the empty entry ends
    // because it has nothing left to fade.
    EXPECT_EQ(steps[3], (Lines{"complete attack", "end attack", "end <empty>"}));
    EXPECT_EQ(state.GetCurrent(1), nullptr);
}

TEST_F(AnimationStateTest, TrackTimeScaleSpeedsUpOneTrackOnly) {
    TrackEntry* fast = state.SetAnimation(0, "walk", true);
    fast->timeScale = 2;
    TrackEntry* normal = state.SetAnimation(1, "walk", true);
    state.Update(0.25f);
    EXPECT_FLOAT_EQ(fast->TrackTime(), 0.5f);
    EXPECT_FLOAT_EQ(normal->TrackTime(), 0.25f);
    state.timeScale = 0.5f;
    // Both scales multiply: the fast track gains 0.25 * 0.5 * 2 = 0.25 and the normal one 0.25 *
    // 0.5 = 0.125.
    state.Update(0.25f);
    EXPECT_FLOAT_EQ(fast->TrackTime(), 0.75f);
    EXPECT_FLOAT_EQ(normal->TrackTime(), 0.375f);
    fast->timeScale = -3;  // reads as stopped
    state.Update(1.f);
    EXPECT_FLOAT_EQ(fast->TrackTime(), 0.75f);
}

TEST_F(AnimationStateTest, StoppedTrackNeverHandsOverToTheQueue) {
    TrackEntry* attack = state.SetAnimation(0, "attack", false);
    state.AddAnimation(0, "walk", true, 0);
    attack->timeScale = 0;
    // The hand-over depends on attack's own track time. That stays at 0 here, so five seconds of
    // updates bring the queued walk no closer.
    state.Update(5.f);
    EXPECT_EQ(state.GetCurrent(0), attack);
    attack->timeScale = 1;
    state.Update(0.5f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "walk");
}

TEST_F(AnimationStateTest, ClearTrackEndsTheCurrentAndDropsTheQueueSilently) {
    state.SetAnimation(0, "attack", false);
    state.AddAnimation(0, "walk", true, 0);
    state.SetAnimation(2, "walk", true);
    state.Update(0.125f);
    rec.Take();
    // The track reads as empty right after the call. The queued walk is dropped without notices
    // because it never started, and other tracks are left alone.
    state.ClearTrack(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_NE(state.GetCurrent(2), nullptr);
    state.Update(1.f);
    Lines lines = rec.Take();
    // Walk on track 2 reports in the same update, so the lines are counted and not compared as a
    // whole.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "end attack"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "start walk"), 0);  // the queued walk never started
    state.ClearTracks();
    state.ClearTrack(17);  // never used: nothing to do
    state.Update(0.125f);
    // Track 0 was already empty, so clearing everything reports nothing more than the end of walk
    // on track 2.
    EXPECT_EQ(rec.Take(), Lines{"end walk"});
    EXPECT_EQ(state.GetCurrent(2), nullptr);
}

TEST_F(AnimationStateTest, ReplacedEntryEndsAfterItsFadeOrAtOnceWithoutMix) {
    state.SetAnimation(0, "walk", true);
    state.Update(0.125f);
    rec.Take();
    TrackEntry* attack = state.SetAnimation(0, "attack", false);
    attack->mixDuration = 0.25f;  // may be changed until the entry starts
    state.Update(0.125f);
    EXPECT_EQ(rec.Take(), Lines{"start attack"});
    // Attack is only 0.125 into a fade of 0.25, so walk is still held as the entry being faded
    // from. The next update completes the fade and ends it.
    EXPECT_NE(attack->MixingFrom(), nullptr);
    state.Update(0.125f);
    EXPECT_EQ(rec.Take(), (Lines{"end walk", "event attack hit"}));
    state.SetAnimation(0, "short", false);
    // A step of zero moves no time but still delivers the waiting notices. With no mix, the
    // replaced attack ends as soon as short starts.
    state.Update(0);
    EXPECT_EQ(rec.Take(), (Lines{"start short", "end attack"}));
}

TEST_F(AnimationStateTest, EntryReplacedBeforeItPlayedIsNotFadedFrom) {
    state.defaultMix = 0.5f;
    state.SetAnimation(0, "poseA", false);
    TrackEntry* b = state.SetAnimation(0, "poseB", false);
    // PoseA has not been through an update, so there is no shown pose to fade from, and defaultMix
    // is ignored for this pair.
    EXPECT_EQ(b->MixingFrom(), nullptr);
    state.Update(0);
    // The skipped entry still gets its start and its end as a pair, so listeners can match them.
    // Here the end comes before the next start, unlike in a normal replacement.
    EXPECT_EQ(rec.Take(), (Lines{"start poseA", "end poseA", "start poseB", "complete poseB"}));
}

TEST_F(AnimationStateTest, CallbackMaySetANewAnimationOnTheSameTrack) {
    TrackEntry* attack = state.SetAnimation(0, "attack", false);
    bool walkStarted = false;
    attack->onComplete = [&](TrackEntry&) {
        TrackEntry* walk = state.SetAnimation(0, "walk", true);
        walk->onStart = [&](TrackEntry&) { walkStarted = true; };  // set after the call, still in time
    };
    state.Update(0.5f);
    // The start of the new walk is announced within the running update, but the end of attack
    // waits for the next one.
    EXPECT_EQ(rec.Take(), (Lines{"start attack", "event attack hit", "complete attack", "start walk"}));
    EXPECT_TRUE(walkStarted);
    TrackEntry* walk = state.GetCurrent(0);
    ASSERT_TRUE(walk);
    EXPECT_FLOAT_EQ(walk->TrackTime(), 0.f);  // set during the update: it plays from the next one
    state.Update(0.125f);
    EXPECT_EQ(rec.Take(), (Lines{"end attack", "event walk tick"}));
}

TEST_F(AnimationStateTest, CallbackMayClearAndRefillTracksWhileNoticesArePending) {
    state.SetAnimation(0, "walk", true);
    state.SetAnimation(1, "attack", false);
    int hits = 0;
    // Clearing and refilling happen in the middle of delivery, while other notices of the same
    // update may still be waiting. The state has to cope with its tracks changing under it.
    state.AddEventListener([&](TrackEntry& e, const Event& ev) {
        if (ev.Name() != "hit") return;
        ++hits;
        EXPECT_EQ(e.AnimationName(), "attack");  // the entry is still readable after its track was cleared
        state.ClearTracks();
        state.SetAnimation(1, "short", false);
        state.SetAnimation(3, "walk", true);
    });
    state.Update(0.75f);
    Lines lines = rec.Take();
    EXPECT_EQ(hits, 1);
    // The test only asks that these lines are present, so it fixes no order between notices of
    // different tracks.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "end walk"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "start short"), lines.end());
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    ASSERT_TRUE(state.GetCurrent(1));
    EXPECT_EQ(state.GetCurrent(1)->AnimationName(), "short");
    // These updates add up to 2.5 seconds, long enough for short to finish and for walk on track 3
    // to loop twice.
    for (int i = 0; i < 20; ++i) state.Update(0.125f);  // recycled entries keep working
    EXPECT_EQ(state.GetCurrent(3)->AnimationName(), "walk");
}

TEST_F(AnimationStateTest, EntryCallbackRunsBeforeStateListenersAndRemovalTakesEffectAtOnce) {
    Lines order;
    int calls = 0;
    // Declared ahead of the lambda because it is captured by reference: its real value is assigned
    // only when AddCompleteListener returns, before any notice can call the lambda.
    int id = 0;
    id = state.AddCompleteListener([&](TrackEntry&) {
        ++calls;
        state.RemoveListener(id);  // called this once, never again
    });
    state.AddCompleteListener([&](TrackEntry&) { order.push_back("state"); });
    TrackEntry* walk = state.SetAnimation(0, "walk", true);
    walk->onComplete = [&](TrackEntry&) { order.push_back("entry"); };
    // One update crosses two loop ends. The first calls the listener that removes itself, and the
    // second must already skip it, although both belong to the same update. At each end the
    // entry's own callback comes before the state's listener.
    state.Update(2.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(order, (Lines{"entry", "state", "entry", "state"}));
}

TEST_F(AnimationStateTest, UpdateFromACallbackIsRefused) {
    LogCapture log;
    TrackEntry* walk = state.SetAnimation(0, "walk", true);
    walk->onStart = [&](TrackEntry&) { state.Update(5.f); };
    state.Update(0.25f);
    // Only the outer 0.25 counts. If the nested call had been carried out, its 5 seconds would
    // show up here.
    EXPECT_FLOAT_EQ(walk->TrackTime(), 0.25f);
    EXPECT_TRUE(log.Contains("Update called from one of its own callbacks"));
}

TEST_F(AnimationStateTest, BadNamesAndTracksAreLoggedAndRefused) {
    LogCapture log;
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_TRUE(log.Contains("no animation 'fly'"));
    EXPECT_EQ(state.AddAnimation(0, "fly", true, 0), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "walk", true), nullptr);
    // Track numbers run from 0 to kMaxTracks - 1, so kMaxTracks itself is the first one refused.
    EXPECT_EQ(state.SetAnimation(AnimationState::kMaxTracks, "walk", true), nullptr);
    EXPECT_EQ(state.GetCurrent(-1), nullptr);
    EXPECT_EQ(state.GetCurrent(99), nullptr);
    state.Update(1.f);
    // The refused calls left nothing behind: a full second of updates gives no notice.
    EXPECT_EQ(rec.Take(), Lines{});
}

TEST_F(AnimationStateTest, DurationsAreReadFromTheData) {
    EXPECT_FLOAT_EQ(state.Data().FindAnimation("attack")->duration, 0.5f);
    EXPECT_FLOAT_EQ(state.Data().FindAnimation("walk")->duration, 1.f);
    EXPECT_EQ(state.Data().FindAnimation("nope"), nullptr);
}

// A state nobody listens to only moves its time (the update would tell no one anything), and must move it by
// the same sums as one that is listened to, through loops, one-shots, track speeds, crossfades and queues; once
// someone listens again, or an entry has its own callback, notices come as before.
TEST_F(AnimationStateTest, AStateNobodyHearsKeepsTheSameTimeAsOneThatIsHeard) {
    // This state gets no recorder, while the fixture's `state` has one. That is the only
    // difference between the two.
    AnimationState quiet{data};
    struct Change {
        // The index of the update before which the change is made to both states. The lambdas
        // capture nothing, so they convert to the plain function pointer below.
        int step;
        void (*apply)(AnimationState&);
    };
    const Change changes[] = {
        {0, [](AnimationState& s) { s.SetAnimation(0, "walk", true); }},
        {3, [](AnimationState& s) { s.SetAnimation(1, "attack", false)->timeScale = 1.7f; }},
        {40, [](AnimationState& s) { s.SetAnimation(0, "short", true)->mixDuration = 0.3f; }},
        {60, [](AnimationState& s) { s.AddAnimation(1, "walk", true, 0); }},
        {90, [](AnimationState& s) { s.timeScale = 0.37f; }},
        {120, [](AnimationState& s) { s.SetEmptyAnimation(1, 0.2f); }},
    };
    // Uneven steps, most of them not exact in binary, make rounding build up. Two ways of adding
    // the same times would then soon differ in their last bits.
    const float dts[] = {1.f / 60, 0.013f, 0.021f, 1.f / 30};
    for (int step = 0; step < 200; ++step) {
        for (const Change& c : changes)
            if (c.step == step) c.apply(state), c.apply(quiet);
        float dt = dts[step % 4];
        state.Update(dt);
        quiet.Update(dt);
        // The lines are not checked here. Taking them only keeps the recorder from growing over
        // 200 steps.
        rec.Take();
        for (int track = 0; track < 2; ++track) {
            TrackEntry* heard = state.GetCurrent(track);
            TrackEntry* unheard = quiet.GetCurrent(track);
            // Both tracks must be idle or both busy. This has to stop the test, since the lines
            // below read through both pointers.
            ASSERT_EQ(heard == nullptr, unheard == nullptr) << "step " << step << " track " << track;
            if (!heard) continue;
            ASSERT_EQ(heard->AnimationName(), unheard->AnimationName()) << "step " << step;
            // Bit for bit, not near: a replay depends on it.
            ASSERT_EQ(heard->TrackTime(), unheard->TrackTime()) << "step " << step << " track " << track;
            ASSERT_EQ(heard->MixTime(), unheard->MixTime()) << "step " << step << " track " << track;
        }
    }
    anim_test::Recorder late{quiet};
    // The state still runs at a time scale of 0.37, so track 0 moves by 0.37. That is more than
    // the 0.25 of the looping short, so at least one loop end is crossed.
    quiet.Update(1.f);
    EXPECT_FALSE(late.Take().empty()) << "a listener added later hears the loops it crosses";
    AnimationState own{data};
    int completes = 0;
    own.SetAnimation(0, "walk", true)->onComplete = [&](TrackEntry&) { ++completes; };
    // 130 updates come to about 2.17 seconds, clear of the loop end at 2.0, so rounding cannot
    // change the count of two.
    for (int i = 0; i < 130; ++i) own.Update(1.f / 60);
    EXPECT_EQ(completes, 2) << "an entry's own callback is still called";
}

}  // namespace
