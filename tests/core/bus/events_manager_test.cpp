/*
 * Pins down the rules of the bus: who hears a publish by name or by type and in what order, what
 * happens when subscriptions change or a subscriber throws in the middle of one, and how long the
 * shared instance lives. Journal and RecordingCommand write their calls into one list of texts, so
 * a single comparison covers callers, payloads and order. Tests that need no shared instance make
 * a bus of their own, and nothing carries over between them.
 */
#include "core/bus/events_manager.h"

#include <gtest/gtest.h>

#include "core/bus/payloads.h"
#include "platform/engine/base/app_local.h"

namespace Quimbel {
namespace {

// Writes down who was called, in order.
struct Journal {
    std::vector<std::string> Calls;

    // Makes a callback that writes the name and the payload's text: Note("first") hearing 0 adds
    // "first:0". The callback holds a pointer to this journal, so the journal must still exist at
    // each publish.
    auto Note(std::string who) {
        return [this, who](const Payload& payload) { Calls.push_back(who + ":" + payload.ToString()); };
    }
};

class RecordingCommand : public ICommand {
public:
    explicit RecordingCommand(Journal& journal, std::string name = "command")
        : _journal(journal), _name(std::move(name)) {}
    // Writes the notification name too, as in "command(GO_BACK):0", so a row can tell under which
    // name the command ran.
    void Execute(std::string_view notificationName, const Payload& payload) override {
        _journal.Calls.push_back(_name + "(" + std::string(notificationName) + "):" + payload.ToString());
    }

private:
    Journal& _journal;
    std::string _name;
};

TEST(EventsManager, CallsANamesSubscribersInOrderThenItsCommand) {
    struct Case {
        const char* What;
        std::function<void(EventsManager&, Journal&)> Act;
        std::vector<std::string> Expected;
    };
    // Each row acts on the bus and lists the complete journal it should leave. An empty list means
    // that nobody was called, as when "go_back" is published for "GO_BACK".
    const std::vector<Case> cases = {
        {"two subscribers and a command",
         [](EventsManager& bus, Journal& journal) {
             bus.Subscribe("GO_BACK", journal.Note("first"));
             bus.Subscribe("GO_BACK", journal.Note("second"));
             bus.MapCommand("GO_BACK", std::make_shared<RecordingCommand>(journal));
             bus.Publish("GO_BACK", 0);
         },
         {"first:0", "second:0", "command(GO_BACK):0"}},
        {"a command without subscribers",
         [](EventsManager& bus, Journal& journal) {
             bus.MapCommand("LOGIN_COMPLETE", std::make_shared<RecordingCommand>(journal));
             bus.Publish("LOGIN_COMPLETE", 0);
         },
         {"command(LOGIN_COMPLETE):0"}},
        {"names are case-sensitive",
         [](EventsManager& bus, Journal& journal) {
             bus.Subscribe("GO_BACK", journal.Note("subscriber"));
             bus.MapCommand("GO_BACK", std::make_shared<RecordingCommand>(journal));
             bus.Publish("go_back", 0);
         },
         {}},
        {"a second mapping replaces the first, a removed one runs nothing",
         [](EventsManager& bus, Journal& journal) {
             bus.MapCommand("A", std::make_shared<RecordingCommand>(journal, "old"));
             // The second mapping takes the place of the first, so publishing 1 gives "new(A):1"
             // and nothing from "old". After the removal, publishing 2 adds nothing, and removing
             // a name that was never mapped is no error.
             bus.MapCommand("A", std::make_shared<RecordingCommand>(journal, "new"));
             bus.Publish("A", 1);
             bus.RemoveCommand("A");
             bus.RemoveCommand("NEVER_MAPPED");
             bus.Publish("A", 2);
         },
         {"new(A):1"}},
        {"one callback subscribed twice hears twice; an unsubscribed id goes, the other stays",
         [](EventsManager& bus, Journal& journal) {
             const auto note = journal.Note("twice");
             // Each subscription gets its own id, even for the same callback. Payloads 1 and 2 are
             // therefore heard twice, and 3 once, after the first id has gone: five entries in
             // all.
             const Guid first = bus.Subscribe("A", note);
             bus.Subscribe("A", note);
             bus.Publish("A", 1);
             bus.Unsubscribe("B", first);  // the id under another name removes nothing
             bus.Unsubscribe("A", Guid::NewGuid());
             bus.Publish("A", 2);
             bus.Unsubscribe("A", first);
             bus.Publish("A", 3);
         },
         {"twice:1", "twice:1", "twice:2", "twice:2", "twice:3"}},
        {"the type channel runs no command and knows no names",
         [](EventsManager& bus, Journal& journal) {
             bus.Subscribe(
                 [&](const PreloaderEvent& event) { journal.Calls.push_back("typed:" + event.Data); });
             bus.MapCommand("PreloaderEvent", std::make_shared<RecordingCommand>(journal));
             // Goes out by type, so the command mapped under the type's name stays silent.
             bus.Publish(PreloaderEvent{"AnimationEnded"});
             // Goes out by name, so the typed subscriber stays silent and the command runs. Its
             // entry ends in the type's name, which is what ToString gives for this record.
             bus.Publish("PreloaderEvent", PreloaderEvent{"named"});
         },
         {"typed:AnimationEnded", "command(PreloaderEvent):Quimbel::PreloaderEvent"}},
        {"a nested publish ends before the outer walk goes on",
         [](EventsManager& bus, Journal& journal) {
             // Payload 0 makes this callback publish 1, and that inner walk runs through both
             // subscribers before "last" hears 0. The depth test ends the recursion after one
             // level.
             bus.Subscribe("A", [&](int depth) {
                 journal.Calls.push_back("outer:" + std::to_string(depth));
                 if (depth == 0) bus.Publish("A", 1);
             });
             bus.Subscribe("A", journal.Note("last"));
             bus.Publish("A", 0);
         },
         {"outer:0", "outer:1", "last:1", "last:0"}},
    };
    // A fresh bus and journal for each row let the rows reuse names such as "A" without hearing
    // one another.
    for (const Case& row : cases) {
        EventsManager bus;
        Journal journal;
        row.Act(bus, journal);
        EXPECT_EQ(journal.Calls, row.Expected) << row.What;
    }
}

TEST(EventsManager, TheTypeChannelIsKeyedByTheDeclaredTypeAlone) {
    EventsManager bus;
    int base = 0, derived = 0;
    bus.Subscribe([&](const BasePayload&) { ++base; });
    // Adds 1 when InOut arrives as true and 100 when it does not, so the one number shows both the
    // count of calls and an intact payload.
    const Guid id =
        bus.Subscribe([&](const FreeSpinPayload& payload) { derived += payload.InOut ? 1 : 100; });
    const FreeSpinPayload freeSpins({1, 2}, 5, true);

    // The template argument decides the channel, not the object: sent as BasePayload, the free
    // spins reach the base subscriber alone. Sent under their own type below, they reach the
    // derived one alone, giving 1 and 1.
    bus.Publish<BasePayload>(freeSpins);
    EXPECT_EQ(std::pair(base, derived), std::pair(1, 0));
    bus.Publish(freeSpins);
    EXPECT_EQ(std::pair(base, derived), std::pair(1, 1));
    bus.Unsubscribe<FreeSpinPayload>(id);
    bus.Unsubscribe<BasePayload>(id);  // not its type: nothing happens
    bus.Publish(freeSpins);
    // With the derived subscription gone, the publish before this one reaches nobody, and this one
    // raises base to 2 while derived stays at 1.
    bus.Publish<BasePayload>(freeSpins);
    EXPECT_EQ(std::pair(base, derived), std::pair(2, 1));
}

// One subscriber changes the list while the list is walked.
TEST(EventsManager, SubscriptionsChangedDuringAPublish) {
    enum class Change { RemoveSelf, RemoveNext, AddOne };
    struct Case {
        bool Typed;
        Change Made;
        std::vector<std::string> FirstPublish, SecondPublish;
    };
    const std::vector<Case> cases = {
        // By name: a removed subscriber is not called again, and no other one is skipped.
        {false, Change::RemoveSelf, {"changer", "next", "last"}, {"next", "last"}},
        {false, Change::RemoveNext, {"changer", "last"}, {"changer", "last"}},
        {false, Change::AddOne, {"changer", "next", "last"}, {"changer", "next", "last", "added"}},
        // By type: the walk is over a copy, so a change counts from the next publish.
        {true, Change::RemoveSelf, {"changer", "next", "last"}, {"next", "last"}},
        {true, Change::RemoveNext, {"changer", "next", "last"}, {"changer", "last"}},
        {true, Change::AddOne, {"changer", "next", "last"}, {"changer", "next", "last", "added"}},
    };
    for (const Case& row : cases) {
        EventsManager bus;
        std::vector<std::string> calls;
        // Declared ahead of the callbacks, which capture them by reference: an id is known only
        // after its subscribe call returns, and the callbacks read it later, during the publish.
        Guid changer, next;
        // Hides the channel, so that the same steps run by name and by type and the rows differ
        // only in what they expect.
        auto subscribe = [&](std::function<void()> call) {
            return row.Typed ? bus.Subscribe([call](const PreloaderEvent&) { call(); })
                             : bus.Subscribe("A", [call](const Payload&) { call(); });
        };
        auto unsubscribe = [&](const Guid& id) {
            row.Typed ? bus.Unsubscribe<PreloaderEvent>(id) : bus.Unsubscribe("A", id);
        };
        changer = subscribe([&] {
            calls.push_back("changer");
            switch (row.Made) {
                case Change::RemoveSelf: unsubscribe(changer); break;
                case Change::RemoveNext: unsubscribe(next); break;
                // Runs on both publishes, so the second adds another subscriber. That one is not
                // heard yet, which is why SecondPublish holds a single "added", the one from the
                // first publish.
                case Change::AddOne: subscribe([&] { calls.push_back("added"); }); break;
            }
        });
        next = subscribe([&] { calls.push_back("next"); });
        subscribe([&] { calls.push_back("last"); });
        auto publish = [&] { row.Typed ? bus.Publish(PreloaderEvent{}) : bus.Publish("A", 0); };

        publish();
        EXPECT_EQ(calls, row.FirstPublish) << row.Typed << " " << static_cast<int>(row.Made);
        calls.clear();
        publish();
        EXPECT_EQ(calls, row.SecondPublish) << row.Typed << " " << static_cast<int>(row.Made);
    }
}

TEST(EventsManager, AnErrorEndsThePublishAndReachesThePublisher) {
    EventsManager bus;
    Journal journal;
    bool fail = true;
    bus.Subscribe("A", [&](int) {
        if (fail) throw std::runtime_error("subscriber failed");
    });
    bus.Subscribe("A", journal.Note("second"));
    bus.MapCommand("A", std::make_shared<RecordingCommand>(journal));
    // The first subscriber throws, so neither the second nor the command is called, and the
    // journal stays empty.
    EXPECT_THROW(bus.Publish("A", 1), std::runtime_error);
    EXPECT_TRUE(journal.Calls.empty());

    // The lists are intact: a later publish that does not fail reaches everyone.
    fail = false;
    bus.Publish("A", 2);
    EXPECT_EQ(journal.Calls, (std::vector<std::string>{"second:2", "command(A):2"}));

    // Mapping a factory that returns null raises nothing. The error comes at the publish, as a
    // logic_error, after the name's subscribers have been called.
    bus.MapCommand("B", EventsManager::CommandFactory([] { return nullptr; }));
    bus.Subscribe("B", journal.Note("before the factory"));
    EXPECT_THROW(bus.Publish("B", 0), std::logic_error);
    EXPECT_EQ(journal.Calls.back(), "before the factory:0");
}

TEST(EventsManager, GoesWithTheApplication) {
    EventsManager& first = EventsManager::Instance();
    int calls = 0;
    first.Subscribe("A", [&](int) { ++calls; });
    EXPECT_EQ(&EventsManager::Instance(), &first);
    // Drops the shared bus with its subscriptions: the next Instance call gives one that does not
    // know the callback, and calls stays 0. The reference first must not be used from here on.
    ResetAppLocals();
    EventsManager::Instance().Publish("A", 1);
    EXPECT_EQ(calls, 0);
    // The publish above made a new shared bus; this removes it, so that it does not reach into
    // later tests.
    ResetAppLocals();
}

}  // namespace
}  // namespace Quimbel
