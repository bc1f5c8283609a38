#include "core/models/promotions_model.h"
#include "platform/engine/objects/object.h"
#include "tests/lobby/lobby_fixture.h"

// Into the lobby: the machines of the sandbox in their grid, which scrolls under a drag and the wheel.
namespace Quimbel {
namespace {

using LobbyJourney = Testing::LobbyTest;

TEST_F(LobbyJourney, AGuestArrivesAmongTheSandboxMachinesWithTheirNamesAndBadges) {
    EnterLobby();
    const auto& machines = *journey->App().Project().Get<PromotionsModel>().LobbyMachinesList;
    ASSERT_GE(machines.size(), 8u);
    for (const auto& machine : machines) {
        ASSERT_TRUE(journey->Find(Icon(*machine.Name))) << *machine.Name;
        EXPECT_FALSE(journey->Text(Icon(*machine.Name) + "/Plate/Title").empty()) << *machine.Name;
        EXPECT_EQ(journey->Shows(Icon(*machine.Name) + "/Hot"), machine.Label == Api::MachineLable::featured);
        EXPECT_EQ(journey->Shows(Icon(*machine.Name) + "/New"),
                  machine.Label == Api::MachineLable::new_label);
    }
    EXPECT_EQ(journey->Text(Icon("MachineTreasureCove") + "/Plate/Title"), "Treasure Cove");
    EXPECT_TRUE(journey->Shows("Lobby/Lobby/TopBar/Balance"));
    EXPECT_LE(popups, 2) << "a new player meets no more than two pop-ups before playing";
}

TEST_F(LobbyJourney, TheGridScrollsUnderADragAndTheWheelAndStaysInsideItsView) {
    EnterLobby();
    Object& grid = journey->Get(Grid);
    const float start = grid.Position.x;
    journey->Drag("Lobby/Lobby/Machines", {-300, 0});
    Step(90);
    const float dragged = grid.Position.x;
    EXPECT_LT(dragged, start) << "a drag to the left shows the machines further right";
    journey->Scroll("Lobby/Lobby/Machines", 10);
    Step(2);
    EXPECT_GE(grid.Position.x, start) << "the wheel brings the first machines back, and no further";
    journey->Drag("Lobby/Lobby/Machines", {-5000, 0});
    Step(120);
    const float view = journey->Get("Lobby/Lobby/Machines").Size.x;
    EXPECT_GE(grid.Position.x + grid.Size.x, view - 0.5f) << "the last column stops at the right edge";
}

}  // namespace
}  // namespace Quimbel
