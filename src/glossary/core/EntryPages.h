#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace lumadex {

// Where the lumadex: scheme finds what it serves.
struct EntrySources {
    QString glossary;   // tarot.dll: the terms and their entry pages
    QString cards;      // learn.dll: the card pictures
    QString helpFolder; // the shipped help pages, which generated pages may link to
    // The terms the user merged, with their pages (read after tarot.dll); none when empty.
    QString mergedGlossary = {};
};

// What the lumadex: scheme answers for one address.
struct EntryReply {
    QByteArray mimeType;
    QByteArray body;
    bool found = true;
};

// Pages by their Link from the glossary, card pictures from the cards file, and the generated index, search, refusal
// and not-found pages. Every file is opened for the one request; a file that cannot be read gives a not-found page.
EntryReply serveEntry(const QUrl& url, const EntrySources& sources);

} // namespace lumadex
