// This server runs no everyday specials, and no reply opens their boards. Their commands are only acknowledged.

#include "Feature.h"

namespace server {
namespace {

void acknowledge(Call&) {}

const Feature kFeature({
    .commands = {{"other/DailySaveActivity", acknowledge},
                 {"other/DailySaveTwoActivity", acknowledge},
                 {"other/DailySaveThreeActivity", acknowledge}},
});

}  // namespace
}  // namespace server
