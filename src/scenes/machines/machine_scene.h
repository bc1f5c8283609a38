#pragma once

#include <string>
#include <vector>

#include "platform/engine/objects/object.h"

namespace Quimbel {

class Scenes;
struct MachineDefinition;

// The one machine scene that every machine's builder makes, from the machine's data file: backdrop,
// cabinet with lights, reels, win lines and the bet panel, all in the machine's own palette. A
// machine's builder adds what is its own (a bonus game) on the returned cabinet.
// `seats` other than 0 replaces the file's seat count (for the tour's pictures of each strip).
Object& BuildMachineScene(Object& root, const std::string& contentName, int seats = 0);

struct MachineInfoData;
// The haunted house, the bonus game of the kind "haunted_house": the example of a game of a machine's
// own, built over the machine's canvas and handed to the machine as its bonus game.
void BuildHauntedHouse(Object& canvas, MachineInfoData& info);

// The machines the program knows, one for each data file of its content, each registered under its
// address ("Machine" + server name).
void RegisterMachines(Scenes& scenes);
std::vector<std::string> MachineAddresses();

struct TourStop;
std::vector<TourStop> MachineTourStops();

}  // namespace Quimbel
