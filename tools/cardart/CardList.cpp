/*
 * Reads card faces from each *.json file in a folder, where each file holds a JSON array of card
 * objects, checks each card, and returns them all sorted by id. Any problem throws a
 * std::runtime_error whose message starts with the file's path. A Major Arcana card takes its rank
 * from "number"; a suit card takes it from the first word of its name through SuitRank.
 */
#include "CardList.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <stdexcept>

namespace cardart {

namespace {

[[noreturn]] void fail(const QString& path, const QString& fault) {
    throw std::runtime_error(QStringLiteral("%1: %2").arg(path, fault).toStdString());
}

CardFace readFace(const QString& path, const QJsonObject& o) {
    CardFace face;
    // A missing id reads as 0 and a missing group as -1, and the check below rejects both.
    face.id = o.value(QLatin1String("id")).toInt();
    face.name = o.value(QLatin1String("name")).toString();
    const int group = o.value(QLatin1String("group")).toInt(-1);
    // Group values 0 to 4 are cast straight to the Group enum.
    if (face.id <= 0 || face.name.isEmpty() || group < 0 || group > 4)
        fail(path, QStringLiteral("a card without a valid id, name or group"));
    face.group = Group(group);
    face.rank = face.group == Group::Major ? o.value(QLatin1String("number")).toInt(-1) : SuitRank(face.name);
    // A Major Arcana number must be 0 to 21; a suit card needs a rank word that SuitRank knows.
    if (face.group == Group::Major ? (face.rank < 0 || face.rank > 21) : face.rank == 0)
        fail(path, QStringLiteral("no number or rank for \"%1\"").arg(face.name));
    return face;
}

} // namespace

// Matches the first word of the name, ignoring case: "Knight of Cups" gives 12 and "Ace of Wands"
// gives 1; an unknown word gives 0.
int SuitRank(const QString& name) {
    static const char* const words[] = {"Ace",   "Two",  "Three", "Four", "Five",   "Six",   "Seven",
                                        "Eight", "Nine", "Ten",   "Page", "Knight", "Queen", "King"};
    const QString first = name.section(QLatin1Char(' '), 0, 0);
    for (int i = 0; i < 14; ++i)
        if (first.compare(QLatin1String(words[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

std::vector<CardFace> ReadCardFaces(const QString& cardsFolder) {
    std::vector<CardFace> faces;
    const QDir dir(cardsFolder);
    // Only plain files, in name order; a folder with none is an error.
    const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        fail(cardsFolder, QStringLiteral("no card files"));
    for (const QString& file : files) {
        const QString path = dir.filePath(file);
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            fail(path, in.errorString());
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
        if (!doc.isArray())
            fail(path, error.errorString());
        // A value that is not an object reads as an empty object and fails the id check.
        for (const QJsonValue& value : doc.array())
            faces.push_back(readFace(path, value.toObject()));
    }
    // The result is in id order, not the order of the files.
    std::sort(faces.begin(), faces.end(), [](const CardFace& a, const CardFace& b) { return a.id < b.id; });
    return faces;
}

} // namespace cardart
