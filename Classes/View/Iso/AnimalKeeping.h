#pragma once

#include "Prelude.h"

// The small steps that pens, pet houses and the zoo take alike.
namespace Tolvane {

class QVAnimalDefault;
class QVBuildingDefault;
class QVIsoEntity;

// Buying
// Whether the pen or house takes one more of that animal; if not, the player has been told why.
bool acceptsAnimal(const QVBuildingDefault& home, int animalId, int animalCount);
void openShopAtAnimal(int animalId, bool animated = true, int tab = 1);
// A young zoo animal's entry in its house's record.
std::string newbornText(int animalId, int character);

// Speeding up

// What the timer bar shows while something is being produced.
std::vector<std::string> speedStatusTips(std::string name, int secondsLeft, int cashPrice);
// `viewClass` tells the statistics where a free speed-up came from.
void payForSpeedUp(QVIsoEntity& view, int cashPrice, const QVAnimalDefault& animal, std::string_view viewClass);

// The newbie tutorial
// Nothing unless the tutorial runs.
void removeNewbieArrow();
// Changes the guide's speech bubble, if the tutorial is at that step. An empty tip only clears it.
void showNewbieTip(const std::string& step, const std::string& tip);

}  // namespace Tolvane
