// The progress of the newbie tutorial, which any command may report in "guideKey1".

#include "Feature.h"

namespace server {
namespace {

void countStep(Call& call) {
    if (const std::string& step = call.text("guideKey1"); !step.empty()) call.account["guide"]["steps"][step] += 1;
}

void addProgress(Call& call, Json& world) {
    const Json& guide = call.account["guide"];
    std::vector<std::string> steps;
    for (const auto& [step, count] : guide["steps"].members()) steps.push_back(step + ':' + count.toText());

    world["useGuide1"] = guide["useGuide1"].toInt();
    world["guideInfo"] = guide["guideInfo"].toText();
    world["guideInfo1"] = join(steps, ',');
}

const Feature kFeature({.onHome = addProgress, .onCommand = countStep});

}  // namespace
}  // namespace server
