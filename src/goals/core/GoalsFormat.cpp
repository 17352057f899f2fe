/*
 * Writes goals as UTF-8 bytes in the goals.txt record layout, building each field by hand, and
 * decodes a file's bytes back into text for the parser. It also converts the line breaks in
 * descriptions between the editor's LF and the file's CR LF.
 */
#include "goals/core/GoalsFormat.h"

#include <QStringDecoder>

#include <array>

namespace lumadex {

namespace {

// Collects the digits least significant first, then writes them in reverse after padding with
// zeros to width: 7 at width 2 gives "07". The do-while writes at least one digit, so 0 gives "0".
void appendNumber(QByteArray& out, int value, int width) {
    char digits[12];
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int pad = count; pad < width; ++pad)
        out.append('0');
    while (count > 0)
        out.append(digits[--count]);
}

void appendDate(QByteArray& out, const QDate& date) {
    out.append('#');
    appendNumber(out, date.year(), 4);
    out.append('-');
    appendNumber(out, date.month(), 2);
    out.append('-');
    appendNumber(out, date.day(), 2);
    out.append('#');
}

void appendText(QByteArray& out, const QString& text) {
    out.append('"');
    out.append(text.toUtf8());
    out.append('"');
}

// The code points of bytes 0x80 to 0x9F in Windows-1252; the five bytes it leaves unassigned keep their value.
constexpr std::array<char16_t, 32> cp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

void appendGoalLine(QByteArray& out, const Goal& goal) {
    appendText(out, goal.name);
    out.append(',');
    appendDate(out, goal.startDate);
    out.append(',');
    appendDate(out, goal.endDate);
    out.append(',');
    appendText(out, goal.description);
    out.append(goal.achieved ? ",#TRUE#," : ",#FALSE#,");
    appendNumber(out, goal.achievedPercent, 1);
    out.append("\r\n");
}

QByteArray formatGoals(const GoalList& goals) {
    QByteArray out;
    out.reserve(qsizetype(goals.size()) * 96);
    for (const Goal& goal : goals)
        appendGoalLine(out, goal);
    return out;
}

QString decodeGoalsFile(const QByteArray& bytes) {
    // The marks are no part of the text in either encoding: they go before the encoding is chosen.
    QByteArrayView view(bytes);
    // Every leading mark is removed, not just the first.
    while (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    // hasError reports whether any byte was not valid UTF-8; one bad byte is enough to switch the
    // whole file to the fallback.
    if (!utf8.hasError())
        return text;
    // Each byte becomes exactly one UTF-16 unit, so the text is sized to the byte count. Bytes
    // outside 0x80 to 0x9F keep their value as the code point; those inside are looked up in
    // cp1252High.
    text.resize(view.size());
    QChar* out = text.data();
    for (const char byte : view) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ = (value >= 0x80 && value <= 0x9F) ? QChar(cp1252High[value - 0x80]) : QChar(value);
    }
    return text;
}

QString storedTextToEditor(const QString& stored) {
    QString text = stored;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QString editorTextToStored(const QString& edited) {
    // Existing CR LF pairs are first reduced to LF, so they do not become CR CR LF: "a\r\nb\nc"
    // gives "a\r\nb\r\nc".
    QString text = storedTextToEditor(edited);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

} // namespace lumadex
