/*
 * Imports a folder of picture files into the card database in one transaction. importPictureFolder
 * opens the database, refuses one that cannot be written, reads the cards and lists the folder.
 * planPictureImport then matches each entry to a card by folded name, or failing that by numeric
 * ID, and calls the taker, which loads each picture and stores it at once. The plan records
 * assignments, unused files with their reasons, and cards without a file. pictureImportReport and
 * pictureImportExitStatus turn the result into report lines and a status of 0, 1 or 3.
 */
#include "picturetool/PictureImport.h"

#include "data/CardPictures.h"
#include "data/Database.h"
#include "picturetool/DatabaseAccess.h"
#include "picturetool/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include <dirent.h>
#include <sys/stat.h>

namespace lumadex {

namespace {

// "the_fool", "THE-FOOL" and "The  Fool" all fold to "the fool".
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

// A name that is not UTF-8, as the maintainer can read it: printable ASCII as it is, any other byte as \xNN.
QString readableName(const QByteArray& raw) {
    QString name;
    for (const char byte : raw) {
        const auto code = static_cast<unsigned char>(byte);
        // The backslash is escaped as well, so a literal "\x41" in a name stays apart from an
        // escaped byte. The bytes 'a' and 0xE9 read "a\xE9".
        if (code >= 0x20 && code < 0x7f && byte != '\\')
            name += QLatin1Char(byte);
        else
            name += QStringLiteral("\\x") + QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return name;
}

// Everything in `folder` but "." and "..", in name order. The names are read as raw bytes, so that a name that is
// not UTF-8 is listed too rather than lost on the way. Nothing is opened; a stat tells what each entry is.
std::optional<std::vector<FolderEntry>> listFolder(const QString& folder, QString& error) {
    // The deleter closes the directory on every return path.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(QFile::encodeName(folder).constData()), &::closedir);
    if (!dir) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    std::vector<FolderEntry> entries;
    while (const dirent* found = ::readdir(dir.get())) {
        const QByteArray raw(found->d_name);
        if (raw == "." || raw == "..")
            continue;
        FolderEntry entry;
        entry.fileName = QString::fromUtf8(raw);
        struct stat status {};
        // fromUtf8 replaces invalid sequences, so a name that is not UTF-8 fails to encode back to
        // the same bytes.
        if (entry.fileName.toUtf8() != raw) {
            entry.fileName = readableName(raw);
            entry.problem = QStringLiteral("the name is not UTF-8, so it names no card");
        } else if (::fstatat(::dirfd(dir.get()), raw.constData(), &status, 0) != 0) {
            entry.problem = QStringLiteral("cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        } else {
            entry.problem = whyNotARegularFile(status.st_mode);
        }
        entries.push_back(std::move(entry));
    }
    // QString's operator< compares UTF-16 code units, so the order does not depend on the locale.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.fileName < b.fileName; });
    return entries;
}

} // namespace

PictureImportPlan planPictureImport(const std::vector<CardEntry>& cards, const std::vector<FolderEntry>& entries,
                                    const PictureTaker& take) {
    std::map<QString, size_t> byName;
    std::map<qint64, size_t> byId;
    for (size_t i = 0; i < cards.size(); ++i) {
        // emplace keeps the first card for a folded name or an ID. A later card that shares it
        // cannot be matched.
        byName.emplace(comparable(cards[i].name), i);
        byId.emplace(cards[i].id, i);
    }
    // At most nine digits, so toLongLong cannot overflow. "007" matches card ID 7.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    const auto cardNamedBy = [&](const QString& fileName) {
        // completeBaseName drops only the last suffix: "12.front.jpg" gives "12.front", which is
        // neither a name nor an ID unless a card is named so.
        const QString base = QFileInfo(fileName).completeBaseName();
        // The name is tried before the ID, so a card named "12" wins over the card with ID 12.
        if (const auto card = byName.find(comparable(base)); card != byName.end())
            return card->second;
        if (digits.match(base.trimmed()).hasMatch())
            if (const auto id = byId.find(base.trimmed().toLongLong()); id != byId.end())
                return id->second;
        // cards.size() stands for "no card".
        return cards.size();
    };

    PictureImportPlan plan;
    // Entries arrive in name order, so the first file for a card wins and later ones are listed as
    // unused.
    std::map<size_t, QString> taken; // card index -> file
    for (const FolderEntry& entry : entries) {
        const auto unused = [&](const QString& why) {
            plan.unusedFiles << entry.fileName + QStringLiteral(": ") + why;
        };
        if (!entry.problem.isEmpty()) {
            unused(entry.problem);
            continue;
        }
        const size_t index = cardNamedBy(entry.fileName);
        if (index == cards.size())
            unused(QStringLiteral("no card has this name or ID"));
        else if (const auto other = taken.find(index); other != taken.end())
            unused(QStringLiteral("card %1 already takes %2").arg(describe(cards[index]), other->second));
        else if (const QString why = take(cards[index], entry.fileName); !why.isEmpty())
            unused(why);
        else
            taken.emplace(index, entry.fileName);
    }
    // Both lists follow the order of `cards`.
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
    // An empty path is refused outright, since QDir would read it as the current directory.
    if (folder.isEmpty() || !dir.exists()) {
        result.error = QStringLiteral("The folder %1 does not exist.").arg(folder);
        return result;
    }
    try {
        Database db(databasePath);
        if (const QString why = whyNotWritable(db); !why.isEmpty()) {
            result.error = why + QLatin1Char('.');
            return result;
        }
        const std::vector<CardEntry> cards = readCards(db);
        QString listError;
        const std::optional<std::vector<FolderEntry>> entries = listFolder(folder, listError);
        if (!entries) {
            result.error = QStringLiteral("The folder %1 cannot be read: %2").arg(folder, listError);
            return result;
        }
        // Each picture is stored as soon as it decoded, so no more than one file's bytes are held at a time.
        Transaction transaction(db);
        result.plan = planPictureImport(cards, *entries, [&](const CardEntry& card, const QString& fileName) {
            const LoadedPicture picture = loadPictureFile(dir.filePath(fileName));
            if (!picture.usable())
                return picture.reason;
            // A DbError here escapes planPictureImport into the catch below, so the commit is
            // skipped and picturesStored is reported as 0.
            storeCardPicture(db, card.id, picture.bytes, picture.image);
            return QString();
        });
        transaction.commit();
        // A card is assigned only after take stored its picture, so the assignment count is the
        // number stored.
        result.picturesStored = int(result.plan.assignments.size());
        result.stored = true;
    } catch (const DbError& error) {
        result.error = error.message();
        result.picturesStored = 0;
    }
    return result;
}

QStringList pictureImportReport(const PictureImportResult& result, const QString& databasePath) {
    // A failed run gives a single line with the error.
    if (!result.stored)
        return {QStringLiteral("Nothing was stored in %1: %2").arg(databasePath, result.error)};
    QStringList lines;
    if (result.picturesStored == 0)
        lines << QStringLiteral("Nothing was stored in %1: no file in the folder is a picture of a card.")
                     .arg(databasePath);
    else if (result.picturesStored == 1)
        lines << QStringLiteral("Stored 1 card picture in %1.").arg(databasePath);
    else
        lines << QStringLiteral("Stored %1 card pictures in %2.").arg(result.picturesStored).arg(databasePath);
    for (const QString& file : result.plan.unusedFiles)
        lines << QStringLiteral("Not used: ") + file;
    for (const CardEntry& card : result.plan.cardsWithoutFile)
        lines << QStringLiteral("No picture file for card %1").arg(describe(card));
    return lines;
}

int pictureImportExitStatus(const PictureImportResult& result) {
    if (!result.stored || result.picturesStored == 0)
        return 1;
    // 0 when every file and every card was matched, 3 when something was left over, and 1 (above)
    // when the run failed or stored nothing.
    return result.plan.unusedFiles.isEmpty() && result.plan.cardsWithoutFile.empty() ? 0 : 3;
}

} // namespace lumadex
