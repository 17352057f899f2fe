// The reader of goals.txt: accepts exactly what formatGoals writes, plus spaces before a field, LF-only line
// ends, blank lines and stray byte-order marks between records. It stops at the first record it cannot read,
// says where and why, and keeps the text from there on so that a rewrite can carry it.
#include "goals/core/GoalsFormat.h"

#include <optional>

namespace lumadex {

namespace {

// Walks the decoded text with a pointer, one member call per field, and counts the LFs it passes
// so that errors can name a line. It points into the string it was built from, which parseGoals
// keeps alive for the whole parse.
class Reader {
public:
    explicit Reader(const QString& text)
        : m_at(text.constData())
        , m_end(text.constData() + text.size()) {}

    GoalParse run() {
        GoalParse result;
        while (skipBlankLines()) {
            const int startLine = m_line;
            const QChar* start = m_at;
            Goal goal;
            // On failure the partly filled goal is dropped.
            if (!readRecord(goal)) {
                result.badLine = startLine;
                result.problem = m_problem;
                // Everything from the start of the failed record is kept as it stands, including
                // any good records after it; only the blank lines before it are lost.
                result.unread = QString(start, m_end - start);
                break;
            }
            result.goals.push_back(std::move(goal));
        }
        return result;
    }

private:
    const QChar* m_at;
    const QChar* m_end;
    // Advanced at every LF, including those inside quoted texts, so records after a multi-line
    // description still get the right line number.
    int m_line = 1;
    QString m_problem;

    // Returns false so that the field readers can be chained with &&; since && stops at the first
    // false, the message that stands is that of the first failing field.
    bool fail(const QString& what) {
        m_problem = what;
        return false;
    }

    void skipSpaces() {
        while (m_at < m_end && (*m_at == u' ' || *m_at == u'\t'))
            ++m_at;
    }

    // Skips whitespace up to the next record; false when none follows. A stray byte-order mark (files joined
    // end to end) counts as whitespace too.
    bool skipBlankLines() {
        // CR counts as blank too, so CR LF and LF-only line ends both work between records.
        while (m_at < m_end &&
               (*m_at == u' ' || *m_at == u'\t' || *m_at == u'\r' || *m_at == u'\n' || *m_at == u'\uFEFF')) {
            if (*m_at == u'\n')
                ++m_line;
            ++m_at;
        }
        return m_at < m_end;
    }

    bool comma(const char* after) {
        skipSpaces();
        if (m_at < m_end && *m_at == u',') {
            ++m_at;
            return true;
        }
        return fail(QStringLiteral("a comma is missing after the %1").arg(QLatin1String(after)));
    }

    // There is no escaping: the first double quote after the opening one ends the text, and line
    // breaks inside are kept.
    bool text(QString& value, const char* what) {
        skipSpaces();
        if (m_at == m_end || *m_at != u'"')
            return fail(QStringLiteral("the %1 does not start with a double quote").arg(QLatin1String(what)));
        const QChar* first = ++m_at;
        while (m_at < m_end && *m_at != u'"') {
            if (*m_at == u'\n')
                ++m_line;
            ++m_at;
        }
        // A missing closing quote makes the scan run to the end of the text.
        if (m_at == m_end)
            return fail(
                QStringLiteral("the %1 has no closing double quote (the file is cut off)").arg(QLatin1String(what)));
        value = QString(first, m_at - first);
        ++m_at;
        return true;
    }

    // The text between two number signs, at most maxLength characters long.
    std::optional<QStringView> hashed(qsizetype maxLength) {
        skipSpaces();
        if (m_at == m_end || *m_at != u'#')
            return std::nullopt;
        const QChar* first = m_at + 1;
        const QChar* close = first;
        // The length bound ends the scan early when the closing sign is missing, instead of
        // running on to the end of the file.
        while (close < m_end && *close != u'#' && close - first <= maxLength)
            ++close;
        if (close == m_end || *close != u'#')
            return std::nullopt;
        // Only on success does the position move past the closing sign.
        m_at = close + 1;
        return QStringView(first, close);
    }

    // Returns -1 for an empty field, more than four characters or any non-digit.
    static int number(QStringView digits) {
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
            // The first dash must sit at index 4, so the year has exactly four characters. Month
            // and day may be shorter: "2007-1-7" reads as 7 January 2007, while "07-01-07" is
            // refused.
            if (dash1 == 4 && dash2 > dash1) {
                value = QDate(number(inner->first(4)), number(inner->sliced(5, dash2 - 5)),
                              number(inner->sliced(dash2 + 1)));
                // A bad year gives -1, and QDate treats year -1 as valid, so the year must also be
                // checked to be positive.
                if (value.isValid() && value.year() > 0)
                    return true;
            }
        }
        return fail(QStringLiteral("the %1 is not a valid date written #yyyy-mm-dd#").arg(QLatin1String(what)));
    }

    bool flag(bool& value) {
        const std::optional<QStringView> inner = hashed(5);
        // Case-insensitive, so "#true#" and "#False#" are accepted too.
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
        const QChar* first = m_at;
        value = 0;
        for (; m_at < m_end && *m_at >= u'0' && *m_at <= u'9'; ++m_at)
            value = qMin(value * 10 + (m_at->unicode() - u'0'), 1000); // capped: no overflow on long digit runs
        // An empty run of digits is refused, as is any value over 100; leading zeros pass, so
        // "0100" reads as 100.
        if (m_at == first || value > 100)
            return fail(QStringLiteral("the achieved percentage is not a whole number from 0 to 100"));
        return true;
    }

    bool lineEnd() {
        skipSpaces();
        // A CR is skipped only when an LF follows, so a lone CR ends up in the error below.
        if (m_at < m_end && *m_at == u'\r' && m_at + 1 < m_end && m_at[1] == u'\n')
            ++m_at;
        // The last record may end without a line break.
        if (m_at == m_end)
            return true;
        if (*m_at != u'\n')
            return fail(QStringLiteral("there is more on the line than the six fields of a goal"));
        ++m_at;
        ++m_line;
        return true;
    }

    // The fields are read in file order, and the chain stops at the first field that fails.
    bool readRecord(Goal& goal) {
        return text(goal.name, "name") && comma("name") && date(goal.startDate, "starting date") &&
               comma("starting date") && date(goal.endDate, "ending date") && comma("ending date") &&
               text(goal.description, "description") && comma("description") && flag(goal.achieved) &&
               comma("achieved flag") && percent(goal.achievedPercent) && lineEnd();
    }
};

} // namespace

// The whole text is read in one pass by a fresh Reader.
GoalParse parseGoals(const QString& text) {
    return Reader(text).run();
}

} // namespace lumadex
