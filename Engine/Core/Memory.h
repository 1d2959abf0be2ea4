#pragma once

namespace engine {

// The heap keeps the pages of freed blocks for its next allocations; this gives them back to the system. For the
// moments when much has just been let go: a whole scene after a fade, or the shader compiler.
void giveBackFreedPages();

}  // namespace engine
