#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/journey.h"
#include "app/sandbox_sign_in.h"
#include "core/bus/events_manager.h"
#include "core/config/app_config.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/session_model.h"
#include "platform/desktop/content_folder.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/text_field.h"
#include "platform/net/gameserver/game_network.h"
#include "platform/services/sandbox/sandbox_sheet.h"
#include "records/game/models/spin_models.h"
#include "sandbox/sandbox.h"
#include "slots/machine/base_machine_manager.h"
#include "tests/support/fault_guard.h"
#include "tests/test_support.h"

// A player who taps, drags, holds, types and presses back at random on whatever the screen offers,
// while the servers drop, delay and garble replies, cut the connection and kick, all from one seed.
// Each round of trouble is followed by a calm in which the player must find the way back to a
// machine and spin by taps and the back key alone.
//
// LUMORA_PLAYER_SEEDS picks the seeds ("7", "1-40" or "3,9"), LUMORA_PLAYER_MINUTES the game time
// of each in minutes; a failure prints both, so that the same run can be played again.
namespace Quimbel::Testing {
namespace {

using SpinResultResponseModel = GameServer::Models::SpinResultResponseModel;

std::vector<std::uint64_t> Seeds() {
    const char* text = std::getenv("LUMORA_PLAYER_SEEDS");
    // By default a slice for every test run: four seeds (the fourth types into the one text field),
    // one that presses keys in it, and five whose soaks once ended stuck.
    std::string seeds = text && *text ? text : "1-4,25,3013,3047,3049,6050,6129";
    std::vector<std::uint64_t> result;
    for (std::size_t at = 0; at < seeds.size();) {
        std::size_t end = seeds.find(',', at);
        if (end == std::string::npos) end = seeds.size();
        const std::string part = seeds.substr(at, end - at);
        const std::size_t dash = part.find('-');
        const std::uint64_t first = std::stoull(part.substr(0, dash));
        const std::uint64_t last = dash == std::string::npos ? first : std::stoull(part.substr(dash + 1));
        for (std::uint64_t seed = first; seed <= last; ++seed) result.push_back(seed);
        at = end + 1;
    }
    return result;
}

double Minutes() {
    const char* text = std::getenv("LUMORA_PLAYER_MINUTES");
    return text && *text ? std::stod(text) : 3.0;
}

// LUMORA_PLAYER_TRACE=1 prints every action as it is made, after the game's log lines since the last.
bool Trace() {
    static const bool trace = std::getenv("LUMORA_PLAYER_TRACE") != nullptr;
    return trace;
}

// Something on the screen that a pointer at `At` reaches.
struct Target {
    Object* Handler = nullptr;
    glm::vec2 At{0, 0};
    bool Field = false;
};

class RandomPlayer : public ::testing::TestWithParam<std::uint64_t> {
protected:
    // Rounds of trouble last this long, and the calm after each must see a spin within this time.
    static constexpr double ShortestTrouble = 40, LongestTrouble = 150, Calm = 240;
    // The game server's replies and the gateway's, of any kind, go wrong this often by chance.
    static constexpr double GameServerFaults = 0.12, GatewayFaults = 0.15;

    void SetUp() override {
        seed = GetParam();
        chance.seed(seed);
        faultChance.seed(seed * 7919 + 1);
        sandbox = std::make_unique<Sandbox::Sandbox>(
            Sandbox::Options{.SaveFolder = saves.Path(), .Time = [this] { return now; }, .Seed = seed});
        sandbox->Open(Catalogue());
        http = sandbox->MakeHttpClient();
        Launch();
    }
    void TearDown() override {
        journey.reset();
        CheckFaults();
    }

    // The sandbox's catalogue, with an e-mail form among the campaigns of each login, so that the
    // player has a text field to type into; the machines and pictures beside it are the content's.
    std::filesystem::path Catalogue() const {
        for (const char* shared : {"machines", "pictures"})
            std::filesystem::create_directory_symlink(ContentFolder() / shared, catalogue.Path() / shared);
        const auto folder = catalogue.Path() / "sandbox";
        std::filesystem::create_directory(folder);
        for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "sandbox"))
            std::filesystem::copy_file(file.path(), folder / file.path().filename());
        nlohmann::json promotions = nlohmann::json::parse(std::ifstream(folder / "promotions.json"));
        auto& campaigns = promotions["promotions"]["campaign"];
        nlohmann::json form = campaigns.at(0);
        form["id"] = "newsletter";
        form["name"] = "Newsletter";
        form["popup_type"] = 3;
        form["trigger"] = {{"name", "login"}};
        campaigns.push_back(form);
        std::ofstream(folder / "promotions.json") << promotions.dump(1);
        return folder;
    }

