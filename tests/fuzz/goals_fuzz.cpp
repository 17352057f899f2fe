// libFuzzer target for the goals.txt reader: any bytes may be read without a crash, and a rewrite (the goals
// that were read, then what could not be read) reads back the same goals and the same unread text, so a
// rewrite never loses a goal, readable or not.
#include "goals/core/GoalsFormat.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumadex;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const GoalParse first = parseGoals(decodeGoalsFile(bytes));
    if (first.complete() != first.unread.isEmpty())
        std::abort();
    if (!first.complete() && (first.badLine < 1 || first.problem.isEmpty()))
        std::abort();

    const QByteArray rewritten = formatGoals(first.goals) + first.unread.toUtf8();
    const GoalParse second = parseGoals(decodeGoalsFile(rewritten));
    if (second.goals != first.goals || second.unread != first.unread || second.problem != first.problem)
        std::abort();
    if (formatGoals(second.goals) + second.unread.toUtf8() != rewritten)
        std::abort();
    return 0;
}
