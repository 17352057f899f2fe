// The reader of goals.txt: accepts exactly what FormatGoals writes, plus spaces before a field, LF-only line
// ends and blank lines. It stops at the first record it cannot read and says where and why.
#include "goals/GoalFormat.h"

#include <optional>

namespace lumadex {

namespace {

// Walks the text once with a character pointer and tracks the current line so that a failure can
// be reported by line. Each reading step skips leading spaces, consumes what it accepts, and on
// failure records a problem and returns false.
class Reader {
public:
    explicit Reader(const QString& text)
        : at(text.constData())
        , end(text.constData() + text.size()) {}

    GoalParse run() {
        GoalParse result;
        // line is read after blank lines are skipped, so badLine is the line where the failed
        // record starts: 3 when two empty lines come before a bad first record.
        while (skipBlankLines()) {
            const int startLine = line;
            GoalRecord goal;
            if (!readRecord(goal)) {
                result.badLine = startLine;
                result.problem = problem;
                // Records read before the bad one stay in result.goals.
                break;
            }
            result.goals.push_back(std::move(goal));
        }
        return result;
    }

private:
    const QChar* at;
    const QChar* end;
    int line = 1;
    QString problem;

    // Always returns false, so a step can end with return fail(...).
    bool fail(const QString& what) {
        problem = what;
        return false;
    }

    void skipSpaces() {
        while (at < end && (*at == u' ' || *at == u'\t'))
            ++at;
    }

    // Skips whitespace up to the next record; false when none follows.
    bool skipBlankLines() {
        while (at < end && (*at == u' ' || *at == u'\t' || *at == u'\r' || *at == u'\n')) {
            if (*at == u'\n')
                ++line;
            ++at;
        }
        // Carriage returns are skipped as whitespace, so CRLF and LF files count lines alike.
        return at < end;
    }

    bool comma(const char* after) {
        skipSpaces();
        if (at < end && *at == u',') {
            ++at;
            return true;
        }
        return fail(QStringLiteral("a comma is missing after the %1").arg(QLatin1String(after)));
    }

    bool text(QString& value, const char* what) {
        skipSpaces();
        if (at == end || *at != u'"')
            return fail(QStringLiteral("the %1 does not start with a double quote").arg(QLatin1String(what)));
        const QChar* first = ++at;
        // A quoted text runs to the next double quote, with no escape, and may span lines; line
        // still counts those lines so that later errors point to the right one.
        while (at < end && *at != u'"') {
            if (*at == u'\n')
                ++line;
            ++at;
        }
        if (at == end)
            return fail(
                QStringLiteral("the %1 has no closing double quote (the file is cut off)").arg(QLatin1String(what)));
        value = QString(first, at - first);
        ++at;
        return true;
    }

    // The text between two number signs, at most maxLength characters long.
    std::optional<QStringView> hashed(qsizetype maxLength) {
        skipSpaces();
        if (at == end || *at != u'#')
            return std::nullopt;
        const QChar* first = at + 1;
        const QChar* close = first;
        // The scan is bounded by maxLength, so an unclosed number sign does not walk the rest of
        // the file; text that is too long or unclosed gives nullopt, and the caller turns that
        // into its own message.
        while (close < end && *close != u'#' && close - first <= maxLength)
            ++close;
        if (close == end || *close != u'#')
            return std::nullopt;
        at = close + 1;
        return QStringView(first, close);
    }

    static int number(QStringView digits) {
        // At most four digits, so value cannot overflow; a non-digit gives -1, which makes the
        // QDate built from it invalid.
        if (digits.isEmpty() || digits.size() > 4)
            return -1;
        int value = 0;
        for (const QChar c : digits) {
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c.unicode() - u'0');
        }
        return value;
    }

    bool date(QDate& value, const char* what) {
        const std::optional<QStringView> inner = hashed(10);
        if (inner) {
            const qsizetype dash1 = inner->indexOf(u'-');
            const qsizetype dash2 = dash1 < 0 ? -1 : inner->indexOf(u'-', dash1 + 1);
            // For #2024-03-09#, dash1 is 4 and dash2 is 7, so the year is 2024, the month is 3
            // from "03" and the day is 9 from "09". A missing second dash, or a year that is not
            // four characters long, fails.
            if (dash1 == 4 && dash2 > dash1) {
                value = QDate(number(inner->first(4)), number(inner->sliced(5, dash2 - 5)),
                              number(inner->sliced(dash2 + 1)));
                if (value.isValid() && value.year() > 0)
                    return true;
            }
        }
        return fail(QStringLiteral("the %1 is not a valid date written #yyyy-mm-dd#").arg(QLatin1String(what)));
    }

    bool flag(bool& value) {
        const std::optional<QStringView> inner = hashed(5);
        // Case is ignored, so #true# and #False# are accepted too.
        if (inner && inner->compare(u"TRUE", Qt::CaseInsensitive) == 0)
            value = true;
        else if (inner && inner->compare(u"FALSE", Qt::CaseInsensitive) == 0)
            value = false;
        else
            return fail(QStringLiteral("the achieved flag is neither #TRUE# nor #FALSE#"));
        return true;
    }

    bool percent(int& value) {
        skipSpaces();
        const QChar* first = at;
        value = 0;
        for (; at < end && *at >= u'0' && *at <= u'9'; ++at)
            value = qMin(value * 10 + (at->unicode() - u'0'), 1000); // capped: no overflow on long digit runs
        // At least one digit is needed: 100 passes, while 101 and 250 fail, and a long run such as
        // 99999 stops at the 1000 cap and fails too.
        if (at == first || value > 100)
            return fail(QStringLiteral("the achieved percentage is not a whole number from 0 to 100"));
        return true;
    }

    bool lineEnd() {
        skipSpaces();
        // A CR is accepted only right before an LF; a lone CR stays put and is reported as extra
        // text on the line.
        if (at < end && *at == u'\r' && at + 1 < end && at[1] == u'\n')
            ++at;
        // The last record may end without a newline.
        if (at == end)
            return true;
        if (*at != u'\n')
            return fail(QStringLiteral("there is more on the line than the six fields of a goal"));
        ++at;
        ++line;
        return true;
    }

    bool readRecord(GoalRecord& goal) {
        // The six fields are read in order, with a comma after each but the last; && stops at the
        // first failing step, whose message is left in problem.
        return text(goal.GoalName, "name") && comma("name") && date(goal.StartingDate, "starting date") &&
               comma("starting date") && date(goal.EndingDate, "ending date") && comma("ending date") &&
               text(goal.GoalDesc, "description") && comma("description") && flag(goal.Achieved) &&
               comma("achieved flag") && percent(goal.AchievedPercent) && lineEnd();
    }
};

} // namespace

GoalParse ParseGoals(const QString& text) {
    // Each call gets a fresh Reader, so no line count or problem carries over between texts.
    return Reader(text).run();
}

} // namespace lumadex