    // The game on a device of its own, first started: the consent question comes first. Nothing the
    // faults do needs a restart, as each way the game gives up on the connection offers a way back.
    void Launch() {
        journey = std::make_unique<Journey>(Journey::Options{
            .Seed = seed,
            .Home = home.Path(),
            .Start = false,
            .Consented = false,
            .GameServer =
                [this](Net::GameNetwork& network) {
                    network.UseCarrier(std::string(AppConfig::SfsProdAddress), sandbox->TransportFactory());
                },
            .Platform =
                [this](Injector& project) {
                    UseSandboxSocialNetwork(project, [this](const std::string& provider,
                                                            const std::string& id, const std::string& name) {
                        return sandbox->IssueSocialToken(provider, id, name);
                    });
                    UseSandboxStore(project);
                }});
        journey->App().Project().BindInstance<HttpClient>(*http);
        journey->GetEngine().BeforeFrame.Add([this] {
            now += Journey::FrameSeconds;
            http->Poll();
        });
        EventsManager::Instance().Subscribe<SpinResultResponseModel>(
            [this](const SpinResultResponseModel& reply) {
                if (reply.UserID != 0 && reply.UserID == Session().ID) ++spins;
            });
        journey->App().Start();
        journey->Step(2);
        Note("the game starts");
    }

    SessionModel& Session() { return journey->App().Project().Get<SessionModel>(); }
    std::vector<Object*> Roots() const { return journey->GetEngine().GetScenes().Roots(); }

    int Roll(int from, int to) { return std::uniform_int_distribution<int>(from, to)(chance); }
    double Between(double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(chance);
    }
    bool OneIn(double odds) { return Between(0, 1) < 1 / odds; }

    // What the player did, with the game time, for the report of a failure.
    void Note(const std::string& what) {
        actions.push_back(fmt::format("{:9.2f} s  {}", now, what));
        if (Trace()) {
            // The game's lines since the last action, then the action.
            const auto& lines = LogLines();
            for (; tracedLines < lines.size(); ++tracedLines)
                std::cout << "             | " << lines[tracedLines].substr(0, 300) << "\n";
            std::cout << actions.back() << "\n";
        }
        if (actions.size() > 60) actions.pop_front();
    }
    std::string Report(const std::string& what) {
        std::string report = fmt::format(
            "{} (seed {}, {:.0f} s of game time)\nPlay it again with LUMORA_PLAYER_SEEDS={} "
            "LUMORA_PLAYER_MINUTES={} --gtest_filter='Seeds/RandomPlayer.*'\nScenes:",
            what, seed, now, seed, Minutes());
        for (Object* root : Roots()) report += " " + root->Name();
        if (DialogManager::Exists() && DialogManager::Instance().CurrentDialog())
            report += "\nDialog: " + DialogManager::Instance().CurrentDialog()->GetObject().Path();
        report += "\nWithin reach:";
        for (const Target& target : Targets()) report += " " + target.Handler->Path();
        report += "\nThe last actions:\n";
        for (const std::string& action : actions) report += "  " + action + "\n";
        report += "The game's last log lines:\n";
        const auto& lines = LogLines();
        for (std::size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
            report += "  " + lines[i].substr(0, 300) + "\n";
        return report;
    }
    // An error thrown inside the game fails the run at once, with what led to it.
    void CheckErrors() {
        if (FaultsLogged().empty()) return;
        ADD_FAILURE() << Report("An unexpected error: " + FaultsLogged().front());
        CheckFaults();
        failed = true;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames && !failed; ++i) {
            journey->Step();
            CheckErrors();
        }
    }
    void Wait(double seconds) { Step(std::max(1, static_cast<int>(seconds / Journey::FrameSeconds))); }

