// The help pages of the program folder and the texts that would show unfinished writing.
#include "ShippedData.h"

#include "platform/ProgramFolder.h"
#include "platform/HelpLinks.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList helpPages() {
    return QDir(BinDir() + QLatin1String("/help")).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Whether a link of a help page leads to a file of the folder (and to an element, for a #fragment).
bool resolvesLocally(const QDir& folder, const QString& page, const QString& link) {
    const QUrl url(link);
    if (!url.scheme().isEmpty() && url.scheme().size() > 1) // http:, mailto: and the like leave the folder
        return url.scheme() != QLatin1String("file") || QFileInfo::exists(url.toLocalFile());
    const QString file = url.path().isEmpty() ? page : url.path();
    if (!QFileInfo(folder.filePath(file)).isFile())
        return false;
    return !url.hasFragment() || IdsIn(readText(folder.filePath(file))).contains(url.fragment());
}

TEST(HelpPages, TheFivePagesTheProgramOpensAreShipped) {
    const QString previous = ProgramFolder();
    SetProgramFolder(BinDir());
    for (const QString& address :
         {OnlineHelpAddress(), HomePageAddress(), DownloadPageAddress(), CoBrandAddress(), FullBrandAddress()}) {
        const QString path = QUrl(address).toLocalFile();
        EXPECT_TRUE(QFileInfo(path).isFile()) << address.toStdString();
        EXPECT_FALSE(readText(path).trimmed().isEmpty()) << address.toStdString();
    }
    SetProgramFolder(previous);
}

// The pages for someone who installed the program speak of the installed program: no build commands, no build
// folder. (The branding pages are for whoever builds a branded copy from the source, and may.)
TEST(HelpPages, TheUsersPagesSpeakToSomeoneWhoInstalledTheProgram) {
    const QDir folder(BinDir() + QLatin1String("/help"));
    for (const char* page : {"help.html", "download.html", "index.html"})
        for (const char* builderWords : {"./run", "./test", "build/bin", "git pull"})
            EXPECT_FALSE(readText(folder.filePath(QLatin1String(page))).contains(QLatin1String(builderWords)))
                << page << " says " << builderWords;
}

TEST(HelpPages, EveryLocalLinkResolves) {
    const QDir folder(BinDir() + QLatin1String("/help"));
    ASSERT_FALSE(helpPages().isEmpty());
    QStringList faults;
    for (const QString& page : helpPages())
        for (const QString& link : LinksIn(readText(folder.filePath(page))))
            if (!resolvesLocally(folder, page, link))
                faults << QStringLiteral("%1 -> %2").arg(page, link);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Nothing the program shows may read "lorem", "TODO", "TBD" or "placeholder": the card and glossary
// sources, the help pages, and the pages as built into tarot.dll.
TEST(Content, NoPlaceholderWordsInCardsGlossaryOrHelp) {
    QStringList faults;
    auto check = [&faults](const QString& where, const QString& text) {
        const QStringList words = PlaceholderWordsIn(text);
        if (!words.isEmpty())
            faults << QStringLiteral("%1: %2").arg(where, words.join(QLatin1String(", ")));
    };
    const QString content = SourceDir() + QLatin1String("/content");
    for (const char* folder : {"cards", "glossary", "help", "updates"}) {
        QDirIterator it(content + QLatin1Char('/') + QLatin1String(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            check(QDir(content).relativeFilePath(path), readText(path));
        }
    }
    for (const CardRow& card : ShippedCards())
        check(QStringLiteral("learn.dll, ") + card.name,
              card.name + QLatin1Char(' ') + card.upright + QLatin1Char(' ') + card.reversed);
    for (const KeywordRow& row : ShippedKeywords())
        check(QStringLiteral("learn.dll, keyword of ") + row.cardName, row.keyword);
    for (const auto& [address, body] : ShippedPages())
        check(QStringLiteral("tarot.dll, ") + address, QString::fromUtf8(body));
    for (const QString& page : helpPages())
        check(QStringLiteral("help/") + page, readText(BinDir() + QLatin1String("/help/") + page));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace lumadex::test
