#pragma once

namespace tilmora {

// What the launches of one search run share: how many of their waits for a started browser
// ran their whole time (see kWholeWaitsPerRun).
struct WholeWaitCount {
    int count = 0;
};

} // namespace tilmora
