#include "picturetool/PictureImport.h"

#include "data/CardPictures.h"
#include "data/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <map>

namespace lumadex {

namespace {

QString comparable(const QString& text) {
    QString folded = text.toCaseFolded();
    folded.replace(QLatin1Char('_'), QLatin1Char(' ')).replace(QLatin1Char('-'), QLatin1Char(' '));
    return folded.simplified();
}

QString describe(const CardEntry& card) {
    return QStringLiteral("%1 (%2)").arg(card.id).arg(card.name);
}

std::vector<CardEntry> readCards(Database& db) {
    std::vector<CardEntry> cards;
    Statement query(db, "SELECT ID, Name FROM tblCards");
    while (query.next())
        cards.push_back({query.integer(0), query.text(1)});
    return cards;
}

} // namespace

PictureImportPlan planPictureImport(const std::vector<CardEntry>& cards, const std::vector<PictureFile>& files) {
    std::map<QString, size_t> byName;
    std::map<qint64, size_t> byId;
    for (size_t i = 0; i < cards.size(); ++i) {
        byName.emplace(comparable(cards[i].name), i);
        byId.emplace(cards[i].id, i);
    }
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));

    PictureImportPlan plan;
    std::map<size_t, QString> taken; // card index -> file
    for (const PictureFile& file : files) {
        const QString base = QFileInfo(file.fileName).completeBaseName();
        auto card = byName.find(comparable(base));
        size_t index = cards.size();
        if (card != byName.end())
            index = card->second;
        else if (digits.match(base.trimmed()).hasMatch()) {
            const auto id = byId.find(base.trimmed().toLongLong());
            if (id != byId.end())
                index = id->second;
        }
        if (index == cards.size())
            plan.unusedFiles << file.fileName + QStringLiteral(": no card has this name or ID");
        else if (!file.isPicture)
            plan.unusedFiles << file.fileName + QStringLiteral(": not a picture that can be read");
        else if (const auto other = taken.find(index); other != taken.end())
            plan.unusedFiles << file.fileName + QStringLiteral(": card %1 already takes %2")
                                                    .arg(describe(cards[index]), other->second);
        else
            taken.emplace(index, file.fileName);
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        if (const auto file = taken.find(i); file != taken.end())
            plan.assignments.push_back({cards[i].id, file->second});
        else
            plan.cardsWithoutFile.push_back(cards[i]);
    }
    return plan;
}

PictureImportResult importPictureFolder(const QString& databasePath, const QString& folder) {
    PictureImportResult result;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) {
        result.error = QStringLiteral("The folder %1 does not exist.").arg(folder);
        return result;
    }
    try {
        Database db(databasePath);
        std::vector<PictureFile> files;
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Name))
            files.push_back({info.fileName(), !QImage(info.filePath()).isNull()});
        result.plan = planPictureImport(readCards(db), files);

        Transaction transaction(db);
        for (const PictureAssignment& picture : result.plan.assignments)
            storeCardPictureFile(db, picture.cardId, dir.filePath(picture.fileName));
        transaction.commit();
        result.picturesStored = int(result.plan.assignments.size());
        result.stored = true;
    } catch (const DbError& error) {
        result.error = error.message();
        result.picturesStored = 0;
    }
    return result;
}

QStringList pictureImportReport(const PictureImportResult& result, const QString& databasePath) {
    if (!result.stored)
        return {QStringLiteral("Nothing was stored in %1: %2").arg(databasePath, result.error)};
    QStringList lines{QStringLiteral("Stored %1 card pictures in %2.").arg(result.picturesStored).arg(databasePath)};
    for (const QString& file : result.plan.unusedFiles)
        lines << QStringLiteral("Not used: ") + file;
    for (const CardEntry& card : result.plan.cardsWithoutFile)
        lines << QStringLiteral("No picture file for card %1").arg(describe(card));
    return lines;
}

} // namespace lumadex