    // Every object that handles the pointer and that a pointer somewhere inside it would reach,
    // with that place.
    std::vector<Target> Targets(Object* under = nullptr) {
        std::vector<Target> targets;
        const auto roots = Roots();
        const glm::vec2 screen = journey->GetEngine().ScreenSize() * journey->GetEngine().PixelsPerUnit();
        auto visit = [&](auto& self, Object& object) -> void {
            if (!object.ActiveSelf() || object.IsDestroyed() || !object.InputEnabled) return;
            if (EventSystem::HandlerOf(&object) == &object && object.Size.x > 0 && object.Size.y > 0) {
                const glm::vec2 local{object.Size.x * static_cast<float>(Between(0.2, 0.8)),
                                      object.Size.y * static_cast<float>(Between(0.2, 0.8))};
                const glm::vec2 at = object.ToWorld(local);
                if (at.x >= 0 && at.y >= 0 && at.x < screen.x && at.y < screen.y &&
                    EventSystem::HandlerOf(EventSystem::HitTest(roots, at)) == &object)
                    targets.push_back({&object, at, object.Get<TextField>() != nullptr});
            }
            for (const auto& child : object.Children()) self(self, *child);
        };
        if (under) {
            visit(visit, *under);
        } else {
            for (Object* root : roots) visit(visit, *root);
        }
        return targets;
    }
    void TapTarget(const Target& target, const std::string& why = "tap") {
        Note(fmt::format("{} {} at ({:.0f}, {:.0f})", why, target.Handler->Path(), target.At.x, target.At.y));
        journey->TapAt(target.At);
        CheckErrors();
    }
    bool TapReachable(Object& object, const std::string& why) {
        for (const Target& target : Targets(&object)) {
            if (target.Handler == &object) {
                TapTarget(target, why);
                return true;
            }
        }
        return false;
    }

    std::string RandomText() {
        if (OneIn(5)) return fmt::format("player{}@example.com", Roll(0, 999));
        static const std::vector<std::string> pieces = {"a",  "Z",  "7",   "@",  ".", " ", "é", "😀", "'",
                                                        "\"", "%s", "<b>", "\\", "ä", "-", "_", "✓", "+"};
        std::string text;
        const int length = OneIn(10) ? Roll(100, 400) : Roll(1, 24);
        for (int i = 0; i < length; ++i) text += pieces[Roll(0, static_cast<int>(pieces.size()) - 1)];
        return text;
    }

    // One thing a restless player might do.
    void Act() {
        const auto targets = Targets();
        auto* focused = dynamic_cast<TextField*>(journey->GetEngine().Events().Focus());
        const int roll = Roll(0, 99);
        std::vector<Target> fields;
        std::ranges::copy_if(targets, std::back_inserter(fields), &Target::Field);
        if (!focused && !fields.empty() && roll < 50) {
            TapTarget(fields[Roll(0, static_cast<int>(fields.size()) - 1)], "tap the field");
        } else if (focused && roll < 35) {
            if (OneIn(4)) {
                const Key key = std::vector<Key>{Key::Backspace, Key::Enter, Key::Left, Key::Home,
                                                 Key::Delete}[Roll(0, 4)];
                Note(fmt::format("press key {} in the field", static_cast<int>(key)));
                journey->Press(key);
            } else {
                const std::string text = RandomText();
                Note(fmt::format("type {} bytes into {}", text.size(), focused->GetObject().Path()));
                journey->Type(text);
            }
        } else if (roll < 10) {
            Note("back");
            journey->Back();
        } else if (roll < 22 || targets.empty()) {
            const double seconds = OneIn(6) ? Between(3, 12) : Between(0.1, 2);
            Note(fmt::format("wait {:.1f} s", seconds));
            Wait(seconds);
        } else {
            const Target& target = targets[Roll(0, static_cast<int>(targets.size()) - 1)];
            const int how = Roll(0, 99);
            if (how < 70 || target.Field) {
                TapTarget(target);
            } else if (how < 84) {
                const glm::vec2 by{Between(-400, 400), Between(-300, 300)};
                Note(fmt::format("drag {} by ({:.0f}, {:.0f})", target.Handler->Path(), by.x, by.y));
                journey->DragAt(target.At, by, Roll(3, 20));
            } else if (how < 94) {
                const double seconds = Between(0.3, 2);
                Note(fmt::format("hold {} for {:.1f} s", target.Handler->Path(), seconds));
                journey->HoldAt(target.At, static_cast<float>(seconds));
            } else {
                const float notches = static_cast<float>(Between(-4, 4));
                Note(fmt::format("scroll {} by {:.1f}", target.Handler->Path(), notches));
                journey->ScrollAt(target.At, notches);
            }
        }
        CheckErrors();
        Step(Roll(1, 20));
    }

