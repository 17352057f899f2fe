#pragma once

#include <QString>

namespace lumadex::test {

// A folder whose files a test makes and then seals read-only, so that not even root may write them: run as root,
// a small tmpfs in this test program's own mount namespace, remounted read-only; run as a user, the write bits are
// taken off. Where neither can be done, isReady() is false and whyNot() says why.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool isReady() const { return m_whyNot.isEmpty(); }
    const QString& whyNot() const { return m_whyNot; }
    QString file(const QString& name) const { return m_path + QLatin1Char('/') + name; }
    // From now on nothing in the folder can be changed. Close every file opened for writing first.
    bool seal();

private:
    QString m_path;
    QString m_whyNot;
    bool m_mounted = false;
};

} // namespace lumadex::test
