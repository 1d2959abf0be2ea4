# Sets `variable` to every source file under the folder, but for a program's main.cpp.
function(find_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the standard headers that nearly every file needs, and any others named.
function(precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <atomic> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span> <string>
        <string_view> <unordered_map> <utility> <vector> <fmt/core.h> ${ARGN})
endfunction()
