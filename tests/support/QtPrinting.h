#pragma once

// How GoogleTest prints Qt values in failure messages: as text, not as arrays of 2-byte objects.
// Include it in a test file that compares QStrings, QStringLists, QByteArrays or QDates.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toPercentEncoding(" \"#,-.:/()!?'").toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << date.toString(Qt::ISODate).toStdString();
}
