// libFuzzer target for the goals.txt reader: any bytes may be read without a crash, and every goal that was
// read is written back and read again unchanged, so a rewrite never loses a goal the reader accepted.
#include "goals/core/GoalsFormat.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumadex;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const GoalParse first = parseGoals(decodeGoalsFile(bytes));
    if (!first.complete() && (first.badLine < 1 || first.problem.isEmpty()))
        std::abort();

    const QByteArray rewritten = formatGoals(first.goals);
    const GoalParse second = parseGoals(decodeGoalsFile(rewritten));
    if (!second.complete() || second.goals != first.goals || formatGoals(second.goals) != rewritten)
        std::abort();
    return 0;
}
