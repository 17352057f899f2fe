// Every window made as small as it lets itself be, in each state it shows: nothing may overlap or be cut off. CTest
// runs these once more at QT_SCALE_FACTOR=2.
#include "LayoutFaults.h"
#include "WindowStates.h"

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

using MinimumSize = WindowStateTest;

TEST_P(MinimumSize, NothingOverlapsOrIsCutOff) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    for (int round = 0; round < 2; ++round) {
        window->resize(window->minimumSize());
        settle();
    }
    EXPECT_FALSE(window->minimumSize().isEmpty()) << "a minimum size of its own";
    EXPECT_EQ(window->size(), window->minimumSize()) << "the window can be made that small";
    const QStringList faults = LayoutFaults(window);
    EXPECT_TRUE(faults.isEmpty()) << "at " << window->width() << "x" << window->height() << ":\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, MinimumSize, ::testing::ValuesIn(WindowStates()), WindowCaseName);

} // namespace
} // namespace lumadex::test
