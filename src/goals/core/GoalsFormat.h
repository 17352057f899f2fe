#pragma once

#include "goals/core/Goal.h"

#include <QByteArray>
#include <QString>

namespace lumadex {

// goals.txt: one record per goal, six comma-separated fields, every record ended by CR LF:
//   "name",#2007-01-07#,#2007-01-14#,"description",#FALSE#,0
// Texts go between double quotes unchanged (no escaping), so a text cannot hold a double quote.

// The file's bytes for these goals, UTF-8 encoded.
QByteArray formatGoals(const GoalList& goals);
void appendGoalLine(QByteArray& out, const Goal& goal);

// The text of a file: UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252, the code page older
// installations wrote. Byte-order marks at the start are no part of the text in either case.
QString decodeGoalsFile(const QByteArray& bytes);

struct GoalParse {
    GoalList goals;  // every record before the first one that could not be read
    int badLine = 0; // 1-based line where the unreadable record starts; 0 when all was read
    QString problem; // what is wrong with that record, e.g. "the ending date is not a valid date"
    QString unread;  // the text from the start of that record to the end of the file, as it stands

    bool complete() const { return badLine == 0; }
};

// Reads the records of a decoded file. Blank lines and spaces after the last record are ignored. Writing
// formatGoals(goals) followed by the unread text gives a file that reads back the same.
GoalParse parseGoals(const QString& text);

// Line breaks: the editor's text boxes use LF, the file keeps CR LF inside a description like older
// installations did.
QString storedTextToEditor(const QString& stored);
QString editorTextToStored(const QString& edited);

} // namespace lumadex
