#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace lumadex {

// Storing a whole folder of card pictures at once: one image file per card, named after the card ("The Fool.jpg",
// "the_fool.png") or after its ID ("1.png", "01.jpg").

struct CardEntry {
    qint64 id = 0;
    QString name;
};

struct PictureFile {
    QString fileName; // without folder
    bool isPicture = false;
};

struct PictureAssignment {
    qint64 cardId = 0;
    QString fileName;
};

struct PictureImportPlan {
    std::vector<PictureAssignment> assignments; // in card order
    QStringList unusedFiles;                    // "file: why", in file order
    std::vector<CardEntry> cardsWithoutFile;    // in card order
};

// Which file goes to which card. A file names a card by its name (letter case, "_" and "-" against spaces do not
// matter) or by its ID; a second file for the same card, a file that names no card and a file that is no picture
// are reported, never used.
PictureImportPlan planPictureImport(const std::vector<CardEntry>& cards, const std::vector<PictureFile>& files);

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

} // namespace lumadex
