/*
 * One record, made on the first call, which every caller of platform() shares.
 */
#include "platform/Platform.h"

namespace lumadex {

Platform& platform() {
    static Platform record;
    return record;
}

} // namespace lumadex
