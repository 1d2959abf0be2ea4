#pragma once

namespace server {

// The mine, a workshop whose goods are ore; orders ask for ore only once a mine is owned.
inline constexpr int kMine = 230025;

}  // namespace server
