/*
 * One record, made on the first call, which every caller of navigation() shares.
 */
#include "platform/Navigation.h"

namespace lumadex {

Navigation& navigation() {
    static Navigation record;
    return record;
}

} // namespace lumadex
