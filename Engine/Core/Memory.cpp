#include "Core/Memory.h"

#include <malloc.h>

namespace engine {

void giveBackFreedPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
