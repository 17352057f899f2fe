#include "glossary/EntryScheme.h"

#include "glossary/ShippedFiles.h"
#include "glossary/core/EntryPages.h"

#include <QBuffer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace lumadex {

namespace {
// A plain constant: registration may run before any static object of this program is built.
constexpr const char* SchemeName = "lumadex";
} // namespace

void RegisterEntryScheme() {
    if (QWebEngineUrlScheme::schemeByName(SchemeName).name() == QByteArrayView(SchemeName))
        return;
    QWebEngineUrlScheme scheme(SchemeName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Secure, as the pages' own policy lets them load nothing but lumadex: addresses anyway. Not local: a local
    // scheme's pages could not load their own stylesheet and pictures without also being allowed to read local files.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void EntrySchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    if (job->requestMethod() != QByteArrayLiteral("GET")) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const EntryReply reply = serveEntry(job->requestUrl(), shippedEntrySources());
    // The job reads the device after this returns; as its child the device lives exactly as long as the job.
    auto* device = new QBuffer(job);
    device->setData(reply.body);
    device->open(QIODevice::ReadOnly);
    job->reply(reply.mimeType, device);
}

void installEntrySchemeHandler(QWebEngineProfile* profile) {
    if (!profile->urlSchemeHandler(SchemeName))
        profile->installUrlSchemeHandler(SchemeName, new EntrySchemeHandler(profile));
}

} // namespace lumadex
