// What a purchase costs on the local server with its store on the disk, as the desktop program keeps it.

#include "GameServer.h"
#include "Measure.h"
#include "Support/Folders.h"
#include "Support/WireClient.h"

namespace bench {
namespace {

constexpr int kHayBale = 230055;
constexpr int kWarmUp = 10;
constexpr int kPurchases = 200;

// Each purchase is a request of its own, answered once its change is saved. Gives the median milliseconds of wall
// clock from sending to the answer. The store is in a fresh folder inside the one given, "-" for the system's
// temporary folder; either must be on the disk to measure it.
double purchase(const std::string& parent) {
    const support::TempFolder folder(parent == "-" ? std::string() : parent);
    server::GameServer server(
        {.dataDir = folder.path(), .contentDir = support::contentFolder(), .sampleAccount = "veteran"});
    if (!server.start()) return -1;
    support::WireClient client(server);
    client.logIn();
    std::vector<double> times;
    for (int round = 0; round < kWarmUp + kPurchases; ++round) {
        const double start = wallMillis();
        const bool isBought = client.call("building/Buy", {{"itemid", kHayBale}})["status"].toBool();
        if (!isBought) return -1;
        if (round >= kWarmUp) times.push_back(wallMillis() - start);
    }
    return median(times);
}

//     build/bench/velmoria-bench --probe purchase -
const Probe kPurchase("purchase", purchase);

}  // namespace
}  // namespace bench
