#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace lumadex {

// Storing a whole folder of card pictures at once: one image file per card, named after the card ("The Fool.jpg",
// "the_fool.png") or after its ID ("1.png", "01.jpg").

struct CardEntry {
    qint64 id = 0;
    QString name;
};

// One entry of the picture folder, dotfiles, folders and pipes included.
struct FolderEntry {
    QString fileName; // without folder; a name that is not UTF-8 shows its bytes outside printable ASCII as \xNN
    QString problem;  // set when the entry cannot be a picture whatever its name: "a folder, not a file"
};

struct PictureAssignment {
    qint64 cardId = 0;
    QString fileName;
};

struct PictureImportPlan {
    std::vector<PictureAssignment> assignments; // in card order
    QStringList unusedFiles;                    // "file: why", in folder order
    std::vector<CardEntry> cardsWithoutFile;    // in card order
};

// Offered a file that names `card`: reads it and stores it as that card's picture, giving an empty text, or
// gives why the file cannot be that picture.
using PictureTaker = std::function<QString(const CardEntry& card, const QString& fileName)>;

// Which file goes to which card. A file names a card by its name (letter case, "_" and "-" against spaces do not
// matter) or by its ID. Names are matched before any file is opened: only a file that names a card still without
// a picture is offered to `take`, so an unrelated file is never read. Every entry not used is listed with why.
PictureImportPlan planPictureImport(const std::vector<CardEntry>& cards, const std::vector<FolderEntry>& entries,
                                    const PictureTaker& take);

struct PictureImportResult {
    bool stored = false; // false: nothing was written, and `error` says why
    QString error;
    int picturesStored = 0;
    PictureImportPlan plan;
};

// Stores the pictures of `folder` into the card table of the database at `databasePath`, all in one
// transaction: every usable file or none.
PictureImportResult importPictureFolder(const QString& databasePath, const QString& folder);

// The report for the maintainer, one line each: what was stored, every file not used, every card left without one.
QStringList pictureImportReport(const PictureImportResult& result, const QString& databasePath);

// The tool's exit status: 0 every card has its picture and every file was used; 1 nothing was stored; 3 stored,
// with files or cards listed that were left out.
int pictureImportExitStatus(const PictureImportResult& result);

} // namespace lumadex