    // Trouble on the wire, at random: each reply may go wrong, and now and then the connection is cut,
    // the player kicked or a download damaged.
    void StartTrouble() {
        auto fault = [this](double odds, bool gateway) {
            return [this, odds, gateway](const std::string& kind) -> std::optional<Sandbox::Fault> {
                if (std::uniform_real_distribution<double>(0, 1)(faultChance) >= odds) return std::nullopt;
                using Kind = Sandbox::Fault::Kind;
                static constexpr Kind kinds[] = {Kind::Drop, Kind::Late, Kind::Malformed, Kind::ServerError,
                                                 Kind::Lost};
                static constexpr const char* names[] = {"dropped", "late", "malformed", "a server error",
                                                        "lost"};
                const int pick = std::uniform_int_distribution<int>(0, gateway ? 4 : 2)(faultChance);
                const double seconds = std::uniform_real_distribution<double>(0.5, 20)(faultChance);
                Note(fmt::format("the {} reply {} is {}{}", gateway ? "gateway's" : "game server's", kind,
                                 names[pick],
                                 kinds[pick] == Kind::Late ? fmt::format(" by {:.1f} s", seconds) : ""));
                return Sandbox::Fault{.What = kinds[pick], .Seconds = seconds};
            };
        };
        sandbox->PickFaults(fault(GameServerFaults, false), fault(GatewayFaults, true));
    }
    void Upset() {
        const std::string customer = Session().CmsId();
        const int roll = Roll(0, 2);
        if (roll == 0 && !customer.empty()) {
            Note("the game server kicks the player");
            sandbox->Kick(customer);
        } else if (roll == 1 && !customer.empty()) {
            Note("the game server cuts the connection");
            sandbox->Drop(customer);
        } else if (Object* grid = journey->Find("Lobby/Lobby/Machines/Content");
                   grid && !grid->Children().empty()) {
            const std::string address =
                grid->Children()[Roll(0, static_cast<int>(grid->Children().size()) - 1)]->Name();
            Note("the next download of " + address + " comes damaged");
            sandbox->CorruptContent(address);
        }
    }
    void Trouble(double seconds) {
        Note(fmt::format("trouble for {:.0f} s", seconds));
        StartTrouble();
        const double end = now + seconds;
        double nextUpset = now + Between(5, 40);
        while (now < end && !failed) {
            // Now and then the player means to play, so that the trouble reaches the machines too.
            if (OneIn(4)) {
                HeadForASpin();
            } else {
                Act();
            }
            if (now >= nextUpset) {
                Upset();
                nextUpset = now + Between(5, 40);
            }
        }
        sandbox->ClearFaults();
    }

    BaseMachineManager* Machine() const {
        for (Object* root : Roots()) {
            if (auto* machine = root->GetInChildren<BaseMachineManager>()) return machine;
        }
        return nullptr;
    }
    // A way out of the dialog on screen: the back key first, then its buttons.
    void LeaveDialog(Object& dialog) {
        if (&dialog != lastDialog) {
            lastDialog = &dialog;
            Note("back, over " + dialog.Path());
            journey->Back();
            return Step(30);
        }
        for (const char* name : {"Positive", "Reload", "TryAgain", "Collect", "Close", "Negative"}) {
            for (Object* button : Buttons(dialog, name)) {
                if (TapReachable(*button, "tap the dialog's")) return Step(30);
            }
        }
        const auto inside = Targets(&dialog);
        if (!inside.empty())
            TapTarget(inside[Roll(0, static_cast<int>(inside.size()) - 1)], "tap in the dialog");
        Step(30);
    }
    static std::vector<Object*> Buttons(Object& under, const std::string& name) {
        std::vector<Object*> found;
        auto visit = [&](auto& self, Object& object) -> void {
            if (object.Name() == name && object.ActiveInHierarchy()) found.push_back(&object);
            for (const auto& child : object.Children()) self(self, *child);
        };
        visit(visit, under);
        return found;
    }

