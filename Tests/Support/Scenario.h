#pragma once

#include <gmock/gmock.h>

#include "GameServer.h"
#include "Support/GameDriver.h"

namespace support {

using namespace std::chrono_literals;

// The base of every scenario's fixture: `class Farmland : public Scenario {};`
class Scenario : public testing::Test {
protected:
    GameDriver game;
};

}  // namespace support
