#include "platform/AutostartEntry.h"

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace lumadex {

namespace {

QString executableFileName() {
    QString name;
    if (QCoreApplication::instance())
        name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return name.isEmpty() ? QStringLiteral("lumadex") : name;
}

std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

void showFailure(QWidget* owner, const QString& text) {
    if (platform().messageBox)
        platform().messageBox(owner, text, MsgIcon::None, MsgButtons::Ok);
}

void showKeyFailure(QWidget* owner, int code, const char* what) {
    showFailure(owner, QStringLiteral("Error %1 %2\r\n").arg(code).arg(QLatin1String(what)));
}

// errno as a failing call left it; a call that failed without saying why still reports a number.
int lastErrno() {
    return errno != 0 ? errno : EIO;
}

// Opening the entry's folder for writing: create it when missing, and make sure files can be made in it.
bool openFolderForWriting(const QString& folder, QWidget* owner) {
    std::error_code error;
    std::filesystem::create_directories(toPath(folder), error);
    if (error) {
        showKeyFailure(owner, error.value(), "opening key");
        return false;
    }
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
        showKeyFailure(owner, lastErrno(), "opening key");
        return false;
    }
    return true;
}

// Writes the file through a temporary file in the same folder and a rename, so a reader sees the old entry or
// the new one, never half of it. Gives 0 or the errno of the step that failed (QSaveFile hides errno).
int writeAtomically(const QString& path, const QByteArray& bytes) {
    QByteArray pattern = QFile::encodeName(path + QLatin1String(".XXXXXX"));
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return lastErrno();
    int code = 0;
    for (qsizetype done = 0; code == 0 && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno != EINTR)
            code = lastErrno();
        else if (n > 0)
            done += n;
    }
    if (code == 0 && (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0))
        code = lastErrno();
    if (::close(fd) != 0 && code == 0)
        code = lastErrno();
    if (code == 0 && ::rename(pattern.constData(), QFile::encodeName(path).constData()) != 0)
        code = lastErrno();
    if (code != 0)
        ::unlink(pattern.constData());
    return code;
}

void writeEntry(const QString& path, QWidget* owner) {
    const QByteArray text = AutostartEntryText(ProgramFolder() + QLatin1Char('/') + executableFileName()).toUtf8();
    if (const int code = writeAtomically(path, text); code != 0)
        showKeyFailure(owner, code, "setting key");
}

void removeEntry(const QString& path, QWidget* owner) {
    std::error_code error;
    std::filesystem::remove(toPath(path), error);
    if (error && error != std::errc::no_such_file_or_directory)
        showFailure(
            owner,
            QStringLiteral("%1 %2").arg(error.value()).arg(QString::fromLocal8Bit(std::strerror(error.value()))));
}

// Desktops' settings switch an entry off without removing it: Hidden=true by the autostart rules, or GNOME's own
// X-GNOME-Autostart-enabled=false. Only the keys of the [Desktop Entry] group count; the last of a key wins.
bool isSwitchedOff(const QByteArray& text) {
    bool mainGroup = false;
    bool hidden = false;
    bool gnomeDisabled = false;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            mainGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!mainGroup || line.startsWith('#') || equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (key == "Hidden")
            hidden = value == "true" || value == "1";
        else if (key == "X-GNOME-Autostart-enabled")
            gnomeDisabled = value == "false" || value == "0";
    }
    return hidden || gnomeDisabled;
}

// Only a regular file is read (a FIFO would block); whatever cannot be read counts as on, as before.
bool entryIsSwitchedOff(const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return isSwitchedOff(file.read(1 << 20));
}

} // namespace

QString AutostartFolder() {
    // Relative values are invalid by the base-directory rules and are ignored.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QLatin1String("/.config");
    return QDir::cleanPath(config + QLatin1String("/autostart"));
}

QString AutostartEntryPath() {
    return AutostartFolder() + QLatin1Char('/') + QFileInfo(executableFileName()).completeBaseName() +
           QLatin1String(".desktop");
}

QString QuoteExecArgument(const QString& argument) {
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    // The value is a string first: its own escapes are undone before the quoting is read.
    QString value;
    for (const QChar c : quoted) {
        if (c == QLatin1Char('\\'))
            value += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            value += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            value += QLatin1String("\\r");
        else if (c == QLatin1Char('%'))
            value += QLatin1String("%%");
        else
            value += c;
    }
    return value;
}

QString AutostartEntryText(const QString& programFile) {
    return QLatin1String("[Desktop Entry]\n"
                         "Type=Application\n"
                         "Name=Lumadex\n"
                         "Exec=") +
           QuoteExecArgument(programFile) + QLatin1String(" /STARTUP\n");
}

bool IsRunAtStartup() {
    const QString path = AutostartEntryPath();
    const QFileInfo entry(path);
    return (entry.exists() || entry.isSymLink()) && !entryIsSwitchedOff(path);
}

void SetRunAtStartup(bool enable, QWidget* owner) {
    const QString folder = AutostartFolder();
    const QString path = AutostartEntryPath();
    if (!enable && !IsRunAtStartup())
        return; // nothing to remove, and nothing to report
    if (!openFolderForWriting(folder, owner))
        return;
    if (enable)
        writeEntry(path, owner);
    else
        removeEntry(path, owner);
}

} // namespace lumadex
