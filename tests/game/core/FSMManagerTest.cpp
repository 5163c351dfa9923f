/*
 * Drives the state machine by hand and checks the exact order of the states' hooks. Each named
 * state writes a line to a shared journal with its own name, the hook and the machine's current
 * state at that moment, so a comparison also shows when the current pointer moves. The tests then
 * check the previous and next pointers, which the journal doesn't show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/FSMManager.h"
#include "game/core/SpineBaseState.h"

namespace {

// Records every hook with the machine's view at that moment.
struct Journal {
    // Must be set before a hook runs, since Record reads through it; the fixture's constructor
    // does so.
    game::FSMManager* fsm = nullptr;
    std::vector<std::string> lines;
};

class NamedState : public game::SpineBaseState {
public:
    NamedState(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}
    void OnEnter() override { Record("enter"); }
    void OnUpdate() override { Record("update"); }
    void OnExit() override { Record("exit"); }

private:
    void Record(const char* hook) {
        // The cast gives null both for no current state and for a state of another class, such as
        // Bouncer, so "none" covers both.
        auto* cur = dynamic_cast<NamedState*>(_journal.fsm->currentState);
        _journal.lines.push_back(_name + " " + hook + " (current " + (cur ? cur->_name : "none") + ")");
    }
    std::string _name;
    Journal& _journal;
};

class FSMManagerTest : public ::testing::Test {
protected:
    FSMManagerTest() { journal.fsm = &fsm; }
    game::FSMManager fsm;
    Journal journal;
    // Declared after the journal because members are built in order and these states bind to it.
    NamedState a{"A", journal}, b{"B", journal}, c{"C", journal};
    // Clearing the journal drops the "enter" line of s, so a test sees only what its own calls
    // cause.
    void StartIn(NamedState& s) {
        fsm.EnterState(&s);
        journal.lines.clear();
    }
};

TEST_F(FSMManagerTest, ChangeToTheCurrentStateDoesNothing) {
    StartIn(a);
    // A planted value: if the change ran after all, previous would become A and the last check
    // would catch it.
    fsm.previousState = &c;
    fsm.ChangeState(&a);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(fsm.previousState, &c);
}

// The current pointer moves between the two hooks: A still sees itself as current on exit, and B
// already does on enter.
TEST_F(FSMManagerTest, ChangeExitsWithOldCurrentAndEntersWithNew) {
    StartIn(a);
    fsm.ChangeState(&b);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A exit (current A)", "B enter (current B)"}));
    EXPECT_EQ(fsm.previousState, &a);
    EXPECT_EQ(fsm.currentState, &b);
}

TEST_F(FSMManagerTest, ChangeWithNextThenGoToNext) {
    StartIn(a);
    // The second argument is only stored; C gets no hook until GoToNextState.
    fsm.ChangeState(&b, &c);
    EXPECT_EQ(fsm.previousState, &a);
    EXPECT_EQ(fsm.nextState, &c);
    journal.lines.clear();
    fsm.GoToNextState();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"B exit (current B)", "C enter (current C)"}));
    EXPECT_EQ(fsm.previousState, &b);
    EXPECT_EQ(fsm.nextState, &c);  // kept until overwritten
}

TEST_F(FSMManagerTest, GoToPreviousReturnsAndSwapsPrevious) {
    StartIn(a);
    fsm.ChangeState(&b);
    journal.lines.clear();
    fsm.GoToPreviouseState();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"B exit (current B)", "A enter (current A)"}));
    EXPECT_EQ(fsm.currentState, &a);
    EXPECT_EQ(fsm.previousState, &b);
}

// B gets no exit line, and previous still names A from the earlier change, not B.
TEST_F(FSMManagerTest, EnterStateSkipsExitAndKeepsPrevious) {
    StartIn(a);
    fsm.ChangeState(&b);
    journal.lines.clear();
    fsm.EnterState(&c);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"C enter (current C)"});
    EXPECT_EQ(fsm.previousState, &a);
}

// With all three pointers null the calls must be harmless, and the machine must still work once a
// state is entered.
TEST_F(FSMManagerTest, EmptyMachineIgnoresUpdateAndNextAndPrevious) {
    fsm.OnUpdate();
    fsm.GoToNextState();
    fsm.GoToPreviouseState();
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(fsm.currentState, nullptr);
    StartIn(a);
    fsm.OnUpdate();
    EXPECT_EQ(journal.lines, std::vector<std::string>{"A update (current A)"});
}

// A state that moves on from its own OnEnter: the nested change completes inside the outer one.
class Bouncer : public game::BaseState {
public:
    // Writes to the log directly, without the journal's "(current ...)" suffix.
    Bouncer(game::FSMManager& fsm, game::IState& to, std::vector<std::string>& log) : _fsm(fsm), _to(to), _log(log) {}
    void OnEnter() override {
        _log.push_back("bouncer enter");
        _fsm.ChangeState(&_to);
        _log.push_back("bouncer enter done");
    }
    void OnExit() override { _log.push_back("bouncer exit"); }

private:
    game::FSMManager& _fsm;
    game::IState& _to;
    std::vector<std::string>& _log;
};

// The outer change makes the bouncer current and enters it; the nested one exits it, sets previous
// to the bouncer and enters C. Only then does the outer OnEnter return, so the outer change must
// not write the pointers after that call, or it would undo the nested result.
TEST_F(FSMManagerTest, ChangeFromOnEnterNestsAndCompletes) {
    Bouncer bouncer(fsm, c, journal.lines);
    StartIn(a);
    fsm.ChangeState(&bouncer);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A exit (current A)", "bouncer enter", "bouncer exit",
                                                       "C enter (current C)", "bouncer enter done"}));
    EXPECT_EQ(fsm.currentState, &c);
    EXPECT_EQ(fsm.previousState, &bouncer);
}

}  // namespace