    // One step of a player who only wants to spin again.
    void HeadForASpin() {
        for (Object* root : Roots()) {
            if (auto* sheet = root->GetInChildren<SandboxSheet>(); sheet && sheet->CancelButton) {
                if (TapReachable(sheet->CancelButton->GetObject(), "cancel the sandbox sheet"))
                    return Step(30);
            }
        }
        if (DialogManager::Exists() && DialogManager::Instance().CurrentDialog())
            return LeaveDialog(DialogManager::Instance().CurrentDialog()->GetObject());
        lastDialog = nullptr;
        if (DialogManager::Exists() && DialogManager::Instance().IsShowingLoading) return Wait(1);
        if (BaseMachineManager* machine = Machine()) {
            Object* spin = journey->Find(machine->GetObject().Path() + "/BottomBar/Buttons/Spin");
            if (machine->AtRest() && spin && TapReachable(*spin, "spin")) return Wait(2);
            if (!machine->AtRest() && ++busy < 8) return Wait(1);
            busy = 0;
            // A bonus game, say, that waits for the player, or a seat that never came: the player
            // taps about, goes home or presses back.
            const int choice = Roll(0, 2);
            Object* home = journey->Find(machine->GetObject().Path() + "/TopBar/Home");
            if (choice == 0 && home && TapReachable(*home, "go home")) return Wait(2);
            if (choice == 1) {
                Note("back, in the machine");
                journey->Back();
                return Wait(2);
            }
            const auto targets = Targets();
            if (!targets.empty())
                TapTarget(targets[Roll(0, static_cast<int>(targets.size()) - 1)], "tap in the machine");
            return Wait(1);
        }
        if (Object* grid = journey->Find("Lobby/Lobby/Machines/Content")) {
            const auto icons = Targets(grid);
            if (!icons.empty()) {
                TapTarget(icons[Roll(0, static_cast<int>(icons.size()) - 1)], "open the machine");
                return Wait(4);
            }
        }
        if (Object* guest = journey->Find("Login/LoginScreen/LoginButtons/GuestButton");
            guest && TapReachable(*guest, "sign in as a guest"))
            return Wait(3);
        // Somewhere else: whatever is there, or the back key.
        const auto targets = Targets();
        if (!targets.empty() && !OneIn(3)) {
            TapTarget(targets[Roll(0, static_cast<int>(targets.size()) - 1)], "tap");
        } else {
            Note("back");
            journey->Back();
        }
        Wait(1);
    }
    // Once the trouble is over, the player reaches a machine and spins within the calm.
    bool Recover() {
        Note("calm");
        const int before = spins;
        const double end = now + Calm;
        while (now < end && !failed) {
            HeadForASpin();
            if (spins > before) {
                Note("a spin's reply has come");
                return true;
            }
        }
        return false;
    }

    std::uint64_t seed = 1;
    std::mt19937_64 chance, faultChance;
    ScratchFolder saves, home, catalogue;
    double now = 0;
    std::unique_ptr<Sandbox::Sandbox> sandbox;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<Journey> journey;
    std::deque<std::string> actions;
    int spins = 0, busy = 0;
    std::size_t tracedLines = 0;
    Object* lastDialog = nullptr;
    bool failed = false;
};

TEST_P(RandomPlayer, AlwaysFindsTheWayBackToASpin) {
    const double end = Minutes() * 60;
    int rounds = 0;
    try {
        while (now < end && !failed) {
            Trouble(Between(ShortestTrouble, LongestTrouble));
            if (failed) break;
            ASSERT_TRUE(Recover()) << Report("No spin within " + std::to_string(static_cast<int>(Calm)) +
                                             " s of calm");
            ++rounds;
        }
    } catch (const std::exception& error) {
        FAIL() << Report(std::string("The journey failed: ") + error.what());
    }
    EXPECT_FALSE(failed);
    RecordProperty("game_seconds", static_cast<int>(now));
    std::cout << fmt::format("seed {}: {} rounds, {:.0f} s of game time\n", seed, rounds, now);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, ::testing::ValuesIn(Seeds()),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace Quimbel::Testing
